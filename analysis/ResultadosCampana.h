// What a finished campaign folder holds for the analysis: the indicator table, the run files'
// places, and the options of the campaign file's analysis section.
#pragma once

#include <cstdint>
#include <map>
#include <tuple>
#include <string>
#include <utility>
#include <vector>

#include "analysis/Referencia.h"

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

// tiempos.csv: (mapa, configuracion, semilla) -> segundos_cpu, NaN where the run kept none; empty
// for a table of before CPU times were kept. A bad header, line or value is refused with the file
// and line.
std::map<std::tuple<std::string, std::string, int32_t>, double> LeerTiemposCpu(const std::string& fichero);

enum class t_idioma { es, en };

struct t_opciones_analisis {
  t_idioma idioma = t_idioma::es;  // of every header, caption, label and axis word
  int32_t decimales = -1;          // of the tables' numbers; -1: four significant digits
  t_regla_referencia referencia;   // punto_referencia and normalizar
  std::string etiqueta_fr = "Fr", etiqueta_fs = "Fs";
  // Words of the plots that are not names of the campaign; empty: the language's own.
  std::string etiqueta_iteracion, etiqueta_convergencia, etiqueta_exacto;
  std::string titulo;                                        // of every figure, before its own; none when empty
  std::vector<std::pair<std::string, std::string>> nombres;  // configuration -> name shown
  // The name shown for a configuration: its entry of `nombres`, else the configuration itself.
  std::string Nombre(const std::string& conf) const;
  // Every option as written in the campaign file (defaults included), in a fixed order.
  std::vector<std::pair<std::string, std::string>> Claves() const;
};

// The campaign file's [Análisis] section; a bad `nombres` entry is refused with the file and line.
t_opciones_analisis LeerOpcionesAnalisis(const std::string& campana);
// The campaign's output folder: [Campaña] salida relative to the file, by default the file's name.
std::string CarpetaSalidaCampana(const std::string& campana);
