// Indicators on small fronts computed by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <utility>

#include "analysis/Indicadores.h"
#include "tests/comun/IndicadoresDirectos.h"

namespace {

const t_puntos R = {{1, 5}, {2, 3}, {4, 1}};
const t_puntos A = {{2, 5}, {4, 3}};

TEST(Indicadores, PuntoDeReferenciaEHipervolumen) {
  const t_punto_frente ref = PuntoReferencia(R);
  EXPECT_DOUBLE_EQ(ref.fr, 1.1 * 4);
  EXPECT_DOUBLE_EQ(ref.fs, 1.1 * 5);
  // Strips: 3.4 x 0.5 + 2.4 x 2 + 0.4 x 2.
  EXPECT_NEAR(Hipervolumen(R, ref), 7.3, 1e-12);
  EXPECT_NEAR(Hipervolumen(A, ref), 2.0, 1e-12);
  // Order, repeated and dominated points change nothing; points beyond the reference add nothing.
  EXPECT_NEAR(Hipervolumen({{4, 1}, {2, 3}, {2, 3}, {3, 4}, {1, 5}, {5, 0}}, ref), 7.3, 1e-12);
  EXPECT_EQ(Hipervolumen({}, ref), 0);
  EXPECT_EQ(Hipervolumen({{1, 1}}, {1, 2}), 0);
}

TEST(Indicadores, IGDMasEpsilonExactosYCobertura) {
  EXPECT_NEAR(IGDMas(A, R), 5.0 / 3, 1e-12);
  EXPECT_DOUBLE_EQ(EpsilonAditivo(A, R), 2);
  EXPECT_EQ(ProporcionExactos(A, R), 0);
  EXPECT_NEAR(ProporcionExactos({{1, 5}, {3, 3}}, R), 1.0 / 3, 1e-15);
  EXPECT_EQ(Cobertura(R, A), 1);
  EXPECT_EQ(Cobertura(A, R), 0);
  EXPECT_NEAR(Cobertura(R, {{2, 5}, {0, 0}}), 0.5, 1e-15);
  // A front better than the reference: negative epsilon, nothing left to cover.
  EXPECT_DOUBLE_EQ(EpsilonAditivo({{0.5, 0.5}}, R), -0.5);
  EXPECT_EQ(IGDMas({{0.5, 0.5}}, R), 0);
  // Empty fronts.
  EXPECT_EQ(IGDMas({}, R), std::numeric_limits<double>::infinity());
  EXPECT_EQ(EpsilonAditivo({}, R), std::numeric_limits<double>::infinity());
  EXPECT_TRUE(std::isnan(Cobertura(R, {})));
}

TEST(Indicadores, LaReferenciaContraSiMisma) {
  const t_indicadores i = CalcularIndicadores(R, R, PuntoReferencia(R));
  EXPECT_EQ(i.num, 3);
  EXPECT_EQ(i.ratio_hipervolumen, 1);
  EXPECT_EQ(i.igd_mas, 0);
  EXPECT_EQ(i.epsilon, 0);
  EXPECT_EQ(i.exactos, 1);
  EXPECT_EQ(i.cobertura, 1);
  const t_indicadores a = CalcularIndicadores(A, R, PuntoReferencia(R));
  EXPECT_NEAR(a.ratio_hipervolumen, 2.0 / 7.3, 1e-12);
  // A one-point reference whose worst values are 0 has no area: no ratio.
  EXPECT_TRUE(std::isnan(CalcularIndicadores({{0, 0}}, {{0, 0}}, PuntoReferencia({{0, 0}})).ratio_hipervolumen));
}

TEST(Indicadores, NoDominadosOrdenaYQuitaRepetidos) {
  const t_puntos p = NoDominados({{3, 1}, {1, 4}, {2, 2}, {2, 2}, {2, 3}, {1, 5}});
  EXPECT_EQ(p, (t_puntos{{1, 4}, {2, 2}, {3, 1}}));
}

// A random front: values on a coarse grid so that ties and repeated points are common, a
// staircase shape most of the time (as real fronts), and now and then a NaN, an infinity, a
// negative zero or a value near the end of the range.
t_puntos FrenteAleatorio(std::mt19937_64& g, bool raros) {
  const double especiales[] = {std::nan(""), INFINITY, -INFINITY, -0.0, 0.0, 1e308, -1e308, 5e-324};
  auto valor = [&](double base) {
    if (raros && g() % 23 == 0) return especiales[g() % std::size(especiales)];
    return base;
  };
  const std::size_t n = g() % 300;
  t_puntos p;
  const bool escalera = g() % 4 != 0, continuos = g() % 2 == 0;
  std::uniform_real_distribution<double> u(0, 3);
  double fr = double(g() % 5), fs = double(200 + g() % 5);
  for (std::size_t k = 0; k < n; ++k) {
    if (escalera) {
      fr += continuos ? u(g) : double(g() % 3);
      fs -= continuos ? u(g) : double(g() % 3);
      p.push_back({valor(fr), valor(fs)});
    } else {
      p.push_back({valor(double(g() % 40) / 4), valor(double(g() % 40) / 4)});
    }
    if (!p.empty() && g() % 10 == 0) p.push_back(p[g() % p.size()]);
  }
  return p;
}

TEST(Indicadores, LasFormasRapidasDanLosMismosBitsQueLaDefinicion) {
  std::mt19937_64 g(2026);
  for (int ronda = 0; ronda < 600; ++ronda) {
    const bool raros = ronda % 3 == 0;
    const t_puntos a = FrenteAleatorio(g, raros), r = FrenteAleatorio(g, raros);
    const std::string caso = "ronda " + std::to_string(ronda);
    for (const auto& [x, y] : {std::pair{&a, &r}, std::pair{&r, &a}, std::pair{&a, &a}}) {
      EXPECT_TRUE(MismosBits(IGDMas(*x, *y), directo::IGDMas(*x, *y))) << caso << ": " << IGDMas(*x, *y);
      EXPECT_TRUE(MismosBits(EpsilonAditivo(*x, *y), directo::EpsilonAditivo(*x, *y)))
          << caso << ": " << EpsilonAditivo(*x, *y);
      EXPECT_TRUE(MismosBits(ProporcionExactos(*x, *y), directo::ProporcionExactos(*x, *y))) << caso;
      EXPECT_TRUE(MismosBits(Cobertura(*x, *y), directo::Cobertura(*x, *y))) << caso;
    }
  }
}

TEST(Indicadores, CerosConSignoYValoresNoFinitos) {
  // Which zero epsilon keeps follows the order of the points, as the definition's loop does.
  const double nan = std::nan("");
  const std::vector<std::pair<t_puntos, t_puntos>> casos = {
      {{{1, 1}, {-0.0, 1}}, {{0, 1}}},
      {{{-0.0, 1}, {1, 1}}, {{0, 1}}},
      {{{0, 1}, {-0.0, 0}}, {{0, 1}}},
      {{{-0.0, 0}, {0, 1}}, {{0, 1}}},
      {{{nan, 0}, {0, nan}, {1, 2}}, {{1, 2}, {nan, nan}, {0, 0}}},
      {{{INFINITY, 0}, {0, INFINITY}}, {{INFINITY, INFINITY}, {-INFINITY, 0}, {1, 1}}},
      {{{1e308, -1e308}, {-1e308, 1e308}}, {{1e308, 1e308}, {-1e308, -1e308}}},
  };
  for (const auto& [a, r] : casos) {
    EXPECT_TRUE(MismosBits(IGDMas(a, r), directo::IGDMas(a, r))) << IGDMas(a, r);
    EXPECT_TRUE(MismosBits(EpsilonAditivo(a, r), directo::EpsilonAditivo(a, r))) << EpsilonAditivo(a, r);
    EXPECT_TRUE(MismosBits(ProporcionExactos(a, r), directo::ProporcionExactos(a, r)));
    EXPECT_TRUE(MismosBits(Cobertura(a, r), directo::Cobertura(a, r)));
    EXPECT_TRUE(MismosBits(Cobertura(r, a), directo::Cobertura(r, a)));
  }
}

TEST(Indicadores, ResumenMediaMedianaYRangoIntercuartilico) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const t_resumen r = Resumir({4, nan, 1, 3, 2});
  EXPECT_EQ(r.n, 4);
  EXPECT_DOUBLE_EQ(r.media, 2.5);
  EXPECT_DOUBLE_EQ(r.mediana, 2.5);
  EXPECT_DOUBLE_EQ(r.iqr, 1.5);  // 3.25 - 1.75
  const t_resumen uno = Resumir({7});
  EXPECT_EQ(uno.mediana, 7);
  EXPECT_EQ(uno.iqr, 0);
  EXPECT_TRUE(std::isnan(Resumir({nan}).media));
}

}  // namespace
