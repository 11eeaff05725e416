// MOACS: its initial pheromone, the restart that only ever raises it, the rule's lone candidate,
// and the per-ant λ of "pLBD".
#include <gtest/gtest.h>

#include <cmath>

#include "tests/comun/Auxiliar.h"
#include "colony/Construccion.h"
#include "tests/comun/EjecucionPrueba.h"
#include "tests/comun/EstadoPrueba.h"
#include "model/Generador.h"
#include "tests/comun/LocaleNumerico.h"
#include "colony/MOACS.h"
#include "model/Mapa.h"

namespace {

// The rule as the walk calls it, with the ant's exponents and the places of the candidates' moves.
int32_t Regla(t_estado_KOLV& st, const t_celda& actual, const t_alcanzables& candidatos, int32_t m) {
  // The places are looked up in candidate order, so mov[j] and candidatos[j] speak of the same
  // move. The array has room for the six neighbours of a cell; m must not exceed that.
  std::size_t mov[6];
  for (int32_t j = 0; j < m; ++j) mov[j] = st.feromona_r.IndiceMov(actual, candidatos[j]);
  return IndiceReglaMOACS(st, ExponentesMOACS(st), actual, candidatos, mov, m);
}

using ld = long double;

// A level board with six ants and, unless a test raises it, zero iterations, so that ColoniaMOACS
// only lays the initial pheromone. A generator state still equal to the seed, 31, shows that
// nothing was drawn.
class ColoniaMOACSPrueba : public ::testing::Test {
 protected:
  void SetUp() override {
    t_tablero t = TableroLlano(10, 12);
    t[1][1].marca = MARCA_ORIGEN;
    t[8][10].marca = MARCA_DESTINO;
    PrepararEstado(st_, t, m_);
    st_.num_hormigas = 6;
    st_.num_iteraciones = 0;
    st_.hormigas.assign(6, t_hormiga{});
    st_.rnd.Semilla(31);
  }
  bool Uniforme(const t_tabla_movimientos& t, double v) {
    for (double x : t.Valores())
      if (x != v) return false;
    return true;
  }
  ConfiguracionDePrueba config_;
  t_estado_KOLV st_;
  MensajesRegistrados m_;
};

TEST_F(ColoniaMOACSPrueba, FeromonaInicialSegunLambda) {
  struct t_caso {
    float lambda;
    float tau0;
  };
  // N is the 10 x 12 cells of the board. The expected values follow 1 / (5^λ · 8^(1-λ) · N): λ = 1
  // gives 1/600, λ = 0 gives 1/960 and λ = 0.5 gives 1/(√40 · 120), about 0.00132. Each is worked
  // out in long double and narrowed to float once, because the comparison below is exact.
  const ld N = 120;
  for (const t_caso& c :
       {t_caso{0.5f, static_cast<float>(1.0L / (sqrtl(40.0L) * N))},
        t_caso{1.0f, static_cast<float>(1.0L / (5.0L * N))}, t_caso{0.0f, static_cast<float>(1.0L / (8.0L * N))}}) {
    st_.lambda = c.lambda;
    ColoniaMOACS(st_);
    EXPECT_EQ(st_.tau0_unica, c.tau0) << c.lambda;
    EXPECT_TRUE(Uniforme(st_.feromona_r, c.tau0));
    EXPECT_TRUE(Uniforme(st_.feromona_s, -1.0)) << "the health table is not MOACS's";
  }
}

TEST_F(ColoniaMOACSPrueba, SinSolucionesSoloCambianLasHuellasDeLasHormigas) {
  // Not even one step affordable: the ants never leave the origin, nothing is walked or penalised.
  st_.recursos_unidad = 0.5;
  st_.num_iteraciones = 4;
  ColoniaMOACS(st_);
  EXPECT_EQ(st_.frente.num, 0);
  EXPECT_TRUE(Uniforme(st_.feromona_r, st_.tau0_unica));
  EXPECT_EQ(st_.rnd.Estado(), 31u) << "no step, no draw";
}

TEST_F(ColoniaMOACSPrueba, ConPLBDLaLambdaVuelveAlAcabarCadaIteracion) {
  st_.orden_lambda = "pLBD";
  st_.lambda = 0.7f;
  st_.num_iteraciones = 2;
  std::vector<float> vistas;
  // Called once per iteration, so two iterations leave two entries; each must already show the
  // bar's 0.7 and not the λ of the last ant.
  st_.continuar = [&](int32_t) {
    vistas.push_back(st_.lambda);
    return true;
  };
  ColoniaMOACS(st_);
  EXPECT_EQ(vistas, (std::vector<float>{0.7f, 0.7f})) << "restored before the end of each iteration";
  EXPECT_EQ(st_.lambda, 0.7f);
  EXPECT_EQ(st_.hormiga_actual, 5);
}

TEST_F(ColoniaMOACSPrueba, UnCandidatoSinPesoSeTomaSinSortear) {
  FeromonaInicial(st_);
  const t_celda c = st_.escenario.tablero[4][4];
  t_alcanzables cand;
  ASSERT_EQ(Alcanzables(st_, c, false, {}, 1000, 2000, 0, cand), 6);
  st_.feromona_r.Mov(c, cand[0]) = 0;
  st_.feromona_r.Mov(c, cand[1]) = 0;
  // Only cand[0] is offered: it is returned in spite of its zero pheromone, with the generator
  // still at 31 and no message recorded.
  EXPECT_EQ(Regla(st_, c, cand, 1), 0);
  EXPECT_EQ(st_.rnd.Estado(), 31u);
  EXPECT_TRUE(m_.textos.empty());
  // Two candidates without weight: the draws are made; exploitation takes the first, a roulette
  // takes the last, and both say that they found nothing.
  for (int32_t semilla = 1; semilla <= 40; ++semilla) {
    st_.rnd.Semilla(semilla);
    // The copy makes the rule's first draw ahead of it and so foretells the branch: above q0 the
    // roulette, otherwise exploitation.
    Aleatorio copia = st_.rnd;
    const bool ruleta = copia.Real() > t_configuracion{}.q0;
    m_.textos.clear();
    const int32_t k = Regla(st_, c, cand, 2);
    EXPECT_EQ(k, ruleta ? 1 : 0) << semilla;
    EXPECT_EQ(m_.textos, std::vector<std::string>{TEXTO_SIN_NODO}) << semilla;
  }
}

TEST_F(ColoniaMOACSPrueba, LaActualizacionLocalTiraHaciaElTau0Actual) {
  st_.lambda = 0.5f;
  ColoniaMOACS(st_);
  // Changed after the colony laid about 0.00132 everywhere, so a pull towards the value of the
  // start would give another result. 0.25 is exact in float, which lets the expected value be
  // written as 0.25L.
  st_.tau0_unica = 0.25f;
  const t_celda a = st_.escenario.tablero[2][2], b = st_.escenario.tablero[2][3];
  const double antes = st_.feromona_r.Mov(a, b);
  const ld rho = t_configuracion{}.RHO;
  ActualizacionLocalMOACS(st_, a, b);
  EXPECT_EQ(st_.feromona_r.Mov(a, b), static_cast<double>((1 - rho) * antes + rho * 0.25L));
  EXPECT_EQ(st_.feromona_s.Mov(a, b), -1.0);
}

// A whole run on a generated map: the initial value only rises, and a rise wipes the board.
using EjecucionMOACS = EjecucionSobreMapa<14, 8, 30, 8>;

TEST_F(EjecucionMOACS, Tau0NuncaBajaYSubirloReiniciaElTablero) {
  for (const char* orden : {"aLBD", "pLBD"}) {
    SCOPED_TRACE(orden);
    p_.orden_lambda = orden;
    float anterior = 0;
    int subidas = 0, depositos = 0;
    // Set again for each order because it captures this pass's counters by reference.
    st_.continuar = [&](int32_t) {
      EXPECT_GE(st_.tau0_unica, anterior);
      bool uniforme = true;
      for (double v : st_.feromona_r.Valores()) uniforme = uniforme && v == st_.tau0_unica;
      // The first call finds anterior at 0 and is not counted as a rise: going from nothing to the
      // first tau0 is no restart.
      if (st_.tau0_unica > anterior && anterior != 0) {
        ++subidas;
        EXPECT_TRUE(uniforme) << "a restart leaves every value at the new tau0";
      } else if (st_.frente.num > 0) {
        // Counts the calls without a restart that find solutions in the front. Both counters must
        // end above zero, or the run would not have gone through both situations.
        ++depositos;
      }
      anterior = st_.tau0_unica;
      return true;
    };
    ASSERT_GT(EjecutarMOACS(st_, p_), 0);
    EXPECT_GT(subidas, 0);
    EXPECT_GT(depositos, 0);
  }
}

TEST_F(EjecucionMOACS, GuardaLaReglaDeLaEjecucionAnteriorYNoLaSuya) {
  p_.regla = "RD";  // not a parameter of MOACS
  ASSERT_GT(EjecutarMOACS(st_, p_), 0);
  EXPECT_TRUE(ExisteFichero("[m] MejoresF_MOACS__aLBD_30it8h_rs.txt"));
  // Stands in for an earlier run that left its rule in the state. The report names then carry RT
  // and come as a (+r) and (+s) pair, where the first run, with no rule kept, wrote a single name
  // without either.
  st_.regla = "RT";
  p_.orden_lambda = "pLBD";
  ASSERT_GT(EjecutarMOACS(st_, p_), 0);
  EXPECT_TRUE(ExisteFichero("[m] MejoresF_MOACS_(+r)_RT_pLBD_30it8h_rs.txt"));
  EXPECT_TRUE(ExisteFichero("[m] MejoresF_MOACS_(+s)_RT_pLBD_30it8h_rs.txt"));
  EXPECT_EQ(st_.lambda, 0.5f);
  EXPECT_FALSE(st_.escenario.modo_mono);
}

}  // namespace
