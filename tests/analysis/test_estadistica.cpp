// The rank tests against values scipy computed (tests/data/estadistica, written by
// scripts/datos_estadistica.py), and Holm's adjustment against hand-worked families.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include "analysis/DiferenciaAlcance.h"
#include "analysis/Efecto.h"
#include "analysis/Friedman.h"
#include "analysis/Indicadores.h"
#include "analysis/Holm.h"
#include "analysis/Wilcoxon.h"

namespace {

// Cerca scales this by max(1, |expected|): it is absolute up to 1 and relative above, so an
// expected 200 may be off by 2e-7.
constexpr double TOL = 1e-9;

// An empty field in the middle is kept but a trailing one is lost: "a;;b" gives three fields,
// "a;b;" gives two and "" none. A row whose last column is blank therefore comes out one field
// short.
std::vector<std::string> Partir(const std::string& s, char sep) {
  std::vector<std::string> r;
  std::string campo;
  std::istringstream in(s);
  while (std::getline(in, campo, sep)) r.push_back(campo);
  return r;
}

// from_chars ignores the locale, accepts "inf" and "nan", and must consume the whole string, so a
// stray space or a leading '+' is reported. The failure does not stop the test: an unreadable
// string yields 0.
double Numero(const std::string& s) {
  double v = 0;
  const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  EXPECT_TRUE(ec == std::errc() && p == s.data() + s.size()) << s;
  return v;
}

// Exactly one space goes between numbers; a double space makes an empty field, which Numero
// reports. An empty string is an empty sample.
std::vector<double> Numeros(const std::string& s) {
  std::vector<double> v;
  for (const std::string& x : Partir(s, ' ')) v.push_back(Numero(x));
  return v;
}

// The rows of a data file, header left out, split at ';'.
std::vector<std::vector<std::string>> Filas(const std::string& nombre) {
  std::ifstream in(std::string(KOLV_TEST_DATA) + "/estadistica/" + nombre);
  // A missing file records a failure but still returns an empty table, over which a loop would
  // check nothing; hence size checks such as ASSERT_GE in the tests.
  EXPECT_TRUE(in) << nombre;
  std::vector<std::vector<std::string>> filas;
  std::string l;
  std::getline(in, l);
  while (std::getline(in, l))
    if (!l.empty()) filas.push_back(Partir(l, ';'));
  return filas;
}

// NaN on either side fails here, so results that should be undefined are checked with std::isnan
// instead.
void Cerca(double esperado, double obtenido, const std::string& caso) {
  EXPECT_NEAR(obtenido, esperado, TOL * std::max(1.0, std::fabs(esperado))) << caso;
}

// Columns: label, first sample, second sample, statistic, p.
TEST(Wilcoxon, ComoScipyEnExactoAproximadoEmpatesYCeros) {
  const auto filas = Filas("wilcoxon.csv");
  ASSERT_GE(filas.size(), 10u);
  for (const auto& f : filas) {
    ASSERT_EQ(f.size(), 5u);
    const t_wilcoxon w = Wilcoxon(Numeros(f[1]), Numeros(f[2]));
    Cerca(Numero(f[3]), w.estadistico, f[0]);
    Cerca(Numero(f[4]), w.p, f[0]);
    // The ranks 1..n add up to n(n+1)/2, and averaging tied ranks keeps that total, so 6 nonzero
    // differences must give 21 between both signs.
    EXPECT_DOUBLE_EQ(w.suma_positiva + w.suma_negativa, w.n * (w.n + 1) / 2.0) << f[0];
  }
}

TEST(Wilcoxon, DiceQueMetodoUso) {
  // The differences are -1, -2, 2, -3, -4, -2: ties in absolute value alone do not rule out the
  // exact method.
  EXPECT_TRUE(Wilcoxon({1, 2, 3, 4, 5, 6}, {2, 4, 1, 7, 9, 8}).exacto);
  // A zero difference, or more than 50 pairs, switch to the normal approximation.
  EXPECT_FALSE(Wilcoxon({1, 2, 3, 4, 5, 6}, {1, 4, 1, 7, 9, 8}).exacto);
  EXPECT_FALSE(Wilcoxon(std::vector<double>(51, 1.0), std::vector<double>(51, 2.0)).exacto);
}

TEST(Efecto, ComoLasDefinicionesConEmpatesEInfinitos) {
  const auto filas = Filas("efecto.csv");
  ASSERT_GE(filas.size(), 10u);
  // Looked up by the numeric value of e.magnitud, so the order must follow the enumerators of
  // t_efecto.
  const char* magnitudes[] = {"despreciable", "pequeno", "mediano", "grande"};
  for (const auto& f : filas) {
    ASSERT_EQ(f.size(), 7u);
    // The flag is true when larger values are better, as in the threshold case below.
    const t_efecto e = Efecto(Numeros(f[1]), Numeros(f[2]), f[3] == "1");
    Cerca(Numero(f[4]), e.a12, f[0]);
    Cerca(Numero(f[5]), e.delta, f[0]);
    EXPECT_EQ(magnitudes[e.magnitud], f[6]) << f[0];
  }
  // The thresholds themselves: 0.56 is small, just below it is not.
  std::vector<double> a(50, 1.0), b(50, 0.0);
  for (std::size_t i = 0; i < 22; ++i) a[i] = -1;  // 28 of 50 better on every b: 0.56
  EXPECT_EQ(Efecto(a, b, true).magnitud, t_efecto::Pequeno);
  // One more loss leaves 27 of 50 better, 0.54, which falls under the threshold.
  a[22] = -1;
  EXPECT_EQ(Efecto(a, b, true).magnitud, t_efecto::Despreciable);
  // An empty sample leaves no pairs to compare, so the result is NaN and not a neutral 0.5.
  EXPECT_TRUE(std::isnan(Efecto({}, {1}, true).a12));
}

// Alcance is first held to R's rectangles, then the cells of DiferenciaAlcance are looked up in
// R's. The two may cut the plane differently and still agree, because values are compared and not
// the rectangles.
TEST(DiferenciaAlcance, ComoElPaqueteEafDeR) {
  // Runs per case and side, from scripts/datos_alcance.R; R's rectangles with their differences.
  std::map<std::string, std::map<std::string, std::map<int, t_puntos>>> runs;
  // Keyed by case, side ("a" or "b") and run number; rows with the same three keys gather into one
  // front.
  for (const auto& f : Filas("alcance_frentes.csv"))
    runs[f[0]][f[1]][std::stoi(f[2])].push_back({Numero(f[3]), Numero(f[4])});
  std::map<std::string, std::vector<t_celda_alcance>> r;
  for (const auto& f : Filas("alcance_diferencias.csv"))
    r[f[0]].push_back({Numero(f[1]), Numero(f[2]), Numero(f[3]), Numero(f[4]), Numero(f[5])});
  ASSERT_EQ(r.size(), 3u);
  for (const auto& [caso, lados] : runs) {
    std::vector<t_puntos> a, b;
    for (const auto& [k, p] : lados.at("a")) a.push_back(p);
    for (const auto& [k, p] : lados.at("b")) b.push_back(p);
    // Cells are half-open, so a point on a shared edge belongs to the cell that starts there. A
    // point in no rectangle has difference 0.
    const auto en_r = [&](t_punto_frente z) {
      for (const t_celda_alcance& c : r.at(caso))
        if (c.fr0 <= z.fr && z.fr < c.fr1 && c.fs0 <= z.fs && z.fs < c.fs1) return c.diferencia;
      return 0.0;
    };
    for (const t_celda_alcance& c : r.at(caso))
      EXPECT_NEAR(Alcance(a, {c.fr0, c.fs0}) - Alcance(b, {c.fr0, c.fs0}), c.diferencia, 1e-12) << caso;
    const std::vector<t_celda_alcance> nuestras = DiferenciaAlcance(a, b);
    EXPECT_FALSE(nuestras.empty()) << caso;
    for (const t_celda_alcance& c : nuestras) {
      EXPECT_NEAR(c.diferencia, en_r({c.fr0, c.fs0}), 1e-12) << caso << " " << c.fr0 << " " << c.fs0;
      // Constant over the cell: its far corner, just inside, has the same value.
      const t_punto_frente lejos{std::isinf(c.fr1) ? c.fr0 + 100 : std::nextafter(c.fr1, -INFINITY),
                                 std::isinf(c.fs1) ? c.fs0 + 100 : std::nextafter(c.fs1, -INFINITY)};
      // On an unbounded side lejos lies 100 past the cell's start, since stepping back from
      // infinity would give the largest double.
      EXPECT_NEAR(Alcance(a, lejos) - Alcance(b, lejos), c.diferencia, 1e-12) << caso;
    }
  }
  EXPECT_TRUE(DiferenciaAlcance({}, {{{1, 1}}}).empty());
}

// Quantiles interpolate linearly at position q(n-1). For {1, 2, INF, INF}, q1 sits at 0.75 and
// gives 1.75, while the median at 1.5 lies between 2 and INF and becomes INF. For {1, 2, 3, 4,
// INF}, q3 falls exactly on position 3, so it is 4 and the infinite neighbour must not leak in.
TEST(Resumir, LosCuantilesDeInfinitosSonInfinitos) {
  const double INF = INFINITY;
  struct Caso {
    std::vector<double> v;
    double mediana, q1, q3, iqr;
  } casos[] = {
      {{1, 2, 3, 4}, 2.5, 1.75, 3.25, 1.5},    {{INF, INF, INF}, INF, INF, INF, 0},
      {{1, 2, INF, INF}, INF, 1.75, INF, INF}, {{1, 2, 3, INF, INF}, 3, 2, INF, INF},
      {{1, 2, 3, 4, INF}, 3, 2, 4, 2},         {{-INF, 0, 1}, 0, -INF, 0.5, INF},
  };
  for (const Caso& c : casos) {
    const t_resumen r = Resumir(c.v);
    // Compared exactly: a tolerance check would subtract INF from INF, and the finite values here
    // are exact in binary.
    EXPECT_EQ(r.mediana, c.mediana) << c.v.size();
    EXPECT_EQ(r.q1, c.q1) << c.v.size();
    EXPECT_EQ(r.q3, c.q3) << c.v.size();
    // Three infinities must give a range of 0, where a plain INF - INF would be NaN.
    EXPECT_EQ(r.iqr, c.iqr) << c.v.size();
  }
}

TEST(Wilcoxon, SinDiferenciasNoHayP) {
  // Zero differences are not counted in n; with none left there is nothing to rank and p is
  // undefined.
  const t_wilcoxon w = Wilcoxon({1, 2, 3}, {1, 2, 3});
  EXPECT_EQ(w.n, 0);
  EXPECT_TRUE(std::isnan(w.p));
  EXPECT_THROW(Wilcoxon({1, 2}, {1}), std::invalid_argument);
}

TEST(Friedman, ComoScipyConRangosMediosYDiferenciaCritica) {
  const auto filas = Filas("friedman.csv");
  ASSERT_GE(filas.size(), 5u);
  for (const auto& f : filas) {
    ASSERT_EQ(f.size(), 6u);
    std::vector<std::vector<double>> bloques;
    // '|' separates blocks and spaces the values inside one: "3 1 2|2 1 3" is two blocks of three
    // treatments.
    for (const std::string& b : Partir(f[1], '|')) bloques.push_back(Numeros(b));
    const t_friedman r = Friedman(bloques);
    const std::vector<double> rangos = Numeros(f[2]);
    ASSERT_EQ(r.rangos_medios.size(), rangos.size()) << f[0];
    for (std::size_t j = 0; j < rangos.size(); ++j) Cerca(rangos[j], r.rangos_medios[j], f[0]);
    Cerca(Numero(f[3]), r.estadistico, f[0]);
    Cerca(Numero(f[4]), r.p, f[0]);
    Cerca(Numero(f[5]), r.diferencia_critica, f[0]);
  }
}

TEST(Friedman, TodoEmpatadoNoTieneEstadisticoYFueraDeTablaNoHayDiferencia) {
  // Within each block the three tied values share rank (1 + 2 + 3) / 3 = 2, so the ranks have no
  // spread and the statistic is undefined, while the mean ranks still exist.
  const t_friedman r = Friedman({{1, 1, 1}, {2, 2, 2}});
  EXPECT_TRUE(std::isnan(r.estadistico));
  EXPECT_TRUE(std::isnan(r.p));
  EXPECT_DOUBLE_EQ(r.rangos_medios[0], 2.0);
  EXPECT_TRUE(std::isnan(QAlfaNemenyi(21)));
  EXPECT_TRUE(std::isnan(QAlfaNemenyi(1)));
}

// First family, smallest first: 0.005 x 4 = 0.02, 0.01 x 3 = 0.03, 0.03 x 2 = 0.06, and 0.04 x 1 =
// 0.04 is raised to the 0.06 before it. Results come back in input order.
TEST(Holm, FamiliasResueltasAMano) {
  const double NaN = std::nan("");
  struct Caso {
    std::vector<double> p, esperado;
  } casos[] = {
      {{0.01, 0.04, 0.03, 0.005}, {0.03, 0.06, 0.06, 0.02}},
      // Monotone: a larger raw p never gets a smaller adjusted one; capped at 1.
      {{0.02, 0.021, 0.5}, {0.06, 0.06, 0.5}},
      {{0.4, 0.6}, {0.8, 0.8}},
      {{0.9, 0.8}, {1.0, 1.0}},
      // A NaN is not a member of the family.
      {{0.01, NaN, 0.02}, {0.02, NaN, 0.02}},
      {{}, {}},
  };
  for (const Caso& c : casos) {
    const std::vector<double> r = AjusteHolm(c.p);
    ASSERT_EQ(r.size(), c.esperado.size());
    for (std::size_t i = 0; i < r.size(); ++i) {
      // NaN equals nothing, itself included, so it needs its own check; it also has to stay at its
      // input position.
      if (std::isnan(c.esperado[i]))
        EXPECT_TRUE(std::isnan(r[i]));
      else
        EXPECT_NEAR(r[i], c.esperado[i], 1e-15) << i;
    }
  }
}

}  // namespace

// Columns: label, blocks, significance level, Friedman statistic, p, rank sums, t, threshold, and
// a 0/1 flag per candidate.
TEST(EliminacionCarrera, ComoScipyConElUmbralDeConoverYLosPeores) {
  const auto filas = Filas("eliminacion.csv");
  ASSERT_GE(filas.size(), 8u);
  int32_t con_eliminados = 0;
  for (const auto& f : filas) {
    ASSERT_EQ(f.size(), 9u);
    std::vector<std::vector<double>> bloques;
    for (const std::string& b : Partir(f[1], '|')) bloques.push_back(Numeros(b));
    const t_eliminacion e = EliminacionCarrera(bloques, Numero(f[2]));
    Cerca(Numero(f[3]), e.friedman.estadistico, f[0]);
    Cerca(Numero(f[4]), e.friedman.p, f[0]);
    const std::vector<double> sumas = Numeros(f[5]);
    ASSERT_EQ(e.sumas.size(), sumas.size()) << f[0];
    for (std::size_t j = 0; j < sumas.size(); ++j) Cerca(sumas[j], e.sumas[j], f[0]);
    // Strictly below the level. Without a rejection the t and threshold columns are not even
    // parsed, and the threshold must be NaN.
    const bool rechaza = e.friedman.p < Numero(f[2]);
    if (rechaza) {
      Cerca(Numero(f[6]), e.t, f[0]);
      Cerca(Numero(f[7]), e.umbral, f[0]);
    } else {
      EXPECT_TRUE(std::isnan(e.umbral)) << f[0];
    }
    const std::vector<double> peores = Numeros(f[8]);
    for (std::size_t j = 0; j < peores.size(); ++j) {
      EXPECT_EQ(e.peores[j], peores[j] == 1) << f[0] << " candidato " << j;
      con_eliminados += e.peores[j];
    }
    // Whatever is eliminated, the best candidate has to stay in the race.
    EXPECT_FALSE(e.peores[e.mejor]) << f[0];
  }
  EXPECT_GT(con_eliminados, 0) << "ningún caso elimina: los datos no prueban el paso";
}
