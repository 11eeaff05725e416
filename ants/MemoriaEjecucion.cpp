/*
 * Estimates the bytes a run's tables need, finds how much memory the process may take and refuses
 * a run that exceeds it. Products and sums that grow with the map and the ants stick at the
 * largest 64-bit value, so a huge request cannot wrap round to a small figure and pass.
 */
#include "ants/MemoriaEjecucion.h"

#include <sys/resource.h>
#include <sys/sysinfo.h>

#include <algorithm>
#include <cstdio>
#include <limits>

#include "model/Fichero.h"
#include "model/Simulador.h"

namespace {

constexpr uint64_t MAXIMO = std::numeric_limits<uint64_t>::max();

// Dividing first detects the overflow before it happens; b != 0 protects the division.
uint64_t Por(uint64_t a, uint64_t b) { return b != 0 && a > MAXIMO / b ? MAXIMO : a * b; }
uint64_t Mas(uint64_t a, uint64_t b) { return a > MAXIMO - b ? MAXIMO : a + b; }

// Rounds up to whole megabytes: 1 byte gives 1 MB and 1048577 bytes give 2 MB.
std::string Megas(uint64_t bytes) {
  char t[64];
  std::snprintf(t, sizeof t, "%llu MB",
                static_cast<unsigned long long>(bytes / (1024 * 1024) + (bytes % (1024 * 1024) != 0)));
  return t;
}

}  // namespace

uint64_t BytesTablasEjecucion(const t_forma_tablas& forma, int64_t hormigas, int32_t filas, int32_t columnas) {
  // Negative sizes become 0 before the cast, which would otherwise turn -1 into a huge count.
  const uint64_t celdas = Por(uint64_t(std::max(filas, 0)), uint64_t(std::max(columnas, 0)));
  const uint64_t n = uint64_t(std::max<int64_t>(hormigas, 0));
  // Each ant keeps the room of the longest path: no path enters a cell twice.
  const uint64_t por_hormiga = Mas(forma.bytes_hormiga, Por(celdas, sizeof(t_celda)));
  uint64_t por_celda = 0;
  // With 8-byte doubles, two move tables add 144 bytes per cell.
  por_celda = Mas(por_celda, uint64_t(forma.tablas_movimiento) * 9 * sizeof(double));
  por_celda = Mas(por_celda, sizeof(uint32_t));                      // path stamps
  por_celda = Mas(por_celda, sizeof(t_celda) + 2 * sizeof(double));  // grid, zvo, peligro
  return Mas(Por(n, por_hormiga), Por(celdas, por_celda));
}

uint64_t MemoriaDelEquipo() {
  // If sysinfo fails, only the process limits below can lower this.
  uint64_t total = MAXIMO;
  struct sysinfo si {};
  // The totals are counted in units of mem_unit bytes, hence the product.
  if (::sysinfo(&si) == 0) total = Mas(Por(si.totalram, si.mem_unit), Por(si.totalswap, si.mem_unit));
  for (int recurso : {RLIMIT_AS, RLIMIT_DATA}) {
    rlimit l{};
    // The soft limit is the one in force; the smallest figure wins.
    if (::getrlimit(recurso, &l) == 0 && l.rlim_cur != RLIM_INFINITY) total = std::min<uint64_t>(total, l.rlim_cur);
  }
  return total;
}

void ComprobarMemoriaEjecucion(uint64_t necesarios, uint64_t disponibles) {
  if (necesarios <= disponibles) return;
  throw ErrorES("La ejecución necesitaría " + Megas(necesarios) + " de memoria para sus tablas y el equipo tiene " +
                Megas(disponibles) + ": reduzca el número de hormigas o el tamaño del mapa");
}
