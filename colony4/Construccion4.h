// Path construction by one KOLV4 ant: the two choice rules over four objectives and the pheromone
// changes made while walking. The candidates come from the walk of unit KOLV (AlcanzablesSi).
#pragma once

#include <cstdint>

#include "colony4/KOLV4.h"

// One ant from origen to destino with the run's rule; 1 when it reached destino, else 0 (its
// partial path penalised). The path is left in hormiga.solucion.camino and the budgets are reduced
// by what the walk spent.
int32_t ConstruirCamino4(t_estado_KOLV4& st, t_hormiga4& hormiga, const t_celda& origen, const t_celda& destino);

// The "RT" rule: weights from the four pheromones and heuristics, λ-weighted with "aLBD".
t_celda ReglaTransicion4(t_estado_KOLV4& st, const t_celda& actual, const t_alcanzables& candidatos, int32_t m);
// The "RD" rule: each candidate scores one plus the candidates it dominates in the four desirabilities.
t_celda RuletaDominancia4(t_estado_KOLV4& st, const t_celda& actual, const t_alcanzables& candidatos, int32_t m);

// The same rules as indexes into the candidates.
int32_t IndiceReglaTransicion4(t_estado_KOLV4& st, const t_celda& actual, const t_alcanzables& candidatos, int32_t m);
int32_t IndiceRuletaDominancia4(t_estado_KOLV4& st, const t_celda& actual, const t_alcanzables& candidatos, int32_t m);

// Scales the four pheromones of the move a -> b by factor; a value that ends at or below 0 becomes
// the floor 1e-20 (only a RHO of 1/9 or more gets there).
void PenalizarArco4(t_estado_KOLV4& st, const t_celda& a, const t_celda& b, double factor);
// Pulls the four pheromones of the move a -> b towards tau0_4.
void ActualizacionLocal4(t_estado_KOLV4& st, const t_celda& a, const t_celda& b);
