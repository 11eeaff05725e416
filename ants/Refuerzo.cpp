#include "ants/Refuerzo.h"

#include <cmath>

using ld = long double;

void Reforzar(t_tabla_movimientos& tabla, const t_camino& camino, ld divisor, ld rho) {
  if (divisor == 0 || std::isnan(divisor)) return;
  // The two terms that do not change along the path, each computed as the formula writes it.
  const ld queda = 1.0L - rho, deposito = rho / divisor;
  for (std::size_t k = 0; k + 1 < camino.size(); ++k) {
    double& t = tabla.Mov(camino[k], camino[k + 1]);
    t = static_cast<double>(queda * ld(t) + deposito);
  }
}

double CosteRefuerzo(double F, ld ev) { return static_cast<double>(ld(F) / (2.0L * ev) + ld(F) / 2.0L); }
