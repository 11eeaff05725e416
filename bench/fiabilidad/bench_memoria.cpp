// Memory over long runs. BM_EjecucionLarga: one KOLV run of 5,000 iterations and 100 ants on the
// 45 x 45 example. BM_SerieMemoria/N: N seeds one after another, each run on a state of its own, as
// a series does, with the resident set measured after every run; steady memory means the last runs
// end where the early ones did. Counters in kB: rss_k after run k, rss_max the largest of them,
// crecimiento the last minus the tenth, pico the process's peak.
//
//   build/bench/fiabilidad/bench_fiabilidad --benchmark_filter=Serie
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "run/Algoritmos.h"
#include "run/Ejecucion.h"
#include "model/Configuracion.h"
#include "model/Mensajes.h"
#include "ants/Parametros.h"

namespace {

// A field of /proc/self/status in kB ("VmRSS", "VmHWM").
double Estado(const std::string& campo) {
  std::ifstream f("/proc/self/status");
  std::string linea;
  while (std::getline(f, linea))
    if (linea.rfind(campo + ":", 0) == 0) return std::atof(linea.c_str() + campo.size() + 1);
  return -1;
}

// The runs write their files in the current directory: a scratch one, removed afterwards.
class Carpeta {
 public:
  Carpeta() {
    char plantilla[] = "/tmp/kolv-bench-XXXXXX";
    if (!mkdtemp(plantilla) || !getcwd(anterior_, sizeof anterior_) || chdir(plantilla) != 0) std::abort();
    ruta_ = plantilla;
  }
  ~Carpeta() {
    if (chdir(anterior_) != 0) std::abort();
    std::system(("rm -rf '" + ruta_ + "'").c_str());
  }

 private:
  std::string ruta_;
  char anterior_[4096];
};

t_parametros_ejecucion Parametros() {
  t_parametros_ejecucion p;
  p.fichero_mapa = std::string(KOLV_EJEMPLOS) + "/m45x45.mpc";
  p.fichero_soluciones = "m45x45.sol";
  return p;
}

void BM_EjecucionLarga(benchmark::State& state) {
  Carpeta carpeta;
  MensajesMudos mudos;
  t_parametros_ejecucion p = Parametros();
  p.num_iteraciones = 5000;
  p.num_hormigas = 100;
  const double antes = Estado("VmRSS");
  int32_t n = 0;
  for (auto _ : state) n = EjecutarAlgoritmo(t_algoritmo::KOLV, t_configuracion{}, p, t_legado{}, mudos).resultado;
  state.counters["soluciones"] = n;
  state.counters["rss_antes"] = antes;
  state.counters["rss_despues"] = Estado("VmRSS");
  state.counters["pico"] = Estado("VmHWM");
}
BENCHMARK(BM_EjecucionLarga)->Iterations(1)->Unit(benchmark::kSecond);

void BM_SerieMemoria(benchmark::State& state) {
  Carpeta carpeta;
  MensajesMudos mudos;
  const int32_t total = static_cast<int32_t>(state.range(0));
  std::vector<double> rss;
  for (auto _ : state) {
    for (int32_t semilla = 1; semilla <= total; ++semilla) {
      t_parametros_ejecucion p = Parametros();
      p.semilla = semilla;
      p.varias_ejecuciones = true;
      benchmark::DoNotOptimize(EjecutarAlgoritmo(t_algoritmo::KOLV, t_configuracion{}, p, t_legado{}, mudos).resultado);
      rss.push_back(Estado("VmRSS"));
    }
  }
  for (int32_t k : {1, 10, 50, 100, 150, 200})
    if (k <= total) state.counters["rss_" + std::to_string(k)] = rss[std::size_t(k) - 1];
  state.counters["rss_max"] = *std::max_element(rss.begin(), rss.end());
  state.counters["crecimiento"] = rss.back() - rss[std::min<std::size_t>(9, rss.size() - 1)];
  state.counters["pico"] = Estado("VmHWM");
}
BENCHMARK(BM_SerieMemoria)->Arg(20)->Arg(200)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
