/*
 * Fixes the exact results of the numeric primitives: the random generator, powers, rounding,
 * truncation and terrain costs. Expected values are compared for equality and not within a
 * tolerance, so even a change in the order of multiplications or in the precision used can fail a
 * test. Each test builds its own generator and seeds it before drawing, so no random state passes
 * between tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/Formato.h"
#include "model/Numeros.h"
#include "model/Simulador.h"

TEST(Aleatorio, LaSemilla7777PasaPorLosEstadosConocidos) {
  Aleatorio r;
  r.Semilla(7777);
  EXPECT_EQ(r.Estado(), 7777u);
  // Real first advances the state to state * 134775813 + 1 modulo 2^32, then divides it by 2^32.
  // From 7777 the product plus one leaves 179477478, or about 0.0418.
  const double primero = r.Real();
  EXPECT_EQ(r.Estado(), 179477478u);
  EXPECT_EQ(primero, 179477478.0 / 4294967296.0);
  EXPECT_EQ(FormatoGeneral(primero), "0.0417878567241132");
  r.Real();
  EXPECT_EQ(r.Estado(), 1561305983u);
  r.Real();
  EXPECT_EQ(r.Estado(), 4120096124u);
}

TEST(Aleatorio, RandomDiezDesdeLaSemilla7777Da039) {
  Aleatorio r;
  r.Semilla(7777);
  // Random(k) takes one step and truncates k times the real: 0.0418, 0.3635 and 0.9593 times 10
  // give 0, 3 and 9.
  EXPECT_EQ(r.Random(10), 0u);
  EXPECT_EQ(r.Random(10), 3u);
  EXPECT_EQ(r.Random(10), 9u);
  EXPECT_EQ(r.Estado(), 4120096124u);
}

TEST(Aleatorio, RandomCeroDaCeroYAvanzaElEstado) {
  Aleatorio r, s;
  r.Semilla(7777);
  s.Semilla(7777);
  EXPECT_EQ(r.Random(0), 0u);
  // One draw each, so equal states show that Random(0) still consumes a number and keeps later
  // draws in sequence.
  s.Real();
  EXPECT_EQ(r.Estado(), s.Estado());
  // The largest k still stays below k.
  EXPECT_LT(r.Random(0xFFFFFFFFu), 0xFFFFFFFFu);
}

TEST(Aleatorio, UnaSemillaNegativaTomaSusTreintaYDosBits) {
  Aleatorio r;
  r.Semilla(-1);
  EXPECT_EQ(r.Estado(), 0xFFFFFFFFu);
  r.Real();
  EXPECT_EQ(r.Estado(), 0xFFFFFFFFu * 134775813u + 1u);
  // The last state before wrap-around gives a real below 1.
  Aleatorio t;
  t.Semilla(1298181734);  // the next state is 2^32 - 1
  // The largest real is (2^32 - 1) / 2^32, which a double holds exactly and so does not round up
  // to 1.
  EXPECT_LT(t.Real(), 1.0);
  EXPECT_EQ(t.Estado(), 0xFFFFFFFFu);
}

TEST(Potencia, ReglasDelExponente) {
  EXPECT_EQ(Potencia(0, 0), 1);
  EXPECT_EQ(Potencia(7.5L, 0), 1);
  EXPECT_EQ(Potencia(0, 2), 0);
  EXPECT_EQ(Potencia(0, 0.5L), 0);
  EXPECT_EQ(Potencia(3, 5), 243);
  EXPECT_EQ(Potencia(2, -3), 0.125L);
  // Whole exponents work by multiplication, so a negative base keeps its sign; a logarithm would
  // have no real value here.
  EXPECT_EQ(Potencia(-2, 3), -8);
  EXPECT_EQ(Potencia(-2, 2), 4);
  // Run-time library values, not ones the compiler folds.
  volatile long double dos = 2, tres_decimas = 0.3L, medio = 0.5L, uno_y_medio = 1.5L;
  EXPECT_EQ(Potencia(dos, medio), expl(medio * logl(dos)));
  EXPECT_EQ(Potencia(tres_decimas, uno_y_medio), expl(uno_y_medio * logl(tres_decimas)));
}

TEST(Potencia, LosExponentesEnterosMultiplicanBitABit) {
  // result = 1, x = base; per bit from the lowest: result *= x when set, then x *= x.
  const long double b = 1.1L;
  EXPECT_EQ(Potencia(b, 1), b);
  EXPECT_EQ(Potencia(b, 3), b * (b * b));
  const long double b2 = b * b, b4 = b2 * b2;
  // 6 is 110 in binary: the lowest bit is skipped, then b2 and b4 are multiplied in.
  EXPECT_EQ(Potencia(b, 6), b2 * b4);
  EXPECT_EQ(Potencia(b, 7), (b * b2) * b4);
  // A negative exponent computes the positive power first and takes its reciprocal once at the
  // end.
  EXPECT_EQ(Potencia(b, -3), 1 / (b * (b * b)));
  // Exponents beyond 32 bits take the logarithm path.
  volatile long double base = 1.0000001L, grande = 4294967296.0L;
  EXPECT_EQ(Potencia(base, grande), expl(grande * logl(base)));
}

TEST(Round, LasMitadesVanAlPar) {
  struct Caso {
    long double v;
    int64_t r;
  };
  const Caso casos[] = {{0.5L, 0},   {1.5L, 2},   {2.5L, 2},          {3.5L, 4},          {-0.5L, 0},
                        {-1.5L, -2}, {-2.5L, -2}, {2.4999999999L, 2}, {2.5000000001L, 3}, {-2.5000000001L, -3},
                        {7.0L, 7}};
  for (const auto& k : casos) EXPECT_EQ(Round(k.v), k.r) << static_cast<double>(k.v);
  // Decided in extended precision: 0.5 plus a little less than half a double's step is not a tie.
  EXPECT_EQ(Round(0.5L + 0x1p-60L), 1);
}

TEST(Trunc, CortaHaciaCero) {
  EXPECT_EQ(Trunc(2.7L), 2);
  // Flooring would give -3 here.
  EXPECT_EQ(Trunc(-2.7L), -2);
  EXPECT_EQ(Trunc(-0.2L), 0);
  EXPECT_EQ(Trunc(5.0L), 5);
}

TEST(ConstantesTerreno, SonLosFloatEnsanchados) {
  EXPECT_EQ(FormatoGeneral(static_cast<double>(0.1f)), "0.100000001490116");
  // The float literal matters: 0.1 written as a double is a different value and would not compare
  // equal. 0.5 and the whole numbers below are exact in both types.
  EXPECT_EQ(CosteSaludTerreno(TIPO_NORMAL), static_cast<double>(0.1f));
  EXPECT_EQ(FormatoGeneral(CosteSaludTerreno(TIPO_NORMAL)), "0.100000001490116");
  EXPECT_EQ(FormatoGeneral(CosteSaludTerreno(TIPO_BOSQUE)), "0.300000011920929");
  EXPECT_EQ(CosteSaludTerreno(TIPO_AGUA), 0.5);
  EXPECT_EQ(CosteSaludTerreno(TIPO_OBSTACULO), 0.0);
  EXPECT_EQ(CosteRecursosTerreno(TIPO_AGUA), 5.0);
  EXPECT_EQ(CosteRecursosTerreno(TIPO_NORMAL), 1.0);
  EXPECT_EQ(CosteRecursosTerreno(TIPO_BOSQUE), 3.0);
  EXPECT_EQ(CosteRecursosTerreno(TIPO_OBSTACULO), 0.0);
}
