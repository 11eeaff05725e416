// The tables of a campaign: indicators of every run against its map's exact front, and times.
#pragma once

#include <string>
#include <vector>

#include "run/CampanaPlan.h"

struct t_textos_resultados {
  std::string resultados;  // resultados.csv
  std::string tiempos;     // tiempos.csv
};

// From the files in `salida` and the records of the runs (indexed as `ejecuciones`, each with its
// "segundos"). Long format, comma-separated, '.' decimals whatever the locale.
t_textos_resultados TextosResultados(const t_campana& c, const std::vector<t_ejecucion_campana>& ejecuciones,
                                     const std::vector<t_json>& registros, const std::string& salida);
