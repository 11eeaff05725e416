// The options of one run as `kolv ejecutar` takes them, and the run parameters they stand for.
#pragma once

#include <cstdint>
#include <string>

#include "Parametros.h"

struct t_opciones_ejecucion {
  int32_t barra = 50;
  std::string regla = "RT";
  std::string orden = "aLBD";
  double salud = 1000;
  double recursos = 2000;
  int32_t iteraciones = 500;
  int32_t hormigas = 20;
  int32_t busqueda_local = -1;  // attempts; -1: off
  bool sin_refinar = false;
  int32_t radio_zvo = -1;  // -1: the unit's acquisition capacity
  bool estadisticas = false;
};

// Why these options are not words of the form (named as the long options), or empty.
std::string MotivoOpciones(const t_opciones_ejecucion& o);

// The parameters of a run of `mapa` with `semilla` writing `soluciones`; the configuration must be loaded.
t_parametros_ejecucion ParametrosEjecucion(const t_opciones_ejecucion& o, const std::string& mapa,
                                           const std::string& soluciones, int32_t semilla);
