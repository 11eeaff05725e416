// kolv ajustar --grafico's figure, in kolv-grafico: the plots need Qt Gui.
#include <QGuiApplication>
#include <cstdio>

#include "cli/Comandos.h"
#include "cli/Graficos.h"
#include "cli/grafico/AplicacionGrafica.h"
#include "plots/GraficoCarrera.h"

int AjusteDibujado(const std::string& carpeta, const std::string& indicador, bool silencio,
                   const std::function<int()>& ajuste) {
  // The race runs before any Qt object exists, and a failed one returns its own status without a
  // figure.
  if (const int estado = ajuste(); estado != SALIDA_OK) return estado;
  // Must stay in scope until GraficoCarrera has finished drawing.
  const auto app = AplicacionGrafica();
  const t_grafico_campana g = GraficoCarrera(carpeta, indicador);
  if (!silencio) std::fprintf(stderr, "Gráfico de la carrera en %s.png y .svg\n", g.base.c_str());
  return SALIDA_OK;
}
