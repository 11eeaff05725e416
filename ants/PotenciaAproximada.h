// A rule's power in double precision with a bound on how far it may lie from Potencia's value: enough
// to decide most choices (ants/Ruleta.h, DecidirProporcional) at a tenth of the cost of expl/logl.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "ants/Potencias.h"
#include "model/Numeros.h"

// The binary order |k| + 1 of v = f 2^k with f in [1, 2), so that |log2(v)| <= orden; false when v
// is not positive, normal and at most 2^1000.
inline bool OrdenBinario(double v, int32_t& orden) {
  uint64_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  // One comparison of the bits: a sign, a zero or subnormal exponent field, or a value above 2^1000
  // (infinities and NaNs too) falls outside [2^-1022, 2^1000].
  constexpr uint64_t MINIMO = uint64_t(1) << 52, MAXIMO = uint64_t(1023 + 1000) << 52;
  if (bits - MINIMO > MAXIMO - MINIMO) return false;
  orden = std::abs(static_cast<int32_t>(bits >> 52) - 1023) + 1;
  return true;
}

// A bound of |log(v)| for v = f 2^k with f in [1, 2): (|k| + 1) log 2, from the binary exponent
// alone (a square root needs no logarithm); false where OrdenBinario is.
inline bool CotaLogaritmo(double v, double& orden) {
  int32_t o;
  if (!OrdenBinario(v, o)) return false;
  orden = o;  // times log 2
  return true;
}

// base^e into v, adding to `error` a bound of |v - Potencia(base, e)| / Potencia(base, e), and to
// `cota` one of |log(Potencia(base, e))|; false when double precision cannot give them (a result
// near the ends of its range, a base that is not positive, normal and at most 2^1000). An exact 0
// only where Potencia gives one.
inline bool PotenciaAproximada(double base, const t_exponente& e, double& v, double& error, double& cota) {
  using t_clase = t_exponente::t_clase;
  if (e.clase == t_clase::cero) {
    v = 1;
    return true;
  }
  double orden;
  if (!CotaLogaritmo(base, orden)) {
    if (base == 0 && e.valor > 0) {
      v = 0;
      return true;
    }
    return false;
  }
  if (e.clase == t_clase::uno) {
    v = base;
    cota += orden * 0.6931471805599453;
    return true;
  }
  const double y = std::fabs(e.valor_doble) * orden * 0.6931471805599453;
  // A square root of a base in [2^-1022, 2^1000] lies within [2^-511, 2^500], with y below 355: the
  // tests below always pass.
  if (e.mitad) {
    v = std::sqrt(base);
    error += (y + 8) * 0x1p-50;
    cota += y;
    return true;
  }
  if (!(y < 650)) return false;
  if (e.clase == t_clase::entero)
    v = std::pow(base, e.valor_doble);
  else
    v = std::exp(e.valor_doble * std::log(base));
  // Each side is within a few units in the last place of the exact power, whose exponent y carries
  // the logarithm's relative error: a few units of |y| in the 53rd bit (the 64-bit side's error is
  // a thousandth of that).
  error += (y + 8) * 0x1p-50;
  cota += y;
  return v >= 0x1p-900 && v <= 0x1p900;
}
inline bool PotenciaAproximada(double base, const t_exponente& e, double& v, double& error) {
  double cota = 0;
  return PotenciaAproximada(base, e, v, error, cota);
}

// A rule's weight multiplied up in double, factor by factor, with the bound of its relative error
// against the rule's double: the factors' bounds, plus the roundings of this product, of the exact
// factors to double and of the rule's long-double product to double. Those roundings are relative
// only while every partial product is a normal double: one that passes through the subnormal range
// (or past the largest double) on its way loses bits that no later factor gives back. The sum of
// the factors' |log| bounds bounds every partial product, so a weight whose sum stays within the
// range is safe with no test per factor, and any other is left to the exact steps.
class t_peso_aproximado {
 public:
  // Times base^e; false when it cannot be bounded. Always inlined, as the rules' loops are slower by
  // a sixth when it is not.
  [[gnu::always_inline]] bool Por(double base, const t_exponente& e) {
    double v;
    if (!PotenciaAproximada(base, e, v, error_, cota_)) return false;
    Multiplicar(v);
    return true;
  }
  // The same, the memo's exact power when entry i's memo holds it for this base.
  [[gnu::always_inline]] bool Por(t_cache_potencias& c, t_memo_entradas& memo, std::size_t i,
                                  const t_cache_potencias::t_clave& x, double base) {
    long double exacta;
    if (!c.Recordada(memo, i, x, base, exacta)) return Por(base, x.e);
    // A power beyond double's range would become 0 or infinity here while the rule keeps it in
    // long double: only a 0 of its own is an exact zero.
    if (exacta == 0) {
      Multiplicar(0);
      return true;
    }
    if (!(exacta >= 0x1p-900L && exacta <= 0x1p900L)) return false;
    const double v = static_cast<double>(exacta);
    double orden;
    if (!CotaLogaritmo(v, orden)) return false;
    cota_ += orden * 0.6931471805599453;
    Multiplicar(v);
    return true;
  }
  // Times b[0]^e ... b[n-1]^e through one power of their product (a rule raises several of its
  // tables to the same exponent): its n - 1 roundings move the power by at most
  // (|e| + 1) (n - 1) 2^-53 relatively while every partial product is a normal double, as it is
  // when the bases' binary orders add up to at most 1000. Other bases are taken a factor at a time.
  // The rule still raises each base on its own, so the bound of its partial products counts every
  // b[k]^e, not their product: 1e300 and 1e-300 multiply to 1, while their 18th powers leave even
  // long double's range and make the rule's weight inf times 0.
  [[gnu::always_inline]] bool PorProducto(const double* b, int n, const t_exponente& e) {
    double producto = b[0];
    int32_t ordenes = 0;
    bool normal = true;
    for (int k = 0; k < n; ++k) {
      if (k > 0) producto *= b[k];
      int32_t orden = 0;
      normal = OrdenBinario(b[k], orden) && normal;
      ordenes += orden;
    }
    if (!normal || ordenes > 1000) {
      for (int k = 0; k < n; ++k)
        if (!Por(b[k], e)) return false;
      return true;
    }
    double v, cota_producto = 0;
    if (!PotenciaAproximada(producto, e, v, error_, cota_producto)) return false;
    cota_ += std::fabs(e.valor_doble) * ordenes * 0.6931471805599453;
    error_ += (std::fabs(e.valor_doble) + 1) * (n - 1) * 0x1p-52;
    Multiplicar(v);
    factores_ += n - 1;
    return true;
  }
  [[gnu::always_inline]] bool PorPar(double base1, double base2, const t_exponente& e) {
    const double b[2] = {base1, base2};
    return PorProducto(b, 2, e);
  }
  // The weight and its bound; false when a partial product may have left the range the bound
  // covers (|log| up to 620: within 2^-894 and 2^894). A 0 factor makes the weight the rule's 0.
  bool Peso(double& a, double& error) const {
    if (!(cota_ <= 620)) return false;
    a = valor_;
    error = error_ + (2 * factores_ + 2) * 0x1p-53;
    return true;
  }

 private:
  void Multiplicar(double v) {
    valor_ *= v;
    ++factores_;
  }
  double valor_ = 1, error_ = 0, cota_ = 0;
  int factores_ = 0;
};
