// The run drivers of unit KOLV: one complete run for one seed.
#pragma once

#include <cstdint>

#include "colony/KOLV.h"
#include "ants/Parametros.h"

// What IniciarEjecucion and IniciarColonia store of the parameters record.
constexpr uint32_t PARAMETROS_DE_EJECUCION = P_FICHERO_MAPA | P_SEMILLA | P_FICHERO_SOLUCIONES | P_ESTADISTICAS |
                                             P_REFINAR | P_RECURSOS | P_SALUD | P_ITERACIONES | P_LAMBDA |
                                             P_VARIAS_EJECUCIONES;
constexpr uint32_t PARAMETROS_DE_COLONIA =
    P_HORMIGAS | P_ORDEN_LAMBDA | P_BUSQUEDA_LOCAL | P_ITERACIONES_BL | P_PASOS_ENEMIGOS;

// Stores the parameters that every driver of the unit takes (not the known-enemies setting, which
// GreedyMO inherits from the run before), seeds the generator and marks the
// origin and destination undefined, as the first steps of every driver do.
void IniciarEjecucion(t_estado_KOLV& st, const t_parametros_ejecucion& p);

// Stores the colony parameters of the drivers that take them: ants, lambda order, local search,
// known enemies and the enemy-search steps.
void IniciarColonia(t_estado_KOLV& st, const t_parametros_ejecucion& p);

// The bi-criteria colony. Returns the number of solutions of the final Pareto set (0 when the run
// found none, could not run, or was cancelled).
int32_t EjecutarKOLV(t_estado_KOLV& st, const t_parametros_ejecucion& p);
