// A value per move: [fila][columna][dy + 1][dx + 1] for the move from (fila, columna) to
// (fila + dy, columna + dx), kept in one flat block.
//
// The block comes from the system untouched, so a table costs only the memory that is written. A
// table reserved as paged goes further: its entries are made a page of cells (t_paginas_celdas) at
// a time, when first needed, as the ants of a large map reach only a small part of it. A paged table
// either holds one value until a page is made (Rellenar; its pages are made by Asegurar) or is
// calculated by its owner (ReservarCalculada: the owner fills a page and marks it with MarcarHecha).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "model/Paginas.h"
#include "model/Simulador.h"

class t_tabla_movimientos {
 public:
  // Every entry 0, each written where it is used.
  void Reservar(int32_t filas, int32_t columnas) { Reservar(filas, columnas, false, false); }
  // Every entry 0 until Rellenar; the pages made when Asegurar asks for them.
  void ReservarPaginada(int32_t filas, int32_t columnas) { Reservar(filas, columnas, true, false); }
  // Pages the owner calculates: none is made before it marks it with MarcarHecha.
  void ReservarCalculada(int32_t filas, int32_t columnas) { Reservar(filas, columnas, true, true); }
  void Liberar() { *this = t_tabla_movimientos(); }
  bool Vacia() const { return entradas_ == 0; }
  std::size_t Entradas() const { return entradas_; }

  double& operator()(int32_t fila, int32_t columna, int k, int l) {
    Asegurar(fila, columna);
    return v_.Datos()[Indice(fila, columna, k, l)];
  }
  double operator()(int32_t fila, int32_t columna, int k, int l) const {
    return v_.Hecha(v_.Forma().Pagina(fila, columna)) ? v_.Datos()[Indice(fila, columna, k, l)] : SinHacer();
  }
  // The entry of the move from a to b.
  double& Mov(const t_celda& a, const t_celda& b) { return (*this)(a.y, a.x, b.y - a.y + 1, b.x - a.x + 1); }
  double Mov(const t_celda& a, const t_celda& b) const { return (*this)(a.y, a.x, b.y - a.y + 1, b.x - a.x + 1); }

  // Place of entry [fila][columna][k][l] in a table of a grid `columnas` wide: the layout of every
  // move table, for whoever keeps places into them.
  static std::size_t Lugar(int32_t columnas, int32_t fila, int32_t columna, int k, int l) {
    return ((std::size_t(fila) * std::size_t(columnas) + std::size_t(columna)) * 3 + std::size_t(k)) * 3 +
           std::size_t(l);
  }
  // Place of the move from a to b in Valores().
  std::size_t IndiceMov(const t_celda& a, const t_celda& b) const {
    return Indice(a.y, a.x, b.y - a.y + 1, b.x - a.x + 1);
  }
  // The same for the move from a to the cell whose x is columna and whose y is fila.
  std::size_t IndiceMov(const t_celda& a, int32_t fila, int32_t columna) const {
    return Indice(a.y, a.x, fila - a.y + 1, columna - a.x + 1);
  }

  // Every entry becomes v (on a paged table, its pages are made again when asked for).
  void Rellenar(double v);
  // Every entry t becomes f(t), f being a function of the entry alone (pages not made yet share
  // their value, so it is computed once for them).
  template <typename F>
  void Transformar(F&& f) {
    const auto tramo = [&](double* e, std::size_t n) {
      for (double* fin = e + n; e != fin; ++e) *e = f(*e);
    };
    if (!Paginada())
      tramo(v_.Datos(), entradas_);
    else
      for (std::size_t p = 0; p < Paginas(); ++p)
        if (Hecha(p)) v_.PorTramosDe(p, tramo);
    valor_ = f(valor_);
  }

  // The moves out of the grid cell (fila, columna) are made: a paged table makes the cell's page.
  // Not on a calculated table.
  void Asegurar(int32_t fila, int32_t columna) {
    if (v_.PorPaginas()) v_.Asegurar(v_.Forma().Pagina(fila, columna), [this](std::size_t p) { Hacer(p); });
  }
  // Whether its pages are made when first needed (else every entry is there).
  bool Paginada() const { return v_.PorPaginas(); }
  // For the owner of a calculated table: the pages, whether page p is made, p is made.
  const t_paginas_celdas& PaginasCeldas() const { return v_.Forma(); }
  std::size_t Paginas() const { return v_.Numero(); }
  bool Hecha(std::size_t p) const { return v_.Hecha(p); }
  void MarcarHecha(std::size_t p) { v_.MarcarHecha(p); }
  std::size_t PaginasHechas() const { return v_.Hechas(); }

  // The entries, only where the moves out of their cells are made (Asegurar, Hecha).
  double* Datos() { return v_.Datos(); }
  const double* Datos() const { return v_.Datos(); }
  // Every entry, each page made first (a calculated table must have them all).
  std::span<double> Valores();
  std::span<const double> Valores() const { return const_cast<t_tabla_movimientos*>(this)->Valores(); }
  // A copy of every entry, pages not made at their value (a calculated table must have them all).
  std::vector<double> Copia() const;

 private:
  void Reservar(int32_t filas, int32_t columnas, bool paginada, bool calculada);
  [[gnu::noinline]] void Hacer(std::size_t p);
  // The value of an entry whose page is not made (a calculated table has none).
  double SinHacer() const;
  std::size_t Indice(int32_t fila, int32_t columna, int k, int l) const {
    return Lugar(columnas_, fila, columna, k, l);
  }
  // Nine entries per cell; a table filled at once has every page made.
  t_paginado<double, t_paginas_celdas, 9> v_;
  std::size_t entradas_ = 0;
  int32_t columnas_ = 0;
  // The value of the pages not made.
  double valor_ = 0;
  bool calculada_ = false;
};
