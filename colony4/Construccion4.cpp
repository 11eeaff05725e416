#include "colony4/Construccion4.h"

#include <algorithm>

#include "ants/PotenciaAproximada.h"
#include "model/Configuracion.h"
#include "ants/Movimiento.h"
#include "ants/Ruleta.h"
#include "ants/Sellos.h"
#include "model/Costes.h"

using ld = long double;

namespace {

// The largest candidate list a cell can have.
constexpr int MAX_CANDIDATOS = 6;

void EmpezarCamino4(t_estado_KOLV4& st, t_camino& camino) {
  const t_escenario& e = st.escenario;
  const std::size_t celdas = std::size_t(e.filas) * std::size_t(e.columnas);
  camino.clear();
  // No path enters a grid cell twice, so this is the longest it can get.
  if (camino.capacity() < celdas) camino.reserve(celdas);
  RenovarSellos(st.en_camino, st.sello_camino, celdas);
}

std::size_t Posicion(const t_escenario& e, const t_celda& c) {
  return std::size_t(c.y) * std::size_t(e.columnas) + std::size_t(c.x);
}

int Movida(const t_celda& a, const t_celda& b) { return t_tablas_paginadas<NUM_OBJETIVOS>::Movida(a, b); }

// From an objective's pheromone entries of a cell to the next objective's.
constexpr std::ptrdiff_t E = std::ptrdiff_t(t_tablas_paginadas<NUM_OBJETIVOS>::PASO_TABLA);

}  // namespace

// Whether the rules take their powers through the run's memos (sized for the tables, not the
// literal form).
bool Memorizadas4(const t_estado_KOLV4& st) {
  return !st.forma_literal && st.memo_feromona[0].Reservado(st.feromona4.Entradas());
}

namespace {

// The choice of the draws s over the approximate weights of the rule, or -1 (DecidirProporcional).
int32_t DecidirAproximada4(t_estado_KOLV4& st, const t_sorteo& s, const t_cache_potencias::t_clave* tau,
                           const t_cache_potencias::t_clave* eta, const double* f, const t_celda& actual,
                           const t_alcanzables& candidatos, int32_t m) {
  double a[MAX_CANDIDATOS];
  double error = 0;
  for (int32_t j = 0; j < m; ++j) {
    const std::size_t i = st.heuristica4[0].IndiceMov(actual, candidatos[j]);
    const int kl = Movida(actual, candidatos[j]);
    double producto = 1, e = 0;
    bool cero = false;
    for (int k = 0; k < NUM_OBJETIVOS; ++k) {
      double v;
      if (!FactorAproximado(st.potencias, st.memo_feromona[k], i, tau[k], f[k * E + kl], v, e)) return -1;
      producto *= v;
      cero |= v == 0;
    }
    for (int k = 0; k < NUM_OBJETIVOS; ++k) {
      double v;
      if (!FactorAproximado(st.potencias, st.memo_heuristica[k], i, eta[k], st.heuristica4[k].Valores()[i], v, e))
        return -1;
      producto *= v;
      cero |= v == 0;
    }
    // An exact 0 must be the rule's: a product that fell below the range is not.
    if (producto < 0x1p-900 && !cero) return -1;
    a[j] = producto;
    e += CotaProducto(2 * NUM_OBJETIVOS);
    if (e > error) error = e;
  }
  return DecidirProporcional(s, a, m, error);
}

}  // namespace

int32_t IndiceReglaTransicion4(t_estado_KOLV4& st, const t_celda& actual, const t_alcanzables& candidatos, int32_t m) {
  const t_configuracion& cf = Configuracion();
  ld ea = cf.ALPHA, eb = cf.BETA;    // exponents of objectives 1 and 2
  ld ea2 = cf.ALPHA, eb2 = cf.BETA;  // of objectives 3 and 4
  if (st.orden_lambda == "aLBD") {
    const ld lambda = st.lambda;
    ea = ld(cf.ALPHA) * lambda;
    eb = ld(cf.BETA) * lambda;
    ea2 = ld(cf.ALPHA) * (1.0L - lambda);
    eb2 = ld(cf.BETA) * (1.0L - lambda);
  }
  const ld exp_tau[NUM_OBJETIVOS] = {ea, ea, ea2, ea2};
  const ld exp_eta[NUM_OBJETIVOS] = {eb, eb, eb2, eb2};

  double w[MAX_CANDIDATOS];
  double suma = 0;
  if (Memorizadas4(st)) {
    t_cache_potencias::t_clave tau[NUM_OBJETIVOS], eta[NUM_OBJETIVOS];
    for (int k = 0; k < NUM_OBJETIVOS; ++k) {
      tau[k] = st.potencias.Exponente(exp_tau[k]);
      eta[k] = st.potencias.Exponente(exp_eta[k]);
    }
    const double* f = st.feromona4.Celda(actual);
    // Drawn first and decided on approximate weights; the exact ones only when that leaves it open.
    const t_sorteo s = SortearProporcional(st.rnd, cf.q0);
    if (const int32_t k = DecidirAproximada4(st, s, tau, eta, f, actual, candidatos, m); k >= 0) return k;
    for (int32_t j = 0; j < m; ++j) {
      const std::size_t i = st.heuristica4[0].IndiceMov(actual, candidatos[j]);
      const int kl = Movida(actual, candidatos[j]);
      ld producto = 1.0L;
      for (int k = 0; k < NUM_OBJETIVOS; ++k)
        producto *= st.potencias.Valor(st.memo_feromona[k], i, tau[k], f[k * E + kl]);
      for (int k = 0; k < NUM_OBJETIVOS; ++k)
        producto *= st.potencias.Valor(st.memo_heuristica[k], i, eta[k], st.heuristica4[k].Valores()[i]);
      w[j] = static_cast<double>(producto);
      suma = static_cast<double>(ld(suma) + ld(w[j]));
    }
    return ElegirConSorteo(st.mensajes, s, w, m, suma);
  } else {
    for (int32_t j = 0; j < m; ++j) {
      const t_celda& c = candidatos[j];
      ld producto = 1.0L;
      for (int k = 0; k < NUM_OBJETIVOS; ++k) producto *= Potencia(st.feromona4[k].Mov(actual, c), exp_tau[k]);
      for (int k = 0; k < NUM_OBJETIVOS; ++k) producto *= Potencia(st.heuristica4[k].Mov(actual, c), exp_eta[k]);
      w[j] = static_cast<double>(producto);
      suma = static_cast<double>(ld(suma) + ld(w[j]));
    }
  }
  if (suma == 0) suma = 1;
  double p[MAX_CANDIDATOS];
  double total = 0;
  for (int32_t j = 0; j < m; ++j) {
    p[j] = static_cast<double>(ld(w[j]) / ld(suma));
    total = static_cast<double>(ld(total) + ld(p[j]));
  }
  if (total == 0) total = 1;

  const double q = st.rnd.Real();
  if (q > cf.q0) return Ruleta(st.rnd, st.mensajes, p, m, total);
  // Every weight 0 (underflow): no candidate beats the start of the search, so the first is taken.
  if (std::none_of(p, p + m, [](double v) { return v > 0; })) st.mensajes->Mostrar(TEXTO_SIN_NODO);
  return IndiceMayor(p, m);
}

int32_t IndiceRuletaDominancia4(t_estado_KOLV4& st, const t_celda& actual, const t_alcanzables& candidatos, int32_t m) {
  const t_configuracion& cf = Configuracion();
  const ld alpha = cf.ALPHA, beta = cf.BETA;
  const bool memo = Memorizadas4(st);
  std::size_t i[MAX_CANDIDATOS];
  int kl[MAX_CANDIDATOS];
  const double* f = nullptr;
  t_cache_potencias::t_clave a, b;
  if (memo) {
    a = st.potencias.Exponente(alpha);
    b = st.potencias.Exponente(beta);
    f = st.feromona4.Celda(actual);
    for (int32_t j = 0; j < m; ++j) {
      i[j] = st.heuristica4[0].IndiceMov(actual, candidatos[j]);
      kl[j] = Movida(actual, candidatos[j]);
    }
  }
  double P[MAX_CANDIDATOS][NUM_OBJETIVOS];
  for (int32_t j = 0; j < m; ++j)
    for (int k = 0; k < NUM_OBJETIVOS; ++k)
      P[j][k] = memo ? static_cast<double>(
                           st.potencias.Valor(st.memo_feromona[k], i[j], a, f[k * E + kl[j]]) *
                           st.potencias.Valor(st.memo_heuristica[k], i[j], b, st.heuristica4[k].Valores()[i[j]]))
                     : static_cast<double>(Potencia(st.feromona4[k].Mov(actual, candidatos[j]), alpha) *
                                           Potencia(st.heuristica4[k].Mov(actual, candidatos[j]), beta));

  // Dominance in the maximising sense: no smaller in all four, greater in at least one.
  auto domina = [&P](int32_t a, int32_t b) {
    bool mayor = false;
    for (int k = 0; k < NUM_OBJETIVOS; ++k) {
      if (P[a][k] < P[b][k]) return false;
      if (P[a][k] > P[b][k]) mayor = true;
    }
    return mayor;
  };
  double cuenta[MAX_CANDIDATOS];
  int64_t total = 0;
  for (int32_t i = 0; i < m; ++i) {
    int32_t n = 1;
    for (int32_t j = 0; j < m; ++j)
      if (j != i && domina(i, j)) ++n;
    cuenta[i] = n;
    total += n;
  }

  const double q = st.rnd.Real();
  if (q > cf.q0) return Ruleta(st.rnd, st.mensajes, cuenta, m, static_cast<double>(total));
  return IndiceMayor(cuenta, m);
}

t_celda ReglaTransicion4(t_estado_KOLV4& st, const t_celda& actual, const t_alcanzables& candidatos, int32_t m) {
  return candidatos[IndiceReglaTransicion4(st, actual, candidatos, m)];
}

t_celda RuletaDominancia4(t_estado_KOLV4& st, const t_celda& actual, const t_alcanzables& candidatos, int32_t m) {
  return candidatos[IndiceRuletaDominancia4(st, actual, candidatos, m)];
}

void PenalizarArco4(t_estado_KOLV4& st, const t_celda& a, const t_celda& b, double factor) {
  double* celda = st.feromona4.Celda(a) + Movida(a, b);
  for (int k = 0; k < NUM_OBJETIVOS; ++k) {
    double& tau = celda[k * E];
    tau = static_cast<double>(ld(factor) * ld(tau));
    if (tau <= 0) tau = FEROMONA_MINIMA;
  }
}

void ActualizacionLocal4(t_estado_KOLV4& st, const t_celda& a, const t_celda& b) {
  const ld rho = Configuracion().RHO;
  double* celda = st.feromona4.Celda(a) + Movida(a, b);
  for (int k = 0; k < NUM_OBJETIVOS; ++k) {
    double& tau = celda[k * E];
    tau = static_cast<double>((1.0L - rho) * ld(tau) + rho * ld(st.tau0_4[k]));
  }
}

int32_t ConstruirCamino4(t_estado_KOLV4& st, t_hormiga4& hormiga, const t_celda& origen, const t_celda& destino) {
  const t_escenario& e = st.escenario;
  t_camino& camino = hormiga.solucion.camino;
  EmpezarCamino4(st, camino);
  auto marcar = [&](const t_celda& c) { st.en_camino[Posicion(e, c)] = st.sello_camino; };
  camino.push_back(origen);
  marcar(origen);
  int32_t n = 1;
  t_celda actual = origen;
  t_alcanzables candidatos;
  const bool rt = st.regla == "RT";
  for (;;) {
    // Every cell of the path stands at its own place, so its stamp tells whether it is on the path.
    auto fuera = [&](const t_celda& c) { return st.en_camino[Posicion(e, c)] != st.sello_camino; };
    const int32_t m = st.forma_literal
                          ? AlcanzablesSi(e, actual, hormiga.salud, hormiga.recursos, fuera, candidatos)
                          : AlcanzablesSi(e, st.vecindad, actual, hormiga.salud, hormiga.recursos, fuera, candidatos);
    if (m <= 0) {
      const double factor = FactorPenalizacion(Configuracion().RHO);
      for (int32_t k = 0; k + 1 < n; ++k)
        PenalizarArco4(st, camino[std::size_t(k)], camino[std::size_t(k) + 1], factor);
      return 0;
    }
    const int32_t elegido =
        rt ? IndiceReglaTransicion4(st, actual, candidatos, m) : IndiceRuletaDominancia4(st, actual, candidatos, m);
    const t_celda siguiente = candidatos[elegido];
    camino.push_back(siguiente);
    marcar(siguiente);
    ++n;
    hormiga.salud = static_cast<double>(ld(hormiga.salud) - ld(CosteSalud(actual, siguiente)));
    hormiga.recursos = static_cast<double>(ld(hormiga.recursos) - ld(CosteRecursos(actual, siguiente)));
    ActualizacionLocal4(st, actual, siguiente);
    actual = siguiente;
    if (actual.x == destino.x && actual.y == destino.y) return 1;
  }
}
