// Unit KOLV4: the four-objective colony (resources, distance to the destination, health, exposure)
// with a run state of its own. It reuses the battlefield model of unit KOLV but none of its state.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Escenario.h"
#include "Mensajes.h"
#include "SalidaDiferida.h"
#include "Numeros.h"
#include "Potencias.h"
#include "Vecindad.h"
#include "TablaMovimientos.h"
#include "Tipos.h"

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

  std::array<double, NUM_OBJETIVOS> Objetivos() const { return {obj_recursos, obj_distancia, obj_salud, obj_visibilidad}; }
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

// The run state of the unit. A driver stores its parameters; everything else keeps what the previous
// run of the unit left (the report names rely on that). One process-wide instance; a copy can run on
// another thread with identical results.
struct t_estado_KOLV4 {
  // Run parameters.
  std::string fichero_mapa;
  std::string orden_lambda;  // "aLBD" or "pLBD"
  float lambda = 0;
  std::string regla;  // "RT" or "RD"
  double salud_unidad = 0;
  double recursos_unidad = 0;
  int32_t num_iteraciones = 0;
  int32_t num_hormigas = 0;
  bool busqueda_local = false;
  int32_t iteraciones_bl = 0;
  bool refinar = false;
  int32_t semilla = 0;
  int32_t pasos_busqueda_enemigos = 0;  // stored, never read
  std::string fichero_soluciones;
  bool varias_ejecuciones = false;

  // Map state: enemigos_conocidos, radio_zvo, the grid, origen, destino, enemies, zvo and peligro.
  t_escenario escenario;

  // Tables of a run, allocated once the map size is known.
  std::array<t_tabla_movimientos, NUM_OBJETIVOS> feromona4;
  std::array<t_tabla_movimientos, NUM_OBJETIVOS> heuristica4;
  std::array<float, NUM_OBJETIVOS> tau0_4{};
  std::vector<t_hormiga4> hormigas4;
  t_frente_pareto4 frente4;

  int32_t iteracion_actual = 0;
  int32_t hormiga_actual = 0;

  // Cells on the path being built, by grid position: on it when the stamp equals sello_camino.
  std::vector<uint32_t> en_camino;
  uint32_t sello_camino = 0;

  // Powers that the rules take: the last one of each entry, and each value once per exponent.
  // With forma_literal every power is computed where the rule writes it.
  t_cache_potencias potencias;
  std::array<t_memo_entradas, NUM_OBJETIVOS> memo_feromona, memo_heuristica;
  // The fixed moves out of every cell, as in unit KOLV (sized by ReservarTablas4).
  t_vecindad vecindad;
  bool forma_literal = false;

  // Called after each colony iteration with the number of iterations done; returning false stops
  // the colony there and sets detenida, and the driver then writes nothing. Empty: all iterations.
  std::function<bool(int32_t iteracion)> continuar;
  bool detenida = false;

  // The run's only source of randomness, seeded by the driver.
  Aleatorio rnd;
  // Where the run's messages go; never null during a run.
  IMensajes* mensajes = nullptr;
  // Where the run's files go: null, straight to disk; a run of a parallel series keeps them here
  // to be written in seed order.
  t_salida_diferida* salida = nullptr;
};

// The process-wide run state of the unit.
t_estado_KOLV4& EstadoKOLV4();
