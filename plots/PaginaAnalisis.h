// analisis/index.html: one self-contained page of a campaign's analysis, readable offline and
// without scripts: per indicator its table, per map its tests and every figure inlined as SVG,
// and links to the CSV files beside it.
#pragma once

#include <vector>

#include "plots/GraficosCampana.h"

inline constexpr const char* PAGINA_ANALISIS = "index.html";

// Reads the SVG files of `graficos`; throws ErrorES when one cannot be read or the page written.
void EscribirPaginaAnalisis(const t_analisis_campana& a, const std::vector<t_grafico_campana>& graficos);
