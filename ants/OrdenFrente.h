// The order of a Pareto set for output.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Selection sort of the first n solutions by Fr ("+r") or Fs (any other criterion); equal keys may
// change places. Both units order their sets this way.
template <typename Solucion>
void OrdenarPorCriterio(std::vector<Solucion>& s, int32_t n, const std::string& criterio) {
  const bool por_fr = criterio == "+r";
  auto clave = [por_fr](const Solucion& x) { return por_fr ? x.Fr : x.Fs; };
  for (int32_t i = 0; i < n; ++i) {
    int32_t menor = i;
    for (int32_t j = i + 1; j < n; ++j)
      if (clave(s[std::size_t(j)]) < clave(s[std::size_t(menor)])) menor = j;
    if (menor != i) std::swap(s[std::size_t(i)], s[std::size_t(menor)]);
  }
}
