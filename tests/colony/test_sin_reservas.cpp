// The ant walk allocates nothing once its path has its storage, not even for the pages of remembered
// powers or of fixed moves it reaches first (they lie in blocks sized at the start): counted through
// operator new.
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
    const long antes = reservas.load();
    for (int32_t semilla = 0; semilla < 30; ++semilla) {
      st.rnd.Semilla(semilla);
      h.salud = 1000;
      h.recursos = 2000;
      ConstruirCamino(st, h, st.escenario.origen, st.escenario.destino);
      pasos += h.solucion.camino.size();
    }
    EXPECT_EQ(reservas.load() - antes, 0) << regla;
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
    const long antes = reservas.load();
    for (int32_t semilla = 0; semilla < 30; ++semilla) {
      st.rnd.Semilla(semilla);
      st.hormiga_actual = semilla % st.num_hormigas;
      h.salud = 1000;
      h.recursos = 2000;
      ConstruirCamino(st, h, st.escenario.origen, st.escenario.destino);
      pasos += h.solucion.camino.size();
    }
    EXPECT_EQ(reservas.load() - antes, 0) << orden;
    EXPECT_GT(pasos, 300u);
  }
}

}  // namespace
