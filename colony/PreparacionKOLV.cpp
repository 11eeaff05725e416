#include "colony/PreparacionKOLV.h"

#include <algorithm>

#include "model/Preparacion.h"
#include "ants/MemoriaEjecucion.h"

// The move tables are paged: none is filled for the whole map.
t_forma_tablas FormaTablas() { return {sizeof(t_hormiga), 0}; }

void ReservarTablas(t_estado_KOLV& st) {
  const t_escenario& e = st.escenario;
  ComprobarMemoriaEjecucion(BytesTablasEjecucion(FormaTablas(), st.num_hormigas, e.filas, e.columnas),
                            MemoriaDelEquipo());
  st.hormigas.assign(std::size_t(std::max(st.num_hormigas, 0)), t_hormiga{});
  // The literal form fills the pheromone tables at once; the fast one, on a large map, a page of
  // cells when a walk reaches it.
  if (st.forma_literal || !TablasPorPaginas(e)) {
    st.feromona_r.Reservar(e.filas, e.columnas);
    st.feromona_s.Reservar(e.filas, e.columnas);
  } else {
    st.feromona_r.ReservarPaginada(e.filas, e.columnas);
    st.feromona_s.ReservarPaginada(e.filas, e.columnas);
  }
  st.heuristica_r.Reservar(e.filas, e.columnas);
  st.heuristica_s.Reservar(e.filas, e.columnas);
  st.frente.soluciones.clear();
  st.frente.num = 0;
  st.potencias.Reservar(st.feromona_r.Entradas());
  st.vecindad.Construir(e);
}

void LiberarTablas(t_estado_KOLV& st) {
  LiberarEscenario(st.escenario);
  // Assigning a new vector drops the capacity too, which clear() would keep.
  st.hormigas = std::vector<t_hormiga>();
  st.feromona_r.Liberar();
  st.feromona_s.Liberar();
  st.heuristica_r.Liberar();
  st.heuristica_s.Liberar();
  st.frente.soluciones = std::vector<t_solucion>();
  st.frente.num = 0;
  st.potencias.Liberar();
  st.vecindad.Liberar();
}

void PrepararBusqueda(t_estado_KOLV& st, const std::string& fichero, bool a_demanda) {
  t_escenario& e = st.escenario;
  LeerMapa(fichero, e);
  // A short file may announce a huge grid: no table sized by it before the run knows it can start.
  if (!ExtremosDefinidos(e)) return;
  ComprobarOrigenEnRejilla(e);
  ReservarTablas(st);
  if (a_demanda && TablasPorPaginas(e)) {
    PrepararZona(e);
    ReservarHeuristicas(e, st.heuristica_r, st.heuristica_s);
    return;
  }
  CalcularZVO(e);
  CalcularPeligro(e);
  if (e.modo_mono)
    CalcularHeuristicaMono(e, st.heuristica_r);
  else
    CalcularHeuristicas(e, st.heuristica_r, st.heuristica_s);
}
