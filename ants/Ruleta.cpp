#include "ants/Ruleta.h"

#include <algorithm>
#include <cmath>

using ld = long double;

double FactorPenalizacion(float tasa) { return static_cast<double>(1.0L - 9.0L * ld(tasa)); }

int32_t IndiceMayor(const double* v, int32_t m) {
  int32_t mejor = 0;
  double valor = 0;
  for (int32_t k = 0; k < m; ++k) {
    if (v[k] > valor) {
      valor = v[k];
      mejor = k;
    }
  }
  return mejor;
}

int32_t Ruleta(Aleatorio& rnd, IMensajes* mensajes, const double* v, int32_t m, double divisor) {
  return RuletaCon(NumeroRuleta(rnd), mensajes, v, m, divisor);
}

int32_t RuletaCon(double r, IMensajes* mensajes, const double* v, int32_t m, double divisor) {
  double suma = 0;
  for (int32_t k = 0; k < m; ++k) {
    suma = static_cast<double>(ld(suma) + ld(v[k]) / ld(divisor));
    if (suma >= r) return k;
  }
  if (mensajes) mensajes->Mostrar(TEXTO_SIN_NODO);
  return m - 1;
}

double Normalizar(double* p, int32_t m, double S) {
  if (S == 0) S = 1;
  double T = 0;
  for (int32_t j = 0; j < m; ++j) {
    p[j] = static_cast<double>(ld(p[j]) / ld(S));
    T = static_cast<double>(ld(T) + ld(p[j]));
  }
  return T == 0 ? 1 : T;
}

t_sorteo SortearRuleta(Aleatorio& rnd) { return {true, NumeroRuleta(rnd)}; }

int32_t DecidirProporcional(const t_sorteo& s, const double* a, int32_t m, double error) {
  if (m <= 0) return -1;
  // Far from both ends of the range, so that no step of either side overflows or loses relative
  // precision to subnormals.
  constexpr double MAXIMO = 0x1p990, MINIMO = 0x1p-990;
  // Every weight in [0, MAXIMO] and their sum A in [MINIMO, MAXIMO]: the smallest and the largest
  // weight are kept (a NaN, which neither takes, makes A a NaN).
  double A = a[0], menor = a[0], mayor = a[0];
  if (s.ruleta) {
    for (int32_t k = 1; k < m; ++k) {
      A += a[k];
      menor = a[k] < menor ? a[k] : menor;
      mayor = a[k] > mayor ? a[k] : mayor;
    }
    if (!(menor >= 0 && mayor <= MAXIMO && A >= MINIMO && A <= MAXIMO)) return -1;
    // The exact steps (sum, quotients, their sum, the running sum of the quotients over it) round
    // at most 4m times at 2^-52 each on values of at most about 1; a and its sums move each
    // running share by at most 2 error. Four times both, for the roundings of this side.
    const double d = 4 * (2 * error + 4.0 * m * 0x1p-52) + 0x1p-46;
    const double abajo = (s.r - d) * A, arriba = (s.r + d) * A;
    // The first k at which the running sum reaches `arriba`, unless one before it lies above
    // `abajo`. Stopping there beats counting over every candidate without branches: BiAnt and
    // KOLV4 run a tenth and a twentieth slower on the 45 x 45 example the other way.
    double P = 0;
    for (int32_t k = 0; k < m; ++k) {
      P += a[k];
      if (P >= arriba) return k;
      if (P > abajo) return -1;
    }
    return -1;
  }
  // The largest (the first of equals) must stay strictly the largest through the quotients'
  // rounding: apart from every other by more than the bound on both and a few units in the last
  // place. The largest of the others is kept as the loop goes (an equal one among them included).
  int32_t mejor = 0;
  double segundo = -HUGE_VAL;
  for (int32_t k = 1; k < m; ++k) {
    A += a[k];
    menor = a[k] < menor ? a[k] : menor;
    const double resto = a[k] < mayor ? a[k] : mayor;
    segundo = resto > segundo ? resto : segundo;
    mejor = a[k] > mayor ? k : mejor;
    mayor = a[k] > mayor ? a[k] : mayor;
  }
  if (!(menor >= 0 && mayor <= MAXIMO && A >= MINIMO && A <= MAXIMO)) return -1;
  const double techo = mayor * (1 - 4 * error - 0x1p-46);
  return segundo > techo ? -1 : mejor;
}

int32_t ElegirConSorteo(IMensajes* mensajes, const t_sorteo& s, double* p, int32_t m, double S) {
  const double T = Normalizar(p, m, S);
  if (s.ruleta) return RuletaCon(s.r, mensajes, p, m, T);
  if (mensajes && std::none_of(p, p + m, [](double v) { return v > 0; })) mensajes->Mostrar(TEXTO_SIN_NODO);
  return IndiceMayor(p, m);
}
