/*
 * Precomputes, for each grid cell, the moves that terrain, height and enemies allow, with their
 * costs. Construir fills fixed blocks of six places that the walk reads through Pasos and Numero,
 * once Conocida has accepted the cell.
 */
#include "colony/Vecindad.h"

#include "model/Costes.h"
#include "model/Tipos.h"

void t_vecindad::Construir(const t_escenario& e) {
  filas_ = e.filas;
  columnas_ = e.columnas;
  const std::size_t celdas = std::size_t(filas_) * std::size_t(columnas_);
  pasos_.assign(celdas * 6, t_paso{});
  num_.assign(celdas, 0);
  altura_.assign(celdas, 0);
  for (int32_t y = 0; y < filas_; ++y) {
    for (int32_t x = 0; x < columnas_; ++x) {
      const t_celda& actual = e.tablero[y][x];
      const std::size_t i = std::size_t(y) * std::size_t(columnas_) + std::size_t(x);
      altura_[i] = actual.altura;
      // The same tests as the walk's, in its order, for a cell standing at (y, x).
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          const int32_t fila = y + dy;
          const int32_t columna = x + dx;
          if (fila < 0 || fila >= filas_ || columna < 0 || columna >= columnas_) continue;
          if (dy == 0 && dx == 0) continue;
          if (!SonVecinas(y, x, fila, columna, filas_, columnas_)) continue;
          const t_celda& c = e.tablero[fila][columna];
          if (c.x != columna || c.y != fila) continue;
          // A copy placed at (y, x), so the tests and costs start from this position even if the
          // record holds other coordinates.
          t_celda de = actual;
          de.x = x;
          de.y = y;
          if (EsObstaculo(de, c)) continue;
          if (c.marca == MARCA_ENEMIGO) continue;
          // The count doubles as the next free place; six neighbours at most keep it inside the
          // cell's block.
          t_paso& p = pasos_[i * 6 + num_[i]++];
          p.fila = fila;
          p.columna = columna;
          p.salud = CosteSalud(de, c);
          p.recursos = CosteRecursos(de, c);
        }
      }
    }
  }
}

void t_vecindad::Liberar() {
  // With zero dimensions Conocida rejects every cell before reading the emptied heights.
  filas_ = columnas_ = 0;
  pasos_ = std::vector<t_paso>();
  num_ = std::vector<uint8_t>();
  altura_ = std::vector<int32_t>();
}
