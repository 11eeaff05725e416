// Temporary: stand-ins until the preparation and the colony land.
#include <stdexcept>
#include <string>

#include "KOLV.h"

[[gnu::weak]] void PrepararBusqueda(t_estado_KOLV&, const std::string&) { throw std::logic_error("sin preparar"); }
[[gnu::weak]] void LiberarTablas(t_estado_KOLV&) {}
[[gnu::weak]] void Colonia(t_estado_KOLV&) {}
[[gnu::weak]] void RefinarSoluciones(t_estado_KOLV&) {}
