/*
 * Runs the four-objective colony from its initial pheromones to its Pareto set. Colonia4 fills the
 * tables, then gives IterarColonia the callbacks that reset the ants, build a path, evaluate and
 * file it, and reinforce the pheromones. They work on the same st: a path built in an ant is
 * scored in place and copied into frente4, which the global update reads.
 */
#include "colony4/Colonia4.h"

#include <algorithm>
#include <cmath>

#include "ants/Iteraciones.h"
#include "ants/Refuerzo.h"
#include "model/Configuracion.h"
#include "colony4/Construccion4.h"
#include "colony4/Frente4.h"
#include "colony4/Mejora4.h"

using ld = long double;

std::array<float, NUM_OBJETIVOS> Tau0_4(int32_t filas, int32_t columnas) {
  // Widened before multiplying, so rows times columns cannot overflow int32_t. A 10 x 10 map has
  // 100 cells and gives about 0.002, 0.000707, 0.00125 and 0.01.
  const ld r = filas, c = columnas;
  const ld celdas = r * c;
  return {
      static_cast<float>(1.0L / (celdas * 5.0L)),
      static_cast<float>(1.0L / (sqrtl(r * r + c * c) * r * c)),
      static_cast<float>(1.0L / (celdas * 8.0L)),
      static_cast<float>(1.0L / celdas),
  };
}

void InicializarFeromona4(t_estado_KOLV4& st, const std::array<float, NUM_OBJETIVOS>& tau0) {
  std::array<double, NUM_OBJETIVOS> v;
  for (int k = 0; k < NUM_OBJETIVOS; ++k) v[std::size_t(k)] = tau0[std::size_t(k)];
  st.feromona4.Rellenar(v);
}

void ReiniciarHormigas4(t_estado_KOLV4& st, double salud, double recursos) {
  for (t_hormiga4& h : st.hormigas4) {
    h.salud = salud;
    h.recursos = recursos;
    t_solucion4& s = h.solucion;
    s.obj_recursos = s.obj_distancia = s.obj_salud = s.obj_visibilidad = 0;
    s.Fr = s.Fs = 0;
    s.camino.clear();
  }
}

void ActualizacionGlobal4(t_estado_KOLV4& st) {
  const ld rho = st.escenario.configuracion.RHO;
  for (int32_t i = 0; i < st.frente4.num; ++i) {
    const t_solucion4& s = st.frente4.soluciones[std::size_t(i)];
    std::array<double, NUM_OBJETIVOS> o = s.Objetivos();
    // A one-step path lies at distance 0 and a fully hidden one has no exposure.
    if (o[1] == 0) o[1] = 0.1;
    if (o[3] == 0) o[3] = 0.1;
    // Only cells that cost nothing give a zero here; such a solution deposits nothing there.
    std::array<ld, NUM_OBJETIVOS> divisores;
    for (int k = 0; k < NUM_OBJETIVOS; ++k) divisores[std::size_t(k)] = o[std::size_t(k)];
    Reforzar(st.feromona4, s.camino, divisores, rho);
  }
}

void Colonia4(t_estado_KOLV4& st) {
  t_escenario& e = st.escenario;
  st.tau0_4 = Tau0_4(e.filas, e.columnas);
  InicializarFeromona4(st, st.tau0_4);
  // The vector only grows, so it may hold more ants than num_hormigas. The max matters because a
  // count of -1 cast to size_t would be huge and force a resize.
  if (st.hormigas4.size() < std::size_t(std::max(st.num_hormigas, 0)))
    st.hormigas4.resize(std::size_t(st.num_hormigas));
  // Cleared here because the driver reads it after the colony, and an earlier run's stop must not
  // count.
  st.detenida = false;
  IterarColonia(
      st, [&] { ReiniciarHormigas4(st, st.salud_unidad, st.recursos_unidad); },
      [&](int32_t k) { return ConstruirCamino4(st, st.hormigas4[std::size_t(k)], e.origen, e.destino) == 1; },
      [&](int32_t k) {
        t_solucion4& s = st.hormigas4[std::size_t(k)].solucion;
        // The reset left the objectives at zero, so they must be computed before NoDominada4
        // compares them.
        Evaluar4(e, s);
        if (st.busqueda_local) BusquedaLocal4(st, s, st.recursos_unidad, st.salud_unidad);
        if (NoDominada4(st.frente4, s)) InsertarEnFrente4(st.frente4, s);
      },
      [&](int32_t) { ActualizacionGlobal4(st); });
}
