// Running a campaign (whole, or one part of it), resuming it, and merging its parts.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "run/Campana.h"
#include "run/CampanaPlan.h"

struct t_opciones_campana {
  int32_t hilos = 0;              // 0: one per core
  int32_t parte = 0, partes = 0;  // part k of n; 0 of 0: the whole campaign
  bool rehacer = false;           // redo runs whose files are already there
  bool silencio = false;          // no progress on standard error
  std::string version;            // of the program, for the manifest
  std::string orden;              // the command line, for the manifest
  std::function<bool()> seguir;   // false: stop (the runs in progress are cancelled)
  // When set, only the runs of the part that it accepts, recorded in partes/<nombre_parte>.json: a race
  // runs its campaign a few runs at a time.
  std::function<bool(const t_ejecucion_campana&)> filtro;
  std::string nombre_parte;
  // Runs done of the runs to do, at the start and after each run (from the worker threads, one
  // call at a time).
  std::function<void(int64_t hechas, int64_t total)> avance;
};

// How the work ended.
enum class t_fin_campana { completa, interrumpida };

// Runs what is not done yet and writes the part file, or (whole campaign) the results, times and
// manifest. Throws ErrorES / ErrorCampana on a failure.
t_fin_campana EjecutarCampana(const t_campana& c, const t_opciones_campana& o);

// True when the output folder holds this whole campaign as its manifest records it: every run
// done with these parameters and its files unchanged, the references and the results table.
// Then there is nothing to run, and its analysis can read the folder as it is.
bool CampanaTerminada(const t_campana& c);

// Checks a finished folder without running anything: its manifest is complete and of this campaign
// file, and every file it records is there with its hash. What is wrong, one line each; empty when
// all holds. `ejecuciones` and `ficheros` say how many it recorded.
std::vector<std::string> ComprobarCampana(const t_campana& c, int64_t& ejecuciones, int64_t& ficheros);

// Gathers the parts found in `carpetas` (empty: the campaign's output folder) into the output
// folder and writes the results, times and manifest of the whole campaign. Refuses missing runs,
// parts of another campaign file and files whose hash does not match.
void UnirCampana(const t_campana& c, const std::vector<std::string>& carpetas, const t_opciones_campana& o);
