// What the running program knows of itself from /proc: its folder and its command line.
#pragma once

#include <string>
#include <vector>

// The folder of the running executable ("." when it cannot be told).
std::string CarpetaPrograma();

// The arguments as the user gave them, argv[0] included; empty when they cannot be read.
std::vector<std::string> ArgumentosPrograma();

// Asks the allocator to keep up to 128 MB of freed memory instead of giving it back at once: a
// run on a large map frees that much and the next one in the same process (a campaign, a series,
// the window's next press) takes it again, where memory given back would be faulted in anew.
void ConservarMemoriaLiberada();
