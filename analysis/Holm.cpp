/*
 * Sorts the indices of the usable p-values, scales each by the hypotheses still left, and writes
 * results back through those indices.
 */
#include "analysis/Holm.h"

#include <algorithm>
#include <cmath>
#include <numeric>

std::vector<double> AjusteHolm(const std::vector<double>& p) {
  std::vector<std::size_t> idx;
  for (std::size_t i = 0; i < p.size(); ++i)
    if (!std::isnan(p[i])) idx.push_back(i);
  std::stable_sort(idx.begin(), idx.end(), [&](std::size_t a, std::size_t b) { return p[a] < p[b]; });
  std::vector<double> r = p;
  const double m = double(idx.size());
  double maximo = 0;
  for (std::size_t j = 0; j < idx.size(); ++j) {
    // The running maximum keeps the order: 0.01, 0.03, 0.04 become 0.03, 0.06, 0.06.
    maximo = std::max(maximo, std::min(1.0, (m - double(j)) * p[idx[j]]));
    r[idx[j]] = maximo;
  }
  return r;
}
