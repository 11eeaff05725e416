// The map readers, run's and editor's, and the attack zone template (a map file) on any bytes:
// MapaNoValido, or a grid that holds every record where the wrap-around puts it and writes back as
// the same cells.
#include <cstring>

#include "tests/fuzz/Comun.h"
#include "model/Escenario.h"
#include "model/Mapa.h"
#include "model/PlantillaZona.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  PrepararCarpeta();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, std::size_t n) {
  const std::string ruta = EscribirEntrada("m.mpc", datos, n);
  try {
    const t_plantilla_zona p = LeerPlantillaZona(ruta);
    const std::size_t filas = p.celdas.size(), columnas = filas ? p.celdas[0].size() : 0;
    COMPROBAR((p.fila_enemigo == -1 && p.columna_enemigo == -1) ||
              (p.fila_enemigo >= 0 && std::size_t(p.fila_enemigo) < filas && p.columna_enemigo >= 0 &&
               std::size_t(p.columna_enemigo) < columnas));
  } catch (const MapaNoValido&) { COMPROBAR(n >= TAM_REGISTRO); }
  t_escenario e;
  e.enemigos_conocidos = n % 2 == 0;
  MarcarExtremosIndefinidos(e);
  try {
    LeerMapa(ruta, e);
  } catch (const MapaNoValido&) {
    bool rechazado = false;
    try {
      LeerTablero(ruta);
    } catch (const MapaNoValido&) { rechazado = true; }
    COMPROBAR(rechazado);
    return 0;
  }
  COMPROBAR(DimensionesValidas(e.filas, e.columnas));
  COMPROBAR(e.tablero.size() == std::size_t(e.filas));
  COMPROBAR(e.zvo.size() == std::size_t(e.filas) * std::size_t(e.columnas));
  COMPROBAR(e.num_enemigos == int32_t(e.enemigos.size()));
  COMPROBAR(e.origen.altura == ALTURA_INDEFINIDA || e.origen.marca == MARCA_ORIGEN);
  COMPROBAR(e.destino.altura == ALTURA_INDEFINIDA || e.destino.marca == MARCA_DESTINO);

  const t_tablero t = LeerTablero(ruta);
  for (std::size_t f = 0; f < t.size(); ++f) {
    COMPROBAR(t[f].size() == std::size_t(e.columnas));
    COMPROBAR(std::memcmp(t[f].data(), e.tablero[f].data(), t[f].size() * TAM_REGISTRO) == 0);
  }
  // A file of exactly one size record and one record per cell is written back byte for byte,
  // but for the 32 bytes of the size record that the writer zeroes.
  const std::size_t celdas = std::size_t(e.filas) * std::size_t(e.columnas);
  if (n == TAM_REGISTRO * (1 + celdas)) {
    const std::string b = BytesMapa(t);
    COMPROBAR(b.size() == n);
    COMPROBAR(std::memcmp(b.data(), datos, 8) == 0);
    COMPROBAR(std::memcmp(b.data() + TAM_REGISTRO, datos + TAM_REGISTRO, n - TAM_REGISTRO) == 0);
  }
  return 0;
}
