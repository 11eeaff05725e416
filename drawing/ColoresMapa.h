// How a battlefield cell looks on the map: the terrain fill by type and height, the lethality
// fill of impact cells and the outline by mark. Every drawing of a cell takes its colours here.
#pragma once

#include <cstdint>

#include "render/Colores.h"
#include "model/Simulador.h"

// Fill of a terrain type at a height: lighter below, darker above; black for an obstacle;
// white for a height or type outside the table.
TColor ColorTerreno(uint8_t tipo, int32_t altura);

// Fill of a weapon-impact cell by its lethality (four bands up to 100); white outside 0 < v <= 100.
TColor ColorLetalidad(double letalidad);

struct t_contorno {
  TColor color;
  int ancho;
};
// Outline of a cell that is not an obstacle, by its mark.
t_contorno ContornoMarca(uint8_t marca);
// Outline of obstacles and impact cells.
constexpr t_contorno CONTORNO_FINO{clGray, 1};
