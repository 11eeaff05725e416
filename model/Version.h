// What --version shows: the project version and the commit the program was built from.
#pragma once

#include <string>

// "1.5 (commit 0123456789ab)", or a note that the sources were not a git clone.
std::string VersionPrograma();
