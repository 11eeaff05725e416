// Search types and the hex neighbourhood.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "model/Simulador.h"

// Candidate cells that can be entered from one cell in one step: at most six neighbours, so the
// list lives inline and building it allocates nothing.
class t_alcanzables {
 public:
  void clear() { n_ = 0; }
  void push_back(const t_celda& c) { celdas_[n_++] = c; }
  // Keeps the first n cells (n at most 6: cells written past the size through operator[] count).
  void resize(int n) { n_ = n; }
  int size() const { return n_; }
  bool empty() const { return n_ == 0; }
  const t_celda& operator[](int i) const { return celdas_[i]; }
  t_celda& operator[](int i) { return celdas_[i]; }
  const t_celda* begin() const { return celdas_.data(); }
  const t_celda* end() const { return celdas_.data() + n_; }

 private:
  std::array<t_celda, 6> celdas_{};
  int n_ = 0;
};

struct t_solucion {
  double Fr = 0;
  double Fs = 0;
  double suma_recursos = 0;
  double suma_salud = 0;
  t_camino camino;
};

struct t_hormiga {
  double salud = 0;
  double recursos = 0;
  t_solucion solucion;
};

struct t_frente_pareto {
  int32_t num = 0;
  std::vector<t_solucion> soluciones;
};

// True when (fila2, columna2) lies on the grid and is a hex neighbour of (fila, columna) or that
// cell itself.
bool SonVecinas(int32_t fila, int32_t columna, int32_t fila2, int32_t columna2, int32_t filas, int32_t columnas);

// Euclidean distance in index units; the squares are summed in integers before the root.
double DistanciaCeldasLejos(const t_celda& a, const t_celda& b);
inline double DistanciaCeldas(const t_celda& a, const t_celda& b) {
  // Differences below 2^31 (any grid a run can hold) give a sum of squares below 2^63, which a
  // 64-bit integer holds and widens to long double exactly: the value of the 128-bit form that
  // DistanciaCeldasLejos takes for any other, without its slow conversion. Inline: evaluations
  // take it at every step.
  const int64_t x = int64_t(b.x) - a.x, y = int64_t(b.y) - a.y;
  constexpr int64_t LIMITE = int64_t(1) << 31;
  if (x < LIMITE && x > -LIMITE && y < LIMITE && y > -LIMITE)
    return static_cast<double>(sqrtl(static_cast<long double>(x * x + y * y)));
  return DistanciaCeldasLejos(a, b);
}

// Steps between two cells in the neighbour relation on an unbounded grid.
int32_t DistanciaHex(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
