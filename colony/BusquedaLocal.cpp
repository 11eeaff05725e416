/*
 * Tries to improve a solution in place by replacing one cell of its path at a time. Each attempt
 * draws a position and a substitute, evaluates the whole path again, and undoes the change if the
 * result is dominated or equal. The path's length never changes, and the stamps, when in use, must
 * always describe the current path.
 */
#include "colony/BusquedaLocal.h"

#include "colony/Construccion.h"
#include "model/Costes.h"

namespace {

void Reevaluar(const t_estado_KOLV& st, t_solucion& s) {
  if (st.escenario.modo_mono)
    EvaluarMono(st.escenario, s);
  else
    Evaluar(st.escenario, s);
}

}  // namespace

void BusquedaLocal(t_estado_KOLV& st, t_solucion& s, double recursos, double salud) {
  t_camino& camino = s.camino;
  const int32_t L = static_cast<int32_t>(camino.size());
  t_alcanzables A, B, C, I;
  // The path test by stamps when the path's cells can carry them (each on the grid, once): a
  // replacement is never on the path, so the stamps follow each change and its undo.
  const bool sellos = st.iteraciones_bl > 0 && L >= 3 && !st.forma_literal && !st.camino_por_recorrido &&
                      MarcarCaminoEntero(st, camino);
  auto alcanzables = [&](const t_celda& desde, double salud_resto, double recursos_resto, t_alcanzables& lista) {
    if (!sellos) return Alcanzables(st, desde, true, camino, salud_resto, recursos_resto, L, lista);
    return AlcanzablesSi(
        st, desde, salud_resto, recursos_resto, [&](const t_celda& c) { return !EstaEnCamino(st, c, camino, L); },
        lista);
  };
  for (int32_t intento = 0; intento < st.iteraciones_bl; ++intento) {
    const int32_t g = SorteoSustitucion(st.rnd, camino, salud, recursos, alcanzables, A, B, C, I);
    // Position 0 means that no replacement was found; the attempt is still spent.
    if (g == 0) continue;
    const t_celda antes = camino[g];
    const double Fr = s.Fr, Fs = s.Fs, suma_recursos = s.suma_recursos, suma_salud = s.suma_salud;
    camino[g] = I[static_cast<int>(st.rnd.Random(static_cast<uint32_t>(I.size())))];
    if (sellos) {
      DesmarcarEnCamino(st, antes);
      MarcarEnCamino(st, camino[g]);
    }
    Reevaluar(st, s);
    // An equal result is undone as well. From (10, 5), a change to (9, 7) stays because neither
    // dominates, while (10, 6) and (10, 5) are reverted.
    const bool peor = (s.Fr >= Fr && s.Fs > Fs) || (s.Fr > Fr && s.Fs >= Fs) || (s.Fr == Fr && s.Fs == Fs);
    if (peor) {
      if (sellos) {
        DesmarcarEnCamino(st, camino[g]);
        MarcarEnCamino(st, antes);
      }
      camino[g] = antes;
      // Restoring the saved values avoids another evaluation.
      s.Fr = Fr;
      s.Fs = Fs;
      s.suma_recursos = suma_recursos;
      s.suma_salud = suma_salud;
    }
  }
}
