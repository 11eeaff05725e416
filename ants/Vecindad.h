// The moves out of every grid cell that nothing in a run can change: inside the grid, a hex
// neighbour, a record in its place, not blocked by terrain or height, no enemy; with their two
// step costs. Worked out once per run, a page of cells at a time when a walk first reaches it (a
// large map with a short path pays for the cells its ants reach), so that a step of the walk only
// tests the path and the budgets.
#pragma once

#include <cstddef>
#include <cstdint>

#include "model/Escenario.h"
#include "model/Paginas.h"

struct t_paso {
  int32_t fila = 0, columna = 0;
  double salud = 0;     // CosteSalud of the step
  double recursos = 0;  // CosteRecursos of the step
};

class t_vecindad {
 public:
  // Sized for the grid of e; the moves come when asked for.
  void Construir(const t_escenario& e);
  void Liberar();

  // The moves out of `actual`, in window order, when they are known for it: a cell of the grid
  // whose height is the one the table was built with (a path cell is a copy of its grid cell; an
  // origin record that lies elsewhere on the grid is not). e is the battlefield of Construir.
  bool Conocida(const t_escenario& e, const t_celda& actual) const {
    if (!(actual.x >= 0 && actual.x < columnas_ && actual.y >= 0 && actual.y < filas_)) return false;
    const std::size_t c = Celda(actual);
    pasos_.Asegurar(pasos_.Forma().Pagina(c), [&](std::size_t p) { Calcular(e, p); });
    return altura_[c] == actual.altura;
  }
  // Only after Conocida(actual) holds.
  const t_paso* Pasos(const t_celda& actual) const { return pasos_.Datos() + Celda(actual) * 6; }
  int32_t Numero(const t_celda& actual) const { return num_[Celda(actual)]; }
  std::size_t PaginasCalculadas() const { return pasos_.Hechas(); }

  static constexpr std::size_t CELDAS_PAGINA = 256;

  t_vecindad() = default;
  t_vecindad(const t_vecindad& o);
  t_vecindad(t_vecindad&&) = default;
  t_vecindad& operator=(t_vecindad&&) = default;
  t_vecindad& operator=(const t_vecindad& o);

 private:
  std::size_t Celda(const t_celda& c) const { return std::size_t(c.y) * std::size_t(columnas_) + std::size_t(c.x); }
  void Calcular(const t_escenario& e, std::size_t pagina) const;
  int32_t filas_ = 0, columnas_ = 0;
  // Filled lazily by const lookups: a run state, and so its table, belongs to one thread. The pages
  // of pasos_ say which cells of the three are made (a single array of per-cell records made the
  // runs on a large map slower).
  mutable t_paginado<t_paso, t_paginas_lineales<CELDAS_PAGINA>, 6> pasos_;  // six places per cell
  mutable t_bloque<uint8_t> num_;
  mutable t_bloque<int32_t> altura_;
};
