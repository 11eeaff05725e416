#include "model/Formato.h"

#include <charconv>
#include <cstdio>

std::string FormatoGeneral(double valor, int digitos) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*g", digitos, valor);
  return buf;
}

std::string FormatoCsv(double valor) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, valor);
  return std::string(buf, r.ptr);
}

std::string FormatoCortoC(double valor, int digitos) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, valor, std::chars_format::general, digitos);
  return std::string(buf, r.ptr);
}
