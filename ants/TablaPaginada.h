// A move table (the layout of t_tabla_movimientos) whose every entry starts at one value, kept in
// pages of cells that are made and filled the first time one of their cells is asked for: on a large
// map a run holds only the pages its ants reach.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/Simulador.h"

class t_tabla_paginada {
 public:
  // 512 cells of 9 doubles are nine pages of 4 KB.
  static constexpr std::size_t CELDAS_PAGINA = 512;
  static constexpr std::size_t ENTRADAS_PAGINA = CELDAS_PAGINA * 9;

  void Reservar(int32_t filas, int32_t columnas) {
    columnas_ = columnas;
    celdas_ = std::size_t(filas) * std::size_t(columnas);
    paginas_.assign((celdas_ + CELDAS_PAGINA - 1) / CELDAS_PAGINA, std::vector<double>());
    llenas_.assign(paginas_.size(), 0);
    valor_ = 0;
  }
  void Liberar() {
    paginas_ = std::vector<std::vector<double>>();
    llenas_ = std::vector<uint8_t>();
    columnas_ = 0;
    celdas_ = 0;
  }
  bool Vacia() const { return paginas_.empty(); }
  std::size_t Entradas() const { return celdas_ * 9; }

  // Every entry becomes v; the pages already made keep their room.
  void Rellenar(double v) {
    valor_ = v;
    std::fill(llenas_.begin(), llenas_.end(), uint8_t(0));
  }

  // The nine entries of the moves out of a, [(dy + 1) * 3 + dx + 1].
  double* Celda(const t_celda& a) {
    const std::size_t c = std::size_t(a.y) * std::size_t(columnas_) + std::size_t(a.x);
    const std::size_t p = c / CELDAS_PAGINA;
    if (!llenas_[p]) Llenar(p);
    return paginas_[p].data() + (c % CELDAS_PAGINA) * 9;
  }
  double& Mov(const t_celda& a, const t_celda& b) { return Celda(a)[(b.y - a.y + 1) * 3 + (b.x - a.x + 1)]; }
  double Mov(const t_celda& a, const t_celda& b) const {
    const std::size_t c = std::size_t(a.y) * std::size_t(columnas_) + std::size_t(a.x);
    const std::size_t p = c / CELDAS_PAGINA;
    return llenas_[p] ? paginas_[p][(c % CELDAS_PAGINA) * 9 + std::size_t((b.y - a.y + 1) * 3 + (b.x - a.x + 1))] : valor_;
  }

  // Every entry in the order of t_tabla_movimientos::Valores(), pages not yet made at their value.
  std::vector<double> Copia() const {
    std::vector<double> v(Entradas(), valor_);
    for (std::size_t p = 0; p < paginas_.size(); ++p)
      if (llenas_[p])
        std::copy_n(paginas_[p].begin(), std::min(ENTRADAS_PAGINA, v.size() - p * ENTRADAS_PAGINA), v.begin() + std::ptrdiff_t(p * ENTRADAS_PAGINA));
    return v;
  }

  // Pages made so far.
  std::size_t PaginasHechas() const {
    return std::size_t(std::count_if(paginas_.begin(), paginas_.end(), [](const std::vector<double>& p) { return !p.empty(); }));
  }

 private:
  void Llenar(std::size_t p) {
    std::vector<double>& pagina = paginas_[p];
    if (pagina.empty()) pagina.resize(ENTRADAS_PAGINA);
    std::fill(pagina.begin(), pagina.end(), valor_);
    llenas_[p] = 1;
  }
  std::vector<std::vector<double>> paginas_;
  std::vector<uint8_t> llenas_;
  double valor_ = 0;
  int32_t columnas_ = 0;
  std::size_t celdas_ = 0;
};
