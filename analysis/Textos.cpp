/*
 * Turns indicator keys and numbers into the text that tables and captions show, choosing words by
 * language and number signs by output format.
 */
#include "analysis/Textos.h"

#include <cmath>

#include "model/Formato.h"

std::string NombreIndicador(const std::string& ind, t_idioma i) {
  if (ind == "hv") return Tr(i, "HV", "HV");
  if (ind == "hv_ratio") return Tr(i, "Ratio de HV", "HV ratio");
  if (ind == "igd_plus") return "IGD+";
  if (ind == "epsilon") return Tr(i, "ε aditivo", "Additive ε");
  if (ind == "exactas") return Tr(i, "Proporción exacta", "Exact share");
  if (ind == "soluciones") return Tr(i, "Soluciones", "Solutions");
  return ind;
}

std::string NumeroTabla(double v, int32_t decimales, bool latex) {
  // NaN and infinities are handled before any formatting, so the digit options apply to finite
  // values only.
  if (std::isnan(v)) return latex ? "--" : "–";
  if (std::isinf(v)) return latex ? (v > 0 ? "$\\infty$" : "$-\\infty$") : (v > 0 ? "∞" : "-∞");
  if (decimales < 0) return FormatoCortoC(v, 4);
  // With two decimals, -0.004 comes out as "-0.00" and loses its sign below.
  std::string s = FormatoFijoC(v, decimales);
  // A small negative value rounded to zero reads as zero.
  if (s.find_first_not_of("-0.") == std::string::npos && s[0] == '-') s.erase(0, 1);
  return s;
}
