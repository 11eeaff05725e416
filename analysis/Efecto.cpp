/*
 * Compares every value of one sample with every value of the other, counts wins, losses and ties,
 * and derives both effect sizes and the magnitude from those counts.
 */
#include "analysis/Efecto.h"

#include <algorithm>
#include <cmath>
#include <limits>

t_efecto Efecto(const std::vector<double>& a, const std::vector<double>& b, bool mayor_es_mejor) {
  double mejor = 0, peor = 0, total = 0;
  for (double x : a)
    for (double y : b) {
      if (std::isnan(x) || std::isnan(y)) continue;
      ++total;
      if (x == y) continue;
      ((x > y) == mayor_es_mejor ? mejor : peor) += 1;
    }
  t_efecto e;
  if (total == 0) {
    e.a12 = e.delta = std::numeric_limits<double>::quiet_NaN();
    return e;
  }
  e.a12 = (mejor + 0.5 * (total - mejor - peor)) / total;
  e.delta = (mejor - peor) / total;
  // Counted in pairs, so that the thresholds are met exactly where they should be.
  const double lejos = std::max(mejor, peor) + 0.5 * (total - mejor - peor);
  // With 6 wins, 1 tie and 2 losses, lejos is 6.5 of 9 pairs, and 650 >= 639 gives Grande.
  e.magnitud = lejos * 100 >= 71 * total   ? t_efecto::Grande
               : lejos * 100 >= 64 * total ? t_efecto::Mediano
               : lejos * 100 >= 56 * total ? t_efecto::Pequeno
                                           : t_efecto::Despreciable;
  return e;
}
