// kolv dibujar: a map file drawn as the main window shows it once loaded, with solution paths over
// it as "Mostrar Solución" draws them, saved as PNG without opening any window.
#include <cctype>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Comandos.h"
#include "Configuracion.h"
#include "Fichero.h"

#if __has_include("DibujoMapa.h")
#include <QGuiApplication>

#include "AplicacionGrafica.h"
#include "DibujoMapa.h"
#include "Geometria.h"
#include "Soluciones.h"
#define KOLV_CON_DIBUJO 1
#endif

namespace {

struct OpcionesDibujar {
  std::string mapa;
  std::string soluciones;
  std::vector<int32_t> elegidas;
  std::optional<int32_t> radio;
  std::string salida;
  std::string config;
};

#ifdef KOLV_CON_DIBUJO
int Dibujar(const OpcionesDibujar& o) {
  // The enemies' acquisition capacity decides which steps are hidden, as in the program.
  LeerConfiguracion(o.config.empty() ? RutaConfiguracionPrograma() : o.config);
  const auto app = AplicacionGrafica();
  THexMapRenderer mapa;
  const t_mapa_dibujado d = DibujarFicheroMapa(mapa, o.mapa, o.radio);
  int32_t dibujadas = 0;
  if (!o.soluciones.empty()) {
    // Solutions belong to a map a run can take: the same verdict as a run's.
    ComprobarMapa(o.mapa);
    const t_soluciones_leidas leidas = LeerSoluciones(o.soluciones);
    std::vector<int32_t> elegidas = o.elegidas;
    if (elegidas.empty())
      for (int32_t k = 0; k < leidas.frente.num; ++k) elegidas.push_back(k);
    for (const int32_t k : elegidas)
      if (k >= leidas.frente.num)
        throw ErrorES("El fichero de soluciones \"" + o.soluciones + "\" tiene " + std::to_string(leidas.frente.num) +
                      (leidas.frente.num == 1 ? " solución" : " soluciones") + " (de 0 en adelante): no existe la solución " +
                      std::to_string(k));
    const t_lista_enemigos enemigos = EnemigosDelMapa(d.mapa);
    for (const int32_t k : elegidas)
      DibujarCamino(mapa, leidas.frente.soluciones[std::size_t(k)].camino, ++dibujadas, d.mapa, enemigos, false);
  }
  EscribirFicheroSeguro(o.salida, BytesPng(mapa.MapBitmap()));
  std::printf("Mapa de %d x %d celdas (radio %d) dibujado en %s", d.filas, d.columnas, mapa.HexRadius(), o.salida.c_str());
  if (dibujadas > 0) std::printf(" con %d %s", dibujadas, dibujadas == 1 ? "solución" : "soluciones");
  std::printf("\n");
  return SALIDA_OK;
}
#else
int Dibujar(const OpcionesDibujar&) {
  throw ErrorES("Esta versión de kolv se compiló sin Qt: la orden dibujar no está disponible");
}
#endif

}  // namespace

void RegistrarDibujar(CLI::App& app, Accion& accion) {
  auto o = std::make_shared<OpcionesDibujar>();
  CLI::App* sub = app.add_subcommand(
      "dibujar", "Dibuja un mapa como lo muestra la ventana principal al cargarlo, con soluciones encima, en un PNG");
  sub->add_option("mapa", o->mapa, "Fichero de mapa (.mpc)")->required();
  sub->add_option("--soluciones", o->soluciones, "Fichero de soluciones (.sol) cuyos caminos se dibujan");
  sub->add_option("--solucion", o->elegidas,
                  "Número de una solución que dibujar (de 0 en adelante, como en la lista); se puede repetir. "
                  "Sin él se dibujan todas, en orden");
  sub->add_option("--radio", o->radio, "Radio de los hexágonos en píxeles (por defecto, el que da la ventana por las filas del mapa)")
      ->check(CLI::Range(2, 32766));
  sub->add_option("-o,--salida", o->salida, "Fichero PNG que escribir")->required();
  sub->add_option("--config", o->config, "Fichero de configuración (qtv_VIZI.ini junto al programa)");
  sub->callback([o, &accion] {
    std::string ext = o->salida.size() >= 4 ? o->salida.substr(o->salida.size() - 4) : "";
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (ext != ".png") throw CLI::ValidationError("-o debe terminar en .png: \"" + o->salida + "\"");
    if (!o->elegidas.empty() && o->soluciones.empty()) throw CLI::ValidationError("--solucion necesita --soluciones");
    for (const int32_t k : o->elegidas)
      if (k < 0) throw CLI::ValidationError("--solucion: los números de solución empiezan en 0: " + std::to_string(k));
    accion = [o] { return Dibujar(*o); };
  });
}
