// Memory made only where the ants reach: an array split into pages, each made the first time one
// of its elements is asked for (filled by its owner, or left at the zero bits of an untouched
// block), so that on a large map a run holds and fills only the pages its walks reach.
//
// t_paginas knows which pages are made and makes one with the owner's filler; the geometry says
// which units (elements, or cells of a grid) each page holds. t_paginado adds one flat block of
// elements to it, POR_UNIDAD per unit; t_paginado_suelto the same elements in pages of their own.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>
#include <vector>

#include "model/Bloque.h"

// Pages of POR_PAGINA consecutive units of an array.
template <std::size_t POR_PAGINA>
class t_paginas_lineales {
 public:
  static constexpr std::size_t UNIDADES_PAGINA = POR_PAGINA;

  t_paginas_lineales() = default;
  explicit t_paginas_lineales(std::size_t unidades) : unidades_(unidades) {}

  std::size_t Unidades() const { return unidades_; }
  std::size_t Numero() const { return (unidades_ + POR_PAGINA - 1) / POR_PAGINA; }
  static std::size_t Pagina(std::size_t unidad) { return unidad / POR_PAGINA; }
  // f(primera, n) for each run of units of page p.
  template <typename F>
  void PorTramos(std::size_t p, F&& f) const {
    const std::size_t a = p * POR_PAGINA;
    f(a, std::min(POR_PAGINA, unidades_ - a));
  }

 private:
  std::size_t unidades_ = 0;
};

// Pages of the cells of a grid, numbered fila * columnas + columna: blocks of 16 rows by 32
// columns, so that a walk across the map meets a page every 16 rows or 32 columns (a page of whole
// rows would make half the map for one walk from top to bottom).
class t_paginas_celdas {
 public:
  static constexpr int32_t FILAS = 16;
  static constexpr int32_t COLUMNAS = 32;

  t_paginas_celdas() = default;
  t_paginas_celdas(int32_t filas, int32_t columnas)
      : filas_(std::max(filas, 0)),
        columnas_(std::max(columnas, 0)),
        por_fila_((columnas_ + COLUMNAS - 1) / COLUMNAS) {}

  std::size_t Unidades() const { return std::size_t(filas_) * std::size_t(columnas_); }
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
  template <typename F>
  void PorTramos(std::size_t p, F&& f) const {
    PorFilas(p, [&](int32_t fila, int32_t c0, int32_t c1) {
      f(std::size_t(fila) * std::size_t(columnas_) + std::size_t(c0), std::size_t(c1 - c0));
    });
  }

 private:
  int32_t filas_ = 0, columnas_ = 0, por_fila_ = 0;
};

// Which pages of a geometry are made. Either every page waits to be made (by pages), or every one
// is made for good (nothing to make: an array filled at once).
template <typename Geometria>
class t_paginas {
 public:
  t_paginas() = default;
  explicit t_paginas(const Geometria& g, bool por_paginas = true) : g_(g), hechas_(por_paginas ? g.Numero() : 0, 0) {}

  const Geometria& Forma() const { return g_; }
  std::size_t Numero() const { return g_.Numero(); }
  bool PorPaginas() const { return !hechas_.empty(); }
  bool Hecha(std::size_t p) const { return hechas_.empty() || hechas_[p] != 0; }
  // Page p, by pages, made by hacer(p) if it is not yet.
  template <typename Hacer>
  [[gnu::always_inline]] void Asegurar(std::size_t p, Hacer&& hacer) {
    if (!hechas_[p]) {
      hacer(p);
      hechas_[p] = 1;
    }
  }
  // For an owner that makes page p itself.
  void MarcarHecha(std::size_t p) {
    if (!hechas_.empty()) hechas_[p] = 1;
  }
  // Every page waits to be made again.
  void Olvidar() { std::fill(hechas_.begin(), hechas_.end(), uint8_t(0)); }
  std::size_t Hechas() const {
    return hechas_.empty() ? Numero() : std::size_t(std::count(hechas_.begin(), hechas_.end(), uint8_t(1)));
  }

  // f(primera, n) for each run of units of page p.
  template <typename F>
  void PorTramos(std::size_t p, F&& f) const {
    g_.PorTramos(p, f);
  }
  // The same for every page made, or for every page not made.
  template <typename F>
  void PorTramosHechos(F&& f) const {
    for (std::size_t p = 0; p < Numero(); ++p)
      if (Hecha(p)) PorTramos(p, f);
  }
  template <typename F>
  void PorTramosSinHacer(F&& f) const {
    for (std::size_t p = 0; p < hechas_.size(); ++p)
      if (!hechas_[p]) PorTramos(p, f);
  }

  // A block with the pages made of `de` (por_unidad elements per unit), the rest untouched.
  template <typename T>
  t_bloque<T> Copia(const t_bloque<T>& de, std::size_t por_unidad) const {
    t_bloque<T> a(de.Tamano(), de.Disperso());
    PorTramosHechos([&](std::size_t u, std::size_t n) {
      std::memcpy(a.Datos() + u * por_unidad, de.Datos() + u * por_unidad, n * por_unidad * sizeof(T));
    });
    return a;
  }

 private:
  Geometria g_;
  std::vector<uint8_t> hechas_;  // by pages: each page's state; empty: every page made
};

// An array of POR_UNIDAD elements per unit of the geometry, in one untouched block, made a page at
// a time. A copy holds its own pages, and only those made.
template <typename T, typename Geometria, std::size_t POR_UNIDAD = 1>
class t_paginado : public t_paginas<Geometria> {
 public:
  t_paginado() = default;
  t_paginado(const t_paginado& o) : t_paginas<Geometria>(o), v_(o.Copia(o.v_, POR_UNIDAD)) {}
  t_paginado(t_paginado&&) = default;
  t_paginado& operator=(t_paginado&&) = default;
  t_paginado& operator=(const t_paginado& o) {
    if (this != &o) *this = t_paginado(o);
    return *this;
  }

  // Sized for g, every element zero bits; by pages, no page made (and the block written only in
  // part).
  void Reservar(const Geometria& g, bool por_paginas = true) {
    v_ = t_bloque<T>();
    t_paginas<Geometria>::operator=(t_paginas<Geometria>(g, por_paginas));
    v_ = t_bloque<T>(g.Unidades() * POR_UNIDAD, por_paginas);
  }
  void Liberar() { *this = t_paginado(); }
  std::size_t Tamano() const { return v_.Tamano(); }

  // The elements, only where their pages are made.
  T* Datos() { return v_.Datos(); }
  const T* Datos() const { return v_.Datos(); }
  // The POR_UNIDAD elements of unit u, as t_paginado_suelto gives them.
  T* Unidad(std::size_t u) { return v_.Datos() + u * POR_UNIDAD; }
  const T* Unidad(std::size_t u) const { return v_.Datos() + u * POR_UNIDAD; }

  // f(elementos, n) for each run of elements of page p.
  template <typename F>
  void PorTramosDe(std::size_t p, F&& f) {
    this->PorTramos(p, [&](std::size_t u, std::size_t n) { f(v_.Datos() + u * POR_UNIDAD, n * POR_UNIDAD); });
  }

 private:
  t_bloque<T> v_;
};

// The same array with each page allocated when first made, zero bits as a block's: a process
// reuses the memory of the runs before it, where a block of the whole array would be mapped and
// faulted anew by each run (and count in full against a limit on addresses). For arrays read by
// unit, never as one flat block.
template <typename T, std::size_t POR_PAGINA, std::size_t POR_UNIDAD = 1>
class t_paginado_suelto : public t_paginas<t_paginas_lineales<POR_PAGINA>> {
  static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>,
                "a page's elements start as zero bits and are copied as bytes");
  static_assert(POR_PAGINA != 0 && (POR_PAGINA & (POR_PAGINA - 1)) == 0, "a unit's page is a shift away");
  static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
  using t_base = t_paginas<t_paginas_lineales<POR_PAGINA>>;
  static constexpr std::size_t BYTES_UNIDAD = POR_UNIDAD * sizeof(T);
  static constexpr std::size_t BYTES_PAGINA = POR_PAGINA * BYTES_UNIDAD;
  struct t_soltar {
    void operator()(T* e) const { ::operator delete(e); }
  };
  using t_pagina = std::unique_ptr<T[], t_soltar>;

 public:
  t_paginado_suelto() = default;
  t_paginado_suelto(const t_paginado_suelto& o) : t_base(o), p_(o.p_.size()), desde_(o.desde_.size(), 0) {
    for (std::size_t p = 0; p < p_.size(); ++p)
      if (o.Hecha(p)) {
        Dar(p);
        std::memcpy(p_[p].get(), o.p_[p].get(), BYTES_PAGINA);
      }
  }
  t_paginado_suelto(t_paginado_suelto&&) = default;
  t_paginado_suelto& operator=(t_paginado_suelto&&) = default;
  t_paginado_suelto& operator=(const t_paginado_suelto& o) {
    if (this != &o) *this = t_paginado_suelto(o);
    return *this;
  }

  // Sized for g, no page made (nor allocated).
  void Reservar(const t_paginas_lineales<POR_PAGINA>& g) {
    p_ = std::vector<t_pagina>();
    desde_ = std::vector<std::uintptr_t>();
    t_base::operator=(t_base(g));
    p_.resize(g.Numero());
    desde_.assign(g.Numero(), 0);
  }
  void Liberar() { *this = t_paginado_suelto(); }

  // Page p, allocated (zero bits) and made by hacer(p) if it is not made yet; a page made before
  // and forgotten keeps its memory.
  template <typename Hacer>
  [[gnu::always_inline]] void Asegurar(std::size_t p, Hacer&& hacer) {
    t_base::Asegurar(p, [&](std::size_t q) {
      if (!p_[q]) Dar(q);
      hacer(q);
    });
  }
  // The POR_UNIDAD elements of unit u, only where its page is made.
  T* Unidad(std::size_t u) { return reinterpret_cast<T*>(desde_[u / POR_PAGINA] + u * BYTES_UNIDAD); }
  const T* Unidad(std::size_t u) const { return reinterpret_cast<const T*>(desde_[u / POR_PAGINA] + u * BYTES_UNIDAD); }

  // f(elementos, n) for each run of elements of page p, a page allocated.
  template <typename F>
  void PorTramosDe(std::size_t p, F&& f) {
    this->PorTramos(p, [&](std::size_t u, std::size_t n) { f(Unidad(u), n * POR_UNIDAD); });
  }

 private:
  // Out of line: it keeps Asegurar small enough for the rules' loops.
  [[gnu::noinline]] void Dar(std::size_t p) {
    p_[p] = t_pagina(static_cast<T*>(::operator new(BYTES_PAGINA)));
    std::memset(static_cast<void*>(p_[p].get()), 0, BYTES_PAGINA);
    desde_[p] = reinterpret_cast<std::uintptr_t>(p_[p].get()) - p * BYTES_PAGINA;
  }
  std::vector<t_pagina> p_;  // null: never allocated
  // Each page's address less the bytes of the pages before it, so that a unit's elements lie at
  // its page's entry plus its own offset in the whole array: no remainder on the rules' path.
  std::vector<std::uintptr_t> desde_;
};
