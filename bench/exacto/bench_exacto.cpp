// The exact front of the example maps, their preparation done once outside the timing.
#include <benchmark/benchmark.h>

#include <string>

#include "model/Configuracion.h"
#include "analysis/Exacto.h"
#include "colony/KOLV.h"
#include "colony/PreparacionKOLV.h"

namespace {

// Shared body of the three benchmarks. The library may call it several times while it settles the
// iteration count, and each call prepares the map again before its timed loop.
void FrenteDe(benchmark::State& state, const std::string& nombre, double salud, double recursos) {
  t_estado_KOLV st;
  st.escenario.enemigos_conocidos = true;
  st.escenario.radio_zvo = 18;
  // No colony runs here: the search below gets just the battlefield and the two limits, not this
  // count.
  st.num_hormigas = 1;
  MarcarExtremosIndefinidos(st.escenario);
  PrepararBusqueda(st, std::string(KOLV_EJEMPLOS) + "/" + nombre);
  t_estadisticas_exacto est;
  // Declared outside the loop, like est, so that the counters can be read once timing has ended.
  int32_t num = 0;
  for (auto _ : state) {
    const t_frente_pareto f = FrenteExacto(st.escenario, salud, recursos, &est);
    num = f.num;
    benchmark::DoNotOptimize(num);
  }
  state.counters["soluciones"] = num;
  state.counters["etiquetas"] = static_cast<double>(est.etiquetas);
  state.counters["expandidas"] = static_cast<double>(est.expandidas);
  state.counters["presupuestos"] = est.con_presupuestos;
}

void BM_Exacto_m30x30(benchmark::State& s) { FrenteDe(s, "m30x30.mpc", 1000, 2000); }
// The same limits that the colony benchmarks give their ants on this map.
void BM_Exacto_m45x45(benchmark::State& s) { FrenteDe(s, "m45x45.mpc", 1000, 2000); }
// Limits that bind, so that the budgets enter the dominance test.
void BM_Exacto_m45x45_limites(benchmark::State& s) { FrenteDe(s, "m45x45.mpc", 1000, 80); }

}  // namespace

BENCHMARK(BM_Exacto_m30x30)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Exacto_m45x45)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Exacto_m45x45_limites)->Unit(benchmark::kMillisecond);
