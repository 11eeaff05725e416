// Stamps of the cells on the path being built, so that the path test takes constant time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// A fresh stamp on the stamps of a grid of `celdas` cells (resized when the map size changed; cleared
// when the stamps wrap, so that no cell looks as if it were on the new path).
void RenovarSellos(std::vector<uint32_t>& en_camino, uint32_t& sello, std::size_t celdas);
