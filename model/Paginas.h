// An array whose pages of POR_PAGINA elements are made, value-initialised, the first time one of
// their elements is asked for: on a large map a run holds only the pages its ants reach. The
// move-table caches of the rules and the walk's neighbourhood are such arrays; each keeps its own
// page size, the one its access pattern and element size call for.
#pragma once

#include <cstddef>
#include <vector>

template <typename T, std::size_t POR_PAGINA>
class t_paginas {
 public:
  static constexpr std::size_t ELEMENTOS_PAGINA = POR_PAGINA;

  // Room for the page list of `elementos` elements; no page is made.
  void Reservar(std::size_t elementos) {
    paginas_.clear();
    paginas_.resize((elementos + POR_PAGINA - 1) / POR_PAGINA);
    elementos_ = elementos;
  }
  void Liberar() {
    paginas_ = std::vector<std::vector<T>>();
    elementos_ = 0;
  }
  bool Reservado(std::size_t elementos) const { return elementos_ == elementos; }
  std::size_t Elementos() const { return elementos_; }
  std::size_t Numero() const { return paginas_.size(); }

  bool Hecha(std::size_t p) const { return !paginas_[p].empty(); }
  // Page p's elements, the page made first if it was not.
  T* Pagina(std::size_t p) {
    std::vector<T>& g = paginas_[p];
    if (g.empty()) g.resize(POR_PAGINA);
    return g.data();
  }
  // Only on a page made.
  const T* PaginaHecha(std::size_t p) const { return paginas_[p].data(); }
  T& En(std::size_t i) { return Pagina(i / POR_PAGINA)[i % POR_PAGINA]; }

  std::size_t Hechas() const {
    std::size_t n = 0;
    for (const std::vector<T>& g : paginas_) n += !g.empty();
    return n;
  }

 private:
  std::vector<std::vector<T>> paginas_;  // empty: not made yet
  std::size_t elementos_ = 0;
};
