// Convergence of runs from their traces: the hypervolume ratio of the current Pareto set against
// iteration, summarised over seeds.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/Indicadores.h"

// A trace file (iteracion,fr,fs): the points of each iteration, in file order of iterations.
struct t_traza {
  std::vector<int64_t> iteraciones;
  std::vector<t_puntos> puntos;
};
// Refuses a bad header, line or value with the file and line.
t_traza LeerTraza(const std::string& fichero);

struct t_punto_convergencia {
  int64_t iteracion = 0;
  double mediana = 0, q1 = 0, q3 = 0;
};
// Over seeds, at every iteration any trace records: each seed's hypervolume against `ref` divided
// by the exact front's, holding its last value after its last iteration and 0 before its first.
std::vector<t_punto_convergencia> Convergencia(const std::vector<t_traza>& trazas, const t_puntos& exacto,
                                               t_punto_frente ref);
// The reference point of a map's convergence curves: 1.1 times the worst Fr and Fs of the exact
// front and of every traced point, so that the unrefined sets of early iterations, often beyond
// the exact front's own point, still count and every curve of the map is on one scale.
t_punto_frente PuntoReferenciaTrazas(const t_puntos& exacto, const std::vector<const t_traza*>& trazas);
