// What the analysis marks of the map show: the cells no enemy sees, the steep height steps between
// neighbours and the acquisition areas. Positions are grid places (row, column), 0-based. Cells
// never edited are no part of the battlefield: they are never drawn, and no mark is put on them.
#pragma once

#include <cstdint>
#include <vector>

#include "model/Configuracion.h"
#include "model/Simulador.h"

struct t_posicion {
  int32_t fila;
  int32_t columna;
  bool operator==(const t_posicion&) const = default;
};

// Sides of a cell, in the order the map control takes its edges.
enum : int32_t { LADO_NINGUNO = 0, LADO_NO = 1, LADO_N = 2, LADO_NE = 3, LADO_SE = 4, LADO_S = 5, LADO_SO = 6 };

// The edge of the cell at (cx, cy) through which the cell at (nx, ny) touches it, or LADO_NINGUNO
// when the second lies off the grid, further than one row or column away, or is no neighbour.
int32_t LadoVecino(int32_t cx, int32_t cy, int32_t nx, int32_t ny, int32_t filas, int32_t columnas);
// The same for two cells, by their position fields.
int32_t LadoVecino(const t_celda& c, const t_celda& n, int32_t filas, int32_t columnas);

// Grid places, in row order, of the edited cells other than enemies that none of `enemigos` sees
// (within the enemies' acquisition capacity). Each cell is looked at as the run looks at it.
std::vector<t_posicion> CeldasOcultas(const t_tablero& tablero, const t_lista_enemigos& enemigos,
                                      const t_configuracion& cf);

struct t_borde {
  int32_t fila;
  int32_t columna;
  int32_t lado;
  bool operator==(const t_borde&) const = default;
};
// The edges between neighbours whose heights differ by more than the unit can cross, leaving out
// pairs with an enemy, an obstacle or a cell never edited. Each steep pair gives one edge from each of its two cells;
// cells in row order, and around each its neighbours row by row.
std::vector<t_borde> BordesObstaculo(const t_tablero& tablero, const t_configuracion& cf);

// The cells at hex distance 1 to `radio` from column x, row y that lie on the grid, column by
// column from the left and each column from the top. A negative radius gives none.
std::vector<t_posicion> CeldasArea(int32_t x, int32_t y, int32_t radio, int32_t filas, int32_t columnas);
