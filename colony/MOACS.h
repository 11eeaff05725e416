// MOACS: one pheromone table shared by both objectives, a rule that weights the two heuristics by
// λ, a local update towards a moving initial value, and after each iteration either a restart at a
// larger initial value drawn from the Pareto set or a deposit from every member of the set.
#pragma once

#include <cstdint>

#include "colony/KOLV.h"
#include "ants/Parametros.h"

// Takes the parameters of EjecutarKOLV except the transition-rule tag, which keeps what the run
// before left. Returns the size of the final set.
int32_t EjecutarMOACS(t_estado_KOLV& st, const t_parametros_ejecucion& p);

// Every iteration (or until st.continuar asks to stop); the result in st.frente.
void ColoniaMOACS(t_estado_KOLV& st);

// One ant with IndiceReglaMOACS and ActualizacionLocalMOACS; a stuck ant penalises its path by 1 - 9 RHO.
bool ConstruirCaminoMOACS(t_estado_KOLV& st, t_hormiga& hormiga, const t_celda& origen, const t_celda& destino);

// The exponents of the rule's two heuristic powers for the current λ and their forms, resolved once
// per ant.
struct t_exponentes_moacs {
  long double beta_r, beta_s;
  t_cache_potencias::t_clave r, s;
  t_forma_potencia forma_r, forma_s;
};
t_exponentes_moacs ExponentesMOACS(t_estado_KOLV& st);

// The rule as an index into the m candidates, the places of their moves in the tables given in mov.
int32_t IndiceReglaMOACS(t_estado_KOLV& st, const t_exponentes_moacs& ex, const t_celda& actual,
                         const t_alcanzables& candidatos, const std::size_t* mov, int32_t m);

// feromona_r of the move a -> b pulled towards the current tau0_unica.
void ActualizacionLocalMOACS(t_estado_KOLV& st, const t_celda& a, const t_celda& b);
// Every member of the set, in order, reinforces feromona_r along its path.
void ActualizacionGlobalMOACS(t_estado_KOLV& st);
