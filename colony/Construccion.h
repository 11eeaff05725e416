// Path construction by one ant: the candidate cells, the choice rules, the pheromone changes made
// while walking, and the walk itself. The walk and the roulette are shared by every ant algorithm of
// the unit: each passes its own choice rule and local update to ConstruirCaminoCon.
#pragma once

#include <cstdint>

#include "Costes.h"
#include "KOLV.h"

// Pheromone never drops below this by a penalty or an evaporation.
constexpr double FEROMONA_MINIMA = 1e-20;

inline const char* const TEXTO_SIN_NODO = "ERROR: No se ha encontrado un nodo al que pasar de la lista de candidatos";

// Index of the first of the first n cells of camino with the x and y of celda, or -1.
int32_t PosicionEnCamino(const t_celda& celda, const t_camino& camino, int32_t n);

// The cells that can be entered from `actual` in one step, in window order; returns their number.
// With comprobar_camino, cells among the first n of camino are left out.
int32_t Alcanzables(const t_estado_KOLV& st, const t_celda& actual, bool comprobar_camino, const t_camino& camino,
                    double salud, double recursos, int32_t n, t_alcanzables& lista);

// The two choice rules of KOLV ("RT" and "RD"): copy one of the m candidates to siguiente.
void ReglaTransicion(t_estado_KOLV& st, const t_celda& actual, const t_alcanzables& candidatos, int32_t m,
                     t_celda& siguiente);
void RuletaDominancia(t_estado_KOLV& st, const t_celda& actual, const t_alcanzables& candidatos, int32_t m,
                      t_celda& siguiente);

// Pulls both pheromones of the move de -> a towards tau0_r and tau0_s.
void ActualizacionLocal(t_estado_KOLV& st, const t_celda& de, const t_celda& a);
// Scales both pheromones of the move de -> a by factor, keeping them at or above FEROMONA_MINIMA.
void PenalizarArco(t_estado_KOLV& st, const t_celda& de, const t_celda& a, double factor);

// One KOLV ant from origen to destino with the run's rule; true when it reached destino. The path
// is left in hormiga.solucion.camino and the budgets are reduced by what the walk spent.
bool ConstruirCamino(t_estado_KOLV& st, t_hormiga& hormiga, const t_celda& origen, const t_celda& destino);

// ---- Pieces shared by the ant algorithms of the unit ----

// 1 - 9 * tasa: the factor by which a stuck ant scales the pheromone of its moves.
double FactorPenalizacion(float tasa);

// Exploitation: the index of the largest of v[0..m-1], the first on ties (a value must be strictly
// larger than the best so far, which starts at 0 with index 0).
int32_t IndiceMayor(const double* v, int32_t m);

// Roulette over v[k] / divisor: draws until a positive number comes up, then returns the first k at
// which the running sum reaches it. When rounding keeps the sum below it, shows TEXTO_SIN_NODO and
// returns the last candidate (the message only when there is somewhere to show it).
int32_t Ruleta(Aleatorio& rnd, IMensajes* mensajes, const double* v, int32_t m, double divisor);
// The same with the generator and messages of a KOLV run.
int32_t Ruleta(t_estado_KOLV& st, const double* v, int32_t m, double divisor);

// The pseudo-random proportional choice over the weights p[0..m-1], whose sum is S: normalises them
// (Normalizar), draws, and takes the roulette when the draw is above q0, the largest otherwise.
int32_t ElegirProporcional(t_estado_KOLV& st, double* p, int32_t m, double S);

// Turns the weights p[0..m-1], whose sum is S, into p[k] / S (a sum of 0 taken as 1); returns the
// sum of the quotients (0 taken as 1), the divisor that Ruleta takes.
double Normalizar(double* p, int32_t m, double S);

// The exponents of the "RT" weights for one ant.
struct t_exponentes_RT {
  long double alpha_r, alpha_s, beta_r, beta_s;
};
// λ of the current ant: the run's LAMBDA with "aLBD", else hormiga_actual / (num_hormigas - 1).
float LambdaHormiga(const t_estado_KOLV& st);
t_exponentes_RT ExponentesRT(float lambda);

// Whether the rules take their powers through the run's memos: not in the literal form, nor on a
// state whose memos were not sized for its tables.
inline bool PotenciasMemorizadas(const t_estado_KOLV& st) {
  return !st.forma_literal && st.potencias.feromona_r.Reservado(st.feromona_r.Valores().size());
}

// The "RT" weights of the m candidates into p, multiplied in the rule's order; returns their sum S.
double PesosRT(t_estado_KOLV& st, const t_exponentes_RT& ex, const t_celda& actual, const t_alcanzables& candidatos,
               int32_t m, double* p);

// The two KOLV rules as indexes into the candidates, for the shared walk.
int32_t IndiceReglaTransicion(t_estado_KOLV& st, const t_exponentes_RT& ex, const t_celda& actual,
                              const t_alcanzables& candidatos, int32_t m);
int32_t IndiceRuletaDominancia(t_estado_KOLV& st, const t_celda& actual, const t_alcanzables& candidatos, int32_t m);

// A fresh stamp: no cell is on the path being built.
void RenovarSellos(t_estado_KOLV& st);
// The same on the stamps of a grid of `celdas` cells (resized when the map size changed; cleared
// when the stamps wrap, so that no cell looks as if it were on the new path).
void RenovarSellos(std::vector<uint32_t>& en_camino, uint32_t& sello, std::size_t celdas);
// Stamps every cell of camino as the path being built; false (stamps unusable) when a cell lies off
// the grid or appears twice.
bool MarcarCaminoEntero(t_estado_KOLV& st, const t_camino& camino);

// Starts a new path: empties it (its storage is kept for the whole run) and renews the stamps.
void EmpezarCamino(t_estado_KOLV& st, t_camino& camino);

// True when c is among the first n cells of camino; constant time when camino is the path being
// built and its cells were stamped by MarcarEnCamino.
inline bool EstaEnCamino(const t_estado_KOLV& st, const t_celda& c, const t_camino& camino, int32_t n) {
  if (!st.camino_por_recorrido && !st.forma_literal && c.x >= 0 && c.x < st.escenario.columnas && c.y >= 0 && c.y < st.escenario.filas)
    return st.en_camino[std::size_t(c.y) * std::size_t(st.escenario.columnas) + std::size_t(c.x)] == st.sello_camino;
  // Positions outside the grid are never stamped: only a scan can find them.
  return PosicionEnCamino(c, camino, n) != -1;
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

// Alcanzables with the path test given as a predicate fuera(c): a cell is a candidate only when
// fuera(c) holds (and every other condition). Cells whose x and y differ from their place are
// never candidates.
template <class Fuera>
int32_t AlcanzablesSi(const t_escenario& e, const t_celda& actual, double salud, double recursos, Fuera&& fuera,
                      t_alcanzables& lista) {
  lista.clear();
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      const int32_t fila = actual.y + dy;
      const int32_t columna = actual.x + dx;
      if (fila < 0 || fila >= e.filas || columna < 0 || columna >= e.columnas) continue;
      if (dy == 0 && dx == 0) continue;
      if (!SonVecinas(actual.y, actual.x, fila, columna, e.filas, e.columnas)) continue;
      const t_celda& c = e.tablero[fila][columna];
      // The move tables are indexed by the cells' own x and y: a record that does not carry its
      // place (a cell a short map file left zero-filled) could send a step outside its window.
      if (c.x != columna || c.y != fila) continue;
      if (EsObstaculo(actual, c)) continue;
      if (c.marca == MARCA_ENEMIGO) continue;
      if (!fuera(c)) continue;
      if (!(salud > CosteSalud(actual, c))) continue;
      if (!(recursos > CosteRecursos(actual, c))) continue;
      lista.push_back(c);
    }
  }
  return lista.size();
}

// The same through a table of fixed moves of e when it knows `actual` (same list, same order).
template <class Fuera>
int32_t AlcanzablesSi(const t_escenario& e, const t_vecindad& v, const t_celda& actual, double salud, double recursos,
                      Fuera&& fuera, t_alcanzables& lista) {
  if (!v.Conocida(e, actual)) return AlcanzablesSi(e, actual, salud, recursos, fuera, lista);
  lista.clear();
  const t_paso* p = v.Pasos(actual);
  const int32_t k = v.Numero(actual);
  for (int32_t i = 0; i < k; ++i) {
    const t_celda& c = e.tablero[p[i].fila][p[i].columna];
    if (!fuera(c)) continue;
    if (!(salud > p[i].salud)) continue;
    if (!(recursos > p[i].recursos)) continue;
    lista.push_back(c);
  }
  return lista.size();
}

// The same through the run's table of fixed moves, but in the literal form.
template <class Fuera>
int32_t AlcanzablesSi(const t_estado_KOLV& st, const t_celda& actual, double salud, double recursos, Fuera&& fuera,
                      t_alcanzables& lista) {
  if (st.forma_literal) return AlcanzablesSi(st.escenario, actual, salud, recursos, fuera, lista);
  return AlcanzablesSi(st.escenario, st.vecindad, actual, salud, recursos, fuera, lista);
}

// The walk of every ant algorithm of the unit. regla(actual, candidatos, m) returns the index of the
// chosen candidate; local(de, a) is the pheromone change after each move; a stuck ant scales every
// move of its path by factor_penalizacion. Allocates nothing per step.
template <class Regla, class Local>
bool ConstruirCaminoCon(t_estado_KOLV& st, t_hormiga& hormiga, const t_celda& origen, const t_celda& destino,
                        double factor_penalizacion, Regla&& regla, Local&& local) {
  using ld = long double;
  t_camino& camino = hormiga.solucion.camino;
  EmpezarCamino(st, camino);
  camino.push_back(origen);
  MarcarEnCamino(st, origen);
  int32_t n = 1;
  t_celda actual = origen;
  t_alcanzables candidatos;
  for (;;) {
    const int32_t m = AlcanzablesSi(
        st, actual, hormiga.salud, hormiga.recursos,
        [&](const t_celda& c) { return !EstaEnCamino(st, c, camino, n); }, candidatos);
    if (m <= 0) {
      for (int32_t k = 0; k + 1 < n; ++k) PenalizarArco(st, camino[k], camino[k + 1], factor_penalizacion);
      return false;
    }
    const t_celda siguiente = candidatos[regla(static_cast<const t_celda&>(actual), static_cast<const t_alcanzables&>(candidatos), m)];
    camino.push_back(siguiente);
    MarcarEnCamino(st, siguiente);
    ++n;
    hormiga.salud = static_cast<double>(ld(hormiga.salud) - ld(CosteSalud(actual, siguiente)));
    hormiga.recursos = static_cast<double>(ld(hormiga.recursos) - ld(CosteRecursos(actual, siguiente)));
    local(static_cast<const t_celda&>(actual), siguiente);
    actual = siguiente;
    if (actual.x == destino.x && actual.y == destino.y) return true;
  }
}
