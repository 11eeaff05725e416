// The dominance rules' score: one plus the number of the other candidates that a candidate
// dominates, every objective maximised. The colonies part on an objective whose value is NaN for
// one of the two moves compared: for KOLV that pair dominates neither way; KOLV4 compares it on the
// other objectives. Each keeps its own, as its runs' outputs rest on it.
#pragma once

#include <cstdint>

enum class t_nan_dominancia { no_domina, se_ignora };

// valor(j, k) is objective k of candidate j; puntos[i] becomes candidate i's score. Returns their sum.
template <int K, t_nan_dominancia NAN_OBJETIVO, typename V>
int32_t PuntuarDominancia(int32_t m, const V& valor, double* puntos) {
  const auto domina = [&](int32_t a, int32_t b) {
    bool mayor = false;
    for (int k = 0; k < K; ++k) {
      const double x = valor(a, k), y = valor(b, k);
      if (x < y) return false;
      if (NAN_OBJETIVO == t_nan_dominancia::no_domina && !(x >= y)) return false;
      if (x > y) mayor = true;
    }
    return mayor;
  };
  int32_t total = 0;
  for (int32_t i = 0; i < m; ++i) {
    int32_t n = 1;
    for (int32_t j = 0; j < m; ++j)
      if (j != i && domina(i, j)) ++n;
    puntos[i] = n;
    total += n;
  }
  return total;
}
