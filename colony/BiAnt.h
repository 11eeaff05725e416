// BiAnt: two pheromone tables combined with the two heuristics under a λ weighting, a purely
// random-proportional choice (q0 plays no part), no local update, and after each iteration an
// evaporation of the whole board followed by a deposit from every member of the Pareto set.
#pragma once

#include <cstdint>

#include "colony/Construccion.h"
#include "colony/KOLV.h"
#include "ants/Parametros.h"

// The same parameters as EjecutarMOACS, the same steps, its own colony and tags.
int32_t EjecutarBiAnt(t_estado_KOLV& st, const t_parametros_ejecucion& p);

// Every iteration (or until st.continuar asks to stop); the result in st.frente.
void ColoniaBiAnt(t_estado_KOLV& st);

// One ant with IndiceReglaBiAnt and no local update; a stuck ant penalises its path by 1 - 9 RHO.
bool ConstruirCaminoBiAnt(t_estado_KOLV& st, t_hormiga& hormiga, const t_celda& origen, const t_celda& destino);

// The rule, with the exponents of the run's λ (ExponentesRT), as an index into the m candidates.
int32_t IndiceReglaBiAnt(t_estado_KOLV& st, const t_exponentes_RT& ex, const t_celda& actual,
                         const t_alcanzables& candidatos, int32_t m);

// Every entry of both tables times factor, kept at or above FEROMONA_MINIMA.
void EvaporarBiAnt(t_estado_KOLV& st, double factor);
// Every member of the set, in order, adds 1 / g_r and 1 / g_s along its path.
void DepositoBiAnt(t_estado_KOLV& st);
