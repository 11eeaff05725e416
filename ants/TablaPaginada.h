// N move tables of one map (each in the layout of t_tabla_movimientos) whose entries start at one
// value per table, kept in pages of cells that are made and filled the first time one of their cells
// is asked for: on a large map a run holds only the pages its ants reach. The N tables' entries of a
// move lie side by side, so one test and one cache line serve all N at a move.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/Paginas.h"
#include "model/Simulador.h"

template <int N>
class t_tablas_paginadas {
 public:
  static constexpr std::size_t CELDAS_PAGINA = 512;
  static constexpr std::size_t ENTRADAS_CELDA = 9 * std::size_t(N);
  // Place of table k's entry of move `mov` among a cell's entries.
  static constexpr std::size_t Lugar(std::size_t k, std::size_t mov) { return mov * std::size_t(N) + k; }

  // Place of the move from a to b among the nine of a's cell.
  static int Movida(const t_celda& a, const t_celda& b) { return (b.y - a.y + 1) * 3 + (b.x - a.x + 1); }

  // Table k alone, as the rules and the tests see one table.
  class t_tabla {
   public:
    t_tabla(t_tablas_paginadas* t, int k) : t_(t), k_(k) {}
    double& Mov(const t_celda& a, const t_celda& b) {
      return t_->Celda(a)[Lugar(std::size_t(k_), std::size_t(Movida(a, b)))];
    }
    double Mov(const t_celda& a, const t_celda& b) const { return t_->Leer(k_, a, b); }
    std::vector<double> Copia() const { return t_->Copia(k_); }
    bool Vacia() const { return t_->Vacia(); }
    std::size_t Entradas() const { return t_->Entradas(); }
    std::size_t PaginasHechas() const { return t_->PaginasHechas(); }

   private:
    t_tablas_paginadas* t_;
    int k_;
  };
  t_tabla operator[](int k) { return t_tabla(this, k); }
  const t_tabla operator[](int k) const { return t_tabla(const_cast<t_tablas_paginadas*>(this), k); }

  void Reservar(int32_t filas, int32_t columnas) {
    columnas_ = columnas;
    celdas_ = std::size_t(filas) * std::size_t(columnas);
    paginas_.Reservar(t_paginas_lineales<CELDAS_PAGINA>(celdas_));
    valor_.fill(0);
  }
  void Liberar() {
    paginas_.Liberar();
    columnas_ = 0;
    celdas_ = 0;
  }
  bool Vacia() const { return paginas_.Numero() == 0; }
  // Entries of each table.
  std::size_t Entradas() const { return celdas_ * 9; }

  // Every entry of table k becomes v[k]; the pages already made keep their room.
  void Rellenar(const std::array<double, std::size_t(N)>& v) {
    valor_ = v;
    paginas_.Olvidar();
  }

  // The entries of the moves out of a: table k's move to b at [Lugar(k, Movida(a, b))].
  double* Celda(const t_celda& a) {
    const std::size_t c = std::size_t(a.y) * std::size_t(columnas_) + std::size_t(a.x);
    paginas_.Asegurar(paginas_.Forma().Pagina(c), [this](std::size_t p) { Llenar(p); });
    return paginas_.Unidad(c);
  }

  // Pages made so far.
  std::size_t PaginasHechas() const { return paginas_.Hechas(); }

 private:
  double Leer(int k, const t_celda& a, const t_celda& b) const {
    const std::size_t c = std::size_t(a.y) * std::size_t(columnas_) + std::size_t(a.x);
    return paginas_.Hecha(paginas_.Forma().Pagina(c))
               ? paginas_.Unidad(c)[Lugar(std::size_t(k), std::size_t(Movida(a, b)))]
               : valor_[std::size_t(k)];
  }
  // Table k's entries in the order of t_tabla_movimientos::Valores(), pages not yet made at their value.
  std::vector<double> Copia(int k) const {
    std::vector<double> v(Entradas(), valor_[std::size_t(k)]);
    paginas_.PorTramosHechos([&](std::size_t primera, std::size_t n) {
      for (std::size_t c = primera; c < primera + n; ++c)
        for (std::size_t m = 0; m < 9; ++m) v[c * 9 + m] = paginas_.Unidad(c)[Lugar(std::size_t(k), m)];
    });
    return v;
  }
  [[gnu::noinline]] void Llenar(std::size_t p) {
    paginas_.PorTramosDe(p, [&](double* e, std::size_t n) {
      for (double* fin = e + n; e != fin; e += N) std::copy_n(valor_.begin(), N, e);
    });
  }
  t_paginado_suelto<double, CELDAS_PAGINA, ENTRADAS_CELDA> paginas_;
  std::array<double, std::size_t(N)> valor_{};
  int32_t columnas_ = 0;
  std::size_t celdas_ = 0;
};
