// A choice decided on approximate weights is the choice the exact steps make, or no decision: on
// random weights, on ties and near-ties, on draws that fall on a running sum, and with the
// approximations pushed to the edge of their bound. And the approximate power and the approximate
// weight keep within the bound they report.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "ants/PotenciaAproximada.h"
#include "ants/Potencias.h"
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

// The bound of |log| read off the bits, against the tests written out, at the edges of its range
// and on values that lie outside it.
TEST(PotenciaAproximada, CotaLogaritmoEnLosBordes) {
  const double valores[] = {0x1p1000,
                            std::nextafter(0x1p1000, 0.0),
                            std::nextafter(0x1p1000, 1e300),
                            0x1p-1022,
                            std::nextafter(0x1p-1022, 0.0),
                            0x1p-1074,
                            0.0,
                            -0.0,
                            -1.0,
                            -0x1p-1022,
                            1.0,
                            std::nextafter(1.0, 0.0),
                            0.5,
                            3.0,
                            1e-300,
                            1e300,
                            HUGE_VAL,
                            -HUGE_VAL,
                            std::nan("")};
  for (double v : valores) {
    bool esperado = v > 0 && v <= 0x1p1000 && std::fpclassify(v) == FP_NORMAL;
    double orden = -1;
    ASSERT_EQ(CotaLogaritmo(v, orden), esperado) << v;
    if (!esperado) continue;
    EXPECT_EQ(orden, std::abs(std::ilogb(v)) + 1) << v;
    EXPECT_LE(std::fabs(std::log(v)), orden * 0.6931471805599453 * (1 + 1e-15)) << v;
  }
}

// A weight of 4 factors (unit KOLV's "RT": the memo's exact powers where it holds them) or 8 (KOLV4,
// approximate powers only, one at a time or by pairs), each factor anywhere from far below to far above double's range
// (grouped ones beyond long double's too, their product in range) in any position: whenever the product is accepted, it
// is within its bound of the rule's double (the long-double product rounded once), and 0 exactly where that is 0.
TEST(PesoAproximado, DentroDeSuCotaConFactoresFueraDelRango) {
  std::mt19937_64 g(30);
  std::uniform_real_distribution<double> u(0, 1);
  const long double exponentes[] = {1, 2, 3, 20, 0.5L, 18.09000015258789L, 16.5L, 0.3L * 55, 127.5L, 255 * 0.7L};
  int64_t aceptados = 0, rechazados = 0, ceros = 0, pares_aceptados = 0;
  for (int caso = 0; caso < 60000; ++caso) {
    const int n = caso % 2 == 0 ? 4 : 8;
    const bool memo = caso % 4 == 0;
    // KOLV4's groups: runs of 2 or 4 factors share their exponent and are taken as one power.
    const bool pares = caso % 4 == 1;
    const int grupo = caso % 8 == 1 ? 2 : 4;
    t_cache_potencias::t_clave par{};
    double bases[4] = {};
    t_cache_potencias cache;
    t_memo_entradas entradas;
    entradas.Reservar(8);
    t_peso_aproximado w;
    long double exacto = 1;
    bool admitido = true;
    for (int k = 0; k < n; ++k) {
      const t_cache_potencias::t_clave x =
          pares && k % grupo != 0 ? par : cache.Exponente(exponentes[g() % std::size(exponentes)]);
      // The factor's size in binary orders: far outside double's range, anywhere inside it, or
      // small enough for most products to stay inside.
      const double alcance[] = {1400, 890, 150, 20000};
      const double orden = (u(g) * 2 - 1) * alcance[caso % 4 == 1 && g() % 16 == 0 ? 3 : caso % 3];
      double base = std::exp2(orden / static_cast<double>(x.e.valor)) * (1 + u(g));
      if (g() % 50 == 0) base = 0;
      if (!(base <= 0x1p1000)) base = 0x1p1000;
      exacto *= Potencia(base, x.e);
      if (!admitido) continue;
      // Through the memo when it holds the power (cache.Valor leaves it there), else approximated.
      if (memo && g() % 2 == 0) cache.Valor(entradas, std::size_t(k), x, base);
      if (pares) {
        par = x;
        bases[k % grupo] = base;
        if (k % grupo == grupo - 1)
          admitido = grupo == 2 ? w.PorPar(bases[0], bases[1], x.e) : w.PorProducto(bases, 4, x.e);
        continue;
      }
      admitido = memo ? w.Por(cache, entradas, std::size_t(k), x, base) : w.Por(base, x.e);
    }
    double a, error;
    if (!admitido || !w.Peso(a, error)) {
      ++rechazados;
      continue;
    }
    ++aceptados;
    pares_aceptados += pares;
    const double regla = static_cast<double>(exacto);
    SCOPED_TRACE("caso " + std::to_string(caso));
    if (regla == 0 || a == 0) {
      ASSERT_EQ(a, regla);
      ++ceros;
      continue;
    }
    ASSERT_TRUE(std::isnormal(regla));
    ASSERT_LE(std::fabs((static_cast<long double>(a) - regla) / regla), error) << a << " " << regla;
  }
  // Both outcomes are common, and the exact zeros are met.
  EXPECT_GT(aceptados, 5000);
  EXPECT_GT(pares_aceptados, 1000);
  EXPECT_GT(rechazados, 5000);
  EXPECT_GT(ceros, 100);
}

// The products of the single cases the decision got wrong, in the rule's order: through the
// subnormal range (tau_r tau_s about 1e-317 before eta_s^5 lifts it), a memo's power below
// double's range (1e-20^18.09) that is not an exact zero, and grouped bases whose own powers leave
// the range.
TEST(PesoAproximado, LosProductosQueSalenDelRangoVanALosPasosExactos) {
  {
    t_peso_aproximado w;
    double a, error;
    const bool admitido = w.Por(1e-160, t_exponente(1)) && w.Por(1e-157, t_exponente(1)) &&
                          w.Por(1e29, t_exponente(5)) && w.Por(2, t_exponente(1));
    EXPECT_FALSE(admitido && w.Peso(a, error));
  }
  // Bases whose product is normal, their powers not even in long double: the rule's weight is
  // inf times 0 (KOLV4's four pheromones, a pair of KOLV's tables), or one power is out of double's
  // range while the product is 1.
  {
    const double cuatro[] = {0.7, 3, 1e300, 1e-300};
    for (const long double e : {18.0L, 127.5L}) {
      t_peso_aproximado w;
      double a, error;
      EXPECT_FALSE(w.PorProducto(cuatro, 4, t_exponente(e)) && w.Peso(a, error)) << static_cast<double>(e);
      t_peso_aproximado par;
      EXPECT_FALSE(par.PorPar(1e300, 1e-300, t_exponente(e)) && par.Por(2, t_exponente(1)) && par.Peso(a, error));
    }
    t_peso_aproximado w;
    double a, error;
    EXPECT_FALSE(w.PorPar(1e200, 1e-200, t_exponente(4)) && w.Peso(a, error));
  }
  for (const bool memo_primero : {true, false}) {
    t_cache_potencias cache;
    t_memo_entradas entradas;
    entradas.Reservar(4);
    const t_cache_potencias::t_clave ar = cache.Exponente(18.09000015258789L), br = cache.Exponente(16.5L);
    cache.Valor(entradas, 0, ar, 1e-20);
    ASSERT_GT(cache.Valor(entradas, 0, ar, 1e-20), 0);
    t_peso_aproximado w;
    double a, error;
    const bool admitido = memo_primero ? w.Por(cache, entradas, 0, ar, 1e-20) && w.Por(1e15, br.e)
                                       : w.Por(1e15, br.e) && w.Por(cache, entradas, 0, ar, 1e-20);
    EXPECT_FALSE(admitido && w.Peso(a, error));
  }
}

}  // namespace
