/*
 * Keeps nine doubles per grid cell, whole or paged. On a paged table that is not calculated,
 * valor_ stands for the pages not made, so a fill only records the value and forgets the pages,
 * while reads and copies take it from there.
 */
#include "model/TablaMovimientos.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

void t_tabla_movimientos::Reservar(int32_t filas, int32_t columnas, bool paginada, bool calculada) {
  v_.Reservar(t_paginas_celdas(filas, columnas), paginada);
  entradas_ = v_.Tamano();
  columnas_ = columnas;
  valor_ = 0;
  calculada_ = calculada;
}

void t_tabla_movimientos::Rellenar(double v) {
  if (!Paginada()) {
    std::fill_n(v_.Datos(), entradas_, v);
  } else {
    // No single value can stand for the pages of a calculated table, as its owner works out each
    // one.
    if (calculada_) throw std::logic_error("t_tabla_movimientos: una tabla calculada no se rellena");
    v_.Olvidar();
  }
  valor_ = v;
}

void t_tabla_movimientos::Hacer(std::size_t p) {
  if (calculada_) throw std::logic_error("t_tabla_movimientos: página sin calcular");
  v_.PorTramosDe(p, [&](double* e, std::size_t n) { std::fill_n(e, n, valor_); });
}

double t_tabla_movimientos::SinHacer() const {
  if (calculada_) throw std::logic_error("t_tabla_movimientos: página sin calcular");
  return valor_;
}

std::span<double> t_tabla_movimientos::Valores() {
  if (Paginada())
    for (std::size_t p = 0; p < Paginas(); ++p) v_.Asegurar(p, [this](std::size_t q) { Hacer(q); });
  return {v_.Datos(), entradas_};
}

std::vector<double> t_tabla_movimientos::Copia() const {
  std::vector<double> v(entradas_);
  // Runs are counted in cells: 3 cells from cell 2 are entries 18 to 44.
  v_.PorTramosHechos(
      [&](std::size_t c, std::size_t n) { std::memcpy(v.data() + c * 9, v_.Datos() + c * 9, n * 9 * sizeof(double)); });
  v_.PorTramosSinHacer([&](std::size_t c, std::size_t n) { std::fill_n(v.data() + c * 9, n * 9, SinHacer()); });
  return v;
}
