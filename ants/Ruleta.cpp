#include "ants/Ruleta.h"

using ld = long double;

double FactorPenalizacion(float tasa) { return static_cast<double>(1.0L - 9.0L * ld(tasa)); }

int32_t IndiceMayor(const double* v, int32_t m) {
  int32_t mejor = 0;
  double valor = 0;
  for (int32_t k = 0; k < m; ++k) {
    if (v[k] > valor) {
      valor = v[k];
      mejor = k;
    }
  }
  return mejor;
}

int32_t Ruleta(Aleatorio& rnd, IMensajes* mensajes, const double* v, int32_t m, double divisor) {
  double r;
  do r = rnd.Real();
  while (!(r > 0));
  double suma = 0;
  for (int32_t k = 0; k < m; ++k) {
    suma = static_cast<double>(ld(suma) + ld(v[k]) / ld(divisor));
    if (suma >= r) return k;
  }
  if (mensajes) mensajes->Mostrar(TEXTO_SIN_NODO);
  return m - 1;
}

double Normalizar(double* p, int32_t m, double S) {
  if (S == 0) S = 1;
  double T = 0;
  for (int32_t j = 0; j < m; ++j) {
    p[j] = static_cast<double>(ld(p[j]) / ld(S));
    T = static_cast<double>(ld(T) + ld(p[j]));
  }
  return T == 0 ? 1 : T;
}
