/*
 * Turns doubles into text, and fields into and out of comma-separated form, keeping no state
 * between calls. snprintf follows the locale; std::to_chars ignores it. Splitting undoes the
 * quoting, so a quoted field comes back unchanged.
 */
#include "model/Formato.h"

#include <charconv>
#include <cmath>
#include <cstdio>

std::string FormatoGeneral(double valor, int digitos) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*g", digitos, valor);
  return buf;
}

std::string FormatoExacto(double valor) {
  // to_chars may write a NaN with its sign, so special values get fixed spellings.
  if (std::isnan(valor)) return "nan";
  if (std::isinf(valor)) return valor > 0 ? "inf" : "-inf";
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, valor);
  return std::string(buf, r.ptr);
}

std::string FormatoCortoC(double valor, int digitos) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, valor, std::chars_format::general, digitos);
  return std::string(buf, r.ptr);
}

std::string FormatoFijoC(double valor, int decimales) {
  // The largest doubles have 309 digits before the point; with sign and point, 89 decimals still
  // fit. Past that to_chars fails and the shortest exact text is returned.
  char buf[400];
  const auto r = std::to_chars(buf, buf + sizeof buf, valor, std::chars_format::fixed, decimales);
  return r.ec == std::errc() ? std::string(buf, r.ptr) : FormatoExacto(valor);
}

std::string CampoCsv(const std::string& t) {
  if (t.find_first_of(",\"\r\n") == std::string::npos) return t;
  std::string q = "\"";
  for (const char c : t) q += c == '"' ? std::string("\"\"") : std::string(1, c);
  return q + "\"";
}

// The line a,"b""c", gives a, b"c and an empty last field; an empty line gives one empty field.
std::optional<std::vector<std::string>> CamposCsv(const std::string& linea) {
  std::vector<std::string> campos;
  std::size_t i = 0;
  while (true) {
    std::string campo;
    if (i < linea.size() && linea[i] == '"') {
      for (++i;; ++i) {
        if (i >= linea.size()) return std::nullopt;
        if (linea[i] == '"') {
          if (i + 1 < linea.size() && linea[i + 1] == '"') {
            campo += '"';
            ++i;
          } else {
            ++i;
            break;
          }
        } else {
          campo += linea[i];
        }
      }
      if (i < linea.size() && linea[i] != ',') return std::nullopt;
    } else {
      // Without another comma, find gives npos, which min cuts to the line's end.
      const std::size_t j = std::min(linea.find(',', i), linea.size());
      campo = linea.substr(i, j - i);
      i = j;
    }
    campos.push_back(std::move(campo));
    if (i >= linea.size()) return campos;
    ++i;  // the comma
  }
}
