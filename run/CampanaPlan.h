// The runs of a campaign in their fixed order, where each one's files go, and what identifies it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "model/Configuracion.h"
#include "run/Campana.h"

using t_json = nlohmann::ordered_json;

struct t_ejecucion_campana {
  int64_t indice = 0;  // in the order map × configuration × seed, from 0
  std::size_t mapa = 0, configuracion = 0;
  int32_t semilla = 0;
};

// Every run, map by map, configuration by configuration, seed by seed.
std::vector<t_ejecucion_campana> EjecucionesCampana(const t_campana& c);

// Part k of n (from 1): the runs whose index is k-1 modulo n.
bool EnParte(const t_ejecucion_campana& e, int32_t parte, int32_t partes);

std::string NombreMapa(const t_campana& c, std::size_t mapa);
// "ejecuciones/<mapa>/<configuracion>/s<semilla>", inside the output folder.
std::string CarpetaEjecucion(const t_campana& c, const t_ejecucion_campana& e);
// "<mapa>.sol": the solutions file inside that folder.
std::string SolucionesEjecucion(const t_campana& c, const t_ejecucion_campana& e);

// The exact-front reference a configuration is measured against, inside the output folder:
// "referencias/<mapa>.exacto.sol" with the campaign's limits, else one of its own.
std::string FicheroReferencia(const t_campana& c, std::size_t mapa, std::size_t configuracion);

// The run parameters of run e with the settings k.
t_parametros_ejecucion ParametrosCampana(const t_campana& c, const t_configuracion& k, const t_ejecucion_campana& e);

// Everything a run's files depend on, as it is recorded with them: equal records, equal files.
// `constantes` is ConstantesConfiguracion(k).
t_json ClaveEjecucion(const t_campana& c, const t_configuracion& k, const t_ejecucion_campana& e,
                      const std::string& huella_mapa, const t_json& constantes);

// The decimal separator the runs' reports are written with (the locale's).
std::string SeparadorDecimal();

// The settings, by their names in qtv_VIZI.ini.
t_json ConstantesConfiguracion(const t_configuracion& k);
