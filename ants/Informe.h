// The run report ("MejoresF" statistics file): its name, its header block and the appending of a
// line, shared by the writers of both units.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ants/ParametrosUnidad.h"
#include "model/Escenario.h"

class t_salida_diferida;

// The run-state fields that the name and the header are built from.
struct t_datos_informe {
  int32_t num_iteraciones = 0;
  int32_t num_hormigas = 0;
  bool busqueda_local = false;
  float lambda = 0;
  std::string orden_lambda;
  std::string regla;
  double recursos_unidad = 0;
  double salud_unidad = 0;
  int32_t num_enemigos = 0;
  t_configuracion configuracion;
};

// Those fields of the parameters of a run state of either unit, with its map's number of enemies
// and the run's settings.
inline t_datos_informe DatosInforme(const t_parametros_unidad& u, const t_escenario& e) {
  t_datos_informe d;
  d.num_iteraciones = u.num_iteraciones;
  d.num_hormigas = u.num_hormigas;
  d.busqueda_local = u.busqueda_local;
  d.lambda = u.lambda;
  d.orden_lambda = u.orden_lambda;
  d.regla = u.regla;
  d.recursos_unidad = u.recursos_unidad;
  d.salud_unidad = u.salud_unidad;
  d.num_enemigos = e.num_enemigos;
  d.configuracion = e.configuracion;
  return d;
}

// "[map] MejoresF<tag>_<rule>_<order>_<it>it<ants>h[_bl]<_rs|_+s|_+r>.txt", without directory.
std::string NombreInforme(const std::string& fichero_mapa, const std::string& etiqueta, const t_datos_informe& d);

// The header block, one line per element; `columnas_estadisticas` picks the eight-column header.
std::vector<std::string> CabeceraInforme(const t_datos_informe& d, bool columnas_estadisticas);

// Appends one data line to the report in the current directory, writing the header first when
// the file does not exist yet. Fields are joined with TAB; Windows-1252, CR LF. With `diferida`
// the line is kept there, to be appended when its run's output is replayed.
void EscribirLineaInforme(const std::string& nombre, const std::vector<std::string>& cabecera,
                          const std::vector<std::string>& campos, t_salida_diferida* diferida = nullptr);

// The append itself, of a line already joined.
void AnadirLineaInforme(const std::string& nombre, const std::vector<std::string>& cabecera, const std::string& linea);
