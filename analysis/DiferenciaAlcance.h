// First-order differences of the empirical attainment functions of two sets of runs (Fr, Fs both
// minimised): where one configuration attains a goal in more of its runs than the other.
#pragma once

#include <vector>

#include "analysis/Indicadores.h"

// The share of the fronts that weakly dominate `z`.
double Alcance(const std::vector<t_puntos>& frentes, t_punto_frente z);

// A region where the difference is constant: [fr0, fr1) x [fs0, fs1), the upper ends infinite past
// the last coordinate of any point.
struct t_celda_alcance {
  double fr0 = 0, fs0 = 0, fr1 = 0, fs1 = 0;
  double diferencia = 0;  // share of a's runs minus share of b's runs that attain the region
};

// The regions of non-zero difference on the grid of every Fr and Fs of the points of either set,
// each a run of cells of one row with one value, by Fs and then Fr. Empty when either set has no runs.
std::vector<t_celda_alcance> DiferenciaAlcance(const std::vector<t_puntos>& a, const std::vector<t_puntos>& b);
