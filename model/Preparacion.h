// The tables a search reads at every step, computed from the scenario once the map has been read:
// the seen/hidden zone, the danger of every cell and the heuristic of every move. They work on a
// scenario and the move tables passed in, so that every algorithm unit uses them on its own state.
#pragma once

#include <cstdint>

#include "model/Escenario.h"
#include "model/TablaMovimientos.h"

// zvo of every cell: 0 on obstacle and enemy cells; with known enemies 1 when none of them sees the
// cell and 0 otherwise; without, the fraction of the cells within radio_zvo that the cell cannot see.
// Releases the enemy list afterwards (num_enemigos stays).
// On a large map the rows are shared among a few threads; the second form says how many.
void CalcularZVO(t_escenario& e);
void CalcularZVO(t_escenario& e, unsigned hilos);

// Fraction of the grid cells within hex distance `radio` of `celda` (its own position left out) that
// `celda`, as observer, does not see; 0 when there is nothing to count.
double FraccionOculta(const t_escenario& e, const t_celda& celda, int32_t radio);

// peligro of every cell: what entering it costs in health.
void CalcularPeligro(t_escenario& e);

// Both heuristics of every move of the window around every cell; the tables are sized for the
// scenario's map when they are not already.
void CalcularHeuristicas(const t_escenario& e, t_tabla_movimientos& heuristica_r, t_tabla_movimientos& heuristica_s);
// The single-objective heuristic, into heuristica_r only.
void CalcularHeuristicaMono(const t_escenario& e, t_tabla_movimientos& heuristica_r);
