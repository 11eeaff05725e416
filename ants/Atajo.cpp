#include "ants/Atajo.h"

#include "model/Costes.h"

t_camino Atajar(const t_camino& p, int32_t filas, int32_t columnas, const t_configuracion& cf) {
  const int32_t n = static_cast<int32_t>(p.size());
  t_camino q;
  if (n == 0) return q;
  q.push_back(p[0]);
  int32_t c = 0;
  while (c < n - 1) {
    int32_t j = c + 1;
    for (int32_t k = n - 1; k >= c + 2; --k) {
      // A jump the unit could not step would leave a path no unit can walk.
      if (SonVecinas(p[c].y, p[c].x, p[k].y, p[k].x, filas, columnas) && !EsObstaculo(p[c], p[k], cf)) {
        j = k;
        break;
      }
    }
    q.push_back(p[j]);
    c = j;
  }
  return q;
}
