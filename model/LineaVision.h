// Line of sight between two cells: acquisition range, forest cover, and a straight walk in index
// space that compares the terrain under the line with a height profile. Which cells count as
// hidden hangs on the exact rounding of that walk, so nothing here may change its arithmetic.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/Configuracion.h"
#include "model/Simulador.h"

// True when the observer sees the target. max_x and max_y are the highest column and row indexes of
// the grid. An observer marked as enemy or as the unit's origin sees only within its acquisition
// capacity of the configuration.
bool LineaVision(const t_celda& objetivo, const t_celda& observador, const t_tablero& tablero, int32_t max_x,
                 int32_t max_y, const t_configuracion& cf);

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

// LineaVision for many lines over one grid, with the same results: the walk reads the rounded
// positions from a table built once (per start coordinate and step) and the cells from a compact
// copy. Lines longer than `max_pasos`, or with an end off the grid, take the plain walk. The grid
// must outlive the object and not change meanwhile.
class t_vision_tablero {
 public:
  t_vision_tablero(const t_tablero& tablero, int32_t max_x, int32_t max_y, int32_t max_pasos,
                   const t_configuracion& cf);
  bool LineaVision(const t_celda& objetivo, const t_celda& observador) const;

 private:
  // A cell's height as each kind of line sees it, forest folded in: a level line at height h is
  // blocked by `llano` >= h + 2 (a forest at h or above, any cell two levels up), a sloped line by
  // `pendiente` above its profile (a forest at the profile or above, any cell above it).
  struct t_celda_vision {
    int64_t llano;
    int64_t pendiente;
  };
  static constexpr int64_t kMaxPasosTabla = 120;
  static constexpr int64_t kMaxBytesTabla = 8 << 20;
  static constexpr int32_t kMaxDesnivelTabla = 12;

  std::size_t Indice(int32_t inicio, int32_t d, int32_t m) const {
    return base_[std::size_t(m)] +
           (std::size_t(inicio) * std::size_t(2 * m + 1) + std::size_t(d + m)) * std::size_t(m - 1);
  }

  std::size_t IndiceNiveles(int32_t desnivel, int32_t m) const {
    return (std::size_t(desnivel - 1) * std::size_t(max_pasos_ + 1) + std::size_t(m)) * std::size_t(max_pasos_ + 1);
  }

  const t_tablero& tablero_;
  t_configuracion cf_;
  int32_t max_x_, max_y_, columnas_;
  int32_t inicios_ = 0;
  int32_t max_pasos_ = 0;
  std::vector<t_celda_vision> celdas_;
  std::vector<std::size_t> base_;
  std::vector<int8_t> desplazamientos_;
  std::vector<int8_t> niveles_;
};
