// A KOLV4 run state prepared on a battlefield built in memory, for the unit's tests.
#pragma once

#include <vector>

#include "colony4/Colonia4.h"
#include "tests/comun/EstadoPrueba.h"
#include "colony4/KOLV4.h"
#include "colony4/Preparacion4.h"

// As the preparation leaves it: the grid, origen, destino, zvo (all 0 unless given), peligro, the
// four heuristic tables, the ants and the pheromone at its initial values; the parameters at the
// form's defaults unless already set, messages kept in `mensajes`.
inline void PrepararEstado4(t_estado_KOLV4& st, const t_tablero& tablero, IMensajes& mensajes,
                            const std::vector<double>& zvo = {}) {
  t_escenario& e = st.escenario;
  PrepararEscenario(e, tablero, zvo);
  ParametrosPorDefecto(st);
  ReservarTablas4(st);
  CalcularHeuristicas4(st);
  st.tau0_4 = Tau0_4(e.filas, e.columnas);
  InicializarFeromona4(st, st.tau0_4);
  st.mensajes = &mensajes;
}

// A solution on the cells (x, y) of the state's grid, in order, not evaluated.
inline t_solucion4 SolucionEn(const t_estado_KOLV4& st, std::initializer_list<std::pair<int, int>> celdas) {
  t_solucion4 s;
  for (auto [x, y] : celdas) s.camino.push_back(st.escenario.tablero[y][x]);
  return s;
}

inline t_solucion4 ConObjetivos(double o1, double o2, double o3, double o4) {
  t_solucion4 s;
  s.obj_recursos = o1;
  s.obj_distancia = o2;
  s.obj_salud = o3;
  s.obj_visibilidad = o4;
  return s;
}
