// A value per move: [fila][columna][dy + 1][dx + 1] for the move from (fila, columna) to
// (fila + dy, columna + dx), kept in one flat block.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/Simulador.h"

class t_tabla_movimientos {
 public:
  void Reservar(int32_t filas, int32_t columnas) {
    columnas_ = columnas;
    v_.assign(std::size_t(filas) * std::size_t(columnas) * 9, 0.0);
  }
  void Liberar() {
    v_ = std::vector<double>();
    columnas_ = 0;
  }
  bool Vacia() const { return v_.empty(); }

  double& operator()(int32_t fila, int32_t columna, int k, int l) { return v_[Indice(fila, columna, k, l)]; }
  double operator()(int32_t fila, int32_t columna, int k, int l) const { return v_[Indice(fila, columna, k, l)]; }
  // The entry of the move from a to b.
  double& Mov(const t_celda& a, const t_celda& b) { return (*this)(a.y, a.x, b.y - a.y + 1, b.x - a.x + 1); }
  double Mov(const t_celda& a, const t_celda& b) const { return (*this)(a.y, a.x, b.y - a.y + 1, b.x - a.x + 1); }

  // Place of the move from a to b in Valores().
  std::size_t IndiceMov(const t_celda& a, const t_celda& b) const {
    return Indice(a.y, a.x, b.y - a.y + 1, b.x - a.x + 1);
  }
  // The same for the move from a to the cell whose x is columna and whose y is fila.
  std::size_t IndiceMov(const t_celda& a, int32_t fila, int32_t columna) const {
    return Indice(a.y, a.x, fila - a.y + 1, columna - a.x + 1);
  }

  std::vector<double>& Valores() { return v_; }
  const std::vector<double>& Valores() const { return v_; }

 private:
  std::size_t Indice(int32_t fila, int32_t columna, int k, int l) const {
    return ((std::size_t(fila) * std::size_t(columnas_) + std::size_t(columna)) * 3 + std::size_t(k)) * 3 +
           std::size_t(l);
  }
  std::vector<double> v_;
  int32_t columnas_ = 0;
};
