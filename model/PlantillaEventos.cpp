/*
 * Gathers the marked cells of a grid and lays them out as the text of an events file. One scan of
 * the grid fills the data record, the record becomes a list of UTF-8 lines, and only the last step
 * converts them to Windows-1252 and writes them. The layout can therefore be built and inspected
 * without touching a file.
 */
#include "model/PlantillaEventos.h"

#include "model/Fichero.h"
#include "model/Texto.h"

t_datos_plantilla_eventos DatosPlantillaEventos(const t_tablero& tablero) {
  t_datos_plantilla_eventos d;
  d.filas = static_cast<int32_t>(tablero.size());
  // An empty grid has no first row to measure, so it counts as 0 columns.
  d.columnas = d.filas ? static_cast<int32_t>(tablero[0].size()) : 0;
  for (const auto& fila : tablero) {
    for (const t_celda& c : fila) {
      // The whole cell is copied, so the coordinates printed later are its own x and y fields, not
      // its position in this scan.
      if (c.marca == MARCA_ORIGEN)
        d.origen = c;
      else if (c.marca == MARCA_DESTINO)
        d.destino = c;
      else if (c.marca == MARCA_ENEMIGO)
        d.enemigos.push_back(c);
    }
  }
  return d;
}

std::vector<std::string> LineasPlantillaEventos(const std::string& nombre_mapa, const t_datos_plantilla_eventos& d) {
  const std::string asteriscos = ";" + std::string(77, '*');
  std::vector<std::string> l = {
      asteriscos,
      ";     Fichero de Eventos del mapa: " + nombre_mapa,
      asteriscos,
      "",
      "",
      ";--- Datos iniciales del mapa ---",
      "[MAPA_INICIAL]",
      "TamX = " + std::to_string(d.columnas),
      "TamY = " + std::to_string(d.filas),
      "Enemigos = " + std::to_string(d.enemigos.size()),
      "",
      ";- Situación inicial de la Unidad",
      "[UNIDAD]",
      "X = " + std::to_string(d.origen.x),
      "Y = " + std::to_string(d.origen.y),
      "",
      ";- Destino a alcanzar",
      "[DESTINO]",
      "X = " + std::to_string(d.destino.x),
      "Y = " + std::to_string(d.destino.y),
      "",
      ";- Enemigos iniciales en el mapa",
  };
  // Enemies are numbered from 0, unlike the events below, which start at 1: two enemies give
  // ENEMIGO_0 and ENEMIGO_1.
  for (std::size_t k = 0; k < d.enemigos.size(); ++k) {
    l.push_back("[ENEMIGO_" + std::to_string(k) + "]");
    l.push_back("X = " + std::to_string(d.enemigos[k].x));
    l.push_back("Y = " + std::to_string(d.enemigos[k].y));
  }
  for (const char* t :
       {"", "", ";--- LISTA DE EVENTOS POSIBLES ---", ";- (A completar por el usuario) -", "",
        ";- indicar número de eventos que hay (etiquetas) y nombrarlos 'EVENTO_N', con N un número entero",
        ";- para deshabilitar un evento, asignarle la iteración = -1", "", "Posibles Acciones = IE -> insertar enemigo",
        "                    DE -> eliminar enemigo", "                    ME -> mover enemigo",
        "                    MD -> mover destino)", ""})
    l.emplace_back(t);
  // The std::string on the left is required, because two character pointers cannot be joined with
  // +.
  l.push_back(std::string("[") + SECCION_DATOS_EVENTOS + "]");
  l.push_back(std::string(CLAVE_NUMERO_EVENTOS) + " = " + std::to_string(EVENTOS_PLANTILLA));
  l.emplace_back("");
  // The loop and the count line above use the same constant, so a value of 10 announces ten events
  // and writes EVENTO_1 to EVENTO_10.
  for (int k = 1; k <= EVENTOS_PLANTILLA; ++k) {
    l.push_back("[" + std::string(PREFIJO_SECCION_EVENTO) + std::to_string(k) + "]");
    // -1 marks the event as disabled; the keys after it are left without a value for the user.
    l.push_back(std::string(CLAVE_ITERACION) + " = -1");
    for (const char* clave : {CLAVE_ACCION, CLAVE_X_ACTUAL, CLAVE_Y_ACTUAL, CLAVE_X_SIGUIENTE, CLAVE_Y_SIGUIENTE})
      l.push_back(std::string(clave) + " = ");
    l.emplace_back("");
  }
  return l;
}

void EscribirPlantillaEventos(const std::string& ruta, const std::string& nombre_mapa,
                              const t_datos_plantilla_eventos& datos) {
  // The map name is converted along with the fixed text, so a character in it that Windows-1252
  // lacks is written as '?'.
  EscribirFicheroSeguro(ruta, LineasWindows(LineasPlantillaEventos(nombre_mapa, datos)));
}
