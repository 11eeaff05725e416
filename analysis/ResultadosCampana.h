// What a finished campaign folder holds for the analysis: the indicator table, the run files'
// places, and the options of the campaign file's analysis section.
#pragma once

#include <cstdint>
#include <map>
#include <tuple>
#include <string>
#include <utility>
#include <vector>

struct t_resultados_campana {
  // In order of first appearance in the table, which is the campaign's run order.
  std::vector<std::string> mapas, configuraciones, indicadores;
  std::map<std::string, std::string> algoritmo;  // of each configuration
  // (mapa, configuracion, indicador) -> (semilla, valor) in table order.
  std::map<std::tuple<std::string, std::string, std::string>, std::vector<std::pair<int32_t, double>>> valores;

  const std::vector<std::pair<int32_t, double>>& Valores(const std::string& mapa, const std::string& conf,
                                                         const std::string& indicador) const;
  // Seeds of a map and configuration, in table order, each once.
  std::vector<int32_t> Semillas(const std::string& mapa, const std::string& conf) const;
};

// Reads resultados.csv; a bad header, line or value is refused with the file and line.
t_resultados_campana LeerResultadosCampana(const std::string& fichero);

struct t_opciones_analisis {
  std::string etiqueta_fr = "Fr", etiqueta_fs = "Fs";
  // Words of the plots that are not names of the campaign, so a figure can be in any language.
  std::string etiqueta_iteracion = "Iteración", etiqueta_convergencia = "Ratio de hipervolumen",
              etiqueta_exacto = "Frente exacto";
  std::string titulo;                                        // put before every plot's own title (map, indicator)
  std::vector<std::pair<std::string, std::string>> nombres;  // configuration -> name shown
  // The name shown for a configuration: its entry of `nombres`, else the configuration itself.
  std::string Nombre(const std::string& conf) const;
};

// The campaign file's [Análisis] section; a bad `nombres` entry is refused with the file and line.
t_opciones_analisis LeerOpcionesAnalisis(const std::string& campana);
// The campaign's output folder: [Campaña] salida relative to the file, by default the file's name.
std::string CarpetaSalidaCampana(const std::string& campana);
