// Preparation of a run of unit KOLV: the map read again from disk and every table of the run.
#pragma once

#include <string>

#include "colony/KOLV.h"

// Reads the map and fills zvo, peligro and the heuristic tables (the single-objective one in
// modo_mono). Expects num_hormigas, radio_zvo, enemigos_conocidos and modo_mono set and the origin
// and destination marked undefined; stops after reading when the map lacks either of them. With
// a_demanda, on a large map, those tables are calculated a page of cells at a time, as the walks
// reach them (the same values: TablasPorPaginas, PrepararZona, AsegurarMovimientos).
void PrepararBusqueda(t_estado_KOLV& st, const std::string& fichero, bool a_demanda = false);

// The run's tables that the map reader does not allocate: the ants, the four move tables and an
// empty Pareto set, sized for the map just read.
void ReservarTablas(t_estado_KOLV& st);
// What ReservarTablas allocates, for the memory a run needs.
struct t_forma_tablas;
t_forma_tablas FormaTablas();

// Releases every table of the run (grid, ants, move tables, Pareto set, zvo, peligro, enemies).
void LiberarTablas(t_estado_KOLV& st);
