/*
 * Loads what a finished campaign left on disk for its analysis: the table of indicator values, the
 * CPU times, the presentation options and the output folder. Both tables go through Filas, which
 * splits and counts the fields and hands each row to a callback that converts and stores it, so
 * the header has to be consumed before the call. Malformed input stops the reading with an ErrorES
 * that names the file and mostly the line as well, rather than being skipped.
 */
#include "analysis/ResultadosCampana.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <set>
#include <sstream>

#include "analysis/CarpetaCampana.h"
#include "model/Fichero.h"
#include "model/Formato.h"
#include "model/Ini.h"

namespace {

// Accented letters are refused, as their bytes fall outside these ranges, and so is an empty name.
bool NombreSimple(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char ch) {
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '-' || ch == '_';
  });
}

// The line of the file where the key of a section is set, for messages (0 when not found).
int LineaDe(const std::string& texto, const std::string& clave) {
  // A matching prefix is not enough, the next non-blank character must be the equals sign: for the
  // key "titulo", "titulo = X" matches and "titulo2 = X" does not.
  std::istringstream in(texto);
  std::string l;
  for (int n = 1; std::getline(in, l); ++n) {
    const std::string t = Recortar(l);
    if (t.rfind(clave, 0) == 0 && Recortar(t.substr(clave.size())).rfind('=', 0) == 0) return n;
  }
  return 0;
}

ErrorES ErrorLinea(const std::string& fichero, int n, const std::string& motivo) {
  return ErrorES(fichero + ":" + std::to_string(n) + ": " + motivo);
}

// Each non-blank row after the header of a table the campaign wrote, as `campos` fields with its
// line number. Map names with a comma or a quote come quoted, as the campaign writes them.
void Filas(std::istringstream& in, const std::string& fichero, std::size_t campos,
           const std::function<void(int, const std::vector<std::string>&)>& fila) {
  std::string linea;
  // Counting starts at 2 because the caller has already read the header. Blank lines are skipped
  // but still counted, so the numbers in messages match the file.
  for (int n = 2; std::getline(in, linea); ++n) {
    if (Recortar(linea).empty()) continue;
    const auto c = CamposCsv(Recortar(linea));
    if (!c) throw ErrorLinea(fichero, n, "comillas sin cerrar");
    if (c->size() != campos)
      throw ErrorLinea(
          fichero, n,
          "se esperaban " + std::to_string(campos) + " campos separados por comas y hay " + std::to_string(c->size()));
    fila(n, *c);
  }
}

}  // namespace

const std::vector<std::pair<int32_t, double>>& t_resultados_campana::Valores(const std::string& mapa,
                                                                             const std::string& conf,
                                                                             const std::string& indicador) const {
  // The shared empty list lets an absent combination return a reference that stays valid.
  // Otherwise the reference points into `valores` and lives only as long as that entry.
  static const std::vector<std::pair<int32_t, double>> vacio;
  const auto it = valores.find({mapa, conf, indicador});
  return it == valores.end() ? vacio : it->second;
}

// Goes through all the indicators, so a seed that has a row for only some of them is still listed.
// The order is that of first appearance: seeds 3, 1 under the first indicator and 1, 2 under the
// second give 3, 1, 2.
std::vector<int32_t> t_resultados_campana::Semillas(const std::string& mapa, const std::string& conf) const {
  std::vector<int32_t> s;
  std::set<int32_t> vistas;
  for (const std::string& ind : indicadores)
    for (const auto& [semilla, v] : Valores(mapa, conf, ind))
      if (vistas.insert(semilla).second) s.push_back(semilla);
  return s;
}

// The fields of a row are map, configuration, algorithm, seed, indicator and value, in that order.
// Any bad row throws, so the caller never gets a partly filled result.
t_resultados_campana LeerResultadosCampana(const std::string& fichero) {
  // Through the regular-file check: a FIFO or a device in a campaign folder must not block the analysis.
  std::istringstream in(LeerFicheroTexto(fichero));
  t_resultados_campana r;
  std::string linea;
  const auto error = [&](int n, const std::string& motivo) { return ErrorLinea(fichero, n, motivo); };
  if (!std::getline(in, linea) || Recortar(linea) != carpeta_campana::CABECERA_RESULTADOS)
    throw error(1, std::string("la cabecera debe ser ") + carpeta_campana::CABECERA_RESULTADOS);
  // Keeps each name once in the order of the file, which a sorted set would lose.
  const auto anadir = [](std::vector<std::string>& lista, const std::string& s) {
    if (std::find(lista.begin(), lista.end(), s) == lista.end()) lista.push_back(s);
  };
  Filas(in, fichero, 6, [&](int n, const std::vector<std::string>& c) {
    int32_t semilla = 0;
    double valor = 0;
    if (!ConvertirC(c[3], semilla)) throw error(n, "semilla no válida: \"" + c[3] + "\"");
    if (!ConvertirC(c[5], valor)) throw error(n, "valor no válido: \"" + c[5] + "\"");
    // The names become folder and file names of the analysis: none may leave its folder.
    if (!carpeta_campana::MotivoNombreMapa(c[0]).empty()) throw error(n, "nombre de mapa no válido: \"" + c[0] + "\"");
    if (!NombreSimple(c[1]))
      throw error(n, "nombre de configuración no válido (letras, cifras, - y _): \"" + c[1] + "\"");
    if (!NombreSimple(c[4])) throw error(n, "nombre de indicador no válido (letras, cifras, - y _): \"" + c[4] + "\"");
    anadir(r.mapas, c[0]);
    anadir(r.configuraciones, c[1]);
    anadir(r.indicadores, c[4]);
    // emplace leaves an existing entry untouched, so the first row of a configuration fixes its
    // algorithm and later rows are checked against it.
    const auto [it, nuevo] = r.algoritmo.emplace(c[1], c[2]);
    if (!nuevo && it->second != c[2]) throw error(n, "la configuración " + c[1] + " aparece con dos algoritmos");
    // The list holds one value per seed for this map, configuration and indicator. A repeated seed
    // is an error instead of a replacement, as it would count the same run twice.
    auto& lista = r.valores[{c[0], c[1], c[4]}];
    for (const auto& [s, v] : lista)
      if (s == semilla)
        throw error(n, "la ejecución " + c[0] + " " + c[1] + " s" + c[3] + " ya tiene una fila de " + c[4]);
    lista.emplace_back(semilla, valor);
  });
  // A table with only its header gets this far without an error, so it is refused here.
  if (r.mapas.empty()) throw ErrorES("La tabla de resultados \"" + fichero + "\" no tiene ninguna fila");
  return r;
}

// Gives the CPU seconds by map, configuration and seed. The fourth field of a row is not read, and
// if a run appears twice the last row wins.
std::map<std::tuple<std::string, std::string, int32_t>, double> LeerTiemposCpu(const std::string& fichero) {
  std::istringstream in(LeerFicheroTexto(fichero));
  std::map<std::tuple<std::string, std::string, int32_t>, double> t;
  const auto error = [&](int n, const std::string& motivo) { return ErrorLinea(fichero, n, motivo); };
  std::string linea;
  // The result of getline need not be tested: an empty file leaves the line empty, and that fails
  // the header check below.
  std::getline(in, linea);
  // A table of the kind without CPU times is valid and gives an empty map, so callers must expect
  // runs with no entry.
  if (Recortar(linea) == carpeta_campana::CABECERA_TIEMPOS_SIN_CPU) return t;
  if (Recortar(linea) != carpeta_campana::CABECERA_TIEMPOS)
    throw error(1, std::string("la cabecera debe ser ") + carpeta_campana::CABECERA_TIEMPOS);
  Filas(in, fichero, 5, [&](int n, const std::vector<std::string>& c) {
    int32_t semilla = 0;
    double cpu = 0;
    if (!ConvertirC(c[2], semilla)) throw error(n, "semilla no válida: \"" + c[2] + "\"");
    if (!ConvertirC(c[4], cpu) || std::isinf(cpu) || cpu < 0)
      throw error(n, "segundos_cpu no válido: \"" + c[4] + "\"");
    t[{c[0], c[1], semilla}] = cpu;
  });
  return t;
}

// The first pair for a configuration wins if it is given twice; one without a pair keeps its own
// name.
std::string t_opciones_analisis::Nombre(const std::string& conf) const {
  for (const auto& [c, n] : nombres)
    if (c == conf) return n;
  return conf;
}

t_opciones_analisis LeerOpcionesAnalisis(const std::string& campana) {
  // The text is kept besides the parsed form because LineaDe searches it again to put a line
  // number on a bad value.
  const std::string texto = LeerFicheroTexto(campana);
  const FicheroIni ini = FicheroIni::DesdeTexto(texto);
  // A mistyped label would reach a paper's figure unnoticed.
  static const std::vector<std::string> claves = {"etiqueta_fr",
                                                  "etiqueta_fs",
                                                  "etiqueta_iteracion",
                                                  "etiqueta_convergencia",
                                                  "etiqueta_exacto",
                                                  "titulo",
                                                  "nombres",
                                                  "punto_referencia",
                                                  "normalizar",
                                                  "idioma",
                                                  "decimales"};
  std::string lista;
  for (const std::string& c : claves) lista += (lista.empty() ? "" : ", ") + c;
  // Only entries of the analysis section are checked, so keys of the campaign's other sections
  // pass. The match is exact, and the message lists the accepted keys.
  for (const auto& e : ini.Entradas())
    if (carpeta_campana::MismaSeccion(e.seccion, kSeccionAnalisis) &&
        std::find(claves.begin(), claves.end(), e.clave) == claves.end())
      throw ErrorES(campana + ":" + std::to_string(e.linea) + ": clave desconocida \"" + e.clave +
                    "\" en [Análisis] (" + lista + ")");
  const char* seccion = kSeccionAnalisis;
  const auto error = [&](const std::string& clave, const std::string& motivo) {
    return ErrorES(campana + ":" + std::to_string(LineaDe(texto, clave)) + ": " + motivo);
  };
  t_opciones_analisis o;
  // From here on, a key that is absent leaves the default of its option in place.
  if (auto v = ini.Valor(seccion, "etiqueta_fr")) o.etiqueta_fr = ValorSinComentario(*v);
  if (auto v = ini.Valor(seccion, "etiqueta_fs")) o.etiqueta_fs = ValorSinComentario(*v);
  if (auto v = ini.Valor(seccion, "etiqueta_iteracion")) o.etiqueta_iteracion = ValorSinComentario(*v);
  if (auto v = ini.Valor(seccion, "etiqueta_convergencia")) o.etiqueta_convergencia = ValorSinComentario(*v);
  if (auto v = ini.Valor(seccion, "etiqueta_exacto")) o.etiqueta_exacto = ValorSinComentario(*v);
  if (auto v = ini.Valor(seccion, "titulo")) o.titulo = ValorSinComentario(*v);
  if (auto v = ini.Valor(seccion, "idioma")) {
    const std::string t = ValorSinComentario(*v);
    if (t != "es" && t != "en") throw error("idioma", "idioma debe ser es o en y no \"" + t + "\"");
    o.idioma = t == "en" ? t_idioma::en : t_idioma::es;
  }
  if (auto v = ini.Valor(seccion, "decimales")) {
    const std::string t = ValorSinComentario(*v);
    // The conversion writes straight into the options, which is harmless on failure because the
    // throw discards them.
    if (!ConvertirC(t, o.decimales) || o.decimales < 0 || o.decimales > 12)
      throw error("decimales", "decimales debe ser un número entero de 0 a 12 y no \"" + t + "\"");
  }
  if (auto v = ini.Valor(seccion, "punto_referencia")) {
    const std::string t = ValorSinComentario(*v);
    const auto r = LeerReglaReferencia(t);
    if (!r)
      throw error("punto_referencia",
                  "punto_referencia debe ser exacto, campana o FR,FS (dos números) y no \"" + t + "\"");
    // This replaces the whole rule, its `normalizar` flag included, so it has to run before that
    // key is read. In the opposite order "normalizar = si" would be lost.
    o.referencia = *r;
  }
  if (auto v = ini.Valor(seccion, "normalizar")) {
    const std::string t = ValorSinComentario(*v);
    if (t != "si" && t != "sí" && t != "no")
      throw error("normalizar", "normalizar debe ser si o no y no \"" + t + "\"");
    o.referencia.normalizar = t != "no";
  }
  const auto nombres = ini.Valor(seccion, "nombres");
  // Leaves early when there are no names, so any new option has to be read above this point.
  if (!nombres) return o;
  std::string resto = ValorSinComentario(*nombres);
  // Takes one entry per turn: "a:Uno, b:Dos" gives the pair a, Uno and leaves " b:Dos" for the
  // next. A trailing comma is accepted because only blanks remain, but an empty entry between two
  // commas has no colon and throws.
  while (!Recortar(resto).empty()) {
    const std::size_t coma = resto.find(',');
    const std::string par = Recortar(resto.substr(0, coma));
    resto = coma == std::string::npos ? "" : resto.substr(coma + 1);
    // The split is at the first colon, so a display name may contain colons but not commas.
    const std::size_t dos = par.find(':');
    if (dos == std::string::npos || Recortar(par.substr(0, dos)).empty() || Recortar(par.substr(dos + 1)).empty())
      throw error("nombres",
                  "cada entrada de nombres debe ser CONFIGURACIÓN:NOMBRE, separadas por comas (\"" + par + "\")");
    o.nombres.emplace_back(Recortar(par.substr(0, dos)), Recortar(par.substr(dos + 1)));
  }
  return o;
}

// Returns the options as key and text pairs, with the same keys that LeerOpcionesAnalisis accepts;
// a key added there needs its pair here. A negative number of decimals means none was set and is
// given as empty text.
std::vector<std::pair<std::string, std::string>> t_opciones_analisis::Claves() const {
  std::string n;
  for (const auto& [c, v] : nombres) n += (n.empty() ? "" : ", ") + c + ":" + v;
  return {{"idioma", idioma == t_idioma::en ? "en" : "es"},
          {"decimales", decimales < 0 ? "" : std::to_string(decimales)},
          {"punto_referencia", TextoReglaReferencia(referencia)},
          {"normalizar", referencia.normalizar ? "si" : "no"},
          {"etiqueta_fr", etiqueta_fr},
          {"etiqueta_fs", etiqueta_fs},
          {"etiqueta_iteracion", etiqueta_iteracion},
          {"etiqueta_convergencia", etiqueta_convergencia},
          {"etiqueta_exacto", etiqueta_exacto},
          {"titulo", titulo},
          {"nombres", n}};
}

std::string CarpetaSalidaCampana(const std::string& campana) {
  const FicheroIni ini = FicheroIni::Cargar(campana);
  // Read as the campaign reader reads it, or the analysis would look for the results in another
  // folder than the one the runs were written to.
  const auto v = ini.Valor(kSeccionCampana, "salida");
  // A missing key is passed on as an empty string. The normalisation is purely textual, turning
  // "x/../y" into "y", so the folder does not have to exist yet.
  return std::filesystem::path(carpeta_campana::Salida(campana, v ? ValorSinComentario(*v) : ""))
      .lexically_normal()
      .string();
}
