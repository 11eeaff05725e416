// The Pareto set of a run: which solutions enter it and what they push out.
#pragma once

#include "colony/KOLV.h"

// True when no member of the set dominates s or has both of its values.
bool NoDominada(const t_estado_KOLV& st, const t_solucion& s);
// Puts a copy of s first and drops the members that s dominates; the others keep their order.
void InsertarEnFrente(t_estado_KOLV& st, const t_solucion& s);
