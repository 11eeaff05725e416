// One choice of the proportional rule over six weights: decided on the weights as they come, against
// the exact steps (normalisation and roulette in long double) that it stands in for; and one factor
// of a weight, approximate against Potencia.
#include <benchmark/benchmark.h>

#include <array>
#include <random>
#include <vector>

#include "ants/PotenciaAproximada.h"
#include "ants/Ruleta.h"

namespace {

struct t_caso {
  std::array<double, 6> p;
  t_sorteo s;
};

std::vector<t_caso> Casos() {
  std::mt19937_64 g(3);
  std::uniform_real_distribution<double> u(0, 1);
  std::vector<t_caso> v(4096);
  for (t_caso& c : v) {
    for (double& x : c.p) x = u(g) * 1e-3;
    c.s.ruleta = u(g) > 0.4;
    c.s.r = c.s.ruleta ? u(g) : 0;
  }
  return v;
}

void BM_Eleccion(benchmark::State& state) {
  const std::vector<t_caso> casos = Casos();
  const bool exacta = state.range(0) != 0;
  std::size_t k = 0;
  for (auto _ : state) {
    t_caso c = casos[k++ % casos.size()];
    int32_t i = exacta ? -1 : DecidirProporcional(c.s, c.p.data(), 6, 0x1p-45);
    if (i < 0) {
      double S = 0;
      for (double x : c.p) S = static_cast<double>(static_cast<long double>(S) + static_cast<long double>(x));
      i = ElegirConSorteo(nullptr, c.s, c.p.data(), 6, S);
    }
    benchmark::DoNotOptimize(i);
  }
}
BENCHMARK(BM_Eleccion)->ArgName("exacta")->Arg(0)->Arg(1);

// Arg 0: approximate, 1: Potencia; exponents 1/2 (a square root) and 0.7.
void BM_Factor(benchmark::State& state, long double exponente) {
  std::mt19937_64 g(4);
  std::uniform_real_distribution<double> u(1e-9, 1);
  std::vector<double> bases(4096);
  for (double& b : bases) b = u(g);
  const t_exponente e(exponente);
  const bool exacta = state.range(0) != 0;
  std::size_t k = 0;
  for (auto _ : state) {
    const double b = bases[k++ % bases.size()];
    if (exacta) {
      benchmark::DoNotOptimize(Potencia(b, e));
    } else {
      double v = 0, error = 0;
      benchmark::DoNotOptimize(PotenciaAproximada(b, e, v, error));
      benchmark::DoNotOptimize(v);
    }
  }
}
void BM_FactorRaiz(benchmark::State& s) { BM_Factor(s, 0.5L); }
void BM_Factor07(benchmark::State& s) { BM_Factor(s, 0.7L); }
BENCHMARK(BM_FactorRaiz)->ArgName("exacta")->Arg(0)->Arg(1);
BENCHMARK(BM_Factor07)->ArgName("exacta")->Arg(0)->Arg(1);

}  // namespace
