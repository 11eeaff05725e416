// The run driver of unit KOLV4: one complete four-objective run for one seed.
#pragma once

#include <cstdint>

#include "colony4/KOLV4.h"
#include "ants/Parametros.h"

// Returns the number of solutions of the final Pareto set (0 when none was found or the map has no
// origin or destination, or was stopped). The statistics flag is taken and not used.
int32_t EjecutarKOLV4(t_estado_KOLV4& st, const t_parametros_ejecucion& p);
