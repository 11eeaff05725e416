/*
 * Builds the two result tables of a campaign from the solutions files on disk and the records of
 * its runs. For each run, TextosResultados finds the reference front and the run's own points,
 * writes one row per indicator that IndicadoresEjecucion returns, and then one row of times. Rows
 * follow the order of the runs given, and a run without a solutions file still gets its rows,
 * computed from an empty set of points.
 */
#include "run/CampanaResultados.h"

#include <limits>
#include <map>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "analysis/CarpetaCampana.h"
#include "model/Fichero.h"
#include "model/Formato.h"
#include "analysis/Indicadores.h"
#include "ants/Soluciones.h"

t_puntos PuntosFichero(const std::string& ruta) {
  return ExisteFichero(ruta) ? PuntosDe(LeerSoluciones(ruta).frente) : t_puntos{};
}

std::vector<std::pair<const char*, double>> IndicadoresEjecucion(const t_puntos& puntos, const t_puntos& referencia) {
  const t_indicadores ind = CalcularIndicadores(puntos, referencia, PuntoReferencia(referencia));
  const auto valor = [&](const std::string& nombre) {
    if (nombre == "soluciones") return double(ind.num);
    if (nombre == "hv") return ind.hipervolumen;
    if (nombre == "hv_ratio") return ind.ratio_hipervolumen;
    if (nombre == "igd_plus") return ind.igd_mas;
    if (nombre == "epsilon") return ind.epsilon;
    // Share of the run's own points that lie on the exact front.
    if (nombre == "exactas") return ProporcionExactos(referencia, puntos);
    // Reached when Indicadores() lists a name that has no branch above, so a new indicator has to
    // be added in both places.
    throw std::logic_error("indicador sin valor: " + nombre);
  };
  std::vector<std::pair<const char*, double>> r;
  for (const auto& i : carpeta_campana::Indicadores()) r.emplace_back(i.nombre, valor(i.nombre));
  return r;
}

t_textos_resultados TextosResultados(const t_campana& c, const std::vector<t_ejecucion_campana>& ejecuciones,
                                     const std::vector<t_json>& registros, const std::string& salida) {
  t_textos_resultados t;
  t.resultados = std::string(carpeta_campana::CABECERA_RESULTADOS) + "\n";
  t.tiempos = std::string(carpeta_campana::CABECERA_TIEMPOS) + "\n";
  std::map<std::string, t_puntos> referencias;
  for (const t_ejecucion_campana& e : ejecuciones) {
    const std::string ref = FicheroReferencia(c, e.mapa, e.configuracion);
    auto r = referencias.find(ref);
    // Runs that share a reference file read it once; its non-dominated points stay in the map for
    // the rest of the call. A file that does not exist gives an empty front.
    if (r == referencias.end()) r = referencias.emplace(ref, NoDominados(PuntosFichero(salida + "/" + ref))).first;
    const t_puntos& referencia = r->second;
    const t_puntos puntos = PuntosFichero(salida + "/" + CarpetaEjecucion(c, e) + "/" + SolucionesEjecucion(c, e));
    const std::string fila = CampoCsv(NombreMapa(c, e.mapa)) + "," + c.configuraciones[e.configuracion].nombre + "," +
                             NombreAlgoritmo(c.configuraciones[e.configuracion].algoritmo) + "," +
                             std::to_string(e.semilla) + ",";
    for (const auto& [nombre, valor] : IndicadoresEjecucion(puntos, referencia))
      t.resultados += fila + nombre + "," + FormatoExacto(valor) + "\n";
    // Records are found by the run's index, not by its place in `ejecuciones`, so `registros` must
    // reach the highest index even when only some of the runs are given.
    const t_json& reg = registros[std::size_t(e.indice)];
    // A record that is not an object or has no time counts as 0 seconds, whereas a missing CPU
    // time becomes NaN and can be told from a real zero.
    const double segundos = reg.is_object() && reg.contains("segundos") ? reg["segundos"].get<double>() : 0.0;
    // Runs recorded before CPU times were kept have none.
    const double cpu = reg.is_object() && reg.contains("segundos_cpu") ? reg["segundos_cpu"].get<double>()
                                                                       : std::numeric_limits<double>::quiet_NaN();
    t.tiempos += CampoCsv(NombreMapa(c, e.mapa)) + "," + c.configuraciones[e.configuracion].nombre + "," +
                 std::to_string(e.semilla) + "," + FormatoExacto(segundos) + "," + FormatoExacto(cpu) + "\n";
  }
  return t;
}
