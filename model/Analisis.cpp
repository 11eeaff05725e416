/*
 * Works out three kinds of mark from the grid and returns them as new lists, leaving the grid
 * unchanged. CeldasOcultas tests each cell against the enemies until one sees it. BordesObstaculo
 * scans the 3x3 block around a cell and relies on LadoVecino to drop the two places that do not
 * touch it in a hexagonal grid. CeldasArea takes the rows of each column from FilasHexagono and
 * clips them to the grid.
 */
#include "model/Analisis.h"

#include <algorithm>

#include "model/Costes.h"
#include "model/LineaVision.h"

int32_t LadoVecino(int32_t cx, int32_t cy, int32_t nx, int32_t ny, int32_t filas, int32_t columnas) {
  // Only the second cell is checked against the grid; the first is taken as given.
  if (nx < 0 || ny < 0 || nx >= columnas || ny >= filas) return LADO_NINGUNO;
  // Widened so that far-apart coordinates cannot overflow the subtraction.
  const int64_t dx = int64_t(nx) - cx, dy = int64_t(ny) - cy;
  if (dx < -1 || dx > 1 || dy < -1 || dy > 1) return LADO_NINGUNO;
  if (dx == 0) return dy == -1 ? LADO_N : dy == 1 ? LADO_S : LADO_NINGUNO;
  // Even columns stand half a cell higher: their side neighbours are the row above and their own.
  const int64_t arriba = cx % 2 == 0 ? -1 : 0;
  // From column 2, row 3 (even), the cell at column 1 is LADO_NO in row 2, LADO_SO in row 3 and no
  // neighbour in row 4. From an odd column both sides move one row down.
  if (dy == arriba) return dx < 0 ? LADO_NO : LADO_NE;
  if (dy == arriba + 1) return dx < 0 ? LADO_SO : LADO_SE;
  return LADO_NINGUNO;
}

int32_t LadoVecino(const t_celda& c, const t_celda& n, int32_t filas, int32_t columnas) {
  return LadoVecino(c.x, c.y, n.x, n.y, filas, columnas);
}

std::vector<t_posicion> CeldasOcultas(const t_tablero& tablero, const t_lista_enemigos& enemigos,
                                      const t_configuracion& cf) {
  std::vector<t_posicion> ocultas;
  const int32_t filas = static_cast<int32_t>(tablero.size());
  // The first row gives the width for all, so the rows must be equally long.
  const int32_t columnas = filas ? static_cast<int32_t>(tablero[0].size()) : 0;
  if (filas == 0 || columnas == 0) return ocultas;
  // The same walk as LineaVision, over tables built once for the whole grid.
  const t_vision_tablero vision(tablero, columnas - 1, filas - 1, cf.capacidad_adquisicion_enemigos, cf);
  for (int32_t f = 0; f < filas; ++f)
    for (int32_t c = 0; c < columnas; ++c) {
      const t_celda& t = tablero[std::size_t(f)][std::size_t(c)];
      if (t.marca == MARCA_ENEMIGO || t.altura == ALTURA_SIN_EDITAR) continue;
      // With no enemies any_of is false, and every edited cell counts as hidden.
      const bool vista = std::any_of(enemigos.begin(), enemigos.end(),
                                     [&](const t_celda& enemigo) { return vision.LineaVision(t, enemigo); });
      if (!vista) ocultas.push_back({f, c});
    }
  return ocultas;
}

std::vector<t_borde> BordesObstaculo(const t_tablero& tablero, const t_configuracion& cf) {
  std::vector<t_borde> bordes;
  const int32_t filas = static_cast<int32_t>(tablero.size());
  const int32_t columnas = filas ? static_cast<int32_t>(tablero[0].size()) : 0;
  // Obstacles are dropped at both ends, so EsObstaculo below can only answer for the height step.
  const auto fuera = [](const t_celda& x) {
    return x.marca == MARCA_ENEMIGO || x.tipo == TIPO_OBSTACULO || x.altura == ALTURA_SIN_EDITAR;
  };
  for (int32_t f = 0; f < filas; ++f)
    for (int32_t c = 0; c < columnas; ++c) {
      const t_celda& celda = tablero[std::size_t(f)][std::size_t(c)];
      if (fuera(celda)) continue;
      for (int32_t df = -1; df <= 1; ++df)
        for (int32_t dc = -1; dc <= 1; ++dc) {
          const int32_t nf = f + df, nc = c + dc;
          if ((df == 0 && dc == 0) || nf < 0 || nc < 0 || nf >= filas || nc >= columnas) continue;
          const t_celda& vecina = tablero[std::size_t(nf)][std::size_t(nc)];
          if (fuera(vecina)) continue;
          // LadoVecino takes column before row, the reverse of the loops and of t_borde.
          const int32_t lado = LadoVecino(c, f, nc, nf, filas, columnas);
          if (lado != LADO_NINGUNO && EsObstaculo(celda, vecina, cf)) bordes.push_back({f, c, lado});
        }
    }
  return bordes;
}

std::vector<t_posicion> CeldasArea(int32_t x, int32_t y, int32_t radio, int32_t filas, int32_t columnas) {
  std::vector<t_posicion> area;
  if (radio < 0) return area;
  // In 64 bits, as x plus a large radius could overflow. With 10 columns, x = 2 and radius 5, the
  // columns run from 0 to 7.
  const int32_t c0 = static_cast<int32_t>(std::max<int64_t>(0, int64_t(x) - radio));
  const int32_t c1 = static_cast<int32_t>(std::min<int64_t>(int64_t(columnas) - 1, int64_t(x) + radio));
  for (int32_t c = c0; c <= c1; ++c) {
    int32_t f0, f1;
    if (!FilasHexagono(x, y, radio, c, f0, f1)) continue;
    f0 = std::max(f0, 0);
    f1 = std::min(f1, filas - 1);
    // Clipping may leave f0 above f1, and the column then adds nothing. The centre is skipped.
    for (int32_t f = f0; f <= f1; ++f)
      if (f != y || c != x) area.push_back({f, c});
  }
  return area;
}
