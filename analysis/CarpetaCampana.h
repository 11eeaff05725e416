// The layout of a campaign's output folder, written once: where the runs, references, tables,
// manifest, journal, parts and analysis go, the results table's header and its indicators. The
// runs write it and the analysis reads it; both take every name from here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace carpeta_campana {

inline constexpr const char* RESULTADOS = "resultados.csv";
inline constexpr const char* TIEMPOS = "tiempos.csv";
inline constexpr const char* MANIFIESTO = "manifiesto.json";
// One line per finished run, appended as it finishes; folded into the manifest at the end.
inline constexpr const char* DIARIO = "diario.jsonl";
inline constexpr const char* PARTES = "partes";
inline constexpr const char* REFERENCIAS = "referencias";
inline constexpr const char* EJECUCIONES = "ejecuciones";
inline constexpr const char* ANALISIS = "analisis";
// The suffix of a run folder being written; never a finished run.
inline constexpr const char* TEMPORAL = ".tmp";

inline constexpr const char* CABECERA_RESULTADOS = "mapa,configuracion,algoritmo,semilla,indicador,valor";
// segundos: wall time of the run; segundos_cpu: CPU time of its thread, its own cost when runs
// share the machine.
inline constexpr const char* CABECERA_TIEMPOS = "mapa,configuracion,semilla,segundos,segundos_cpu";
// The header of campaigns that kept no CPU times.
inline constexpr const char* CABECERA_TIEMPOS_SIN_CPU = "mapa,configuracion,semilla,segundos";

struct t_indicador {
  const char* nombre;
  bool mayor_es_mejor;
};
// The indicators of every run, in the table's order. A new one is one more line in the .cpp.
const std::vector<t_indicador>& Indicadores();
// Whether larger values of an indicator are better; false for a name not in the list.
bool MayorEsMejor(const std::string& indicador);

// "ejecuciones/<mapa>/<configuracion>/s<semilla>".
std::string CarpetaEjecucion(const std::string& mapa, const std::string& configuracion, int32_t semilla);
// The solutions file inside a run's folder: "<mapa>.sol".
std::string SolucionesEjecucion(const std::string& mapa);
// "referencias/<mapa>.exacto.sol" for the campaign's limits; with `propia` (a configuration with
// limits of its own, its name) "referencias/<mapa>.<propia>.exacto.sol".
std::string Referencia(const std::string& mapa, const std::string& propia = {});
// "<k>-de-<n>": the name of part k of n.
std::string NombreParte(int32_t parte, int32_t partes);
// "partes/<nombre>.json" and the journal of that part, "partes/<nombre>.diario.jsonl".
std::string FicheroParte(const std::string& nombre);
std::string DiarioParte(const std::string& nombre);

// The campaign's output folder: `salida` relative to the campaign file's folder; empty `salida`
// takes the file's name without extension.
std::string Salida(const std::string& fichero_campana, const std::string& salida);

// One rule for the section names of a campaign file: equal without regard to ASCII case, as the
// INI reader looks them up.
bool MismaSeccion(const std::string& a, const std::string& b);
// The form under which that rule compares a name (ASCII letters in lower case), for sets of names.
std::string FormaSeccion(std::string nombre);

// Why a map's name (its file's without extension) cannot name a run folder and a table cell, or
// empty. Anything but a separator, a backslash or a control character, and not "." or "..".
std::string MotivoNombreMapa(const std::string& nombre);

}  // namespace carpeta_campana
