// Final refinement: shortcut every path of the Pareto set and offer the shorter paths to it.
#pragma once

#include "ants/Atajo.h"
#include "colony/KOLV.h"

// Offers the shortcut of every solution of st.frente that gets shorter, from the last to the first.
void RefinarSoluciones(t_estado_KOLV& st);
