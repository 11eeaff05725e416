// Pages of cells of a grid for the tables made when first needed: blocks of 16 rows by 32 columns,
// so that a walk across the map meets a page every 16 rows or 32 columns (a page of whole rows
// would make half the map for one walk from top to bottom).
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

class t_paginas_celdas {
 public:
  static constexpr int32_t FILAS = 16;
  static constexpr int32_t COLUMNAS = 32;

  t_paginas_celdas() = default;
  t_paginas_celdas(int32_t filas, int32_t columnas)
      : filas_(std::max(filas, 0)),
        columnas_(std::max(columnas, 0)),
        por_fila_((columnas_ + COLUMNAS - 1) / COLUMNAS) {}

  std::size_t Numero() const { return std::size_t((filas_ + FILAS - 1) / FILAS) * std::size_t(por_fila_); }
  // The page of the cell at (fila, columna), a cell of the grid.
  std::size_t Pagina(int32_t fila, int32_t columna) const {
    return std::size_t(fila / FILAS) * std::size_t(por_fila_) + std::size_t(columna / COLUMNAS);
  }
  // f(fila, primera, fin) for each row of page p: its cells are the columns [primera, fin).
  template <typename F>
  void PorFilas(std::size_t p, F&& f) const {
    const int32_t f0 = int32_t(p / std::size_t(por_fila_)) * FILAS;
    const int32_t c0 = int32_t(p % std::size_t(por_fila_)) * COLUMNAS;
    const int32_t f1 = std::min(f0 + FILAS, filas_), c1 = std::min(c0 + COLUMNAS, columnas_);
    for (int32_t fila = f0; fila < f1; ++fila) f(fila, c0, c1);
  }

 private:
  int32_t filas_ = 0, columnas_ = 0, por_fila_ = 0;
};
