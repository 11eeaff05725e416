// Final refinement: shortcut every path of the Pareto set and offer the shorter paths to it.
#pragma once

#include "KOLV.h"

// The shortcut of a path: from each cell, a jump to the furthest later cell that neighbours it and
// that the unit can step to (terrain and height).
t_camino Atajar(const t_camino& p, int32_t filas, int32_t columnas);

// Offers the shortcut of every solution of st.frente that gets shorter, from the last to the first.
void RefinarSoluciones(t_estado_KOLV& st);
