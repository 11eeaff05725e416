/*
 * Builds an ant's path through the choice rule named in st.regla and applies the pheromone changes
 * that go with it. ConstruirCamino packs the rule and the local update as lambdas and hands them
 * to the shared walk, which calls them at each step. The functions on stamps work on st.en_camino
 * and st.sello_camino, which describe one path at a time, so starting or marking another path
 * renews them first.
 */
#include "colony/Construccion.h"

#include "model/Configuracion.h"

using ld = long double;

int32_t Alcanzables(const t_estado_KOLV& st, const t_celda& actual, bool comprobar_camino, const t_camino& camino,
                    double salud, double recursos, int32_t n, t_alcanzables& lista) {
  // The path is scanned cell by cell, not read on the stamps, so camino may be a path other than
  // the one being built.
  return AlcanzablesSi(
      st, actual, salud, recursos,
      [&](const t_celda& c) { return !comprobar_camino || PosicionEnCamino(c, camino, n) == -1; }, lista);
}

void EmpezarCamino(t_estado_KOLV& st, t_camino& camino) {
  EmpezarCamino(camino, st.en_camino, st.sello_camino,
                std::size_t(st.escenario.filas) * std::size_t(st.escenario.columnas));
}

bool MarcarCaminoEntero(t_estado_KOLV& st, const t_camino& camino) {
  RenovarSellos(st);
  const t_escenario& e = st.escenario;
  for (const t_celda& c : camino) {
    // This test has to come before the stamps: MarcarEnCamino ignores cells off the grid, so they
    // would pass unmarked.
    if (c.x < 0 || c.x >= e.columnas || c.y < 0 || c.y >= e.filas) return false;
    if (EstaEnCamino(st, c, camino, 0)) return false;
    MarcarEnCamino(st, c);
  }
  return true;
}

void RenovarSellos(t_estado_KOLV& st) {
  RenovarSellos(st.en_camino, st.sello_camino, std::size_t(st.escenario.filas) * std::size_t(st.escenario.columnas));
}

void ActualizacionLocal(t_estado_KOLV& st, const t_celda& de, const t_celda& a) {
  const ld rho = st.escenario.configuracion.RHO;
  double& tr = st.feromona_r.Mov(de, a);
  // A weighted mean, rounded to double once at the end: with RHO 0.1, a pheromone of 2 and tau0_r
  // of 1 it gives 0.9 * 2 + 0.1 * 1 = 1.9.
  tr = static_cast<double>((1.0L - rho) * ld(tr) + rho * ld(st.tau0_r));
  double& ts = st.feromona_s.Mov(de, a);
  ts = static_cast<double>((1.0L - rho) * ld(ts) + rho * ld(st.tau0_s));
}

void PenalizarArco(t_estado_KOLV& st, const t_celda& de, const t_celda& a, double factor) {
  PenalizarFeromona(st.feromona_r.Mov(de, a), factor);
  PenalizarFeromona(st.feromona_s.Mov(de, a), factor);
}

bool ConstruirCamino(t_estado_KOLV& st, t_hormiga& hormiga, const t_celda& origen, const t_celda& destino) {
  const double factor = FactorPenalizacion(st.escenario.configuracion.RHO);
  auto local = [&](const t_celda& de, const t_celda& a) { ActualizacionLocal(st, de, a); };
  if (st.regla == "RT") {
    const t_exponentes_RT ex = ExponentesRT(st.escenario.configuracion, LambdaHormiga(st));
    if (PotenciasMemorizadas(st)) {
      const t_claves_RT claves = ClavesRT(st, ex);
      // Taking a t_candidatos makes this a rule by places (por_lugares), so the walk does not copy
      // the cells; reading c's cells here would need that copy back.
      return ConstruirCaminoCon(
          st, hormiga, origen, destino, factor,
          [&](const t_celda&, const t_candidatos& c, int32_t m) {
            return ElegirRT(st, claves, c.mov.data(), m, SortearProporcional(st.rnd, st.escenario.configuracion.q0));
          },
          local);
    }
    return ConstruirCaminoCon(
        st, hormiga, origen, destino, factor,
        [&](const t_celda& actual, const t_alcanzables& c, int32_t m) {
          return IndiceReglaTransicion(st, ex, actual, c, m);
        },
        local);
  }
  // Any value of st.regla other than "RT" ends up here.
  return ConstruirCaminoCon(
      st, hormiga, origen, destino, factor,
      [&](const t_celda& actual, const t_alcanzables& c, int32_t m) {
        return IndiceRuletaDominancia(st, actual, c, m);
      },
      local);
}
