// Line of sight between two cells: acquisition range, forest cover, and a straight walk in index
// space that compares the terrain under the line with a height profile. Which cells count as
// hidden hangs on the exact rounding of that walk, so nothing here may change its arithmetic.
#pragma once

#include <cstdint>

#include "Simulador.h"

// True when the observer sees the target. max_x and max_y are the highest column and row indexes of
// the grid. An observer marked as enemy or as the unit's origin sees only within its acquisition
// capacity of the configuration.
bool LineaVision(const t_celda& objetivo, const t_celda& observador, const t_tablero& tablero, int32_t max_x,
                 int32_t max_y);

// True when the target lies within `alcance` cells of the observer: a grid cell within that hex
// distance of the observer whose x and y are the target's, after a Euclidean cut-off that trims the
// far corners of large hexagons.
bool EnAlcance(const t_celda& objetivo, const t_celda& observador, int32_t alcance, const t_tablero& tablero,
               int32_t columnas, int32_t filas);

// Steps of the straight walk from a to b. When both increments are 0 on entry they are set to one
// step of the walk (the longer axis moves by exactly 1). Equal cells give 0 steps.
int32_t PasosLinea(const t_celda& a, const t_celda& b, double& paso_x, double& paso_y);

// Height profile of a line of n steps from the higher cell a down to the lower cell b: one height per
// intermediate cell, falling from a.altura to b.altura + 1.
void PerfilAlturas(const t_celda& a, const t_celda& b, int32_t n, t_alt_max_VO& perfil);

// Highest and lowest row of column `columna` within hex distance `radio` of (x, y), on an unbounded
// grid; false when the column lies outside the hexagon.
bool FilasHexagono(int32_t x, int32_t y, int32_t radio, int32_t columna, int32_t& fila_min, int32_t& fila_max);
