// The indicators of kolv comparar on large fronts: BM_Indicadores/N compares two staircases of N
// points each (N up to 100,000), as a long series against the exact front would.
//
//   build/bench/exacto/bench_exacto --benchmark_filter=Indicadores
#include <benchmark/benchmark.h>

#include <random>

#include "analysis/Indicadores.h"

namespace {

t_puntos Escalera(std::size_t n, uint64_t semilla) {
  std::mt19937_64 g(semilla);
  std::uniform_real_distribution<double> u(0, 1);
  t_puntos p;
  double fr = 0, fs = 1e6;
  for (std::size_t k = 0; k < n; ++k) {
    fr += u(g);
    fs -= u(g);
    p.push_back({fr, fs + 3 * u(g)});
  }
  return p;
}

void BM_Indicadores(benchmark::State& state) {
  const std::size_t n = std::size_t(state.range(0));
  const t_puntos frente = Escalera(n, 1), referencia = Escalera(n, 2);
  const t_punto_frente ref = PuntoReferencia(referencia);
  for (auto _ : state) benchmark::DoNotOptimize(CalcularIndicadores(frente, referencia, ref));
  state.SetComplexityN(state.range(0));
}

}  // namespace

BENCHMARK(BM_Indicadores)->RangeMultiplier(10)->Range(100, 100000)->Unit(benchmark::kMillisecond)->Complexity();
