/*
 * Builds empty boards and answers hex-grid geometry questions, where neighbouring columns are
 * offset by half a cell.
 */
#include "model/Tipos.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

t_tablero NuevoTablero(int32_t filas, int32_t columnas) {
  return t_tablero(static_cast<std::size_t>(filas),
                   std::vector<t_celda>(static_cast<std::size_t>(columnas), t_celda{}));
}

bool SonVecinas(int32_t fila, int32_t columna, int32_t fila2, int32_t columna2, int32_t filas, int32_t columnas) {
  if (fila2 < 0 || fila2 >= filas || columna2 < 0 || columna2 >= columnas) return false;
  if (std::abs(fila - fila2) > 1 || std::abs(columna - columna2) > 1) return false;
  const bool lateral = columna2 == columna - 1 || columna2 == columna + 1;
  // An even column's side neighbours lie in rows fila - 1 and fila, an odd column's in fila and
  // fila + 1. From row 2, column 2, cell (2, 1) passes and (3, 1) fails.
  if (columna % 2 == 0) {
    if (fila2 == fila + 1 && lateral) return false;
  } else {
    if (fila2 == fila - 1 && lateral) return false;
  }
  return true;
}

double DistanciaCeldasLejos(const t_celda& a, const t_celda& b) {
  // Positions are whatever a file holds: the squares of any two int32 differences fit in 128 bits.
  const __int128 dx = int64_t(b.x) - a.x;
  const __int128 dy = int64_t(b.y) - a.y;
  return static_cast<double>(sqrtl(static_cast<long double>(dx * dx + dy * dy)));
}

// Here x is the column and y the row. Cube coordinates sum to zero, so the largest absolute
// difference is the step count: (0, 0) to (1, 1) gives 1, -2, 1, hence 2.
int32_t DistanciaHex(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  auto cube_z = [](int64_t x, int64_t y) { return y - (x - (x & 1)) / 2; };
  const int64_t dx = int64_t(x2) - x1;
  const int64_t dz = cube_z(x2, y2) - cube_z(x1, y1);
  const int64_t dy = -dx - dz;
  return static_cast<int32_t>(std::max({std::llabs(dx), std::llabs(dy), std::llabs(dz)}));
}
