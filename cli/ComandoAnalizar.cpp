// kolv analizar: the statistics, tables and plots of a finished campaign folder.
#include <memory>
#include <string>

#include "cli/Comandos.h"
#include "cli/Graficos.h"
#include "model/Fichero.h"

// Registers the analizar subcommand. Its callback checks only that the campaign file exists and
// leaves the analysis itself in accion, to be run later; both lambdas hold the shared pointer, so
// the options outlive this function.
void RegistrarAnalizar(CLI::App& app, Accion& accion) {
  auto o = std::make_shared<OpcionesAnalizar>();
  CLI::App* sub = app.add_subcommand(
      "analizar", "Analiza una campaña terminada: pruebas de Wilcoxon y Friedman, tablas, superficies de alcance y convergencia");
  sub->add_option("campana", o->campana, "Fichero de la campaña (.ini)")->required();
  sub->add_option("--salida", o->salida, "Carpeta de resultados de la campaña (por defecto, la que dice el fichero)");
  sub->callback([o, &accion] {
    if (!ExisteFichero(o->campana)) throw ErrorES("No se puede leer el fichero de campaña \"" + o->campana + "\"");
    accion = [o] { return Analizar(*o); };
  });
}
