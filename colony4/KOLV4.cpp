/*
 * Builds the state on the first call and returns that same object afterwards.
 */
#include "colony4/KOLV4.h"

t_estado_KOLV4& EstadoKOLV4() {
  static t_estado_KOLV4 estado;
  return estado;
}
