// The two output files of a run of unit KOLV.
#pragma once

#include <string>

#include "colony/KOLV.h"

// Writes a Pareto set with its LAMBDA to the solutions file, or keeps the bytes in `diferida` when
// there is one; then shows "<n> Soluciones Encontradas y Guardadas" through `aviso` when not null.
void GuardarFrente(const t_frente_pareto& frente, float lambda, const std::string& fichero, t_salida_diferida* diferida,
                   IMensajes* aviso);

// Writes the run's Pareto set with its LAMBDA; then, unless in a series, shows
// "<n> Soluciones Encontradas y Guardadas".
void GuardarSoluciones(t_estado_KOLV& st, const std::string& fichero);

// Appends the run's report line (the form depends on the tag and the statistics flag).
void EscribirMejoresF(t_estado_KOLV& st, const std::string& fichero_mapa, const std::string& etiqueta,
                      const std::string& semilla, uint8_t estadisticas);
