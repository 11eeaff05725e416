// A rule's power in double precision with a bound on how far it may lie from Potencia's value: enough
// to decide most choices (ants/Ruleta.h, DecidirProporcional) at a tenth of the cost of expl/logl.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "ants/Potencias.h"
#include "model/Numeros.h"

// base^e into v, adding to `error` a bound of |v - Potencia(base, e)| / Potencia(base, e); false
// when double precision cannot give one (a result near the ends of its range, a base that is not
// positive and finite). An exact 0 only where Potencia gives one.
inline bool PotenciaAproximada(double base, const t_exponente& e, double& v, double& error) {
  using t_clase = t_exponente::t_clase;
  if (e.clase == t_clase::cero) {
    v = 1;
    return true;
  }
  if (base == 0 && e.valor > 0) {
    v = 0;
    return true;
  }
  if (e.clase == t_clase::uno) {
    v = base;
    return true;
  }
  if (!(base > 0 && base <= 0x1p1000)) return false;
  // |log(base)| bounded from the binary exponent alone, so that a square root needs no logarithm
  // (base = f 2^k with f in [1, 2): |log(base)| <= (|k| + 1) log 2).
  uint64_t bits;
  std::memcpy(&bits, &base, sizeof bits);
  const int32_t sesgado = static_cast<int32_t>(bits >> 52);
  if (sesgado == 0) return false;  // subnormal
  const double y = std::fabs(e.valor_doble) * (std::abs(sesgado - 1023) + 1) * 0.6931471805599453;
  if (!(y < 650)) return false;
  if (e.mitad)
    v = std::sqrt(base);
  else if (e.clase == t_clase::entero)
    v = std::pow(base, e.valor_doble);
  else
    v = std::exp(e.valor_doble * std::log(base));
  // Each side is within a few units in the last place of the exact power, whose exponent y carries
  // the logarithm's relative error: a few units of |y| in the 53rd bit (the 64-bit side's error is
  // a thousandth of that).
  error += (y + 8) * 0x1p-50;
  return v >= 0x1p-900 && v <= 0x1p900;
}

// A factor of an approximate weight: the memo's exact power when it holds one for this base, else
// PotenciaAproximada.
[[gnu::always_inline]] inline bool FactorAproximado(t_cache_potencias& c, t_memo_entradas& memo, std::size_t i,
                                                    const t_cache_potencias::t_clave& x, double base, double& v,
                                                    double& error) {
  long double exacta;
  if (c.Recordada(memo, i, x, base, exacta)) {
    v = static_cast<double>(exacta);
    return true;
  }
  return PotenciaAproximada(base, x.e, v, error);
}

// What a weight of n factors adds to their bounds: the n - 1 roundings of its double product, those
// of the exact factors to double, and the rule's rounding of its long-double product.
constexpr double CotaProducto(int n) { return (2 * n + 2) * 0x1p-53; }
