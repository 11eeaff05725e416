// kolv campana --analizar's analysis, in kolv-grafico: the plots need Qt Gui.
#include <QGuiApplication>
#include <cstdio>
#include <filesystem>

#include "analysis/AnalisisCampana.h"
#include "cli/Comandos.h"
#include "cli/Graficos.h"
#include "cli/grafico/AplicacionGrafica.h"
#include "model/Mensajes.h"
#include "plots/GraficosCampana.h"
#include "plots/Lienzo.h"
#include "plots/PaginaAnalisis.h"
#include "run/ManifiestoAnalisis.h"

namespace {

class MensajesError : public IMensajes {
 public:
  void Mostrar(const std::string& texto) override { std::fprintf(stderr, "kolv: %s\n", texto.c_str()); }
};

}  // namespace

int CampanaAnalizada(const std::string& fichero, const std::string& salida, bool silencio,
                     const std::function<int()>& campana) {
  if (const int estado = campana(); estado != SALIDA_OK) return estado;
  MensajesError mensajes;
  const t_analisis_campana a = AnalizarCampana(fichero, salida, mensajes);
  const auto app = AplicacionGrafica();
  const std::vector<t_grafico_campana> graficos = DibujarGraficosCampana(a, mensajes);
  EscribirPaginaAnalisis(a, graficos);
  std::vector<std::string> figuras{(std::filesystem::path(a.carpeta) / PAGINA_ANALISIS).string()};
  for (const t_grafico_campana& g : graficos)
    for (const char* e : EXTENSIONES_GRAFICO) figuras.push_back(g.base + e);
  EscribirManifiestoAnalisis(a, salida, figuras);
  if (!silencio)
    std::fprintf(stderr, "Análisis de %zu mapas, %zu configuraciones y %zu indicadores en %s\n",
                 a.resultados.mapas.size(), a.resultados.configuraciones.size(), a.resultados.indicadores.size(),
                 a.carpeta.c_str());
  return SALIDA_OK;
}
