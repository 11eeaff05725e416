// kolv analizar: the statistics, tables and plots of a finished campaign folder.
#include <cstdio>
#include <memory>
#include <string>

#include "Comandos.h"
#include "Fichero.h"
#include "Mensajes.h"
#include "analysis/AnalisisCampana.h"
#if __has_include("GraficosCampana.h")
#include <QGuiApplication>

#include "AplicacionGrafica.h"
#include "GraficosCampana.h"
#define KOLV_GRAFICOS 1
#endif

namespace {

struct OpcionesAnalizar {
  std::string campana;
  std::string salida;  // empty: the campaign file's
};

class MensajesError : public IMensajes {
 public:
  void Mostrar(const std::string& texto) override { std::fprintf(stderr, "kolv: %s\n", texto.c_str()); }
};

int Analizar(const OpcionesAnalizar& o) {
  const std::string salida = o.salida.empty() ? CarpetaSalidaCampana(o.campana) : o.salida;
  MensajesError mensajes;
  const t_analisis_campana a = AnalizarCampana(o.campana, salida, mensajes);
#ifdef KOLV_GRAFICOS
  const auto app = AplicacionGrafica();
  DibujarGraficosCampana(a, mensajes);
#endif
  std::printf("Análisis de %zu mapas, %zu configuraciones y %zu indicadores en %s\n", a.resultados.mapas.size(),
              a.resultados.configuraciones.size(), a.resultados.indicadores.size(), a.carpeta.c_str());
  return SALIDA_OK;
}

}  // namespace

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
