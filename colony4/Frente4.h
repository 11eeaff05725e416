// Evaluation of a KOLV4 path and the four-objective Pareto set.
#pragma once

#include "colony4/KOLV4.h"

// Fills the four objectives, Fr, Fs and the two sums from the path. Fr and Fs are those that
// Evaluar gives for the same path, bit for bit.
void Evaluar4(const t_escenario& e, t_solucion4& s);

// True when a is no greater than b in all four objectives and smaller in at least one.
bool Domina4(const t_solucion4& a, const t_solucion4& b);
// True when a and b are equal in all four objectives.
bool IgualObjetivos4(const t_solucion4& a, const t_solucion4& b);

// True when s may enter the set: no member dominates it or equals it in all four objectives.
bool NoDominada4(const t_frente_pareto4& frente, const t_solucion4& s);
// A copy of s first, then the members that s does not dominate, in their order.
void InsertarEnFrente4(t_frente_pareto4& frente, const t_solucion4& s);
