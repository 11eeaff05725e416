// SumaDoble gives the bits of the long double sum rounded to double, whatever the two exponents.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "ants/SumaDoble.h"

namespace {

uint64_t Bits(double v) {
  uint64_t b;
  std::memcpy(&b, &v, sizeof b);
  return b;
}

double Literal(double a, double b) {
  return static_cast<double>(static_cast<long double>(a) + static_cast<long double>(b));
}

TEST(SumaDoble, LosMismosBitsQueLaSumaLarga) {
  using lim = std::numeric_limits<double>;
  std::vector<double> v = {0.0,
                           -0.0,
                           1.0,
                           -1.0,
                           lim::denorm_min(),
                           -lim::denorm_min(),
                           lim::min(),
                           lim::max(),
                           -lim::max(),
                           lim::infinity(),
                           -lim::infinity(),
                           lim::quiet_NaN(),
                           1.0 / 3.0,
                           0x1p-53,
                           0x1.8p-53,
                           0x1.0000000000001p-53};
  std::mt19937_64 g(2024);
  std::uniform_int_distribution<int> exponente(-1074, 1023);
  // Values a few exponents apart, the edge of the exact case, and far apart; including ties that
  // rounding twice breaks differently from rounding once (1 + 2^-53 + a little).
  for (int k = 0; k < 200000; ++k) {
    const int e = exponente(g);
    const double m = std::ldexp(1.0 + double(g() >> 12) * 0x1p-52, 0);
    const double a = std::ldexp(m, e);
    const int d = int(g() % 24) - 12;
    const double mb = (g() & 1) ? std::ldexp(1.0 + double(g() >> 12) * 0x1p-52, 0) : 1.0 + 0x1p-52 * double(g() % 4);
    const double b = std::ldexp(mb, e + d) * ((g() % 7 == 0) ? -1 : 1);
    ASSERT_EQ(Bits(SumaDoble(a, b)), Bits(Literal(a, b))) << a << " + " << b;
    ASSERT_EQ(Bits(SumaDoble(b, a)), Bits(Literal(b, a))) << b << " + " << a;
  }
  for (double a : v)
    for (double b : v) {
      if (std::isnan(a) || std::isnan(b)) {
        EXPECT_TRUE(std::isnan(SumaDoble(a, b)));
        continue;
      }
      EXPECT_EQ(Bits(SumaDoble(a, b)), Bits(Literal(a, b))) << a << " + " << b;
    }
  // The case that rounding once gets wrong: 1 + 2^-53 + 2^-70 rounds to 1 + 2^-53 first, a tie,
  // then to 1; taken in one rounding it would be 1 + 2^-52.
  EXPECT_EQ(SumaDoble(1.0, 0x1.00002p-53), Literal(1.0, 0x1.00002p-53));
  EXPECT_EQ(Literal(1.0, 0x1.00002p-53), 1.0);
  // Exponents 11 apart and a carry: the exact sum 2 + 2^-52 + 2^-63 needs 65 bits, the long double
  // rounds it to the tie 2 + 2^-52 and then to 2.
  const double a = 2 - 0x1p-11 + 0x1p-52, b = 0x1p-11 + 0x1p-63;
  EXPECT_EQ(Literal(a, b), 2.0);
  EXPECT_EQ(Bits(SumaDoble(a, b)), Bits(2.0));
  EXPECT_EQ(Bits(SumaDoble(b, a)), Bits(2.0));
}

}  // namespace
