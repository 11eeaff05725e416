// The options of one run as `kolv ejecutar` takes them, and the run parameters they stand for.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "ants/Parametros.h"
#include "model/Configuracion.h"

struct t_opciones_ejecucion {
  int32_t barra = 50;
  std::string regla = "RT";
  std::string orden = "aLBD";
  double salud = 1000;
  double recursos = 2000;
  int32_t iteraciones = 500;
  int32_t hormigas = 20;
  std::optional<int32_t> busqueda_local;  // attempts; absent: off
  bool sin_refinar = false;
  std::optional<int32_t> radio_zvo;  // absent: the unit's acquisition capacity
  bool estadisticas = false;
  bool traza = false;  // a campaign's run also writes its trace beside its files
};

// A whole number as the parameters form takes it: decimal, optional sign, within 32 bits, blanks
// around it ignored, the same in every locale.
std::optional<int32_t> EnteroDelFormulario(const std::string& texto);

// Why these options are not words of the form (named as the long options), or empty.
std::string MotivoOpciones(const t_opciones_ejecucion& o);

// The parameters of a run of `mapa` with `semilla` writing `soluciones`, with the settings `k` (the
// radius defaults to the unit's acquisition capacity).
t_parametros_ejecucion ParametrosEjecucion(const t_opciones_ejecucion& o, const t_configuracion& k,
                                           const std::string& mapa, const std::string& soluciones, int32_t semilla);
