// Seeded generator of plausible battlefields: the same parameters always give the same grid.
#pragma once

#include <cstdint>

#include "model/Simulador.h"

struct t_parametros_generador {
  int32_t filas = 30;
  int32_t columnas = 30;
  int32_t semilla = 1;
  int32_t enemigos = 0;
  bool zonas_ataque = false;
};

// Every cell written as the editor writes it (position, terrain costs), one origin and one
// destination far apart, smooth heights -3..3, forest clumps, water in the hollows, a few obstacles.
// Throws ErrorUsuario for dimensions a map file cannot hold or a grid of fewer than two cells.
t_tablero GenerarMapa(const t_parametros_generador& p);
