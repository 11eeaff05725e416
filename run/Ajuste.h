// A tuning file: a campaign's [Campaña] section and an [Ajuste] section naming the parameters to tune
// with their domains, the fixed keys of every candidate and the race's settings.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "run/Campana.h"
#include "run/Carrera.h"

struct t_ajuste {
  std::string fichero, texto;
  std::vector<std::pair<std::string, std::string>> fijas;  // key and value, in file order
  t_definicion_carrera carrera;
  std::string indicador = "hv_ratio";
  t_campana campana;  // [Campaña] with one candidate, to know the maps, seeds and output folder
  // The instances (map index, seed) in the race's order: maps × seeds shuffled by the tuning seed.
  std::vector<std::pair<std::size_t, int32_t>> instancias;
};

// Reads and checks a tuning file; throws ErrorCampana with the file and line of a fault.
t_ajuste LeerAjuste(const std::string& fichero);
t_ajuste AjusteDeTexto(const std::string& fichero, const std::string& texto);

// A candidate as a campaign section ready to paste: "[nombre]", its fixed keys and its values.
std::string SeccionCandidato(const t_ajuste& a, const t_candidato& c);
// The campaign the race's runs belong to: the tuning file followed by a section per candidate.
t_campana CampanaAjuste(const t_ajuste& a, const std::vector<t_candidato>& candidatos);

// The indicators a race may optimise, as resultados.csv names them.
const std::vector<std::string>& IndicadoresAjuste();
