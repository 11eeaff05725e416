// Unit KOLV: the run state shared by the bi-criteria colony and its sister algorithms
// (GreedyMO, MOACS, BiAnt, monoKOLV), and the operations on it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ants/Contexto.h"
#include "ants/ParametrosUnidad.h"
#include "model/Escenario.h"
#include "model/Mensajes.h"
#include "ants/SalidaDiferida.h"
#include "model/Numeros.h"
#include "ants/Potencias.h"
#include "model/TablaMovimientos.h"
#include "model/Tipos.h"
#include "ants/Vecindad.h"

// The run state of the unit: its parameters, what every run shares, and the unit's own tables. A
// driver stores the parameters it takes; the others come from the run before (t_legado_unidad),
// which the report file names rely on. Each run owns its state: runs on other threads give
// identical results.
struct t_estado_KOLV : t_parametros_unidad, t_contexto_ejecucion {
  // Battlefield of the run: enemigos_conocidos, radio_zvo, modo_mono, the grid, origen, destino,
  // zvo and peligro.
  t_escenario escenario;

  // Tables of a run, allocated once the map size is known.
  std::vector<t_hormiga> hormigas;
  t_tabla_movimientos feromona_r, feromona_s;
  t_tabla_movimientos heuristica_r, heuristica_s;
  t_frente_pareto frente;

  // Colony variables.
  int32_t hormiga_actual = 0;
  int32_t iteracion_actual = 0;
  double tau0_r = 0;
  double tau0_s = 0;
  // The one initial pheromone of MOACS (raised as the run goes) and of monoKOLV.
  float tau0_unica = 0;
  // monoKOLV: the best path of the run so far (what the last run left until a new one replaces it).
  t_solucion mejor_mono;

  // Cells on the path being built, by position: a cell is on it when its stamp equals
  // sello_camino. With camino_por_recorrido the path is scanned instead (same results, slower).
  std::vector<uint32_t> en_camino;
  uint32_t sello_camino = 0;
  bool camino_por_recorrido = false;

  // Powers that the choice rules take, each once per base and exponent (grown as the run touches
  // values). With forma_literal every power is computed where the rule writes it and the path is
  // scanned: the plain form, same results, kept to check the fast one against.
  t_potencias potencias;
  bool forma_literal = false;
  // The fixed moves out of every cell of the map (sized by ReservarTablas).
  t_vecindad vecindad;

  // Result values.
  double elegida_Fr = 0, elegida_Fs = 0;
  double min_r_Fr = 0, min_r_Fs = 0;
  double min_s_Fr = 0, min_s_Fs = 0;
  double media_Fr = 0, media_Fs = 0;
};
