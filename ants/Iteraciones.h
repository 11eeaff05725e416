// The iterations every colony runs, whatever its unit and its rules.
#pragma once

#include <cstdint>

#include "ants/Refuerzo.h"

// num_iteraciones iterations on st: each starts with reiniciar(); then every ant k walks
// (caminar(k), true when it reached the destination) and an ant that got there is handed to
// llegada(k); then tras_iteracion(llegadas), the number that got there. Stops after an iteration
// when st.continuar asks (st.detenida is then set).
template <class Estado, class Reiniciar, class Caminar, class Llegada, class TrasIteracion>
void IterarColonia(Estado& st, Reiniciar&& reiniciar, Caminar&& caminar, Llegada&& llegada,
                   TrasIteracion&& tras_iteracion) {
  for (int32_t it = 0; it < st.num_iteraciones; ++it) {
    st.iteracion_actual = it;
    reiniciar();
    int32_t llegadas = 0;
    for (int32_t k = 0; k < st.num_hormigas; ++k) {
      st.hormiga_actual = k;
      if (!caminar(k)) continue;
      ++llegadas;
      llegada(k);
    }
    tras_iteracion(llegadas);
    if (Detener(st, it + 1)) break;
  }
}
