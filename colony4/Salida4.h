// The output of a KOLV4 run: the order of the Pareto set, the solutions file and the report line.
#pragma once

#include <string>

#include "colony4/KOLV4.h"

// Selection sort of the Pareto set by Fr ("+r") or Fs (any other criterion); equal keys may change
// places. The driver reads the first solution itself.
void ElegirSolucion4(t_estado_KOLV4& st, const std::string& criterio);

// The Pareto set as a two-objective set (Fr, Fs and the paths), as the solutions file holds it.
t_frente_pareto FrenteDosObjetivos(const t_frente_pareto4& frente);

// Writes the solutions file of unit KOLV with the set in its present order and the run's LAMBDA;
// then, unless in a series, shows "<n> Soluciones Encontradas y Guardadas".
void GuardarSoluciones4(t_estado_KOLV4& st, const std::string& fichero);

// The six values of a report line, in the order Fr, Fs and the four objectives.
struct t_valores_informe4 {
  std::string Fr, Fs, recursos, distancia, salud, visibilidad;
};
// Those of a solution, in general format with up to 15 significant digits.
t_valores_informe4 ValoresInforme4(const t_solucion4& s);
// Those of a run without solution: "-" everywhere.
t_valores_informe4 ValoresSinSolucion4();

// Appends "<seed> Fr Fs |4objs| o1 o2 o3 o4" to the report of the run's settings, under the
// three-column header when it creates the file.
void EscribirMejoresF4(t_estado_KOLV4& st, const std::string& fichero_mapa, const std::string& etiqueta,
                       const std::string& semilla, const t_valores_informe4& valores);
