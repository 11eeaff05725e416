// The tables of a campaign: indicators of every run against its map's exact front, and times.
#pragma once

#include <string>
#include <vector>

#include "analysis/Indicadores.h"
#include "run/CampanaPlan.h"

struct t_textos_resultados {
  std::string resultados;  // resultados.csv
  std::string tiempos;     // tiempos.csv
};

// From the files in `salida` and the records of the runs (indexed as `ejecuciones`, each with its
// "segundos"). Long format, comma-separated, '.' decimals whatever the locale.
t_textos_resultados TextosResultados(const t_campana& c, const std::vector<t_ejecucion_campana>& ejecuciones,
                                     const std::vector<t_json>& registros, const std::string& salida);

// The indicators of one run's front against its map's reference, by their names in resultados.csv, in
// the table's order.
std::vector<std::pair<const char*, double>> IndicadoresEjecucion(const t_puntos& puntos, const t_puntos& referencia);

// The points of a solutions file; none when it does not exist (a run without solutions).
t_puntos PuntosFichero(const std::string& ruta);
