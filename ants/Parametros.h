// What one press of a run button hands to an algorithm's driver. Every driver takes this record
// and reads only the parameters it takes (GreedyMO, for one, takes no ants, rule or lambda order).
#pragma once

#include <cstdint>
#include <string>

struct t_parametros_ejecucion {
  std::string fichero_mapa;
  std::string orden_lambda = "aLBD";
  int32_t radio_zvo = 18;
  double lambda = 0.5;
  std::string regla = "RT";
  double salud_unidad = 1000;
  double recursos_unidad = 2000;
  int32_t num_iteraciones = 500;
  int32_t num_hormigas = 20;
  bool busqueda_local = false;
  int32_t iteraciones_bl = 10;
  bool refinar = true;
  int32_t semilla = 7777;
  bool enemigos_conocidos = true;
  int32_t pasos_busqueda_enemigos = 1;
  std::string fichero_soluciones;
  bool varias_ejecuciones = false;
  bool estadisticas = false;
};

// LAMBDA from the track bar position (0 "+ Rápido" .. 100 "+ Seguro"), as the form computes it.
inline double LambdaDeBarra(int32_t posicion) {
  return static_cast<double>(1.0L - static_cast<long double>(posicion) / 100.0L);
}
