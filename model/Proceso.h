// What the running program knows of itself from /proc: its folder and its command line.
#pragma once

#include <string>
#include <vector>

// The folder of the running executable ("." when it cannot be told).
std::string CarpetaPrograma();

// The arguments as the user gave them, argv[0] included; empty when they cannot be read.
std::vector<std::string> ArgumentosPrograma();
