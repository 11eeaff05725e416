// The colony of KOLV: its iterations, the ants' reset and the pheromone tables' start and global update.
#pragma once

#include "colony/KOLV.h"

// Runs every iteration (or until st.continuar asks to stop) and leaves the result in st.frente.
void Colonia(t_estado_KOLV& st);
// Every entry of feromona_r becomes tau_r and every entry of feromona_s tau_s.
void InicializarFeromona(t_estado_KOLV& st, float tau_r, float tau_s);
// Fresh budgets, zero fitness and an empty path for every ant.
void ReiniciarHormigas(t_estado_KOLV& st, double salud, double recursos);
// Every solution of the Pareto set, in order, reinforces both pheromones of its moves.
void ActualizacionGlobal(t_estado_KOLV& st);

// Evaporates and reinforces one table along a path: each move's entry becomes
// (1 - rho) * t + rho / divisor. A divisor of zero (a path costing nothing) would deposit without
// bound, so the table is then left alone (and so for a divisor that is not a number).
void Reforzar(t_tabla_movimientos& tabla, const t_camino& camino, long double divisor, long double rho);
// A cost as the global updates divide by it: F / (2 ev) + F / 2, ev the objective's zone weight.
double CosteRefuerzo(double F, long double ev);

// Enough ants for num_hormigas and a run not stopped yet: what every colony does before its first
// iteration.
void PrepararHormigas(t_estado_KOLV& st);
// After `hechas` iterations: whether st.continuar asks to stop there (detenida is then set).
template <typename Estado>
bool Detener(Estado& st, int32_t hechas) {
  if (!st.continuar || st.continuar(hechas)) return false;
  st.detenida = true;
  return true;
}
