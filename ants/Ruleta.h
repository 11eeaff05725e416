// The choice steps every ant rule shares, whatever its unit: exploitation, the roulette, and what
// a stuck ant does to the pheromone of its moves.
#pragma once

#include <cstdint>

#include "model/Mensajes.h"
#include "model/Numeros.h"

// Pheromone never drops below this by a penalty or an evaporation.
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

// Turns the weights p[0..m-1], whose sum is S, into p[k] / S (a sum of 0 taken as 1); returns the
// sum of the quotients (0 taken as 1), the divisor that Ruleta takes.
double Normalizar(double* p, int32_t m, double S);
