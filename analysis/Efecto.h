// Effect sizes of two samples: Vargha and Delaney's A12 and Cliff's delta, over every pair of one
// value of each sample.
#pragma once

#include <vector>

struct t_efecto {
  double a12 = 0;    // P(a better than b) + P(tie) / 2; NaN when a sample is empty
  double delta = 0;  // Cliff's delta, P(a better) - P(b better) = 2 A12 - 1
  enum t_magnitud { Despreciable, Pequeno, Mediano, Grande } magnitud = Despreciable;
};

// "Better" is larger when `mayor_es_mejor`, else smaller; equal values (two infinities included)
// tie. NaN values are left out. The magnitude follows Vargha and Delaney: max(A12, 1 - A12) of at
// least 0.56 is small, 0.64 medium, 0.71 large.
t_efecto Efecto(const std::vector<double>& a, const std::vector<double>& b, bool mayor_es_mejor);
