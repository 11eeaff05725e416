#include "Mejora4.h"

#include "Construccion.h"
#include "Construccion4.h"
#include "Costes.h"
#include "Frente4.h"
#include "Refinado.h"

namespace {

bool Contiene(const t_alcanzables& lista, const t_celda& c) {
  for (const t_celda& x : lista)
    if (x.x == c.x && x.y == c.y) return true;
  return false;
}

// The candidates from `desde` that are not among the first n cells of camino.
int32_t AlcanzablesFuera(const t_escenario& e, const t_celda& desde, const t_camino& camino, double salud,
                         double recursos, int32_t n, t_alcanzables& lista) {
  return AlcanzablesSi(
      e, desde, salud, recursos,
      [&](const t_celda& c) { return PosicionEnCamino(c, camino, n) == -1; }, lista);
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
  using ld = long double;
  const t_escenario& e = st.escenario;
  t_camino& camino = s.camino;
  const int32_t L = static_cast<int32_t>(camino.size());
  t_alcanzables A, B, C, I;
  for (int32_t intento = 0; intento < st.iteraciones_bl; ++intento) {
    const int32_t g = static_cast<int32_t>(st.rnd.Random(static_cast<uint32_t>(L >= 2 ? L - 2 : 0))) + 1;
    // Without an inner cell the draw is all an attempt does.
    if (L < 3) continue;
    const double cr = CosteCaminoRecursos(camino, 0, g);
    const double cs = CosteCaminoSalud(camino, 0, g);
    const double salud_resto = static_cast<double>(ld(salud) - ld(cs));
    const double recursos_resto = static_cast<double>(ld(recursos) - ld(cr));
    if (AlcanzablesFuera(e, camino[g], camino, salud_resto, recursos_resto, L, A) == 0) continue;
    if (AlcanzablesFuera(e, camino[g + 1], camino, salud_resto, recursos_resto, L, B) == 0) continue;
    if (AlcanzablesFuera(e, camino[g - 1], camino, salud_resto, recursos_resto, L, C) == 0) continue;
    I.clear();
    for (const t_celda& c : A)
      if (Contiene(B, c) && Contiene(C, c)) I.push_back(c);
    if (I.empty()) continue;

    const t_celda antes = camino[g];
    t_solucion4 valores_antes;  // the eight values only: its path stays empty
    CopiarValores(s, valores_antes);
    camino[g] = I[static_cast<int>(st.rnd.Random(static_cast<uint32_t>(I.size())))];
    Evaluar4(e, s);
    if (Domina4(valores_antes, s) || IgualObjetivos4(valores_antes, s)) {
      camino[g] = antes;
      CopiarValores(valores_antes, s);
    }
  }
}

void RefinarSoluciones4(t_estado_KOLV4& st) {
  const t_escenario& e = st.escenario;
  std::vector<t_solucion4> nuevas;
  for (int32_t i = 0; i < st.frente4.num; ++i) {
    const t_solucion4& s = st.frente4.soluciones[std::size_t(i)];
    if (s.camino.size() <= 2) continue;
    t_camino q = Atajar(s.camino, e.filas, e.columnas);
    if (q.size() >= s.camino.size()) continue;
    t_solucion4 r;
    r.camino = std::move(q);
    Evaluar4(e, r);
    nuevas.push_back(std::move(r));
  }
  for (auto it = nuevas.rbegin(); it != nuevas.rend(); ++it)
    if (NoDominada4(st.frente4, *it)) InsertarEnFrente4(st.frente4, *it);
}
