// Ordering the Pareto set for output and the statistics of a finished run.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "ants/OrdenFrente.h"
#include "colony/KOLV.h"

// Selection sort by Fr ("+r") or Fs (any other criterion); sets elegida_Fr and elegida_Fs.
void ElegirSolucion(t_estado_KOLV& st, const std::string& criterio);
// The six statistics over the Pareto set.
void CalcularEstadisticas(t_estado_KOLV& st);
// All eight result values := -1, as after a run without solution.
void ResultadosSinSolucion(t_estado_KOLV& st);
