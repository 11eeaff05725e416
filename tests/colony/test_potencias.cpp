// The power cache hands back exactly what Potencia computes, whatever it remembers, evicts or
// shares between tables and exponents.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "ants/Potencias.h"

namespace {

bool MismosBits(long double a, long double b) { return std::memcmp(&a, &b, 10) == 0 || (a != a && b != b); }

TEST(CachePotencias, DaLoMismoQuePotencia) {
  // Whole exponents of every size the loop takes (a BETA of 255, the largest whole one), and past it.
  const long double exponentes[] = {0,    1,      2,   -3, 0.5L, 1.5L, 0.3L * 2,      1e10L,
                                    3e9L, -0.25L, 255, -1, -2,   7,    2147483647.0L, -2147483647.0L};
  std::vector<double> bases = {0.0,
                               -0.0,
                               1.0,
                               2.0,
                               -2.0,
                               0.1,
                               1e-300,
                               5e-324,
                               1e300,
                               std::numeric_limits<double>::infinity(),
                               7.0 / 3.0,
                               -std::numeric_limits<double>::infinity(),
                               std::numeric_limits<double>::quiet_NaN(),
                               -1e-310};
  // Many distinct values, so that the shared level evicts some of them.
  for (int k = 1; k < 20000; ++k) bases.push_back(1.0 / (k * 1.37));
  t_cache_potencias cache;
  t_memo_entradas memo_a, memo_b;
  memo_a.Reservar(bases.size());
  memo_b.Reservar(bases.size());
  for (int vuelta = 0; vuelta < 2; ++vuelta) {
    for (long double x : exponentes) {
      const t_cache_potencias::t_clave c = cache.Exponente(x);
      for (std::size_t i = 0; i < bases.size(); ++i) {
        const long double esperado = Potencia(bases[i], x);
        ASSERT_TRUE(MismosBits(cache.Valor(memo_a, i, c, bases[i]), esperado)) << double(x) << " " << bases[i];
        // Another table whose entry i holds another value: nothing crosses over.
        const double otra = bases[bases.size() - 1 - i];
        ASSERT_TRUE(MismosBits(cache.Valor(memo_b, i, c, otra), Potencia(otra, x)));
        ASSERT_TRUE(MismosBits(cache.Valor(c, bases[i]), esperado));
        // The rules' form of the exponent: the same bits without the cache's tests.
        ConForma(FormaPotencia(c), [&](auto f) {
          ASSERT_TRUE(MismosBits(Factor<f()>(cache, memo_a, i, c, bases[i]), esperado)) << double(x) << " " << bases[i];
        });
      }
    }
  }
}

TEST(CachePotencias, CadaExponenteTieneSuClave) {
  t_cache_potencias cache;
  const t_cache_potencias::t_clave a = cache.Exponente(0.5L), b = cache.Exponente(0.25L);
  EXPECT_NE(a.id, b.id);
  EXPECT_EQ(cache.Exponente(0.5L).id, a.id);
  // More exponents than the recent ones: still the same keys.
  for (int k = 1; k < 50; ++k) cache.Exponente(0.01L * k);
  EXPECT_EQ(cache.Exponente(0.25L).id, b.id);
  EXPECT_EQ(cache.Exponente(0.5L).id, a.id);
  // The power of one exponent is never handed back for the other.
  t_memo_entradas memo;
  memo.Reservar(1);
  const long double pa = cache.Valor(memo, 0, a, 0.3);
  EXPECT_TRUE(MismosBits(cache.Valor(memo, 0, b, 0.3), Potencia(0.3, 0.25L)));
  EXPECT_TRUE(MismosBits(cache.Valor(memo, 0, a, 0.3), pa));
}

// The forms the rules take for the exponents 1 and 2, and only for them.
TEST(CachePotencias, FormasDeLosExponentesSencillos) {
  t_cache_potencias cache;
  EXPECT_EQ(FormaPotencia(cache.Exponente(1)), t_forma_potencia::uno);
  EXPECT_EQ(FormaPotencia(cache.Exponente(2)), t_forma_potencia::cuadrado);
  for (long double x : {0.0L, -1.0L, -2.0L, 3.0L, 0.5L, std::nextafter(2.0L, 3.0L)})
    EXPECT_EQ(FormaPotencia(cache.Exponente(x)), t_forma_potencia::memo) << double(x);
}

// The pages of a memo come when an entry is first reached.
TEST(CachePotencias, LasPaginasLleganAlUsarlas) {
  t_cache_potencias cache;
  t_memo_entradas memo;
  memo.Reservar(100 * t_memo_entradas::ENTRADAS_PAGINA + 1);
  EXPECT_EQ(memo.Paginas(), 0u);
  const t_cache_potencias::t_clave c = cache.Exponente(0.5L);
  cache.Valor(memo, 100 * t_memo_entradas::ENTRADAS_PAGINA, c, 2.0);
  cache.Valor(memo, 3, c, 2.0);
  cache.Valor(memo, 4, c, 3.0);
  EXPECT_EQ(memo.Paginas(), 2u);
}

}  // namespace
