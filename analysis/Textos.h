// The words of a campaign's analysis in the language its [Análisis] section chooses.
#pragma once

#include <string>

#include "analysis/ResultadosCampana.h"

inline const char* Tr(t_idioma i, const char* es, const char* en) { return i == t_idioma::en ? en : es; }

// The name an indicator is shown by in tables and on axes; unknown ones keep their own.
std::string NombreIndicador(const std::string& indicador, t_idioma idioma);

// A number of a table or a caption: `decimales` fixed decimals, or four significant digits when
// negative; infinities as ∞ and -∞ (or in LaTeX), no value as a dash.
std::string NumeroTabla(double v, int32_t decimales, bool latex = false);

// A word of the figures: the [Análisis] section's own when given, else the language's.
inline std::string Rotulo(const std::string& propio, t_idioma i, const char* es, const char* en) {
  return propio.empty() ? std::string(Tr(i, es, en)) : propio;
}
