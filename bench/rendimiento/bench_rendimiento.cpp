// What a user waits for: the default run of each of the six algorithms on the 30 x 30 and 45 x 45
// examples (time per run and per ant step), the fast walk against the literal one, one ant, the
// preparation with and without known enemies, the local search, and a 30-seed series on one thread
// and on every core. Runs write their files in a scratch folder.
#include <benchmark/benchmark.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "run/Algoritmos.h"
#include "colony/BusquedaLocal.h"
#include "colony/Colonia.h"
#include "model/Configuracion.h"
#include "colony/Construccion.h"
#include "model/Costes.h"
#include "colony/KOLV.h"
#include "colony4/KOLV4.h"
#include "model/Mensajes.h"
#include "ants/Parametros.h"
#include "colony/PreparacionKOLV.h"
#include "run/Serie.h"
#include "model/Generador.h"
#include "model/Mapa.h"
#include "model/Proceso.h"

namespace {

MensajesMudos mudos;

std::string Ejemplo(const char* mapa) { return std::string(KOLV_EJEMPLOS) + "/" + mapa; }

// A scratch folder as the current directory for the whole program: the runs write their reports
// there.
struct t_carpeta {
  t_carpeta() {
    char plantilla[] = "/tmp/kolv-bench-XXXXXX";
    if (!::mkdtemp(plantilla) || ::chdir(plantilla) != 0) std::abort();
  }
} carpeta;

// The runs of one process keep the memory they free, as in kolv and the window.
const bool memoria = (ConservarMemoriaLiberada(), true);

t_parametros_ejecucion PorDefecto(const char* mapa) {
  t_parametros_ejecucion p;  // the form's defaults: 500 iterations, 20 ants, RT, aLBD, LAMBDA 0.5
  p.fichero_mapa = Ejemplo(mapa);
  p.fichero_soluciones = "bench.sol";
  p.radio_zvo = t_configuracion{}.capacidad_adquisicion_unidad;
  return p;
}

// Steps walked by the ants of an iteration, read after each iteration.
int64_t PasosIteracion(const t_estado_KOLV& st) {
  int64_t n = 0;
  for (const t_hormiga& h : st.hormigas)
    if (!h.solucion.camino.empty()) n += int64_t(h.solucion.camino.size()) - 1;
  return n;
}
int64_t PasosIteracion4(const t_estado_KOLV4& st) {
  int64_t n = 0;
  for (const t_hormiga4& h : st.hormigas4)
    if (!h.solucion.camino.empty()) n += int64_t(h.solucion.camino.size()) - 1;
  return n;
}

// One default run of `a` per benchmark iteration, on fresh run states. literal: the plain walk.
void Ejecucion(benchmark::State& state, t_algoritmo a, const char* mapa, bool literal) {
  const t_parametros_ejecucion p = PorDefecto(mapa);
  int64_t pasos = 0;
  int32_t n = 0;
  for (auto _ : state) {
    t_estado_KOLV st;
    t_estado_KOLV4 st4;
    st.mensajes = &mudos;
    st4.mensajes = &mudos;
    st.forma_literal = literal;
    st.camino_por_recorrido = literal;
    st4.forma_literal = literal;
    st.continuar = [&](int32_t) {
      pasos += PasosIteracion(st);
      return true;
    };
    st4.continuar = [&](int32_t) {
      pasos += PasosIteracion4(st4);
      return true;
    };
    n = EjecutarAlgoritmo(a, p, st, st4);
    benchmark::DoNotOptimize(n);
  }
  state.counters["soluciones"] = n;
  // GreedyMO has no ants: its attempts leave no path to count.
  if (pasos > 0) {
    state.counters["pasos"] = benchmark::Counter(double(pasos), benchmark::Counter::kAvgIterations);
    state.counters["s_por_paso"] =
        benchmark::Counter(double(pasos), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  }
}

#define EJECUCION(alg, mapa, nombre)                                                             \
  void BM_##alg##_##nombre(benchmark::State& s) { Ejecucion(s, t_algoritmo::alg, mapa, false); } \
  BENCHMARK(BM_##alg##_##nombre)->Unit(benchmark::kMillisecond)->Iterations(3);

EJECUCION(KOLV, "m30x30.mpc", m30x30)
EJECUCION(KOLV, "m45x45.mpc", m45x45)
EJECUCION(KOLV4, "m30x30.mpc", m30x30)
EJECUCION(KOLV4, "m45x45.mpc", m45x45)
EJECUCION(monoKOLV, "m30x30.mpc", m30x30)
EJECUCION(monoKOLV, "m45x45.mpc", m45x45)
EJECUCION(GreedyMO, "m30x30.mpc", m30x30)
EJECUCION(GreedyMO, "m45x45.mpc", m45x45)
EJECUCION(MOACS, "m30x30.mpc", m30x30)
EJECUCION(MOACS, "m45x45.mpc", m45x45)
EJECUCION(BiAnt, "m30x30.mpc", m30x30)
EJECUCION(BiAnt, "m45x45.mpc", m45x45)

// The plain form of the default KOLV run on the 45 x 45 example: every power where the rule
// writes it, the path scanned, every move's tests made cell by cell.
void BM_KOLV_m45x45_literal(benchmark::State& s) { Ejecucion(s, t_algoritmo::KOLV, "m45x45.mpc", true); }
BENCHMARK(BM_KOLV_m45x45_literal)->Unit(benchmark::kMillisecond)->Iterations(3);
void BM_KOLV4_m45x45_literal(benchmark::State& s) { Ejecucion(s, t_algoritmo::KOLV4, "m45x45.mpc", true); }
BENCHMARK(BM_KOLV4_m45x45_literal)->Unit(benchmark::kMillisecond)->Iterations(1);
void BM_BiAnt_m45x45_literal(benchmark::State& s) { Ejecucion(s, t_algoritmo::BiAnt, "m45x45.mpc", true); }
BENCHMARK(BM_BiAnt_m45x45_literal)->Unit(benchmark::kMillisecond)->Iterations(1);
void BM_monoKOLV_m45x45_literal(benchmark::State& s) { Ejecucion(s, t_algoritmo::monoKOLV, "m45x45.mpc", true); }
BENCHMARK(BM_monoKOLV_m45x45_literal)->Unit(benchmark::kMillisecond)->Iterations(3);
void BM_MOACS_m45x45_literal(benchmark::State& s) { Ejecucion(s, t_algoritmo::MOACS, "m45x45.mpc", true); }
BENCHMARK(BM_MOACS_m45x45_literal)->Unit(benchmark::kMillisecond)->Iterations(3);

// A 1024 x 1024 generated map (the one `kolv generar --filas 1024 --columnas 1024 --semilla 5
// --enemigos 20` writes), 5 iterations: a large map whose ants reach a small part of it, the fast
// form (tables made as the ants reach them) beside the literal one (every table filled at once).
// Peak memory is measured per process, outside the benchmark (bench/rendimiento/comparar_ejecuciones.sh).
const char* MapaGrande() {
  static const bool hecho = [] {
    t_parametros_generador g;
    g.filas = g.columnas = 1024;
    g.semilla = 5;
    g.enemigos = 20;
    EscribirMapa("m1024.mpc", GenerarMapa(g));
    return true;
  }();
  (void)hecho;
  return "m1024.mpc";
}

void Grande(benchmark::State& state, t_algoritmo a) {
  t_parametros_ejecucion p = PorDefecto("m45x45.mpc");
  p.fichero_mapa = MapaGrande();
  p.num_iteraciones = 5;
  const bool literal = state.range(0) != 0;
  for (auto _ : state) {
    t_estado_KOLV st;
    t_estado_KOLV4 st4;
    st.mensajes = &mudos;
    st4.mensajes = &mudos;
    st.forma_literal = st.camino_por_recorrido = st4.forma_literal = literal;
    benchmark::DoNotOptimize(EjecutarAlgoritmo(a, p, st, st4));
  }
}
#define GRANDE(alg)                                                               \
  void BM_##alg##_m1024_5it(benchmark::State& s) { Grande(s, t_algoritmo::alg); } \
  BENCHMARK(BM_##alg##_m1024_5it)->ArgName("literal")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
GRANDE(KOLV)
GRANDE(KOLV4)
GRANDE(monoKOLV)
GRANDE(GreedyMO)
GRANDE(MOACS)
GRANDE(BiAnt)

// A run state prepared for the default KOLV run, pheromone at its initial value.
t_estado_KOLV Preparado(const char* mapa, bool conocidos = true) {
  const t_parametros_ejecucion p = PorDefecto(mapa);
  t_estado_KOLV st;
  st.mensajes = &mudos;
  st.regla = p.regla;
  st.orden_lambda = p.orden_lambda;
  st.lambda = static_cast<float>(p.lambda);
  st.salud_unidad = p.salud_unidad;
  st.recursos_unidad = p.recursos_unidad;
  st.num_iteraciones = p.num_iteraciones;
  st.num_hormigas = p.num_hormigas;
  st.iteraciones_bl = p.iteraciones_bl;
  st.escenario.radio_zvo = p.radio_zvo;
  st.escenario.enemigos_conocidos = conocidos;
  MarcarExtremosIndefinidos(st.escenario);
  PrepararBusqueda(st, p.fichero_mapa);
  const long double celdas = (long double)st.escenario.filas * st.escenario.columnas;
  st.tau0_r = static_cast<float>(1.0L / (celdas * 5.0L));
  st.tau0_s = static_cast<float>(1.0L / (celdas * 8.0L));
  InicializarFeromona(st, static_cast<float>(st.tau0_r), static_cast<float>(st.tau0_s));
  return st;
}

// One ant on the initial pheromone, fast and literal walk.
void BM_UnaHormiga_m45x45(benchmark::State& state) {
  t_estado_KOLV st = Preparado("m45x45.mpc");
  st.forma_literal = st.camino_por_recorrido = state.range(0) != 0;
  const t_tabla_movimientos fr = st.feromona_r, fs = st.feromona_s;
  int32_t semilla = 1;
  int64_t pasos = 0;
  for (auto _ : state) {
    state.PauseTiming();
    st.feromona_r = fr;
    st.feromona_s = fs;
    st.rnd.Semilla(semilla++);
    t_hormiga& h = st.hormigas[0];
    h.salud = st.salud_unidad;
    h.recursos = st.recursos_unidad;
    state.ResumeTiming();
    benchmark::DoNotOptimize(ConstruirCamino(st, h, st.escenario.origen, st.escenario.destino));
    pasos += int64_t(h.solucion.camino.size()) - 1;
  }
  state.counters["s_por_paso"] =
      benchmark::Counter(double(pasos), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_UnaHormiga_m45x45)->ArgName("literal")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Reading the map and building every table of a run, with and without known enemies.
void BM_Preparacion(benchmark::State& state, const char* mapa) {
  const bool conocidos = state.range(0) != 0;
  const t_parametros_ejecucion p = PorDefecto(mapa);
  for (auto _ : state) {
    t_estado_KOLV st;
    st.num_hormigas = p.num_hormigas;
    st.escenario.radio_zvo = p.radio_zvo;
    st.escenario.enemigos_conocidos = conocidos;
    MarcarExtremosIndefinidos(st.escenario);
    PrepararBusqueda(st, p.fichero_mapa);
    benchmark::DoNotOptimize(st.heuristica_r.Valores().data());
  }
}
void BM_Preparacion_m30x30(benchmark::State& s) { BM_Preparacion(s, "m30x30.mpc"); }
void BM_Preparacion_m45x45(benchmark::State& s) { BM_Preparacion(s, "m45x45.mpc"); }
BENCHMARK(BM_Preparacion_m30x30)->ArgName("conocidos")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Preparacion_m45x45)->ArgName("conocidos")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The local search of one solution (10 attempts, the form's default), on paths of the first ants.
void BM_BusquedaLocal_m45x45(benchmark::State& state) {
  t_estado_KOLV st = Preparado("m45x45.mpc");
  std::vector<t_solucion> caminos;
  for (int32_t s = 1; caminos.size() < 16 && s < 1000; ++s) {
    st.rnd.Semilla(s);
    t_hormiga h;
    h.salud = st.salud_unidad;
    h.recursos = st.recursos_unidad;
    if (!ConstruirCamino(st, h, st.escenario.origen, st.escenario.destino)) continue;
    Evaluar(st.escenario, h.solucion);
    caminos.push_back(h.solucion);
  }
  std::size_t i = 0;
  for (auto _ : state) {
    state.PauseTiming();
    t_solucion s = caminos[i++ % caminos.size()];
    st.rnd.Semilla(int32_t(i));
    state.ResumeTiming();
    BusquedaLocal(st, s, st.recursos_unidad, st.salud_unidad);
    benchmark::DoNotOptimize(s.Fr);
  }
}
BENCHMARK(BM_BusquedaLocal_m45x45)->Unit(benchmark::kMicrosecond);

// A 30-seed series of the default KOLV run on the 30 x 30 example, one run after another (1) and
// on every core (0).
void BM_Serie30_KOLV_m30x30(benchmark::State& state) {
  const int32_t hilos = static_cast<int32_t>(state.range(0));
  const t_parametros_ejecucion base = PorDefecto("m30x30.mpc");
  for (auto _ : state) {
    const t_resultado_serie r = EjecutarSerie(
        t_algoritmo::KOLV, t_configuracion{}, t_legado{}, 30,
        [&](int64_t k) {
          t_parametros_ejecucion p = base;
          p.semilla = int32_t(k) + 1;
          p.varias_ejecuciones = true;
          p.fichero_soluciones = "serie" + std::to_string(k + 1) + ".sol";
          return p;
        },
        hilos, mudos);
    benchmark::DoNotOptimize(r.terminadas);
  }
  state.counters["hilos"] = hilos > 0 ? hilos : double(std::thread::hardware_concurrency());
}
BENCHMARK(BM_Serie30_KOLV_m30x30)
    ->ArgName("hilos")
    ->Arg(1)
    ->Arg(4)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

}  // namespace
