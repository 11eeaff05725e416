// Path construction by one KOLV4 ant: the two choice rules over four objectives and the pheromone
// changes made while walking; the walk is every colony's (Caminar), the candidates the move test's
// (AlcanzablesSi).
#pragma once

#include <cstdint>

#include "colony4/KOLV4.h"

// One ant from origen to destino with the run's rule; 1 when it reached destino, else 0 (its
// partial path penalised). The path is left in hormiga.solucion.camino and the budgets are reduced
// by what the walk spent.
int32_t ConstruirCamino4(t_estado_KOLV4& st, t_hormiga4& hormiga, const t_celda& origen, const t_celda& destino);

// The exponents of the "RT" rule: ALPHA and BETA, λ-weighted with "aLBD" (objectives 1 and 2 by λ,
// 3 and 4 by 1 - λ).
struct t_exponentes_rt4 {
  long double tau[NUM_OBJETIVOS], eta[NUM_OBJETIVOS];
};

// What the rules take from the run that a walk cannot change: the exponents, their keys in the
// power cache, and the memo key of the rule and its exponents (0: no memo).
struct t_plan4 {
  bool rt = true;
  uint64_t clave = 0;
  t_exponentes_rt4 rt_exp;
  t_cache_potencias::t_clave tau[NUM_OBJETIVOS], eta[NUM_OBJETIVOS];  // "RT"
  long double alpha = 0, beta = 0;                                    // "RD"
  t_cache_potencias::t_clave a, b;
};
// The plan of the "RT" rule (rt) or of the "RD" rule, once per walk.
t_plan4 Plan4(t_estado_KOLV4& st, bool rt);

// The rule of the plan as an index into the m candidates. "RT": weights from the four pheromones and
// heuristics, λ-weighted with "aLBD". "RD": each candidate scores one plus the candidates it
// dominates in the four desirabilities.
int32_t IndiceRegla4(t_estado_KOLV4& st, const t_plan4& plan, const t_celda& actual, const t_alcanzables& candidatos,
                     int32_t m);

// Scales the four pheromones of the move a -> b by factor; a value that ends at or below 0 becomes
// the floor 1e-20 (only a RHO of 1/9 or more gets there).
void PenalizarArco4(t_estado_KOLV4& st, const t_celda& a, const t_celda& b, double factor);
// Pulls the four pheromones of the move a -> b towards tau0_4.
void ActualizacionLocal4(t_estado_KOLV4& st, const t_celda& a, const t_celda& b);
