// Quality indicators of a bi-objective front (Fr, Fs, both minimised) against a reference front,
// usually the exact one. Values are in the objectives' own units; none is normalised.
#pragma once

#include <cstdint>
#include <vector>

#include "model/Tipos.h"

struct t_punto_frente {
  double fr = 0, fs = 0;
  bool operator==(const t_punto_frente&) const = default;
};
using t_puntos = std::vector<t_punto_frente>;

t_puntos PuntosDe(const t_frente_pareto& frente);
// The points no other point weakly dominates, one per distinct pair, ordered by Fr.
t_puntos NoDominados(t_puntos p);

// 1.1 times the worst Fr and the worst Fs of the front (0, 0 for an empty front).
t_punto_frente PuntoReferencia(const t_puntos& frente);

// Area weakly dominated by the front and bounded by `ref`; points beyond ref add nothing.
double Hipervolumen(const t_puntos& frente, t_punto_frente ref);
// Mean over the reference points of the distance to the nearest point of the front, counting
// only how far each point is worse (IGD+). Infinite for an empty front with a non-empty reference.
double IGDMas(const t_puntos& frente, const t_puntos& referencia);
// Smallest e such that every reference point is weakly dominated by some front point moved by -e
// in both objectives (additive epsilon). Infinite for an empty front, 0 for an empty reference.
double EpsilonAditivo(const t_puntos& frente, const t_puntos& referencia);
// Share of reference points that the front holds with both values equal. NaN for an empty reference.
double ProporcionExactos(const t_puntos& frente, const t_puntos& referencia);
// Share of the points of `cubierto` weakly dominated by some point of `cubridor` (the C measure).
// NaN for an empty `cubierto`.
double Cobertura(const t_puntos& cubridor, const t_puntos& cubierto);

struct t_indicadores {
  int32_t num = 0;  // solutions in the file
  double hipervolumen = 0;
  double ratio_hipervolumen = 0;  // to the reference's; NaN when that is 0
  double igd_mas = 0;
  double epsilon = 0;
  double exactos = 0;
  double cobertura = 0;  // of this front by the reference
};

t_indicadores CalcularIndicadores(const t_puntos& frente, const t_puntos& referencia, t_punto_frente ref);

// Mean, median and interquartile range (quartiles by linear interpolation between order
// statistics) of the values that are not NaN; all NaN when none is. A quantile that falls on or
// next to an infinity is that infinity; the range between two equal quartiles is 0.
struct t_resumen {
  double media = 0, mediana = 0, iqr = 0;
  int32_t n = 0;
  double q1 = 0, q3 = 0, minimo = 0, maximo = 0;
};
t_resumen Resumir(std::vector<double> valores);
