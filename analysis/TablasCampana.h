// The tables of a campaign for a paper: per indicator, maps as rows and configurations as
// columns, "median (IQR)" with the row's best in bold, a dagger where a configuration is
// significantly worse than it and a mark of the effect size of the best on it, the Friedman mean
// ranks as the last row, in the analysis's language and decimals.
#pragma once

#include <string>

struct t_analisis_campana;

std::string TablaMarkdown(const t_analisis_campana& a, const std::string& indicador);
// A whole table float with its caption and label tab:<indicador>; needs only the booktabs package.
std::string TablaLatex(const t_analisis_campana& a, const std::string& indicador);
// The same table as HTML, its caption in <caption>.
std::string TablaHtml(const t_analisis_campana& a, const std::string& indicador);
// Text with HTML's special characters escaped.
std::string TextoHtml(const std::string& texto);
