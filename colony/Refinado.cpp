/*
 * Shortens the paths of the Pareto set by skipping cells between neighbours, then costs the
 * shorter paths and offers them to the same set.
 */
#include "Refinado.h"

#include "Costes.h"
#include "Frente.h"

t_camino Atajar(const t_camino& p, int32_t filas, int32_t columnas) {
  const int32_t n = static_cast<int32_t>(p.size());
  t_camino q;
  if (n == 0) return q;
  q.push_back(p[0]);
  int32_t c = 0;
  while (c < n - 1) {
    int32_t j = c + 1;
    // Scanning from the end makes the first hit the longest jump. With n = 6 and c = 0 it tries 5,
    // 4, 3 and 2; if none fits, j stays at 1, the next cell.
    for (int32_t k = n - 1; k >= c + 2; --k) {
      // A jump the unit could not step would leave a path no unit can walk.
      if (SonVecinas(p[c].y, p[c].x, p[k].y, p[k].x, filas, columnas) && !EsObstaculo(p[c], p[k])) {
        j = k;
        break;
      }
    }
    q.push_back(p[j]);
    c = j;
  }
  return q;
}

void RefinarSoluciones(t_estado_KOLV& st) {
  const t_escenario& e = st.escenario;
  // Collected apart because inserting into the set during the loop could invalidate its iterators.
  std::vector<t_solucion> nuevas;
  for (const t_solucion& s : st.frente.soluciones) {
    if (s.camino.size() <= 2) continue;
    t_camino q = Atajar(s.camino, e.filas, e.columnas);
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
