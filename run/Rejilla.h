// Grids in a campaign: a configuration whose values are lists stands for one configuration per
// combination of them.
#pragma once

#include <string>
#include <vector>

#include "model/Ini.h"

// The most configurations one section may expand into: the reader is quadratic in them, and a
// campaign of more is a mistake more often than a plan.
inline constexpr std::size_t kMaximoRejilla = 1000;

// Replaces every configuration section with a list value ("hormigas = 10, 20, 40") by the sections of
// the product of its lists, the first list varying slowest. Each is named by the section and, for each
// list in order, "_<clave>-<valor>" (the key without its section; a '.' of the value written 'p', a
// config file by its name without extension): [KOLV] with hormigas = 10, 20 and ALPHA = 0.5, 1 gives
// KOLV_hormigas-10_ALPHA-0p5, KOLV_hormigas-10_ALPHA-1, KOLV_hormigas-20_ALPHA-0p5, ... Lines keep
// their numbers, so faults are told where they were written. Throws ErrorCampana on an empty item or
// a grid too large.
FicheroIni ExpandirRejillas(const FicheroIni& ini, const std::string& fichero);

// The items of a list value, trimmed; one item when there is no comma.
std::vector<std::string> ElementosLista(const std::string& valor);
