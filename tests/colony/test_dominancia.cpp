// The dominance score of the two colonies' rules: equal values dominate neither way, and a NaN
// objective stops the pair dominating for KOLV while KOLV4 compares it on the other objectives.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <vector>

#include "ants/Dominancia.h"

namespace {

constexpr double NaN = std::nan("");

struct t_caso {
  const char* nombre;
  std::vector<std::vector<double>> valores;  // [candidate][objective], two objectives
  std::vector<double> no_domina, se_ignora;  // the scores
};

template <t_nan_dominancia N>
std::vector<double> Puntos(const std::vector<std::vector<double>>& v, int32_t& total) {
  std::vector<double> p(v.size());
  total = PuntuarDominancia<2, N>(
      int32_t(v.size()), [&](int32_t j, int k) { return v[std::size_t(j)][std::size_t(k)]; }, p.data());
  return p;
}

TEST(Dominancia, PuntosPorCandidato) {
  const t_caso casos[] = {
      {"una cadena", {{2, 1}, {1, 1}, {1, 2}}, {2, 1, 2}, {2, 1, 2}},
      {"iguales", {{1, 1}, {1, 1}}, {1, 1}, {1, 1}},
      {"frente", {{3, 1}, {2, 2}, {1, 3}}, {1, 1, 1}, {1, 1, 1}},
      {"todas dominadas", {{5, 5}, {1, 2}, {2, 1}, {0, 0}}, {4, 2, 2, 1}, {4, 2, 2, 1}},
      {"un NaN", {{NaN, 3}, {1, 2}}, {1, 1}, {2, 1}},
      {"NaN en el dominado", {{1, 3}, {NaN, 2}}, {1, 1}, {2, 1}},
      {"solo NaN", {{NaN, NaN}, {1, 1}}, {1, 1}, {1, 1}},
      {"NaN e igualdad", {{NaN, 2}, {1, 2}}, {1, 1}, {1, 1}},
  };
  for (const t_caso& c : casos) {
    int32_t total = 0;
    EXPECT_EQ(Puntos<t_nan_dominancia::no_domina>(c.valores, total), c.no_domina) << c.nombre;
    EXPECT_EQ(total, int32_t(std::accumulate(c.no_domina.begin(), c.no_domina.end(), 0.0))) << c.nombre;
    EXPECT_EQ(Puntos<t_nan_dominancia::se_ignora>(c.valores, total), c.se_ignora) << c.nombre;
    EXPECT_EQ(total, int32_t(std::accumulate(c.se_ignora.begin(), c.se_ignora.end(), 0.0))) << c.nombre;
  }
}

}  // namespace
