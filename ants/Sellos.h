// Stamps of the cells on the path being built, so that the path test takes constant time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/Tipos.h"

// A fresh stamp on the stamps of a grid of `celdas` cells (resized when the map size changed; cleared
// when the stamps wrap, so that no cell looks as if it were on the new path).
void RenovarSellos(std::vector<uint32_t>& en_camino, uint32_t& sello, std::size_t celdas);

// Starts a new path on a grid of `celdas` cells: empties it (its storage is kept for the whole run)
// and renews the stamps.
void EmpezarCamino(t_camino& camino, std::vector<uint32_t>& en_camino, uint32_t& sello, std::size_t celdas);

// The path test on the stamps: the grid cell at (x, y) is off the path when its stamp is not the
// walk's. Only for cells of the grid.
struct t_fuera_del_camino {
  const uint32_t* en_camino;
  uint32_t sello;
  std::size_t columnas;
  bool operator()(int32_t x, int32_t y) const { return en_camino[std::size_t(y) * columnas + std::size_t(x)] != sello; }
  bool operator()(const t_celda& c) const { return (*this)(c.x, c.y); }
  // The same for the cell at place `lugar` of the grid, row by row.
  bool operator()(std::size_t lugar) const { return en_camino[lugar] != sello; }
};
