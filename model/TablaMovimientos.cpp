#include "model/TablaMovimientos.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <stdexcept>

void t_tabla_movimientos::Reservar(int32_t filas, int32_t columnas, bool paginada, bool calculada) {
  const std::size_t entradas = std::size_t(filas) * std::size_t(columnas) * 9;
  v_.reset();
  // calloc: a large block comes as zero pages that the system maps only when written.
  if (entradas != 0) {
    v_.reset(static_cast<double*>(std::calloc(entradas, sizeof(double))));
    if (!v_) throw std::bad_alloc();
  }
  entradas_ = entradas;
  columnas_ = columnas;
  hechas_.assign(paginada ? Paginas() : 0, 0);
  valor_ = 0;
  calculada_ = calculada;
}

t_tabla_movimientos& t_tabla_movimientos::operator=(const t_tabla_movimientos& o) {
  if (this == &o) return *this;
  Reservar(0, 0, false, false);
  if (o.entradas_ != 0) {
    v_.reset(static_cast<double*>(std::calloc(o.entradas_, sizeof(double))));
    if (!v_) throw std::bad_alloc();
  }
  entradas_ = o.entradas_;
  columnas_ = o.columnas_;
  hechas_ = o.hechas_;
  valor_ = o.valor_;
  calculada_ = o.calculada_;
  for (std::size_t p = 0; p < Paginas(); ++p)
    if (Hecha(p)) std::memcpy(Pagina(p), o.v_.get() + p * ENTRADAS_PAGINA, EntradasDePagina(p) * sizeof(double));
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
  std::fill_n(Pagina(p), EntradasDePagina(p), valor_);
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
  for (std::size_t p = 0; p < Paginas(); ++p) {
    double* d = v.data() + p * ENTRADAS_PAGINA;
    if (Hecha(p))
      std::copy_n(v_.get() + p * ENTRADAS_PAGINA, EntradasDePagina(p), d);
    else
      std::fill_n(d, EntradasDePagina(p), SinHacer());
  }
  return v;
}
