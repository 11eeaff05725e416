// Preparation of a KOLV4 run: the map read again from disk and every table of the run.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "model/Costes.h"

#include "colony4/KOLV4.h"

// Reads the map into the state and, when it has an origin and a destination, fills zvo, peligro and
// the four heuristic tables; with a_demanda, on a large map, a page of cells at a time, as the walks
// reach them (the same values: TablasPorPaginas, PrepararZona, AsegurarHeuristicas4). Expects the parameters stored and
// the origin and destination marked undefined.
void PrepararBusqueda4(t_estado_KOLV4& st, const std::string& fichero, bool a_demanda = false);

// The tables that the map reader does not allocate: the ants, the eight move tables, the path
// stamps and an empty Pareto set, sized for the map just read.
void ReservarTablas4(t_estado_KOLV4& st);
// What ReservarTablas4 allocates, for the memory a run needs.
struct t_forma_tablas;
t_forma_tablas FormaTablas4();

// Releases every table of the run.
void LiberarTablas4(t_estado_KOLV4& st);

// The four heuristics of every move: resources, distance to the destination, danger, hiding.
void CalcularHeuristicas4(t_estado_KOLV4& st);
// The same for the moves out of the cells of page p of the move tables; those of the grid cell
// (fila, columna) where they are not calculated yet.
void CalcularPaginaHeuristicas4(t_estado_KOLV4& st, std::size_t p);
inline void AsegurarHeuristicas4(t_estado_KOLV4& st, int32_t fila, int32_t columna) {
  const std::size_t p = st.heuristica4[0].PaginasCeldas().Pagina(fila, columna);
  if (!st.heuristica4[0].Hecha(p)) CalcularPaginaHeuristicas4(st, p);
}

// The four heuristics of the move from (fila, columna) to (fila + k - 1, columna + l - 1); every one
// is the smallest positive double for a move that is not allowed.
std::array<double, NUM_OBJETIVOS> Heuristicas4(const t_escenario& e, int32_t fila, int32_t columna, int k, int l);
std::array<double, NUM_OBJETIVOS> Heuristicas4(const t_escenario& e, const t_movimiento& m);
