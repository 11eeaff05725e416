// A whole KOLV colony on the 45 x 45 example without a trace (no callback, as any run), with
// a callback that does nothing (the cost of the hook itself) and with the trace.
#include <benchmark/benchmark.h>

#include <optional>

#include "colony/Colonia.h"
#include "model/Configuracion.h"
#include "colony/KOLV.h"
#include "colony4/KOLV4.h"
#include "model/Mensajes.h"
#include "colony/PreparacionKOLV.h"
#include "run/Traza.h"

namespace {

MensajesMudos mudos_traza;

t_estado_KOLV Preparado() {
  t_estado_KOLV st;
  st.mensajes = &mudos_traza;
  st.regla = "RT";
  st.orden_lambda = "aLBD";
  st.lambda = 0.5f;
  st.salud_unidad = 1000;
  st.recursos_unidad = 2000;
  st.num_iteraciones = 200;
  st.num_hormigas = 20;
  st.escenario.radio_zvo = 18;
  st.escenario.enemigos_conocidos = true;
  MarcarExtremosIndefinidos(st.escenario);
  PrepararBusqueda(st, KOLV_EJEMPLOS "/m45x45.mpc");
  return st;
}

// 0: no trace; 1: an empty callback; 2: the trace.
void BM_ColoniaTraza45(benchmark::State& state) {
  const t_estado_KOLV base = Preparado();
  t_estado_KOLV4 st4;
  for (auto _ : state) {
    t_estado_KOLV st = base;
    st.rnd.Semilla(7777);
    if (state.range(0) == 1) st.continuar = [](int32_t) { return true; };
    std::optional<TrazaEjecucion> traza;
    if (state.range(0) == 2) traza.emplace(t_algoritmo::KOLV, st, st4);
    Colonia(st);
    benchmark::DoNotOptimize(st.frente.num);
  }
}
BENCHMARK(BM_ColoniaTraza45)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
