// kolv frente: a plot of the fronts of solutions files, as PNG or SVG (drawn by kolv-grafico).
#include <cctype>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "cli/Comandos.h"
#include "cli/Graficos.h"

void RegistrarFrente(CLI::App& app, Accion& accion) {
  auto o = std::make_shared<OpcionesFrente>();
  CLI::App* sub =
      app.add_subcommand("frente", "Dibuja los frentes de ficheros de soluciones (Fr frente a Fs) en un PNG o un SVG");
  sub->add_option("ficheros", o->ficheros, "Ficheros de soluciones (.sol)")->required();
  sub->add_option("--referencia", o->referencia, "Frente de referencia, dibujado como una línea escalonada");
  sub->add_option("-o,--salida", o->salida, "Fichero del gráfico, .png o .svg")->required();
  sub->add_option("--titulo", o->titulo, "Título del gráfico (Frente de Pareto)");
  sub->add_option("--ancho", o->ancho, "Ancho en píxeles (800)")->check(CLI::Range(320, 8000));
  sub->add_option("--alto", o->alto, "Alto en píxeles (600)")->check(CLI::Range(240, 8000));
  sub->callback([o, &accion] {
    // Takes the last four characters, dot included. A shorter path gives an empty extension, which
    // the check below refuses; the size test also keeps the unsigned subtraction from wrapping.
    std::string ext = o->salida.size() >= 4 ? o->salida.substr(o->salida.size() - 4) : "";
    // Lowercasing lets "a.PNG" pass as ".png"; only this copy changes, not the output path. The
    // cast matters because tolower is undefined for negative char values, such as bytes of
    // accented letters.
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Thrown inside the parse callback, so a bad extension surfaces as a command-line error and
    // accion is never set.
    if (ext != ".png" && ext != ".svg")
      throw CLI::ValidationError("-o debe terminar en .png o .svg: \"" + o->salida + "\"");
    accion = [o] { return Frente(*o); };
  });
}
