#include "Version.h"

#include "VersionCompilada.h"

std::string VersionPrograma() { return KOLV_VERSION_COMPLETA; }
