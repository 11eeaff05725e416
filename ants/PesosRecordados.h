// The approximate weight each move last got from a rule, with its bound, remembered by the bits of
// the values it came from and the keys of its exponents: the approximation is a pure function of
// those, and between two visits of a cell most of its moves keep their values (unit KOLV's
// pheromones change only where an ant steps, or once an iteration). Pages of moves come when first
// touched.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "ants/MemoCeldas.h"

// The memo key of a rule's exponent ids (t_cache_potencias::t_clave), 16 bits each in the order
// given; 0, no memo, if one is unregistered or does not fit.
inline uint64_t ClaveExponentes(std::initializer_list<uint32_t> ids) {
  uint64_t c = 0;
  int desplazamiento = 0;
  for (uint32_t id : ids) {
    if (id == 0 || id > 0xFFFF) return 0;
    c |= uint64_t(id) << desplazamiento;
    desplazamiento += 16;
  }
  return c;
}

inline uint64_t BitsDe(double v) {
  uint64_t b;
  std::memcpy(&b, &v, sizeof b);
  return b;
}

// One move's remembered weight from N values.
template <int N>
struct t_peso_recordado {
  // The bound of a weight that could not be approximated: the exact steps must decide.
  static constexpr double SIN_COTA = -1;
  uint64_t bits[N] = {};
  uint64_t clave = 0;  // 0: nothing taken yet
  double peso = 0, cota = SIN_COTA;

  bool Vigente(const double* v, uint64_t c) const {
    uint64_t d = clave ^ c;
    for (int k = 0; k < N; ++k) d |= BitsDe(v[k]) ^ bits[k];
    return d == 0;
  }
  void Guardar(const double* v, uint64_t c, double p, double e) {
    for (int k = 0; k < N; ++k) bits[k] = BitsDe(v[k]);
    clave = c;
    peso = p;
    cota = e;
  }
};

// A move table's remembered weights: 32 KB pages with four values.
template <int N>
using t_pesos_recordados = t_memo_celdas<t_peso_recordado<N>, 64>;
