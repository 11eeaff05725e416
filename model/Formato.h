// The one number formatter of every text the program writes or shows.
#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <vector>

// General format with at most `digitos` significant digits (15, 7 or 2), as C's %g chooses fixed or
// exponent notation, with the decimal separator of the current LC_NUMERIC locale.
std::string FormatoGeneral(double valor, int digitos = 15);
// The shortest text that reads back to the same double, always with '.' (files that scripts read,
// whatever the user's locale); "nan", "inf", "-inf" for the special values.
std::string FormatoExacto(double valor);
// A field of a comma-separated file, quoted (doubling its quotes) when it holds a comma, a quote or
// a line break.
std::string CampoCsv(const std::string& texto);

// The fields of one line of such a file, quoted fields unquoted; nullopt when a quote is left open
// or text follows a closing quote.
std::optional<std::vector<std::string>> CamposCsv(const std::string& linea);
// C locale with at most `digitos` significant digits, for tables and plot labels.
std::string FormatoCortoC(double valor, int digitos);
// C locale with exactly `decimales` digits after the point.
std::string FormatoFijoC(double valor, int decimales);
// The whole of `texto` as a number written in the C locale (the reverse of FormatoExacto for files that
// scripts write); false when empty, not a number or followed by anything.
template <class T>
bool ConvertirC(const std::string& texto, T& valor) {
  const char* fin = texto.data() + texto.size();
  const auto [p, ec] = std::from_chars(texto.data(), fin, valor);
  return ec == std::errc() && p == fin && !texto.empty();
}
