// monoKOLV: the single-objective member of the family. modo_mono folds resources, health and
// exposure into one cost (EvaluarMono) and one combined heuristic; one pheromone table; only the
// best path of the run deposits, and only it is reported.
#pragma once

#include <cstdint>

#include "colony/KOLV.h"
#include "ants/Parametros.h"

// mejor_mono's cost before any ant of the run has replaced it.
constexpr double SIN_MEJOR = 1.7e308;

// Takes the parameters of EjecutarKOLV except the lambda-order and transition-rule tags, which
// keep what the run before left. Returns 1 after a successful run, 0 otherwise.
int32_t EjecutarKOLVmono(t_estado_KOLV& st, const t_parametros_ejecucion& p);

// Every iteration (or until st.continuar asks to stop); leaves mejor_mono alone in st.frente when
// an ant of the run reached the destination.
void ColoniaMono(t_estado_KOLV& st);

// One ant with the single-pheromone rule and ActualizacionLocalMono; a stuck ant penalises its path
// by 1 - 9 PHI.
bool ConstruirCaminoMono(t_estado_KOLV& st, t_hormiga& hormiga, const t_celda& origen, const t_celda& destino);

// feromona_r of the move a -> b pulled towards tau0_unica by PHI.
void ActualizacionLocalMono(t_estado_KOLV& st, const t_celda& a, const t_celda& b);
// The best path so far reinforces feromona_r along its moves.
void ActualizacionGlobalMono(t_estado_KOLV& st);
