#include "ants/Sellos.h"

#include <algorithm>

void RenovarSellos(std::vector<uint32_t>& en_camino, uint32_t& sello, std::size_t celdas) {
  if (en_camino.size() != celdas) {
    en_camino.assign(celdas, 0);
    sello = 0;
  }
  // 0 means never stamped, so 4294967295 is followed by 1.
  if (++sello == 0) {
    std::fill(en_camino.begin(), en_camino.end(), 0u);
    sello = 1;
  }
}

void EmpezarCamino(t_camino& camino, std::vector<uint32_t>& en_camino, uint32_t& sello, std::size_t celdas) {
  camino.clear();
  // No path enters a grid cell twice, so this is the longest it can get.
  if (camino.capacity() < celdas) camino.reserve(celdas);
  RenovarSellos(en_camino, sello, celdas);
}
