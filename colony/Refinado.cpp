/*
 * Shortens the paths of the Pareto set, evaluates those that lost cells and offers the
 * non-dominated ones back to it.
 */
#include "colony/Refinado.h"

#include "model/Costes.h"
#include "colony/Frente.h"

void RefinarSoluciones(t_estado_KOLV& st) {
  const t_escenario& e = st.escenario;
  // Collected apart because inserting while walking st.frente.soluciones could invalidate the
  // loop.
  std::vector<t_solucion> nuevas;
  for (const t_solucion& s : st.frente.soluciones) {
    if (s.camino.size() <= 2) continue;
    t_camino q = Atajar(s.camino, e.filas, e.columnas, e.configuracion);
    if (q.size() >= s.camino.size()) continue;
    t_solucion r;
    r.camino = std::move(q);
    if (e.modo_mono)
      EvaluarMono(e, r);
    else
      Evaluar(e, r);
    nuevas.push_back(std::move(r));
  }
  for (auto it = nuevas.rbegin(); it != nuevas.rend(); ++it)
    if (NoDominada(st, *it)) InsertarEnFrente(st, *it);
}
