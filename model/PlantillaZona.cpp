/*
 * Loads a zone map into a grid and notes the grid position, not the stored x and y, of the last
 * enemy-marked record.
 */
#include "model/PlantillaZona.h"

#include "model/Fichero.h"
#include "model/Mapa.h"

t_plantilla_zona LeerPlantillaZona(const std::string& ruta) {
  t_plantilla_zona p;
  // LectorMapa throws on an empty file, so that case is settled before it is built.
  if (LectorRegistros(ruta).Total() == 0) return p;
  LectorMapa lector(ruta);
  p.celdas = NuevoTablero(lector.Filas(), lector.Columnas());
  t_celda c;
  int32_t f, col;
  while (lector.Siguiente(c, f, col)) {
    p.celdas[std::size_t(f)][std::size_t(col)] = c;
    if (c.marca == MARCA_ENEMIGO) {
      p.fila_enemigo = f;
      p.columna_enemigo = col;
    }
  }
  return p;
}
