/*
 * Gathers what an analysis used and produced into one JSON document and writes it to the analysis
 * folder. Hashes are taken from the files on disk, so the tables and figures must be finished
 * before the call.
 */
#include "run/ManifiestoAnalisis.h"

#include <algorithm>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "analysis/AnalisisCampana.h"
#include "analysis/CarpetaCampana.h"
#include "model/Fichero.h"
#include "model/Version.h"
#include "run/CampanaPlan.h"
#include "run/Huella.h"

namespace fs = std::filesystem;

void EscribirManifiestoAnalisis(const t_analisis_campana& a, const std::string& salida,
                                const std::vector<std::string>& otros) {
  t_json m;
  m["version"] = "kolv " + VersionPrograma();
  t_json opciones = t_json::object();
  for (const auto& [clave, valor] : a.opciones.Claves()) opciones[clave] = valor;
  m["opciones"] = std::move(opciones);
  t_json referencias = t_json::object();
  for (const auto& [mapa, r] : a.referencias)
    referencias[mapa] = {
        {"punto", {r.punto.fr, r.punto.fs}}, {"ideal", {r.ideal.fr, r.ideal.fs}}, {"normalizado", r.normalizar}};
  m["referencias"] = std::move(referencias);
  // Inputs are looked up in salida, whereas the listed outputs below belong to a.carpeta.
  const std::string tabla = (fs::path(salida) / carpeta_campana::RESULTADOS).string();
  m["entrada"] = {{carpeta_campana::RESULTADOS, Sha256Fichero(tabla)}};
  // The time to target in seconds comes from the runs' CPU times.
  if (const std::string t = (fs::path(salida) / carpeta_campana::TIEMPOS).string(); ExisteFichero(t))
    m["entrada"][carpeta_campana::TIEMPOS] = Sha256Fichero(t);
  std::vector<std::string> rutas = a.ficheros;
  for (const std::string& o : otros) {
    const fs::path p(o);
    // Paths are brought to one form, relative to a.carpeta: with the folder "out/analisis",
    // "out/analisis/fig/a.svg" becomes "fig/a.svg", and "fig/a.svg" stays as it is.
    rutas.push_back(p.is_absolute() || o.rfind(a.carpeta, 0) == 0 ? fs::path(o).lexically_relative(a.carpeta).string()
                                                                  : o);
  }
  // unique drops only neighbouring duplicates, so the sort must come first; a file named in both
  // lists is then hashed once.
  std::sort(rutas.begin(), rutas.end());
  rutas.erase(std::unique(rutas.begin(), rutas.end()), rutas.end());
  t_json ficheros = t_json::object();
  for (const std::string& r : rutas) ficheros[r] = Sha256Fichero((fs::path(a.carpeta) / r).string());
  m["ficheros"] = std::move(ficheros);
  // Written last: if hashing a file throws, this manifest is not written.
  EscribirFicheroSeguro((fs::path(a.carpeta) / carpeta_campana::MANIFIESTO).string(), m.dump(2) + "\n");
}
