// kolv analizar's work, in kolv-grafico: the plots need Qt Gui.
#include <QGuiApplication>
#include <cstdio>

#include "analysis/AnalisisCampana.h"
#include "analysis/ResultadosCampana.h"
#include "cli/Comandos.h"
#include "cli/Graficos.h"
#include "cli/grafico/AplicacionGrafica.h"
#include "model/Mensajes.h"
#include "plots/GraficosCampana.h"

namespace {

class MensajesError : public IMensajes {
 public:
  void Mostrar(const std::string& texto) override { std::fprintf(stderr, "kolv: %s\n", texto.c_str()); }
};

}  // namespace

int Analizar(const OpcionesAnalizar& o) {
  const std::string salida = o.salida.empty() ? CarpetaSalidaCampana(o.campana) : o.salida;
  MensajesError mensajes;
  const t_analisis_campana a = AnalizarCampana(o.campana, salida, mensajes);
  const auto app = AplicacionGrafica();
  DibujarGraficosCampana(a, mensajes);
  std::printf("Análisis de %zu mapas, %zu configuraciones y %zu indicadores en %s\n", a.resultados.mapas.size(),
              a.resultados.configuraciones.size(), a.resultados.indicadores.size(), a.carpeta.c_str());
  return SALIDA_OK;
}
