// Powers of move-table entries, each taken once per value: the choice rules raise the same
// pheromone and heuristic values to the same exponents step after step, and expl/logl dominate a
// run. Potencia is a pure function of its two arguments, so handing back a power taken earlier for
// the same bits gives exactly the value the rule would compute.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "model/Numeros.h"

class t_memo_potencia {
 public:
  // Sized once per run, for a table of `entradas` entries; nothing is remembered yet.
  void Reservar(std::size_t entradas) {
    if (e_.size() != entradas) e_.assign(entradas, t_entrada{});
    Olvidar();
  }
  void Liberar() {
    e_ = std::vector<t_entrada>();
    generacion_ = 0;
  }
  bool Reservado(std::size_t entradas) const { return e_.size() == entradas; }
  static constexpr std::size_t BytesPorEntrada();

  // Sets the exponent of the following Valor calls; a new exponent forgets every power.
  void Exponente(long double exponente) {
    if (exponente != exponente_ || generacion_ == 0) {
      exponente_ = exponente;
      Olvidar();
    }
    // What Potencia's first steps give for these exponents, without a call.
    modo_ = exponente == 0 ? t_modo::uno : exponente == 1 ? t_modo::base : t_modo::memo;
  }

  // Potencia(base, exponente) for entry i, whose value is now `base`.
  long double Valor(std::size_t i, double base) {
    if (modo_ == t_modo::uno) return 1;
    if (modo_ == t_modo::base) return base == 0 ? 0.0L : static_cast<long double>(base);
    t_entrada& x = e_[i];
    uint64_t bits;
    std::memcpy(&bits, &base, sizeof bits);
    if (x.generacion == generacion_ && x.bits == bits) return x.valor;
    x.bits = bits;
    x.generacion = generacion_;
    x.valor = Potencia(base, exponente_);
    return x.valor;
  }

 private:
  struct t_entrada {
    long double valor = 0;
    uint64_t bits = 0;
    uint32_t generacion = 0;
  };
  void Olvidar() {
    if (++generacion_ == 0) {
      for (t_entrada& x : e_) x.generacion = 0;
      generacion_ = 1;
    }
  }
  std::vector<t_entrada> e_;
  uint32_t generacion_ = 0;
  long double exponente_ = 0;
  enum class t_modo : uint8_t { uno, base, memo } modo_ = t_modo::memo;
};

constexpr std::size_t t_memo_potencia::BytesPorEntrada() { return sizeof(t_entrada); }

// The memos of the four tables that the choice rules raise to a power.
struct t_potencias {
  t_memo_potencia feromona_r, feromona_s, heuristica_r, heuristica_s;
  void Reservar(std::size_t entradas) {
    feromona_r.Reservar(entradas);
    feromona_s.Reservar(entradas);
    heuristica_r.Reservar(entradas);
    heuristica_s.Reservar(entradas);
  }
  void Liberar() {
    feromona_r.Liberar();
    feromona_s.Liberar();
    heuristica_r.Liberar();
    heuristica_s.Liberar();
  }
};
