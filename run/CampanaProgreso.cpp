/*
 * Shows on standard error how far a campaign is and estimates the time left from the runs finished
 * since this start. Terminada counts a run and hands its text to t_linea_progreso; Fin closes the
 * line left open on a terminal.
 */
#include "run/CampanaProgreso.h"

#include <unistd.h>

#include <cstdio>

void t_linea_progreso::Mostrar(const char* texto) {
  if (!visto_) terminal_ = ::isatty(2) == 1, visto_ = true;
  if (terminal_) {
    // The carriage return goes back to the start and the escape erases what a longer previous text
    // left.
    std::fprintf(stderr, "\r%s\x1b[K", texto);
    abierta_ = true;
  } else {
    std::fprintf(stderr, "%s\n", texto);
  }
  std::fflush(stderr);
}

void t_linea_progreso::Fin() {
  if (abierta_) std::fprintf(stderr, "\n");
  abierta_ = false;
}

t_progreso_campana::t_progreso_campana(bool silencio, int64_t total, int64_t hechas)
    : silencio_(silencio),
      total_(total),
      hechas_(hechas),
      inicio_hechas_(hechas),
      inicio_(std::chrono::steady_clock::now()) {}

void t_progreso_campana::Terminada(const std::string& configuracion, const std::string& mapa, int32_t semilla) {
  ++hechas_;
  if (silencio_) return;
  const double pasados = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio_).count();
  const int64_t nuevas = hechas_ - inicio_hechas_;
  // nuevas is at least 1, since hechas_ was just raised. With 10 runs, 4 done before and 2 new in
  // 60 s: 60/2*4 = 120, shown as 2:00.
  const int64_t quedan = static_cast<int64_t>(pasados / double(nuevas) * double(total_ - hechas_) + 0.5);
  const int ancho = static_cast<int>(std::to_string(total_).size());
  char linea[512];
  std::snprintf(linea, sizeof linea, "[%*lld/%lld] %s %s s%d · %lld:%02lld restantes", ancho,
                static_cast<long long>(hechas_), static_cast<long long>(total_), configuracion.c_str(), mapa.c_str(),
                semilla, static_cast<long long>(quedan / 60), static_cast<long long>(quedan % 60));
  linea_.Mostrar(linea);
}

void t_progreso_campana::Fin() { linea_.Fin(); }
