#include "model/TablaMovimientos.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <stdexcept>

namespace {

double* Bloque(std::size_t entradas) {
  if (entradas == 0) return nullptr;
  // calloc: a large block comes as zero pages that the system maps only when written.
  auto* v = static_cast<double*>(std::calloc(entradas, sizeof(double)));
  if (!v) throw std::bad_alloc();
  return v;
}

}  // namespace

void t_tabla_movimientos::Reservar(int32_t filas, int32_t columnas, bool paginada, bool calculada) {
  v_.reset();
  entradas_ = std::size_t(std::max(filas, 0)) * std::size_t(std::max(columnas, 0)) * 9;
  v_.reset(Bloque(entradas_));
  columnas_ = columnas;
  paginas_ = t_paginas_celdas(filas, columnas);
  hechas_.assign(paginada ? paginas_.Numero() : 0, 0);
  valor_ = 0;
  calculada_ = calculada;
}

t_tabla_movimientos& t_tabla_movimientos::operator=(const t_tabla_movimientos& o) {
  if (this == &o) return *this;
  v_.reset(Bloque(o.entradas_));
  entradas_ = o.entradas_;
  columnas_ = o.columnas_;
  paginas_ = o.paginas_;
  hechas_ = o.hechas_;
  valor_ = o.valor_;
  calculada_ = o.calculada_;
  for (std::size_t p = 0; p < Paginas(); ++p)
    if (Hecha(p))
      PorTramos(p, [&](double* e, std::size_t n) { std::memcpy(e, o.v_.get() + (e - v_.get()), n * sizeof(double)); });
  return *this;
}

void t_tabla_movimientos::Rellenar(double v) {
  if (hechas_.empty()) {
    std::fill_n(v_.get(), entradas_, v);
  } else {
    if (calculada_) throw std::logic_error("t_tabla_movimientos: una tabla calculada no se rellena");
    std::fill(hechas_.begin(), hechas_.end(), uint8_t(0));
  }
  valor_ = v;
}

void t_tabla_movimientos::Hacer(std::size_t p) {
  if (calculada_) throw std::logic_error("t_tabla_movimientos: página sin calcular");
  PorTramos(p, [&](double* e, std::size_t n) { std::fill_n(e, n, valor_); });
  hechas_[p] = 1;
}

double t_tabla_movimientos::SinHacer() const {
  if (calculada_) throw std::logic_error("t_tabla_movimientos: página sin calcular");
  return valor_;
}

std::size_t t_tabla_movimientos::PaginasHechas() const {
  if (hechas_.empty()) return Paginas();
  return std::size_t(std::count(hechas_.begin(), hechas_.end(), uint8_t(1)));
}

std::span<double> t_tabla_movimientos::Valores() {
  for (std::size_t p = 0; p < hechas_.size(); ++p)
    if (!hechas_[p]) Hacer(p);
  return {v_.get(), entradas_};
}

std::vector<double> t_tabla_movimientos::Copia() const {
  std::vector<double> v(entradas_);
  if (entradas_ != 0) std::memcpy(v.data(), v_.get(), entradas_ * sizeof(double));
  for (std::size_t p = 0; p < hechas_.size(); ++p)
    if (!hechas_[p])
      PorTramos(p, [&](double* e, std::size_t n) { std::fill_n(v.data() + (e - v_.get()), n, SinHacer()); });
  return v;
}
