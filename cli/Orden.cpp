// The only user of CLI11: every command declares its options through t_orden, and kolv's command
// line is read here, with the help and the parser's messages in Spanish.
#include "cli/Orden.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cctype>
#include <regex>
#include <sstream>

#include "model/ErrorUsuario.h"
#include "model/Version.h"

t_opcion& t_opcion::Obligatoria() {
  o_->required();
  return *this;
}

t_opcion& t_opcion::Tipo(const std::string& nombre) {
  o_->type_name(nombre);
  return *this;
}

// Both ends are accepted. A value outside them makes the parse fail with a "not in range" message,
// which TraducirError rewords.
t_opcion& t_opcion::Entre(int32_t menor, int32_t mayor) {
  o_->check(CLI::Range(menor, mayor));
  return *this;
}

// The match is exact, case included, because IsMember gets no filter.
t_opcion& t_opcion::UnaDe(const std::vector<std::string>& valores) {
  o_->check(CLI::IsMember(valores));
  return *this;
}

// The result only points at a subcommand owned by its parent, so it must not be used once the root
// CLI::App is gone.
t_orden t_orden::Orden(const std::string& nombre, const std::string& descripcion) {
  return t_orden(app_->add_subcommand(nombre, descripcion));
}

// CLI11 keeps a reference to v and writes it during the parse. The variable must therefore still
// be alive then, after the function that declared the option has returned. The same holds for the
// overloads below.
t_opcion t_orden::Opcion(const std::string& nombre, std::string& v, const std::string& ayuda) {
  return t_opcion(app_->add_option(nombre, v, ayuda));
}
t_opcion t_orden::Opcion(const std::string& nombre, int32_t& v, const std::string& ayuda) {
  return t_opcion(app_->add_option(nombre, v, ayuda));
}
t_opcion t_orden::Opcion(const std::string& nombre, double& v, const std::string& ayuda) {
  return t_opcion(app_->add_option(nombre, v, ayuda));
}
// The optional stays empty when the option is not given, so a command can tell "absent" from a
// real value.
t_opcion t_orden::Opcion(const std::string& nombre, std::optional<std::string>& v, const std::string& ayuda) {
  return t_opcion(app_->add_option(nombre, v, ayuda));
}
t_opcion t_orden::Opcion(const std::string& nombre, std::optional<int32_t>& v, const std::string& ayuda) {
  return t_opcion(app_->add_option(nombre, v, ayuda));
}
// A vector option takes several values in one go, not just one.
t_opcion t_orden::Opcion(const std::string& nombre, std::vector<std::string>& v, const std::string& ayuda) {
  return t_opcion(app_->add_option(nombre, v, ayuda));
}
t_opcion t_orden::Opcion(const std::string& nombre, std::vector<int32_t>& v, const std::string& ayuda) {
  return t_opcion(app_->add_option(nombre, v, ayuda));
}

t_opcion t_orden::Bandera(const std::string& nombre, bool& v, const std::string& ayuda) {
  return t_opcion(app_->add_flag(nombre, v, ayuda));
}

void t_orden::AlElegir(std::function<void()> f) { app_->callback(std::move(f)); }

// Without allow_extras the arguments left over would be a parse error; with it they are kept for
// Resto. prefix_command also stops option matching at the first argument the command does not
// know, so later dashes belong to the remainder.
void t_orden::ConResto(bool prefijo, const std::string& pie) {
  if (prefijo) app_->prefix_command();
  app_->allow_extras();
  app_->footer(pie);
}

// Holds something only after the parse, so call it from an AlElegir function or later.
std::vector<std::string> t_orden::Resto() const { return app_->remaining(); }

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
    // The base class composes the text and only its runs of letters are replaced: "INT:INT in [1 -
    // 4096]" comes out as "ENTERO:ENTERO en [1 - 4096]".
    const std::string s = CLI::Formatter::make_option_opts(opt);
    std::string out;
    std::size_t i = 0;
    while (i < s.size()) {
      // isalpha is undefined for negative values, and the bytes of accented UTF-8 letters can be
      // negative as plain char, hence the cast.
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
  // Compares whole words with their case, so a name already given in Spanish through Tipo comes
  // back unchanged.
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
  // The filter that accepts everything asks for all declared subcommands. Without an argument
  // CLI11 returns only the parsed ones, and before the parse there are none.
  for (CLI::App* sub : app.get_subcommands([](CLI::App*) { return true; })) {
    if (sub->get_group() == "Subcommands") sub->group("Órdenes");
    TraducirGrupos(*sub);
  }
}

// CLI11's parse errors, in Spanish where their wording is known.
std::string TraducirError(const CLI::ParseError& e, const CLI::App& app, int argc, char** argv) {
  // Works on the text of the message, case by case. Wording that nothing here recognises is
  // returned as CLI11 wrote it, so the reason is not lost.
  const std::string m = e.what();
  if (m == "A subcommand is required") {
    std::string ordenes;
    for (const CLI::App* sub : app.get_subcommands({})) ordenes += (ordenes.empty() ? "" : ", ") + sub->get_name();
    // CLI11 reports an unknown first word as a missing subcommand, so argv tells the two apart.
    // argc goes first in the test because Leer passes 0 and a null argv.
    if (argc > 1 && argv[1][0] != '-')
      return "orden desconocida: " + std::string(argv[1]) + " (las órdenes son " + ordenes + ")";
    return "falta la orden (" + ordenes + ")";
  }
  // CLI11 lists the unexpected arguments last first.
  static const std::regex extras("^The following arguments? (?:was|were) not expected: (.*)$");
  if (std::smatch r; std::regex_match(m, r, extras)) {
    std::vector<std::string> palabras;
    std::istringstream in(r[1].str());
    // Inserting at the front undoes the reversed order: "c b a" is shown as "a b c".
    for (std::string w; in >> w;) palabras.insert(palabras.begin(), w);
    std::string lista;
    for (const std::string& w : palabras) lista += (lista.empty() ? "" : " ") + w;
    return "no se esperaba: " + lista;
  }
  // Tried from top to bottom, and the first pattern that matches the whole message wins, so a
  // broad pattern belongs after the narrower ones it would also catch. "--radio: Value 9 not in
  // range 1 to 5" becomes "--radio: el valor 9 no está entre 1 y 5". Being static, the expressions
  // are compiled once.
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

// Calling set_help_flag with no name removes the default -h and --help, so this parser never
// answers with a help text.
t_lector_opciones::t_lector_opciones() : app_(std::make_unique<CLI::App>()) { app_->set_help_flag(); }

// Defined here because the header only declares CLI::App, and unique_ptr needs the complete type
// to delete it.
t_lector_opciones::~t_lector_opciones() = default;

t_orden t_lector_opciones::Raiz() { return t_orden(app_.get()); }

void t_lector_opciones::Leer(const std::vector<std::string>& argumentos) {
  // By default CLI11 rejects a single-value option given twice. The policy is set on the options
  // that exist now, so all must be declared through Raiz before this call.
  for (CLI::Option* o : app_->get_options()) o->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  std::vector<std::string> args(argumentos.rbegin(), argumentos.rend());  // CLI11 takes them last first
  try {
    app_->parse(args);
  } catch (const CLI::ParseError& e) { throw ErrorUso(TraducirError(e, *app_, 0, nullptr)); }
}

int LeerOrdenes(int argc, char** argv, const std::function<void(t_orden&, Accion&)>& registrar) {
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
  t_orden raiz(&app);
  // Only declares the commands. `accion` is still empty here and is filled during the parse by the
  // chosen command's callback.
  registrar(raiz, accion);
  // Must follow registrar, as it renames the groups of commands and options that already exist.
  TraducirGrupos(app);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // --help and --version end the parse with status 0 after printing.
    if (e.get_exit_code() == 0) return app.exit(e);
    throw ErrorUso(TraducirError(e, app, argc, argv));
  }
  // Runs outside the try, after a successful parse, so what an action throws reaches the caller
  // untouched. A command that set no action ends with the user error status.
  return accion ? accion() : ESTADO_ERROR_USUARIO;
}
