// Unit KOLV4: the four-objective colony (resources, distance to the destination, health, exposure)
// with a run state of its own. It reuses the battlefield model of unit KOLV but none of its state.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ants/Contexto.h"
#include "ants/ParametrosUnidad.h"
#include "model/Escenario.h"
#include "model/Mensajes.h"
#include "ants/SalidaDiferida.h"
#include "ants/TablaPaginada.h"
#include "model/Numeros.h"
#include "ants/Potencias.h"
#include "colony4/Memo4.h"
#include "model/TablaMovimientos.h"
#include "model/Tipos.h"
#include "ants/Vecindad.h"

// Number of objectives; objective k (0-based here) is obj_recursos, obj_distancia, obj_salud,
// obj_visibilidad in that order, and owns feromona4[k], heuristica4[k] and tau0_4[k].
constexpr int NUM_OBJETIVOS = 4;

struct t_solucion4 {
  double obj_recursos = 0;
  double obj_distancia = 0;
  double obj_salud = 0;
  double obj_visibilidad = 0;
  // The two aggregated costs of unit KOLV, for output only.
  double Fr = 0;
  double Fs = 0;
  double suma_recursos = 0;
  double suma_salud = 0;
  t_camino camino;

  std::array<double, NUM_OBJETIVOS> Objetivos() const {
    return {obj_recursos, obj_distancia, obj_salud, obj_visibilidad};
  }
};

struct t_hormiga4 {
  double salud = 0;
  double recursos = 0;
  t_solucion4 solucion;
};

struct t_frente_pareto4 {
  int32_t num = 0;
  std::vector<t_solucion4> soluciones;
};

// The run state of the unit: its parameters (estadisticas is never stored, pasos_busqueda_enemigos
// stored and never read), what every run shares, and the unit's own tables. A driver stores its
// parameters; the others come from the run before (t_legado_unidad), which the report names rely
// on. Each run owns its state: runs on other threads give identical results.
struct t_estado_KOLV4 : t_parametros_unidad, t_contexto_ejecucion {
  // Map state: enemigos_conocidos, radio_zvo, the grid, origen, destino, enemies, zvo and peligro.
  t_escenario escenario;

  // Tables of a run, allocated once the map size is known.
  // Pheromone pages come as the ants reach their cells (each entry starts at tau0_4[k]).
  t_tablas_paginadas<NUM_OBJETIVOS> feromona4;
  std::array<t_tabla_movimientos, NUM_OBJETIVOS> heuristica4;
  std::array<float, NUM_OBJETIVOS> tau0_4{};
  std::vector<t_hormiga4> hormigas4;
  t_frente_pareto4 frente4;

  int32_t iteracion_actual = 0;
  int32_t hormiga_actual = 0;

  // Cells on the path being built, by grid position: on it when the stamp equals sello_camino.
  std::vector<uint32_t> en_camino;
  uint32_t sello_camino = 0;

  // What the rules take: each power once per value and exponent, and each move's last result
  // (sized by ReservarTablas4). With forma_literal every power is computed where the rule writes it.
  t_cache_potencias potencias;
  t_memo_movidas4 movidas4;
  // The fixed moves out of every cell, as in unit KOLV (sized by ReservarTablas4).
  t_vecindad vecindad;
  bool forma_literal = false;
};
