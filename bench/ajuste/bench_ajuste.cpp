// A race of 2,000 runs on the 45 x 45 example, from an empty output folder each time: five KOLV
// parameters, wall time on 15 threads (the runs are the work; the race's own steps are the rest).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "run/AjusteEjecucion.h"

namespace fs = std::filesystem;

namespace {

std::string Fichero(const std::string& carpeta) {
  return "[Campaña]\nmapas = " + std::string(KOLV_EJEMPLOS) + "/m45x45.mpc\nsemillas = 1-500\nsalida = " + carpeta +
         "/res\n\n[Ajuste]\nalgoritmo = KOLV\niteraciones = 20\nhormigas = entero 2 10\nALPHA = entero 0 4\n"
         "BETA = entero 0 5\nRHO = real 0.01 0.5\nq0 = real-log 0.01 1\npresupuesto = 2000\nsemilla = 1\n";
}

void Carrera(benchmark::State& state, bool repetida) {
  const fs::path carpeta = fs::temp_directory_path() / ("kolv-bench-ajuste-" + std::to_string(::getpid()));
  const t_ajuste a = AjusteDeTexto((carpeta / "ajuste.ini").string(), Fichero(carpeta.string()));
  t_opciones_ajuste o;
  o.hilos = static_cast<int32_t>(state.range(0));
  o.silencio = true;
  int64_t usado = 0;
  if (repetida) EjecutarAjuste(a, o);
  for (auto _ : state) {
    if (!repetida) {
      state.PauseTiming();
      fs::remove_all(carpeta);
      state.ResumeTiming();
    }
    usado = EjecutarAjuste(a, o).usado;
  }
  fs::remove_all(carpeta);
  state.counters["ejecuciones"] = double(usado);
}

void BM_Carrera2000_m45x45(benchmark::State& s) { Carrera(s, false); }
// Everything already in the folder: what the race costs besides its runs (records, hashes, tests).
void BM_Carrera2000_m45x45_hecha(benchmark::State& s) { Carrera(s, true); }

}  // namespace

BENCHMARK(BM_Carrera2000_m45x45)->Arg(15)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_Carrera2000_m45x45_hecha)->Arg(15)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);
