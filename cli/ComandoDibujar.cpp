// kolv dibujar: a map file drawn as the main window shows it once loaded, with solution paths over
// it as "Mostrar Solución" draws them, saved as PNG without opening any window (by kolv-grafico).
#include <cctype>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/Comandos.h"
#include "cli/Graficos.h"

// Registers the dibujar subcommand. The callback judges what the words alone can tell (extension,
// options that need each other, negative numbers) and leaves the drawing in accion, so neither the
// map nor the solutions file is opened while parsing.
void RegistrarDibujar(CLI::App& app, Accion& accion) {
  auto o = std::make_shared<OpcionesDibujar>();
  CLI::App* sub = app.add_subcommand(
      "dibujar", "Dibuja un mapa como lo muestra la ventana principal al cargarlo, con soluciones encima, en un PNG");
  sub->add_option("mapa", o->mapa, "Fichero de mapa (.mpc)")->required();
  sub->add_option("--soluciones", o->soluciones, "Fichero de soluciones (.sol) cuyos caminos se dibujan");
  sub->add_option("--solucion", o->elegidas,
                  "Número de una solución que dibujar (de 0 en adelante, como en la lista); se puede repetir. "
                  "Sin él se dibujan todas, en orden");
  sub->add_option("--radio", o->radio,
                  "Radio de los hexágonos en píxeles (por defecto, el que da la ventana por las filas del mapa)")
      ->check(CLI::Range(2, 32766));
  sub->add_option("-o,--salida", o->salida, "Fichero PNG que escribir")->required();
  sub->add_option("--config", o->config, "Fichero de configuración (qtv_VIZI.ini junto al programa)");
  sub->callback([o, &accion] {
    // A path shorter than four characters gives an empty extension and is refused; "mapa.PNG" is
    // lowered to ".png" and passes.
    std::string ext = o->salida.size() >= 4 ? o->salida.substr(o->salida.size() - 4) : "";
    // The cast matters where char is signed: bytes of accented letters would be negative, and
    // std::tolower is undefined for those.
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (ext != ".png") throw CLI::ValidationError("-o debe terminar en .png: \"" + o->salida + "\"");
    if (!o->elegidas.empty() && o->soluciones.empty()) throw CLI::ValidationError("--solucion necesita --soluciones");
    // Only the lower bound can be checked here, since the upper one depends on how many solutions
    // the file holds.
    for (const int32_t k : o->elegidas)
      if (k < 0) throw CLI::ValidationError("--solucion: los números de solución empiezan en 0: " + std::to_string(k));
    accion = [o] { return Dibujar(*o); };
  });
}
