// kolv dibujar's drawing, in kolv-grafico.
#include <QGuiApplication>
#include <cstdio>

#include "ants/Soluciones.h"
#include "cli/Comandos.h"
#include "cli/Graficos.h"
#include "cli/grafico/AplicacionGrafica.h"
#include "drawing/DibujoMapa.h"
#include "model/Configuracion.h"
#include "model/Fichero.h"
#include "render/Geometria.h"

int Dibujar(const OpcionesDibujar& o) {
  // Done before any reading or drawing, so that the image cannot replace one of its own inputs.
  // With no configuration given, the program's default file is the one to protect.
  ComprobarSalidaDistinta(o.salida, {o.mapa, o.soluciones, o.config.empty() ? RutaConfiguracionPrograma() : o.config});
  // The enemies' acquisition capacity decides which steps are hidden, as in the program.
  const t_configuracion cf = ConfiguracionDeOrden(o.config);
  const auto app = AplicacionGrafica();
  THexMapRenderer mapa;
  const t_mapa_dibujado d = DibujarFicheroMapa(mapa, o.mapa, o.radio);
  int32_t dibujadas = 0;
  if (!o.soluciones.empty()) {
    // Solutions belong to a map a run can take: the same verdict as a run's.
    ComprobarMapa(o.mapa);
    const t_soluciones_leidas leidas = LeerSolucionesAvisando(o.soluciones);
    std::vector<int32_t> elegidas = o.elegidas;
    // No choice means every solution, in file order.
    if (elegidas.empty())
      for (int32_t k = 0; k < leidas.frente.num; ++k) elegidas.push_back(k);
    // The whole choice is checked before the first path is drawn. With 3 solutions, index 2 is
    // accepted and 3 is refused.
    for (const int32_t k : elegidas)
      if (k >= leidas.frente.num)
        throw ErrorES("El fichero de soluciones \"" + o.soluciones + "\" tiene " + std::to_string(leidas.frente.num) +
                      (leidas.frente.num == 1 ? " solución" : " soluciones") +
                      " (de 0 en adelante): no existe la solución " + std::to_string(k));
    const t_lista_enemigos enemigos = EnemigosDelMapa(d.mapa);
    // The number passed on counts the paths drawn, from 1, and is not the index in the file:
    // choosing 4 and 7 gives 1 and 2.
    for (const int32_t k : elegidas)
      DibujarCamino(mapa, leidas.frente.soluciones[std::size_t(k)].camino, ++dibujadas, d.mapa, enemigos, cf, false);
  }
  // Comes last, so an error in the map or the solutions leaves the output file unwritten.
  EscribirFicheroSeguro(o.salida, BytesPng(mapa.MapBitmap()));
  std::printf("Mapa de %d x %d celdas (radio %d) dibujado en %s", d.filas, d.columnas, mapa.HexRadius(),
              o.salida.c_str());
  if (dibujadas > 0) std::printf(" con %d %s", dibujadas, dibujadas == 1 ? "solución" : "soluciones");
  std::printf("\n");
  return SALIDA_OK;
}
