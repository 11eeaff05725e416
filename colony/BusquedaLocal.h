// Local search on a freshly evaluated solution: tries to swap inner cells for better-fitting ones.
#pragma once

#include "ants/Sustitucion.h"
#include "model/Costes.h"
#include "colony/KOLV.h"

// iteraciones_bl attempts on s; recursos and salud are the unit's limits. On return the path and
// the four values of s are unchanged or a better or incomparable variant.
void BusquedaLocal(t_estado_KOLV& st, t_solucion& s, double recursos, double salud);
