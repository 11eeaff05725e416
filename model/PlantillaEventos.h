// The events file template written beside every saved map: the initial situation of the map and
// ten disabled events for the user to fill in. Windows-1252 text with CR LF line ends.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/Simulador.h"

// Names of the event part, shared by the template and the events reader.
inline constexpr const char* SECCION_DATOS_EVENTOS = "DATOS_EVENTOS";
inline constexpr const char* CLAVE_NUMERO_EVENTOS = "Numero_eventos";
inline constexpr const char* PREFIJO_SECCION_EVENTO = "EVENTO_";  // followed by 1, 2, ...
inline constexpr const char* CLAVE_ITERACION = "Iteracion";
inline constexpr const char* CLAVE_ACCION = "Accion";
inline constexpr const char* CLAVE_X_ACTUAL = "Xactual";
inline constexpr const char* CLAVE_Y_ACTUAL = "Yactual";
inline constexpr const char* CLAVE_X_SIGUIENTE = "Xsiguiente";
inline constexpr const char* CLAVE_Y_SIGUIENTE = "Ysiguiente";
// Number of empty events in the template.
inline constexpr int EVENTOS_PLANTILLA = 10;

// What the template says about a map. A missing origin or destination is a cell with every field zero.
struct t_datos_plantilla_eventos {
  int32_t columnas = 0;
  int32_t filas = 0;
  t_celda origen{};
  t_celda destino{};
  t_lista_enemigos enemigos;  // in row order
};

// The data of a grid as a map file holds it: for the origin and the destination the last one in
// row order counts; every enemy cell is listed.
t_datos_plantilla_eventos DatosPlantillaEventos(const t_tablero& tablero);

// The lines of the template (UTF-8, without line ends); `nombre_mapa` is the map file's name
// without folder.
std::vector<std::string> LineasPlantillaEventos(const std::string& nombre_mapa, const t_datos_plantilla_eventos& datos);

// Writes the template whole to `ruta`, replacing any file there. Throws ErrorES.
void EscribirPlantillaEventos(const std::string& ruta, const std::string& nombre_mapa,
                              const t_datos_plantilla_eventos& datos);
