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

// Registers the `dibujar` command, which saves a map and, if asked, solution paths over it as a
// PNG. The options are bound to a shared struct; once they are read, a callback checks the output
// name and the chosen solution numbers, and then stores an action that passes the struct to
// Dibujar. Faults found here are usage errors, raised before Dibujar is called.
void RegistrarDibujar(t_orden& app, Accion& accion) {
  auto o = std::make_shared<OpcionesDibujar>();
  t_orden sub = app.Orden(
      "dibujar", "Dibuja un mapa como lo muestra la ventana principal al cargarlo, con soluciones encima, en un PNG");
  sub.Opcion("mapa", o->mapa, "Fichero de mapa (.mpc)").Obligatoria();
  sub.Opcion("--soluciones", o->soluciones, "Fichero de soluciones (.sol) cuyos caminos se dibujan");
  sub.Opcion("--solucion", o->elegidas,
             "Número de una solución que dibujar (de 0 en adelante, como en la lista); se puede repetir. "
             "Sin él se dibujan todas, en orden");
  sub.Opcion("--radio", o->radio,
             "Radio de los hexágonos en píxeles (por defecto, el que da la ventana por las filas del mapa)")
      .Entre(2, 32766);
  sub.Opcion("-o,--salida", o->salida, "Fichero PNG que escribir").Obligatoria();
  sub.Opcion("--config", o->config, "Fichero de configuración (qtv_VIZI.ini junto al programa)");
  sub.AlElegir([o, &accion] {
    // Takes the last four characters; a shorter name gives an empty ending and is refused below.
    // The comparison ignores case, so "mapa.PNG" is accepted.
    std::string ext = o->salida.size() >= 4 ? o->salida.substr(o->salida.size() - 4) : "";
    // The cast to unsigned char is needed: tolower is undefined for negative values, which the
    // bytes of an accented letter can be where char is signed.
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (ext != ".png") throw ErrorUso("-o debe terminar en .png: \"" + o->salida + "\"");
    if (!o->elegidas.empty() && o->soluciones.empty()) throw ErrorUso("--solucion necesita --soluciones");
    // Numbers start at 0, as in the table that `ejecutar` prints. Only the lower bound is tested,
    // since the solutions file has not been read at this point.
    for (const int32_t k : o->elegidas)
      if (k < 0) throw ErrorUso("--solucion: los números de solución empiezan en 0: " + std::to_string(k));
    accion = [o] { return Dibujar(*o); };
  });
}
