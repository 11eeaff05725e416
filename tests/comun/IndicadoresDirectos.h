// The indicators as their definitions read, one point against every other: what the fast forms
// of the engine must give bit for bit (checked by the indicator tests and the solutions fuzzer).
#pragma once

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "analysis/Indicadores.h"

namespace directo {

inline constexpr double INF = std::numeric_limits<double>::infinity();

inline double IGDMas(const t_puntos& frente, const t_puntos& referencia) {
  if (referencia.empty()) return 0;
  if (frente.empty()) return INF;
  double suma = 0;
  for (const t_punto_frente& r : referencia) {
    double mejor = INF;
    for (const t_punto_frente& a : frente) {
      const double dr = std::max(a.fr - r.fr, 0.0), ds = std::max(a.fs - r.fs, 0.0);
      mejor = std::min(mejor, std::sqrt(dr * dr + ds * ds));
    }
    suma += mejor;
  }
  return suma / double(referencia.size());
}

inline double EpsilonAditivo(const t_puntos& frente, const t_puntos& referencia) {
  if (referencia.empty()) return 0;
  if (frente.empty()) return INF;
  double peor = -INF;
  for (const t_punto_frente& r : referencia) {
    double mejor = INF;
    for (const t_punto_frente& a : frente) mejor = std::min(mejor, std::max(a.fr - r.fr, a.fs - r.fs));
    peor = std::max(peor, mejor);
  }
  return peor;
}

inline double ProporcionExactos(const t_puntos& frente, const t_puntos& referencia) {
  if (referencia.empty()) return std::nan("");
  std::size_t n = 0;
  for (const t_punto_frente& r : referencia)
    n += std::any_of(frente.begin(), frente.end(), [&](const t_punto_frente& a) { return a == r; });
  return double(n) / double(referencia.size());
}

inline double Cobertura(const t_puntos& cubridor, const t_puntos& cubierto) {
  if (cubierto.empty()) return std::nan("");
  std::size_t n = 0;
  for (const t_punto_frente& b : cubierto)
    n += std::any_of(cubridor.begin(), cubridor.end(),
                     [&](const t_punto_frente& a) { return a.fr <= b.fr && a.fs <= b.fs; });
  return double(n) / double(cubierto.size());
}

}  // namespace directo

// The same double, or NaN both.
inline bool MismosBits(double a, double b) {
  return std::memcmp(&a, &b, sizeof a) == 0 || (std::isnan(a) && std::isnan(b));
}
