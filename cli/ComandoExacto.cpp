// kolv exacto: the exact Pareto front of a map. kolv comparar: quality indicators of solutions files
// against a reference front, per file and per group of files.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/Comandos.h"
#include "model/Configuracion.h"
#include "analysis/Exacto.h"
#include "model/Fichero.h"
#include "model/Formato.h"
#include "analysis/Indicadores.h"
#include "model/Ini.h"
#include "run/EscenarioMapa.h"
#include "ants/Soluciones.h"

namespace {

// Runs two subcommands: one computes a map's exact Pareto front, prints it and saves it as a
// solutions file; the other scores solutions files against a reference front. Each registration
// binds options to a shared record and, once its subcommand is chosen, checks the values and
// stores a closure that does the work later. The comparison reduces the reference to its
// non-dominated points, fixes one reference point, measures every file against both, and only then
// produces output. One table of columns drives all its outputs, so they share the order of the
// indicators.
struct OpcionesExacto {
  std::string mapa;
  std::string soluciones;
  double salud = 1000;
  double recursos = 2000;
  int32_t radio_zvo = -1;
  bool sin_enemigos = false;
  std::string config;
};

double Milisegundos(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

int Exacto(const OpcionesExacto& o) {
  const t_configuracion k = ConfiguracionDeOrden(o.config);
  // The map is checked before the clock starts, so a rejected map ends the command with no timing
  // printed and no solutions file written.
  ComprobarMapa(o.mapa);
  const std::string fichero = o.soluciones.empty() ? CambiarExtension(o.mapa, ".exacto.sol") : o.soluciones;
  // The output may be neither the map nor the settings file, or writing the front would replace an
  // input. With --config empty, it is the program's own settings file that is protected.
  ComprobarSalidaDistinta(fichero, {o.mapa, o.config.empty() ? RutaConfiguracionPrograma() : o.config});

  const auto t0 = std::chrono::steady_clock::now();
  // A radius of 0 is a real choice; only a negative one, the default -1, falls back to the unit's
  // capacity from the settings.
  const std::optional<t_escenario> e =
      EscenarioDeMapa(k, o.mapa, o.radio_zvo >= 0 ? o.radio_zvo : k.capacidad_adquisicion_unidad, !o.sin_enemigos);
  if (!e) throw ErrorUsuario(TEXTO_SIN_EXTREMOS);
  const auto t1 = std::chrono::steady_clock::now();
  t_estadisticas_exacto est;
  const t_frente_pareto frente = FrenteExacto(*e, o.salud, o.recursos, &est);
  // t0 to t1 is the preparation and t1 to t2 the search alone. The steady clock keeps both spans
  // right if the system time changes meanwhile.
  const auto t2 = std::chrono::steady_clock::now();

  std::printf("Preparación: %s ms\n", FormatoGeneral(Milisegundos(t1 - t0), 4).c_str());
  std::printf("Frente exacto: %s ms (%lld etiquetas, %lld expandidas%s)\n",
              FormatoGeneral(Milisegundos(t2 - t1), 4).c_str(), static_cast<long long>(est.etiquetas),
              static_cast<long long>(est.expandidas),
              est.con_presupuestos ? ", con los límites de la unidad en la dominancia" : "");
  // An empty front is a valid result, not an error: the status is still SALIDA_OK. Nothing is
  // saved, so a file already at that path keeps its old content.
  if (frente.num == 0) {
    std::printf("No se ha encontrado solución\n");
    return SALIDA_OK;
  }
  EscribirSoluciones(fichero, frente, 0.0f);
  std::printf("%d Soluciones Encontradas y Guardadas en %s\n", frente.num, fichero.c_str());
  std::printf("Nº\tFit. Recursos\tFit. Salud\tCeldas\n");
  // Inside the loop this k hides the settings of the same name. Solutions are numbered from 0.
  for (int32_t k = 0; k < frente.num; ++k) {
    const t_solucion& s = frente.soluciones[std::size_t(k)];
    std::printf("%d\t%s\t%s\t%zu\n", k, FormatoGeneral(s.Fr).c_str(), FormatoGeneral(s.Fs).c_str(), s.camino.size());
  }
  return SALIDA_OK;
}

// ---- comparar ----

struct OpcionesComparar {
  std::string referencia;
  std::string csv;
  std::string punto;
  std::string formato;  // empty: the table for people
};

// One input file with its scores. An empty grupo means the file belongs to no group; ind stays
// zeroed until Comparar fills it in.
struct t_fichero_comparado {
  std::string nombre;
  std::string grupo;
  t_indicadores ind;
};

// NaN and the infinities get fixed words before the number formatter can see them, so tables show
// the same text for them everywhere.
std::string Valor(double v, int digitos) {
  if (std::isnan(v)) return "n/d";
  if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
  return FormatoGeneral(v, digitos);
}

// Only NaN becomes an empty field; infinities keep their words. Fifteen digits are kept here,
// against seven in the table for people.
std::string ValorCsv(double v) { return std::isnan(v) ? "" : Valor(v, 15); }

t_punto_frente LeerPunto(const std::string& texto) {
  // "FR,FS"; with a comma as the decimal separator, "FR;FS".
  const char sep = texto.find(';') != std::string::npos ? ';' : ',';
  // A semicolon anywhere wins over commas, so "1,5;2,5" splits into "1,5" and "2,5", while "3,4"
  // splits at its comma. Only the first separator splits; the rest goes to the second number.
  const std::size_t i = texto.find(sep);
  const auto fr = i == std::string::npos ? std::nullopt : ConvertirReal(texto.substr(0, i));
  const auto fs = i == std::string::npos ? std::nullopt : ConvertirReal(texto.substr(i + 1));
  // A missing separator leaves both values empty and so ends in the same error as an unreadable
  // number. Infinite and NaN coordinates are refused too.
  if (!fr || !fs || !std::isfinite(*fr) || !std::isfinite(*fs))
    throw ErrorUso("--punto espera dos números, FR,FS (o FR;FS si la coma es el separador decimal): \"" + texto + "\"");
  return {*fr, *fs};
}

// Names of the indicators, in table and summary order, with how to read each from the record.
struct t_columna {
  const char* titulo;
  const char* csv;
  // A plain function pointer is enough because the lambdas in the table capture nothing. Every
  // indicator is read as a double, even the count of solutions, so one loop can print or summarise
  // them all.
  double (*valor)(const t_indicadores&);
};
// kNombresLargos is matched to this table by index. Adding, removing or moving a row here needs
// the same change there.
const t_columna kColumnas[] = {
    {"Soluciones", "soluciones", [](const t_indicadores& i) { return double(i.num); }},
    {"Hipervolumen", "hipervolumen", [](const t_indicadores& i) { return i.hipervolumen; }},
    {"Ratio HV", "ratio_hv", [](const t_indicadores& i) { return i.ratio_hipervolumen; }},
    {"IGD+", "igd_mas", [](const t_indicadores& i) { return i.igd_mas; }},
    {"Épsilon+", "epsilon", [](const t_indicadores& i) { return i.epsilon; }},
    {"Exactos", "exactos", [](const t_indicadores& i) { return i.exactos; }},
    {"Cobertura", "cobertura", [](const t_indicadores& i) { return i.cobertura; }},
};

// Files and --grupo NOMBRE, in the order given.
std::vector<t_fichero_comparado> FicherosDe(const std::vector<std::string>& resto) {
  std::vector<t_fichero_comparado> ficheros;
  // A group name holds until the next --grupo, and files before the first have none: "a.sol
  // --grupo X b.sol c.sol" leaves a.sol without a group and puts b.sol and c.sol in X.
  std::string grupo;
  for (std::size_t k = 0; k < resto.size(); ++k) {
    const std::string& a = resto[k];
    if (a == "--grupo") {
      if (k + 1 >= resto.size()) throw ErrorUso("--grupo necesita un nombre");
      // The next argument is taken as the name whatever it looks like, and the increment keeps it
      // from being read again as a file.
      grupo = resto[++k];
    } else if (a.rfind("--grupo=", 0) == 0) {
      // 8 is the length of "--grupo=". With nothing after the equals sign the name is empty, so
      // the files that follow belong to no group.
      grupo = a.substr(8);
    } else if (a.size() > 1 && a[0] == '-') {
      // A lone "-" does not reach this error: the size test lets it through as a file name.
      throw ErrorUso("opción desconocida: " + a);
    } else {
      ficheros.push_back({a, grupo, {}});
    }
  }
  if (ficheros.empty()) throw ErrorUso("falta al menos un fichero de soluciones que comparar");
  return ficheros;
}

void EscribirCsv(const std::string& fichero, const std::vector<t_fichero_comparado>& ficheros) {
  // Semicolons, so that a decimal comma stays inside its field.
  std::string t = "fichero;grupo";
  for (const t_columna& c : kColumnas) t += std::string(";") + c.csv;
  t += "\n";
  for (const t_fichero_comparado& f : ficheros) {
    t += f.nombre + ";" + f.grupo;
    for (const t_columna& c : kColumnas) t += ";" + ValorCsv(c.valor(f.ind));
    t += "\n";
  }
  EscribirFicheroSeguro(fichero, t);
}

// One row per file and indicator, '.' decimals whatever the locale: what scripts read.
const char* const kNombresLargos[] = {"soluciones", "hv", "hv_ratio", "igd_plus", "epsilon", "exactos", "cobertura"};

std::string FormatoLargo(const std::string& formato, const std::string& referencia,
                         const std::vector<t_fichero_comparado>& ficheros) {
  // This catches a row added to only one of the two tables. It compares lengths alone, so a
  // different order would still compile and put wrong names beside the values.
  static_assert(std::size(kNombresLargos) == std::size(kColumnas));
  if (formato == "csv") {
    std::string t = "referencia,fichero,indicador,valor\n";
    for (const t_fichero_comparado& f : ficheros)
      for (std::size_t i = 0; i < std::size(kColumnas); ++i)
        t += CampoCsv(referencia) + "," + CampoCsv(f.nombre) + "," + kNombresLargos[i] + "," +
             FormatoExacto(kColumnas[i].valor(f.ind)) + "\n";
    return t;
  }
  // The ordered variant keeps keys as inserted, so each record starts with its reference and file.
  // Any format other than "csv" reaches this point; the option's list of values limits that to
  // json.
  nlohmann::ordered_json j = nlohmann::ordered_json::array();
  for (const t_fichero_comparado& f : ficheros)
    for (std::size_t i = 0; i < std::size(kColumnas); ++i) {
      const double v = kColumnas[i].valor(f.ind);
      // JSON has no NaN or infinity; null stands for both.
      j.push_back({{"referencia", referencia},
                   {"fichero", f.nombre},
                   {"indicador", kNombresLargos[i]},
                   {"valor", std::isfinite(v) ? nlohmann::ordered_json(v) : nlohmann::ordered_json()}});
    }
  return j.dump(1) + "\n";
}

// The files come by value because their indicators are filled in here, while the stored action
// keeps its own constant copy.
int Comparar(const OpcionesComparar& o, std::vector<t_fichero_comparado> ficheros,
             std::optional<t_punto_frente> punto) {
  std::vector<std::string> entradas = {o.referencia};
  for (const t_fichero_comparado& f : ficheros) entradas.push_back(f.nombre);
  ComprobarSalidaDistinta(o.csv, entradas);
  // Dominated points are dropped first, so the size printed later counts the front that is really
  // used, which can be smaller than the file's number of solutions.
  const t_puntos referencia = NoDominados(PuntosDe(LeerSoluciones(o.referencia).frente));
  if (referencia.empty()) throw ErrorES("El fichero de referencia \"" + o.referencia + "\" no tiene soluciones");
  // One point serves the reference and every file, which makes their hypervolumes comparable.
  // Choosing it per file would break that.
  const t_punto_frente ref = punto ? *punto : PuntoReferencia(referencia);
  for (t_fichero_comparado& f : ficheros)
    f.ind = CalcularIndicadores(PuntosDe(LeerSoluciones(f.nombre).frente), referencia, ref);
  // The CSV file does not depend on --formato: with both options both are written, and only the
  // table for people is left out.
  if (!o.csv.empty()) EscribirCsv(o.csv, ficheros);
  if (!o.formato.empty()) {
    const std::string t = FormatoLargo(o.formato, o.referencia, ficheros);
    std::fwrite(t.data(), 1, t.size(), stdout);
    return SALIDA_OK;
  }

  std::printf("Referencia: %s (%zu soluciones, hipervolumen %s)\n", o.referencia.c_str(), referencia.size(),
              Valor(Hipervolumen(referencia, ref), 7).c_str());
  std::printf("Punto de referencia: Fr %s, Fs %s\n", Valor(ref.fr, 7).c_str(), Valor(ref.fs, 7).c_str());
  std::printf("Fichero\tGrupo");
  for (const t_columna& c : kColumnas) std::printf("\t%s", c.titulo);
  std::printf("\n");
  for (const t_fichero_comparado& f : ficheros) {
    std::printf("%s\t%s", f.nombre.c_str(), f.grupo.c_str());
    for (const t_columna& c : kColumnas) std::printf("\t%s", Valor(c.valor(f.ind), 7).c_str());
    std::printf("\n");
  }

  // Groups in order of first appearance.
  std::vector<std::string> grupos;
  // The search keeps each name once, so a group named twice is merged: "--grupo A a.sol --grupo B
  // b.sol --grupo A c.sol" gives A two files. Files without a group get no summary.
  for (const t_fichero_comparado& f : ficheros)
    if (!f.grupo.empty() && std::find(grupos.begin(), grupos.end(), f.grupo) == grupos.end()) grupos.push_back(f.grupo);
  for (const std::string& g : grupos) {
    std::size_t n = 0;
    // The comparison adds 1 for a file of this group and 0 for any other.
    for (const t_fichero_comparado& f : ficheros) n += f.grupo == g;
    std::printf("\nGrupo %s (%zu ficheros)\nIndicador\tMedia\tMediana\tRIC\n", g.c_str(), n);
    for (const t_columna& c : kColumnas) {
      std::vector<double> v;
      for (const t_fichero_comparado& f : ficheros)
        if (f.grupo == g) v.push_back(c.valor(f.ind));
      const t_resumen r = Resumir(v);
      std::printf("%s\t%s\t%s\t%s\n", c.titulo, Valor(r.media, 7).c_str(), Valor(r.mediana, 7).c_str(),
                  Valor(r.iqr, 7).c_str());
    }
  }

  return SALIDA_OK;
}

}  // namespace

void RegistrarExacto(t_orden& app, Accion& accion) {
  // The parser writes into this record after the function has returned, so it lives on the heap
  // and the callback and the action share its ownership.
  auto o = std::make_shared<OpcionesExacto>();
  t_orden sub =
      app.Orden("exacto", "Calcula el frente de Pareto exacto de un mapa y lo guarda como fichero de soluciones");
  sub.Opcion("--mapa", o->mapa, "Fichero de mapa (.mpc)").Obligatoria();
  sub.Opcion("--soluciones", o->soluciones,
             "Fichero de soluciones (por defecto, el del mapa con extensión .exacto.sol)");
  sub.Opcion("--salud", o->salud, "Límite de salud de la unidad (1000)");
  sub.Opcion("--recursos", o->recursos, "Límite de recursos de la unidad (2000)");
  sub.Opcion("--radio-zvo", o->radio_zvo, "Radio en celdas de la zona vista/oculta (capacidad de la unidad)");
  sub.Bandera("--sin-enemigos", o->sin_enemigos,
              "Mide la zona vista/oculta sin tener en cuenta los enemigos conocidos");
  sub.Opcion("--config", o->config, "Fichero de configuración (qtv_VIZI.ini junto al programa)");
  sub.AlElegir([o, &accion] {
    // An explicit -1 passes and means the same as leaving the option out.
    if (o->radio_zvo < -1) throw ErrorUso("--radio-zvo no puede ser negativo");
    if (!std::isfinite(o->salud) || !std::isfinite(o->recursos))
      throw ErrorUso("--salud y --recursos deben ser números finitos");
    // The checks above run when the subcommand is chosen, the work only when the caller invokes
    // accion. The callback holds accion by reference, so it must outlive the parsing.
    accion = [o] { return Exacto(*o); };
  });
}

void RegistrarComparar(t_orden& app, Accion& accion) {
  auto o = std::make_shared<OpcionesComparar>();
  t_orden sub = app.Orden(
      "comparar",
      "Mide ficheros de soluciones frente a un frente de referencia: hipervolumen, IGD+, épsilon aditivo, "
      "soluciones exactas y cobertura; --grupo NOMBRE antes de los ficheros de un grupo da media, mediana y RIC");
  sub.Opcion("--referencia", o->referencia, "Fichero de soluciones de referencia (p. ej. el de kolv exacto)")
      .Obligatoria();
  sub.Opcion("--csv", o->csv, "Escribe también los indicadores de cada fichero en este fichero (separado por ;)");
  sub.Opcion("--formato", o->formato, "Escribe solo la tabla larga referencia,fichero,indicador,valor: csv o json")
      .UnaDe({"csv", "json"});
  sub.Opcion("--punto", o->punto,
             "Punto de referencia del hipervolumen FR,FS (1,1 x los peores valores de la referencia)");
  sub.ConResto(false, "Argumentos: FICHERO.sol ... [--grupo NOMBRE FICHERO.sol ...]");
  sub.AlElegir([o, sub, &accion] {
    // Order matters for --grupo, so it is not declared as an option: it stays among the remaining
    // arguments and FicherosDe walks them in sequence.
    std::vector<t_fichero_comparado> ficheros = FicherosDe(sub.Resto());
    std::optional<t_punto_frente> punto;
    if (!o->punto.empty()) punto = LeerPunto(o->punto);
    // The parsed files and point are copied into the action, so a wrong argument is reported
    // before any solutions file is opened.
    accion = [o, ficheros, punto] { return Comparar(*o, ficheros, punto); };
  });
}
