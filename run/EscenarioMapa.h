// A map's battlefield prepared exactly as a run of unit KOLV prepares it, for what reads the
// scenario without running a colony (the exact front, the tables of `kolv info`).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "model/Configuracion.h"
#include "model/Escenario.h"

// The scenario of `fichero` with its zone, danger and heuristic tables, or nothing when the map
// lacks its origin or its destination. Throws as the run's map reader does.
std::optional<t_escenario> EscenarioDeMapa(const t_configuracion& k, const std::string& fichero, int32_t radio_zvo,
                                           bool enemigos_conocidos);
