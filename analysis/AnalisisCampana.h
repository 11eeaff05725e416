// The analysis of a finished campaign folder: paired tests per map, Friedman over maps, tables,
// attainment surfaces and convergence, every number in a CSV file under <salida>/analisis/.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "analysis/Convergencia.h"
#include "analysis/DiferenciaAlcance.h"
#include "analysis/Efecto.h"
#include "analysis/Friedman.h"
#include "analysis/Referencia.h"
#include "analysis/ResultadosCampana.h"
#include "analysis/Wilcoxon.h"
#include "model/Mensajes.h"

struct t_prueba_pareada {
  std::string mapa, indicador, a, b;
  int32_t semillas = 0;  // seeds paired (both values defined)
  t_wilcoxon w;
  double p_holm = 0;
  double mediana_a = 0, mediana_b = 0;
  t_efecto efecto;      // of a against b
  std::string ganador;  // empty unless p_holm < 0.05
};

// Fewer non-zero differences than this and no two-sided p can fall below 0.05.
inline constexpr int32_t MIN_DIFERENCIAS = 6;

struct t_friedman_indicador {
  t_friedman f;
  std::vector<std::string> fuera;  // maps left out: some configuration has no median there
  // Reported as a test only with three configurations or more over more than one map.
  bool Prueba() const { return f.k >= 3 && f.n >= 2; }
};

struct t_superficie {
  std::string configuracion;
  int32_t nivel = 0;
  t_puntos puntos;
};

struct t_diferencia_alcance {
  std::string a, b;
  std::vector<t_celda_alcance> celdas;
};

struct t_curva_convergencia {
  std::string configuracion;
  std::vector<t_punto_convergencia> puntos;
};

struct t_curva_objetivo {
  std::string configuracion;
  double objetivo = 0;
  std::vector<t_punto_objetivo> puntos;
  // Estimated CPU seconds (SegundosHastaObjetivo); only when every traced run has its CPU time.
  bool con_segundos = false;
  std::vector<t_punto_objetivo_segundos> segundos;
};

struct t_analisis_campana {
  std::string carpeta;  // <salida>/analisis
  t_opciones_analisis opciones;
  t_resultados_campana resultados;
  std::vector<t_prueba_pareada> pruebas;
  std::map<std::string, t_friedman_indicador> friedman;          // per indicator; rank 1 the best
  std::map<std::string, t_resumen> resumen;                      // per "mapa/configuracion/indicador"
  std::map<std::string, t_puntos> exactos;                       // per map, when its reference exists
  std::map<std::string, t_referencia_mapa> referencias;          // per map with an exact front
  std::map<std::string, int32_t> sin_solucion;                   // per "mapa/configuracion"
  std::vector<std::string> ficheros;                             // written under `carpeta`, relative to it, in order
  std::map<std::string, std::vector<t_superficie>> superficies;  // per map
  std::map<std::string, std::vector<t_diferencia_alcance>> diferencias;   // per map, each pair of configurations
  std::map<std::string, std::vector<t_curva_convergencia>> convergencia;  // per map, from traces
  std::map<std::string, std::vector<t_curva_objetivo>> objetivos;         // per map, from traces

  const t_resumen& Resumen(const std::string& mapa, const std::string& conf, const std::string& ind) const;
  int32_t SinSolucion(const std::string& mapa, const std::string& conf) const;
  // The test of a and b (either order) on a map and indicator; null when not run.
  const t_prueba_pareada* Prueba(const std::string& mapa, const std::string& ind, const std::string& a,
                                 const std::string& b) const;
};

// The name of a run's trace file in its folder.
inline constexpr const char* FICHERO_TRAZA = "traza.csv";

// Reads <salida>/resultados.csv, <salida>/referencias/<mapa>.exacto.sol and the runs' solutions
// and trace files under <salida>/ejecuciones/, <salida>/tiempos.csv when there is one, and the
// [Análisis] section of `campana`; writes
// indicadores.csv, pruebas.csv, friedman.csv, resumen.csv, referencias.csv, tablas/, superficies/,
// diferencias/, convergencia/, objetivos/ and objetivos_segundos/
// under <salida>/analisis/. The indicators of a map with an exact front are computed again from
// the runs' fronts under the section's reference point and scaling. A run without solutions takes
// the worst value of each indicator: 0 for hv, hv_ratio and exactas, infinity for igd_plus and
// epsilon; equal values tie in every test. What is missing (a reference, traces) is told through
// `mensajes` and skipped; a run whose row says it found no solution may lack its solutions file.
t_analisis_campana AnalizarCampana(const std::string& campana, const std::string& salida, IMensajes& mensajes);
