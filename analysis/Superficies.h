// Empirical attainment surfaces of a set of runs of one configuration (Fr, Fs both minimised).
#pragma once

#include <cstdint>
#include <vector>

#include "analysis/Indicadores.h"

// The minimal points of the region weakly dominated by at least `nivel` of the fronts, ordered by
// Fr (empty when `nivel` is 0 or more than the fronts).
t_puntos SuperficieAlcance(const std::vector<t_puntos>& frentes, int32_t nivel);
// The levels drawn and stored: best (1), median ((runs + 1) / 2) and worst (every run), each once.
std::vector<int32_t> NivelesAlcance(int32_t ejecuciones);
