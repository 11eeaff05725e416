/*
 * Rounds extended-precision values, raises bases to powers and looks up terrain costs. An exponent
 * is classified once on construction, and Potencia then uses either the logarithm-free
 * PotenciaSencilla or exp(e * log(base)).
 */
#include "model/Numeros.h"

#include <cmath>

int64_t Round(long double v) { return static_cast<int64_t>(std::nearbyintl(v)); }

int64_t Trunc(long double v) { return static_cast<int64_t>(v); }

t_exponente::t_exponente(long double exponente)
    : valor(exponente), valor_doble(static_cast<double>(exponente)), mitad(exponente == 0.5L) {
  if (exponente == 0)
    clase = t_clase::cero;
  else if (exponente == 1)
    clase = t_clase::uno;
  else if (std::truncl(exponente) == exponente && fabsl(exponente) <= 2147483647.0L) {
    // An exponent of -3 is kept as size 3 plus a sign; the power loop runs on the size and inverts
    // at the end.
    clase = t_clase::entero;
    negativo = exponente < 0;
    entero = static_cast<uint64_t>(negativo ? -exponente : exponente);
  } else {
    clase = t_clase::real;
  }
}

long double Potencia(long double base, const t_exponente& e) {
  // PotenciaSencilla calls back for real exponents, but returns 0 for a zero base with a positive
  // exponent first, so the two cannot recurse endlessly.
  if (e.clase != t_exponente::t_clase::real || (base == 0 && e.valor > 0)) return PotenciaSencilla(base, e);
  return expl(e.valor * logl(base));
}

long double Potencia(long double base, long double exponente) { return Potencia(base, t_exponente(exponente)); }

double CosteSaludTerreno(uint8_t tipo) {
  switch (tipo) {
    case 0: return COSTE_SALUD_AGUA;
    case 1: return COSTE_SALUD_NORMAL;
    case 2: return COSTE_SALUD_BOSQUE;
    default: return COSTE_SALUD_OBSTACULO;
  }
}

double CosteRecursosTerreno(uint8_t tipo) {
  switch (tipo) {
    case 0: return COSTE_RECURSOS_AGUA;
    case 1: return COSTE_RECURSOS_NORMAL;
    case 2: return COSTE_RECURSOS_BOSQUE;
    default: return COSTE_RECURSOS_OBSTACULO;
  }
}
