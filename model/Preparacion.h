// The tables a search reads at every step, computed from the scenario once the map has been read:
// the seen/hidden zone, the danger of every cell and the heuristic of every move. They work on a
// scenario and the move tables passed in, so that every algorithm unit uses them on its own state.
#pragma once

#include <cstddef>
#include <cstdint>

#include "model/Costes.h"
#include "model/Escenario.h"
#include "model/Paginas.h"
#include "model/TablaMovimientos.h"

// zvo of every cell: 0 on obstacle and enemy cells; with known enemies 1 when none of them sees the
// cell and 0 otherwise; without, the fraction of the cells within radio_zvo that the cell cannot see.
// Releases the enemy list afterwards (num_enemigos stays).
// On a large map the rows are shared among a few threads; the second form says how many.
void CalcularZVO(t_escenario& e);
void CalcularZVO(t_escenario& e, unsigned hilos);

// zvo and peligro as CalcularZVO and CalcularPeligro make them, but a page of cells at a time, when
// first read (the enemy list is kept for that).
void PrepararZona(t_escenario& e);

// Whether a run's tables are worth making a page of cells at a time on the map read into e: on a
// small map the ants reach nearly every cell, and the tables made at once cost less (the zone's
// table of lines serves the whole grid).
inline bool TablasPorPaginas(const t_escenario& e) {
  return int64_t(e.filas) * int64_t(e.columnas) >= (int64_t(1) << 14);
}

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

// f(m, i) for every move m out of the cells of page p of the grid's move tables, i being its place
// in them.
template <typename Funcion>
void PorMovimientosPagina(const t_escenario& e, std::size_t p, Funcion f) {
  t_paginas_celdas(e.filas, e.columnas).PorFilas(p, [&](int32_t fila, int32_t c0, int32_t c1) {
    for (int32_t j = c0; j < c1; ++j) {
      const std::size_t c = std::size_t(fila) * std::size_t(e.columnas) + std::size_t(j);
      for (int k = 0; k < 3; ++k)
        for (int l = 0; l < 3; ++l) f(Movimiento(e, fila, j, k, l), c * 9 + std::size_t(k) * 3 + std::size_t(l));
    }
  });
}

// The same tables a page of cells at a time, as the walks reach them: sized for the scenario's map
// with no page calculated (heuristica_s all 0 in modo_mono), then the moves out of the grid cell
// (fila, columna) calculated where they are not yet. The same values as above.
void ReservarHeuristicas(const t_escenario& e, t_tabla_movimientos& heuristica_r, t_tabla_movimientos& heuristica_s);
void CalcularPaginaHeuristicas(const t_escenario& e, t_tabla_movimientos& heuristica_r,
                               t_tabla_movimientos& heuristica_s, std::size_t pagina);
inline void AsegurarHeuristicas(const t_escenario& e, t_tabla_movimientos& heuristica_r,
                                t_tabla_movimientos& heuristica_s, int32_t fila, int32_t columna) {
  if (!heuristica_r.Paginada()) return;
  const std::size_t p = heuristica_r.PaginasCeldas().Pagina(fila, columna);
  if (!heuristica_r.Hecha(p)) CalcularPaginaHeuristicas(e, heuristica_r, heuristica_s, p);
}
