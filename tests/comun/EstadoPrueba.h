// Small battlefields built in memory and a run state prepared on them, for the colony tests.
#pragma once

#include <string>
#include <vector>

#include "model/Configuracion.h"
#include "model/Costes.h"
#include "model/Generador.h"
#include "colony/KOLV.h"
#include "model/Mapa.h"
#include "tests/comun/CeldaPrueba.h"
#include "tests/comun/MensajesPrueba.h"
#include "model/Numeros.h"
#include "ants/Parametros.h"

// A level map of normal cells, every cell written as the editor writes it.
inline t_tablero TableroLlano(int32_t filas, int32_t columnas) {
  t_tablero t = NuevoTablero(filas, columnas);
  for (int32_t y = 0; y < filas; ++y)
    for (int32_t x = 0; x < columnas; ++x) t[y][x] = CeldaNormal(x, y);
  return t;
}

inline void PonerTerreno(t_tablero& t, int32_t y, int32_t x, uint8_t tipo) {
  t[y][x].tipo = tipo;
  t[y][x].coste_salud = CosteSaludTerreno(tipo);
  t[y][x].coste_recursos = CosteRecursosTerreno(tipo);
}

// The battlefield part of a prepared run state: the grid, origen, destino, zvo (all 0 unless
// given) and peligro (each cell's own health cost).
inline void PrepararEscenario(t_escenario& e, const t_tablero& tablero, const std::vector<double>& zvo) {
  e.filas = static_cast<int32_t>(tablero.size());
  e.columnas = static_cast<int32_t>(tablero.empty() ? 0 : tablero[0].size());
  e.tablero = tablero;
  MarcarExtremosIndefinidos(e);
  for (const auto& fila : tablero)
    for (const t_celda& c : fila) {
      if (c.marca == MARCA_ORIGEN) e.origen = c;
      if (c.marca == MARCA_DESTINO) e.destino = c;
    }
  const std::size_t celdas = std::size_t(e.filas) * std::size_t(e.columnas);
  e.zvo = zvo.empty() ? std::vector<double>(celdas, 0.0) : zvo;
  e.peligro.assign(celdas, 0.0);
  for (int32_t y = 0; y < e.filas; ++y)
    for (int32_t x = 0; x < e.columnas; ++x) e.Peligro(y, x) = CosteSalud(tablero[y][x], tablero[y][x]);
}

// The parameters form's defaults for those run parameters still unset.
template <typename Estado>
void ParametrosPorDefecto(Estado& st) {
  if (st.num_hormigas == 0) st.num_hormigas = 20;
  if (st.num_iteraciones == 0) st.num_iteraciones = 20;
  if (st.regla.empty()) st.regla = "RT";
  if (st.orden_lambda.empty()) st.orden_lambda = "aLBD";
  if (st.lambda == 0) st.lambda = 0.5f;
  if (st.salud_unidad == 0) st.salud_unidad = 1000;
  if (st.recursos_unidad == 0) st.recursos_unidad = 2000;
}

// A run state on `tablero` as the preparation leaves it (zvo all 0 unless given), with the
// parameters of the parameters form's defaults and every message kept in `mensajes`.
inline void PrepararEstado(t_estado_KOLV& st, const t_tablero& tablero, IMensajes& mensajes,
                           const std::vector<double>& zvo = {}) {
  t_escenario& e = st.escenario;
  PrepararEscenario(e, tablero, zvo);
  st.heuristica_r.Reservar(e.filas, e.columnas);
  st.heuristica_s.Reservar(e.filas, e.columnas);
  st.feromona_r.Reservar(e.filas, e.columnas);
  st.feromona_s.Reservar(e.filas, e.columnas);
  for (int32_t i = 0; i < e.filas; ++i)
    for (int32_t j = 0; j < e.columnas; ++j)
      for (int k = 0; k < 3; ++k)
        for (int l = 0; l < 3; ++l) {
          if (e.modo_mono) {
            st.heuristica_r(i, j, k, l) = HeuristicaMono(e, i, j, k, l);
          } else {
            st.heuristica_r(i, j, k, l) = HeuristicaRecursos(e, i, j, k, l);
            st.heuristica_s(i, j, k, l) = HeuristicaSalud(e, i, j, k, l);
          }
        }
  ParametrosPorDefecto(st);
  st.hormigas.assign(std::size_t(st.num_hormigas), t_hormiga{});
  st.frente = t_frente_pareto{};
  st.mensajes = &mensajes;
}

// Sets both pheromone tables to tau0 as the colony does at its start.
inline void FeromonaInicial(t_estado_KOLV& st) {
  const long double celdas = static_cast<long double>(st.escenario.filas) * st.escenario.columnas;
  st.tau0_r = static_cast<float>(1.0L / (celdas * 5.0L));
  st.tau0_s = static_cast<float>(1.0L / (celdas * 8.0L));
  std::fill(st.feromona_r.Valores().begin(), st.feromona_r.Valores().end(), st.tau0_r);
  std::fill(st.feromona_s.Valores().begin(), st.feromona_s.Valores().end(), st.tau0_s);
}

// The settings of one test, the defaults until it changes them; Aplicar gives them to a run state
// of either unit.
struct ConfiguracionDePrueba {
  template <class Estado>
  void Aplicar(Estado& st) const {
    st.escenario.configuracion = c;
  }
  t_configuracion c;
};

inline bool MismaPosicion(const t_celda& a, const t_celda& b) { return a.x == b.x && a.y == b.y; }

// The whole-run fixtures' map: a lado x lado generated map with two enemies and attack zones,
// written as "m.mpc" in the current directory; returns the parameters of a run on it that writes
// "m.sol", with `iteraciones` and `hormigas`.
inline t_parametros_ejecucion EscribirMapaGenerado(int32_t lado, int32_t semilla, int32_t iteraciones,
                                                   int32_t hormigas) {
  t_parametros_generador g;
  g.filas = lado;
  g.columnas = lado;
  g.semilla = semilla;
  g.enemigos = 2;
  g.zonas_ataque = true;
  EscribirMapa("m.mpc", GenerarMapa(g));
  t_parametros_ejecucion p;
  p.fichero_mapa = "m.mpc";
  p.fichero_soluciones = "m.sol";
  p.num_iteraciones = iteraciones;
  p.num_hormigas = hormigas;
  return p;
}

// A 3 x 3 map, written as "m.mpc" in the current directory, whose only walkable path climbs in two
// steps of 2 levels: (0,1) h -2 origin -> (1,0) h 0 -> (1,1) h 2 -> (2,2) h 2 destination, every
// other cell an obstacle. Its origin neighbours (1,1), four levels up: a jump that no unit can step.
inline void EscribirMapaEscalonado() {
  t_tablero t = TableroLlano(3, 3);
  for (auto& fila : t)
    for (t_celda& c : fila) PonerTerreno(t, c.y, c.x, TIPO_OBSTACULO);
  const struct {
    int32_t x, y, altura;
    uint8_t marca;
  } camino[] = {{0, 1, -2, MARCA_ORIGEN}, {1, 0, 0, MARCA_NINGUNA}, {1, 1, 2, MARCA_NINGUNA}, {2, 2, 2, MARCA_DESTINO}};
  for (const auto& c : camino) {
    PonerTerreno(t, c.y, c.x, TIPO_NORMAL);
    t[c.y][c.x].altura = c.altura;
    t[c.y][c.x].marca = c.marca;
  }
  EscribirMapa("m.mpc", t);
}

// Whether every step of camino is one the unit can take (neighbours, terrain and height).
inline bool CaminoPisable(const t_camino& camino, int32_t filas, int32_t columnas) {
  for (std::size_t k = 1; k < camino.size(); ++k) {
    const t_celda& a = camino[k - 1];
    const t_celda& b = camino[k];
    if (!SonVecinas(a.y, a.x, b.y, b.x, filas, columnas) || EsObstaculo(a, b, t_configuracion{})) return false;
  }
  return true;
}
