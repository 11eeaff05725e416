// The colour of each configuration of a campaign, the same in every plot: its place in the
// campaign's order picks from a palette that stays distinct for readers with colour-blindness.
#pragma once

#include <cstddef>

#include <QColor>

QColor ColorConfiguracion(std::size_t indice);
