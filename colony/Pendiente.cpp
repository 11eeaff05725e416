// Temporary: stand-ins until the colony lands.
#include <stdexcept>
#include <string>

#include "KOLV.h"

[[gnu::weak]] void Colonia(t_estado_KOLV&) {}
[[gnu::weak]] void RefinarSoluciones(t_estado_KOLV&) {}
