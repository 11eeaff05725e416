// GreedyMO: the dominance choice and its draw, the tabu list and the budgets on backtracking, and
// what a run writes and keeps from the run before it.
#include <gtest/gtest.h>

#include "tests/comun/Auxiliar.h"
#include "colony/Construccion.h"
#include "colony/Driver.h"
#include "tests/comun/EjecucionPrueba.h"
#include "tests/comun/EstadoPrueba.h"
#include "model/Generador.h"
#include "colony/GreedyMO.h"
#include "tests/comun/LocaleNumerico.h"
#include "model/Mapa.h"
#include "ants/Soluciones.h"

namespace {

using ld = long double;

uint32_t EstadoTras(int32_t semilla, int draws) {
  Aleatorio a;
  a.Semilla(semilla);
  for (int i = 0; i < draws; ++i) a.Real();
  return a.Estado();
}

// Two rows of four cells. O (0,0) -> P (1,0) leads on to D (2,0), or into the branch X (1,1) ->
// Y (2,1), from which no step goes on: Y is three levels above D and its other neighbours are
// obstacles or on the path. The heuristics are set so that the greedy choice enters the branch.
class RamaCiega : public ::testing::Test {
 protected:
  void SetUp() override {
    t_tablero t = TableroLlano(2, 4);
    t[0][0].marca = MARCA_ORIGEN;
    t[0][2].marca = MARCA_DESTINO;
    for (auto [y, x] : {std::pair{1, 0}, {0, 3}, {1, 3}}) PonerTerreno(t, y, x, TIPO_OBSTACULO);
    t[0][1].altura = 1;
    t[1][1].altura = 2;
    PonerTerreno(t, 1, 1, TIPO_BOSQUE);
    t[1][2].altura = 3;
    PonerTerreno(t, 1, 2, TIPO_AGUA);
    PrepararEstado(st_, t, mensajes_);
    const t_tablero& g = st_.escenario.tablero;
    O = g[0][0], P = g[0][1], D = g[0][2], X = g[1][1], Y = g[1][2];
    Preferir(P, X);
    Preferir(P, Y, 0.75);
    Preferir(P, D, 0.25);
    Preferir(X, Y);
    st_.rnd.Semilla(99);
  }
  void Preferir(const t_celda& de, const t_celda& a, double valor = 1.0) {
    st_.heuristica_r.Mov(de, a) = valor;
    st_.heuristica_s.Mov(de, a) = valor;
  }

  ConfiguracionDePrueba config_;
  t_estado_KOLV st_;
  MensajesRegistrados mensajes_;
  t_celda O, P, D, X, Y;
};

t_camino Camino(std::initializer_list<t_celda> celdas) { return t_camino(celdas); }

bool MismasPosiciones(const t_camino& a, const t_camino& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (!MismaPosicion(a[i], b[i])) return false;
  return true;
}

TEST_F(RamaCiega, DosRetrocesosDevuelvenCadaUnoLoQueCostoSuPaso) {
  t_intento_greedy in;
  ASSERT_TRUE(IntentoGreedyMO(st_, in));
  EXPECT_TRUE(MismasPosiciones(in.solucion.camino, Camino({O, P, D})));
  EXPECT_EQ(in.retrocesos, 2);
  // O->P 2, P->X 4 (forest, one up), X->Y 6 (water, one up), both given back, P->D 1.5.
  EXPECT_EQ(in.recursos, 2000 - 3.5);
  ld s = 1000;
  for (auto [signo, coste] : {std::pair{-1, CosteSalud(O, P)},
                              {-1, CosteSalud(P, X)},
                              {-1, CosteSalud(X, Y)},
                              {+1, CosteSalud(X, Y)},
                              {+1, CosteSalud(P, X)},
                              {-1, CosteSalud(P, D)}})
    s = static_cast<double>(s + signo * ld(coste));
  EXPECT_EQ(in.salud, static_cast<double>(s));
  // Four forward steps (O->P, P->X, X->Y, P->D), one draw each; the fourth empties the list.
  EXPECT_EQ(st_.rnd.Estado(), EstadoTras(99, 4));
  EXPECT_TRUE(in.tabu.empty());
}

TEST_F(RamaCiega, SinLosPasosDevueltosNoLlegaria) {
  // 13 pays O->P->X->Y (12) but leaves 1 for P->D (1.5) unless both steps are given back.
  st_.recursos_unidad = 13;
  t_intento_greedy in;
  ASSERT_TRUE(IntentoGreedyMO(st_, in));
  EXPECT_EQ(in.recursos, 13 - 3.5);
}

TEST_F(RamaCiega, UnCallejonJuntoAlDestinoVuelveUnaCeldaYQuedaVetado) {
  // X walled off; Y, now a dead end of one cell, preferred to D from P.
  st_.escenario.tablero[1][1].tipo = TIPO_OBSTACULO;
  Preferir(P, Y, 1.0);
  t_intento_greedy in;
  ASSERT_TRUE(IntentoGreedyMO(st_, in));
  EXPECT_TRUE(MismasPosiciones(in.solucion.camino, Camino({O, P, D})));
  EXPECT_EQ(in.retrocesos, 1);
  // Three forward steps: the list was not emptied, Y is still banned.
  EXPECT_TRUE(MismasPosiciones(in.tabu, Camino({Y})));
  EXPECT_EQ(st_.rnd.Estado(), EstadoTras(99, 3));
  // P->Y (water, two up: 7) given back.
  EXPECT_EQ(in.recursos, 2000 - 2 - 1.5);
}

TEST_F(RamaCiega, AtascadoEnElOrigenFallaSinSortear) {
  st_.escenario.tablero[0][1].tipo = TIPO_OBSTACULO;
  t_intento_greedy in;
  EXPECT_FALSE(IntentoGreedyMO(st_, in));
  EXPECT_EQ(in.retrocesos, 0);
  EXPECT_EQ(in.solucion.camino.size(), 1u);
  EXPECT_EQ(st_.rnd.Estado(), 99u);
}

TEST_F(RamaCiega, AlcanzablesTabuMiraSoloLasPrimerasTCeldas) {
  t_alcanzables lista;
  const t_camino camino = Camino({O, P});
  ASSERT_EQ(AlcanzablesTabu(st_, P, true, camino, 2, {}, 0, 1000, 2000, lista), 3);  // D, X, Y
  const t_lista_tabu tabu{X, D};
  ASSERT_EQ(AlcanzablesTabu(st_, P, true, camino, 2, tabu, 1, 1000, 2000, lista), 2);
  EXPECT_TRUE(MismaPosicion(lista[0], D));
  EXPECT_TRUE(MismaPosicion(lista[1], Y));
  ASSERT_EQ(AlcanzablesTabu(st_, P, true, camino, 2, tabu, 2, 1000, 2000, lista), 1);
  EXPECT_TRUE(MismaPosicion(lista[0], Y));
}

// A closed room: the destination lies behind obstacles, so every attempt wanders and backs up. The
// tabu list is emptied every few forward steps, so the walk can go back into the cells it left and
// need not get stuck at the origin; the hundredth backtrack ends the attempt.
class Encierro : public ::testing::Test {
 protected:
  void SetUp() override {
    t_tablero t = TableroLlano(5, 5);
    t[0][0].marca = MARCA_ORIGEN;
    t[4][4].marca = MARCA_DESTINO;
    for (auto [y, x] : {std::pair{3, 4}, {3, 3}, {4, 3}}) PonerTerreno(t, y, x, TIPO_OBSTACULO);
    PrepararEstado(st_, t, m_);
    st_.rnd.Semilla(5);
  }
  ConfiguracionDePrueba config_;
  t_estado_KOLV st_;
  MensajesRegistrados m_;
};

TEST_F(Encierro, ElCentesimoRetrocesoTerminaElIntento) {
  t_intento_greedy in;
  int con_cien = 0;
  for (int i = 0; i < 20; ++i) {
    EXPECT_FALSE(IntentoGreedyMO(st_, in));
    EXPECT_LE(in.retrocesos, GREEDY_MAX_RETROCESOS);
    EXPECT_LE(in.tabu.size(), std::size_t(GREEDY_MAX_RETROCESOS));
    if (in.retrocesos == GREEDY_MAX_RETROCESOS) ++con_cien;
  }
  EXPECT_GT(con_cien, 0);
}

// Cells leave the path when the walk backs up; the constant-time path test must forget them just as
// a scan of the path does.
TEST_F(Encierro, RetrocederDaLoMismoConMarcasQueRecorriendoElCamino) {
  t_estado_KOLV escaneo = st_;
  escaneo.camino_por_recorrido = true;
  t_intento_greedy a, b;
  for (int i = 0; i < 20; ++i) {
    IntentoGreedyMO(st_, a);
    IntentoGreedyMO(escaneo, b);
    ASSERT_TRUE(MismasPosiciones(a.solucion.camino, b.solucion.camino)) << i;
    ASSERT_TRUE(MismasPosiciones(a.tabu, b.tabu)) << i;
    ASSERT_EQ(a.retrocesos, b.retrocesos) << i;
    ASSERT_EQ(st_.rnd.Estado(), escaneo.rnd.Estado()) << i;
  }
}

TEST(ElegirGreedy, SiempreUnSorteoEntreLosQueMasDominan) {
  ConfiguracionDePrueba config;
  t_estado_KOLV st;
  MensajesRegistrados m;
  PrepararEstado(st, TableroLlano(3, 3), m);
  const t_celda c = st.escenario.tablero[1][1];
  t_alcanzables cand;
  ASSERT_EQ(Alcanzables(st, c, false, {}, 1000, 2000, 0, cand), 6);
  struct t_caso {
    std::vector<std::pair<double, double>> h;  // (ηr, ηs) per candidate
    std::vector<int> empatados;                // the tie list, in list order
  };
  const std::vector<t_caso> casos = {
      // One candidate dominates every other: the tie list is that one, and the draw is still made.
      {{{1, 1}, {2, 2}, {1, 1}, {0.5, 1}, {1, 0.5}, {1, 1}}, {1}},
      // Mutually non-dominated: all counts 0, uniform over all six.
      {{{1, 6}, {2, 5}, {3, 4}, {4, 3}, {5, 2}, {6, 1}}, {0, 1, 2, 3, 4, 5}},
      // Two equal best (each dominates the other four, not each other), the first in list order.
      {{{1, 1}, {3, 3}, {1, 1}, {3, 3}, {1, 1}, {2, 0.5}}, {1, 3}},
  };
  for (const t_caso& caso : casos) {
    for (int j = 0; j < 6; ++j) {
      st.heuristica_r.Mov(c, cand[j]) = caso.h[j].first;
      st.heuristica_s.Mov(c, cand[j]) = caso.h[j].second;
    }
    for (int32_t semilla : {1, 2, 3, 7777, 123456}) {
      st.rnd.Semilla(semilla);
      Aleatorio copia = st.rnd;
      const uint32_t i = copia.Random(static_cast<uint32_t>(caso.empatados.size()));
      const t_celda elegida = ElegirGreedy(st, c, cand, 6);
      EXPECT_TRUE(MismaPosicion(elegida, cand[caso.empatados[i]])) << semilla;
      EXPECT_EQ(st.rnd.Estado(), copia.Estado()) << "exactly one draw";
    }
  }
}

// Whole runs in a scratch folder on a generated map with enemies.
using EjecucionGreedy = EjecucionSobreMapa<12, 3, 12, 7>;

TEST_F(EjecucionGreedy, TrasUnaEjecucionKOLVHeredaReglaHormigasYEnemigos) {
  // A fresh program: no rule, no order, no ants, and enemies unknown.
  ASSERT_GT(EjecutarGreedyMO(st_, p_), 0);
  const std::string fresco = LeerBytes("[m] MejoresF_GreedyMO_(+r)___12it0h_rs.txt");
  ASSERT_FALSE(fresco.empty());
  EXPECT_NE(fresco.find("num. enemigos conocidos = 0\r\n"), std::string::npos);
  EXPECT_TRUE(ExisteFichero("[m] MejoresF_GreedyMO_(+s)___12it0h_rs.txt"));

  t_parametros_ejecucion k = p_;
  k.regla = "RD";
  k.num_hormigas = 30;
  k.num_iteraciones = 5;
  k.busqueda_local = true;
  k.fichero_soluciones = "k.sol";
  ASSERT_GT(EjecutarKOLV(st_, k), 0);
  // GreedyMO's own ants, rule and search settings are ignored; the KOLV run's are kept.
  t_parametros_ejecucion g = p_;
  g.num_hormigas = 3;
  g.regla = "RT";
  g.orden_lambda = "pLBD";
  g.busqueda_local = false;
  g.enemigos_conocidos = false;
  ASSERT_GT(EjecutarGreedyMO(st_, g), 0);
  const std::string tras = LeerBytes("[m] MejoresF_GreedyMO_(+r)_RD_aLBD_12it30h_bl_rs.txt");
  ASSERT_FALSE(tras.empty());
  EXPECT_EQ(tras.find("num. enemigos conocidos = 0\r\n"), std::string::npos) << "enemies known, as in the KOLV run";
  EXPECT_TRUE(ExisteFichero("[m] MejoresF_GreedyMO_(+s)_RD_aLBD_12it30h_bl_rs.txt"));
  EXPECT_EQ(st_.num_hormigas, 30);
  EXPECT_EQ(st_.regla, "RD");
  EXPECT_TRUE(st_.escenario.enemigos_conocidos);
}

TEST_F(EjecucionGreedy, ElFicheroVaPorSaludConLambdaMedio) {
  p_.lambda = LambdaDeBarra(20);
  const int32_t n = EjecutarGreedyMO(st_, p_);
  ASSERT_GT(n, 0);
  const t_soluciones_leidas s = LeerSoluciones("m.sol");
  EXPECT_EQ(s.frente.num, n);
  EXPECT_EQ(s.lambda, 0.5);
  for (int i = 1; i < s.frente.num; ++i) EXPECT_LE(s.frente.soluciones[i - 1].Fs, s.frente.soluciones[i].Fs);
  EXPECT_EQ(st_.lambda, 0.5f);
  EXPECT_FALSE(st_.escenario.modo_mono);
}

TEST_F(EjecucionGreedy, SinSolucionUnaLineaLGreedyConLaLambdaDeLaBarra) {
  p_.recursos_unidad = 0.5;
  p_.lambda = LambdaDeBarra(30);
  EXPECT_EQ(EjecutarGreedyMO(st_, p_), 0);
  EXPECT_EQ(mensajes_.textos, std::vector<std::string>{"No se ha encontrado solución"});
  EXPECT_FALSE(ExisteFichero("m.sol"));
  const std::string t = LeerBytes("[m] MejoresF_lGreedy___12it0h_+r.txt");
  EXPECT_NE(t.find("\r\n7777\t-1\t-1\r\n"), std::string::npos) << t;
}

TEST_F(EjecucionGreedy, DetenidaNoDejaFicheros) {
  st_.continuar = [](int32_t intento) { return intento < 4; };
  EXPECT_EQ(EjecutarGreedyMO(st_, p_), 0);
  EXPECT_TRUE(st_.detenida);
  EXPECT_EQ(dir_.Entradas(), std::vector<std::string>{"m.mpc"});
  EXPECT_TRUE(st_.escenario.tablero.empty());
}

}  // namespace
