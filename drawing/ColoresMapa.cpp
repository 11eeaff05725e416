/*
 * Chooses cell colours and outlines from plain values, with no state; inputs that fit no table
 * entry or band get white, and unknown marks the thin outline.
 */
#include "drawing/ColoresMapa.h"

namespace {

// Rows: heights -3..3; columns: water, normal, forest.
constexpr TColor TERRENO[7][3] = {
    {0xFFE5C2, 0xB3E7FF, 0xC2FFC2},  // -3
    {0xFFCC99, 0x7EADD7, 0x9CCA82},  // -2
    {0xF3BB00, 0x5983AD, 0x78B83C},  // -1
    {0xEF9900, 0x3B649A, 0x53AA00},  //  0
    {0xCC7200, 0x37607C, 0x468800},  //  1
    {0xAC7200, 0x194169, 0x367200},  //  2
    {0x804A00, 0x052C51, 0x264800},  //  3
};

}  // namespace

// Obstacles are tested first, so they are black at any height. Height -3 reads row 0 and height 3
// row 6; the range test must stay before the table access.
TColor ColorTerreno(uint8_t tipo, int32_t altura) {
  if (tipo == TIPO_OBSTACULO) return clBlack;
  if (tipo > TIPO_BOSQUE || altura < -3 || altura > 3) return clWhite;
  return TERRENO[altura + 3][tipo];
}

// Upper limits belong to the lower band: 25 gets the first colour and 25.1 the second. NaN fails
// every comparison and ends white.
TColor ColorLetalidad(double v) {
  if (v > 0 && v <= 25) return 0x7996F6;
  if (v > 25 && v <= 50) return 0x4F6CF2;
  if (v > 50 && v <= 75) return 0x393CFC;
  if (v > 75 && v <= 100) return 0x001AFF;
  return clWhite;
}

t_contorno ContornoMarca(uint8_t marca) {
  switch (marca) {
    case MARCA_ORIGEN: return {clBlack, 4};
    case MARCA_DESTINO: return {clYellow, 4};
    case MARCA_ENEMIGO: return {clRed, 4};
    default: return CONTORNO_FINO;
  }
}
