// The ant walk: candidate cells, the two choice rules, the roulette and the pheromone changes.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "colony/BiAnt.h"
#include "colony/Colonia.h"
#include "colony/Construccion.h"
#include "colony/MOACS.h"
#include "colony/Mono.h"
#include "tests/comun/EstadoPrueba.h"

namespace {

// KOLV's two rules as the walk calls them, with the exponents of the current ant.
void ReglaTransicion(t_estado_KOLV& st, const t_celda& actual, const t_alcanzables& candidatos, int32_t m,
                     t_celda& siguiente) {
  const t_exponentes_RT ex = ExponentesRT(st.escenario.configuracion, LambdaHormiga(st));
  siguiente = candidatos[IndiceReglaTransicion(st, ex, actual, candidatos, m)];
}
void RuletaDominancia(t_estado_KOLV& st, const t_celda& actual, const t_alcanzables& candidatos, int32_t m,
                      t_celda& siguiente) {
  siguiente = candidatos[IndiceRuletaDominancia(st, actual, candidatos, m)];
}

// Tests one ant's walk from its parts upwards. Alcanzables lists the cells that can be entered,
// ReglaTransicion or RuletaDominancia picks one by exploitation or through a roulette, and
// ActualizacionLocal or PenalizarArco changes the pheromone of the moves; the last tests let
// ConstruirCamino chain these steps. PrepararEstado comes before any walk, and FeromonaInicial
// wherever tau0 matters. Several tests copy the generator before a call and replay its draws, so
// both the choice and the number of draws are checked. Positions are listed as (x, y), while the
// board is indexed [y][x].
std::vector<std::pair<int, int>> Posiciones(const t_alcanzables& l) {
  std::vector<std::pair<int, int>> v;
  for (const t_celda& c : l) v.emplace_back(c.x, c.y);
  return v;
}

class Construccion : public ::testing::Test {
 protected:
  ConfiguracionDePrueba config;
  MensajesRegistrados mensajes;
  t_estado_KOLV st;
};

TEST_F(Construccion, PosicionEnCaminoMiraSoloLasPrimerasN) {
  // (1, 0) appears at indices 1 and 3 and the first match is returned. A cell at index 2 is found
  // only when n is at least 3.
  const t_camino camino = {CeldaNormal(0, 0), CeldaNormal(1, 0), CeldaNormal(2, 0), CeldaNormal(1, 0)};
  EXPECT_EQ(PosicionEnCamino(CeldaNormal(1, 0), camino, 4), 1);
  EXPECT_EQ(PosicionEnCamino(CeldaNormal(2, 0), camino, 2), -1);
  EXPECT_EQ(PosicionEnCamino(CeldaNormal(2, 0), camino, 3), 2);
  EXPECT_EQ(PosicionEnCamino(CeldaNormal(5, 5), camino, 4), -1);
  EXPECT_EQ(PosicionEnCamino(CeldaNormal(0, 0), camino, 0), -1);
}

TEST_F(Construccion, AlcanzablesEnOrdenDeVentanaYConSusCondiciones) {
  t_tablero t = TableroLlano(3, 5);
  PrepararEstado(st, t, mensajes);
  const t_celda actual = t[1][2];  // even column
  t_alcanzables lista;
  const t_camino solo = {actual};
  EXPECT_EQ(Alcanzables(st, actual, true, solo, 1000, 2000, 1, lista), 6);
  EXPECT_EQ(Posiciones(lista), (std::vector<std::pair<int, int>>{{1, 0}, {2, 0}, {3, 0}, {1, 1}, {3, 1}, {2, 2}}));
  // Odd column: the lower corners are neighbours, the upper ones are not.
  EXPECT_EQ(Alcanzables(st, t[1][1], false, solo, 1000, 2000, 1, lista), 6);
  EXPECT_EQ(Posiciones(lista), (std::vector<std::pair<int, int>>{{1, 0}, {0, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}}));
  // A corner of the grid.
  EXPECT_EQ(Alcanzables(st, t[0][0], false, solo, 1000, 2000, 1, lista), 2);
  EXPECT_EQ(Posiciones(lista), (std::vector<std::pair<int, int>>{{1, 0}, {0, 1}}));

  // Each edit removes one of the six neighbours: (3, 0) is an obstacle, (1, 1) is three levels up
  // and (2, 2) holds an enemy. The path takes (2, 0), leaving (1, 0) and (3, 1).
  PonerTerreno(t, 0, 3, TIPO_OBSTACULO);
  t[1][1].altura = 3;
  t[2][2].marca = MARCA_ENEMIGO;
  PrepararEstado(st, t, mensajes);
  const t_camino camino = {actual, t[0][2]};
  EXPECT_EQ(Alcanzables(st, actual, true, camino, 1000, 2000, 2, lista), 2);
  EXPECT_EQ(Posiciones(lista), (std::vector<std::pair<int, int>>{{1, 0}, {3, 1}}));
  // Only the first n cells of the path count, and none without the path check.
  EXPECT_EQ(Alcanzables(st, actual, true, camino, 1000, 2000, 1, lista), 3);
  EXPECT_EQ(Alcanzables(st, actual, false, camino, 1000, 2000, 2, lista), 3);
  // A step of exactly two levels is allowed.
  st.escenario.tablero[1][1].altura = 2;
  // (1, 1) joins the two cells found before, so the height limit itself is still passable.
  EXPECT_EQ(Alcanzables(st, actual, true, camino, 1000, 2000, 2, lista), 3);
}

TEST_F(Construccion, LosPresupuestosSeComparanEstrictamente) {
  PrepararEstado(st, TableroLlano(1, 3), mensajes);
  const t_celda actual = st.escenario.tablero[0][1];
  const t_camino camino = {actual};
  t_alcanzables lista;
  struct Caso {
    double salud, recursos;
    int candidatos;
  };
  // The step cost is a float 0.1 widened to double, slightly more than the double 0.1. A health
  // budget written as 0.1 is therefore too small for one step.
  const double salud_normal = static_cast<double>(0.1f);
  // nextafter gives the smallest double above the cost. Budgets equal to the cost admit nobody and
  // one unit in the last place more admits both neighbours, which pins down a strict comparison
  // for each budget.
  const Caso casos[] = {
      {0.1, 2000, 0},  // 0.100000001490116 is not below 0.1
      {salud_normal, 2000, 0},
      {std::nextafter(salud_normal, 1.0), 2000, 2},
      {1000, 1.0, 0},
      {1000, std::nextafter(1.0, 2.0), 2},
      {0, 0, 0},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(Alcanzables(st, actual, true, camino, c.salud, c.recursos, 1, lista), c.candidatos)
        << c.salud << " " << c.recursos;
}

TEST_F(Construccion, UnSoloCandidatoSaleSiempre) {
  PrepararEstado(st, TableroLlano(1, 3), mensajes);
  FeromonaInicial(st);
  const t_celda actual = st.escenario.tablero[0][0];
  t_alcanzables lista;
  ASSERT_EQ(Alcanzables(st, actual, true, {actual}, 1000, 2000, 1, lista), 1);
  for (float q0 : {0.0f, 0.4f, 1.0f}) {
    config.c.q0 = q0;
    config.Aplicar(st);
    for (int32_t semilla : {1, 7777, 123456, -5}) {
      for (const char* regla : {"RT", "RD"}) {
        st.rnd.Semilla(semilla);
        t_celda siguiente{};
        if (std::string(regla) == "RT")
          ReglaTransicion(st, actual, lista, 1, siguiente);
        else
          RuletaDominancia(st, actual, lista, 1, siguiente);
        EXPECT_TRUE(MismaPosicion(siguiente, st.escenario.tablero[0][1]));
      }
    }
  }
  EXPECT_TRUE(mensajes.textos.empty());
}

// Draws that one step of a rule makes, replayed on a copy of the generator: the q0 test, then for
// a roulette the draws until a positive one; returns that number, or -1 for exploitation.
double RepetirSorteo(Aleatorio& g, float q0) {
  const double r = g.Real();
  // A draw equal to q0 counts as exploitation. This is why q0 = 1 never reaches the roulette.
  if (!(r > q0)) return -1;
  double r2;
  // A zero is drawn again, as Ruleta does; accepting it here would put the copy one draw behind
  // the real generator.
  do r2 = g.Real();
  while (!(r2 > 0));
  return r2;
}

TEST_F(Construccion, RuletaDeLaReglaDeTransicion) {
  // Two candidates whose weights are 1 and 3: the probabilities are 1/4 and 3/4.
  PrepararEstado(st, TableroLlano(3, 3), mensajes);
  std::fill(st.feromona_r.Valores().begin(), st.feromona_r.Valores().end(), 1.0);
  std::fill(st.feromona_s.Valores().begin(), st.feromona_s.Valores().end(), 1.0);
  std::fill(st.heuristica_r.Valores().begin(), st.heuristica_r.Valores().end(), 1.0);
  std::fill(st.heuristica_s.Valores().begin(), st.heuristica_s.Valores().end(), 1.0);
  const t_celda actual = st.escenario.tablero[0][0];
  t_alcanzables lista;
  ASSERT_EQ(Alcanzables(st, actual, false, {}, 1000, 2000, 0, lista), 2);
  st.feromona_r.Mov(actual, lista[1]) = 3.0;  // weight 3 with ALPHA 1 and λ 1
  st.lambda = 1.0f;
  for (float q0 : {0.0f, 0.4f}) {
    config.c.q0 = q0;
    config.Aplicar(st);
    int vistos[2] = {0, 0};
    for (int32_t semilla = 0; semilla < 400; ++semilla) {
      st.rnd.Semilla(semilla);
      Aleatorio copia = st.rnd;
      const double r2 = RepetirSorteo(copia, q0);
      t_celda siguiente{};
      ReglaTransicion(st, actual, lista, 2, siguiente);
      const int esperado = r2 < 0 ? 1 : (r2 <= 0.25 ? 0 : 1);
      EXPECT_TRUE(MismaPosicion(siguiente, lista[esperado])) << semilla;
      EXPECT_EQ(st.rnd.Estado(), copia.Estado()) << semilla;
      ++vistos[esperado];
    }
    EXPECT_GT(vistos[0], 0);
    EXPECT_GT(vistos[1], vistos[0]);
  }
}

TEST_F(Construccion, ConQ0UnoSiempreElMejorYUnSoloSorteo) {
  PrepararEstado(st, TableroLlano(3, 3), mensajes);
  FeromonaInicial(st);
  config.c.q0 = 1.0f;
  config.Aplicar(st);
  const t_celda actual = st.escenario.tablero[1][1];
  t_alcanzables lista;
  const int m = Alcanzables(st, actual, false, {}, 1000, 2000, 0, lista);
  ASSERT_EQ(m, 6);
  st.heuristica_s.Mov(actual, lista[3]) = 50;  // the best health move, with λ 0.5 the best overall
  st.heuristica_s.Mov(actual, lista[4]) = 50;  // a tie: the first one wins
  for (int32_t semilla : {3, 77, 4242}) {
    st.rnd.Semilla(semilla);
    Aleatorio copia = st.rnd;
    copia.Real();
    t_celda siguiente{};
    ReglaTransicion(st, actual, lista, m, siguiente);
    EXPECT_TRUE(MismaPosicion(siguiente, lista[3]));
    EXPECT_EQ(st.rnd.Estado(), copia.Estado());
  }
}

TEST_F(Construccion, LambdaUnoSoloMiraLasTablasDeRecursos) {
  PrepararEstado(st, TableroLlano(3, 3), mensajes);
  FeromonaInicial(st);
  const t_celda actual = st.escenario.tablero[1][1];
  t_alcanzables lista;
  const int m = Alcanzables(st, actual, false, {}, 1000, 2000, 0, lista);
  // Records the choice for the same 200 seeds under a given λ. Coordinates stay below 3, so x * 10
  // + y identifies each cell without clashes.
  auto Elegidas = [&](float lambda) {
    st.lambda = lambda;
    std::vector<int> v;
    for (int32_t semilla = 0; semilla < 200; ++semilla) {
      st.rnd.Semilla(semilla);
      t_celda s{};
      ReglaTransicion(st, actual, lista, m, s);
      v.push_back(s.x * 10 + s.y);
    }
    return v;
  };
  const auto con_r = Elegidas(1.0f);
  const auto con_s = Elegidas(0.0f);
  // Upsetting the health tables changes nothing at λ 1, and the resources tables nothing at λ 0.
  for (int k = 0; k < m; ++k) {
    // The factors rise from 7 to 42 in one table and fall from 18 to 3 in the other, so the
    // candidates are not all scaled alike.
    st.feromona_s.Mov(actual, lista[k]) *= (k + 1) * 7;
    st.heuristica_s.Mov(actual, lista[k]) *= (m - k) * 3;
  }
  EXPECT_EQ(Elegidas(1.0f), con_r);
  // Guards the check above it: the changes are large enough to alter choices once λ lets the
  // health tables count.
  EXPECT_NE(Elegidas(0.0f), con_s);
  // Rebuilds the state so that the health tables are back at their starting values before the
  // resources tables are upset.
  PrepararEstado(st, TableroLlano(3, 3), mensajes);
  FeromonaInicial(st);
  for (int k = 0; k < m; ++k) {
    st.feromona_r.Mov(actual, lista[k]) *= (k + 1) * 7;
    st.heuristica_r.Mov(actual, lista[k]) *= (m - k) * 3;
  }
  EXPECT_EQ(Elegidas(0.0f), con_s);
  EXPECT_NE(Elegidas(1.0f), con_r);
}

TEST_F(Construccion, LambdaPorHormigaEnPLBD) {
  // In this mode λ is the ant's index over the number of ants minus one: ant 7 of 20 gets 7 / 19,
  // about 0.368, and the stored 0.3 is ignored. The other mode returns the stored value whatever
  // the ant.
  st.orden_lambda = "pLBD";
  st.num_hormigas = 20;
  st.lambda = 0.3f;
  st.hormiga_actual = 0;
  EXPECT_EQ(LambdaHormiga(st), 0.0f);
  st.hormiga_actual = 19;
  EXPECT_EQ(LambdaHormiga(st), 1.0f);
  st.hormiga_actual = 7;
  EXPECT_EQ(LambdaHormiga(st), static_cast<float>(7.0L / 19.0L));
  st.orden_lambda = "aLBD";
  EXPECT_EQ(LambdaHormiga(st), 0.3f);
}

TEST_F(Construccion, RuletaDeDominancia) {
  PrepararEstado(st, TableroLlano(3, 3), mensajes);
  std::fill(st.feromona_r.Valores().begin(), st.feromona_r.Valores().end(), 1.0);
  std::fill(st.feromona_s.Valores().begin(), st.feromona_s.Valores().end(), 1.0);
  const t_celda actual = st.escenario.tablero[1][1];
  t_alcanzables lista;
  const int m = Alcanzables(st, actual, false, {}, 1000, 2000, 0, lista);
  ASSERT_EQ(m, 6);
  // Mutually non-dominated: every score is 1, the exploitation takes the first, the roulette is uniform.
  for (int k = 0; k < m; ++k) {
    st.heuristica_r.Mov(actual, lista[k]) = 1 + k;
    st.heuristica_s.Mov(actual, lista[k]) = 6 - k;
  }
  config.c.q0 = 0.0f;
  config.Aplicar(st);
  int vistos[6] = {};
  for (int32_t semilla = 0; semilla < 600; ++semilla) {
    st.rnd.Semilla(semilla);
    Aleatorio copia = st.rnd;
    const double r2 = RepetirSorteo(copia, 0.0f);
    t_celda s{};
    RuletaDominancia(st, actual, lista, m, s);
    int esperado = 5;
    double suma = 0;
    for (int k = 0; k < m; ++k) {
      suma = static_cast<double>(static_cast<long double>(suma) + 1.0L / 6.0L);
      if (suma >= r2) {
        esperado = k;
        break;
      }
    }
    if (r2 < 0) esperado = 0;
    EXPECT_TRUE(MismaPosicion(s, lista[esperado])) << semilla;
    ++vistos[esperado];
  }
  for (int k = 0; k < m; ++k) EXPECT_GT(vistos[k], 60) << k;

  // One candidate better in both products than all others scores m and wins every exploitation.
  st.heuristica_r.Mov(actual, lista[4]) = 10;
  st.heuristica_s.Mov(actual, lista[4]) = 10;
  config.c.q0 = 1.0f;
  config.Aplicar(st);
  t_celda s{};
  RuletaDominancia(st, actual, lista, m, s);
  EXPECT_TRUE(MismaPosicion(s, lista[4]));
  // Equal products dominate nobody: scores of 1 and an exploitation that takes the first.
  for (int k = 0; k < m; ++k) st.heuristica_r.Mov(actual, lista[k]) = st.heuristica_s.Mov(actual, lista[k]) = 2;
  RuletaDominancia(st, actual, lista, m, s);
  EXPECT_TRUE(MismaPosicion(s, lista[0]));
}

TEST_F(Construccion, RuletaSinNodoAvisaYTomaElUltimo) {
  st.mensajes = &mensajes;
  const double ceros[3] = {0, 0, 0};
  st.rnd.Semilla(99);
  // The running sum stays at 0 and can't reach a positive draw, so the search runs off the end and
  // settles for the last index.
  EXPECT_EQ(Ruleta(st, ceros, 3, 1.0), 2);
  ASSERT_EQ(mensajes.textos.size(), 1u);
  EXPECT_EQ(mensajes.textos[0], "ERROR: No se ha encontrado un nodo al que pasar de la lista de candidatos");
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Comparisons with NaN are false: the sum never reaches the draw, and no later element counts as
  // greater, so the roulette ends on the last index and IndiceMayor stays on the first.
  const double raros[2] = {nan, nan};
  EXPECT_EQ(Ruleta(st, raros, 2, nan), 1);
  EXPECT_EQ(IndiceMayor(raros, 2), 0);
  EXPECT_EQ(IndiceMayor(ceros, 3), 0);
  // A draw of exactly 0 is repeated: from this state the next draw is 0, the one after 1 / 2^32.
  const double uno[1] = {1};
  st.rnd.Semilla(649090867);
  EXPECT_EQ(Ruleta(st, uno, 1, 1.0), 0);
  EXPECT_EQ(st.rnd.Estado(), 1u);
}

TEST_F(Construccion, PesosCeroEnRT) {
  // ALPHA 255 on floor-level pheromone underflows every weight: S is taken as 1, the exploitation
  // takes the first candidate and the roulette falls to the last one, each with the message.
  PrepararEstado(st, TableroLlano(3, 3), mensajes);
  std::fill(st.feromona_r.Valores().begin(), st.feromona_r.Valores().end(), 1e-20);
  std::fill(st.feromona_s.Valores().begin(), st.feromona_s.Valores().end(), 1e-20);
  config.c.ALPHA = 255;
  config.c.q0 = 1.0f;
  config.Aplicar(st);
  const t_celda actual = st.escenario.tablero[1][1];
  t_alcanzables lista;
  const int m = Alcanzables(st, actual, false, {}, 1000, 2000, 0, lista);
  t_celda s{};
  ReglaTransicion(st, actual, lista, m, s);
  EXPECT_TRUE(MismaPosicion(s, lista[0]));
  EXPECT_EQ(mensajes.textos, std::vector<std::string>{TEXTO_SIN_NODO});
  config.c.q0 = 0.0f;
  config.Aplicar(st);
  st.rnd.Semilla(5);
  ReglaTransicion(st, actual, lista, m, s);
  EXPECT_TRUE(MismaPosicion(s, lista[m - 1]));
  EXPECT_EQ(mensajes.textos, (std::vector<std::string>{TEXTO_SIN_NODO, TEXTO_SIN_NODO}));
}

// Each move's approximate "RT" weight is remembered by the bits of its four values and the keys
// of its exponents: random changes to one of them (values at the ends of double's range too), to λ,
// the exponents, q0 and the λ order, against the literal form fed the same changes, through the
// rules of KOLV and BiAnt, choice by choice and draw by draw.
TEST_F(Construccion, ElPesoRecordadoDeCadaMovimientoSigueSusValores) {
  PrepararEstado(st, TableroLlano(3, 3), mensajes);
  FeromonaInicial(st);
  MensajesRegistrados mensajes_literal;
  t_estado_KOLV literal = st;
  literal.forma_literal = true;
  literal.mensajes = &mensajes_literal;
  st.potencias.Reservar(st.feromona_r.Entradas());
  st.rnd.Semilla(4242);
  literal.rnd.Semilla(4242);
  const t_celda actual = st.escenario.tablero[1][1];
  t_alcanzables lista;
  const int32_t m = Alcanzables(st, actual, false, {}, 1000, 2000, 0, lista);
  ASSERT_EQ(m, 6);
  Aleatorio azar;
  azar.Semilla(31);
  // Mostly values and exponents whose weights the decision can take, so that a stale one shows.
  const double valores[] = {0.0, 1e-300, 1e-20, 1e300, 0.1, 0.2, 0.3, 0.5, 0.7, 1.0, 1.5, 2.0, 3.0, 5.0};
  const uint8_t exponentes[] = {0, 1, 1, 2, 2, 3, 18, 255};
  const float lambdas[] = {0.0f, 0.3f, 0.5f, 1.0f};
  const float q0s[] = {0.0f, 0.4f, 1.0f};
  for (int paso = 0; paso < 1500; ++paso) {
    const t_celda& b = lista[azar.Random(6)];
    const double v = valores[azar.Random(14)];
    switch (azar.Random(8)) {
      case 0: st.feromona_r.Mov(actual, b) = literal.feromona_r.Mov(actual, b) = v; break;
      case 1: st.feromona_s.Mov(actual, b) = literal.feromona_s.Mov(actual, b) = v; break;
      case 2: st.heuristica_r.Mov(actual, b) = literal.heuristica_r.Mov(actual, b) = v; break;
      case 3: st.heuristica_s.Mov(actual, b) = literal.heuristica_s.Mov(actual, b) = v; break;
      case 4: st.lambda = literal.lambda = lambdas[azar.Random(4)]; break;
      case 5:
        config.c.ALPHA = exponentes[azar.Random(8)];
        config.c.BETA = exponentes[azar.Random(8)];
        config.c.q0 = q0s[azar.Random(3)];
        config.Aplicar(st), config.Aplicar(literal);
        break;
      case 6: st.orden_lambda = literal.orden_lambda = azar.Random(4) ? "aLBD" : "pLBD"; break;
      default: break;  // the same values again: only the memo answers
    }
    st.hormiga_actual = literal.hormiga_actual = int32_t(azar.Random(20));
    const t_exponentes_RT ex = ExponentesRT(st.escenario.configuracion, LambdaHormiga(st));
    const bool biant = azar.Random(2) != 0;
    const int32_t rapido =
        biant ? IndiceReglaBiAnt(st, ex, actual, lista, m) : IndiceReglaTransicion(st, ex, actual, lista, m);
    ASSERT_EQ(rapido, biant ? IndiceReglaBiAnt(literal, ex, actual, lista, m)
                            : IndiceReglaTransicion(literal, ex, actual, lista, m))
        << paso;
    ASSERT_EQ(st.rnd.Estado(), literal.rnd.Estado()) << paso;
  }
  EXPECT_EQ(mensajes.textos, mensajes_literal.textos);
  // The walks' memo was in use.
  EXPECT_GT(st.potencias.pesos_rt.Paginas(), 0u);
}

TEST_F(Construccion, ActualizacionLocalYPenalizacion) {
  PrepararEstado(st, TableroLlano(1, 3), mensajes);
  FeromonaInicial(st);
  const t_celda a = st.escenario.tablero[0][0], b = st.escenario.tablero[0][1];
  // Different values in the two tables show that each is drawn towards its own tau0. On three
  // cells tau0_r is 1/15, so 0.5 becomes 0.45 + 0.0067, about 0.4567.
  st.feromona_r.Mov(a, b) = 0.5;
  st.feromona_s.Mov(a, b) = 0.25;
  ActualizacionLocal(st, a, b);
  using ld = long double;
  const ld rho = 0.1f;
  EXPECT_EQ(st.feromona_r.Mov(a, b), double((1 - rho) * 0.5L + rho * ld(st.tau0_r)));
  EXPECT_EQ(st.feromona_s.Mov(a, b), double((1 - rho) * 0.25L + rho * ld(st.tau0_s)));
  // Nothing else moves; the reverse move is its own entry.
  EXPECT_EQ(st.feromona_r.Mov(b, a), st.tau0_r);

  const double factor = FactorPenalizacion(0.1f);
  // With RHO at 0.1 the factor is 1 - 0.9, about 0.1, so a penalised move keeps a tenth of its
  // pheromone.
  EXPECT_EQ(factor, double(1.0L - 9.0L * ld(0.1f)));
  st.feromona_r.Mov(a, b) = 1.0;
  // Chosen just above the floor: a tenth of it is 1.5e-21, which has to be lifted to 1e-20.
  st.feromona_s.Mov(a, b) = 1.5e-20;
  PenalizarArco(st, a, b, factor);
  EXPECT_EQ(st.feromona_r.Mov(a, b), double(ld(factor)));
  EXPECT_EQ(st.feromona_s.Mov(a, b), 1e-20);  // floor
  // RHO of 1/9 or more: the factor is zero or negative and the pheromone ends at the floor.
  for (float rho_alto : {1.0f / 9.0f, 0.2f, 1.0f}) {
    // Set again on each pass because the previous one left the floor behind. With RHO 0.2 the
    // factor is -0.8 and 0.3 would turn into -0.24 without the floor.
    st.feromona_r.Mov(a, b) = 0.3;
    PenalizarArco(st, a, b, FactorPenalizacion(rho_alto));
    EXPECT_EQ(st.feromona_r.Mov(a, b), 1e-20) << rho_alto;
  }
}

// A corridor of one row: every cell has only its left and right neighbours.
t_tablero Pasillo(int columnas) {
  t_tablero t = TableroLlano(1, columnas);
  t[0][0].marca = MARCA_ORIGEN;
  t[0][columnas - 1].marca = MARCA_DESTINO;
  return t;
}

TEST_F(Construccion, HormigaQueLlegaPagaYActualiza) {
  PrepararEstado(st, Pasillo(5), mensajes);
  FeromonaInicial(st);
  t_hormiga h;
  h.salud = 1000;
  h.recursos = 2000;
  st.rnd.Semilla(7777);
  ASSERT_TRUE(ConstruirCamino(st, h, st.escenario.origen, st.escenario.destino));
  ASSERT_EQ(h.solucion.camino.size(), 5u);
  for (int x = 0; x < 5; ++x) EXPECT_EQ(h.solucion.camino[x].x, x);
  double salud = 1000;
  for (int k = 0; k < 4; ++k) salud = double((long double)salud - (long double)static_cast<double>(0.1f));
  EXPECT_EQ(h.salud, salud);
  EXPECT_EQ(h.recursos, 1996.0);
  using ld = long double;
  const double tocada = double((1 - ld(0.1f)) * ld(st.tau0_r) + ld(0.1f) * ld(st.tau0_r));
  for (int x = 0; x < 4; ++x) {
    EXPECT_EQ(st.feromona_r.Mov(h.solucion.camino[x], h.solucion.camino[x + 1]), tocada);
    EXPECT_EQ(st.feromona_r.Mov(h.solucion.camino[x + 1], h.solucion.camino[x]), st.tau0_r);
  }
  // Every step makes one draw (q0 test) and, for a roulette, the draws until a positive one.
  Aleatorio copia;
  copia.Semilla(7777);
  const float q0 = t_configuracion{}.q0;
  for (int k = 0; k < 4; ++k) RepetirSorteo(copia, q0);
  EXPECT_EQ(st.rnd.Estado(), copia.Estado());
}

TEST_F(Construccion, HormigaAtascadaPenalizaSuCamino) {
  t_tablero t = Pasillo(6);
  // The obstacle in column 3 stops the ant at column 2, and it can't turn back over its own path,
  // which therefore holds three cells and two moves.
  PonerTerreno(t, 0, 3, TIPO_OBSTACULO);
  PrepararEstado(st, t, mensajes);
  FeromonaInicial(st);
  t_hormiga h;
  h.salud = 1000;
  h.recursos = 2000;
  EXPECT_FALSE(ConstruirCamino(st, h, st.escenario.origen, st.escenario.destino));
  ASSERT_EQ(h.solucion.camino.size(), 3u);
  using ld = long double;
  const double tocada = double((1 - ld(0.1f)) * ld(st.tau0_r) + ld(0.1f) * ld(st.tau0_r));
  // Order matters for the exact value: each move gets its local update while the ant walks, and
  // the penalty multiplies that result once it is stuck.
  const double penalizada = double(ld(FactorPenalizacion(0.1f)) * ld(tocada));
  EXPECT_EQ(st.feromona_r.Mov(t[0][0], t[0][1]), penalizada);
  EXPECT_EQ(st.feromona_r.Mov(t[0][1], t[0][2]), penalizada);
  EXPECT_EQ(st.feromona_r.Mov(t[0][2], t[0][3]), st.tau0_r);
}

// MOACS and monoKOLV read feromona_r alone: their stuck ants penalise it at their own rates (RHO,
// PHI), and leave feromona_s as the colonies set it.
// The table of fixed moves gives each move's place in the move tables and its cell's stamp, on a
// grid of odd shape and with obstacles, at every cell.
TEST_F(Construccion, LosPasosFijosDanLosLugaresDeLasTablas) {
  t_tablero t = TableroLlano(7, 300);
  for (int32_t x = 0; x < 300; x += 7) PonerTerreno(t, x % 7, x, TIPO_OBSTACULO);
  t[0][0].marca = MARCA_ORIGEN;
  t[6][299].marca = MARCA_DESTINO;
  PrepararEstado(st, t, mensajes);
  st.vecindad.Construir(st.escenario);
  int32_t pasos = 0;
  for (const auto& fila : st.escenario.tablero)
    for (const t_celda& c : fila) {
      const t_movidas* m = st.vecindad.Movidas(st.escenario, c);
      ASSERT_NE(m, nullptr);
      for (int32_t k = 0; k < m->num; ++k, ++pasos) {
        const t_paso& p = m->paso[std::size_t(k)];
        ASSERT_EQ(p.mov, st.feromona_r.IndiceMov(c, p.fila, p.columna)) << c.x << "," << c.y << " " << k;
        ASSERT_EQ(p.lugar, std::size_t(p.fila) * 300 + std::size_t(p.columna));
      }
    }
  EXPECT_GT(pasos, 7 * 300 * 4);
}

TEST_F(Construccion, HormigaAtascadaDeUnaFeromonaPenalizaSoloLaSuya) {
  using ld = long double;
  struct t_caso {
    const char* nombre;
    bool (*construir)(t_estado_KOLV&, t_hormiga&, const t_celda&, const t_celda&);
    float rho, phi, tasa;
  };
  for (const t_caso& c : {t_caso{"MOACS", ConstruirCaminoMOACS, 0.05f, 0.3f, 0.05f},
                          t_caso{"monoKOLV", ConstruirCaminoMono, 0.3f, 0.05f, 0.05f}}) {
    SCOPED_TRACE(c.nombre);
    t_tablero t = Pasillo(6);
    PonerTerreno(t, 0, 3, TIPO_OBSTACULO);
    PrepararEstado(st, t, mensajes);
    st.escenario.configuracion.RHO = c.rho;
    st.escenario.configuracion.PHI = c.phi;
    st.tau0_unica = 0.125f;
    InicializarFeromona(st, 0.5f, -1.0f);
    t_hormiga h;
    h.salud = 1000;
    h.recursos = 2000;
    EXPECT_FALSE(c.construir(st, h, st.escenario.origen, st.escenario.destino));
    ASSERT_EQ(h.solucion.camino.size(), 3u);
    const double tocada = double((1 - ld(c.tasa)) * 0.5L + ld(c.tasa) * 0.125L);
    const double penalizada = double(ld(FactorPenalizacion(c.tasa)) * ld(tocada));
    EXPECT_EQ(st.feromona_r.Mov(t[0][0], t[0][1]), penalizada);
    EXPECT_EQ(st.feromona_r.Mov(t[0][1], t[0][2]), penalizada);
    EXPECT_EQ(st.feromona_r.Mov(t[0][2], t[0][3]), 0.5);
    for (double v : st.feromona_s.Valores()) ASSERT_EQ(v, -1.0);
  }
}

TEST_F(Construccion, HormigaAtascadaEnElOrigenNoPenalizaNada) {
  t_tablero t = Pasillo(4);
  PonerTerreno(t, 0, 1, TIPO_OBSTACULO);
  PrepararEstado(st, t, mensajes);
  FeromonaInicial(st);
  const std::vector<double> antes_r = st.feromona_r.Copia(), antes_s = st.feromona_s.Copia();
  t_hormiga h;
  h.salud = 1000;
  h.recursos = 2000;
  const uint32_t estado = st.rnd.Estado();
  EXPECT_FALSE(ConstruirCamino(st, h, st.escenario.origen, st.escenario.destino));
  EXPECT_EQ(h.solucion.camino.size(), 1u);
  EXPECT_EQ(st.feromona_r.Copia(), antes_r);
  EXPECT_EQ(st.feromona_s.Copia(), antes_s);
  EXPECT_EQ(st.rnd.Estado(), estado);
  EXPECT_EQ(h.salud, 1000);
}

TEST_F(Construccion, SinPresupuestoNoSeEntraEnTerrenoNormal) {
  PrepararEstado(st, Pasillo(4), mensajes);
  FeromonaInicial(st);
  t_hormiga h;
  // Less than the widened float cost of a step, so the resources left over don't help and the ant
  // never leaves the start.
  h.salud = 0.1;
  h.recursos = 2000;
  EXPECT_FALSE(ConstruirCamino(st, h, st.escenario.origen, st.escenario.destino));
  EXPECT_EQ(h.solucion.camino.size(), 1u);
  // Budget for exactly two steps: the ant gets stuck after them.
  h.salud = 1000;
  // The budget goes 2.5, 1.5, 0.5, and the last can't pay for a step costing 1. The same ant is
  // used again, and a length of 3 shows that its path restarts at the origin.
  h.recursos = 2.5;
  EXPECT_FALSE(ConstruirCamino(st, h, st.escenario.origen, st.escenario.destino));
  EXPECT_EQ(h.solucion.camino.size(), 3u);
  EXPECT_EQ(h.recursos, 0.5);
}

TEST_F(Construccion, NingunCaminoRepiteCelda) {
  t_tablero t = TableroLlano(6, 6);
  t[2][2].marca = MARCA_ORIGEN;
  t[5][5].marca = MARCA_DESTINO;
  PrepararEstado(st, t, mensajes);
  FeromonaInicial(st);
  for (const char* regla : {"RT", "RD"}) {
    // ConstruirCamino reads the rule from the state, so both ways of choosing go through the same
    // checks.
    st.regla = regla;
    for (int32_t semilla = 0; semilla < 50; ++semilla) {
      st.rnd.Semilla(semilla);
      t_hormiga h;
      h.salud = 1000;
      h.recursos = 2000;
      // Not every seed has to arrive: a walk can enclose itself. The start, the adjacency and the
      // absence of repeats are checked either way, the destination only on arrival.
      const bool llega = ConstruirCamino(st, h, st.escenario.origen, st.escenario.destino);
      const t_camino& p = h.solucion.camino;
      EXPECT_TRUE(MismaPosicion(p.front(), st.escenario.origen));
      if (llega) { EXPECT_TRUE(MismaPosicion(p.back(), st.escenario.destino)); }
      for (std::size_t i = 0; i < p.size(); ++i) {
        if (i > 0) { EXPECT_TRUE(SonVecinas(p[i - 1].y, p[i - 1].x, p[i].y, p[i].x, 6, 6)); }
        // The search returns the first match, so getting i back for cell i proves that no earlier
        // cell has the same position.
        EXPECT_EQ(PosicionEnCamino(p[i], p, static_cast<int32_t>(p.size())), static_cast<int32_t>(i));
      }
    }
  }
}

}  // namespace
