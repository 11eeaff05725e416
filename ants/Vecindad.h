// The moves out of every grid cell that nothing in a run can change: inside the grid, a hex
// neighbour, a record in its place, not blocked by terrain or height, no enemy; with their two
// step costs. Worked out once per run, a page of cells at a time when a walk first reaches it (a
// large map with a short path pays for the cells its ants reach), so that a step of the walk only
// tests the path and the budgets.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "model/Escenario.h"
#include "model/Paginas.h"
#include "model/TablaMovimientos.h"

struct t_paso {
  int32_t fila = 0, columna = 0;
  // The cell's place in the grid, row by row (where its stamp is).
  std::size_t lugar = 0;
  double salud = 0;     // CosteSalud of the step
  double recursos = 0;  // CosteRecursos of the step
  // The place of the move in the grid's move tables (t_tabla_movimientos::IndiceMov).
  std::size_t mov = 0;
};

// The fixed moves out of one grid cell, in window order, and the height they were worked out with.
struct t_movidas {
  int32_t altura = 0;
  int32_t num = 0;
  std::array<t_paso, 6> paso{};
};

class t_vecindad {
 public:
  // Sized for the grid of e; the moves come when asked for.
  void Construir(const t_escenario& e);
  void Liberar();

  // The moves out of `actual` when they are known for it: a cell of the grid whose height is the
  // one the table was built with (a path cell is a copy of its grid cell; an origin record that
  // lies elsewhere on the grid is not); nullptr otherwise. e is the battlefield of Construir.
  const t_movidas* Movidas(const t_escenario& e, const t_celda& actual) const {
    if (!(actual.x >= 0 && actual.x < columnas_ && actual.y >= 0 && actual.y < filas_)) return nullptr;
    const std::size_t c = std::size_t(actual.y) * std::size_t(columnas_) + std::size_t(actual.x);
    celdas_.Asegurar(celdas_.Forma().Pagina(c), [&](std::size_t p) { Calcular(e, p); });
    const t_movidas& m = *celdas_.Unidad(c);
    return m.altura == actual.altura ? &m : nullptr;
  }
  std::size_t PaginasCalculadas() const { return celdas_.Hechas(); }
  // t_tabla_movimientos::IndiceMov of the move from grid place (y, x) to (fila, columna) on this
  // grid.
  std::size_t LugarMovimiento(int32_t y, int32_t x, int32_t fila, int32_t columna) const {
    return t_tabla_movimientos::Lugar(columnas_, y, x, fila - y + 1, columna - x + 1);
  }

  static constexpr std::size_t CELDAS_PAGINA = 256;

 private:
  void Calcular(const t_escenario& e, std::size_t pagina) const;
  int32_t filas_ = 0, columnas_ = 0;
  // Filled lazily by const lookups: a run state, and so its table, belongs to one thread. One
  // record per cell, so that a step finds its cell's moves, their number and height at one place.
  mutable t_paginado_suelto<t_movidas, CELDAS_PAGINA> celdas_;
};
