#include "colony4/Construccion4.h"

#include <cstring>

#include "ants/Dominancia.h"
#include "ants/PesosRecordados.h"
#include "ants/PotenciaAproximada.h"
#include "model/Configuracion.h"
#include "ants/Camino.h"
#include "ants/Movimiento.h"
#include "ants/Ruleta.h"
#include "ants/Sellos.h"
#include "model/Costes.h"
#include "colony4/Preparacion4.h"

using ld = long double;

namespace {

// The largest candidate list a cell can have.
constexpr int MAX_CANDIDATOS = 6;

std::size_t Posicion(const t_escenario& e, const t_celda& c) {
  return std::size_t(c.y) * std::size_t(e.columnas) + std::size_t(c.x);
}

int Movida(const t_celda& a, const t_celda& b) { return t_tablas_paginadas<NUM_OBJETIVOS>::Movida(a, b); }

// Place of objective k's pheromone of move m among a cell's entries.
constexpr std::size_t Lugar(int k, std::size_t m) {
  return t_tablas_paginadas<NUM_OBJETIVOS>::Lugar(std::size_t(k), m);
}

}  // namespace

// Whether the rules go through the run's memo (sized for the tables, not the literal form).
bool Memorizadas4(const t_estado_KOLV4& st) {
  const std::size_t celdas = std::size_t(st.escenario.filas) * std::size_t(st.escenario.columnas);
  return !st.forma_literal && st.movidas4.Reservado(celdas) && st.feromona4.Entradas() == celdas * 9;
}

namespace {

t_exponentes_rt4 ExponentesRT4(const t_estado_KOLV4& st) {
  const t_configuracion& cf = st.escenario.configuracion;
  ld ea = cf.ALPHA, eb = cf.BETA;    // exponents of objectives 1 and 2
  ld ea2 = cf.ALPHA, eb2 = cf.BETA;  // of objectives 3 and 4
  if (st.orden_lambda == "aLBD") {
    const ld lambda = st.lambda;
    ea = ld(cf.ALPHA) * lambda;
    eb = ld(cf.BETA) * lambda;
    ea2 = ld(cf.ALPHA) * (1.0L - lambda);
    eb2 = ld(cf.BETA) * (1.0L - lambda);
  }
  return {{ea, ea, ea2, ea2}, {eb, eb, eb2, eb2}};
}

}  // namespace

t_plan4 Plan4(t_estado_KOLV4& st, bool rt) {
  t_plan4 p;
  p.rt = rt;
  const bool memo = Memorizadas4(st);
  if (rt) {
    p.rt_exp = ExponentesRT4(st);
    if (!memo) return p;
    for (int k = 0; k < NUM_OBJETIVOS; ++k) {
      p.tau[k] = st.potencias.Exponente(p.rt_exp.tau[k]);
      p.eta[k] = st.potencias.Exponente(p.rt_exp.eta[k]);
    }
    // Four ids, never 0; the "RD" key has two, and its top word of 0 tells the rules' memos apart.
    p.clave = ClaveExponentes({p.tau[0].id, p.tau[2].id, p.eta[0].id, p.eta[2].id});
  } else {
    const t_configuracion& cf = st.escenario.configuracion;
    p.alpha = cf.ALPHA;
    p.beta = cf.BETA;
    if (!memo) return p;
    p.a = st.potencias.Exponente(p.alpha);
    p.b = st.potencias.Exponente(p.beta);
    p.clave = ClaveExponentes({p.a.id, p.b.id});
  }
  return p;
}

namespace {

static_assert(sizeof(t_movida4::tau) == NUM_OBJETIVOS * sizeof(double) &&
              sizeof(t_movida4::eta) == sizeof(t_movida4::tau));

// The eight values of a move: the four pheromones and the four heuristics.
struct t_valores4 {
  double tau[NUM_OBJETIVOS], eta[NUM_OBJETIVOS];
};

void Guardar(t_movida4& m, const t_valores4& v, uint64_t clave) {
  std::memcpy(m.tau, v.tau, sizeof v.tau);
  std::memcpy(m.eta, v.eta, sizeof v.eta);
  m.clave = clave;
}

// The cell's rows of the run's tables, found once per step.
struct t_fila4 {
  const double* f;                 // pheromones, table k's move m at [Lugar(k, m)]
  const double* h[NUM_OBJETIVOS];  // heuristics, move m at [m]
  t_movida4* memo;                 // move m at [m]
  t_valores4 Valores(std::size_t m) const {
    t_valores4 v;
    for (int k = 0; k < NUM_OBJETIVOS; ++k) {
      v.tau[k] = f[Lugar(k, m)];
      v.eta[k] = h[k][m];
    }
    return v;
  }
  // Whether move m's memo was taken from the same bits with the same exponents: read in place, as
  // most moves' memos hold.
  [[gnu::always_inline]] bool Vigente(std::size_t m, uint64_t clave) const {
    const t_movida4& g = memo[m];
    static_assert(Lugar(1, 0) == 1 && Lugar(0, 1) == NUM_OBJETIVOS, "a move's pheromones lie together");
    uint64_t d = g.clave ^ clave;
    for (int k = 0; k < NUM_OBJETIVOS; ++k) d |= BitsDe(h[k][m]) ^ BitsDe(g.eta[k]);
    return d == 0 && std::memcmp(f + Lugar(0, m), g.tau, sizeof g.tau) == 0;
  }
};

t_fila4 Fila4(t_estado_KOLV4& st, const t_celda& actual) {
  t_fila4 r;
  const std::size_t c = Posicion(st.escenario, actual);
  r.f = st.feromona4.Celda(actual);
  for (int k = 0; k < NUM_OBJETIVOS; ++k) r.h[k] = st.heuristica4[k].Datos() + c * 9;
  r.memo = st.movidas4.Celda(c);
  return r;
}

// A move's "RT" weight as the rule writes it, its powers through the run's cache.
[[gnu::noinline]] double PesoRT4(t_cache_potencias& c, const t_plan4& p, const t_valores4& v) {
  ld producto = 1.0L;
  for (int k = 0; k < NUM_OBJETIVOS; ++k) producto *= c.Valor(p.tau[k], v.tau[k]);
  for (int k = 0; k < NUM_OBJETIVOS; ++k) producto *= c.Valor(p.eta[k], v.eta[k]);
  return static_cast<double>(producto);
}

// Times the four pheromones' or heuristics' powers b[k]^x[k]: objectives 1 and 2, and 3 and 4,
// share their exponents, and all four with λ = 1/2; those that share one are raised as one power.
[[gnu::always_inline]] inline bool PorObjetivos(t_peso_aproximado& w, const double* b,
                                                const t_cache_potencias::t_clave* x) {
  static_assert(NUM_OBJETIVOS == 4);
  if (x[0].id == x[1].id && x[1].id == x[2].id && x[2].id == x[3].id) return w.PorProducto(b, 4, x[0].e);
  for (int k = 0; k < NUM_OBJETIVOS; k += 2)
    if (!(x[k].id == x[k + 1].id ? w.PorPar(b[k], b[k + 1], x[k].e)
                                 : w.Por(b[k], x[k].e) && w.Por(b[k + 1], x[k + 1].e)))
      return false;
  return true;
}

// The bound a move's "RT" memo holds beside its weight: 0, the weight is the rule's exact one;
// SIN_COTA, its approximation could not be bounded.
constexpr double SIN_COTA = -1;

// The move's weight approximately, with its bound, into its memo (as for DecidirProporcional): a pure
// function of the values and exponents the memo is keyed by, so it is taken once per such bits.
[[gnu::noinline]] void AproximarRT4(const t_plan4& p, const t_valores4& v, t_movida4& memo) {
  t_peso_aproximado w;
  double a = 0, e = SIN_COTA;
  if (!PorObjetivos(w, v.tau, p.tau) || !PorObjetivos(w, v.eta, p.eta) || !w.Peso(a, e)) a = 0, e = SIN_COTA;
  memo.valor[0] = a;
  memo.valor[1] = e;
  Guardar(memo, v, p.clave);
}

// The choice of the draws s over the "RT" weights as far as they are known (DecidirProporcional): a
// move's memo gives its weight exactly or approximately with its bound; -1 when that leaves the
// choice open.
int32_t DecidirRT4(const t_plan4& p, const t_fila4& r, const t_celda& actual, const t_alcanzables& candidatos,
                   int32_t m, const t_sorteo& s) {
  double a[MAX_CANDIDATOS];
  double error = 0;
  for (int32_t j = 0; j < m; ++j) {
    const std::size_t kl = std::size_t(Movida(actual, candidatos[j]));
    t_movida4& memo = r.memo[kl];
    if (!r.Vigente(kl, p.clave)) AproximarRT4(p, r.Valores(kl), memo);
    const double e = memo.valor[1];
    if (e < 0) return -1;
    a[j] = memo.valor[0];
    if (e > error) error = e;
  }
  return DecidirProporcional(s, a, m, error);
}

int32_t IndiceRT4(t_estado_KOLV4& st, const t_plan4& p, const t_celda& actual, const t_alcanzables& candidatos,
                  int32_t m) {
  const t_configuracion& cf = st.escenario.configuracion;
  double w[MAX_CANDIDATOS];
  double suma = 0;
  if (p.clave != 0) {
    const t_fila4 r = Fila4(st, actual);
    // Drawn first and decided on the weights as far as they are known; the exact ones only when
    // that leaves the choice open.
    const t_sorteo s = SortearProporcional(st.rnd, cf.q0);
    if (const int32_t k = DecidirRT4(p, r, actual, candidatos, m, s); k >= 0) return k;
    for (int32_t j = 0; j < m; ++j) {
      const std::size_t kl = std::size_t(Movida(actual, candidatos[j]));
      t_movida4& memo = r.memo[kl];
      if (!r.Vigente(kl, p.clave) || memo.valor[1] != 0) {
        const t_valores4 v = r.Valores(kl);
        memo.valor[0] = PesoRT4(st.potencias, p, v);
        memo.valor[1] = 0;
        Guardar(memo, v, p.clave);
      }
      w[j] = memo.valor[0];
      suma = static_cast<double>(ld(suma) + ld(w[j]));
    }
    return ElegirConSorteo(st.mensajes, s, w, m, suma);
  }
  for (int32_t j = 0; j < m; ++j) {
    const t_celda& c = candidatos[j];
    ld producto = 1.0L;
    for (int k = 0; k < NUM_OBJETIVOS; ++k) producto *= Potencia(st.feromona4[k].Mov(actual, c), p.rt_exp.tau[k]);
    for (int k = 0; k < NUM_OBJETIVOS; ++k) producto *= Potencia(st.heuristica4[k].Mov(actual, c), p.rt_exp.eta[k]);
    w[j] = static_cast<double>(producto);
    suma = static_cast<double>(ld(suma) + ld(w[j]));
  }
  return ElegirConSorteo(st.mensajes, SortearProporcional(st.rnd, cf.q0), w, m, suma);
}

int32_t IndiceRD4(t_estado_KOLV4& st, const t_plan4& p, const t_celda& actual, const t_alcanzables& candidatos,
                  int32_t m) {
  const t_configuracion& cf = st.escenario.configuracion;
  double P[MAX_CANDIDATOS][NUM_OBJETIVOS];
  if (p.clave != 0) {
    const t_fila4 r = Fila4(st, actual);
    for (int32_t j = 0; j < m; ++j) {
      const std::size_t kl = std::size_t(Movida(actual, candidatos[j]));
      t_movida4& memo = r.memo[kl];
      if (!r.Vigente(kl, p.clave)) {
        const t_valores4 v = r.Valores(kl);
        for (int k = 0; k < NUM_OBJETIVOS; ++k)
          memo.valor[k] = static_cast<double>(st.potencias.Valor(p.a, v.tau[k]) * st.potencias.Valor(p.b, v.eta[k]));
        Guardar(memo, v, p.clave);
      }
      for (int k = 0; k < NUM_OBJETIVOS; ++k) P[j][k] = memo.valor[k];
    }
  } else {
    for (int32_t j = 0; j < m; ++j)
      for (int k = 0; k < NUM_OBJETIVOS; ++k)
        P[j][k] = static_cast<double>(Potencia(st.feromona4[k].Mov(actual, candidatos[j]), p.alpha) *
                                      Potencia(st.heuristica4[k].Mov(actual, candidatos[j]), p.beta));
  }

  double cuenta[MAX_CANDIDATOS];
  const int32_t total = PuntuarDominancia<NUM_OBJETIVOS, t_nan_dominancia::se_ignora>(
      m, [&P](int32_t j, int k) { return P[j][k]; }, cuenta);

  const double q = st.rnd.Real();
  if (q > cf.q0) return Ruleta(st.rnd, st.mensajes, cuenta, m, static_cast<double>(total));
  return IndiceMayor(cuenta, m);
}

}  // namespace

int32_t IndiceRegla4(t_estado_KOLV4& st, const t_plan4& plan, const t_celda& actual, const t_alcanzables& candidatos,
                     int32_t m) {
  return plan.rt ? IndiceRT4(st, plan, actual, candidatos, m) : IndiceRD4(st, plan, actual, candidatos, m);
}

void PenalizarArco4(t_estado_KOLV4& st, const t_celda& a, const t_celda& b, double factor) {
  double* celda = st.feromona4.Celda(a);
  const std::size_t m = std::size_t(Movida(a, b));
  for (int k = 0; k < NUM_OBJETIVOS; ++k) {
    double& tau = celda[Lugar(k, m)];
    tau = static_cast<double>(ld(factor) * ld(tau));
    if (tau <= 0) tau = FEROMONA_MINIMA;
  }
}

void ActualizacionLocal4(t_estado_KOLV4& st, const t_celda& a, const t_celda& b) {
  const ld rho = st.escenario.configuracion.RHO;
  double* celda = st.feromona4.Celda(a);
  const std::size_t m = std::size_t(Movida(a, b));
  for (int k = 0; k < NUM_OBJETIVOS; ++k) {
    double& tau = celda[Lugar(k, m)];
    tau = static_cast<double>((1.0L - rho) * ld(tau) + rho * ld(st.tau0_4[k]));
  }
}

namespace {

// What the walk (Caminar) takes from a KOLV4 run: its move tables, the rule of the plan and the
// unit's pheromone changes.
struct t_paso4 {
  using t_lista = t_alcanzables;
  t_estado_KOLV4& st;
  const t_plan4& plan;

  [[gnu::always_inline]] void Asegurar(const t_celda& actual) { AsegurarHeuristicas4(st, actual.y, actual.x); }
  [[gnu::always_inline]] int32_t Listar(const t_celda& actual, double salud, double recursos,
                                        const t_fuera_del_camino& fuera, const t_camino&, int32_t,
                                        t_alcanzables& lista) {
    // Every cell of the path stands at its own place, so its stamp tells whether it is on the path.
    // Through a lambda of this file: the listing is then a function of this file called once, which
    // the compiler inlines (over the shared test's type it did not, 2 % more for a run).
    auto f = [fuera](const t_celda& c) { return fuera(c); };
    return st.forma_literal ? AlcanzablesSi(st.escenario, actual, salud, recursos, f, lista)
                            : AlcanzablesSi(st.escenario, st.vecindad, actual, salud, recursos, f, lista);
  }
  [[gnu::always_inline]] int32_t Elegir(const t_celda& actual, const t_alcanzables& lista, int32_t m) {
    return IndiceRegla4(st, plan, actual, lista, m);
  }
  [[gnu::always_inline]] t_celda Celda(const t_alcanzables& lista, int32_t j) const { return lista[j]; }
  [[gnu::always_inline]] double CosteSalud(const t_celda& actual, const t_celda& siguiente, const t_alcanzables&,
                                           int32_t) const {
    return ::CosteSalud(actual, siguiente);
  }
  [[gnu::always_inline]] double CosteRecursos(const t_celda& actual, const t_celda& siguiente, const t_alcanzables&,
                                              int32_t) const {
    return ::CosteRecursos(actual, siguiente);
  }
  [[gnu::always_inline]] void Local(const t_celda& actual, const t_celda& siguiente, const t_alcanzables&, int32_t) {
    ActualizacionLocal4(st, actual, siguiente);
  }
  double FactorPenalizacion() const { return ::FactorPenalizacion(st.escenario.configuracion.RHO); }
  void Penalizar(const t_celda& de, const t_celda& a, double f) { PenalizarArco4(st, de, a, f); }
};

}  // namespace

int32_t ConstruirCamino4(t_estado_KOLV4& st, t_hormiga4& hormiga, const t_celda& origen, const t_celda& destino) {
  // Nothing the walk changes decides how the rule takes its powers.
  const t_plan4 plan = Plan4(st, st.regla == "RT");
  t_paso4 paso{st, plan};
  return Caminar(st, hormiga, origen, destino, paso) ? 1 : 0;
}
