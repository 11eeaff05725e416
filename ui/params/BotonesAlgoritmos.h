// Where the parameters form puts the run button of each algorithm of the table (run/Algoritmos.h).
#pragma once

#include <cstdint>

#include "run/Algoritmos.h"

struct t_boton_formulario {
  const char* texto;
  const char* nombre;  // object name of the button
  int32_t x, y, ancho, alto;
  bool negrita;
};

// The button of algorithm a (every algorithm of the table has one).
const t_boton_formulario& BotonAlgoritmo(t_algoritmo a);
