// The attack zone template: a map file drawn around one enemy whose front faces south, with the
// cells its weapons reach and their lethality.
#pragma once

#include <cstdint>
#include <string>

#include "model/Simulador.h"

struct t_plantilla_zona {
  t_tablero celdas;  // rows x columns of the size record
  // Where the last enemy record was stored; -1, -1 when the file has none.
  int32_t fila_enemigo = -1;
  int32_t columna_enemigo = -1;
};

// Reads a template. The records after the size record fill the grid in row order and start again
// at its first cell after the last one. An empty file is a 0 x 0 template without enemy. Throws
// ErrorES when the file cannot be read, MapaNoValido when its size is out of range.
t_plantilla_zona LeerPlantillaZona(const std::string& ruta);
