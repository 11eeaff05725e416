/*
 * Maps a configuration's index to a fixed colour; the ten repeat, so index 10 matches 0.
 */
#include "plots/Paleta.h"

QColor ColorConfiguracion(std::size_t indice) {
  static const QRgb kColores[] = {0x0072B2, 0xD55E00, 0x009E73, 0xCC79A7, 0xE69F00,
                                  0x56B4E9, 0x000000, 0xF0E442, 0x8C564B, 0x7F7F7F};
  return QColor(kColores[indice % (sizeof kColores / sizeof kColores[0])]);
}
