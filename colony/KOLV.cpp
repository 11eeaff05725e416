/*
 * Holds the process-wide run state, built on the first call.
 */
#include "colony/KOLV.h"

t_estado_KOLV& EstadoKOLV() {
  static t_estado_KOLV estado;
  return estado;
}
