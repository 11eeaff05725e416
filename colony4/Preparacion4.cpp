/*
 * Turns a map file into the state a KOLV4 run searches on. PrepararBusqueda4 reads the map, sizes
 * the tables from it and then computes hiding, danger and the heuristics, each step using what the
 * ones before it left in the scenario. Heuristicas4 works out one move without touching the state,
 * and CalcularHeuristicas4 spreads its four values over four separate tables. LiberarTablas4 is
 * the counterpart of the reservation and also empties the scenario.
 */
#include "colony4/Preparacion4.h"

#include <algorithm>

#include "model/Costes.h"
#include "model/Mapa.h"
#include "model/Preparacion.h"
#include "ants/MemoriaEjecucion.h"

using ld = long double;

// The pheromone tables are paged: only the heuristic tables are filled for the whole map.
t_forma_tablas FormaTablas4() { return {sizeof(t_hormiga4), NUM_OBJETIVOS}; }

void ReservarTablas4(t_estado_KOLV4& st) {
  const t_escenario& e = st.escenario;
  // Checked before the first allocation, so a map too large for the machine stops here with the
  // old tables still in place.
  ComprobarMemoriaEjecucion(BytesTablasEjecucion(FormaTablas4(), st.num_hormigas, e.filas, e.columnas),
                            MemoriaDelEquipo());
  // A negative number of ants counts as none; converted directly to size_t it would ask for an
  // enormous vector.
  st.hormigas4.assign(std::size_t(std::max(st.num_hormigas, 0)), t_hormiga4{});
  st.feromona4.Reservar(e.filas, e.columnas);
  for (int k = 0; k < NUM_OBJETIVOS; ++k) st.heuristica4[k].Reservar(e.filas, e.columnas);
  // The stamps and their counter go back to zero together: a stamp left from an earlier run could
  // otherwise equal a new counter value.
  st.en_camino.assign(std::size_t(e.filas) * std::size_t(e.columnas), 0);
  st.sello_camino = 0;
  st.frente4.soluciones.clear();
  st.frente4.num = 0;
  // Reserving also drops the pages filled for an earlier map, so no move taken there is found
  // again.
  st.movidas4.Reservar(std::size_t(e.filas) * std::size_t(e.columnas));
  st.vecindad.Construir(e);
}

void LiberarTablas4(t_estado_KOLV4& st) {
  LiberarEscenario(st.escenario);
  // Assigning a new vector gives the memory back, which clear() would not do because it keeps the
  // capacity.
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

// When the map lacks an origin or a destination this returns after reading, with the tables as
// they were; the caller has to test for that before starting a search.
void PrepararBusqueda4(t_estado_KOLV4& st, const std::string& fichero) {
  t_escenario& e = st.escenario;
  LeerMapa(fichero, e);
  // A short file may announce a huge grid: no table sized by it before the run knows it can start.
  if (!ExtremosDefinidos(e)) return;
  ComprobarOrigenEnRejilla(e);
  ReservarTablas4(st);
  CalcularZVO(e);
  CalcularPeligro(e);
  // Last, because the hiding heuristic reads the zvo values of the destination cell of each move.
  CalcularHeuristicas4(st);
}

std::array<double, NUM_OBJETIVOS> Heuristicas4(const t_escenario& e, int32_t fila, int32_t columna, int k, int l) {
  std::array<double, NUM_OBJETIVOS> h;
  h.fill(HEURISTICA_NO_PERMITIDA);
  const t_movimiento m = Movimiento(e, fila, columna, k, l);
  if (!m.permitido) return h;
  h[0] = static_cast<double>(TerminoRecursos(m));
  h[1] = static_cast<double>(TerminoDistancia(e, m, 2.0L));
  h[2] = static_cast<double>(TerminoPeligro(e, m));
  const double z = e.Zvo(m.fila, m.columna);
  // A zvo of 0 becomes 0.1, so an allowed move does not get a zero heuristic for hiding.
  h[3] = z == 0 ? 0.1 : z;
  return h;
}

// Can be called again on tables already reserved: they are sized anew only when they do not hold
// nine moves for each cell of the present map.
void CalcularHeuristicas4(t_estado_KOLV4& st) {
  const t_escenario& e = st.escenario;
  for (int k = 0; k < NUM_OBJETIVOS; ++k)
    if (st.heuristica4[k].Valores().size() != std::size_t(e.filas) * std::size_t(e.columnas) * 9)
      st.heuristica4[k].Reservar(e.filas, e.columnas);
  for (int32_t i = 0; i < e.filas; ++i)
    for (int32_t j = 0; j < e.columnas; ++j)
      for (int k = 0; k < 3; ++k)
        for (int l = 0; l < 3; ++l) {
          const auto h = Heuristicas4(e, i, j, k, l);
          for (int o = 0; o < NUM_OBJETIVOS; ++o) st.heuristica4[o](i, j, k, l) = h[o];
        }
}
