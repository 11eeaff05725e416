/*
 * Scores paths on four objectives, smaller being better, and maintains the Pareto set. A solution
 * goes through Evaluar4 first, then NoDominada4 decides whether it may enter, and
 * InsertarEnFrente4 adds it and drops what it dominates.
 */
#include "colony4/Frente4.h"

#include <utility>

#include "model/Configuracion.h"
#include "model/Costes.h"

using ld = long double;

void Evaluar4(const t_escenario& e, t_solucion4& s) {
  const ld ev1 = e.configuracion.CTEPOND_EV1_ZVO;
  const ld ev2 = e.configuracion.CTEPOND_EV2_ZVO;
  s.obj_recursos = s.obj_distancia = s.obj_salud = s.obj_visibilidad = 0;
  s.Fr = s.Fs = s.suma_recursos = s.suma_salud = 0;
  const t_camino& p = s.camino;
  // Without a step the zeros stand; going on with one cell would make pasos 0, and an empty path
  // would wrap size() - 1.
  if (p.size() < 2) return;
  const ld pasos = ld(p.size() - 1);
  for (std::size_t k = 1; k < p.size(); ++k) {
    const double r = CosteRecursos(p[k - 1], p[k]);
    const double c = CosteSalud(p[k - 1], p[k]);
    const ld exposicion = 1.0L - ld(e.Zvo(p[k].y, p[k].x));
    s.obj_recursos = static_cast<double>(ld(s.obj_recursos) + ld(r));
    s.suma_recursos = static_cast<double>(ld(s.suma_recursos) + ld(r));
    // Adds up to the mean distance to the destination over the cells stepped onto: distances 2, 1
    // and 0 in three steps give 1.
    s.obj_distancia = static_cast<double>(ld(s.obj_distancia) + ld(DistanciaCeldas(p[k], e.destino)) / pasos);
    s.obj_salud = static_cast<double>(ld(s.obj_salud) + ld(c));
    s.suma_salud = static_cast<double>(ld(s.suma_salud) + ld(c));
    s.obj_visibilidad = static_cast<double>(ld(s.obj_visibilidad) + exposicion);
    // The grouping of Evaluar, so that both units give the same Fr and Fs.
    s.Fr = static_cast<double>((ld(s.Fr) + ld(r)) + exposicion * ev1);
    s.Fs = static_cast<double>((ld(s.Fs) + ld(c)) + exposicion * ev2);
  }
}

bool Domina4(const t_solucion4& a, const t_solucion4& b) {
  const auto oa = a.Objetivos(), ob = b.Objetivos();
  bool menor = false;
  for (int k = 0; k < NUM_OBJETIVOS; ++k) {
    if (oa[k] > ob[k]) return false;
    if (oa[k] < ob[k]) menor = true;
  }
  // Equal objectives do not dominate: (1,2,3,4) beats (1,2,3,5) but not itself.
  return menor;
}

bool IgualObjetivos4(const t_solucion4& a, const t_solucion4& b) { return a.Objetivos() == b.Objetivos(); }

bool NoDominada4(const t_frente_pareto4& frente, const t_solucion4& s) {
  for (int32_t i = 0; i < frente.num; ++i) {
    const t_solucion4& t = frente.soluciones[std::size_t(i)];
    // On an exact tie the solution already held stays, even if the new path differs.
    if (Domina4(t, s) || IgualObjetivos4(t, s)) return false;
  }
  return true;
}

// Does not check s itself, so the caller must have had true from NoDominada4. The new solution
// goes first and the survivors keep their order behind it.
void InsertarEnFrente4(t_frente_pareto4& frente, const t_solucion4& s) {
  std::vector<t_solucion4> nuevo;
  nuevo.reserve(std::size_t(frente.num) + 1);
  nuevo.push_back(s);
  for (int32_t i = 0; i < frente.num; ++i) {
    t_solucion4& t = frente.soluciones[std::size_t(i)];
    // Moving empties the old entries, which is harmless as the whole vector is replaced below.
    if (!Domina4(s, t)) nuevo.push_back(std::move(t));
  }
  frente.soluciones = std::move(nuevo);
  frente.num = static_cast<int32_t>(frente.soluciones.size());
}
