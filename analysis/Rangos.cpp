/*
 * Both functions walk runs of equal values in sorted order, one to assign shared ranks and the
 * other to measure how much tying there is.
 */
#include "analysis/Rangos.h"

#include <algorithm>
#include <numeric>

namespace {

std::vector<std::size_t> Orden(const std::vector<double>& v) {
  std::vector<std::size_t> idx(v.size());
  std::iota(idx.begin(), idx.end(), std::size_t{0});
  // Sorting indices leaves the sample untouched, so ranks can be returned in input order.
  std::stable_sort(idx.begin(), idx.end(), [&](std::size_t a, std::size_t b) { return v[a] < v[b]; });
  return idx;
}

}  // namespace

std::vector<double> RangosMedios(const std::vector<double>& valores) {
  const std::vector<std::size_t> idx = Orden(valores);
  std::vector<double> r(valores.size());
  for (std::size_t i = 0; i < idx.size();) {
    std::size_t j = i;
    while (j + 1 < idx.size() && valores[idx[j + 1]] == valores[idx[i]]) ++j;
    // For {5, 3, 5} the fives span ranks 2 and 3 and both get 2.5.
    const double medio = (double(i + 1) + double(j + 1)) / 2.0;
    for (std::size_t k = i; k <= j; ++k) r[idx[k]] = medio;
    i = j + 1;
  }
  return r;
}

double SumaEmpates(const std::vector<double>& valores) {
  std::vector<double> v = valores;
  std::sort(v.begin(), v.end());
  double suma = 0;
  for (std::size_t i = 0; i < v.size();) {
    std::size_t j = i;
    while (j + 1 < v.size() && v[j + 1] == v[i]) ++j;
    const double t = double(j - i + 1);
    // An untied value has t = 1 and adds 0; a pair adds 6.
    suma += t * (t * t - 1);
    i = j + 1;
  }
  return suma;
}
