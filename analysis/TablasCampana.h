// The tables of a campaign for a paper: per indicator, maps as rows and configurations as
// columns, "median (IQR)" with the row's best in bold and a dagger where a configuration is
// significantly worse than it, and the Friedman mean ranks as the last row.
#pragma once

#include <string>

struct t_analisis_campana;

std::string TablaMarkdown(const t_analisis_campana& a, const std::string& indicador);
// Needs only the booktabs package.
std::string TablaLatex(const t_analisis_campana& a, const std::string& indicador);
