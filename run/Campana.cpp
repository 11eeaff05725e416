/*
 * Turns the text of a campaign file into a t_campana, or throws at the first fault with its line.
 * The headings are read first and create the configurations; then stray lines and repeated keys
 * are refused, so the later steps can take each key as given once. The campaign section follows,
 * with its limits, seeds and expanded map patterns, and last each configuration's section, which
 * starts from those limits. The steps share the parsed FicheroIni, the t_fallos that throws and
 * the t_campana being filled, and their order matters.
 */
#include "run/Campana.h"
#include "run/OpcionesEjecucion.h"

#include <glob.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdint>
#include <cmath>
#include <functional>
#include <set>

#include "analysis/CarpetaCampana.h"
#include "model/Fichero.h"
#include "model/Ini.h"

namespace {

// Sections that belong to other readers of the same file.
const char* const kSeccionesAjenas[] = {kSeccionAnalisis};

using carpeta_campana::MismaSeccion;

std::optional<int32_t> Entero(const std::string& t) { return EnteroDelFormulario(t); }

std::optional<bool> SiNo(const std::string& t) {
  if (t == "si" || t == "sí") return true;
  if (t == "no") return false;
  return std::nullopt;
}

// The folder part of a path: "a/b.ini" gives "a", "/b.ini" gives "/", and a bare "b.ini" gives
// ".".
std::string Carpeta(const std::string& ruta) {
  const auto p = ruta.rfind('/');
  return p == std::string::npos ? "." : p == 0 ? "/" : ruta.substr(0, p);
}

// Anchors a path of the campaign file to that file's folder, not to the working directory: "m/x"
// in "a/b.ini" becomes "a/m/x". Absolute paths stay as they are, and so does everything when the
// base is ".".
std::string Relativa(const std::string& base, const std::string& ruta) {
  if (!ruta.empty() && ruta[0] == '/') return ruta;
  return base == "." ? ruta : base + "/" + ruta;
}

// One key of a configuration: how its text sets the options; returns why it cannot, or empty.
struct t_clave {
  // Matched exactly against the key as FicheroIni gives it.
  const char* nombre;
  std::function<std::string(t_opciones_ejecucion&, const std::string&)> aplicar;
};

// Builds the setter for an integer field. The bounds are inclusive and tested before the
// assignment, so a refused value leaves the options untouched; INT32_MIN as minimum means no lower
// bound.
auto ClaveEntera(int32_t t_opciones_ejecucion::*campo, int32_t minimo, int32_t maximo = INT32_MAX) {
  return [campo, minimo, maximo](t_opciones_ejecucion& o, const std::string& v) -> std::string {
    const auto n = Entero(v);
    if (!n) return "se esperaba un número entero y no \"" + v + "\"";
    if (*n < minimo) return "el valor no puede ser menor que " + std::to_string(minimo);
    if (*n > maximo) return "el valor no puede ser mayor que " + std::to_string(maximo);
    o.*campo = *n;
    return {};
  };
}

// The unit's limits are whole numbers, as the form takes them, kept as the reals a run uses.
auto ClaveLimite(double t_opciones_ejecucion::*campo) {
  return [campo](t_opciones_ejecucion& o, const std::string& v) -> std::string {
    const auto n = Entero(v);
    if (!n) return "se esperaba un número entero y no \"" + v + "\"";
    o.*campo = *n;
    return {};
  };
}

// The field stays unset unless the key appears, so a run can tell "not given" from any number that
// was given.
auto ClaveOpcional(std::optional<int32_t> t_opciones_ejecucion::*campo) {
  return [campo](t_opciones_ejecucion& o, const std::string& v) -> std::string {
    const auto n = Entero(v);
    if (!n) return "se esperaba un número entero y no \"" + v + "\"";
    o.*campo = *n;
    return {};
  };
}

auto ClaveSiNo(bool t_opciones_ejecucion::*campo) {
  return [campo](t_opciones_ejecucion& o, const std::string& v) -> std::string {
    const auto b = SiNo(v);
    if (!b) return "se esperaba si o no y no \"" + v + "\"";
    o.*campo = *b;
    return {};
  };
}

// The list is captured by copy because the setter lives in the static table long after this call.
// The comparison is exact, capitals included; a refusal lists the choices, as in "RT o RD".
auto ClaveTexto(std::string t_opciones_ejecucion::*campo, std::vector<std::string> valores) {
  return [campo, valores](t_opciones_ejecucion& o, const std::string& v) -> std::string {
    if (std::find(valores.begin(), valores.end(), v) == valores.end()) {
      std::string lista;
      for (const auto& x : valores) lista += (lista.empty() ? "" : " o ") + x;
      return "se esperaba " + lista + " y no \"" + v + "\"";
    }
    o.*campo = v;
    return {};
  };
}

// The long options of a run, without the dashes. A new option is one more line here.
const std::vector<t_clave>& Claves() {
  // Built once, on first use. Callers take begin() and end() from separate calls, which is valid
  // only because both return this same vector.
  static const std::vector<t_clave> claves = {
      {"barra", ClaveEntera(&t_opciones_ejecucion::barra, 0, 100)},
      {"regla", ClaveTexto(&t_opciones_ejecucion::regla, {"RT", "RD"})},
      {"orden", ClaveTexto(&t_opciones_ejecucion::orden, {"aLBD", "pLBD"})},
      {"salud", ClaveLimite(&t_opciones_ejecucion::salud)},
      {"recursos", ClaveLimite(&t_opciones_ejecucion::recursos)},
      // Counts the form takes run as a press of its button would; the refusal rule says which cannot.
      {"iteraciones", ClaveEntera(&t_opciones_ejecucion::iteraciones, INT32_MIN)},
      {"hormigas", ClaveEntera(&t_opciones_ejecucion::hormigas, INT32_MIN)},
      {"busqueda-local", ClaveOpcional(&t_opciones_ejecucion::busqueda_local)},
      {"radio-zvo", ClaveOpcional(&t_opciones_ejecucion::radio_zvo)},
      {"sin-refinar", ClaveSiNo(&t_opciones_ejecucion::sin_refinar)},
      {"estadisticas", ClaveSiNo(&t_opciones_ejecucion::estadisticas)},
      {"traza", ClaveSiNo(&t_opciones_ejecucion::traza)},
  };
  return claves;
}

bool NombreValido(const std::string& n) {
  if (n.empty()) return false;
  for (const char c : n)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') return false;
  return true;
}

// "a-b", "a-b/paso" or "a,b,c"; a text that is none of them throws ErrorUsuario with the reason.
std::vector<int32_t> Semillas(const std::string& t) {
  std::vector<int32_t> s;
  // The search for the hyphen starts at 1 so that a leading minus belongs to the number: "-5" is a
  // single seed, "-5-3" the range from -5 to 3. Any comma makes the text a list.
  if (t.find(',') != std::string::npos || t.find('-', 1) == std::string::npos) {
    std::size_t i = 0;
    // The bound is inclusive so that a trailing comma leaves an empty last piece to be judged by
    // Entero, not silently dropped.
    while (i <= t.size()) {
      auto j = t.find(',', i);
      if (j == std::string::npos) j = t.size();
      const auto n = Entero(Recortar(t.substr(i, j - i)));
      if (!n) throw ErrorUsuario("semilla no válida \"" + Recortar(t.substr(i, j - i)) + "\"");
      s.push_back(*n);
      i = j + 1;
    }
  } else {
    // With "1-9/4" the hyphen is at 1 and the slash at 3, so a = 1, b = 9, d = 4 and the seeds are
    // 1, 5 and 9. Without a slash the step is 1.
    const auto guion = t.find('-', 1);
    const auto barra = t.find('/');
    const auto a = Entero(Recortar(t.substr(0, guion)));
    const auto b =
        Entero(Recortar(t.substr(guion + 1, barra == std::string::npos ? std::string::npos : barra - guion - 1)));
    const auto d = barra == std::string::npos ? std::optional<int32_t>(1) : Entero(Recortar(t.substr(barra + 1)));
    if (!a || !b || !d) throw ErrorUsuario("se esperaba a-b, a-b/paso o una lista 1,5,9 y no \"" + t + "\"");
    if (*d < 1) throw ErrorUsuario("el paso de las semillas debe ser al menos 1");
    if (*b < *a) throw ErrorUsuario("la última semilla es menor que la primera");
    // The range yields (b - a) / d + 1 seeds, so at most 1000000 pass: 1-1000000 is taken,
    // 0-1000000 refused. Widening to 64 bits keeps the subtraction from overflowing with distant
    // ends, and the test comes before the vector is filled.
    if ((int64_t(*b) - *a) / *d >= 1000000) throw ErrorUsuario("demasiadas semillas");
    // A 64-bit counter can step past INT32_MAX and end the loop; a 32-bit one would overflow when
    // b is near that limit. The last seed need not be b: 1-10/4 stops at 9.
    for (int64_t v = *a; v <= *b; v += *d) s.push_back(static_cast<int32_t>(v));
  }
  // Only a list can fail here, as a range always increases.
  std::set<int32_t> vistas;
  for (const int32_t v : s)
    if (!vistas.insert(v).second) throw ErrorUsuario("la semilla " + std::to_string(v) + " aparece dos veces");
  return s;
}

// Paths that match the pattern, copied out before globfree releases them. No match and a failed
// glob both give an empty vector, which the caller reports; a name without wildcards is found only
// if it exists.
std::vector<std::string> Expandir(const std::string& patron) {
  glob_t g{};
  std::vector<std::string> r;
  if (::glob(patron.c_str(), 0, nullptr, &g) == 0)
    for (std::size_t i = 0; i < g.gl_pathc; ++i) r.emplace_back(g.gl_pathv[i]);
  ::globfree(&g);
  return r;  // glob sorts its matches
}

// Faults of one campaign file, "FICHERO:LÍNEA: motivo".
struct t_fallos {
  // A reference, so the name must outlive this object; CampanaDeTexto keeps both for the length of
  // the read.
  const std::string& fichero;
  // Never returning is what lets callers use a value right after "if (!n) error(...)" without an
  // else.
  [[noreturn]] void operator()(int32_t linea, const std::string& motivo) const {
    throw ErrorCampana(fichero + ":" + std::to_string(linea) + ": " + motivo);
  }
};

// A section that belongs to another reader of the same file.
bool Ajena(const std::string& seccion) {
  return std::any_of(std::begin(kSeccionesAjenas), std::end(kSeccionesAjenas),
                     [&](const char* a) { return MismaSeccion(seccion, a); });
}

// The headings: one [Campaña], and a configuration for every section that is not another reader's.
void LeerCabeceras(const FicheroIni& ini, const t_fallos& error, t_campana& c) {
  bool hay_campana = false;
  std::set<std::string> nombres;
  for (const auto& cab : ini.Cabeceras()) {
    if (MismaSeccion(cab.seccion, kSeccionCampana)) {
      if (hay_campana) error(cab.linea, "la sección [Campaña] aparece dos veces");
      hay_campana = true;
      continue;
    }
    if (Ajena(cab.seccion)) continue;
    if (!NombreValido(cab.seccion))
      error(cab.linea, "nombre de configuración no válido \"" + cab.seccion + "\" (letras, cifras, - y _)");
    // Compared in the form FormaSeccion gives, so two spellings that it makes equal count as one
    // configuration.
    if (!nombres.insert(carpeta_campana::FormaSeccion(cab.seccion)).second)
      error(cab.linea, "la configuración [" + cab.seccion + "] aparece dos veces");
    // KOLV only fills the place: LeerConfiguracionCampana replaces it, or refuses a section
    // without algoritmo. Configurations keep the order of their headings.
    c.configuraciones.push_back({cab.seccion, t_algoritmo::KOLV, {}});
  }
  if (!hay_campana) error(1, "falta la sección [Campaña]");
}

// The reader passes over lines it cannot take; in a campaign they are mistakes, not comments.
void ComprobarLineas(const FicheroIni& ini, const std::string& texto, const t_fallos& error) {
  // Lines that gave an entry. The count n below must number lines as FicheroIni does, because it
  // is looked up here.
  std::set<int32_t> leidas;
  for (const auto& e : ini.Entradas()) leidas.insert(e.linea);
  std::set<int32_t> ajenas;  // lines of the sections that other readers own
  const auto& cabs = ini.Cabeceras();
  for (std::size_t i = 0; i < cabs.size(); ++i) {
    if (!Ajena(cabs[i].seccion)) continue;
    // Another reader's section runs from its heading up to the next one, or to the end of the text
    // when it is the last.
    const int32_t fin = i + 1 < cabs.size() ? cabs[i + 1].linea : INT32_MAX;
    // A text has at most one line more than it has bytes, which keeps an open-ended last section
    // from counting up to INT32_MAX.
    for (int32_t l = cabs[i].linea; l < fin && l <= int32_t(texto.size()) + 1; ++l) ajenas.insert(l);
  }
  // Skips a UTF-8 byte order mark, which would otherwise stick to the first line and hide its '['
  // or ';'.
  std::size_t pos = texto.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
  for (int32_t n = 1; pos <= texto.size(); ++n) {
    auto fin = texto.find('\n', pos);
    if (fin == std::string::npos) fin = texto.size();
    const std::string linea = Recortar(texto.substr(pos, fin - pos));
    // Takes off the carriage return of a CRLF ending, then any blanks that stood before it.
    const std::string limpia =
        linea.empty() || linea.back() != '\r' ? linea : Recortar(linea.substr(0, linea.size() - 1));
    pos = fin + 1;
    // Tested before the exemptions below, so an unclosed heading is refused even inside another
    // reader's section.
    if (!limpia.empty() && limpia[0] == '[' && limpia.find(']') == std::string::npos)
      error(n, "falta el corchete de cierre en \"" + limpia + "\"");
    if (limpia.empty() || limpia[0] == ';' || limpia[0] == '[' || leidas.count(n) || ajenas.count(n)) continue;
    error(n, "se esperaba clave = valor, o [sección], y no \"" + limpia + "\"");
  }
}

// A key given twice is a mistake whichever value was meant.
void ComprobarRepetidas(const FicheroIni& ini, const t_fallos& error) {
  std::set<std::string> vistas;
  for (const auto& e : ini.Entradas()) {
    if (Ajena(e.seccion)) continue;
    // The newline between section and key cannot occur within a line, so different pairs never
    // join into the same text. The same key in two configurations is no repetition.
    if (!vistas.insert(carpeta_campana::FormaSeccion(e.seccion + "\n" + e.clave)).second)
      error(e.linea, "la clave " + e.clave + " aparece dos veces en [" + e.seccion + "]");
  }
}

// Lines of [Campaña] where the maps and the seeds are set, for the faults found after reading it.
struct t_lineas_campana {
  // Zero means the key was not seen, as lines count from 1.
  int32_t mapas = 0, semillas = 0;
};

// The campaign section: its limits are the default of every configuration.
t_lineas_campana LeerSeccionCampana(const FicheroIni& ini, const t_fallos& error, t_campana& c) {
  const std::string base = Carpeta(c.fichero);
  std::string salida;
  t_lineas_campana lineas;
  std::vector<std::pair<std::string, int32_t>> patrones;
  for (const auto& e : ini.Entradas()) {
    if (!MismaSeccion(e.seccion, kSeccionCampana)) continue;
    const std::string v = ValorSinComentario(e.valor);
    const std::string& k = e.clave;
    if (k == "mapas") {
      lineas.mapas = e.linea;
      std::size_t i = 0;
      // Splits on spaces and tabs; j > i drops the empty pieces that several blanks in a row
      // leave. Since a blank always separates, a path containing one is read as two patterns.
      while (i < v.size()) {
        const auto j = std::min(v.find_first_of(" \t", i), v.size());
        if (j > i) patrones.emplace_back(v.substr(i, j - i), e.linea);
        i = j + 1;
      }
      if (patrones.empty()) error(e.linea, "mapas no puede estar vacío");
    } else if (k == "semillas") {
      lineas.semillas = e.linea;
      // Semillas knows no line number, so its reason is thrown again with the one of this entry.
      try {
        c.semillas = Semillas(v);
      } catch (const ErrorUsuario& x) { error(e.linea, x.what()); }
    } else if (k == "salida") {
      if (v.empty()) error(e.linea, "salida no puede estar vacía");
      // Kept as written; it is resolved after the loop, where an absent key leaves it empty.
      salida = v;
    } else if (k == "config") {
      if (v.empty()) error(e.linea, "config no puede estar vacío");
      c.config = Relativa(base, v);
      if (!ExisteFichero(c.config)) error(e.linea, "no se encuentra el fichero de configuración \"" + c.config + "\"");
    } else if (k == "salud" || k == "recursos") {
      const auto n = Entero(v);
      if (!n) error(e.linea, "se esperaba un número entero y no \"" + v + "\"");
      (k == "salud" ? c.salud : c.recursos) = *n;
    } else {
      error(e.linea, "clave desconocida \"" + k + "\" en [Campaña] (mapas, semillas, salida, config, salud, recursos)");
    }
  }
  // Only mapas and semillas are required; without their keys, salud and recursos stay at 1000 and
  // 2000.
  if (!lineas.mapas) error(1, "falta la clave mapas en [Campaña]");
  if (!lineas.semillas) error(1, "falta la clave semillas en [Campaña]");
  // Each pattern must match something on its own, so a mistyped one is not hidden by the others. A
  // file matched by two patterns is kept once, at its first place.
  for (const auto& [patron, linea] : patrones) {
    const std::vector<std::string> m = Expandir(Relativa(base, patron));
    if (m.empty()) error(linea, "ningún fichero coincide con \"" + patron + "\"");
    for (const std::string& ruta : m)
      if (std::find(c.mapas.begin(), c.mapas.end(), ruta) == c.mapas.end()) c.mapas.push_back(ruta);
  }
  c.salida = carpeta_campana::Salida(c.fichero, salida);
  return lineas;
}

// The maps' names become folders and table cells: each valid, no two alike.
void ComprobarNombresMapas(const t_campana& c, int32_t linea, const t_fallos& error) {
  for (const std::string& ruta : c.mapas)
    if (const std::string motivo = carpeta_campana::MotivoNombreMapa(NombreSinExtension(ruta)); !motivo.empty())
      error(linea, "el mapa \"" + ruta + "\" no sirve: " + motivo);
  // Different paths can still clash: "x/m1.txt" and "y/m1.txt" are both "m1".
  std::set<std::string> vistos;
  for (const std::string& ruta : c.mapas)
    if (!vistos.insert(NombreSinExtension(ruta)).second)
      error(linea, "dos mapas se llaman \"" + NombreSinExtension(ruta) + "\" y sus carpetas de resultados chocarían");
}

// Each run keeps a record in memory while the campaign lasts: a plan beyond the most is refused at
// once, with its count, rather than planned for minutes.
void ComprobarTamano(const t_campana& c, int32_t linea, const t_fallos& error) {
  // Multiplied in 64 bits from the first factor. 10 maps × 4 configurations × 30000 seeds make
  // 1200000 runs, above the 1000000 allowed; exactly 1000000 pass.
  const uint64_t total = uint64_t(c.mapas.size()) * c.configuraciones.size() * c.semillas.size();
  if (total > kMaximoEjecuciones)
    error(linea, "la campaña tendría " + std::to_string(total) + " ejecuciones (" + std::to_string(c.mapas.size()) +
                     " mapas × " + std::to_string(c.configuraciones.size()) + " configuraciones × " +
                     std::to_string(c.semillas.size()) + " semillas) y el máximo es " +
                     std::to_string(kMaximoEjecuciones) + ": divídala en varias campañas");
}

// One configuration's section, over the campaign's limits, checked as a run would check it.
void LeerConfiguracionCampana(const FicheroIni& ini, const t_campana& c, const t_fallos& error,
                              t_configuracion_campana& conf) {
  // Set before the keys are read, so that a configuration's own salud or recursos replaces the
  // campaign's.
  conf.opciones.salud = c.salud;
  conf.opciones.recursos = c.recursos;
  bool hay_algoritmo = false;
  for (const auto& e : ini.Entradas()) {
    if (!MismaSeccion(e.seccion, conf.nombre)) continue;
    const std::string v = ValorSinComentario(e.valor);
    // Handled apart because it sets the configuration itself, not a field of its options, and so
    // is not in Claves().
    if (e.clave == "algoritmo") {
      const auto a = AlgoritmoDeNombre(v);
      if (!a) error(e.linea, "algoritmo desconocido \"" + v + "\" (KOLV, KOLV4, monoKOLV, GreedyMO, MOACS o BiAnt)");
      conf.algoritmo = *a;
      hay_algoritmo = true;
      continue;
    }
    const auto clave =
        std::find_if(Claves().begin(), Claves().end(), [&](const t_clave& k) { return e.clave == k.nombre; });
    if (clave == Claves().end()) error(e.linea, "clave desconocida \"" + e.clave + "\" en [" + conf.nombre + "]");
    if (const std::string motivo = clave->aplicar(conf.opciones, v); !motivo.empty())
      error(e.linea, e.clave + ": " + motivo);
  }
  // LeerCabeceras has refused repeated headings, so one matches at most. The faults below concern
  // the section as a whole and are reported at its heading.
  int32_t linea_cabecera = 0;
  for (const auto& cab : ini.Cabeceras())
    if (MismaSeccion(cab.seccion, conf.nombre)) linea_cabecera = cab.linea;
  if (!hay_algoritmo) error(linea_cabecera, "falta la clave algoritmo en [" + conf.nombre + "]");
  if (const std::string motivo = MotivoOpciones(conf.opciones); !motivo.empty()) error(linea_cabecera, motivo);
  // Built only to be judged by MotivoRechazo and then dropped: no map is read here, hence the
  // default t_configuracion and the empty texts.
  const t_parametros_ejecucion p = ParametrosEjecucion(conf.opciones, t_configuracion{}, "", "", 0);
  if (const std::string motivo = MotivoRechazo(conf.algoritmo, p); !motivo.empty()) error(linea_cabecera, motivo);
}

}  // namespace

t_campana LeerCampana(const std::string& fichero) {
  // A missing file, a folder or a device: the reader's verdict, as for every other file.
  return CampanaDeTexto(fichero, LeerFicheroTexto(fichero));
}

// Touches the disk only to expand map patterns and to look for the file named by config; the maps
// themselves are not opened.
t_campana CampanaDeTexto(const std::string& fichero, const std::string& texto) {
  const FicheroIni ini = FicheroIni::DesdeTexto(texto);
  const t_fallos error{fichero};
  t_campana c;
  c.fichero = fichero;
  c.texto = texto;
  LeerCabeceras(ini, error, c);
  ComprobarLineas(ini, texto, error);
  // Must come before the sections are read: there a second salida would overwrite the first and a
  // second mapas would add to it, both without a word.
  ComprobarRepetidas(ini, error);
  if (c.configuraciones.empty()) error(1, "no hay ninguna configuración (una sección por configuración)");
  const t_lineas_campana lineas = LeerSeccionCampana(ini, error, c);
  // The checks on the plan as a whole need the expanded maps and the seeds, and point at the lines
  // where those were set.
  ComprobarNombresMapas(c, lineas.mapas, error);
  ComprobarTamano(c, lineas.semillas, error);
  // Comes after the campaign section has been read, wherever [Campaña] stands in the file, because
  // each configuration copies its limits from c.
  for (t_configuracion_campana& conf : c.configuraciones) LeerConfiguracionCampana(ini, c, error, conf);
  return c;
}
