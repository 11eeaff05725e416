// kolv generar: seeded, plausible battlefields for examples, tests and experiments.
#include <cstdio>
#include <memory>
#include <string>

#include "cli/Comandos.h"
#include "model/Generador.h"
#include "model/Mapa.h"

namespace {

// Generates a map from parameters that include a seed, writes it and reports its size. The
// registration limits each option and then the two dimensions together, so the generator runs only
// with a board of accepted size.
struct OpcionesGenerar {
  t_parametros_generador p;
  std::string salida;
};

int EjecutarGenerar(const OpcionesGenerar& o) {
  const t_tablero t = GenerarMapa(o.p);
  EscribirMapa(o.salida, t);
  std::printf("Mapa generado: %s (%d filas x %d columnas, semilla %d)\n", o.salida.c_str(), o.p.filas, o.p.columnas,
              o.p.semilla);
  // Enemies are counted on the finished board, because fewer may have been placed than were asked
  // for. That only brings a warning on stderr: the map is already written and the status stays
  // SALIDA_OK.
  int32_t colocados = 0;
  for (const auto& fila : t)
    for (const t_celda& c : fila) colocados += c.marca == MARCA_ENEMIGO;
  if (colocados < o.p.enemigos)
    std::fprintf(stderr, "kolv: aviso: solo se han podido colocar %d de los %d enemigos pedidos\n", colocados,
                 o.p.enemigos);
  return SALIDA_OK;
}

}  // namespace

void RegistrarGenerar(t_orden& app, Accion& accion) {
  auto o = std::make_shared<OpcionesGenerar>();
  t_orden sub = app.Orden("generar", "Genera un mapa de campo de batalla verosímil a partir de una semilla");
  sub.Opcion("-o,--salida", o->salida, "Fichero de mapa que se escribe").Obligatoria();
  sub.Opcion("--filas", o->p.filas, "Número de filas (1..4096)").Entre(1, MAX_DIMENSION_MAPA);
  sub.Opcion("--columnas", o->p.columnas, "Número de columnas (1..4096)").Entre(1, MAX_DIMENSION_MAPA);
  sub.Opcion("--semilla", o->p.semilla, "Semilla del generador");
  sub.Opcion("--enemigos", o->p.enemigos, "Número de enemigos").Entre(0, 1000);
  sub.Bandera("--zonas", o->p.zonas_ataque, "Marca las zonas de ataque de los enemigos");
  sub.AlElegir([o, &accion] {
    // The limits on each side are not enough: 4096 x 4096 passes both but makes 16777216 cells,
    // while 1024 x 1024 makes exactly 1048576.
    if (!DimensionesValidas(o->p.filas, o->p.columnas))
      throw ErrorUso("--filas/--columnas: el mapa tendría más de 1048576 celdas");
    // Both sides are at least 1 by now, so only a 1 x 1 map fails here.
    if (o->p.filas * o->p.columnas < 2)
      throw ErrorUso("--filas/--columnas: el mapa necesita al menos dos celdas (origen y destino)");
    accion = [o] { return EjecutarGenerar(*o); };
  });
}
