/*
 * Takes the state of a KOLV4 run from a map file to usable tables, and releases it afterwards. The
 * map is read first because its grid sizes every table; then the heuristics are filled for the
 * whole map, or left to be filled page by page during the walks. One t_movimiento yields the
 * values of all four objectives, so a page is filled in the four tables together and table 0 alone
 * can tell whether it is done.
 */
#include "colony4/Preparacion4.h"

#include <algorithm>

#include "model/Costes.h"
#include "model/Mapa.h"
#include "model/Preparacion.h"
#include "ants/MemoriaEjecucion.h"

using ld = long double;

// Every move table is paged: none is filled for the whole map.
t_forma_tablas FormaTablas4() { return {sizeof(t_hormiga4), 0}; }

void ReservarTablas4(t_estado_KOLV4& st) {
  const t_escenario& e = st.escenario;
  // The memory check stands before the first allocation, and counts the ants and cells that the
  // lines below reserve.
  ComprobarMemoriaEjecucion(BytesTablasEjecucion(FormaTablas4(), st.num_hormigas, e.filas, e.columnas),
                            MemoriaDelEquipo());
  st.hormigas4.assign(std::size_t(std::max(st.num_hormigas, 0)), t_hormiga4{});
  st.feromona4.Reservar(e.filas, e.columnas);
  for (int k = 0; k < NUM_OBJETIVOS; ++k) st.heuristica4[k].Reservar(e.filas, e.columnas);
  // Stamps and sello_camino are both 0 here, which reads as every cell being on the path;
  // sello_camino has to change before a walk tests its cells.
  st.en_camino.assign(std::size_t(e.filas) * std::size_t(e.columnas), 0);
  st.sello_camino = 0;
  st.frente4.soluciones.clear();
  st.frente4.num = 0;
  st.movidas4.Reservar(std::size_t(e.filas) * std::size_t(e.columnas));
  st.vecindad.Construir(e);
}

void LiberarTablas4(t_estado_KOLV4& st) {
  LiberarEscenario(st.escenario);
  // Assigning a new empty vector gives the memory back, where clear() would keep the capacity.
  st.hormigas4 = std::vector<t_hormiga4>();
  st.feromona4.Liberar();
  for (int k = 0; k < NUM_OBJETIVOS; ++k) st.heuristica4[k].Liberar();
  st.en_camino = std::vector<uint32_t>();
  st.frente4.soluciones = std::vector<t_solucion4>();
  st.frente4.num = 0;
  st.potencias.Liberar();
  st.vecindad.Liberar();
  st.movidas4.Liberar();
}

void PrepararBusqueda4(t_estado_KOLV4& st, const std::string& fichero, bool a_demanda) {
  t_escenario& e = st.escenario;
  LeerMapa(fichero, e);
  // A short file may announce a huge grid: no table sized by it before the run knows it can start.
  if (!ExtremosDefinidos(e)) return;
  ComprobarOrigenEnRejilla(e);
  ReservarTablas4(st);
  // A small map ignores a_demanda and takes the full calculation below.
  if (a_demanda && TablasPorPaginas(e)) {
    PrepararZona(e);
    for (int k = 0; k < NUM_OBJETIVOS; ++k) st.heuristica4[k].ReservarCalculada(e.filas, e.columnas);
    return;
  }
  // The heuristics come last because they read what the steps before them fill, such as e.Zvo.
  CalcularZVO(e);
  CalcularPeligro(e);
  CalcularHeuristicas4(st);
}

std::array<double, NUM_OBJETIVOS> Heuristicas4(const t_escenario& e, int32_t fila, int32_t columna, int k, int l) {
  return Heuristicas4(e, Movimiento(e, fila, columna, k, l));
}

std::array<double, NUM_OBJETIVOS> Heuristicas4(const t_escenario& e, const t_movimiento& m) {
  std::array<double, NUM_OBJETIVOS> h;
  // The fill stands for all four values when the move is not allowed, and the terms below are then
  // not calculated.
  h.fill(HEURISTICA_NO_PERMITIDA);
  if (!m.permitido) return h;
  h[0] = static_cast<double>(TerminoRecursos(m));
  h[1] = static_cast<double>(TerminoDistancia(e, m, 2.0L));
  h[2] = static_cast<double>(TerminoPeligro(e, m));
  const double z = e.Zvo(m.fila, m.columna);
  // A zvo of 0 becomes 0.1, so this heuristic is not zero for an allowed move; other values pass
  // unchanged.
  h[3] = z == 0 ? 0.1 : z;
  return h;
}

void CalcularPaginaHeuristicas4(t_estado_KOLV4& st, std::size_t p) {
  std::array<double*, NUM_OBJETIVOS> t;
  for (int o = 0; o < NUM_OBJETIVOS; ++o) t[o] = st.heuristica4[o].Datos();
  PorMovimientosPagina(st.escenario, p, [&](const t_movimiento& m, std::size_t i) {
    const auto h = Heuristicas4(st.escenario, m);
    for (int o = 0; o < NUM_OBJETIVOS; ++o) t[o][i] = h[o];
  });
  // Marked only once the values are written, since AsegurarHeuristicas4 takes a marked page as
  // ready.
  for (int o = 0; o < NUM_OBJETIVOS; ++o) st.heuristica4[o].MarcarHecha(p);
}

void CalcularHeuristicas4(t_estado_KOLV4& st) {
  const t_escenario& e = st.escenario;
  // Nine entries per cell, one for each k and l from 0 to 2: a 30 x 30 map needs 8100. A table
  // that already has the right size is not reserved again.
  for (int k = 0; k < NUM_OBJETIVOS; ++k)
    if (st.heuristica4[k].Entradas() != std::size_t(e.filas) * std::size_t(e.columnas) * 9)
      st.heuristica4[k].Reservar(e.filas, e.columnas);
  for (std::size_t p = 0; p < st.heuristica4[0].Paginas(); ++p) CalcularPaginaHeuristicas4(st, p);
}
