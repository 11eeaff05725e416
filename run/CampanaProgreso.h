// Progress of a campaign on standard error: one line kept up to date on a terminal, a line per
// run otherwise, nothing when silent.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

// A line of progress on standard error: rewritten in place on a terminal, one line each otherwise.
class t_linea_progreso {
 public:
  void Mostrar(const char* texto);
  void Fin();  // ends the line in place, if any

 private:
  bool terminal_ = false, abierta_ = false, visto_ = false;
};

class t_progreso_campana {
 public:
  // `total` runs, `hechas` of them already done before this start.
  t_progreso_campana(bool silencio, int64_t total, int64_t hechas);
  void Terminada(const std::string& configuracion, const std::string& mapa, int32_t semilla);
  void Fin();

 private:
  bool silencio_;
  int64_t total_, hechas_, inicio_hechas_;
  std::chrono::steady_clock::time_point inicio_;
  t_linea_progreso linea_;
};
