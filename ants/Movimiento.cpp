/*
 * Scans a path prefix for a cell's x and y; n beyond the path's length is cut to it.
 */
#include "ants/Movimiento.h"

int32_t PosicionEnCamino(const t_celda& celda, const t_camino& camino, int32_t n) {
  const int32_t limite = n < static_cast<int32_t>(camino.size()) ? n : static_cast<int32_t>(camino.size());
  for (int32_t i = 0; i < limite; ++i)
    if (camino[i].x == celda.x && camino[i].y == celda.y) return i;
  return -1;
}
