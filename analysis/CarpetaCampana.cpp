/*
 * Gives the names and relative paths of a campaign's output folder, the list of its indicators,
 * and the rules for section and map names. The functions keep no state besides the constant
 * indicator list. Paths are relative to the output folder, so callers must join them to it; Salida
 * is what yields that folder.
 */
#include "analysis/CarpetaCampana.h"

#include <algorithm>

#include "model/Fichero.h"

namespace carpeta_campana {

const std::vector<t_indicador>& Indicadores() {
  static const std::vector<t_indicador> lista = {
      {"soluciones", true},
      {"hv", true},
      {"hv_ratio", true},
      {"igd_plus", false},
      {"epsilon", false},
      // Share of the run's own points that lie on the exact front.
      {"exactas", true},
  };
  return lista;
}

bool MayorEsMejor(const std::string& indicador) {
  const auto& l = Indicadores();
  const auto i = std::find_if(l.begin(), l.end(), [&](const t_indicador& x) { return indicador == x.nombre; });
  // An unknown name is handled as "smaller is better" by callers that turn this answer into a
  // direction.
  return i != l.end() && i->mayor_es_mejor;
}

std::string CarpetaEjecucion(const std::string& mapa, const std::string& configuracion, int32_t semilla) {
  return std::string(EJECUCIONES) + "/" + mapa + "/" + configuracion + "/s" + std::to_string(semilla);
}

std::string SolucionesEjecucion(const std::string& mapa) { return mapa + ".sol"; }

std::string Referencia(const std::string& mapa, const std::string& propia) {
  return std::string(REFERENCIAS) + "/" + mapa + (propia.empty() ? "" : "." + propia) + ".exacto.sol";
}

std::string NombreParte(int32_t parte, int32_t partes) {
  return std::to_string(parte) + "-de-" + std::to_string(partes);
}

std::string FicheroParte(const std::string& nombre) { return std::string(PARTES) + "/" + nombre + ".json"; }

std::string DiarioParte(const std::string& nombre) { return std::string(PARTES) + "/" + nombre + ".diario.jsonl"; }

std::string Salida(const std::string& fichero_campana, const std::string& salida) {
  const std::string s = salida.empty() ? NombreSinExtension(fichero_campana) : salida;
  // An absolute path is taken as it is. Otherwise "/d/c.ini" with "out" gives "/d/out", and
  // "c.ini" gives "out". For "/c.ini" the slash is at 0 and the folder would come out empty, hence
  // the separate case giving "/out".
  if (s[0] == '/') return s;
  const auto p = fichero_campana.rfind('/');
  if (p == std::string::npos) return s;
  return (p == 0 ? std::string("/") : fichero_campana.substr(0, p) + "/") + s;
}

std::string FormaSeccion(std::string nombre) {
  // Changes A to Z alone, whatever the locale, so the bytes of accented letters stay as they are.
  for (char& c : nombre)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return nombre;
}

bool MismaSeccion(const std::string& a, const std::string& b) { return FormaSeccion(a) == FormaSeccion(b); }

std::string MotivoNombreMapa(const std::string& nombre) {
  if (nombre.empty() || nombre == "." || nombre == "..")
    return "el nombre \"" + nombre + "\" no puede nombrar una carpeta de resultados";
  // The cast matters where char is signed: the bytes of a UTF-8 accent would be negative, fall
  // below 0x20 and be refused as control characters.
  for (const char c : nombre)
    if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
      return "el nombre \"" + nombre + "\" lleva una barra, una barra invertida o un carácter de control";
  return {};
}

}  // namespace carpeta_campana
