// Cost of the KOLV colony on the bundled 45 x 45 example: whole default runs and single ants,
// with the path test by stamps and by scanning the path.
#include <benchmark/benchmark.h>

#include "colony/Colonia.h"
#include "model/Configuracion.h"
#include "colony/Construccion.h"
#include "colony/KOLV.h"
#include "model/Mensajes.h"
#include "colony/PreparacionKOLV.h"

namespace {

MensajesMudos mudos;

// The state after the preparation of a default run: 20 ants, rule RT, "aLBD", LAMBDA 0.5.
t_estado_KOLV EstadoPreparado(bool por_recorrido) {
  t_estado_KOLV st;
  st.mensajes = &mudos;
  st.regla = "RT";
  st.orden_lambda = "aLBD";
  st.lambda = 0.5f;
  st.salud_unidad = 1000;
  st.recursos_unidad = 2000;
  st.num_iteraciones = 500;
  st.num_hormigas = 20;
  st.escenario.radio_zvo = 18;
  st.escenario.enemigos_conocidos = true;
  st.camino_por_recorrido = por_recorrido;
  MarcarExtremosIndefinidos(st.escenario);
  PrepararBusqueda(st, KOLV_EJEMPLOS "/m45x45.mpc");
  return st;
}

void BM_ColoniaPorDefecto45(benchmark::State& state) {
  const t_estado_KOLV base = EstadoPreparado(state.range(0) != 0);
  for (auto _ : state) {
    t_estado_KOLV st = base;
    st.rnd.Semilla(7777);
    Colonia(st);
    benchmark::DoNotOptimize(st.frente.num);
  }
}
BENCHMARK(BM_ColoniaPorDefecto45)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

// One ant on fresh pheromone, for the cost of a single walk.
void BM_UnaHormiga45(benchmark::State& state) {
  t_estado_KOLV st = EstadoPreparado(state.range(0) != 0);
  st.tau0_r = static_cast<float>(1.0L / (45.0L * 45.0L * 5.0L));
  st.tau0_s = static_cast<float>(1.0L / (45.0L * 45.0L * 8.0L));
  InicializarFeromona(st, static_cast<float>(st.tau0_r), static_cast<float>(st.tau0_s));
  const t_estado_KOLV base = st;
  int32_t semilla = 1;
  int64_t pasos = 0;
  for (auto _ : state) {
    state.PauseTiming();
    st.feromona_r = base.feromona_r;
    st.feromona_s = base.feromona_s;
    st.rnd.Semilla(semilla++);
    t_hormiga& h = st.hormigas[0];
    h.salud = st.salud_unidad;
    h.recursos = st.recursos_unidad;
    state.ResumeTiming();
    benchmark::DoNotOptimize(ConstruirCamino(st, h, st.escenario.origen, st.escenario.destino));
    pasos += static_cast<int64_t>(h.solucion.camino.size());
  }
  state.counters["pasos"] = benchmark::Counter(static_cast<double>(pasos), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_UnaHormiga45)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
