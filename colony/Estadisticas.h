// Ordering the Pareto set for output and the statistics of a finished run.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "colony/KOLV.h"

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

// Selection sort by Fr ("+r") or Fs (any other criterion); sets elegida_Fr and elegida_Fs.
void ElegirSolucion(t_estado_KOLV& st, const std::string& criterio);
// The six statistics over the Pareto set.
void CalcularEstadisticas(t_estado_KOLV& st);
// All eight result values := -1, as after a run without solution.
void ResultadosSinSolucion(t_estado_KOLV& st);
