// The shortcut of a path, which the final refinement of both units offers to their sets.
#pragma once

#include <cstdint>

#include "model/Configuracion.h"
#include "model/Tipos.h"

// The shortcut of a path: from each cell, a jump to the furthest later cell that neighbours it and
// that the unit can step to (terrain and height).
t_camino Atajar(const t_camino& p, int32_t filas, int32_t columnas, const t_configuracion& cf);
