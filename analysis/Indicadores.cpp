#include "analysis/Indicadores.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double INF = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

double Cuantil(const std::vector<double>& v, double q) {
  const double pos = q * double(v.size() - 1);
  const std::size_t i = static_cast<std::size_t>(std::floor(pos));
  if (i + 1 >= v.size()) return v.back();
  const double t = pos - double(i);
  // Between equal values, or at an order statistic, the value itself: two infinities give infinity.
  if (t == 0 || v[i] == v[i + 1]) return v[i];
  if (std::isinf(v[i])) return v[i];
  if (std::isinf(v[i + 1])) return v[i + 1];
  return v[i] + t * (v[i + 1] - v[i]);
}

}  // namespace

t_puntos PuntosDe(const t_frente_pareto& frente) {
  t_puntos p;
  for (int32_t k = 0; k < frente.num && k < static_cast<int32_t>(frente.soluciones.size()); ++k)
    p.push_back({frente.soluciones[std::size_t(k)].Fr, frente.soluciones[std::size_t(k)].Fs});
  return p;
}

t_puntos NoDominados(t_puntos p) {
  std::erase_if(p, [](const t_punto_frente& a) { return std::isnan(a.fr) || std::isnan(a.fs); });
  std::sort(p.begin(), p.end(),
            [](const t_punto_frente& a, const t_punto_frente& b) { return a.fr != b.fr ? a.fr < b.fr : a.fs < b.fs; });
  t_puntos f;
  for (const t_punto_frente& a : p)
    if (f.empty() || a.fs < f.back().fs) f.push_back(a);
  return f;
}

t_punto_frente PuntoReferencia(const t_puntos& frente) {
  if (frente.empty()) return {};
  t_punto_frente peor{-INF, -INF};
  for (const t_punto_frente& a : frente) {
    peor.fr = std::max(peor.fr, a.fr);
    peor.fs = std::max(peor.fs, a.fs);
  }
  return {1.1 * peor.fr, 1.1 * peor.fs};
}

double Hipervolumen(const t_puntos& frente, t_punto_frente ref) {
  double area = 0;
  double techo = ref.fs;
  for (const t_punto_frente& a : NoDominados(frente)) {
    if (!(a.fr < ref.fr) || !(a.fs < techo)) continue;
    area += (ref.fr - a.fr) * (techo - a.fs);
    techo = a.fs;
  }
  return area;
}

namespace {

// A point with nothing but finite values and no negative zero. On such points the differences the
// indicators take are ordinary numbers, never -0 nor NaN, which is what the fast forms rely on;
// the other points are taken one by one as the definitions say.
bool Corriente(const t_punto_frente& p) {
  return std::isfinite(p.fr) && std::isfinite(p.fs) && !(p.fr == 0 && std::signbit(p.fr)) &&
         !(p.fs == 0 && std::signbit(p.fs));
}

double DistanciaMas(const t_punto_frente& a, const t_punto_frente& r) {
  const double dr = std::max(a.fr - r.fr, 0.0), ds = std::max(a.fs - r.fs, 0.0);
  return std::sqrt(dr * dr + ds * ds);
}

double EpsilonEntre(const t_punto_frente& a, const t_punto_frente& r) { return std::max(a.fr - r.fr, a.fs - r.fs); }

// Points of a front split into its ordinary points, reduced to their staircase (Fr rising, Fs
// falling), and the rest in their order. A point weakly dominated by another is never nearer to a
// reference point in IGD+ nor in epsilon, so the staircase gives the same minima as the front.
struct t_frente_partido {
  t_puntos escalera;
  t_puntos resto;
};

t_frente_partido Partir(const t_puntos& frente) {
  t_frente_partido p;
  t_puntos corrientes;
  for (const t_punto_frente& a : frente) (Corriente(a) ? corrientes : p.resto).push_back(a);
  p.escalera = NoDominados(std::move(corrientes));
  return p;
}

// Smallest IGD+ distance from r to the points [lo, hi) of a staircase: a range is skipped when the
// distance of its smallest Fr and smallest Fs together is no nearer than the best so far; rounding
// is monotone, so that bound never exceeds the distance of any point of the range.
void MasCercano(const t_puntos& e, std::size_t lo, std::size_t hi, const t_punto_frente& r, double& mejor) {
  if (hi - lo <= 8) {
    for (std::size_t k = lo; k < hi; ++k) mejor = std::min(mejor, DistanciaMas(e[k], r));
    return;
  }
  const double dr = std::max(e[lo].fr - r.fr, 0.0), ds = std::max(e[hi - 1].fs - r.fs, 0.0);
  if (!(std::sqrt(dr * dr + ds * ds) < mejor)) return;
  const std::size_t medio = lo + (hi - lo) / 2;
  // The half on the side where r lies first, so that the other is usually skipped.
  if (e[medio].fr > r.fr) {
    MasCercano(e, lo, medio, r, mejor);
    MasCercano(e, medio, hi, r, mejor);
  } else {
    MasCercano(e, medio, hi, r, mejor);
    MasCercano(e, lo, medio, r, mejor);
  }
}

}  // namespace

double IGDMas(const t_puntos& frente, const t_puntos& referencia) {
  if (referencia.empty()) return 0;
  if (frente.empty()) return INF;
  const t_frente_partido p = Partir(frente);
  double suma = 0;
  for (const t_punto_frente& r : referencia) {
    double mejor = INF;
    // The distances are never -0 and a NaN is never kept, so the order of the points is free.
    if (Corriente(r)) {
      MasCercano(p.escalera, 0, p.escalera.size(), r, mejor);
      for (const t_punto_frente& a : p.resto) mejor = std::min(mejor, DistanciaMas(a, r));
    } else {
      for (const t_punto_frente& a : frente) mejor = std::min(mejor, DistanciaMas(a, r));
    }
    suma += mejor;
  }
  return suma / double(referencia.size());
}

double EpsilonAditivo(const t_puntos& frente, const t_puntos& referencia) {
  if (referencia.empty()) return 0;
  if (frente.empty()) return INF;
  const t_frente_partido p = Partir(frente);
  const t_puntos& e = p.escalera;
  auto directo = [&](const t_punto_frente& r) {
    double mejor = INF;
    for (const t_punto_frente& a : frente) mejor = std::min(mejor, EpsilonEntre(a, r));
    return mejor;
  };
  double peor = -INF;
  for (const t_punto_frente& r : referencia) {
    double mejor = INF;
    if (Corriente(r)) {
      // Along the staircase the Fr difference rises and the Fs one falls: the smallest larger of
      // the two lies where they cross.
      const auto cruce =
          std::partition_point(e.begin(), e.end(), [&](const t_punto_frente& a) { return a.fr - r.fr < a.fs - r.fs; });
      if (cruce != e.end()) mejor = EpsilonEntre(*cruce, r);
      if (cruce != e.begin()) mejor = std::min(mejor, EpsilonEntre(*(cruce - 1), r));
      bool menos_cero = false;
      for (const t_punto_frente& a : p.resto) {
        const double v = EpsilonEntre(a, r);
        menos_cero |= v == 0 && std::signbit(v);
        mejor = std::min(mejor, v);
      }
      // Which zero is kept depends on the order of the points then.
      if (mejor == 0 && menos_cero) mejor = directo(r);
    } else {
      mejor = directo(r);
    }
    peor = std::max(peor, mejor);
  }
  return peor;
}

double ProporcionExactos(const t_puntos& frente, const t_puntos& referencia) {
  if (referencia.empty()) return NaN;
  auto menor = [](const t_punto_frente& a, const t_punto_frente& b) {
    return a.fr != b.fr ? a.fr < b.fr : a.fs < b.fs;
  };
  // Without NaN, points equivalent in this order are equal ones (-0 and 0 included).
  t_puntos ordenados;
  for (const t_punto_frente& a : frente)
    if (!std::isnan(a.fr) && !std::isnan(a.fs)) ordenados.push_back(a);
  std::sort(ordenados.begin(), ordenados.end(), menor);
  std::size_t n = 0;
  for (const t_punto_frente& r : referencia)
    n += !std::isnan(r.fr) && !std::isnan(r.fs) && std::binary_search(ordenados.begin(), ordenados.end(), r, menor);
  return double(n) / double(referencia.size());
}

double Cobertura(const t_puntos& cubridor, const t_puntos& cubierto) {
  if (cubierto.empty()) return NaN;
  // A point with a NaN dominates nothing; the others by Fr, each with the smallest Fs up to it.
  t_puntos a;
  for (const t_punto_frente& p : cubridor)
    if (!std::isnan(p.fr) && !std::isnan(p.fs)) a.push_back(p);
  std::sort(a.begin(), a.end(), [](const t_punto_frente& x, const t_punto_frente& y) { return x.fr < y.fr; });
  std::vector<double> minimo(a.size());
  for (std::size_t k = 0; k < a.size(); ++k) minimo[k] = k ? std::min(minimo[k - 1], a[k].fs) : a[k].fs;
  std::size_t n = 0;
  for (const t_punto_frente& b : cubierto) {
    const auto hasta =
        std::upper_bound(a.begin(), a.end(), b.fr, [](double v, const t_punto_frente& x) { return v < x.fr; });
    const std::size_t k = std::size_t(hasta - a.begin());
    n += !std::isnan(b.fr) && k > 0 && minimo[k - 1] <= b.fs;
  }
  return double(n) / double(cubierto.size());
}

t_indicadores CalcularIndicadores(const t_puntos& frente, const t_puntos& referencia, t_punto_frente ref) {
  t_indicadores i;
  i.num = static_cast<int32_t>(frente.size());
  i.hipervolumen = Hipervolumen(frente, ref);
  const double hv_ref = Hipervolumen(referencia, ref);
  i.ratio_hipervolumen = hv_ref > 0 ? i.hipervolumen / hv_ref : NaN;
  i.igd_mas = IGDMas(frente, referencia);
  i.epsilon = EpsilonAditivo(frente, referencia);
  i.exactos = ProporcionExactos(frente, referencia);
  i.cobertura = Cobertura(referencia, frente);
  return i;
}

t_resumen Resumir(std::vector<double> valores) {
  std::erase_if(valores, [](double v) { return std::isnan(v); });
  t_resumen r;
  r.n = static_cast<int32_t>(valores.size());
  if (valores.empty()) return {NaN, NaN, NaN, 0, NaN, NaN, NaN, NaN};
  std::sort(valores.begin(), valores.end());
  long double suma = 0;
  for (double v : valores) suma += v;
  r.media = static_cast<double>(suma / valores.size());
  r.mediana = Cuantil(valores, 0.5);
  r.q1 = Cuantil(valores, 0.25);
  r.q3 = Cuantil(valores, 0.75);
  r.iqr = r.q3 == r.q1 ? 0.0 : r.q3 - r.q1;
  r.minimo = valores.front();
  r.maximo = valores.back();
  return r;
}
