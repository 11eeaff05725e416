// kolv campana --analizar's analysis, in kolv-grafico: the plots need Qt Gui.
#include <QGuiApplication>
#include <cstdio>

#include "analysis/AnalisisCampana.h"
#include "cli/Comandos.h"
#include "cli/Graficos.h"
#include "cli/grafico/AplicacionGrafica.h"
#include "model/Mensajes.h"
#include "plots/GraficosCampana.h"
#include "run/ManifiestoAnalisis.h"

namespace {

class MensajesError : public IMensajes {
 public:
  void Mostrar(const std::string& texto) override { std::fprintf(stderr, "kolv: %s\n", texto.c_str()); }
};

}  // namespace

int CampanaAnalizada(const std::string& fichero, const std::string& salida, bool silencio,
                     const std::function<int()>& campana) {
  // The analysis needs a finished campaign, so another status goes back unchanged and nothing is
  // analysed.
  if (const int estado = campana(); estado != SALIDA_OK) return estado;
  MensajesError mensajes;
  const t_analisis_campana a = AnalizarCampana(fichero, salida, mensajes);
  const auto app = AplicacionGrafica();
  // The innermost call goes first: the plots are drawn and the manifest is then written from what
  // that returned. If drawing throws, this run writes no manifest.
  EscribirManifiestoAnalisis(a, salida, FicherosDibujados(a, DibujarGraficosCampana(a, mensajes)));
  // `silencio` drops only this summary; what the analysis and the plots report through `mensajes`
  // still goes to stderr.
  if (!silencio)
    std::fprintf(stderr, "Análisis de %zu mapas, %zu configuraciones y %zu indicadores en %s\n",
                 a.resultados.mapas.size(), a.resultados.configuraciones.size(), a.resultados.indicadores.size(),
                 a.carpeta.c_str());
  return SALIDA_OK;
}
