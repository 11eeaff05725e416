// The two choice rules of KOLV, on the unit's state: the exploitation and roulette steps they share
// with every rule are in ants/Ruleta.cpp.
#include <algorithm>
#include <array>

#include "ants/Dominancia.h"
#include "ants/PesosRecordados.h"
#include "ants/PotenciaAproximada.h"
#include "ants/SumaDoble.h"
#include "model/Configuracion.h"
#include "colony/Construccion.h"

using ld = long double;

// Supplies the run's generator and message sink; divisor is the sum of the m weights.
int32_t Ruleta(t_estado_KOLV& st, const double* v, int32_t m, double divisor) {
  return Ruleta(st.rnd, st.mensajes, v, m, divisor);
}

int32_t ElegirProporcional(t_estado_KOLV& st, double* p, int32_t m, double S) {
  const t_sorteo s = SortearProporcional(st.rnd, st.escenario.configuracion.q0);
  // Weights given exactly: the decision on them needs no division, and the exact steps run only
  // where rounding could tip it.
  if (!st.forma_literal)
    if (const int32_t k = DecidirProporcional(s, p, m, 0); k >= 0) return k;
  return ElegirConSorteo(st.mensajes, s, p, m, S);
}

int32_t ElegirProporcional(t_estado_KOLV& st, double* p, int32_t m) {
  const t_sorteo s = SortearProporcional(st.rnd, st.escenario.configuracion.q0);
  if (const int32_t k = DecidirProporcional(s, p, m, 0); k >= 0) return k;
  double S = 0;
  for (int32_t j = 0; j < m; ++j) S = SumaDoble(S, p[j]);
  return ElegirConSorteo(st.mensajes, s, p, m, S);
}

float LambdaHormiga(const t_estado_KOLV& st) {
  if (st.orden_lambda == "aLBD") return st.lambda;
  // The drivers refuse "pLBD" with fewer than two ants; should one slip through, the only ant
  // weighs health alone, like the first ant of a larger colony.
  if (st.num_hormigas < 2) return 0.0f;
  // Spreads the ants evenly from 0 to 1: five ants get 0, 0.25, 0.5, 0.75 and 1. It depends on
  // st.hormiga_actual, which must be set before the ant walks.
  return static_cast<float>(ld(st.hormiga_actual) / ld(st.num_hormigas - 1));
}

t_exponentes_RT ExponentesRT(const t_configuracion& cf, float lambda) {
  const ld l = lambda;
  return {ld(cf.ALPHA) * l, ld(cf.ALPHA) * (1.0L - l), ld(cf.BETA) * l, ld(cf.BETA) * (1.0L - l)};
}

t_claves_RT ClavesRT(t_estado_KOLV& st, const t_exponentes_RT& ex) {
  t_cache_potencias& c = st.potencias.cache;
  t_claves_RT k{c.Exponente(ex.alpha_r), c.Exponente(ex.alpha_s), c.Exponente(ex.beta_r), c.Exponente(ex.beta_s)};
  // Each "pLBD" ant has exponents of its own and enters a cell once: nothing it remembers is read.
  if (st.orden_lambda == "aLBD") k.memo = ClaveExponentes({k.ar.id, k.as.id, k.br.id, k.bs.id});
  return k;
}

namespace {

// What both forms of the "RT" weights read: the exponents' keys and the four tables.
struct t_entradas_rt {
  const t_claves_RT& k;
  // Borrowed pointers into the tables' own storage: they hold only until a table is reserved again
  // or released.
  const double *fr, *fs, *hr, *hs;
};

t_entradas_rt EntradasRT(t_estado_KOLV& st, const t_claves_RT& k) {
  return {k, st.feromona_r.Datos(), st.feromona_s.Datos(), st.heuristica_r.Datos(), st.heuristica_s.Datos()};
}

// Both pheromones or both heuristics share their exponent (λ = 1/2): such a pair is one power,
// where the memos would not give exact powers (a square root or no logarithm at all).
bool ParRT(const t_cache_potencias::t_clave& x, const t_cache_potencias::t_clave& y) {
  return x.id != 0 && x.id == y.id && (x.e.clase != t_exponente::t_clase::real || x.e.mitad);
}

// The "RT" weight of the move at place i approximately into a, with the bound of its relative error
// (DecidirProporcional); false when it cannot be bounded.
[[gnu::always_inline]] inline bool PesoAproximadoRT(t_potencias& pot, const t_entradas_rt& t, bool par_f, bool par_h,
                                                    std::size_t i, double& a, double& e) {
  t_cache_potencias& c = pot.cache;
  t_peso_aproximado w;
  return (par_f ? w.PorPar(t.fr[i], t.fs[i], t.k.ar.e)
                : w.Por(c, pot.feromona_r, i, t.k.ar, t.fr[i]) && w.Por(c, pot.feromona_s, i, t.k.as, t.fs[i])) &&
         (par_h ? w.PorPar(t.hr[i], t.hs[i], t.k.br.e)
                : w.Por(c, pot.heuristica_r, i, t.k.br, t.hr[i]) && w.Por(c, pot.heuristica_s, i, t.k.bs, t.hs[i])) &&
         w.Peso(a, e);
}

// The same through the moves' memo under key k.memo: taken once for the same four values' bits.
[[gnu::noinline]] void RecordarPesoRT(t_potencias& pot, const t_entradas_rt& t, std::size_t i, t_peso_recordado<4>& g) {
  const double v[4] = {t.fr[i], t.fs[i], t.hr[i], t.hs[i]};
  double a = 0, e = t_peso_recordado<4>::SIN_COTA;
  if (!PesoAproximadoRT(pot, t, ParRT(t.k.ar, t.k.as), ParRT(t.k.br, t.k.bs), i, a, e))
    a = 0, e = t_peso_recordado<4>::SIN_COTA;
  g.Guardar(v, t.k.memo, a, e);
}

// The "RT" weights approximately into a, with the bound of their relative error (DecidirProporcional);
// false when one of them cannot be bounded.
bool PesosAproximadosRT(t_estado_KOLV& st, const t_entradas_rt& t, const std::size_t* mov, int32_t m, double* a,
                        double& error) {
  t_potencias& pot = st.potencias;
  error = 0;
  if (t.k.memo != 0 && m > 0) {
    // Every move starts at the same cell.
    const std::size_t celda = mov[0] / 9;
    t_peso_recordado<4>* const g9 = pot.pesos_rt.Celda(celda);
    for (int32_t j = 0; j < m; ++j) {
      const std::size_t i = mov[j];
      t_peso_recordado<4>& g = g9[i - celda * 9];
      const double v[4] = {t.fr[i], t.fs[i], t.hr[i], t.hs[i]};
      if (!g.Vigente(v, t.k.memo)) RecordarPesoRT(pot, t, i, g);
      if (g.cota < 0) return false;
      a[j] = g.peso;
      if (g.cota > error) error = g.cota;
    }
    return true;
  }
  const bool par_f = ParRT(t.k.ar, t.k.as), par_h = ParRT(t.k.br, t.k.bs);
  for (int32_t j = 0; j < m; ++j) {
    double e;
    if (!PesoAproximadoRT(pot, t, par_f, par_h, mov[j], a[j], e)) return false;
    if (e > error) error = e;
  }
  return true;
}

double PesosExactosRT(t_estado_KOLV& st, const t_entradas_rt& t, const std::size_t* mov, int32_t m, double* p) {
  t_potencias& pot = st.potencias;
  t_cache_potencias& c = pot.cache;
  double S = 0;
  for (int32_t j = 0; j < m; ++j) {
    const std::size_t i = mov[j];
    const ld w = c.Valor(pot.feromona_r, i, t.k.ar, t.fr[i]) * c.Valor(pot.feromona_s, i, t.k.as, t.fs[i]) *
                 c.Valor(pot.heuristica_r, i, t.k.br, t.hr[i]) * c.Valor(pot.heuristica_s, i, t.k.bs, t.hs[i]);
    p[j] = static_cast<double>(w);
    S = static_cast<double>(ld(S) + ld(p[j]));
  }
  return S;
}

// The places of the candidates' moves in the move tables.
std::array<std::size_t, 6> LugaresRT(const t_estado_KOLV& st, const t_celda& actual, const t_alcanzables& candidatos,
                                     int32_t m) {
  std::array<std::size_t, 6> mov{};
  for (int32_t j = 0; j < m; ++j) mov[j] = st.feromona_r.IndiceMov(actual, candidatos[j]);
  return mov;
}

}  // namespace

double PesosRT(t_estado_KOLV& st, const t_exponentes_RT& ex, const t_celda& actual, const t_alcanzables& candidatos,
               int32_t m, double* p) {
  if (PotenciasMemorizadas(st)) {
    return PesosRT(st, ClavesRT(st, ex), LugaresRT(st, actual, candidatos, m).data(), m, p);
  }
  double S = 0;
  for (int32_t j = 0; j < m; ++j) {
    const t_celda& c = candidatos[j];
    const ld w =
        Potencia(st.feromona_r.Mov(actual, c), ex.alpha_r) * Potencia(st.feromona_s.Mov(actual, c), ex.alpha_s) *
        Potencia(st.heuristica_r.Mov(actual, c), ex.beta_r) * Potencia(st.heuristica_s.Mov(actual, c), ex.beta_s);
    p[j] = static_cast<double>(w);
    S = static_cast<double>(ld(S) + ld(p[j]));
  }
  return S;
}

double PesosRT(t_estado_KOLV& st, const t_claves_RT& k, const std::size_t* mov, int32_t m, double* p) {
  return PesosExactosRT(st, EntradasRT(st, k), mov, m, p);
}

int32_t ElegirRT(t_estado_KOLV& st, const t_claves_RT& k, const std::size_t* mov, int32_t m, const t_sorteo& s) {
  const t_entradas_rt t = EntradasRT(st, k);
  std::array<double, 6> p;
  double error = 0;
  if (PesosAproximadosRT(st, t, mov, m, p.data(), error)) {
    const int32_t j = DecidirProporcional(s, p.data(), m, error);
    if (j >= 0) return j;
  }
  const double S = PesosExactosRT(st, t, mov, m, p.data());
  return ElegirConSorteo(st.mensajes, s, p.data(), m, S);
}

int32_t ElegirRT(t_estado_KOLV& st, const t_exponentes_RT& ex, const t_celda& actual, const t_alcanzables& candidatos,
                 int32_t m, const t_sorteo& s) {
  return ElegirRT(st, ClavesRT(st, ex), LugaresRT(st, actual, candidatos, m).data(), m, s);
}

int32_t IndiceReglaTransicion(t_estado_KOLV& st, const t_exponentes_RT& ex, const t_celda& actual,
                              const t_alcanzables& candidatos, int32_t m) {
  if (PotenciasMemorizadas(st))
    return ElegirRT(st, ex, actual, candidatos, m, SortearProporcional(st.rnd, st.escenario.configuracion.q0));
  std::array<double, 6> p;
  const double S = PesosRT(st, ex, actual, candidatos, m, p.data());
  return ElegirProporcional(st, p.data(), m, S);
}

int32_t IndiceRuletaDominancia(t_estado_KOLV& st, const t_celda& actual, const t_alcanzables& candidatos, int32_t m) {
  const t_configuracion& cf = st.escenario.configuracion;
  const ld alpha = cf.ALPHA, beta = cf.BETA;
  std::array<double, 6> pr, ps, puntos;
  if (PotenciasMemorizadas(st)) {
    t_potencias& pot = st.potencias;
    t_cache_potencias& c = pot.cache;
    const t_cache_potencias::t_clave a = c.Exponente(alpha), b = c.Exponente(beta);
    for (int32_t j = 0; j < m; ++j) {
      const std::size_t i = st.feromona_r.IndiceMov(actual, candidatos[j]);
      pr[j] = static_cast<double>(c.Valor(pot.feromona_r, i, a, st.feromona_r.Datos()[i]) *
                                  c.Valor(pot.heuristica_r, i, b, st.heuristica_r.Datos()[i]));
      ps[j] = static_cast<double>(c.Valor(pot.feromona_s, i, a, st.feromona_s.Datos()[i]) *
                                  c.Valor(pot.heuristica_s, i, b, st.heuristica_s.Datos()[i]));
    }
  } else {
    for (int32_t j = 0; j < m; ++j) {
      const t_celda& c = candidatos[j];
      pr[j] = static_cast<double>(Potencia(st.feromona_r.Mov(actual, c), alpha) *
                                  Potencia(st.heuristica_r.Mov(actual, c), beta));
      ps[j] = static_cast<double>(Potencia(st.feromona_s.Mov(actual, c), alpha) *
                                  Potencia(st.heuristica_s.Mov(actual, c), beta));
    }
  }
  const int32_t total = PuntuarDominancia<2, t_nan_dominancia::no_domina>(
      m, [&](int32_t j, int k) { return k == 0 ? pr[j] : ps[j]; }, puntos.data());
  const double r = st.rnd.Real();
  if (r > cf.q0) return Ruleta(st, puntos.data(), m, total);
  return IndiceMayor(puntos.data(), m);
}
