#include "analysis/DiferenciaAlcance.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double INF = std::numeric_limits<double>::infinity();

// For each run, its smallest Fs among the points with Fr up to each x: the run attains (x, y)
// exactly when that value is at most y. Each row sorted, so that a count is one search.
std::vector<std::vector<double>> MejoresPorX(const std::vector<t_puntos>& frentes, const std::vector<double>& xs) {
  std::vector<std::vector<double>> m(xs.size(), std::vector<double>(frentes.size(), INF));
  for (std::size_t r = 0; r < frentes.size(); ++r) {
    t_puntos f = frentes[r];
    std::erase_if(f, [](const t_punto_frente& p) { return std::isnan(p.fr) || std::isnan(p.fs); });
    std::sort(f.begin(), f.end(), [](const t_punto_frente& p, const t_punto_frente& q) { return p.fr < q.fr; });
    double mejor = INF;
    std::size_t k = 0;
    for (std::size_t i = 0; i < xs.size(); ++i) {
      for (; k < f.size() && f[k].fr <= xs[i]; ++k) mejor = std::min(mejor, f[k].fs);
      m[i][r] = mejor;
    }
  }
  for (auto& fila : m) std::sort(fila.begin(), fila.end());
  return m;
}

double Cuenta(const std::vector<double>& fila, double y) {
  return double(std::upper_bound(fila.begin(), fila.end(), y) - fila.begin());
}

}  // namespace

double Alcance(const std::vector<t_puntos>& frentes, t_punto_frente z) {
  if (frentes.empty()) return std::numeric_limits<double>::quiet_NaN();
  std::size_t n = 0;
  for (const t_puntos& f : frentes)
    n += std::any_of(f.begin(), f.end(), [&](const t_punto_frente& p) { return p.fr <= z.fr && p.fs <= z.fs; });
  return double(n) / double(frentes.size());
}

std::vector<t_celda_alcance> DiferenciaAlcance(const std::vector<t_puntos>& a, const std::vector<t_puntos>& b) {
  std::vector<t_celda_alcance> celdas;
  if (a.empty() || b.empty()) return celdas;
  std::vector<double> xs, ys;
  for (const auto* conjunto : {&a, &b})
    for (const t_puntos& f : *conjunto)
      for (const t_punto_frente& p : f)
        if (!std::isnan(p.fr) && !std::isnan(p.fs)) xs.push_back(p.fr), ys.push_back(p.fs);
  for (auto* v : {&xs, &ys}) {
    std::sort(v->begin(), v->end());
    v->erase(std::unique(v->begin(), v->end()), v->end());
  }
  const auto ma = MejoresPorX(a, xs), mb = MejoresPorX(b, xs);
  const double na = double(a.size()), nb = double(b.size());
  // Row by row of Fs; neighbouring cells of a row with one value are one region.
  for (std::size_t j = 0; j < ys.size(); ++j) {
    const double fs1 = j + 1 < ys.size() ? ys[j + 1] : INF;
    for (std::size_t i = 0; i < xs.size(); ++i) {
      const double d = Cuenta(ma[i], ys[j]) / na - Cuenta(mb[i], ys[j]) / nb;
      const double fr1 = i + 1 < xs.size() ? xs[i + 1] : INF;
      if (d == 0) continue;
      if (!celdas.empty() && celdas.back().fs0 == ys[j] && celdas.back().fr1 == xs[i] && celdas.back().diferencia == d)
        celdas.back().fr1 = fr1;
      else
        celdas.push_back({xs[i], ys[j], fr1, fs1, d});
    }
  }
  return celdas;
}
