// Final refinement: shortcuts along the path and what they do to the Pareto set.
#include <gtest/gtest.h>

#include "tests/comun/EstadoPrueba.h"
#include "colony/Frente.h"
#include "colony/Refinado.h"

namespace {

using t_posiciones = std::vector<std::pair<int32_t, int32_t>>;

t_camino Camino(const t_tablero& t, const t_posiciones& p) {
  t_camino c;
  for (auto [x, y] : p) c.push_back(t[y][x]);
  return c;
}

t_posiciones Posiciones(const t_camino& c) {
  t_posiciones p;
  for (const t_celda& x : c) p.emplace_back(x.x, x.y);
  return p;
}

class Refinado : public ::testing::Test {
 protected:
  void Preparar(const t_tablero& t, const std::vector<double>& zvo = {}) {
    tablero = t;
    PrepararEstado(st, t, mensajes, zvo);
  }
  void Anadir(const t_posiciones& p) {
    t_solucion s;
    s.camino = Camino(tablero, p);
    Evaluar(st.escenario, s);
    InsertarEnFrente(st, s);
  }
  ConfiguracionDePrueba config;
  MensajesRegistrados mensajes;
  t_estado_KOLV st;
  t_tablero tablero;
};

TEST_F(Refinado, AtajosDelCamino) {
  const t_tablero t = TableroLlano(4, 6);
  struct Caso {
    t_posiciones camino, atajo;
  } casos[] = {
      // Already straight.
      {{{0, 0}, {1, 0}, {2, 0}, {3, 0}}, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
      // Cells 0 and 3 are neighbours: the jump goes straight to 3.
      {{{0, 0}, {0, 1}, {1, 1}, {1, 0}, {2, 0}}, {{0, 0}, {1, 0}, {2, 0}}},
      // The furthest neighbour wins: cell 0 neighbours cells 2 to 5.
      {{{2, 1}, {2, 2}, {1, 1}, {1, 0}, {2, 0}, {3, 0}}, {{2, 1}, {3, 0}}},
      {{{2, 1}, {2, 2}, {1, 1}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}, {{2, 1}, {3, 0}, {4, 0}}},
      {{{0, 0}}, {{0, 0}}},
      {{{0, 0}, {1, 0}}, {{0, 0}, {1, 0}}},
  };
  for (const Caso& c : casos) EXPECT_EQ(Posiciones(Atajar(Camino(t, c.camino), 4, 6, t_configuracion{})), c.atajo);
}

TEST_F(Refinado, AtajoSoloPorDondeLaUnidadPuedePasar) {
  // From (0,1) the cells 2 and 3 of the path are neighbours; with the height limit of 2 and (0,1)
  // at -2, a jump up to 2 is refused and the jump goes as far as the unit can step.
  const t_posiciones p = {{0, 1}, {0, 0}, {1, 0}, {1, 1}, {2, 1}};
  t_tablero t = TableroLlano(3, 3);
  EXPECT_EQ(Posiciones(Atajar(Camino(t, p), 3, 3, t_configuracion{})), (t_posiciones{{0, 1}, {1, 1}, {2, 1}}));
  t[1][0].altura = -2;
  t[1][1].altura = 2;
  EXPECT_EQ(Posiciones(Atajar(Camino(t, p), 3, 3, t_configuracion{})), (t_posiciones{{0, 1}, {1, 0}, {2, 1}}));
  t[0][1].altura = 2;  // neither jump: one step, then on from there
  EXPECT_EQ(Posiciones(Atajar(Camino(t, p), 3, 3, t_configuracion{})), (t_posiciones{{0, 1}, {0, 0}, {1, 0}, {2, 1}}));
  // An obstacle on the path (only a hand-made path holds one) is no place to jump to either.
  t = TableroLlano(3, 3);
  PonerTerreno(t, 1, 1, TIPO_OBSTACULO);
  EXPECT_EQ(Posiciones(Atajar(Camino(t, p), 3, 3, t_configuracion{})), (t_posiciones{{0, 1}, {1, 0}, {2, 1}}));
}

TEST_F(Refinado, CaminosRectosYCortosNoAportanNada) {
  t_tablero t = TableroLlano(2, 5);
  Preparar(t);
  Anadir({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
  Anadir({{0, 1}, {1, 1}});  // two cells: skipped
  const t_frente_pareto antes = st.frente;
  RefinarSoluciones(st);
  EXPECT_EQ(st.frente.num, antes.num);
  ASSERT_EQ(st.frente.soluciones.size(), antes.soluciones.size());
  for (std::size_t i = 0; i < antes.soluciones.size(); ++i)
    EXPECT_EQ(Posiciones(st.frente.soluciones[i].camino), Posiciones(antes.soluciones[i].camino));
}

TEST_F(Refinado, ElAtajoQueDominaSustituyeASuOrigen) {
  Preparar(TableroLlano(3, 4));
  Anadir({{0, 0}, {0, 1}, {1, 1}, {1, 0}, {2, 0}});
  const double Fr = st.frente.soluciones[0].Fr;
  RefinarSoluciones(st);
  ASSERT_EQ(st.frente.num, 1);
  EXPECT_EQ(Posiciones(st.frente.soluciones[0].camino), (t_posiciones{{0, 0}, {1, 0}, {2, 0}}));
  EXPECT_EQ(st.frente.soluciones[0].Fr, 3.0);
  EXPECT_LT(st.frente.soluciones[0].Fr, Fr);
}

TEST_F(Refinado, ElAtajoIncomparableSeSumaDelante) {
  // A skipped cell that pays health back (only a hand-made map can hold one) makes the shortcut
  // worse in Fs while it stays better in Fr.
  t_tablero t = TableroLlano(3, 4);
  t[1][1].coste_salud = -30;
  Preparar(t);
  Anadir({{0, 0}, {0, 1}, {1, 1}, {1, 0}, {2, 0}});
  RefinarSoluciones(st);
  ASSERT_EQ(st.frente.num, 2);
  EXPECT_EQ(st.frente.soluciones[0].camino.size(), 3u);
  EXPECT_EQ(st.frente.soluciones[1].camino.size(), 5u);
}

TEST_F(Refinado, LosAtajosAceptadosVanDelanteEnElOrdenDeSusOrigenes) {
  // Row 0 exposed and normal, row 3 hidden forest: the two routes are incomparable.
  t_tablero t = TableroLlano(4, 6);
  std::vector<double> zvo(24, 0.0);
  for (int32_t x = 0; x < 6; ++x) {
    PonerTerreno(t, 3, x, TIPO_BOSQUE);
    PonerTerreno(t, 2, x, TIPO_BOSQUE);
    zvo[3 * 6 + x] = zvo[2 * 6 + x] = 1.0;
  }
  Preparar(t, zvo);
  Anadir({{0, 3}, {0, 2}, {1, 2}, {1, 3}, {2, 3}, {3, 3}, {4, 3}});
  Anadir({{0, 0}, {0, 1}, {1, 1}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
  ASSERT_EQ(st.frente.num, 2);
  const t_posiciones primero = Posiciones(Atajar(st.frente.soluciones[0].camino, 4, 6, t_configuracion{}));
  const t_posiciones segundo = Posiciones(Atajar(st.frente.soluciones[1].camino, 4, 6, t_configuracion{}));
  RefinarSoluciones(st);
  ASSERT_EQ(st.frente.num, 2);
  EXPECT_EQ(Posiciones(st.frente.soluciones[0].camino), primero);
  EXPECT_EQ(Posiciones(st.frente.soluciones[1].camino), segundo);
  EXPECT_EQ(st.frente.soluciones[0].camino.size(), 5u);
}

TEST_F(Refinado, EnModoMonoEvaluaConElCosteUnico) {
  t_tablero t = TableroLlano(3, 4);
  Preparar(t);
  st.escenario.modo_mono = true;
  t_solucion s;
  s.camino = Camino(t, {{0, 0}, {0, 1}, {1, 1}, {1, 0}, {2, 0}});
  EvaluarMono(st.escenario, s);
  InsertarEnFrente(st, s);
  RefinarSoluciones(st);
  ASSERT_EQ(st.frente.num, 1);
  EXPECT_EQ(st.frente.soluciones[0].Fs, -1.0);
  EXPECT_EQ(st.frente.soluciones[0].camino.size(), 3u);
  EXPECT_EQ(st.frente.soluciones[0].suma_recursos, 0);
}

}  // namespace
