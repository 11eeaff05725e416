#include "model/Numeros.h"

#include <cmath>

int64_t Round(long double v) { return static_cast<int64_t>(std::nearbyintl(v)); }

int64_t Trunc(long double v) { return static_cast<int64_t>(v); }

long double Potencia(long double base, long double exponente) {
  if (exponente == 0) return 1;
  if (base == 0 && exponente > 0) return 0;
  if (std::truncl(exponente) == exponente && fabsl(exponente) <= 2147483647.0L) {
    const bool negativo = exponente < 0;
    uint64_t n = static_cast<uint64_t>(fabsl(exponente));
    long double resultado = 1, x = base;
    while (n != 0) {
      if (n & 1u) resultado *= x;
      x *= x;
      n >>= 1;
    }
    return negativo ? 1 / resultado : resultado;
  }
  return expl(exponente * logl(base));
}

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
