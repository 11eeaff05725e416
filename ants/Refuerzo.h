// The global update of a pheromone table along a path, and the stop test after an iteration, as
// every colony does them.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "ants/Contexto.h"
#include "ants/TablaPaginada.h"
#include "model/TablaMovimientos.h"
#include "model/Tipos.h"

// Evaporates and reinforces one table along a path: each move's entry becomes
// (1 - rho) * t + rho / divisor. A divisor of zero (a path costing nothing) would deposit without
// bound, so the table is then left alone (and so for a divisor that is not a number).
void Reforzar(t_tabla_movimientos& tabla, const t_camino& camino, long double divisor, long double rho);
// The same on the N tables of a paged set at once, table k by divisores[k].
template <int N>
void Reforzar(t_tablas_paginadas<N>& tablas, const t_camino& camino,
              const std::array<long double, std::size_t(N)>& divisores, long double rho) {
  // The two terms that do not change along the path, each computed as the formula writes it.
  bool deposita[N];
  long double deposito[N];
  const long double queda = 1.0L - rho;
  for (int k = 0; k < N; ++k) {
    deposita[k] = !(divisores[std::size_t(k)] == 0 || std::isnan(divisores[std::size_t(k)]));
    deposito[k] = deposita[k] ? rho / divisores[std::size_t(k)] : 0;
  }
  bool todas = true;
  for (int k = 0; k < N; ++k) todas = todas && deposita[k];
  for (std::size_t j = 0; j + 1 < camino.size(); ++j) {
    double* celda = tablas.Celda(camino[j]);
    double* t =
        celda + t_tablas_paginadas<N>::Lugar(0, std::size_t(t_tablas_paginadas<N>::Movida(camino[j], camino[j + 1])));
    static_assert(t_tablas_paginadas<N>::Lugar(1, 0) == 1, "a move's N entries lie together");
    // Every table deposits, but along paths that cost nothing somewhere.
    if (todas)
      for (int k = 0; k < N; ++k) t[k] = static_cast<double>(queda * static_cast<long double>(t[k]) + deposito[k]);
    else
      for (int k = 0; k < N; ++k)
        if (deposita[k]) t[k] = static_cast<double>(queda * static_cast<long double>(t[k]) + deposito[k]);
  }
}
// A cost as the global updates divide by it: F / (2 ev) + F / 2, ev the objective's zone weight.
double CosteRefuerzo(double F, long double ev);

// After `hechas` iterations: whether the run's continuar asks to stop there (detenida is then set).
inline bool Detener(t_contexto_ejecucion& c, int32_t hechas) {
  if (!c.continuar || c.continuar(hechas)) return false;
  c.detenida = true;
  return true;
}
