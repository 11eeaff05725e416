// Progress of a campaign on standard error: one line kept up to date on a terminal, a line per
// run otherwise, nothing when silent.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

class t_progreso_campana {
 public:
  // `total` runs, `hechas` of them already done before this start.
  t_progreso_campana(bool silencio, int64_t total, int64_t hechas);
  void Terminada(const std::string& configuracion, const std::string& mapa, int32_t semilla);
  void Fin();

 private:
  bool silencio_, terminal_;
  int64_t total_, hechas_, inicio_hechas_;
  std::chrono::steady_clock::time_point inicio_;
  bool linea_abierta_ = false;
};
