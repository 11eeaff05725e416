/*
 * Runs an ant colony for two goals in which each step is drawn by weight from two pheromone
 * tables. ColoniaBiAnt fills the tables and gives IterarColoniaFrente two callbacks: one builds
 * the path of ant k, the other updates the tables from the Pareto set. The tables, λ, the random
 * generator and the set all live in `st`, so the order of calls matters. A step uses memorised
 * powers when they are available, and exact weights otherwise.
 */
#include "colony/BiAnt.h"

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

// The roulette over the weights p of KOLV's "RT" rule, whose sum is S. A single candidate with no
// weight is taken without a draw: only the exact weights tell.
int32_t RuletaBiAnt(t_estado_KOLV& st, double* p, int32_t m, double S) {
  if (S == 0 && m == 1) return 0;
  const double T = Normalizar(p, m, S);
  return Ruleta(st, p, m, T);
}

}  // namespace

int32_t IndiceReglaBiAnt(t_estado_KOLV& st, const t_exponentes_RT& ex, const t_celda& actual,
                         const t_alcanzables& candidatos, int32_t m) {
  std::array<double, 6> p;
  // A single candidate goes to the exact weights even with memorised powers, because RuletaBiAnt
  // needs their sum to know whether to spend a draw.
  if (m > 1 && PotenciasMemorizadas(st)) return ElegirRT(st, ex, actual, candidatos, m, SortearRuleta(st.rnd));
  return RuletaBiAnt(st, p.data(), m, PesosRT(st, ex, actual, candidatos, m, p.data()));
}

namespace {

void Depositar(t_tabla_movimientos& tabla, const t_camino& camino, double divisor) {
  // A path that costs nothing would deposit without bound.
  if (divisor == 0 || std::isnan(divisor)) return;
  const ld cantidad = 1.0L / ld(divisor);
  // Written as k + 1 < size because size - 1 would wrap around for an empty path. A path of 4
  // cells has 3 moves, and a divisor of 4 adds 0.25 to each.
  for (std::size_t k = 0; k + 1 < camino.size(); ++k) {
    double& t = tabla.Mov(camino[k], camino[k + 1]);
    t = static_cast<double>(ld(t) + cantidad);
  }
}

void Evaporar(t_tabla_movimientos& tabla, double factor) {
  tabla.Transformar([factor](double t) {
    t = static_cast<double>(ld(factor) * ld(t));
    return t < FEROMONA_MINIMA ? FEROMONA_MINIMA : t;
  });
}

}  // namespace

void EvaporarBiAnt(t_estado_KOLV& st, double factor) {
  Evaporar(st.feromona_r, factor);
  Evaporar(st.feromona_s, factor);
}

void DepositoBiAnt(t_estado_KOLV& st) {
  const t_configuracion& cf = st.escenario.configuracion;
  for (const t_solucion& s : st.frente.soluciones) {
    Depositar(st.feromona_r, s.camino, CosteRefuerzo(s.Fr, cf.CTEPOND_EV1_ZVO));
    Depositar(st.feromona_s, s.camino, CosteRefuerzo(s.Fs, cf.CTEPOND_EV2_ZVO));
  }
}

bool ConstruirCaminoBiAnt(t_estado_KOLV& st, t_hormiga& hormiga, const t_celda& origen, const t_celda& destino) {
  const t_exponentes_RT ex = ExponentesRT(st.escenario.configuracion, st.lambda);
  if (PotenciasMemorizadas(st)) {
    // Computed once per path: λ may change between ants but not while one is walking.
    const t_claves_RT claves = ClavesRT(st, ex);
    return ConstruirCaminoCon(
        st, hormiga, origen, destino, FactorPenalizacion(st.escenario.configuracion.RHO),
        [&](const t_celda&, const t_candidatos& c, int32_t m) {
          // As IndiceReglaBiAnt, on the places of the moves (their cells are not copied).
          if (m > 1) return ElegirRT(st, claves, c.mov.data(), m, SortearRuleta(st.rnd));
          std::array<double, 6> p;
          return RuletaBiAnt(st, p.data(), m, PesosRT(st, claves, c.mov.data(), m, p.data()));
        },
        [](const t_celda&, const t_celda&) {});
  }
  return ConstruirCaminoCon(
      st, hormiga, origen, destino, FactorPenalizacion(st.escenario.configuracion.RHO),
      [&](const t_celda& actual, const t_alcanzables& c, int32_t m) { return IndiceReglaBiAnt(st, ex, actual, c, m); },
      [](const t_celda&, const t_celda&) {});
}

void ColoniaBiAnt(t_estado_KOLV& st) {
  const t_escenario& e = st.escenario;
  const ld celdas = ld(e.filas) * ld(e.columnas);
  st.tau0_r = static_cast<float>(1.0L / (celdas * 5.0L));
  st.tau0_s = static_cast<float>(1.0L / (celdas * 8.0L));
  InicializarFeromona(st, static_cast<float>(st.tau0_r), static_cast<float>(st.tau0_s));
  const bool por_hormiga = st.orden_lambda == "pLBD";
  // The share that remains, not the share lost: a RHO of 0.1 multiplies every entry by about 0.9.
  const double evaporacion = static_cast<double>(1.0L - ld(st.escenario.configuracion.RHO));
  IterarColoniaFrente(
      st,
      [&](int32_t k) {
        // Not put back afterwards: the last ant's value stays until the driver's output.
        if (por_hormiga) st.lambda = LambdaHormiga(st);
        return ConstruirCaminoBiAnt(st, st.hormigas[std::size_t(k)], e.origen, e.destino);
      },
      [&] {
        // Evaporation goes first, so that this iteration's deposit enters the tables whole.
        EvaporarBiAnt(st, evaporacion);
        DepositoBiAnt(st);
      });
}

int32_t EjecutarBiAnt(t_estado_KOLV& st, const t_parametros_ejecucion& p) {
  return EjecutarConOrdenLambda(st, p, ColoniaBiAnt, "_BiAnt");
}
