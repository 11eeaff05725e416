#include "model/Formato.h"

#include <cstdio>

std::string FormatoGeneral(double valor, int digitos) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*g", digitos, valor);
  return buf;
}
