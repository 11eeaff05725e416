// kolv ajustar: the race of a tuning file, its runs made as those of a campaign (same folders, files
// and records, so an interrupted race resumes where it stopped), and its outputs under <salida>/ajuste/.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "run/Ajuste.h"

struct t_opciones_ajuste {
  int32_t hilos = 0;  // 0: one per core
  bool silencio = false;
  std::string version, orden;    // for the records
  std::function<bool()> seguir;  // false: stop
};

// Runs the race; writes carrera.csv (stage, instance, map, seed, candidate, value, eliminated),
// candidatos.csv and elites.ini (the elites as campaign sections, best first) under <salida>/ajuste/.
// Throws ErrorES / ErrorCampana on a failure.
t_resultado_carrera EjecutarAjuste(const t_ajuste& a, const t_opciones_ajuste& o);

// The folder of the race's own files.
std::string CarpetaAjuste(const t_ajuste& a);
