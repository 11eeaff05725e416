// The sum of two doubles in long double rounded to double, the running sums of the rules'
// weights, without the trip through memory that x87 takes to round.
#pragma once

#include <cstdint>
#include <cstring>

// static_cast<double>((long double)a + b), the same bits. When the exponents of a and b are at most
// 10 apart their exact sum fits the 64 bits of a long double's significand, so that rounding
// twice is rounding once, which is what a double addition does; otherwise (and for infinities and
// NaNs) the long double sum is taken.
inline double SumaDoble(double a, double b) {
  uint64_t ba, bb;
  std::memcpy(&ba, &a, sizeof ba);
  std::memcpy(&bb, &b, sizeof bb);
  // Subnormals and zeros have the weight of the smallest exponent.
  int32_t ea = int32_t((ba >> 52) & 0x7FF), eb = int32_t((bb >> 52) & 0x7FF);
  if (ea != 0x7FF && eb != 0x7FF) {
    ea += ea == 0;
    eb += eb == 0;
    const int32_t d = ea - eb;
    if (d <= 10 && d >= -10) return a + b;
  }
  return static_cast<double>(static_cast<long double>(a) + static_cast<long double>(b));
}
