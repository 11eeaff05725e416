// What a rule last took for each move, the nine moves of a cell together (a rule reads the moves
// out of one cell at a step); pages of cells come, zero bits, when first touched.
#pragma once

#include <cstddef>

#include "model/Paginas.h"

template <typename T, std::size_t CELDAS_PAGINA>
class t_memo_celdas {
 public:
  // Room for `celdas` cells, nothing taken; the pages come when touched.
  void Reservar(std::size_t celdas) { paginas_.Reservar(t_paginas_lineales<CELDAS_PAGINA>(celdas)); }
  void Liberar() { paginas_.Liberar(); }
  bool Reservado(std::size_t celdas) const { return celdas != 0 && paginas_.Forma().Unidades() == celdas; }
  // The nine moves of cell c (y * columnas + x), places 9c to 9c + 8 of the move tables, on a memo
  // reserved for it.
  T* Celda(std::size_t c) {
    paginas_.Asegurar(paginas_.Forma().Pagina(c), [](std::size_t) {});
    return paginas_.Unidad(c);
  }
  std::size_t Paginas() const { return paginas_.Hechas(); }

 private:
  t_paginado_suelto<T, CELDAS_PAGINA, 9> paginas_;
};
