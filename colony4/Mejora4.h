// Improving KOLV4 solutions: local search on each new path and the final shortcut of the Pareto set.
#pragma once

#include "colony4/KOLV4.h"

// iteraciones_bl attempts to swap an inner cell of s for one that fits between its neighbours;
// recursos and salud are the unit's limits. A change that leaves s dominated by, or equal in the four
// objectives to, what it was is undone, with all eight values as they were.
void BusquedaLocal4(t_estado_KOLV4& st, t_solucion4& s, double recursos, double salud);

// Offers the shortcut of every solution of st.frente4 that gets shorter, from the last to the first.
void RefinarSoluciones4(t_estado_KOLV4& st);
