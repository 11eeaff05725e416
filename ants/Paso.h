// The move test of every walk: which grid cells a unit may enter from a cell in one step, budgets
// aside. The ants' walk, their table of fixed moves and the exact front's graph all take it from
// here, so that the front's proof and the walk look at the same moves.
#pragma once

#include <cstdint>

#include "model/Costes.h"
#include "model/Escenario.h"
#include "model/Tipos.h"

// Calls f(c, fila, columna) for each cell c at (fila, columna) of e's grid, in window order (rows,
// then columns, from the top left), that a unit standing on `actual` at grid place (y, x) may step
// to: on the grid, not the place itself, a neighbour, no obstacle nor a climb beyond the unit's
// limit, no enemy. Whether c carries its own place is the caller's test.
template <class F>
inline void PorCadaPaso(const t_escenario& e, const t_celda& actual, int32_t y, int32_t x, F&& f) {
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      const int32_t fila = y + dy;
      const int32_t columna = x + dx;
      if (fila < 0 || fila >= e.filas || columna < 0 || columna >= e.columnas) continue;
      if (dy == 0 && dx == 0) continue;
      if (!SonVecinas(y, x, fila, columna, e.filas, e.columnas)) continue;
      const t_celda& c = e.tablero[fila][columna];
      if (EsObstaculo(actual, c, e.configuracion)) continue;
      if (c.marca == MARCA_ENEMIGO) continue;
      f(c, fila, columna);
    }
  }
}
