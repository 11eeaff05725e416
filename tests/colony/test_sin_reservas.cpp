// The ant walk allocates nothing once its path has its storage but the pages of remembered powers,
// weights or fixed moves it reaches first, one allocation each: counted through operator new.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "colony/Construccion.h"
#include "tests/comun/EstadoPrueba.h"
#include "tests/comun/Auxiliar.h"
#include "model/Generador.h"
#include "model/Mapa.h"
#include "colony/PreparacionKOLV.h"

namespace {
std::atomic<long> reservas{0};
}

// Kept out of line so that the compiler never pairs an inlined malloc with a delete.
[[gnu::noinline]] void* operator new(std::size_t n) {
  ++reservas;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

// The allocations that walks may make: a page of remembered powers, weights or fixed moves, once,
// the first time a walk reaches it.
std::size_t PaginasHechas(const t_estado_KOLV& st) {
  const t_potencias& p = st.potencias;
  return p.feromona_r.Paginas() + p.feromona_s.Paginas() + p.heuristica_r.Paginas() + p.heuristica_s.Paginas() +
         p.pesos_rt.Paginas() + st.vecindad.PaginasCalculadas();
}

TEST(SinReservas, ConstruirCaminoNoReservaMemoriaPorPaso) {
  ConfiguracionDePrueba config;
  MensajesRegistrados mensajes;
  t_parametros_generador g;
  g.filas = g.columnas = 25;
  g.semilla = 8;
  t_estado_KOLV st;
  PrepararEstado(st, GenerarMapa(g), mensajes);
  FeromonaInicial(st);
  for (const char* regla : {"RT", "RD"}) {
    st.regla = regla;
    t_hormiga& h = st.hormigas[0];
    h.salud = 1000;
    h.recursos = 2000;
    ConstruirCamino(st, h, st.escenario.origen, st.escenario.destino);  // the path gets its storage
    std::size_t pasos = 0;
    const std::size_t paginas = PaginasHechas(st);
    const long antes = reservas.load();
    for (int32_t semilla = 0; semilla < 30; ++semilla) {
      st.rnd.Semilla(semilla);
      h.salud = 1000;
      h.recursos = 2000;
      ConstruirCamino(st, h, st.escenario.origen, st.escenario.destino);
      pasos += h.solucion.camino.size();
    }
    EXPECT_EQ(std::size_t(reservas.load() - antes), PaginasHechas(st) - paginas) << regla;
    EXPECT_GT(pasos, 300u);
  }
}

// The same with the tables a run prepares: the fixed moves of each cell and the remembered powers,
// under a fractional exponent (LAMBDA 0.3) and under "pLBD", where the exponents change per ant.
TEST(SinReservas, LaFormaRapidaNoReservaMemoriaPorPaso) {
  ConfiguracionDePrueba config;
  MensajesRegistrados mensajes;
  t_parametros_generador g;
  g.filas = g.columnas = 25;
  g.semilla = 8;
  DirectorioTemporal dir;
  EscribirMapa(dir / "m.mpc", GenerarMapa(g));
  t_estado_KOLV st;
  st.mensajes = &mensajes;
  st.num_hormigas = 5;
  st.escenario.radio_zvo = 6;
  st.escenario.enemigos_conocidos = true;
  MarcarExtremosIndefinidos(st.escenario);
  PrepararBusqueda(st, dir / "m.mpc");
  ASSERT_TRUE(ExtremosDefinidos(st.escenario));
  FeromonaInicial(st);
  st.lambda = 0.3f;
  for (const char* orden : {"aLBD", "pLBD"}) {
    st.regla = "RT";
    st.orden_lambda = orden;
    t_hormiga& h = st.hormigas[0];
    h.salud = 1000;
    h.recursos = 2000;
    ConstruirCamino(st, h, st.escenario.origen, st.escenario.destino);
    std::size_t pasos = 0;
    const std::size_t paginas = PaginasHechas(st);
    const long antes = reservas.load();
    for (int32_t semilla = 0; semilla < 30; ++semilla) {
      st.rnd.Semilla(semilla);
      st.hormiga_actual = semilla % st.num_hormigas;
      h.salud = 1000;
      h.recursos = 2000;
      ConstruirCamino(st, h, st.escenario.origen, st.escenario.destino);
      pasos += h.solucion.camino.size();
    }
    EXPECT_EQ(std::size_t(reservas.load() - antes), PaginasHechas(st) - paginas) << orden;
    EXPECT_GT(pasos, 300u);
  }
}

}  // namespace
