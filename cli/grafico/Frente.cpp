// kolv frente's chart, in kolv-grafico.
#include <QGuiApplication>
#include <cstdio>

#include "ants/Soluciones.h"
#include "cli/Comandos.h"
#include "cli/Graficos.h"
#include "cli/grafico/AplicacionGrafica.h"
#include "drawing/GraficoFrente.h"
#include "model/Fichero.h"

namespace {

// Each solution gives one point, Fr first and Fs second, in file order. A file with no solutions
// gives a series with a name and no points.
t_serie_grafico Serie(const std::string& fichero, const std::string& nombre) {
  const t_soluciones_leidas l = LeerSolucionesAvisando(fichero);
  t_serie_grafico s;
  s.nombre = nombre;
  for (int32_t k = 0; k < l.frente.num; ++k)
    s.puntos.push_back({l.frente.soluciones[std::size_t(k)].Fr, l.frente.soluciones[std::size_t(k)].Fs});
  return s;
}

}  // namespace

int Frente(const OpcionesFrente& o) {
  std::vector<std::string> entradas = o.ficheros;
  // Added even when empty, so the check receives every input path, the reference included, before
  // any file is read.
  entradas.push_back(o.referencia);
  ComprobarSalidaDistinta(o.salida, entradas);
  // Fonts need a GUI application; no window is ever shown.
  const auto app = AplicacionGrafica();
  t_grafico_frente g;
  g.titulo = o.titulo;
  g.ancho = o.ancho;
  g.alto = o.alto;
  for (const std::string& f : o.ficheros) g.series.push_back(Serie(f, NombreSinDirectorio(f)));
  // The reference stays out of g.series and has its own flag, so the chart can tell it from the
  // compared files.
  if (!o.referencia.empty()) {
    g.hay_referencia = true;
    g.referencia = Serie(o.referencia, "Referencia: " + NombreSinDirectorio(o.referencia));
  }
  GuardarGraficoFrente(g, o.salida);
  std::printf("Gráfico guardado en %s\n", o.salida.c_str());
  return SALIDA_OK;
}
