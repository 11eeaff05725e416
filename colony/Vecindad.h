// The moves out of every grid cell that nothing in a run can change: inside the grid, a hex
// neighbour, a record in its place, not blocked by terrain or height, no enemy; with their two
// step costs. Built once per run from the map, so that a step of the walk only tests the path and
// the budgets.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/Escenario.h"

struct t_paso {
  int32_t fila = 0, columna = 0;
  double salud = 0;     // CosteSalud of the step
  double recursos = 0;  // CosteRecursos of the step
};

class t_vecindad {
 public:
  void Construir(const t_escenario& e);
  void Liberar();

  // The moves out of `actual`, in window order, when they are known for it: a cell of the grid
  // whose height is the one the table was built with (a path cell is a copy of its grid cell; an
  // origin record that lies elsewhere on the grid is not).
  bool Conocida(const t_celda& actual) const {
    return actual.x >= 0 && actual.x < columnas_ && actual.y >= 0 && actual.y < filas_ &&
           altura_[Celda(actual)] == actual.altura;
  }
  const t_paso* Pasos(const t_celda& actual) const { return &pasos_[Celda(actual) * 6]; }
  int32_t Numero(const t_celda& actual) const { return num_[Celda(actual)]; }

 private:
  std::size_t Celda(const t_celda& c) const { return std::size_t(c.y) * std::size_t(columnas_) + std::size_t(c.x); }
  int32_t filas_ = 0, columnas_ = 0;
  std::vector<t_paso> pasos_;  // six places per cell
  std::vector<uint8_t> num_;
  std::vector<int32_t> altura_;
};
