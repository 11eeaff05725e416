// The choice steps every ant rule shares, whatever its unit: exploitation, the roulette, and what
// a stuck ant does to the pheromone of its moves.
#pragma once

#include <cstdint>

#include "model/Mensajes.h"
#include "model/Numeros.h"

// The pheromone floor. Unit KOLV's pheromone never drops below it by a penalty or an evaporation;
// KOLV4 keeps no floor, and only a value that a penalty leaves at or below 0 is set to it.
constexpr double FEROMONA_MINIMA = 1e-20;

inline const char* const TEXTO_SIN_NODO = "ERROR: No se ha encontrado un nodo al que pasar de la lista de candidatos";

// 1 - 9 * tasa: the factor by which a stuck ant scales the pheromone of its moves.
double FactorPenalizacion(float tasa);

// Exploitation: the index of the largest of v[0..m-1], the first on ties (a value must be strictly
// larger than the best so far, which starts at 0 with index 0).
int32_t IndiceMayor(const double* v, int32_t m);

// Roulette over v[k] / divisor: draws until a positive number comes up, then returns the first k at
// which the running sum reaches it. When rounding keeps the sum below it, shows TEXTO_SIN_NODO and
// returns the last candidate (the message only when there is somewhere to show it).
int32_t Ruleta(Aleatorio& rnd, IMensajes* mensajes, const double* v, int32_t m, double divisor);
// The same walk for a number r drawn already.
int32_t RuletaCon(double r, IMensajes* mensajes, const double* v, int32_t m, double divisor);

// Turns the weights p[0..m-1], whose sum is S, into p[k] / S (a sum of 0 taken as 1); returns the
// sum of the quotients (0 taken as 1), the divisor that Ruleta takes.
double Normalizar(double* p, int32_t m, double S);

// ---- The same choice decided before the weights are known exactly ----
// A rule's weights are products of powers, and a power costs a hundred times a product; but a
// choice seldom depends on a weight's last bits. So a rule may draw first, decide on weights known
// to within a bound, and work out the exact weights only when that bound leaves the choice open.

// The draws of a pseudo-random proportional choice (or of a plain roulette), in the order of
// ElegirProporcional and Ruleta.
struct t_sorteo {
  bool ruleta = false;
  double r = 0;
};
// The roulette's number: the generator's reals until a positive one.
inline double NumeroRuleta(Aleatorio& rnd) {
  double r;
  do r = rnd.Real();
  while (!(r > 0));
  return r;
}
// q, then the roulette's number when q > q0. Inline: it is drawn at every step of every ant.
inline t_sorteo SortearProporcional(Aleatorio& rnd, float q0) {
  t_sorteo s;
  s.ruleta = rnd.Real() > q0;
  if (s.ruleta) s.r = NumeroRuleta(rnd);
  return s;
}
// The roulette's number alone.
t_sorteo SortearRuleta(Aleatorio& rnd);

// The candidate that the draws s choose over weights whose exact values p[k] (the doubles the rule
// computes) lie within a relative `error` of a[k]; -1 when the bound leaves the choice open, or a
// message could be due. An exact 0 in a must be an exact 0 of the rule.
int32_t DecidirProporcional(const t_sorteo& s, const double* a, int32_t m, double error);

// The choice from the exact weights p[0..m-1] (sum S) and the draws s: Normalizar, then the
// roulette or the largest, as ElegirProporcional does.
int32_t ElegirConSorteo(IMensajes* mensajes, const t_sorteo& s, double* p, int32_t m, double S);
