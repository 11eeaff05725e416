// A KOLV4 run state prepared on a battlefield built in memory, for the unit's tests.
#pragma once

#include <vector>

#include "Colonia4.h"
#include "EstadoPrueba.h"
#include "KOLV4.h"
#include "Preparacion4.h"

// As the preparation leaves it: the grid, origen, destino, zvo (all 0 unless given), peligro, the
// four heuristic tables, the ants and the pheromone at its initial values; the parameters at the
// form's defaults unless already set, messages kept in `mensajes`.
inline void PrepararEstado4(t_estado_KOLV4& st, const t_tablero& tablero, IMensajes& mensajes,
                            const std::vector<double>& zvo = {}) {
  t_escenario& e = st.escenario;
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
  if (st.num_hormigas == 0) st.num_hormigas = 20;
  if (st.num_iteraciones == 0) st.num_iteraciones = 20;
  if (st.regla.empty()) st.regla = "RT";
  if (st.orden_lambda.empty()) st.orden_lambda = "aLBD";
  if (st.lambda == 0) st.lambda = 0.5f;
  if (st.salud_unidad == 0) st.salud_unidad = 1000;
  if (st.recursos_unidad == 0) st.recursos_unidad = 2000;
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
