// The last power taken for each entry of the four pheromone (or heuristic) tables, by cell: a
// cell's 36 entries lie together, the four objectives of a move side by side, so that one lookup
// of the cell serves a whole step of a rule and a candidate's four powers share a cache line or
// two. Pages of cells come when first touched, as the pheromone pages do.
#pragma once

#include <cstddef>
#include <vector>

#include "ants/Potencias.h"

class t_memo_celdas4 {
 public:
  using t_entrada = t_memo_entradas::t_entrada;
  // Entry of objective k's move m (Movida's place) at [m * OBJETIVOS + k].
  static constexpr std::size_t OBJETIVOS = 4;
  static constexpr std::size_t ENTRADAS_CELDA = 9 * OBJETIVOS;
  static constexpr std::size_t CELDAS_PAGINA = 64;  // 72 KB

  // Room for the page list of `celdas` cells; the pages come when touched.
  void Reservar(std::size_t celdas) {
    paginas_.clear();
    paginas_.resize((celdas + CELDAS_PAGINA - 1) / CELDAS_PAGINA);
    celdas_ = celdas;
  }
  void Liberar() {
    paginas_ = std::vector<std::vector<t_entrada>>();
    celdas_ = 0;
  }
  bool Reservado(std::size_t celdas) const { return celdas_ == celdas && !paginas_.empty(); }

  // The entries of cell c (y * columnas + x), on a memo reserved for it; an entry never taken has
  // id 0, which no exponent key has.
  t_entrada* Celda(std::size_t c) {
    std::vector<t_entrada>& p = paginas_[c / CELDAS_PAGINA];
    if (p.empty()) p.resize(CELDAS_PAGINA * ENTRADAS_CELDA);
    return p.data() + (c % CELDAS_PAGINA) * ENTRADAS_CELDA;
  }

  std::size_t Paginas() const {
    std::size_t n = 0;
    for (const auto& p : paginas_) n += !p.empty();
    return n;
  }

 private:
  std::vector<std::vector<t_entrada>> paginas_;  // empty: not touched yet
  std::size_t celdas_ = 0;
};
