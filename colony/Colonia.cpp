/*
 * Sets up and runs an ant colony that keeps one pheromone table per goal in `st`. Colonia fills
 * both tables, then gives IterarColoniaFrente one callback that builds the path of ant k and
 * another that reinforces the tables from the solutions in st.frente.
 */
#include "colony/Colonia.h"

#include <algorithm>
#include <cmath>

#include "colony/BusquedaLocal.h"
#include "model/Configuracion.h"
#include "colony/Construccion.h"
#include "model/Costes.h"
#include "colony/Frente.h"

using ld = long double;

void InicializarFeromona(t_estado_KOLV& st, float tau_r, float tau_s) {
  st.feromona_r.Rellenar(static_cast<double>(tau_r));
  st.feromona_s.Rellenar(static_cast<double>(tau_s));
}

void ReiniciarHormigas(t_estado_KOLV& st, double salud, double recursos) {
  for (t_hormiga& h : st.hormigas) {
    h.salud = salud;
    h.recursos = recursos;
    h.solucion.Fr = 0;
    h.solucion.Fs = 0;
    h.solucion.camino.clear();
  }
}

void PrepararHormigas(t_estado_KOLV& st) {
  // The list only grows, so it can hold more ants than num_hormigas. A negative count is taken as
  // 0 before the cast, which would otherwise turn it into a huge size.
  if (st.hormigas.size() < static_cast<std::size_t>(std::max(st.num_hormigas, 0)))
    st.hormigas.resize(static_cast<std::size_t>(st.num_hormigas));
  st.detenida = false;
}

void ActualizacionGlobal(t_estado_KOLV& st) {
  const t_configuracion& cf = st.escenario.configuracion;
  const ld rho = cf.RHO;
  for (const t_solucion& s : st.frente.soluciones) {
    Reforzar(st.feromona_r, s.camino, CosteRefuerzo(s.Fr, cf.CTEPOND_EV1_ZVO), rho);
    Reforzar(st.feromona_s, s.camino, CosteRefuerzo(s.Fs, cf.CTEPOND_EV2_ZVO), rho);
  }
}

void Colonia(t_estado_KOLV& st) {
  const t_escenario& e = st.escenario;
  const ld celdas = ld(e.filas) * ld(e.columnas);
  st.tau0_r = static_cast<float>(1.0L / (celdas * 5.0L));
  st.tau0_s = static_cast<float>(1.0L / (celdas * 8.0L));
  InicializarFeromona(st, static_cast<float>(st.tau0_r), static_cast<float>(st.tau0_s));
  IterarColoniaFrente(
      st, [&](int32_t k) { return ConstruirCamino(st, st.hormigas[std::size_t(k)], e.origen, e.destino); },
      [&] { ActualizacionGlobal(st); });
}
