// kolv frente: a plot of the fronts of solutions files, as PNG or SVG.
#include <cctype>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "Comandos.h"
#include "Fichero.h"
#include "Soluciones.h"

#if __has_include("GraficoFrente.h")
#include <QGuiApplication>

#include "AplicacionGrafica.h"
#include "GraficoFrente.h"
#define KOLV_CON_GRAFICO 1
#endif

namespace {

struct OpcionesFrente {
  std::vector<std::string> ficheros;
  std::string referencia;
  std::string salida;
  std::string titulo = "Frente de Pareto";
  int ancho = 800, alto = 600;
};

#ifdef KOLV_CON_GRAFICO
t_serie_grafico Serie(const std::string& fichero, const std::string& nombre) {
  const t_soluciones_leidas l = LeerSoluciones(fichero);
  t_serie_grafico s;
  s.nombre = nombre;
  for (int32_t k = 0; k < l.frente.num; ++k)
    s.puntos.push_back({l.frente.soluciones[std::size_t(k)].Fr, l.frente.soluciones[std::size_t(k)].Fs});
  return s;
}

int Frente(const OpcionesFrente& o) {
  std::vector<std::string> entradas = o.ficheros;
  entradas.push_back(o.referencia);
  ComprobarSalidaDistinta(o.salida, entradas);
  // Fonts need a GUI application; no window is ever shown.
  const auto app = AplicacionGrafica();
  t_grafico_frente g;
  g.titulo = o.titulo;
  g.ancho = o.ancho;
  g.alto = o.alto;
  for (const std::string& f : o.ficheros) g.series.push_back(Serie(f, NombreSinDirectorio(f)));
  if (!o.referencia.empty()) {
    g.hay_referencia = true;
    g.referencia = Serie(o.referencia, "Referencia: " + NombreSinDirectorio(o.referencia));
  }
  GuardarGraficoFrente(g, o.salida);
  std::printf("Gráfico guardado en %s\n", o.salida.c_str());
  return SALIDA_OK;
}
#else
int Frente(const OpcionesFrente&) {
  throw ErrorES("Esta versión de kolv se compiló sin Qt: la orden frente no está disponible");
}
#endif

}  // namespace

void RegistrarFrente(CLI::App& app, Accion& accion) {
  auto o = std::make_shared<OpcionesFrente>();
  CLI::App* sub = app.add_subcommand("frente", "Dibuja los frentes de ficheros de soluciones (Fr frente a Fs) en un PNG o un SVG");
  sub->add_option("ficheros", o->ficheros, "Ficheros de soluciones (.sol)")->required();
  sub->add_option("--referencia", o->referencia, "Frente de referencia, dibujado como una línea escalonada");
  sub->add_option("-o,--salida", o->salida, "Fichero del gráfico, .png o .svg")->required();
  sub->add_option("--titulo", o->titulo, "Título del gráfico (Frente de Pareto)");
  sub->add_option("--ancho", o->ancho, "Ancho en píxeles (800)")->check(CLI::Range(320, 8000));
  sub->add_option("--alto", o->alto, "Alto en píxeles (600)")->check(CLI::Range(240, 8000));
  sub->callback([o, &accion] {
    std::string ext = o->salida.size() >= 4 ? o->salida.substr(o->salida.size() - 4) : "";
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (ext != ".png" && ext != ".svg") throw CLI::ValidationError("-o debe terminar en .png o .svg: \"" + o->salida + "\"");
    accion = [o] { return Frente(*o); };
  });
}
