// A cell record as the editor writes it: its terrain's costs filled in, so that a test map reads
// like a saved one.
#pragma once

#include <cstdint>

#include "model/Numeros.h"
#include "model/Simulador.h"

inline t_celda CeldaEditada(int32_t x, int32_t y, uint8_t tipo, int32_t altura = 0, uint8_t marca = MARCA_NINGUNA,
                            double letalidad = 0) {
  t_celda c{};
  c.x = x;
  c.y = y;
  c.tipo = tipo;
  c.altura = altura;
  c.marca = marca;
  c.letalidad = letalidad;
  c.coste_salud = CosteSaludTerreno(tipo);
  c.coste_recursos = CosteRecursosTerreno(tipo);
  return c;
}

// The common case of the engine tests: level or raised normal ground.
inline t_celda CeldaNormal(int32_t x, int32_t y, int32_t altura = 0) { return CeldaEditada(x, y, TIPO_NORMAL, altura); }
