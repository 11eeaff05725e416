/*
 * Checks the movement costs, the obstacle rule, the three step heuristics and the evaluation of
 * whole paths, mostly against exact values worked out by hand. Celda builds single cells and
 * Escenario a flat board of them. A heuristic test then sets the destination, edits cells and
 * calls RellenarPeligro, in that order, because the danger grid is derived from the cells and does
 * not follow later edits. Expected values repeat the long double arithmetic and its rounding to
 * double, since EXPECT_EQ has no tolerance.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <vector>

#include "model/Configuracion.h"
#include "model/Costes.h"
#include "model/Formato.h"
#include "model/Numeros.h"

namespace {

// The terrain costs are looked up from tipo here and stored in the cell. A test that later changes
// only tipo keeps the old costs, so a different terrain needs a new Celda, while a change of
// altura takes effect at once.
t_celda Celda(int32_t x, int32_t y, uint8_t tipo = TIPO_NORMAL, int32_t altura = 0, double letalidad = 0) {
  t_celda c{};
  c.x = x;
  c.y = y;
  c.altura = altura;
  c.tipo = tipo;
  c.letalidad = letalidad;
  // Only a lethality above zero marks the cell; with 0 the mark stays as the zeroed struct leaves
  // it.
  if (letalidad > 0) c.marca = MARCA_LETALIDAD;
  c.coste_salud = CosteSaludTerreno(tipo);
  c.coste_recursos = CosteRecursosTerreno(tipo);
  return c;
}

// An open, level map of normal cells with danger filled as the preparation fills it.
t_escenario Escenario(int32_t filas, int32_t columnas) {
  // The destination is not set here: tests that call a heuristic must assign it themselves.
  t_escenario e;
  e.filas = filas;
  e.columnas = columnas;
  e.tablero = NuevoTablero(filas, columnas);
  for (int32_t y = 0; y < filas; ++y)
    for (int32_t x = 0; x < columnas; ++x) e.tablero[y][x] = Celda(x, y);
  // A zvo of 0 means fully exposed and 1 fully hidden, so by default every step pays the whole
  // exposure weight.
  e.zvo.assign(std::size_t(filas) * columnas, 0.0);
  // Zeros only give the grid its size; RellenarPeligro writes the real values once the cells are
  // final.
  e.peligro.assign(std::size_t(filas) * columnas, 0.0);
  return e;
}

// Danger is the health cost of entering a cell, taken from the cell to itself: terrain plus
// lethality, as 0.1 + 50 = 50.1. Call it again after changing a cell's health cost or lethality.
void RellenarPeligro(t_escenario& e) {
  for (int32_t y = 0; y < e.filas; ++y)
    for (int32_t x = 0; x < e.columnas; ++x) e.Peligro(y, x) = CosteSalud(e.tablero[y][x], e.tablero[y][x]);
}

class Costes : public ::testing::Test {
 protected:
  // The strings expected from FormatoGeneral use a decimal point, which is the separator of the C
  // locale.
  void SetUp() override { std::setlocale(LC_NUMERIC, "C"); }
};

// Climbing adds the full height difference to the terrain cost and descending adds half of it.
// Forest costs 3, so going up 2 gives 3 + 2 = 5 and going down 2 gives 3 + 1 = 4; water one level
// down gives 5 + 0.5 = 5.5. Health depends on the cell entered and not on the heights.
TEST_F(Costes, PasosSobreTerrenoYAlturas) {
  struct Caso {
    t_celda de, a;
    double recursos, salud;
  };
  // The costs are float constants widened to double, so 0.1f is 0.100000001490116 and an exact
  // comparison with 0.1 would fail. Water's 0.5 has an exact binary form and needs no cast.
  const double salud_normal = static_cast<double>(0.1f);
  const double salud_bosque = static_cast<double>(0.3f);
  const Caso casos[] = {
      {Celda(0, 0), Celda(1, 0), 1.0, salud_normal},
      {Celda(0, 0, TIPO_NORMAL, 0), Celda(1, 0, TIPO_BOSQUE, 2), 5.0, salud_bosque},
      {Celda(0, 0, TIPO_NORMAL, 2), Celda(1, 0, TIPO_BOSQUE, 0), 4.0, salud_bosque},
      {Celda(0, 0, TIPO_NORMAL, 0), Celda(1, 0, TIPO_AGUA, -1), 5.5, 0.5},
      {Celda(0, 0, TIPO_NORMAL, -3), Celda(1, 0, TIPO_NORMAL, 3), 7.0, salud_normal},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(CosteRecursos(c.de, c.a), c.recursos);
    EXPECT_EQ(CosteSalud(c.de, c.a), c.salud);
  }
  EXPECT_EQ(FormatoGeneral(CosteSalud(Celda(0, 0), Celda(1, 0))), "0.100000001490116");
}

TEST_F(Costes, LetalidadYPeligro) {
  const t_celda zona = Celda(1, 0, TIPO_NORMAL, 0, 50);
  EXPECT_EQ(FormatoGeneral(CosteSalud(Celda(0, 0), zona)), "50.1000000014901");
  EXPECT_EQ(FormatoGeneral(CosteSalud(zona, zona) * 8.0), "400.800000011921");

  // The danger term of the health heuristic is 1 / (peligro x 8) on the lethal cell.
  t_escenario e = Escenario(3, 3);
  e.destino = e.tablero[2][2];
  e.tablero[1][1] = Celda(1, 1, TIPO_NORMAL, 0, 50);
  RellenarPeligro(e);
  const t_configuracion cf;
  const long double distancia = 1.0L / static_cast<long double>(DistanciaCeldas(e.tablero[1][1], e.destino));
  const long double peligro = 1.0L / (static_cast<long double>(e.Peligro(1, 1)) * 8.0L);
  // The terms are added in long double and rounded once at the end; another order or an earlier
  // rounding could change the last bit.
  const double esperado = static_cast<double>(static_cast<long double>(cf.CTEPOND_N2_DANIO) * peligro +
                                              static_cast<long double>(cf.CTEPOND_N2_VO) * 0.0L +
                                              static_cast<long double>(cf.CTEPOND_N2_DISTANCIA_OBJ) * distancia);
  EXPECT_EQ(HeuristicaSalud(e, 0, 1, 2, 1), esperado);  // (0,1) -> (1,1), straight down
}

TEST_F(Costes, ObstaculosYSaltosDeAltura) {
  struct Caso {
    int32_t de, a;
    uint8_t tipo;
    bool obstaculo;
  };
  // The default limit is 2 and is inclusive: 0 to 2 passes, while 2 to -1 differs by 3 and blocks.
  // An unedited cell blocks through its extreme height alone, which is why two unedited cells,
  // with difference 0, do not block each other.
  const Caso casos[] = {
      {0, 2, TIPO_NORMAL, false},
      {0, 3, TIPO_NORMAL, true},
      {2, -1, TIPO_NORMAL, true},
      {-1, 1, TIPO_BOSQUE, false},
      {0, 0, TIPO_OBSTACULO, true},
      {ALTURA_SIN_EDITAR, 0, TIPO_NORMAL, true},
      {0, ALTURA_SIN_EDITAR, TIPO_AGUA, true},
      {ALTURA_SIN_EDITAR, ALTURA_SIN_EDITAR, TIPO_AGUA, false},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(EsObstaculo(Celda(0, 0, TIPO_NORMAL, c.de), Celda(1, 0, c.tipo, c.a), t_configuracion{}), c.obstaculo)
        << c.de << " -> " << c.a << " tipo " << int(c.tipo);
  }
  t_configuracion cf = ConfiguracionPorDefecto();
  cf.maxima_diferencia_altura = 3;
  EXPECT_FALSE(EsObstaculo(Celda(0, 0, TIPO_NORMAL, 0), Celda(1, 0, TIPO_NORMAL, 3), cf));
  cf.maxima_diferencia_altura = 0;
  EXPECT_TRUE(EsObstaculo(Celda(0, 0, TIPO_NORMAL, 0), Celda(1, 0, TIPO_NORMAL, 1), cf));
}

TEST_F(Costes, TramosDeCamino) {
  // A stretch from i to j pays for entering cells i + 1 to j, never for cell i itself. From 0 to 3
  // that is 4 + 5.5 + 1 = 10.5, from 1 to 3 it is 6.5, and a stretch whose end is not after its
  // start costs 0.
  const t_camino camino = {Celda(0, 0), Celda(1, 0, TIPO_BOSQUE, 1), Celda(2, 0, TIPO_AGUA, 0), Celda(3, 0)};
  EXPECT_EQ(CosteCaminoRecursos(camino, 0, 0), 0);
  EXPECT_EQ(CosteCaminoRecursos(camino, 2, 1), 0);
  EXPECT_EQ(CosteCaminoRecursos(camino, 0, 1), 4.0);
  EXPECT_EQ(CosteCaminoRecursos(camino, 0, 3), 4.0 + 5.5 + 1.0);
  EXPECT_EQ(CosteCaminoRecursos(camino, 1, 3), 5.5 + 1.0);
  // The running total goes back to double after each step, so the three-step value is built on the
  // already rounded s.
  const double s = static_cast<double>(static_cast<long double>(static_cast<double>(0.3f)) + 0.5L);
  EXPECT_EQ(CosteCaminoSalud(camino, 0, 2), s);
  EXPECT_EQ(CosteCaminoSalud(camino, 0, 3),
            static_cast<double>(static_cast<long double>(s) + static_cast<long double>(static_cast<double>(0.1f))));
}

TEST_F(Costes, MovimientosNoPermitidos) {
  t_escenario e = Escenario(4, 4);
  e.destino = e.tablero[3][3];
  e.tablero[1][2].tipo = TIPO_OBSTACULO;
  e.tablero[2][1].marca = MARCA_ENEMIGO;
  RellenarPeligro(e);
  using Heuristica = double (*)(const t_escenario&, int32_t, int32_t, int, int);
  // The arguments are row, column and a place (k, l) in the 3 x 3 window around the cell, so the
  // target is (row + k - 1, column + l - 1) and (1, 1) is the cell itself. Allowed moves must
  // score above the sentinel.
  for (Heuristica h : {Heuristica(HeuristicaRecursos), Heuristica(HeuristicaSalud), Heuristica(HeuristicaMono)}) {
    EXPECT_EQ(h(e, 1, 1, 1, 1), HEURISTICA_NO_PERMITIDA);  // the cell itself
    EXPECT_EQ(h(e, 1, 1, 0, 0), HEURISTICA_NO_PERMITIDA);  // odd column 1: (dy -1, dx -1) is no neighbour
    EXPECT_EQ(h(e, 1, 2, 2, 0), HEURISTICA_NO_PERMITIDA);  // even column 2: (dy +1, dx -1) is no neighbour
    EXPECT_EQ(h(e, 0, 0, 0, 1), HEURISTICA_NO_PERMITIDA);  // off the grid
    EXPECT_EQ(h(e, 1, 1, 1, 2), HEURISTICA_NO_PERMITIDA);  // into the obstacle at (1,2)
    EXPECT_EQ(h(e, 1, 2, 1, 0), HEURISTICA_NO_PERMITIDA);  // out of the obstacle
    EXPECT_EQ(h(e, 1, 1, 2, 1), HEURISTICA_NO_PERMITIDA);  // into the enemy at (2,1)
    EXPECT_EQ(h(e, 2, 1, 0, 1), HEURISTICA_NO_PERMITIDA);  // out of the enemy
    EXPECT_GT(h(e, 1, 1, 2, 2), HEURISTICA_NO_PERMITIDA);  // odd column 1: (dy +1, dx +1) is a neighbour
  }
  // Heights are not looked at: a cliff keeps its heuristic.
  const double antes = HeuristicaRecursos(e, 0, 0, 2, 1);
  // A rise of 3 is over the default height limit, yet the move stays allowed here; its resources
  // cost goes from 1 to 4, which changes the term from 1/5 to 1/20.
  e.tablero[1][0].altura = 3;
  EXPECT_GT(HeuristicaRecursos(e, 0, 0, 2, 1), HEURISTICA_NO_PERMITIDA);
  EXPECT_NE(HeuristicaRecursos(e, 0, 0, 2, 1), antes);  // the climb still enters the resources term
}

TEST_F(Costes, HeuristicasExactas) {
  t_escenario e = Escenario(5, 5);
  e.destino = e.tablero[4][4];
  e.tablero[2][3] = Celda(3, 2, TIPO_BOSQUE, 1, 20);
  e.Zvo(2, 3) = 0.25;
  RellenarPeligro(e);
  const t_configuracion cf;
  using ld = long double;
  // Entering the forest from (2,2) costs 3 + 1 for the climb, so the resources term is 1 / (4 x 5)
  // = 0.05. Danger there is about 20.3, which gives 1 / 162.4.
  const ld distancia = 1.0L / ld(DistanciaCeldas(e.tablero[2][3], e.destino));
  const ld recursos = 1.0L / (ld(4.0) * 5.0L);
  const ld peligro = 1.0L / (ld(e.Peligro(2, 3)) * 8.0L);
  // (2,2) even column -> (2,3): window place k = 1, l = 2.
  EXPECT_EQ(HeuristicaRecursos(e, 2, 2, 1, 2),
            double(ld(cf.CTEPOND_N1_RECURSOS) * recursos + ld(cf.CTEPOND_N1_DISTANCIA_OBJ) * distancia +
                   ld(cf.CTEPOND_N1_VO) * 0.25L));
  EXPECT_EQ(HeuristicaSalud(e, 2, 2, 1, 2), double(ld(cf.CTEPOND_N2_DANIO) * peligro + ld(cf.CTEPOND_N2_VO) * 0.25L +
                                                   ld(cf.CTEPOND_N2_DISTANCIA_OBJ) * distancia));
  // The single-objective form keeps the resources and danger weights as they are but averages the
  // two VO weights and the two distance weights.
  EXPECT_EQ(HeuristicaMono(e, 2, 2, 1, 2),
            double(ld(cf.CTEPOND_N1_RECURSOS) * recursos + ld(cf.CTEPOND_N2_DANIO) * peligro +
                   ((ld(cf.CTEPOND_N1_VO) + ld(cf.CTEPOND_N2_VO)) / 2) * 0.25L +
                   ((ld(cf.CTEPOND_N1_DISTANCIA_OBJ) + ld(cf.CTEPOND_N2_DISTANCIA_OBJ)) / 2) * distancia));
}

TEST_F(Costes, TerminosEnElDestinoYSinCosteDeRecursos) {
  t_escenario e = Escenario(3, 3);
  // At the destination the distance is 0 and its inverse does not exist, so fixed values take the
  // place of that term.
  e.destino = e.tablero[2][1];
  RellenarPeligro(e);
  const t_configuracion cf;
  using ld = long double;
  const ld recursos = 1.0L / 5.0L;
  const ld peligro = 1.0L / (ld(static_cast<double>(0.1f)) * 8.0L);
  // (1,1) -> (2,1) enters the destination: distance term 2.0 for resources, 1.0 for health.
  EXPECT_EQ(HeuristicaRecursos(e, 1, 1, 2, 1),
            double(ld(cf.CTEPOND_N1_RECURSOS) * recursos + ld(cf.CTEPOND_N1_DISTANCIA_OBJ) * 2.0L));
  EXPECT_EQ(HeuristicaSalud(e, 1, 1, 2, 1),
            double(ld(cf.CTEPOND_N2_DANIO) * peligro + ld(cf.CTEPOND_N2_DISTANCIA_OBJ) * 1.0L));

  // A cell without danger gives the danger term 2.0; one that costs no resources gives the resources term 0.
  e.tablero[2][1].coste_salud = 0;
  e.tablero[2][1].coste_recursos = 0;
  // The danger grid still holds the old 0.1, so it has to be refilled before the zero health cost
  // can show.
  RellenarPeligro(e);
  EXPECT_EQ(HeuristicaSalud(e, 1, 1, 2, 1),
            double(ld(cf.CTEPOND_N2_DANIO) * 2.0L + ld(cf.CTEPOND_N2_DISTANCIA_OBJ) * 1.0L));
  const double r = HeuristicaRecursos(e, 1, 1, 2, 1);
  EXPECT_TRUE(std::isfinite(r));
  EXPECT_EQ(r, double(ld(cf.CTEPOND_N1_DISTANCIA_OBJ) * 2.0L));
}

TEST_F(Costes, EvaluarCaminos) {
  t_escenario e = Escenario(1, 8);
  t_solucion uno;
  uno.camino = {e.tablero[0][0]};
  // Starting from 7 shows that Evaluar overwrites the four results instead of adding to them.
  uno.Fr = uno.Fs = uno.suma_recursos = uno.suma_salud = 7;
  Evaluar(e, uno);
  EXPECT_EQ(uno.Fr, 0);
  EXPECT_EQ(uno.Fs, 0);
  EXPECT_EQ(uno.suma_recursos, 0);
  EXPECT_EQ(uno.suma_salud, 0);

  // Fully exposed, flat and normal: each step adds 1 + 0.5 to Fr and 0.1f + 10 to Fs.
  for (int m = 1; m < 8; ++m) {
    t_solucion s;
    for (int x = 0; x <= m; ++x) s.camino.push_back(e.tablero[0][x]);
    Evaluar(e, s);
    EXPECT_EQ(s.Fr, m * 1.5);
    // Repeated sums of 0.1f may round differently from one product, hence the tolerant comparison;
    // multiples of 1.5 are exact.
    EXPECT_DOUBLE_EQ(s.Fs, m * (static_cast<double>(0.1f) + 10));
    EXPECT_EQ(s.suma_recursos, m * 1.0);
    EXPECT_DOUBLE_EQ(s.suma_salud, m * static_cast<double>(0.1f));
  }

  // A hidden cell adds no exposure; a partly hidden one its share; the origin's zvo never counts.
  e.Zvo(0, 0) = 0.5;
  // Exposure is 1 - zvo, so the two steps expose 0 and 0.25: Fr is 2 + 0.25 x 0.5 = 2.125 and Fs
  // about 0.2 + 2.5 = 2.7.
  e.Zvo(0, 1) = 1.0;
  e.Zvo(0, 2) = 0.75;
  t_solucion s;
  s.camino = {e.tablero[0][0], e.tablero[0][1], e.tablero[0][2]};
  Evaluar(e, s);
  EXPECT_EQ(s.Fr, 2.0 + 0.25 * 0.5);
  EXPECT_EQ(s.Fs, double((static_cast<long double>(static_cast<double>(0.1f)) * 2 + 0.25L * 10.0L)));
  EXPECT_EQ(s.suma_recursos, 2.0);

  t_solucion mono;
  mono.camino = s.camino;
  mono.suma_recursos = 3;
  EvaluarMono(e, mono);
  EXPECT_EQ(mono.Fs, -1.0);
  const long double paso = static_cast<long double>(static_cast<double>(0.1f));
  // Each step adds resources, health and 5.25 times the exposure, 5.25 being the mean of the
  // weights 0.5 and 10. The total is rounded to double between steps.
  const double primero = double(0.0L + 1.0L + paso + 5.25L * 0.0L);
  EXPECT_EQ(mono.Fr, double(static_cast<long double>(primero) + 1.0L + paso + 5.25L * 0.25L));
  EXPECT_EQ(mono.suma_recursos, 3);  // left alone
}

TEST_F(Costes, EvaluarSigueLosPesosDeLaConfiguracion) {
  t_configuracion cf = ConfiguracionPorDefecto();
  cf.CTEPOND_EV1_ZVO = 2.0f;
  cf.CTEPOND_EV2_ZVO = 0.0f;
  t_escenario e = Escenario(1, 3);
  e.configuracion = cf;
  t_solucion s;
  s.camino = {e.tablero[0][0], e.tablero[0][1], e.tablero[0][2]};
  Evaluar(e, s);
  // Two fully exposed steps give 2 x (1 + 2) = 6, and a zero weight leaves Fs as the plain health
  // sum.
  EXPECT_EQ(s.Fr, 6.0);
  EXPECT_EQ(s.Fs, s.suma_salud);
}

}  // namespace
