// The global update of a pheromone table along a path, and the stop test after an iteration, as
// every colony does them.
#pragma once

#include <cstdint>

#include "ants/Contexto.h"
#include "ants/TablaPaginada.h"
#include "model/TablaMovimientos.h"
#include "model/Tipos.h"

// Evaporates and reinforces one table along a path: each move's entry becomes
// (1 - rho) * t + rho / divisor. A divisor of zero (a path costing nothing) would deposit without
// bound, so the table is then left alone (and so for a divisor that is not a number).
void Reforzar(t_tabla_movimientos& tabla, const t_camino& camino, long double divisor, long double rho);
void Reforzar(t_tabla_paginada& tabla, const t_camino& camino, long double divisor, long double rho);
// A cost as the global updates divide by it: F / (2 ev) + F / 2, ev the objective's zone weight.
double CosteRefuerzo(double F, long double ev);

// After `hechas` iterations: whether the run's continuar asks to stop there (detenida is then set).
inline bool Detener(t_contexto_ejecucion& c, int32_t hechas) {
  if (!c.continuar || c.continuar(hechas)) return false;
  c.detenida = true;
  return true;
}
