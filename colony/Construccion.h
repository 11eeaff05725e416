// Path construction by one ant of the unit: the candidate cells, the choice rules and the pheromone
// changes made while walking. Every ant algorithm of the unit passes its own choice rule and local
// update to ConstruirCaminoCon, which walks as every colony does (Caminar).
#pragma once

#include <cstdint>
#include <type_traits>

#include "ants/Camino.h"
#include "ants/Movimiento.h"
#include "ants/Ruleta.h"
#include "ants/Sellos.h"
#include "model/Costes.h"
#include "model/Preparacion.h"
#include "colony/KOLV.h"

// The cells that can be entered from `actual` in one step, in window order; returns their number.
// With comprobar_camino, cells among the first n of camino are left out.
int32_t Alcanzables(const t_estado_KOLV& st, const t_celda& actual, bool comprobar_camino, const t_camino& camino,
                    double salud, double recursos, int32_t n, t_alcanzables& lista);

// Pulls both pheromones of the move de -> a towards tau0_r and tau0_s.
void ActualizacionLocal(t_estado_KOLV& st, const t_celda& de, const t_celda& a);
// The local update of the single-pheromone rules (monoKOLV, MOACS): the move at place i of
// feromona_r pulled towards tau0_unica at rate `tasa`.
inline void ActualizacionLocalUnica(t_estado_KOLV& st, long double tasa, std::size_t i) {
  double& t = st.feromona_r.Datos()[i];
  t = static_cast<double>((1.0L - tasa) * static_cast<long double>(t) + tasa * static_cast<long double>(st.tau0_unica));
}
// Scales both pheromones of the move de -> a by factor, keeping them at or above FEROMONA_MINIMA.
void PenalizarArco(t_estado_KOLV& st, const t_celda& de, const t_celda& a, double factor);
// One pheromone t scaled by factor, kept at or above FEROMONA_MINIMA (which also catches a factor of
// zero or below, RHO of 1/9 or more, that the powers could not take).
inline void PenalizarFeromona(double& t, double factor) {
  t = static_cast<double>(static_cast<long double>(factor) * static_cast<long double>(t));
  if (t < FEROMONA_MINIMA) t = FEROMONA_MINIMA;
}
// The same for the single-pheromone rules: feromona_r alone (they never read feromona_s). Inline:
// nearly every MOACS ant is stuck and penalises its whole path.
inline void PenalizarArcoUnico(t_estado_KOLV& st, const t_celda& de, const t_celda& a, double factor) {
  PenalizarFeromona(st.feromona_r.Mov(de, a), factor);
}

// One KOLV ant from origen to destino with the run's rule; true when it reached destino. The path
// is left in hormiga.solucion.camino and the budgets are reduced by what the walk spent.
bool ConstruirCamino(t_estado_KOLV& st, t_hormiga& hormiga, const t_celda& origen, const t_celda& destino);

// ---- Pieces shared by the ant algorithms of the unit ----

// The same with the generator and messages of a KOLV run.
int32_t Ruleta(t_estado_KOLV& st, const double* v, int32_t m, double divisor);

// The pseudo-random proportional choice over the weights p[0..m-1], whose sum is S: normalises them
// (Normalizar), draws, and takes the roulette when the draw is above q0, the largest otherwise.
int32_t ElegirProporcional(t_estado_KOLV& st, double* p, int32_t m, double S);
// The same, the sum taken only when the exact steps need it (the draws seldom leave the choice
// open on weights known exactly).
int32_t ElegirProporcional(t_estado_KOLV& st, double* p, int32_t m);

// The exponents of the "RT" weights for one ant.
struct t_exponentes_RT {
  long double alpha_r, alpha_s, beta_r, beta_s;
};
// λ of the current ant: the run's LAMBDA with "aLBD", else hormiga_actual / (num_hormigas - 1).
float LambdaHormiga(const t_estado_KOLV& st);
t_exponentes_RT ExponentesRT(const t_configuracion& cf, float lambda);

// Whether the rules take their powers through the run's memos: not in the literal form, nor on a
// state whose memos were not sized for its tables.
inline bool PotenciasMemorizadas(const t_estado_KOLV& st) {
  return !st.forma_literal && st.potencias.feromona_r.Reservado(st.feromona_r.Entradas());
}

// The "RT" weights of the m candidates into p, multiplied in the rule's order; returns their sum S.
double PesosRT(t_estado_KOLV& st, const t_exponentes_RT& ex, const t_celda& actual, const t_alcanzables& candidatos,
               int32_t m, double* p);

// The keys of the four exponents in the run's power cache: an ant's exponents do not change during
// its walk, so it looks them up once. Only on a state whose powers are memorized. With "aLBD" every
// ant shares them, and the moves' approximate weights are remembered under `memo` (0: not).
struct t_claves_RT {
  t_cache_potencias::t_clave ar, as, br, bs;
  uint64_t memo = 0;
};
t_claves_RT ClavesRT(t_estado_KOLV& st, const t_exponentes_RT& ex);
// PesosRT over the places mov[0..m-1] of the candidates' moves, with the keys.
double PesosRT(t_estado_KOLV& st, const t_claves_RT& k, const std::size_t* mov, int32_t m, double* p);

// The "RT" choice of the draws s: decided on approximate weights (DecidirProporcional), the exact
// weights and steps only when that leaves it open. Only on a state whose powers are memorized.
int32_t ElegirRT(t_estado_KOLV& st, const t_exponentes_RT& ex, const t_celda& actual, const t_alcanzables& candidatos,
                 int32_t m, const t_sorteo& s);
// The same over the places mov[0..m-1] of the candidates' moves (t_candidatos::mov: all out of one
// cell), with the keys.
int32_t ElegirRT(t_estado_KOLV& st, const t_claves_RT& k, const std::size_t* mov, int32_t m, const t_sorteo& s);

// The two choice rules of KOLV ("RT" with the exponents of the ant, "RD") as indexes into the m
// candidates, as the walk takes them.
int32_t IndiceReglaTransicion(t_estado_KOLV& st, const t_exponentes_RT& ex, const t_celda& actual,
                              const t_alcanzables& candidatos, int32_t m);
int32_t IndiceRuletaDominancia(t_estado_KOLV& st, const t_celda& actual, const t_alcanzables& candidatos, int32_t m);

// A fresh stamp: no cell is on the path being built.
void RenovarSellos(t_estado_KOLV& st);
// Stamps every cell of camino as the path being built; false (stamps unusable) when a cell lies off
// the grid or appears twice.
bool MarcarCaminoEntero(t_estado_KOLV& st, const t_camino& camino);

// Starts a new path: empties it (its storage is kept for the whole run) and renews the stamps.
void EmpezarCamino(t_estado_KOLV& st, t_camino& camino);

// True when the cell at (x, y) is among the first n cells of camino; constant time when camino is the path being
// built and its cells were stamped by MarcarEnCamino.
inline bool EstaEnCamino(const t_estado_KOLV& st, int32_t x, int32_t y, const t_camino& camino, int32_t n) {
  if (!st.camino_por_recorrido && !st.forma_literal && x >= 0 && x < st.escenario.columnas && y >= 0 &&
      y < st.escenario.filas)
    return st.en_camino[std::size_t(y) * std::size_t(st.escenario.columnas) + std::size_t(x)] == st.sello_camino;
  // Positions outside the grid are never stamped: only a scan can find them.
  t_celda c{};
  c.x = x;
  c.y = y;
  return PosicionEnCamino(c, camino, n) != -1;
}
inline bool EstaEnCamino(const t_estado_KOLV& st, const t_celda& c, const t_camino& camino, int32_t n) {
  return EstaEnCamino(st, c.x, c.y, camino, n);
}

inline void MarcarEnCamino(t_estado_KOLV& st, const t_celda& c) {
  if (c.x >= 0 && c.x < st.escenario.columnas && c.y >= 0 && c.y < st.escenario.filas)
    st.en_camino[std::size_t(c.y) * std::size_t(st.escenario.columnas) + std::size_t(c.x)] = st.sello_camino;
}

// Takes back the stamp of a cell that leaves the end of the path being built.
inline void DesmarcarEnCamino(t_estado_KOLV& st, const t_celda& c) {
  if (c.x >= 0 && c.x < st.escenario.columnas && c.y >= 0 && c.y < st.escenario.filas)
    st.en_camino[std::size_t(c.y) * std::size_t(st.escenario.columnas) + std::size_t(c.x)] = 0;
}

// The entries of the moves out of `actual` in the four move tables, made where they are not yet (a
// run's tables are made a page of cells at a time, as its walks reach them).
inline void AsegurarMovimientos(t_estado_KOLV& st, const t_celda& actual) {
  // Tables filled at once (a small map, the literal form) have nothing to make.
  if (!st.feromona_r.Paginada() && !st.heuristica_r.Paginada()) return;
  const t_escenario& e = st.escenario;
  if (!(actual.x >= 0 && actual.x < e.columnas && actual.y >= 0 && actual.y < e.filas)) return;
  st.feromona_r.Asegurar(actual.y, actual.x);
  st.feromona_s.Asegurar(actual.y, actual.x);
  AsegurarHeuristicas(e, st.heuristica_r, st.heuristica_s, actual.y, actual.x);
}

// The same through the run's table of fixed moves, but in the literal form.
template <class Fuera>
int32_t AlcanzablesSi(const t_estado_KOLV& st, const t_celda& actual, double salud, double recursos, Fuera&& fuera,
                      t_alcanzables& lista) {
  if (st.forma_literal) return AlcanzablesSi(st.escenario, actual, salud, recursos, fuera, lista);
  return AlcanzablesSi(st.escenario, st.vecindad, actual, salud, recursos, fuera, lista);
}

// The same with the data of t_candidatos, for the walk's fast form.
template <class Fuera>
[[gnu::always_inline]] inline int32_t CandidatosSi(const t_estado_KOLV& st, const t_celda& actual, double salud,
                                                   double recursos, Fuera&& fuera, t_candidatos& lista, bool copiar) {
  return CandidatosSi(st.escenario, st.vecindad, st.feromona_r, actual, salud, recursos, fuera, lista, copiar);
}

// What the walk of the unit's ants (Caminar) takes from a KOLV run: its move tables, its candidate
// list with the places of the moves, the rule and the local update of the algorithm; with
// una_feromona, the penalty of the single-pheromone rules.
template <class Regla, class Cambio, bool una_feromona>
struct t_paso_KOLV {
  // A rule taking a t_candidatos (not a t_alcanzables) reads, outside the literal form and while
  // the run's powers are memorised, only the places of the moves: their cells are not copied.
  static constexpr bool por_lugares = !std::is_invocable_v<Regla&, const t_celda&, const t_alcanzables&, int32_t>;
  using t_lista = t_candidatos;

  t_estado_KOLV& st;
  Regla& regla;
  Cambio& local;
  const double factor;
  const bool literal = st.forma_literal;
  const bool copiar = !por_lugares || !PotenciasMemorizadas(st);
  // With camino_por_recorrido (and in the literal form) the path is scanned, not read on the stamps.
  const bool sellos = !st.camino_por_recorrido;

  [[gnu::always_inline]] void Asegurar(const t_celda& actual) { AsegurarMovimientos(st, actual); }
  [[gnu::always_inline]] int32_t Listar(const t_celda& actual, double salud, double recursos,
                                        const t_fuera_del_camino& fuera, const t_camino& camino, int32_t n,
                                        t_candidatos& lista) {
    if (literal)
      return AlcanzablesSi(
          st.escenario, actual, salud, recursos, [&](const t_celda& c) { return !EstaEnCamino(st, c, camino, n); },
          static_cast<t_alcanzables&>(lista));
    if (sellos) return CandidatosSi(st, actual, salud, recursos, fuera, lista, copiar);
    return CandidatosSi(
        st, actual, salud, recursos, [&](int32_t x, int32_t y) { return !EstaEnCamino(st, x, y, camino, n); }, lista,
        copiar);
  }
  [[gnu::always_inline]] int32_t Elegir(const t_celda& actual, const t_candidatos& lista, int32_t m) {
    return regla(actual, lista, m);
  }
  [[gnu::always_inline]] const t_celda& Celda(const t_candidatos& lista, int32_t j) const {
    // A list filled in the literal form has no moves to read.
    if (copiar) return lista[j];
    const t_paso& p = lista.paso[j];
    return st.escenario.tablero[p.fila][p.columna];
  }
  // The fixed moves hold the step's costs (the same bits).
  [[gnu::always_inline]] double CosteSalud(const t_celda& actual, const t_celda& siguiente, const t_candidatos& lista,
                                           int32_t j) const {
    return literal ? ::CosteSalud(actual, siguiente) : lista.paso[j].salud;
  }
  [[gnu::always_inline]] double CosteRecursos(const t_celda& actual, const t_celda& siguiente,
                                              const t_candidatos& lista, int32_t j) const {
    return literal ? ::CosteRecursos(actual, siguiente) : lista.paso[j].recursos;
  }
  [[gnu::always_inline]] void Local(const t_celda& actual, const t_celda& siguiente, const t_candidatos& lista,
                                    int32_t j) {
    if constexpr (std::is_invocable_v<Cambio&, const t_celda&, const t_celda&, std::size_t>)
      local(actual, siguiente, literal ? st.feromona_r.IndiceMov(actual, siguiente) : lista.mov[j]);
    else
      local(actual, siguiente);
  }
  double FactorPenalizacion() const { return factor; }
  void Penalizar(const t_celda& de, const t_celda& a, double f) {
    if constexpr (una_feromona)
      PenalizarArcoUnico(st, de, a, f);
    else
      PenalizarArco(st, de, a, f);
  }
};

// The walk of every ant algorithm of the unit. regla(actual, candidatos, m) returns the index of the
// chosen candidate; local(de, a) is the pheromone change after each move (local(de, a, i) gets also
// the place of the move in the move tables); a stuck ant scales every move of its path by
// factor_penalizacion. A rule taking a t_candidatos reads only the places of the moves
// (t_paso_KOLV::por_lugares). With una_feromona the penalty leaves feromona_s alone.
template <bool una_feromona = false, class Regla, class Local>
bool ConstruirCaminoCon(t_estado_KOLV& st, t_hormiga& hormiga, const t_celda& origen, const t_celda& destino,
                        double factor_penalizacion, Regla&& regla, Local&& local) {
  t_paso_KOLV<std::remove_reference_t<Regla>, std::remove_reference_t<Local>, una_feromona> paso{st, regla, local,
                                                                                                 factor_penalizacion};
  return Caminar(st, hormiga, origen, destino, paso);
}

// The walk of the single-pheromone rules (monoKOLV, MOACS): Indice(st, ex, actual, candidatos,
// lugares, m) chooses; the local update and a stuck ant's penalty both take the rule's rate.
template <auto Indice, class Exponentes>
bool ConstruirCaminoUnica(t_estado_KOLV& st, t_hormiga& hormiga, const t_celda& origen, const t_celda& destino,
                          float tasa, const Exponentes& ex) {
  return ConstruirCaminoCon<true>(
      st, hormiga, origen, destino, FactorPenalizacion(tasa),
      [&](const t_celda& actual, const t_candidatos& c, int32_t m) {
        return Indice(st, ex, actual, c, c.mov.data(), m);
      },
      [&st, t = static_cast<long double>(tasa)](const t_celda&, const t_celda&, std::size_t i) {
        ActualizacionLocalUnica(st, t, i);
      });
}
