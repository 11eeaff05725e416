/*
 * Keeps the solutions of a run that do not dominate each other. Call NoDominada first:
 * InsertarEnFrente adds s without checking it.
 */
#include "colony/Frente.h"

#include <utility>

bool NoDominada(const t_estado_KOLV& st, const t_solucion& s) {
  for (const t_solucion& a : st.frente.soluciones) {
    if (s.Fr >= a.Fr && s.Fs > a.Fs) return false;
    if (s.Fr > a.Fr && s.Fs >= a.Fs) return false;
    // The tests above need one strict inequality, so a solution with equal values has to be
    // refused here.
    if (s.Fr == a.Fr && s.Fs == a.Fs) return false;
  }
  return true;
}

void InsertarEnFrente(t_estado_KOLV& st, const t_solucion& s) {
  std::vector<t_solucion> nuevo;
  nuevo.reserve(st.frente.soluciones.size() + 1);
  nuevo.push_back(s);
  for (t_solucion& a : st.frente.soluciones) {
    const bool dominada = (s.Fr <= a.Fr && s.Fs < a.Fs) || (s.Fr < a.Fr && s.Fs <= a.Fs);
    if (!dominada) nuevo.push_back(std::move(a));
  }
  st.frente.soluciones = std::move(nuevo);
  st.frente.num = static_cast<int32_t>(st.frente.soluciones.size());
}
