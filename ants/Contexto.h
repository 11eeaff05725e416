// What every run shares, whatever its unit: the stop request, the generator, where its messages
// and its files go.
#pragma once

#include <cstdint>
#include <functional>

#include "model/Mensajes.h"
#include "model/Numeros.h"

class t_salida_diferida;

struct t_contexto_ejecucion {
  // Called after each colony iteration with the number of iterations done; returning false stops
  // the colony there and sets detenida (a KOLV4 driver then writes nothing). Empty: the colony
  // runs all its iterations.
  std::function<bool(int32_t iteracion)> continuar;
  bool detenida = false;

  // The run's only source of randomness, seeded by the driver.
  Aleatorio rnd;
  // Where the run's messages go; never null during a run.
  IMensajes* mensajes = nullptr;
  // Where the run's files go: null, straight to disk; a run of a parallel series keeps them here
  // to be written in seed order.
  t_salida_diferida* salida = nullptr;
};
