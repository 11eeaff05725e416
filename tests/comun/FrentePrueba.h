// Checks on a Pareto set that the run tests of both units share.
#pragma once

#include "model/Tipos.h"

// True when the set is ordered by Fr (por_fr) or by Fs, ascending.
inline bool OrdenadoPor(const t_frente_pareto& f, bool por_fr) {
  for (int i = 1; i < f.num; ++i) {
    const auto& a = f.soluciones[i - 1];
    const auto& b = f.soluciones[i];
    if ((por_fr ? a.Fr : a.Fs) > (por_fr ? b.Fr : b.Fs)) return false;
  }
  return true;
}
