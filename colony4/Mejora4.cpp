/*
 * Improves KOLV4 paths in two ways: random swaps of one inner cell, kept or undone by comparing
 * the four objectives, and a shortcut of each Pareto member, offered back to the set. The
 * objectives are stored beside the path, so Evaluar4 has to run after each change of cells, before
 * anything is compared.
 */
#include "colony4/Mejora4.h"

#include "ants/Atajo.h"
#include "ants/Movimiento.h"
#include "ants/Sustitucion.h"
#include "colony4/Construccion4.h"
#include "model/Costes.h"
#include "colony4/Frente4.h"

namespace {

// The candidates from `desde` that are not among the first n cells of camino.
int32_t AlcanzablesFuera(const t_escenario& e, const t_celda& desde, const t_camino& camino, double salud,
                         double recursos, int32_t n, t_alcanzables& lista) {
  return AlcanzablesSi(
      e, desde, salud, recursos, [&](const t_celda& c) { return PosicionEnCamino(c, camino, n) == -1; }, lista);
}

// The four objectives, Fr, Fs and the two sums; not the path.
void CopiarValores(const t_solucion4& de, t_solucion4& a) {
  a.obj_recursos = de.obj_recursos;
  a.obj_distancia = de.obj_distancia;
  a.obj_salud = de.obj_salud;
  a.obj_visibilidad = de.obj_visibilidad;
  a.Fr = de.Fr;
  a.Fs = de.Fs;
  a.suma_recursos = de.suma_recursos;
  a.suma_salud = de.suma_salud;
}

}  // namespace

void BusquedaLocal4(t_estado_KOLV4& st, t_solucion4& s, double recursos, double salud) {
  const t_escenario& e = st.escenario;
  t_camino& camino = s.camino;
  // Swaps replace cells and never add or remove one, so the length taken here holds for all
  // attempts.
  const int32_t L = static_cast<int32_t>(camino.size());
  auto fuera = [&](const t_celda& desde, double salud_resto, double recursos_resto, t_alcanzables& lista) {
    return AlcanzablesFuera(e, desde, camino, salud_resto, recursos_resto, L, lista);
  };
  t_alcanzables A, B, C, I;
  for (int32_t intento = 0; intento < st.iteraciones_bl; ++intento) {
    const int32_t g = SorteoSustitucion(st.rnd, camino, salud, recursos, fuera, A, B, C, I);
    // An attempt without a cell to swap still uses up one of iteraciones_bl.
    if (g == 0) continue;
    const t_celda antes = camino[g];
    t_solucion4 valores_antes;  // the eight values only: its path stays empty
    CopiarValores(s, valores_antes);
    camino[g] = I[static_cast<int>(st.rnd.Random(static_cast<uint32_t>(I.size())))];
    Evaluar4(e, s);
    // A trade-off is kept: going from (5,3,2,1) to (4,4,2,1), neither side dominates, so the swap
    // stays and becomes the base of the next attempt.
    if (Domina4(valores_antes, s) || IgualObjetivos4(valores_antes, s)) {
      camino[g] = antes;
      CopiarValores(valores_antes, s);
    }
  }
}

void RefinarSoluciones4(t_estado_KOLV4& st) {
  const t_escenario& e = st.escenario;
  // Shortcuts are gathered apart because inserting changes frente4.soluciones, which the loop
  // indexes and s refers to.
  std::vector<t_solucion4> nuevas;
  for (int32_t i = 0; i < st.frente4.num; ++i) {
    const t_solucion4& s = st.frente4.soluciones[std::size_t(i)];
    if (s.camino.size() <= 2) continue;
    t_camino q = Atajar(s.camino, e.filas, e.columnas, e.configuracion);
    if (q.size() >= s.camino.size()) continue;
    t_solucion4 r;
    r.camino = std::move(q);
    Evaluar4(e, r);
    nuevas.push_back(std::move(r));
  }
  // Each insertion goes to the front, so offering from last to first leaves the accepted shortcuts
  // in the order of their originals. Each test sees the earlier insertions, so of two equal
  // shortcuts only one enters.
  for (auto it = nuevas.rbegin(); it != nuevas.rend(); ++it)
    if (NoDominada4(st.frente4, *it)) InsertarEnFrente4(st.frente4, *it);
}
