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

// A rule's weight multiplied up in double, factor by factor, with the bound of its relative error
// against the rule's double: the factors' bounds, plus the roundings of this product, of the exact
// factors to double and of the rule's long-double product to double. Those roundings are relative
// only while every factor and every partial product is a normal double: a product that passes
// through the subnormal range (or past the largest double) on its way loses bits that no later
// factor gives back, so the weight is then left to the exact steps.
class t_peso_aproximado {
 public:
  // Times base^e; false when it cannot be bounded.
  bool Por(double base, const t_exponente& e) {
    double v;
    return PotenciaAproximada(base, e, v, error_) && Multiplicar(v);
  }
  // The same, the memo's exact power when entry i's memo holds it for this base.
  [[gnu::always_inline]] bool Por(t_cache_potencias& c, t_memo_entradas& memo, std::size_t i,
                                  const t_cache_potencias::t_clave& x, double base) {
    long double exacta;
    if (!c.Recordada(memo, i, x, base, exacta)) return Por(base, x.e);
    // A power beyond double's range would become 0 or infinity here while the rule keeps it in
    // long double: only a 0 of its own is an exact zero.
    if (exacta == 0) return Multiplicar(0);
    if (!EnRango(exacta)) return false;
    return Multiplicar(static_cast<double>(exacta));
  }
  // The weight and its bound; false when the product left the range the bound covers.
  bool Peso(double& a, double& error) const {
    if (fuera_) return false;
    a = valor_;
    error = error_ + (2 * factores_ + 2) * 0x1p-53;
    return true;
  }

 private:
  template <typename T>
  static bool EnRango(T v) {
    return v >= T(0x1p-900) && v <= T(0x1p900);
  }
  // An exact 0 factor makes the product the rule's 0 whatever the (bounded) factors after it.
  bool Multiplicar(double v) {
    ++factores_;
    if (v == 0)
      cero_ = true;
    else if (!EnRango(v))
      fuera_ = true;
    valor_ *= v;
    if (!cero_ && !EnRango(valor_)) fuera_ = true;
    return !fuera_;
  }
  double valor_ = 1, error_ = 0;
  int factores_ = 0;
  bool cero_ = false, fuera_ = false;
};
