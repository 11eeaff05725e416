/*
 * Wraps KOLV_VERSION_COMPLETA in a function, so callers need not include VersionCompilada.h.
 */
#include "model/Version.h"

#include "model/VersionCompilada.h"

std::string VersionPrograma() { return KOLV_VERSION_COMPLETA; }
