// Writing a campaign file: one map, its seeds, its output folder and its configurations, every
// option spelt out, so that `kolv campana` reads back exactly these runs.
#pragma once

#include <string>
#include <vector>

#include "run/Campana.h"

struct t_campana_nueva {
  std::string mapa;      // as the file names it: relative to the file's folder, or absolute
  std::string semillas;  // as the file writes them: a-b, a-b/paso or a list 1,5,9
  std::string salida;    // likewise
  std::string config;    // the configuration file; empty: the program's
  std::vector<t_configuracion_campana> configuraciones;
};

// Why `texto` (a map or folder name) cannot stand as it is in a campaign file, where blanks part
// names, ";" opens a comment and "*?[" are patterns; empty when it can.
std::string MotivoNombreEnCampana(const std::string& texto);

// The file's text (UTF-8, LF line ends).
std::string TextoCampana(const t_campana_nueva& c);
