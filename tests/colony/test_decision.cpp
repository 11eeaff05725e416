// A choice decided on approximate weights is the choice the exact steps make, or no decision: on
// random weights, on ties and near-ties, on draws that fall on a running sum, and with the
// approximations pushed to the edge of their bound. And the approximate power keeps within the
// bound it reports.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "ants/PotenciaAproximada.h"
#include "ants/Ruleta.h"

namespace {

// ElegirConSorteo on a copy (it normalises in place).
int32_t Exacta(const t_sorteo& s, std::vector<double> p) {
  double S = 0;
  for (double v : p) S = static_cast<double>(static_cast<long double>(S) + static_cast<long double>(v));
  return ElegirConSorteo(nullptr, s, p.data(), static_cast<int32_t>(p.size()), S);
}

// The exact weights p moved by up to `error` relatively, each in a random direction, or to either
// end of the bound.
std::vector<double> Aproximadas(const std::vector<double>& p, double error, std::mt19937_64& g) {
  std::vector<double> a = p;
  std::uniform_int_distribution<int> modo(0, 3);
  std::uniform_real_distribution<double> u(-1, 1);
  for (double& v : a) {
    switch (modo(g)) {
      case 0: break;
      case 1: v *= 1 + error; break;
      case 2: v *= 1 - error; break;
      default: v *= 1 + u(g) * error; break;
    }
  }
  return a;
}

// The running shares of the exact steps, so that a draw can be put right on one of them.
std::vector<double> Cortes(const std::vector<double>& p) {
  std::vector<double> c;
  double total = 0, suma = 0;
  for (double v : p) total += v;
  for (double v : p) c.push_back((suma += v) / total);
  return c;
}

TEST(DecidirProporcional, NuncaContradiceALosPasosExactos) {
  std::mt19937_64 g(20261222);
  std::uniform_int_distribution<int> num(1, 6), clase(0, 5);
  std::uniform_real_distribution<double> u(0, 1);
  const double errores[] = {0, 0x1p-50, 0x1p-40, 1e-9};
  int64_t decididas = 0, casos = 0;
  for (int caso = 0; caso < 200000; ++caso) {
    const int m = num(g);
    std::vector<double> p(m);
    for (double& v : p) {
      switch (clase(g)) {
        case 0: v = u(g); break;
        case 1: v = std::ldexp(u(g), -int(g() % 900)); break;  // spread over the range
        case 2: v = 0.25; break;                               // exact ties
        case 3: v = std::nextafter(0.25, 1.0); break;          // one unit apart
        case 4: v = 0; break;
        default: v = 1e-300 * u(g); break;
      }
    }
    const double error = errores[caso % 4];
    t_sorteo s;
    s.ruleta = caso % 3 != 0;
    if (s.ruleta) {
      // Half the draws fall on (or a unit off) a running share of the exact weights.
      const std::vector<double> c = Cortes(p);
      s.r = u(g);
      if (caso % 2 == 0 && !std::isnan(c[0])) {
        s.r = c[g() % c.size()];
        if (caso % 4 == 0) s.r = std::nextafter(s.r, 2.0 * (g() % 2));
      }
      if (!(s.r > 0)) s.r = 0.5;
    }
    const std::vector<double> a = Aproximadas(p, error, g);
    const int32_t k = DecidirProporcional(s, a.data(), m, error);
    ++casos;
    if (k < 0) continue;
    ++decididas;
    ASSERT_EQ(k, Exacta(s, p)) << "caso " << caso;
  }
  // Most of them are decided without the exact steps.
  EXPECT_GT(decididas, casos / 2);
}

TEST(DecidirProporcional, LosCasosQueSoloLosPasosExactosResuelven) {
  struct t_caso {
    const char* nombre;
    std::vector<double> a;
    bool ruleta;
    double r;
  };
  const t_caso casos[] = {
      {"todos 0: el mensaje", {0, 0, 0}, false, 0},
      {"empate exacto por el mayor", {0.5, 0.5}, false, 0},
      {"el número cae en un corte", {0.25, 0.75}, true, 0.25},
      {"el número pasa de la suma redondeada", {0.3, 0.7}, true, std::nextafter(1.0, 0.0)},
      {"un peso infinito", {1, INFINITY}, true, 0.5},
      {"un peso NaN", {1, NAN}, false, 0},
      {"pesos al borde del desbordamiento", {0x1p1000, 1}, true, 0.5},
      {"pesos subnormales", {1e-310, 2e-310}, false, 0},
  };
  for (const t_caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    EXPECT_EQ(DecidirProporcional({c.ruleta, c.r}, c.a.data(), int32_t(c.a.size()), 0), -1);
  }
}

TEST(DecidirProporcional, LosSorteosSonLosDeLaEleccionExacta) {
  // The same generator draws q, then r only above q0, as ElegirProporcional and Ruleta do.
  for (uint32_t semilla : {1u, 7777u, 123456u}) {
    Aleatorio a, b;
    a.Semilla(int32_t(semilla));
    b.Semilla(int32_t(semilla));
    for (int k = 0; k < 1000; ++k) {
      const t_sorteo s = SortearProporcional(a, 0.4f);
      const double q = b.Real();
      ASSERT_EQ(s.ruleta, q > 0.4f);
      if (s.ruleta) {
        double r;
        do r = b.Real();
        while (!(r > 0));
        ASSERT_EQ(s.r, r);
      }
      ASSERT_EQ(a.Estado(), b.Estado());
    }
  }
}

TEST(PotenciaAproximada, DentroDeSuCota) {
  std::mt19937_64 g(5);
  std::uniform_real_distribution<double> u(0, 1);
  const long double exponentes[] = {
      0, 1, 2, 3, 7, 0.5L, 0.25L, 1.5L, 0.7L, 1.4L, 0.300000011920928955078125L, 255 * 0.5L, -0.5L, -2};
  int64_t aproximadas = 0;
  for (long double x : exponentes) {
    const t_exponente e(x);
    for (int k = 0; k < 20000; ++k) {
      double base = std::ldexp(u(g), -int(g() % 80));
      if (k % 7 == 0) base = 1 + u(g) * 1e3;
      if (k % 11 == 0) base = 0;
      double v, error = 0;
      if (!PotenciaAproximada(base, e, v, error)) continue;
      ++aproximadas;
      const long double exacta = Potencia(base, e);
      if (exacta == 0) {
        ASSERT_EQ(v, 0) << base;
        continue;
      }
      ASSERT_LE(std::fabs((static_cast<long double>(v) - exacta) / exacta), error) << double(x) << " " << base;
      ASSERT_LT(error, 1e-11);
    }
  }
  EXPECT_GT(aproximadas, 200000);
}

}  // namespace
