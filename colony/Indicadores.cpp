/*
 * Scores a Pareto set against a reference set, with lower values better on both axes, and
 * summarises such scores over several runs. CalcularIndicadores gathers the single measures; they
 * take plain points, which PuntosDe extracts from a run's set. Measures that have no meaning for
 * an empty input return NaN, and Resumir later leaves those out.
 */
#include "Indicadores.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double INF = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

bool DominaDebil(const t_punto_frente& a, const t_punto_frente& b) { return a.fr <= b.fr && a.fs <= b.fs; }

// Needs a non-empty vector in ascending order and interpolates between neighbours: for 1, 2, 4, 8
// and q = 0.25 the position is 0.75, which gives 1.75.
double Cuantil(const std::vector<double>& v, double q) {
  const double pos = q * double(v.size() - 1);
  const std::size_t i = static_cast<std::size_t>(std::floor(pos));
  if (i + 1 >= v.size()) return v.back();
  return v[i] + (pos - double(i)) * (v[i + 1] - v[i]);
}

}  // namespace

t_puntos PuntosDe(const t_frente_pareto& frente) {
  t_puntos p;
  for (int32_t k = 0; k < frente.num && k < static_cast<int32_t>(frente.soluciones.size()); ++k)
    p.push_back({frente.soluciones[std::size_t(k)].Fr, frente.soluciones[std::size_t(k)].Fs});
  return p;
}

t_puntos NoDominados(t_puntos p) {
  // NaN has to go before sorting, since it would break the strict ordering that std::sort
  // requires.
  std::erase_if(p, [](const t_punto_frente& a) { return std::isnan(a.fr) || std::isnan(a.fs); });
  std::sort(p.begin(), p.end(), [](const t_punto_frente& a, const t_punto_frente& b) {
    return a.fr != b.fr ? a.fr < b.fr : a.fs < b.fs;
  });
  t_puntos f;
  // With fr ascending, a point survives only if its fs is below that of the last one kept: (1,5),
  // (2,5), (3,4) leaves (1,5) and (3,4). Duplicates drop out the same way.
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
  // For positive values this lies 10 % beyond the worst of each axis, so the extreme points also
  // enclose some area.
  return {1.1 * peor.fr, 1.1 * peor.fs};
}

double Hipervolumen(const t_puntos& frente, t_punto_frente ref) {
  double area = 0;
  double techo = ref.fs;
  for (const t_punto_frente& a : NoDominados(frente)) {
    if (!(a.fr < ref.fr) || !(a.fs < techo)) continue;
    // Adds one horizontal slice per point, from the previous fs down to its own. With ref (4,6),
    // the points (1,5) and (3,4) add 3×1 and 1×1, giving 4.
    area += (ref.fr - a.fr) * (techo - a.fs);
    techo = a.fs;
  }
  return area;
}

double IGDMas(const t_puntos& frente, const t_puntos& referencia) {
  if (referencia.empty()) return 0;
  if (frente.empty()) return INF;
  double suma = 0;
  for (const t_punto_frente& r : referencia) {
    double mejor = INF;
    for (const t_punto_frente& a : frente) {
      // Only the excess over the reference point counts: (5,1) against (2,2) gives dr = 3 and ds =
      // 0, a distance of 3.
      const double dr = std::max(a.fr - r.fr, 0.0), ds = std::max(a.fs - r.fs, 0.0);
      mejor = std::min(mejor, std::sqrt(dr * dr + ds * ds));
    }
    suma += mejor;
  }
  return suma / double(referencia.size());
}

double EpsilonAditivo(const t_puntos& frente, const t_puntos& referencia) {
  if (referencia.empty()) return 0;
  if (frente.empty()) return INF;
  double peor = -INF;
  for (const t_punto_frente& r : referencia) {
    double mejor = INF;
    // The shift that this point needs on its worse axis to cover r; it is negative when the point
    // beats r on both.
    for (const t_punto_frente& a : frente) mejor = std::min(mejor, std::max(a.fr - r.fr, a.fs - r.fs));
    peor = std::max(peor, mejor);
  }
  return peor;
}

double ProporcionExactos(const t_puntos& frente, const t_puntos& referencia) {
  if (referencia.empty()) return NaN;
  std::size_t n = 0;
  for (const t_punto_frente& r : referencia)
    n += std::any_of(frente.begin(), frente.end(), [&](const t_punto_frente& a) { return a == r; });
  return double(n) / double(referencia.size());
}

double Cobertura(const t_puntos& cubridor, const t_puntos& cubierto) {
  if (cubierto.empty()) return NaN;
  std::size_t n = 0;
  for (const t_punto_frente& b : cubierto)
    n += std::any_of(cubridor.begin(), cubridor.end(), [&](const t_punto_frente& a) { return DominaDebil(a, b); });
  return double(n) / double(cubierto.size());
}

t_indicadores CalcularIndicadores(const t_puntos& frente, const t_puntos& referencia, t_punto_frente ref) {
  t_indicadores i;
  i.num = static_cast<int32_t>(frente.size());
  i.hipervolumen = Hipervolumen(frente, ref);
  const double hv_ref = Hipervolumen(referencia, ref);
  // A reference set that encloses no area would make this a division by zero.
  i.ratio_hipervolumen = hv_ref > 0 ? i.hipervolumen / hv_ref : NaN;
  i.igd_mas = IGDMas(frente, referencia);
  i.epsilon = EpsilonAditivo(frente, referencia);
  i.exactos = ProporcionExactos(frente, referencia);
  // The reference comes first: this is the share of the set's points that the reference equals or
  // dominates, so a lower share is better.
  i.cobertura = Cobertura(referencia, frente);
  return i;
}

t_resumen Resumir(std::vector<double> valores) {
  // Works on its own copy, so the caller's values keep their order; n counts only what remains.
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
  r.iqr = r.q3 - r.q1;
  r.minimo = valores.front();
  r.maximo = valores.back();
  return r;
}
