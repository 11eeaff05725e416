// The four-objective model: evaluation against KOLV's, the four heuristics and the initial pheromone.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/Costes.h"
#include "tests/comun/Estado4Prueba.h"
#include "colony4/Frente4.h"
#include "model/Mapa.h"
#include "colony/PreparacionKOLV.h"

namespace {

constexpr double kNoPermitida = std::numeric_limits<double>::denorm_min();

// A rough 6 x 7 battlefield: heights, forest, water, an attack zone, and uneven zvo values.
struct Campo {
  ConfiguracionDePrueba config;
  MensajesRegistrados mensajes;
  t_estado_KOLV4 st;

  explicit Campo(float ev1 = 0.5f, float ev2 = 10.0f) {
    config.c.CTEPOND_EV1_ZVO = ev1;
    config.c.CTEPOND_EV2_ZVO = ev2;
    config.Aplicar(st);
    t_tablero t = TableroLlano(6, 7);
    for (int y = 0; y < 6; ++y)
      for (int x = 0; x < 7; ++x) t[y][x].altura = (x * 3 + y * 5) % 4 - 1;
    PonerTerreno(t, 2, 3, TIPO_BOSQUE);
    PonerTerreno(t, 3, 4, TIPO_AGUA);
    t[2][2].marca = MARCA_LETALIDAD;
    t[2][2].letalidad = 37.3;
    t[0][0].marca = MARCA_ORIGEN;
    t[5][6].marca = MARCA_DESTINO;
    std::vector<double> zvo(42);
    for (std::size_t i = 0; i < zvo.size(); ++i) zvo[i] = double(i % 7) / 7.0 + double(i % 3) / 3.1;
    for (double& z : zvo) z = z > 1 ? z - 1 : z;
    PrepararEstado4(st, t, mensajes, zvo);
  }
};

TEST(Evaluar4, FrYFsSonLosDeKOLVBitABit) {
  for (auto [ev1, ev2] : {std::pair{0.5f, 10.0f}, std::pair{0.37f, 7.3f}, std::pair{0.1f, 0.3f}}) {
    Campo campo(ev1, ev2);
    const t_solucion4 s4base =
        SolucionEn(campo.st, {{0, 0}, {1, 0}, {2, 1}, {2, 2}, {3, 2}, {4, 3}, {4, 4}, {5, 5}, {6, 5}});
    for (std::size_t largo = 1; largo <= s4base.camino.size(); ++largo) {
      t_solucion4 s4;
      s4.camino.assign(s4base.camino.begin(), s4base.camino.begin() + long(largo));
      t_solucion s2;
      s2.camino = s4.camino;
      Evaluar4(campo.st.escenario, s4);
      Evaluar(campo.st.escenario, s2);
      SCOPED_TRACE(largo);
      EXPECT_EQ(s4.Fr, s2.Fr);
      EXPECT_EQ(s4.Fs, s2.Fs);
      EXPECT_EQ(s4.suma_recursos, s2.suma_recursos);
      EXPECT_EQ(s4.suma_salud, s2.suma_salud);
      EXPECT_EQ(s4.obj_recursos, s4.suma_recursos);
      EXPECT_EQ(s4.obj_salud, s4.suma_salud);
    }
  }
}

TEST(Evaluar4, ObjetivosDeUnCaminoConocido) {
  ConfiguracionDePrueba config;
  MensajesRegistrados mensajes;
  t_estado_KOLV4 st;
  t_tablero t = TableroLlano(3, 5);
  t[0][0].marca = MARCA_ORIGEN;
  t[0][3].marca = MARCA_DESTINO;
  PrepararEstado4(st, t, mensajes, std::vector<double>(15, 0.25));
  t_solucion4 s = SolucionEn(st, {{0, 0}, {1, 0}, {2, 0}, {3, 0}});
  s.Fr = 99;  // every value is rewritten
  Evaluar4(st.escenario, s);
  EXPECT_EQ(s.obj_recursos, 3.0);
  // Distances 2, 1 and 0 to the destination, each divided by the three steps.
  EXPECT_DOUBLE_EQ(s.obj_distancia, 1.0);
  EXPECT_DOUBLE_EQ(s.obj_salud, 3 * double(0.1f));
  EXPECT_EQ(s.obj_visibilidad, 2.25);
  EXPECT_DOUBLE_EQ(s.Fr, 3 * (1 + 0.75 * 0.5));
  EXPECT_DOUBLE_EQ(s.Fs, 3 * (double(0.1f) + 0.75 * 10));

  t_solucion4 solo = SolucionEn(st, {{0, 0}});
  solo.obj_distancia = 5;
  Evaluar4(st.escenario, solo);
  EXPECT_EQ(solo.Objetivos(), (std::array<double, 4>{0, 0, 0, 0}));
  EXPECT_EQ(solo.Fr, 0);
  EXPECT_EQ(solo.Fs, 0);
}

// The entries of the four heuristic tables for the move a -> b.
std::array<double, 4> H(const t_estado_KOLV4& st, int xa, int ya, int xb, int yb) {
  const auto& t = st.escenario.tablero;
  std::array<double, 4> h;
  for (int k = 0; k < 4; ++k) h[k] = st.heuristica4[k].Mov(t[ya][xa], t[yb][xb]);
  return h;
}

TEST(CalcularHeuristicas4, CadaTablaSuTermino) {
  ConfiguracionDePrueba config;
  MensajesRegistrados mensajes;
  t_estado_KOLV4 st;
  t_tablero t = TableroLlano(5, 5);
  t[0][0].marca = MARCA_ORIGEN;
  t[2][3].marca = MARCA_DESTINO;  // (3, 2), a neighbour of (2, 2)
  // Around (2, 2), an even column: neighbours (2,1) (2,3) (1,1) (1,2) (3,1) (3,2).
  t[1][2].coste_salud = 0;          // (2, 1): no danger at all
  t[3][2].marca = MARCA_LETALIDAD;  // (2, 3): lethality 50
  t[3][2].letalidad = 50;
  PonerTerreno(t, 1, 1, TIPO_BOSQUE);  // (1, 1): forest two levels up
  t[1][1].altura = 2;
  t[2][1].coste_recursos = 0;  // (1, 2): a hand-made cell that costs nothing
  std::vector<double> zvo(25, 0.0);
  zvo[1 * 5 + 3] = 0.6;  // (3, 1)
  PrepararEstado4(st, t, mensajes, zvo);

  // Resources: 1 / (cost x 5); nothing for a move that costs nothing.
  EXPECT_EQ(H(st, 2, 2, 3, 1)[0], static_cast<double>(1.0L / 5.0L));
  EXPECT_EQ(H(st, 2, 2, 1, 1)[0], static_cast<double>(1.0L / 25.0L));
  EXPECT_EQ(H(st, 2, 2, 1, 2)[0], 0.0);
  // Distance: 2.0 into the destination, else 1 / distance to it.
  EXPECT_EQ(H(st, 2, 2, 3, 2)[1], 2.0);
  const double raiz2 = static_cast<double>(std::sqrt(2.0L));  // DistanciaCeldas stores it as a double
  EXPECT_EQ(H(st, 2, 2, 2, 1)[1], static_cast<double>(1.0L / (long double)raiz2));
  // Danger: 2.0 into a cell without danger, else 1 / (peligro x 8).
  EXPECT_EQ(H(st, 2, 2, 2, 1)[2], 2.0);
  const double peligro = st.escenario.Peligro(3, 2);
  EXPECT_DOUBLE_EQ(peligro, 50.1000000014901);
  EXPECT_EQ(H(st, 2, 2, 2, 3)[2], static_cast<double>(1.0L / ((long double)peligro * 8.0L)));
  EXPECT_EQ(H(st, 2, 2, 3, 1)[2], static_cast<double>(1.0L / ((long double)(0.1f) * 8.0L)));
  // Hiding: zvo of the cell entered, 0.1 for a fully exposed one.
  EXPECT_EQ(H(st, 2, 2, 3, 1)[3], 0.6);
  EXPECT_EQ(H(st, 2, 2, 2, 1)[3], 0.1);
  EXPECT_EQ(H(st, 2, 2, 3, 2)[3], 0.1);
}

TEST(CalcularHeuristicas4, MovimientosNoPermitidosEnLasCuatroTablas) {
  ConfiguracionDePrueba config;
  MensajesRegistrados mensajes;
  t_estado_KOLV4 st;
  t_tablero t = TableroLlano(4, 4);
  t[0][0].marca = MARCA_ORIGEN;
  t[3][3].marca = MARCA_DESTINO;
  PonerTerreno(t, 1, 3, TIPO_OBSTACULO);  // (3, 1)
  t[2][1].marca = MARCA_ENEMIGO;          // (1, 2)
  PrepararEstado4(st, t, mensajes);
  const std::array<double, 4> nada{kNoPermitida, kNoPermitida, kNoPermitida, kNoPermitida};
  const auto& h = st.heuristica4;
  struct Caso {
    int fila, columna, k, l;
    const char* que;
  } casos[] = {
      {1, 2, 1, 1, "the cell itself"},
      {1, 2, 2, 0, "non-neighbour corner of an even column"},
      {1, 1, 0, 0, "non-neighbour corner of an odd column"},
      {0, 0, 0, 1, "off the grid"},
      {1, 2, 1, 2, "into an obstacle"},
      {1, 3, 1, 0, "out of an obstacle"},
      {1, 1, 2, 1, "into an enemy"},
      {2, 1, 0, 1, "out of an enemy"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    for (int o = 0; o < 4; ++o) EXPECT_EQ(h[o](c.fila, c.columna, c.k, c.l), nada[o]);
  }
  // A plain move is allowed in all four.
  for (int o = 0; o < 4; ++o) EXPECT_GT(h[o](1, 2, 0, 1), kNoPermitida);
}

TEST(Colonia4, FeromonaInicialEnPrecisionSimple) {
  const auto t = Tau0_4(30, 30);
  EXPECT_EQ(t[0], 1.0f / 4500.0f);
  EXPECT_EQ(t[1], static_cast<float>(1.0L / (std::sqrt(1800.0L) * 900.0L)));
  EXPECT_EQ(t[2], 1.0f / 7200.0f);
  EXPECT_EQ(t[3], 1.0f / 900.0f);
  const auto r = Tau0_4(10, 20);
  EXPECT_EQ(r[1], static_cast<float>(1.0L / (std::sqrt(500.0L) * 200.0L)));
}

// Both units read the same map file into the same zone and danger tables, and every path of a
// KOLV4 run has the Fr and Fs that KOLV gives it.
TEST(PrepararBusqueda4, MismoMapaQueKOLV) {
  ConfiguracionDePrueba config;
  MensajesRegistrados mensajes;
  const std::string mapa = std::string(KOLV_TEST_DATA) + "/golden/g1_10x10/g1_10x10.mpc";
  t_estado_KOLV st2;
  st2.num_hormigas = 4;
  st2.escenario.enemigos_conocidos = true;
  st2.escenario.radio_zvo = 18;
  MarcarExtremosIndefinidos(st2.escenario);
  PrepararBusqueda(st2, mapa);

  t_estado_KOLV4 st4;
  st4.num_hormigas = 6;
  st4.num_iteraciones = 15;
  st4.regla = "RT";
  st4.orden_lambda = "aLBD";
  st4.lambda = 0.5f;
  st4.salud_unidad = 1000;
  st4.recursos_unidad = 2000;
  st4.escenario.enemigos_conocidos = true;
  st4.escenario.radio_zvo = 18;
  st4.mensajes = &mensajes;
  st4.rnd.Semilla(12345);
  MarcarExtremosIndefinidos(st4.escenario);
  PrepararBusqueda4(st4, mapa);
  ASSERT_TRUE(ExtremosDefinidos(st4.escenario));
  // The pheromone holds nothing until the ants reach it.
  EXPECT_EQ(st4.feromona4.PaginasHechas(), 0u);
  EXPECT_EQ(st4.escenario.zvo, st2.escenario.zvo);
  EXPECT_EQ(st4.escenario.peligro, st2.escenario.peligro);
  EXPECT_EQ(st4.escenario.num_enemigos, st2.escenario.num_enemigos);

  Colonia4(st4);
  ASSERT_GT(st4.frente4.num, 0);
  for (const t_solucion4& s4 : st4.frente4.soluciones) {
    t_solucion s2;
    s2.camino = s4.camino;
    Evaluar(st2.escenario, s2);
    EXPECT_EQ(s4.Fr, s2.Fr);
    EXPECT_EQ(s4.Fs, s2.Fs);
  }
  LiberarTablas4(st4);
  EXPECT_TRUE(st4.escenario.tablero.empty());
  EXPECT_TRUE(st4.feromona4[3].Vacia());
  EXPECT_TRUE(st4.heuristica4[0].Vacia());
  EXPECT_EQ(st4.frente4.num, 0);
}

}  // namespace
