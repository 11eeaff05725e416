// GreedyMO: the multi-objective greedy baseline of unit KOLV. No pheromone: each attempt walks to a
// neighbour that is best by dominance of the two heuristics, ties broken at random, and backs up
// with a short tabu list when stuck.
#pragma once

#include <cstdint>
#include <vector>

#include "colony/KOLV.h"
#include "ants/Parametros.h"

// Cells just backed out of, banned until the list is next emptied.
using t_lista_tabu = std::vector<t_celda>;

// The tabu list is emptied on the forward step taken when the forward counter exceeds this.
constexpr int GREEDY_AVANCES_TABU = 3;
// An attempt fails at this backtrack.
constexpr int GREEDY_MAX_RETROCESOS = 100;

// Takes map file, radio_zvo, num_iteraciones (the attempts), lambda, the two limits, refine, seed,
// solutions file, varias_ejecuciones and statistics; every other variable of the run state keeps
// what the run before left (the known-enemies setting among them). Returns the size of the final set.
int32_t EjecutarGreedyMO(t_estado_KOLV& st, const t_parametros_ejecucion& p);

// num_iteraciones independent attempts; each one that reaches the destination is offered to the
// Pareto set. Honours st.continuar after each attempt.
void ColoniaGreedyMO(t_estado_KOLV& st);

// What one attempt works with. The colony keeps one for the whole run, so that attempts allocate
// nothing once the path has grown.
struct t_intento_greedy {
  t_solucion solucion;  // its path: the cells walked so far, origin first
  double salud = 0;     // budgets left
  double recursos = 0;
  t_lista_tabu tabu;
  int32_t retrocesos = 0;
  t_alcanzables candidatos;
};

// One attempt from the origin; true when it reached the destination. A stuck walk backs up one
// cell (banning the cell it leaves and getting back what the step cost); the attempt fails at its
// GREEDY_MAX_RETROCESOS-th backtrack, or at once when stuck at the origin.
bool IntentoGreedyMO(t_estado_KOLV& st, t_intento_greedy& intento);

// Alcanzables without the cells of the first t entries of the tabu list.
int32_t AlcanzablesTabu(const t_estado_KOLV& st, const t_celda& actual, bool comprobar_camino, const t_camino& camino,
                        int32_t n, const t_lista_tabu& tabu, int32_t t, double salud, double recursos,
                        t_alcanzables& lista);

// One of the candidates that dominate the most others by their two heuristic values, drawn at
// random among the ties (one whole-number draw, always).
t_celda ElegirGreedy(t_estado_KOLV& st, const t_celda& actual, const t_alcanzables& candidatos, int32_t m);
