// The cost model: step costs, the blocking test, path segment costs, the move heuristics and the
// fitness of a finished path. Every formula runs in long double from the double cell fields and the
// float weights of the configuration; a function returning a real rounds to double once, on return.
#pragma once

#include <cstdint>
#include <limits>

#include "model/Configuracion.h"
#include "model/Escenario.h"
#include "model/Simulador.h"
#include "model/Tipos.h"

// The heuristic of a move that is not allowed: the smallest positive double, so that its powers and
// products stay positive.
constexpr double HEURISTICA_NO_PERMITIDA = std::numeric_limits<double>::denorm_min();

// Health cost of entering `a` from `de`: lethality plus terrain. Inline, as the next one: the
// walks and evaluations take them at every step.
inline double CosteSalud(const t_celda&, const t_celda& a) {
  return static_cast<double>(static_cast<long double>(a.letalidad) + static_cast<long double>(a.coste_salud));
}
// Resources cost of entering `a` from `de`: terrain plus climb (a level up costs 1, down 0.5).
inline double CosteRecursos(const t_celda& de, const t_celda& a) {
  using ld = long double;
  // Heights are widened before subtracting: a never-edited cell sits at -10000.
  const ld subida = a.altura >= de.altura ? ld(a.altura) - ld(de.altura) : (ld(de.altura) - ld(a.altura)) / 2;
  return static_cast<double>(ld(a.coste_recursos) + subida);
}
// True when `a` cannot be entered from `de`: an obstacle, or a height step above the unit's limit.
bool EsObstaculo(const t_celda& de, const t_celda& a, const t_configuracion& cf);

// Sum of the step costs of camino[i] -> ... -> camino[j], from the lowest step up; 0 when j <= i.
double CosteCaminoRecursos(const t_camino& camino, int32_t i, int32_t j);
double CosteCaminoSalud(const t_camino& camino, int32_t i, int32_t j);

// A move from the grid cell (fila, columna) to (fila + k - 1, columna + l - 1), k and l in 0..2:
// whether it is allowed (inside the grid, a neighbour, neither end an obstacle or an enemy) and, when
// it is, the two cells and where the one entered sits.
struct t_movimiento {
  bool permitido = false;
  const t_celda* c = nullptr;
  const t_celda* n = nullptr;
  int32_t fila = 0, columna = 0;  // grid place of n
  bool en_destino = false;
};
t_movimiento Movimiento(const t_escenario& e, int32_t fila, int32_t columna, int k, int l);

// The terms the heuristics weigh, for an allowed move: closeness to destino (en_destino when the
// move reaches it), safety from peligro, and cheapness in resources.
long double TerminoDistancia(const t_escenario& e, const t_movimiento& m, long double en_destino);
long double TerminoPeligro(const t_escenario& e, const t_movimiento& m);
long double TerminoRecursos(const t_movimiento& m);

// Heuristics of the move from the grid cell (fila, columna) to (fila + k - 1, columna + l - 1),
// k and l in 0..2; they read the grid, destino, zvo and peligro of the scenario.
double HeuristicaRecursos(const t_escenario& e, int32_t fila, int32_t columna, int k, int l);
double HeuristicaSalud(const t_escenario& e, int32_t fila, int32_t columna, int k, int l);
double HeuristicaMono(const t_escenario& e, int32_t fila, int32_t columna, int k, int l);
// The same for a move already worked out (HEURISTICA_NO_PERMITIDA when not allowed).
double HeuristicaRecursos(const t_escenario& e, const t_movimiento& m);
double HeuristicaSalud(const t_escenario& e, const t_movimiento& m);
double HeuristicaMono(const t_escenario& e, const t_movimiento& m);

// Fill Fr, Fs, suma_recursos and suma_salud of a solution from its path.
void Evaluar(const t_escenario& e, t_solucion& s);
// Single-objective form: the folded cost in Fr, -1 in Fs (the two sums are left alone).
void EvaluarMono(const t_escenario& e, t_solucion& s);
