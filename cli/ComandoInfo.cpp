// kolv info: what a map file holds, as a run reads it.
#include <cstdio>
#include <string>

#include "Comandos.h"
#include "Escenario.h"
#include "Fichero.h"
#include "Mapa.h"

namespace {

struct OpcionesInfo {
  std::string mapa;
};

std::string TextoCelda(const char* nombre, const t_celda& c) {
  if (c.altura == ALTURA_INDEFINIDA) return std::string(nombre) + ": no definido";
  return std::string(nombre) + ": [" + std::to_string(c.x) + "," + std::to_string(c.y) + "]";
}

int EjecutarInfo(const OpcionesInfo& o) {
  t_escenario e;
  e.enemigos_conocidos = true;
  MarcarExtremosIndefinidos(e);
  LeerMapa(o.mapa, e);
  std::printf("Mapa: %s\n", NombreSinDirectorio(o.mapa).c_str());
  std::printf("Dimensiones: %d filas x %d columnas\n", e.filas, e.columnas);
  std::printf("%s\n", TextoCelda("Origen", e.origen).c_str());
  std::printf("%s\n", TextoCelda("Destino", e.destino).c_str());
  std::printf("Enemigos: %d\n", e.num_enemigos);

  int tipos[5] = {0, 0, 0, 0, 0};
  int marcas[6] = {0, 0, 0, 0, 0, 0};
  int sin_editar = 0, fuera_de_lugar = 0, alturas_raras = 0;
  for (int32_t f = 0; f < e.filas; ++f)
    for (int32_t c = 0; c < e.columnas; ++c) {
      const t_celda& k = e.tablero[f][c];
      ++tipos[k.tipo < 4 ? k.tipo : 4];
      ++marcas[k.marca < 5 ? k.marca : 5];
      if (k.altura == ALTURA_SIN_EDITAR) ++sin_editar;
      else if (k.altura < -3 || k.altura > 3) ++alturas_raras;
      if (k.altura != ALTURA_SIN_EDITAR && (k.x != c || k.y != f)) ++fuera_de_lugar;
    }
  std::printf("Terreno: Agua %d, Normal %d, Bosque %d, OBSTÁCULO %d", tipos[0], tipos[1], tipos[2], tipos[3]);
  if (tipos[4]) std::printf(", desconocido %d", tipos[4]);
  std::printf("\nMarcas: Origen %d, Destino %d, Situación %d, Letalidad %d\n", marcas[1], marcas[2], marcas[3], marcas[4]);
  std::printf("Celdas sin editar: %d\n", sin_editar);

  LectorMapa lector(o.mapa);
  const uint64_t esperados = uint64_t(e.filas) * uint64_t(e.columnas);
  if (lector.RegistrosCelda() < esperados)
    std::printf("Aviso: faltan %llu celdas; se leen como agua a altura 0\n",
                static_cast<unsigned long long>(esperados - lector.RegistrosCelda()));
  if (lector.RegistrosCelda() > esperados)
    std::printf("Aviso: %llu registros de más; vuelven a escribirse desde la celda [0,0]\n",
                static_cast<unsigned long long>(lector.RegistrosCelda() - esperados));
  if (marcas[1] > 1) std::printf("Aviso: hay %d celdas ORIGEN; cuenta la última\n", marcas[1]);
  if (marcas[2] > 1) std::printf("Aviso: hay %d celdas DESTINO; cuenta la última\n", marcas[2]);
  if (tipos[4]) std::printf("Aviso: %d celdas con un tipo de terreno desconocido\n", tipos[4]);
  if (marcas[5]) std::printf("Aviso: %d celdas con una marca desconocida\n", marcas[5]);
  if (alturas_raras) std::printf("Aviso: %d celdas con una altura fuera de -3..3\n", alturas_raras);
  if (fuera_de_lugar) std::printf("Aviso: %d celdas cuya posición no coincide con su lugar en el fichero\n", fuera_de_lugar);
  return SALIDA_OK;
}

}  // namespace

void RegistrarInfo(CLI::App& app, Accion& accion) {
  auto opciones = std::make_shared<OpcionesInfo>();
  CLI::App* sub = app.add_subcommand("info", "Describe un fichero de mapa (.mpc) tal como lo lee una ejecución");
  sub->add_option("mapa", opciones->mapa, "Fichero de mapa")->required();
  sub->callback([opciones, &accion] { accion = [opciones] { return EjecutarInfo(*opciones); }; });
}
