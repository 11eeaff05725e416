/*
 * Runs a colony whose ants weight moves by one shared pheromone and two heuristics raised to
 * λ-dependent exponents. ColoniaMOACS sets the starting pheromone, then hands IterarColoniaFrente
 * two callbacks: one builds an ant's path, the other closes the iteration by wiping the table or
 * reinforcing it. λ, the table and tau0_unica live in the run state, so λ must be set before an
 * ant's exponents are taken and restored before the closing step reads it.
 */
#include "colony/MOACS.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "colony/BusquedaLocal.h"
#include "colony/Colonia.h"
#include "model/Configuracion.h"
#include "colony/Construccion.h"
#include "model/Costes.h"
#include "colony/EjecucionComun.h"
#include "colony/Frente.h"

using ld = long double;

namespace {

// The health table is never read by MOACS; this value marks it as unused.
constexpr float FEROMONA_SIN_USO = -1.0f;

// The initial value that the Pareto set proposes, 1 / (A_r^λ × filas × columnas × A_s^(1-λ)); false
// when its denominator is 0 or not finite.
bool Tau0DelFrente(const t_estado_KOLV& st, float& t) {
  const auto& s = st.frente.soluciones;
  double suma_r = 0, suma_s = 0;
  // Costs are averaged per cell of each path first, then over the set: Fr of 30 and 50 on ten-cell
  // paths give 3 and 5, so A_r is 4.
  for (const t_solucion& x : s) {
    const ld celdas = static_cast<ld>(x.camino.size());
    suma_r = static_cast<double>(ld(suma_r) + ld(x.Fr) / celdas);
    suma_s = static_cast<double>(ld(suma_s) + ld(x.Fs) / celdas);
  }
  const ld n = static_cast<ld>(s.size());
  const double A_r = static_cast<double>(ld(suma_r) / n);
  const double A_s = static_cast<double>(ld(suma_s) / n);
  const ld l = st.lambda;
  const ld denominador =
      Potencia(A_r, l) * ld(st.escenario.filas) * ld(st.escenario.columnas) * Potencia(A_s, 1.0L - l);
  if (denominador == 0 || !std::isfinite(denominador)) return false;
  t = static_cast<float>(1.0L / denominador);
  return true;
}

}  // namespace

t_exponentes_moacs ExponentesMOACS(t_estado_KOLV& st) {
  const t_configuracion& cf = st.escenario.configuracion;
  const ld l = st.lambda;
  // λ splits BETA between the heuristics: with BETA 2 and λ 0.25 the exponents are 0.5 and 1.5.
  const ld beta_r = ld(cf.BETA) * l, beta_s = ld(cf.BETA) * (1.0L - l);
  const t_cache_potencias::t_clave r = st.potencias.cache.Exponente(beta_r), s = st.potencias.cache.Exponente(beta_s);
  return {beta_r, beta_s, r, s, FormaPotencia(r), FormaPotencia(s)};
}

int32_t IndiceReglaMOACS(t_estado_KOLV& st, const t_exponentes_moacs& ex, const t_celda& actual,
                         const t_alcanzables& candidatos, const std::size_t* mov, int32_t m) {
  std::array<double, 6> p;
  // The fast form finds the moves through mov alone; the literal form below looks them up from
  // actual and candidatos.
  if (PotenciasMemorizadas(st)) {
    t_potencias& pot = st.potencias;
    t_cache_potencias& c = pot.cache;
    const double* fr = st.feromona_r.Datos();
    const double* hr = st.heuristica_r.Datos();
    const double* hs = st.heuristica_s.Datos();
    ConForma(ex.forma_r, [&](auto r) {
      ConForma(ex.forma_s, [&](auto s) {
        for (int32_t j = 0; j < m; ++j) {
          const std::size_t i = mov[j];
          p[j] = static_cast<double>(ld(fr[i]) * Factor<r()>(c, pot.heuristica_r, i, ex.r, hr[i]) *
                                     Factor<s()>(c, pot.heuristica_s, i, ex.s, hs[i]));
        }
      });
    });
    // A single candidate of weight 0 is taken without a draw (the sum of one weight is the weight).
    if (m == 1 && p[0] == 0) return 0;
    return ElegirProporcional(st, p.data(), m);
  }
  double S = 0;
  for (int32_t j = 0; j < m; ++j) {
    const t_celda& c = candidatos[j];
    p[j] = static_cast<double>(ld(st.feromona_r.Mov(actual, c)) * Potencia(st.heuristica_r.Mov(actual, c), ex.beta_r) *
                               Potencia(st.heuristica_s.Mov(actual, c), ex.beta_s));
    S = static_cast<double>(ld(S) + ld(p[j]));
  }
  // Same shortcut as in the fast form: ElegirProporcional consumes random numbers, so skipping it
  // in only one form would shift the later draws.
  if (S == 0 && m == 1) return 0;
  return ElegirProporcional(st, p.data(), m, S);
}

void ActualizacionLocalMOACS(t_estado_KOLV& st, const t_celda& a, const t_celda& b) {
  ActualizacionLocalUnica(st, st.escenario.configuracion.RHO, st.feromona_r.IndiceMov(a, b));
}

void ActualizacionGlobalMOACS(t_estado_KOLV& st) {
  const t_configuracion& cf = st.escenario.configuracion;
  for (const t_solucion& s : st.frente.soluciones) {
    const ld divisor = ld(CosteRefuerzo(s.Fr, cf.CTEPOND_EV1_ZVO)) * ld(CosteRefuerzo(s.Fs, cf.CTEPOND_EV2_ZVO));
    Reforzar(st.feromona_r, s.camino, divisor, cf.RHO);
  }
}

bool ConstruirCaminoMOACS(t_estado_KOLV& st, t_hormiga& hormiga, const t_celda& origen, const t_celda& destino) {
  return ConstruirCaminoUnica<IndiceReglaMOACS>(st, hormiga, origen, destino, st.escenario.configuracion.RHO,
                                                ExponentesMOACS(st));
}

void ColoniaMOACS(t_estado_KOLV& st) {
  const t_escenario& e = st.escenario;
  {
    const ld l = st.lambda;
    // With λ = 1 on a 20 by 10 map this is 1 / (5 × 200) = 0.001.
    st.tau0_unica =
        static_cast<float>(1.0L / (Potencia(5.0L, l) * ld(e.filas) * ld(e.columnas) * Potencia(8.0L, 1.0L - l)));
  }
  InicializarFeromona(st, st.tau0_unica, FEROMONA_SIN_USO);
  const float lambda0 = st.lambda;
  const bool por_hormiga = st.orden_lambda == "pLBD";
  IterarColoniaFrente(
      st,
      [&](int32_t k) {
        // λ has to change before the path is built, because ExponentesMOACS reads it there; with
        // five ants, hormiga_actual 1 gets 0.25.
        if (por_hormiga) st.lambda = LambdaHormiga(st);
        return ConstruirCaminoMOACS(st, st.hormigas[std::size_t(k)], e.origen, e.destino);
      },
      [&] {
        // Tau0DelFrente reads st.lambda, so the run's own λ must be back first, not the last
        // ant's.
        if (por_hormiga) st.lambda = lambda0;
        // An empty set would make the averages 0 / 0, and it has no path to deposit.
        if (st.frente.num == 0) return;
        float t = 0;
        // Strictly greater, so tau0_unica only rises within a run; an equal, smaller or unusable
        // proposal leads to a deposit instead.
        if (Tau0DelFrente(st, t) && t > st.tau0_unica) {
          // A restart: everything learnt so far, penalties included, is wiped.
          st.tau0_unica = t;
          InicializarFeromona(st, t, FEROMONA_SIN_USO);
        } else {
          ActualizacionGlobalMOACS(st);
        }
      });
}

int32_t EjecutarMOACS(t_estado_KOLV& st, const t_parametros_ejecucion& p) {
  return EjecutarConOrdenLambda(st, p, ColoniaMOACS, "_MOACS");
}
