#include "colony/Mono.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "colony/BusquedaLocal.h"
#include "colony/Colonia.h"
#include "model/Configuracion.h"
#include "colony/Construccion.h"
#include "model/Costes.h"
#include "colony/Driver.h"
#include "colony/EjecucionComun.h"
#include "colony/Frente.h"
#include "colony/Salida.h"

using ld = long double;

namespace {

// The health table is never read in this mode; this value marks it as unused.
constexpr float FEROMONA_SIN_USO = -1.0f;

// The exponents of the rule's two powers and their forms, resolved once per ant: they cannot change
// during a walk.
struct t_exponentes_mono {
  t_cache_potencias::t_clave alpha, beta;
  t_forma_potencia forma_alpha, forma_beta;
};

t_exponentes_mono ExponentesMono(t_estado_KOLV& st) {
  const t_configuracion& cf = st.escenario.configuracion;
  const t_cache_potencias::t_clave alpha = st.potencias.cache.Exponente(cf.ALPHA);
  const t_cache_potencias::t_clave beta = st.potencias.cache.Exponente(cf.BETA);
  return {alpha, beta, FormaPotencia(alpha), FormaPotencia(beta)};
}

// The rule with the places of the candidates' moves given in mov (fast form only).
int32_t IndiceMono(t_estado_KOLV& st, const t_exponentes_mono& ex, const t_celda& actual,
                   const t_alcanzables& candidatos, const std::size_t* mov, int32_t m) {
  std::array<double, 6> p;
  if (PotenciasMemorizadas(st)) {
    t_potencias& pot = st.potencias;
    t_cache_potencias& c = pot.cache;
    const double* fr = st.feromona_r.Datos();
    const double* hr = st.heuristica_r.Datos();
    ConForma(ex.forma_alpha, [&](auto a) {
      ConForma(ex.forma_beta, [&](auto b) {
        for (int32_t j = 0; j < m; ++j) {
          const std::size_t i = mov[j];
          p[j] = static_cast<double>(Factor<a()>(c, pot.feromona_r, i, ex.alpha, fr[i]) *
                                     Factor<b()>(c, pot.heuristica_r, i, ex.beta, hr[i]));
        }
      });
    });
    return ElegirProporcional(st, p.data(), m);
  }
  const t_configuracion& cf = st.escenario.configuracion;
  const ld alpha = cf.ALPHA, beta = cf.BETA;
  double S = 0;
  for (int32_t j = 0; j < m; ++j) {
    const t_celda& c = candidatos[j];
    p[j] = static_cast<double>(Potencia(st.feromona_r.Mov(actual, c), alpha) *
                               Potencia(st.heuristica_r.Mov(actual, c), beta));
    S = static_cast<double>(ld(S) + ld(p[j]));
  }
  return ElegirProporcional(st, p.data(), m, S);
}

}  // namespace

void ActualizacionLocalMono(t_estado_KOLV& st, const t_celda& a, const t_celda& b) {
  ActualizacionLocalUnica(st, st.escenario.configuracion.PHI, st.feromona_r.IndiceMov(a, b));
}

void ActualizacionGlobalMono(t_estado_KOLV& st) {
  const t_configuracion& cf = st.escenario.configuracion;
  const ld rho = cf.RHO;
  const ld F = st.mejor_mono.Fr;
  const double f = static_cast<double>(F / (ld(cf.CTEPOND_EV1_ZVO) + ld(cf.CTEPOND_EV2_ZVO)) + F / 2.0L);
  Reforzar(st.feromona_r, st.mejor_mono.camino, f, rho);
}

bool ConstruirCaminoMono(t_estado_KOLV& st, t_hormiga& hormiga, const t_celda& origen, const t_celda& destino) {
  return ConstruirCaminoUnica<IndiceMono>(st, hormiga, origen, destino, st.escenario.configuracion.PHI,
                                          ExponentesMono(st));
}

void ColoniaMono(t_estado_KOLV& st) {
  const t_escenario& e = st.escenario;
  st.tau0_unica = static_cast<float>(1.0L / (((5.0L + 8.0L) / 2.0L) * ld(e.filas) * ld(e.columnas)));
  InicializarFeromona(st, st.tau0_unica, FEROMONA_SIN_USO);
  st.mejor_mono.Fr = SIN_MEJOR;
  // mejor_mono still holds the last run's path until an ant of this run replaces it: only then is
  // it read.
  bool hay_mejor = false;
  PrepararHormigas(st);
  IterarColonia(
      st, [&] { ReiniciarHormigas(st, st.salud_unidad, st.recursos_unidad); },
      [&](int32_t k) { return ConstruirCaminoMono(st, st.hormigas[std::size_t(k)], e.origen, e.destino); },
      [&](int32_t k) {
        t_solucion& s = st.hormigas[std::size_t(k)].solucion;
        EvaluarMono(e, s);
        if (st.busqueda_local) BusquedaLocal(st, s, st.recursos_unidad, st.salud_unidad);
        if (s.Fr < st.mejor_mono.Fr) {
          st.mejor_mono = s;
          hay_mejor = true;
        }
      },
      [&](int32_t llegadas) {
        if (llegadas > 0 && hay_mejor) ActualizacionGlobalMono(st);
      });
  if (hay_mejor) InsertarEnFrente(st, st.mejor_mono);
}

int32_t EjecutarKOLVmono(t_estado_KOLV& st, const t_parametros_ejecucion& p) {
  // PrepararBusqueda chooses the heuristic by this flag, so it must be set before the map is
  // prepared.
  st.escenario.modo_mono = true;
  IniciarEjecucion(st, p);
  // The colony parameters but the lambda order, which monoKOLV does not take.
  GuardarParametros(st, p, PARAMETROS_DE_COLONIA & ~P_ORDEN_LAMBDA);
  st.escenario.enemigos_conocidos = p.enemigos_conocidos;

  // Declared ahead of the colony so that its scope covers both returns; everything read from
  // st.frente is read before it ends.
  t_liberar_tablas liberar{st};
  if (!EjecutarColonia(st, p, ColoniaMono, "_KOLVmono")) return 0;
  const int32_t resultado = st.frente.num;
  // The file keeps the single cost in Fr and -1 in Fs; the report adds the path's two costs.
  GuardarSoluciones(st, p.fichero_soluciones);
  t_solucion& primera = st.frente.soluciones[0];
  // Copied first because Evaluar overwrites Fr and Fs with the two separate costs.
  const double coste = primera.Fr;
  Evaluar(st.escenario, primera);
  st.elegida_Fr = coste;
  st.elegida_Fs = -1.0;
  st.min_r_Fr = primera.Fr;
  st.min_r_Fs = primera.Fs;
  EscribirMejoresF(st, p.fichero_mapa, "_KOLVmono", std::to_string(p.semilla), p.estadisticas ? 1 : 0);
  return resultado;
}
