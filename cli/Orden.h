// The options of kolv's commands, declared without the parser: CLI11 is used by Orden.cpp alone, so
// that the commands compile without it. Each call forwards to the CLI11 call of the same meaning.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
class Option;
}  // namespace CLI

// What a command does once its options are read: its exit status.
using Accion = std::function<int()>;

class t_opcion {
 public:
  explicit t_opcion(CLI::Option* o) : o_(o) {}
  t_opcion& Obligatoria();
  // The value's name in the help (ENTERO, FICHERO...), instead of the one of its type.
  t_opcion& Tipo(const std::string& nombre);
  t_opcion& Entre(int32_t menor, int32_t mayor);
  t_opcion& UnaDe(const std::vector<std::string>& valores);

 private:
  CLI::Option* o_;
};

class t_orden {
 public:
  explicit t_orden(CLI::App* app) : app_(app) {}
  t_orden Orden(const std::string& nombre, const std::string& descripcion);
  // A name with dashes is an option ("-o,--salida"), one without a positional argument.
  t_opcion Opcion(const std::string& nombre, std::string& v, const std::string& ayuda = "");
  t_opcion Opcion(const std::string& nombre, int32_t& v, const std::string& ayuda = "");
  t_opcion Opcion(const std::string& nombre, double& v, const std::string& ayuda = "");
  t_opcion Opcion(const std::string& nombre, std::optional<std::string>& v, const std::string& ayuda = "");
  t_opcion Opcion(const std::string& nombre, std::optional<int32_t>& v, const std::string& ayuda = "");
  t_opcion Opcion(const std::string& nombre, std::vector<std::string>& v, const std::string& ayuda = "");
  t_opcion Opcion(const std::string& nombre, std::vector<int32_t>& v, const std::string& ayuda = "");
  t_opcion Bandera(const std::string& nombre, bool& v, const std::string& ayuda);
  // Runs when the command is chosen, after its options are read: checks them, sets the action.
  void AlElegir(std::function<void()> f);
  // The command reads its own arguments (Resto); with `prefijo`, everything after its first
  // argument too, options included.
  void ConResto(bool prefijo, const std::string& pie);
  std::vector<std::string> Resto() const;

 private:
  CLI::App* app_;
};

// A parser of its own, for options read again out of a longer command line (one press of
// `kolv secuencia`); an option given twice takes its last value.
class t_lector_opciones {
 public:
  t_lector_opciones();
  ~t_lector_opciones();
  t_orden Raiz();
  // The arguments in order, options and positionals; a bad one throws ErrorUso.
  void Leer(const std::vector<std::string>& argumentos);

 private:
  std::unique_ptr<CLI::App> app_;
};

// kolv's command line: the commands that `registrar` declares, read from argv; the chosen command's
// action runs and its status is returned. --help and --version print and return 0; a bad option
// throws ErrorUso with the parser's message in Spanish.
int LeerOrdenes(int argc, char** argv, const std::function<void(t_orden&, Accion&)>& registrar);
