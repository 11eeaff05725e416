// kolv info: what a map file holds, as a run reads it.
#include <charconv>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "cli/Comandos.h"
#include "model/Configuracion.h"
#include "model/Escenario.h"
#include "model/Fichero.h"
#include "run/EscenarioMapa.h"
#include "model/Mapa.h"

namespace {

// Describes a map file: its size, ends and enemies, followed either by a summary with warnings or
// by the tables of a run's preparation. The summary counts terrain, marks and odd cells over the
// board, then opens the file again to compare its number of records with its dimensions. Warnings
// do not change the exit status. The options for the preparation are refused unless a table is
// asked for.
struct OpcionesInfo {
  std::string mapa;
  // The tables of a run's preparation, printed instead of the summary.
  bool zvo = false;
  bool peligro = false;
  int32_t radio_zvo = -1;  // -1: the unit's acquisition capacity
  bool sin_enemigos = false;
  std::string config;
};

// One map row per line, %.17g with a '.' whatever the locale, so that the tables compare as text.
void ImprimirTabla(const std::vector<double>& t, int32_t filas, int32_t columnas) {
  std::string linea;
  for (int32_t f = 0; f < filas; ++f) {
    linea.clear();
    for (int32_t c = 0; c < columnas; ++c) {
      // The longest result, a sign, 17 digits, a point and an exponent such as e-308, takes 24
      // characters, so 32 are enough. to_chars adds no final zero, hence the append by pointers
      // below.
      char buf[32];
      // The table is stored row by row: with 10 columns, row 2 and column 3 are at 2 * 10 + 3 =
      // 23. Widening before the product keeps it from overflowing 32 bits.
      const auto r = std::to_chars(buf, buf + sizeof buf, t[std::size_t(f) * std::size_t(columnas) + std::size_t(c)],
                                   std::chars_format::general, 17);
      if (c) linea += ' ';
      linea.append(buf, r.ptr);
    }
    std::printf("%s\n", linea.c_str());
  }
}

// The preparation exactly as a run of unit KOLV makes it.
int ImprimirTablas(const OpcionesInfo& o, const t_configuracion& k) {
  const std::optional<t_escenario> preparado =
      EscenarioDeMapa(k, o.mapa, o.radio_zvo >= 0 ? o.radio_zvo : k.capacidad_adquisicion_unidad, !o.sin_enemigos);
  if (!preparado) throw ErrorUsuario(TEXTO_SIN_EXTREMOS);
  const t_escenario& e = *preparado;
  if (o.zvo) ImprimirTabla(e.zvo, e.filas, e.columnas);
  // The blank line marks where one table ends and the other begins, so it is printed only when
  // both were asked for.
  if (o.zvo && o.peligro) std::printf("\n");
  if (o.peligro) ImprimirTabla(e.peligro, e.filas, e.columnas);
  return SALIDA_OK;
}

std::string TextoCelda(const char* nombre, const t_celda& c) {
  // This height is the sign that the map set no such end; the coordinates would mean nothing then.
  if (c.altura == ALTURA_INDEFINIDA) return std::string(nombre) + ": no definido";
  // Column first, then row: the opposite order to the paths that kolv exportar writes.
  return std::string(nombre) + ": [" + std::to_string(c.x) + "," + std::to_string(c.y) + "]";
}

int EjecutarInfo(const OpcionesInfo& o) {
  // The settings are read first: a bad --config is said before anything is printed.
  const std::optional<t_configuracion> k =
      o.zvo || o.peligro ? std::optional(ConfiguracionDeOrden(o.config)) : std::nullopt;
  t_escenario e;
  e.enemigos_conocidos = true;
  // The ends are marked as undefined before the map is read, so one that the file lacks is still
  // recognisable afterwards in TextoCelda.
  MarcarExtremosIndefinidos(e);
  LeerMapa(o.mapa, e);
  std::printf("Mapa: %s\n", NombreSinDirectorio(o.mapa).c_str());
  std::printf("Dimensiones: %d filas x %d columnas\n", e.filas, e.columnas);
  std::printf("%s\n", TextoCelda("Origen", e.origen).c_str());
  std::printf("%s\n", TextoCelda("Destino", e.destino).c_str());
  std::printf("Enemigos: %d\n", e.num_enemigos);
  // k has a value only when a table was requested. The tables then follow the header lines and
  // replace the rest of the summary.
  if (k) return ImprimirTablas(o, *k);
  const std::string rechazo = MotivoRechazoMapa(e);

  int tipos[5] = {0, 0, 0, 0, 0};
  int marcas[6] = {0, 0, 0, 0, 0, 0};
  int sin_editar = 0, fuera_de_lugar = 0, alturas_raras = 0;
  for (int32_t f = 0; f < e.filas; ++f)
    for (int32_t c = 0; c < e.columnas; ++c) {
      const t_celda& k = e.tablero[f][c];
      // Types 0 to 3 have a counter each and larger ones share the last: a type 7 adds to
      // tipos[4]. Marks work the same way, with 0 to 4 known and marcas[5] for the rest.
      ++tipos[k.tipo < 4 ? k.tipo : 4];
      ++marcas[k.marca < 5 ? k.marca : 5];
      // Unedited cells are counted apart and skip both checks, of height and of position, so they
      // raise no warning for either.
      if (k.altura == ALTURA_SIN_EDITAR)
        ++sin_editar;
      else if (k.altura < -3 || k.altura > 3)
        ++alturas_raras;
      // The cell at row f and column c should hold x = c and y = f; one at row 2, column 5 that
      // says x 2, y 5 is counted.
      if (k.altura != ALTURA_SIN_EDITAR && (k.x != c || k.y != f)) ++fuera_de_lugar;
    }
  std::printf("Terreno: Agua %d, Normal %d, Bosque %d, OBSTÁCULO %d", tipos[0], tipos[1], tipos[2], tipos[3]);
  if (tipos[4]) std::printf(", desconocido %d", tipos[4]);
  std::printf("\nMarcas: Origen %d, Destino %d, Situación %d, Letalidad %d\n", marcas[1], marcas[2], marcas[3],
              marcas[4]);
  std::printf("Celdas sin editar: %d\n", sin_editar);

  LectorMapa lector(o.mapa);
  // Both factors are widened before multiplying so that the product is a 64-bit count. A 10 x 10
  // map expects 100 records: 97 in the file means 3 missing, 104 means 4 too many.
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
  if (fuera_de_lugar)
    std::printf("Aviso: %d celdas cuya posición no coincide con su lugar en el fichero\n", fuera_de_lugar);
  // The reason was worked out before the counts but is said last, and the command still ends with
  // SALIDA_OK: describing a map that a run would refuse is not an error.
  if (!rechazo.empty()) std::printf("Aviso: una ejecución rechazaría este mapa: %s\n", rechazo.c_str());
  return SALIDA_OK;
}

}  // namespace

void RegistrarInfo(t_orden& app, Accion& accion) {
  auto opciones = std::make_shared<OpcionesInfo>();
  t_orden sub = app.Orden("info", "Describe un fichero de mapa (.mpc) tal como lo lee una ejecución");
  sub.Opcion("mapa", opciones->mapa, "Fichero de mapa").Obligatoria();
  sub.Bandera("--zvo", opciones->zvo, "Muestra la tabla de zona vista/oculta que prepara una ejecución");
  sub.Bandera("--peligro", opciones->peligro, "Muestra la tabla de peligro que prepara una ejecución");
  sub.Opcion("--radio-zvo", opciones->radio_zvo,
             "Radio en celdas de la zona vista/oculta (capacidad de adquisición de la unidad)");
  sub.Bandera("--sin-enemigos", opciones->sin_enemigos, "Prepara como con los enemigos desconocidos");
  sub.Opcion("--config", opciones->config, "Fichero de configuración (qtv_VIZI.ini junto al programa)");
  sub.AlElegir([opciones, &accion] {
    const OpcionesInfo& o = *opciones;
    // An option counts as given when it differs from its default, so an explicit --radio-zvo -1
    // goes unnoticed. This test comes first: without a table, a radius of -5 is reported as
    // useless rather than as negative.
    if (!o.zvo && !o.peligro && (o.radio_zvo != -1 || o.sin_enemigos || !o.config.empty()))
      throw ErrorUso("--radio-zvo, --sin-enemigos y --config solo sirven con --zvo o --peligro");
    if (o.radio_zvo < -1) throw ErrorUso("--radio-zvo no puede ser negativo");
    accion = [opciones] { return EjecutarInfo(*opciones); };
  });
}
