// kolv frente: a plot of the fronts of solutions files, as PNG or SVG (drawn by kolv-grafico).
#include <cctype>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "cli/Comandos.h"
#include "cli/Graficos.h"

// Registers the subcommand that plots solutions files: it binds the options to a shared record,
// checks the extension of the output and stores an action that hands the record to Frente.
void RegistrarFrente(t_orden& app, Accion& accion) {
  auto o = std::make_shared<OpcionesFrente>();
  t_orden sub = app.Orden("frente", "Dibuja los frentes de ficheros de soluciones (Fr frente a Fs) en un PNG o un SVG");
  sub.Opcion("ficheros", o->ficheros, "Ficheros de soluciones (.sol)").Obligatoria();
  sub.Opcion("--referencia", o->referencia, "Frente de referencia, dibujado como una línea escalonada");
  sub.Opcion("-o,--salida", o->salida, "Fichero del gráfico, .png o .svg").Obligatoria();
  sub.Opcion("--titulo", o->titulo, "Título del gráfico (Frente de Pareto)");
  sub.Opcion("--ancho", o->ancho, "Ancho en píxeles (800)").Entre(320, 8000);
  sub.Opcion("--alto", o->alto, "Alto en píxeles (600)").Entre(240, 8000);
  sub.AlElegir([o, &accion] {
    // Names shorter than four characters give an empty extension, which fails the test below. Case
    // is ignored: "a.PNG" is compared as ".png".
    std::string ext = o->salida.size() >= 4 ? o->salida.substr(o->salida.size() - 4) : "";
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // the bytes of accented letters can be where char is signed.
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (ext != ".png" && ext != ".svg") throw ErrorUso("-o debe terminar en .png o .svg: \"" + o->salida + "\"");
    accion = [o] { return Frente(*o); };
  });
}
