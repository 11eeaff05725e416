// Cost of the search preparation on the largest editor map: 45 x 45, radius 18.
#include <benchmark/benchmark.h>

#include "model/Configuracion.h"
#include "model/Escenario.h"
#include "model/Generador.h"
#include "model/Preparacion.h"
#include "model/TablaMovimientos.h"

namespace {

t_escenario Escenario45(int32_t enemigos) {
  t_parametros_generador p;
  p.filas = 45;
  p.columnas = 45;
  p.semilla = 3;
  p.enemigos = enemigos;
  t_escenario e;
  e.tablero = GenerarMapa(p);
  e.filas = 45;
  e.columnas = 45;
  e.radio_zvo = 18;
  e.zvo.assign(45 * 45, 0.0);
  e.peligro.assign(45 * 45, 0.0);
  for (const auto& fila : e.tablero)
    for (const t_celda& c : fila) {
      if (c.marca == MARCA_ORIGEN) e.origen = c;
      if (c.marca == MARCA_DESTINO) e.destino = c;
      if (enemigos > 0 && c.marca == MARCA_ENEMIGO) e.enemigos.push_back(c);
    }
  e.num_enemigos = static_cast<int32_t>(e.enemigos.size());
  return e;
}

// Without known enemies every cell measures what it sees within the radius: the largest case.
void BM_ZVOSinEnemigos45(benchmark::State& state) {
  const t_escenario base = Escenario45(0);
  for (auto _ : state) {
    t_escenario e = base;
    CalcularZVO(e);
    benchmark::DoNotOptimize(e.zvo.data());
  }
}
BENCHMARK(BM_ZVOSinEnemigos45)->Unit(benchmark::kMillisecond);

void BM_ZVOConEnemigos45(benchmark::State& state) {
  const t_escenario base = Escenario45(8);
  for (auto _ : state) {
    t_escenario e = base;
    CalcularZVO(e);
    benchmark::DoNotOptimize(e.zvo.data());
  }
}
BENCHMARK(BM_ZVOConEnemigos45)->Unit(benchmark::kMillisecond);

// The whole preparation after reading: zvo, peligro and both heuristic tables.
void BM_PreparacionSinEnemigos45(benchmark::State& state) {
  const t_escenario base = Escenario45(0);
  t_tabla_movimientos r, s;
  r.Reservar(45, 45);
  s.Reservar(45, 45);
  for (auto _ : state) {
    t_escenario e = base;
    CalcularZVO(e);
    CalcularPeligro(e);
    CalcularHeuristicas(e, r, s);
    benchmark::DoNotOptimize(r.Valores().data());
  }
}
BENCHMARK(BM_PreparacionSinEnemigos45)->Unit(benchmark::kMillisecond);

}  // namespace
