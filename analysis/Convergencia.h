// Convergence of runs from their traces: the hypervolume ratio of the current Pareto set against
// iteration, summarised over seeds.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/Indicadores.h"
#include "analysis/Referencia.h"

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
// Over seeds, at every iteration any trace records: each seed's hypervolume ratio to the exact
// front under the map's reference (the table's hv_ratio), holding its last value after its last
// iteration and 0 before its first.
std::vector<t_punto_convergencia> Convergencia(const std::vector<t_traza>& trazas, const t_puntos& exacto,
                                               const t_referencia_mapa& ref);

// The targets of the time-to-target curves: shares of the exact front's hypervolume, 1 the front itself.
inline constexpr double OBJETIVOS_HV[] = {0.5, 0.9, 0.99, 1.0};

struct t_punto_objetivo {
  int64_t iteracion = 0;
  double proporcion = 0;  // of the traced runs whose hypervolume ratio reached the target by then
};
// The empirical distribution of the first iteration at which a run's ratio (as Convergencia's)
// reaches `objetivo`: one point per iteration where some run first does; runs that never do keep
// the last proportion below 1.
std::vector<t_punto_objetivo> TiempoHastaObjetivo(const std::vector<t_traza>& trazas, const t_puntos& exacto,
                                                  const t_referencia_mapa& ref, double objetivo);

struct t_punto_objetivo_segundos {
  double segundos = 0;
  double proporcion = 0;
};
// The same distribution in CPU seconds, estimated: traces carry no times, so run s reaches the
// target at its first such iteration × segundos_cpu[s] / its last traced iteration, its CPU time
// spread evenly over its iterations. segundos_cpu goes with trazas, one per run.
std::vector<t_punto_objetivo_segundos> SegundosHastaObjetivo(const std::vector<t_traza>& trazas,
                                                             const std::vector<double>& segundos_cpu,
                                                             const t_puntos& exacto, const t_referencia_mapa& ref,
                                                             double objetivo);
