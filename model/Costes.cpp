/*
 * Prices steps and moves for the search. Movimiento first decides whether a move is allowed; the
 * heuristics then weigh its terms, where larger means more attractive. Evaluar and EvaluarMono
 * work the other way, adding up costs along a finished path, so smaller is better. Intermediate
 * sums are rounded to double at each step, so regrouping the terms can change the last bits of a
 * result.
 */
#include "model/Costes.h"

#include <cstdlib>

using ld = long double;

bool EsObstaculo(const t_celda& de, const t_celda& a, const t_configuracion& cf) {
  if (a.tipo == TIPO_OBSTACULO) return true;
  // Climbs and drops count alike: with a limit of 2, going from height 3 to 5 passes and from 3 to
  // 6 is blocked.
  const int64_t salto = std::llabs(int64_t(a.altura) - int64_t(de.altura));
  return salto > int64_t(cf.maxima_diferencia_altura);
}

namespace {

template <typename Coste>
double CosteTramo(const t_camino& camino, int32_t i, int32_t j, Coste coste) {
  // The ends are clipped after this test: on a path of 5 cells, i = -2 and j = 9 become 0 and 4,
  // giving four steps. An empty path makes `ultimo` -1 and the sum 0.
  if (j <= i) return 0;
  if (i < 0) i = 0;
  const int32_t ultimo = static_cast<int32_t>(camino.size()) - 1;
  if (j > ultimo) j = ultimo;
  double suma = 0;
  for (int32_t k = i + 1; k <= j; ++k) suma = static_cast<double>(ld(suma) + ld(coste(camino[k - 1], camino[k])));
  return suma;
}

}  // namespace

// k and l are offsets around 1: from (4, 4), k = 0 and l = 2 lead to (3, 5), and k = l = 1 is the
// cell itself. Height steps are not tested here; that is left to EsObstaculo.
t_movimiento Movimiento(const t_escenario& e, int32_t fila, int32_t columna, int k, int l) {
  t_movimiento m;
  m.fila = fila + k - 1;
  m.columna = columna + l - 1;
  if (m.fila < 0 || m.fila >= e.filas || m.columna < 0 || m.columna >= e.columnas) return m;
  if (m.fila == fila && m.columna == columna) return m;
  if (!SonVecinas(fila, columna, m.fila, m.columna, e.filas, e.columnas)) return m;
  // These point into the scenario's grid, so the result must not outlive it. They are also set on
  // moves refused just below: test `permitido`, not the pointers.
  m.c = &e.tablero[fila][columna];
  m.n = &e.tablero[m.fila][m.columna];
  if (m.c->tipo == TIPO_OBSTACULO || m.n->tipo == TIPO_OBSTACULO) return m;
  if (m.c->marca == MARCA_ENEMIGO || m.n->marca == MARCA_ENEMIGO) return m;
  m.permitido = true;
  m.en_destino = m.fila == e.destino.y && m.columna == e.destino.x;
  return m;
}

ld TerminoDistancia(const t_escenario& e, const t_movimiento& m, ld en_destino) {
  // The destination is at distance 0, so it takes a fixed value instead of a reciprocal. A cell at
  // distance 1 gives 1.0: passing 2.0 ranks arrival above it, passing 1.0 puts them level.
  if (m.en_destino) return en_destino;
  return 1.0L / ld(DistanciaCeldas(*m.n, e.destino));
}

ld TerminoPeligro(const t_escenario& e, const t_movimiento& m) {
  const double p = e.Peligro(m.fila, m.columna);
  // No danger would divide by zero, hence the constant. A danger of 0.5 gives 1 / 4 = 0.25.
  if (p == 0) return 2.0L;
  return 1.0L / (ld(p) * 8.0L);
}

// A move that costs no resources (possible only on hand-made maps) adds nothing.
ld TerminoRecursos(const t_movimiento& m) {
  const double r = CosteRecursos(*m.c, *m.n);
  if (r == 0) return 0;
  // A cost of 2 gives 1 / 10 = 0.1.
  return 1.0L / (ld(r) * 5.0L);
}

double CosteCaminoRecursos(const t_camino& camino, int32_t i, int32_t j) {
  return CosteTramo(camino, i, j, CosteRecursos);
}

double CosteCaminoSalud(const t_camino& camino, int32_t i, int32_t j) { return CosteTramo(camino, i, j, CosteSalud); }

// Works out the move anew; a caller wanting several heuristics of one move can call Movimiento
// once and use the other overloads.
double HeuristicaRecursos(const t_escenario& e, int32_t fila, int32_t columna, int k, int l) {
  return HeuristicaRecursos(e, Movimiento(e, fila, columna, k, l));
}

double HeuristicaSalud(const t_escenario& e, int32_t fila, int32_t columna, int k, int l) {
  return HeuristicaSalud(e, Movimiento(e, fila, columna, k, l));
}

double HeuristicaRecursos(const t_escenario& e, const t_movimiento& m) {
  if (!m.permitido) return HEURISTICA_NO_PERMITIDA;
  const t_configuracion& cf = e.configuracion;
  // Zvo may calculate a page of the scenario's tables on first read, so even this const call can
  // write to them.
  return static_cast<double>(ld(cf.CTEPOND_N1_RECURSOS) * TerminoRecursos(m) +
                             ld(cf.CTEPOND_N1_DISTANCIA_OBJ) * TerminoDistancia(e, m, 2.0L) +
                             ld(cf.CTEPOND_N1_VO) * ld(e.Zvo(m.fila, m.columna)));
}

double HeuristicaSalud(const t_escenario& e, const t_movimiento& m) {
  if (!m.permitido) return HEURISTICA_NO_PERMITIDA;
  const t_configuracion& cf = e.configuracion;
  return static_cast<double>(ld(cf.CTEPOND_N2_DANIO) * TerminoPeligro(e, m) +
                             ld(cf.CTEPOND_N2_VO) * ld(e.Zvo(m.fila, m.columna)) +
                             ld(cf.CTEPOND_N2_DISTANCIA_OBJ) * TerminoDistancia(e, m, 1.0L));
}

double HeuristicaMono(const t_escenario& e, int32_t fila, int32_t columna, int k, int l) {
  return HeuristicaMono(e, Movimiento(e, fila, columna, k, l));
}

double HeuristicaMono(const t_escenario& e, const t_movimiento& m) {
  if (!m.permitido) return HEURISTICA_NO_PERMITIDA;
  const t_configuracion& cf = e.configuracion;
  // The weights both objectives have are averaged: by default (0.05 + 0.85) / 2 = 0.45. Resources
  // and danger each belong to one objective and keep their full weight.
  const ld peso_vo = (ld(cf.CTEPOND_N1_VO) + ld(cf.CTEPOND_N2_VO)) / 2;
  const ld peso_distancia = (ld(cf.CTEPOND_N1_DISTANCIA_OBJ) + ld(cf.CTEPOND_N2_DISTANCIA_OBJ)) / 2;
  return static_cast<double>(ld(cf.CTEPOND_N1_RECURSOS) * TerminoRecursos(m) +
                             ld(cf.CTEPOND_N2_DANIO) * TerminoPeligro(e, m) + peso_vo * ld(e.Zvo(m.fila, m.columna)) +
                             peso_distancia * TerminoDistancia(e, m, 1.0L));
}

void Evaluar(const t_escenario& e, t_solucion& s) {
  const ld ev1 = e.configuracion.CTEPOND_EV1_ZVO;
  const ld ev2 = e.configuracion.CTEPOND_EV2_ZVO;
  s.Fr = 0;
  s.Fs = 0;
  s.suma_recursos = 0;
  s.suma_salud = 0;
  const t_camino& p = s.camino;
  // Starts at 1 because a step is priced on entering a cell: the first cell costs nothing, and a
  // path of one cell or none keeps the zeros.
  for (std::size_t k = 1; k < p.size(); ++k) {
    const double r = CosteRecursos(p[k - 1], p[k]);
    const double c = CosteSalud(p[k - 1], p[k]);
    const ld exposicion = 1.0L - ld(e.Zvo(p[k].y, p[k].x));
    // With the default weight 0.5, a step of cost 2 into a cell whose zvo is 0.6 adds 2 + 0.4 *
    // 0.5 = 2.2 to Fr, but only 2 to suma_recursos.
    s.Fr = static_cast<double>((ld(s.Fr) + ld(r)) + exposicion * ev1);
    s.suma_recursos = static_cast<double>(ld(s.suma_recursos) + ld(r));
    s.Fs = static_cast<double>((ld(s.Fs) + ld(c)) + exposicion * ev2);
    s.suma_salud = static_cast<double>(ld(s.suma_salud) + ld(c));
  }
}

void EvaluarMono(const t_escenario& e, t_solucion& s) {
  const t_configuracion& cf = e.configuracion;
  // By default (0.5 + 10) / 2 = 5.25.
  const ld peso = (ld(cf.CTEPOND_EV1_ZVO) + ld(cf.CTEPOND_EV2_ZVO)) / 2;
  s.Fr = 0;
  s.Fs = -1.0;
  const t_camino& p = s.camino;
  for (std::size_t k = 1; k < p.size(); ++k) {
    const double r = CosteRecursos(p[k - 1], p[k]);
    const double c = CosteSalud(p[k - 1], p[k]);
    const ld exposicion = 1.0L - ld(e.Zvo(p[k].y, p[k].x));
    s.Fr = static_cast<double>(ld(s.Fr) + ld(r) + ld(c) + peso * exposicion);
  }
}
