// BiAnt: no greedy branch (q0 plays no part), evaporation every iteration, the λ weighting and the
// lone weightless candidate.
#include <gtest/gtest.h>

#include "tests/comun/Auxiliar.h"
#include "colony/BiAnt.h"
#include "colony/Construccion.h"
#include "tests/comun/EstadoPrueba.h"
#include "model/Generador.h"
#include "tests/comun/LocaleNumerico.h"
#include "model/Mapa.h"

namespace {

using ld = long double;

// A flat 9x9 board with the ant's cell in the centre. The tests set pheromone and heuristic values
// on the moves from c_ to its six candidates and look at which index the rule picks.
class ReglaBiAntPrueba : public ::testing::Test {
 protected:
  void SetUp() override {
    t_tablero t = TableroLlano(9, 9);
    t[1][1].marca = MARCA_ORIGEN;
    t[7][7].marca = MARCA_DESTINO;
    // The marks must be on the board before the state is prepared from it; c_ is then read from
    // the state's own board.
    PrepararEstado(st_, t, m_);
    FeromonaInicial(st_);
    c_ = st_.escenario.tablero[4][4];
    // The tests index cand_ from 0 to 5 without checking. A fatal failure here keeps the test body
    // from running.
    ASSERT_EQ(Alcanzables(st_, c_, false, {}, 1000, 2000, 0, cand_), 6);
  }
  ConfiguracionDePrueba config_;
  t_estado_KOLV st_;
  MensajesRegistrados m_;
  t_celda c_;
  t_alcanzables cand_;
};

TEST_F(ReglaBiAntPrueba, SiempreRuletaAunqueQ0SeaUno) {
  config_.c.q0 = 1.0f;
  config_.Aplicar(st_);
  // Equal weights: the roulette picks the first k with (k + 1) / 6 >= r, from a single draw.
  for (int j = 0; j < 6; ++j) {
    // The pheromone is still the uniform initial one, so equal heuristics give each candidate 1/6.
    st_.heuristica_r.Mov(c_, cand_[j]) = 0.5;
    st_.heuristica_s.Mov(c_, cand_[j]) = 0.5;
  }
  for (int32_t semilla : {1, 2, 3, 4, 5, 6, 77, 7777}) {
    st_.rnd.Semilla(semilla);
    // A copy taken after seeding predicts the draw without using it up. With r = 0.4 the sums are
    // 0.17, 0.33 and 0.5, so index 2 is expected.
    Aleatorio copia = st_.rnd;
    const double r = copia.Real();
    int32_t esperado = 0;
    double suma = 0;
    for (int32_t k = 0; k < 6; ++k) {
      // Each partial sum is rounded to double, so that r is compared with the same bits at the
      // edges. If rounding leaves the total below r, the last index stands.
      suma = static_cast<double>(ld(suma) + ld(1.0 / 6) / 1.0L);
      esperado = k;
      if (suma >= r) break;
    }
    EXPECT_EQ(IndiceReglaBiAnt(st_, ExponentesRT(st_.escenario.configuracion, st_.lambda), c_, cand_, 6), esperado)
        << semilla;
    EXPECT_EQ(st_.rnd.Estado(), copia.Estado()) << "one draw, no q0 test";
  }
}

TEST_F(ReglaBiAntPrueba, ConLambdaUnoSoloCuentanLasTablasDeRecursos) {
  st_.lambda = 1.0f;
  // The resource weights grow with the index, favouring the last candidates.
  for (int j = 0; j < 6; ++j) st_.heuristica_r.Mov(c_, cand_[j]) = 0.1 * (j + 1);
  std::vector<int32_t> antes;
  for (int32_t s = 1; s <= 30; ++s) {
    st_.rnd.Semilla(s);
    antes.push_back(IndiceReglaBiAnt(st_, ExponentesRT(st_.escenario.configuracion, st_.lambda), c_, cand_, 6));
  }
  // The second pair of tables now favours the first candidates, with heuristics from 42 down to 7.
  // Any influence of theirs would change some of the 30 picks.
  for (int j = 0; j < 6; ++j) {
    st_.feromona_s.Mov(c_, cand_[j]) = 1.0 / (j + 2);
    st_.heuristica_s.Mov(c_, cand_[j]) = 7.0 * (6 - j);
  }
  for (int32_t s = 1; s <= 30; ++s) {
    st_.rnd.Semilla(s);
    EXPECT_EQ(IndiceReglaBiAnt(st_, ExponentesRT(st_.escenario.configuracion, st_.lambda), c_, cand_, 6), antes[s - 1])
        << s;
  }
}

TEST_F(ReglaBiAntPrueba, UnCandidatoSinPesoSeTomaSinSortear) {
  // Zero pheromone makes the only candidate's weight zero, so there is no total to share out.
  st_.feromona_r.Mov(c_, cand_[0]) = 0;
  st_.rnd.Semilla(9);
  EXPECT_EQ(IndiceReglaBiAnt(st_, ExponentesRT(st_.escenario.configuracion, st_.lambda), c_, cand_, 1), 0);
  // The state is still the seed: nothing was drawn.
  EXPECT_EQ(st_.rnd.Estado(), 9u);
}

TEST_F(ReglaBiAntPrueba, SinPasosElTableroSoloSeEvapora) {
  // Not even one step affordable: no path, no penalty; every iteration still evaporates, down to
  // the floor.
  st_.recursos_unidad = 0.5;
  // Enough passes to reach the floor: keeping a quarter each time, values near 1/405 fall below
  // 1e-20 at about the 29th.
  st_.num_iteraciones = 40;
  st_.num_hormigas = 3;
  config_.c.RHO = 0.75f;
  config_.Aplicar(st_);
  // 0.75 is exact in float and in binary, so the factor is exactly 0.25 and the comparisons below
  // can demand equal bits.
  const double factor = static_cast<double>(1.0L - 0.75L);
  std::vector<double> r, s;
  int iteraciones = 0;
  st_.continuar = [&](int32_t it) {
    ++iteraciones;
    // The expected tables start from the initial pheromone, rounded to float, and from then on are
    // evaporated in step with the colony.
    if (it == 1) {
      const ld c = ld(st_.escenario.filas) * st_.escenario.columnas;
      r.assign(st_.feromona_r.Valores().size(), static_cast<float>(1.0L / (c * 5.0L)));
      s.assign(st_.feromona_s.Valores().size(), static_cast<float>(1.0L / (c * 8.0L)));
    }
    // This also runs on the first call, because the callback comes after the iteration's
    // evaporation.
    for (auto* v : {&r, &s})
      for (double& x : *v) {
        x = static_cast<double>(ld(factor) * ld(x));
        if (x < 1e-20) x = 1e-20;
      }
    EXPECT_EQ(st_.feromona_r.Copia(), r) << it;
    EXPECT_EQ(st_.feromona_s.Copia(), s) << it;
    return true;
  };
  ColoniaBiAnt(st_);
  EXPECT_EQ(iteraciones, 40);
  EXPECT_EQ(st_.frente.num, 0);
  EXPECT_EQ(st_.feromona_r.Valores().front(), 1e-20);
}

TEST_F(ReglaBiAntPrueba, ElDepositoNoVaEscaladoPorRho) {
  t_solucion s;
  s.camino = {st_.escenario.tablero[1][1], st_.escenario.tablero[1][2]};
  s.Fr = 3.0;
  s.Fs = 11.0;
  // Two equal members share one step, so both deposits land on the same entry.
  st_.frente.soluciones = {s, s};
  st_.frente.num = 2;
  const double r0 = st_.feromona_r.Mov(s.camino[0], s.camino[1]);
  ASSERT_EQ(st_.feromona_s.Mov(s.camino[0], s.camino[1]), st_.tau0_s);
  DepositoBiAnt(st_);
  // g_r = 3 / 1 + 3 / 2 = 4.5; g_s = 11 / 20 + 11 / 2 = 6.05; one deposit per member.
  double esperado = static_cast<double>(ld(r0) + 1.0L / 4.5L);
  // The deposits are added one by one, since each sum is rounded to double before the next. RHO
  // appears nowhere in the expected value.
  esperado = static_cast<double>(ld(esperado) + 1.0L / 4.5L);
  EXPECT_EQ(st_.feromona_r.Mov(s.camino[0], s.camino[1]), esperado);
  // Unlike 4.5, 6.05 has no exact binary form, so it is rounded to double before dividing, or the
  // last bits could differ.
  const double gs = static_cast<double>(11.0L / 20.0L + 11.0L / 2.0L);
  double s_esperado = static_cast<double>(ld(st_.tau0_s) + 1.0L / ld(gs));
  s_esperado = static_cast<double>(ld(s_esperado) + 1.0L / ld(gs));
  EXPECT_EQ(st_.feromona_s.Mov(s.camino[0], s.camino[1]), s_esperado);
}

class EjecucionBiAnt : public ::testing::Test {
 protected:
  void SetUp() override {
    locale_.Poner("C");
    // The last two arguments are the 15 iterations and 6 ants that show up as 15it6h in the
    // report's name.
    p_ = EscribirMapaGenerado(12, 21, 15, 6);
    p_.estadisticas = true;
  }

  CarpetaDeTrabajoTemporal dir_;
  LocaleNumerico locale_;
  ConfiguracionDePrueba config_;
  MensajesRegistrados mensajes_;
  t_parametros_ejecucion p_;
};

std::string UltimaLinea(const std::string& t) {
  // The text ends in \r\n; starting at size - 3 skips that pair and finds the one before. In
  // "a\r\nb\r\n" it is at 1, and the result is "b\r\n". At least two lines are needed.
  const auto fin = t.rfind("\r\n", t.size() - 3);
  return t.substr(fin + 2);
}

TEST_F(EjecucionBiAnt, CambiarQ0NoCambiaLaEjecucion) {
  for (const char* orden : {"aLBD", "pLBD"}) {
    SCOPED_TRACE(orden);
    p_.orden_lambda = orden;
    const std::string informe = std::string("[m] MejoresF_BiAnt") + (p_.orden_lambda == "aLBD" ? "" : "_(+r)") + "__" +
                                orden + "_15it6h_rs.txt";
    std::string sol, linea;
    // The first value sets the baseline and the other two must reproduce it; each run has a fresh
    // state.
    for (float q0 : {0.4f, 0.95f, 0.0f}) {
      config_.c.q0 = q0;
      t_estado_KOLV st;
      config_.Aplicar(st);
      st.mensajes = &mensajes_;
      // A run without solutions would make the comparison empty of meaning.
      ASSERT_GT(EjecutarBiAnt(st, p_), 0);
      if (sol.empty()) {
        sol = LeerBytes("m.sol");
        // The solutions file is compared whole, the report by its last line only.
        linea = UltimaLinea(LeerBytes(informe));
      } else {
        EXPECT_EQ(LeerBytes("m.sol"), sol) << q0;
        EXPECT_EQ(UltimaLinea(LeerBytes(informe)), linea) << q0;
      }
    }
  }
}

TEST_F(EjecucionBiAnt, ConPLBDLaLambdaDeLaUltimaHormigaHastaLaSalida) {
  p_.orden_lambda = "pLBD";
  p_.lambda = LambdaDeBarra(80);
  t_estado_KOLV st;
  st.mensajes = &mensajes_;
  std::vector<float> vistas;
  st.continuar = [&](int32_t) {
    vistas.push_back(st.lambda);
    return true;
  };
  ASSERT_GT(EjecutarBiAnt(st, p_), 0);
  // At the end of each of the 15 iterations λ is 1, not the value set from the bar; once the run
  // returns it is 0.5.
  EXPECT_EQ(vistas, std::vector<float>(15, 1.0f));
  EXPECT_EQ(st.lambda, 0.5f);
}

}  // namespace
