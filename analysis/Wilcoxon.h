// Wilcoxon signed-rank test of paired samples, two-sided.
#pragma once

#include <cstdint>
#include <vector>

struct t_wilcoxon {
  int32_t n = 0;                                // pairs with a non-zero difference
  double estadistico = 0;                       // the smaller of the two rank sums
  double suma_positiva = 0, suma_negativa = 0;  // ranks of a - b > 0 and < 0
  double p = 0;                                 // NaN when every difference is zero
  bool exacto = false;                          // p from the exact distribution, else the normal one
};

// Zero differences are dropped. With at most 50 pairs and no zero difference the p-value comes
// from the exact null distribution, otherwise from the normal approximation with the tie
// correction of the variance and no continuity correction. `a` and `b` have one size. Equal values
// differ by zero, two equal infinities included; an infinite difference has the largest rank.
t_wilcoxon Wilcoxon(const std::vector<double>& a, const std::vector<double>& b);
