// The two output files of a run of unit KOLV.
#pragma once

#include <string>

#include "ants/Soluciones.h"
#include "colony/KOLV.h"

// Writes the run's Pareto set with its LAMBDA; then, unless in a series, shows
// "<n> Soluciones Encontradas y Guardadas".
void GuardarSoluciones(t_estado_KOLV& st, const std::string& fichero);

// Appends the run's report line (the form depends on the tag and the statistics flag).
void EscribirMejoresF(t_estado_KOLV& st, const std::string& fichero_mapa, const std::string& etiqueta,
                      const std::string& semilla, uint8_t estadisticas);
