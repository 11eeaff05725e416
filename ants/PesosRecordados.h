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

#include "model/Paginas.h"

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

// A move table's remembered weights, the nine moves of a cell together (a rule reads the moves out
// of one cell at a step).
template <int N>
class t_pesos_recordados {
 public:
  static constexpr std::size_t CELDAS_PAGINA = 64;  // 32 KB with four values
  // Room for a table of `entradas` moves (nine a cell), nothing taken (zero bits: clave 0); the
  // pages come when touched.
  void Reservar(std::size_t entradas) { paginas_.Reservar(t_paginas_lineales<CELDAS_PAGINA>(entradas / 9)); }
  void Liberar() { paginas_.Liberar(); }
  bool Reservado(std::size_t entradas) const { return paginas_.Forma().Unidades() * 9 == entradas; }
  // The nine moves of cell c, places 9c to 9c + 8 of the table, on a memo reserved for it.
  t_peso_recordado<N>* Celda(std::size_t c) {
    paginas_.Asegurar(paginas_.Forma().Pagina(c), [](std::size_t) {});
    return paginas_.Unidad(c);
  }
  std::size_t Paginas() const { return paginas_.Hechas(); }

 private:
  t_paginado_suelto<t_peso_recordado<N>, CELDAS_PAGINA, 9> paginas_;
};
