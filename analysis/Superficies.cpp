/*
 * Sweeps the distinct Fr values of all runs in rising order and records a point each time the Fs
 * reached by the requested number of runs improves.
 */
#include "analysis/Superficies.h"

#include <algorithm>
#include <limits>

t_puntos SuperficieAlcance(const std::vector<t_puntos>& frentes, int32_t nivel) {
  t_puntos s;
  if (nivel < 1 || static_cast<std::size_t>(nivel) > frentes.size()) return s;
  std::vector<double> xs;
  for (const t_puntos& f : frentes)
    for (const t_punto_frente& p : f) xs.push_back(p.fr);
  std::sort(xs.begin(), xs.end());
  xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
  constexpr double INF = std::numeric_limits<double>::infinity();
  std::vector<double> mejor(frentes.size());
  double anterior = INF;
  // At each Fr value, every run's best Fs within it; the level-th smallest is what that many runs attain.
  for (double x : xs) {
    for (std::size_t r = 0; r < frentes.size(); ++r) {
      double m = INF;
      for (const t_punto_frente& p : frentes[r])
        if (p.fr <= x) m = std::min(m, p.fs);
      mejor[r] = m;
    }
    // This reorders the array, which is harmless because it is refilled for each x.
    std::nth_element(mejor.begin(), mejor.begin() + (nivel - 1), mejor.end());
    const double fs = mejor[nivel - 1];
    // While fewer than `nivel` runs have a point within x, fs is infinite and nothing is added.
    if (fs < anterior) {
      s.push_back({x, fs});
      anterior = fs;
    }
  }
  return s;
}

std::vector<int32_t> NivelesAlcance(int32_t ejecuciones) {
  std::vector<int32_t> n;
  // Ten runs give 1, 5, 10; two give 1, 2, since the repeated middle level is dropped.
  for (int32_t v : {1, (ejecuciones + 1) / 2, ejecuciones})
    if (v >= 1 && std::find(n.begin(), n.end(), v) == n.end()) n.push_back(v);
  return n;
}
