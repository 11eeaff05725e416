// kolv: the engine from the command line, for batch work.
#include <clocale>
#include <cstdio>
#include <exception>

#include "Comandos.h"
#include "Fichero.h"

int main(int argc, char** argv) {
  // Numbers are written with the user's decimal separator, as the program does.
  std::setlocale(LC_ALL, "");

  CLI::App app{"kolv: planificación de rutas sobre mapas hexagonales desde la línea de órdenes"};
  app.set_help_flag("-h,--help", "Muestra esta ayuda y termina");
  app.require_subcommand(1);
  Accion accion;
  RegistrarInfo(app, accion);
  RegistrarGenerar(app, accion);
  RegistrarEjecutar(app, accion);
  RegistrarSerie(app, accion);
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    if (e.get_exit_code() == 0) return app.exit(e);
    std::fprintf(stderr, "kolv: %s\nUse \"kolv --help\" para ver las órdenes y sus opciones.\n", e.what());
    return SALIDA_ERROR;
  }
  try {
    return accion ? accion() : SALIDA_ERROR;
  } catch (const ErrorES& e) {
    std::fprintf(stderr, "kolv: %s\n", e.what());
    return SALIDA_ERROR;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kolv: error: %s\n", e.what());
    return SALIDA_ERROR;
  }
}
