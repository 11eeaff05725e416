// kolv: the engine from the command line, for batch work.
#include <cctype>
#include <clocale>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <new>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "cli/Comandos.h"
#include "model/Fichero.h"
#include "model/Version.h"

namespace {

// CLI11's fixed words of the help, in Spanish.
class FormatoAyuda : public CLI::Formatter {
 public:
  FormatoAyuda() {
    label("Usage", "Uso");
    label("OPTIONS", "OPCIONES");
    label("SUBCOMMAND", "ORDEN");
    label("SUBCOMMANDS", "ÓRDENES");
    label("Positionals", "Argumentos");
    label("REQUIRED", "OBLIGATORIO");
    label("Env", "Entorno");
    label("Needs", "Requiere");
    label("Excludes", "Excluye");
  }

  // Value types come composed with their checks ("INT:INT in [1 - 4096]"), so they are translated
  // word by word rather than through the labels.
  std::string make_option_opts(const CLI::Option* opt) const override {
    const std::string s = CLI::Formatter::make_option_opts(opt);
    std::string out;
    std::size_t i = 0;
    while (i < s.size()) {
      if (!std::isalpha(static_cast<unsigned char>(s[i]))) {
        out += s[i++];
        continue;
      }
      std::size_t j = i;
      while (j < s.size() && std::isalpha(static_cast<unsigned char>(s[j]))) ++j;
      out += Palabra(s.substr(i, j - i));
      i = j;
    }
    return out;
  }

 private:
  static std::string Palabra(const std::string& w) {
    if (w == "TEXT") return "TEXTO";
    if (w == "INT") return "ENTERO";
    if (w == "UINT") return "NATURAL";
    if (w == "FLOAT") return "REAL";
    if (w == "BOOLEAN") return "BOOLEANO";
    if (w == "FILE") return "FICHERO";
    if (w == "DIR") return "CARPETA";
    if (w == "in") return "en";
    return w;
  }
};

// Headings of the option and command groups of every (sub)command, which CLI11 names in English.
void TraducirGrupos(CLI::App& app) {
  for (CLI::Option* o : app.get_options())
    if (o->get_group() == "Options") o->group("Opciones");
  for (CLI::App* sub : app.get_subcommands([](CLI::App*) { return true; })) {
    if (sub->get_group() == "Subcommands") sub->group("Órdenes");
    TraducirGrupos(*sub);
  }
}

// CLI11's parse errors, in Spanish where their wording is known.
std::string TraducirError(const CLI::ParseError& e, const CLI::App& app, int argc, char** argv) {
  const std::string m = e.what();
  if (m == "A subcommand is required") {
    std::string ordenes;
    for (const CLI::App* sub : app.get_subcommands({})) ordenes += (ordenes.empty() ? "" : ", ") + sub->get_name();
    if (argc > 1 && argv[1][0] != '-')
      return "orden desconocida: " + std::string(argv[1]) + " (las órdenes son " + ordenes + ")";
    return "falta la orden (" + ordenes + ")";
  }
  // CLI11 lists the unexpected arguments last first.
  static const std::regex extras("^The following arguments? (?:was|were) not expected: (.*)$");
  if (std::smatch r; std::regex_match(m, r, extras)) {
    std::vector<std::string> palabras;
    std::istringstream in(r[1].str());
    for (std::string w; in >> w;) palabras.insert(palabras.begin(), w);
    std::string lista;
    for (const std::string& w : palabras) lista += (lista.empty() ? "" : " ") + w;
    return "no se esperaba: " + lista;
  }
  static const std::pair<std::regex, const char*> kPatrones[] = {
      {std::regex("^(.*) is required$"), "$1 es obligatorio"},
      {std::regex("^Could not convert: (.*) = (.*)$"), "valor no válido para $1: $2"},
      {std::regex("^(.*): Value (.*) not in range (.*) to (.*)$"), "$1: el valor $2 no está entre $3 y $4"},
      {std::regex("^(.*): (.*) not in \\{(.*)\\}$"), "$1: el valor $2 no es ninguno de estos: $3"},
      {std::regex("^(.*): [0-9]+ required .* missing$"), "$1: falta el valor"},
      {std::regex("^Expected exactly ([0-9]+) arguments? to (.*), got ([0-9]+)$"),
       "$2 espera $1 valor(es) y ha recibido $3"},
      {std::regex("^(.*): too many inputs for a flag$"), "$1 no admite ningún valor"},
      {std::regex("^(.*) requires (.*)$"), "$1 necesita $2"},
      {std::regex("^(.*) excludes (.*)$"), "$1 no se puede usar con $2"},
      {std::regex("^(.*): At Most ([0-9]+) required but received ([0-9]+)$"),
       "$1 se ha dado $3 veces y admite como mucho $2"},
      {std::regex("^(.*): At least ([0-9]+) required but received ([0-9]+)$"),
       "$1 necesita al menos $2 valor(es) y ha recibido $3"},
      {std::regex("^Expected at least ([0-9]+) arguments? to (.*), got ([0-9]+)$"),
       "$2 espera al menos $1 valor(es) y ha recibido $3"},
      {std::regex("^(.*): Should be true/false or a number$"), "$1 debe ser verdadero, falso o un número"},
      {std::regex("^The value (.*) is not an allowed value for (.*)$"), "el valor $1 no es válido para $2"},
      {std::regex("^(.*): Value (.*) could not be converted.*$"), "$1: el valor $2 no es válido"},
      {std::regex("^(.*) was given a disallowed flag override$"), "$1 no admite ese valor"},
      {std::regex("^(.*): (.*)File does not exist: (.*)$"), "$1: no existe el fichero $3"},
  };
  for (const auto& [patron, texto] : kPatrones)
    if (std::regex_match(m, patron)) return std::regex_replace(m, patron, texto);
  return m;
}

}  // namespace

int main(int argc, char** argv) {
  // Numbers are written with the user's decimal separator, as the program does.
  std::setlocale(LC_ALL, "");

  CLI::App app{"kolv: planificación de rutas sobre mapas hexagonales desde la línea de órdenes"};
  app.formatter(std::make_shared<FormatoAyuda>());
  app.set_help_flag("-h,--help", "Muestra esta ayuda y termina");
  app.require_subcommand(1);
  app.footer(
      "Estado de salida: 0 si la orden termina (también si una ejecución no encuentra solución); 2 si una\n"
      "opción no es válida o un fichero no se puede leer o escribir, con el motivo en la salida de errores.\n"
      "Cada condición da el mismo mensaje, en la salida de errores y con el estado 2, en todas las órdenes:\n"
      "un mapa sin origen o destino, un mapa que una ejecución rechaza, un fichero que falta o no se puede\n"
      "leer, una carpeta o un dispositivo en lugar de un fichero, un fichero de soluciones que no lo es.\n"
      "\"kolv info MAPA\" avisa cuando una ejecución rechazaría el mapa, y por qué.");
  app.set_version_flag("--version", "kolv " + VersionPrograma(), "Muestra la versión y el commit del que se compiló");
  Accion accion;
  RegistrarInfo(app, accion);
  RegistrarGenerar(app, accion);
  RegistrarEjecutar(app, accion);
  RegistrarSerie(app, accion);
  RegistrarSecuencia(app, accion);
  RegistrarExacto(app, accion);
  RegistrarComparar(app, accion);
  RegistrarFrente(app, accion);
  RegistrarDibujar(app, accion);
  RegistrarCampana(app, accion);
  RegistrarAjustar(app, accion);
  RegistrarExportar(app, accion);
  TraducirGrupos(app);
  // Commands check their files while the options are read, so both steps report errors alike.
  try {
    try {
      app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) { return app.exit(e); } catch (const CLI::ParseError& e) {
      if (e.get_exit_code() == 0) return app.exit(e);
      std::fprintf(stderr, "kolv: %s\nUse \"kolv --help\" para ver las órdenes y sus opciones.\n",
                   TraducirError(e, app, argc, argv).c_str());
      return SALIDA_ERROR;
    }
    return accion ? accion() : SALIDA_ERROR;
  } catch (const ErrorES& e) {
    std::fprintf(stderr, "kolv: %s\n", e.what());
    return SALIDA_ERROR;
  } catch (const std::filesystem::filesystem_error& e) {
    // Folders that a campaign creates, lists or renames: the path and the reason in our words.
    std::fprintf(stderr, "kolv: No se puede usar la ruta \"%s\": %s\n", e.path1().c_str(),
                 MotivoErrno(e.code().value()).c_str());
    return SALIDA_ERROR;
  } catch (const std::bad_alloc&) {
    std::fprintf(stderr, "kolv: %s\n", TEXTO_SIN_MEMORIA);
    return SALIDA_ERROR;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kolv: error: %s\n", e.what());
    return SALIDA_ERROR;
  }
}
