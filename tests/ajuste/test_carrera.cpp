// The race on a made-up response whose best is known: it stays in its budget, asks each pair once,
// keeps near the best, and is a pure function of its seed.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "run/Carrera.h"

namespace {

// The parameter list takes one domain of each kind used here: real, integer, log-scaled real and
// list. Only the budget and the seed vary between the tests, so two races with equal arguments
// start from equal definitions.
t_definicion_carrera Definicion(uint64_t semilla, int64_t presupuesto) {
  t_definicion_carrera d;
  d.parametros = {{"x", t_dominio::real, 0, 1, {}},
                  {"n", t_dominio::entero, 0, 10, {}},
                  {"e", t_dominio::real_log, 0.001, 1, {}},
                  {"w", t_dominio::lista, 0, 0, {"malo", "bueno", "regular"}}};
  d.instancias = 200;
  d.presupuesto = presupuesto;
  d.semilla = semilla;
  return d;
}

// Best at x = 0.3, n = 7, e = 0.01, w = bueno; each instance adds its own small noise.
double Valor(const t_candidato& c, std::size_t instancia) {
  const double x = c.numeros[0], n = c.numeros[1], e = std::log10(c.numeros[2]);
  const double w = c.valores[3] == "bueno" ? 0 : c.valores[3] == "regular" ? 0.05 : 0.2;
  // The noise depends only on the instance, x and n, so asking the same pair twice gives the same
  // double. The exact comparison of the log against Valor relies on that.
  const double ruido = 0.02 * std::sin(double(instancia) * 12.9898 + x * 78.233 + n);
  // For example x = 0.5, n = 5, e = 0.1 and regular lose 0.04, 0.04, 0.05 and 0.05, which leaves
  // 0.82 plus at most 0.02 of noise either way.
  return 1 - (x - 0.3) * (x - 0.3) - (n - 7) * (n - 7) / 100 - (e + 2) * (e + 2) / 20 - w + ruido;
}

struct t_prueba {
  // Pairs of candidate index and instance index, in that order.
  std::set<std::pair<std::size_t, std::size_t>> pedidos;
  int64_t repetidos = 0, llamadas = 0;
  t_resultado_carrera r;
};

t_prueba Correr(uint64_t semilla, int64_t presupuesto) {
  t_prueba p;
  p.r = Carrera(Definicion(semilla, presupuesto), [&](const std::vector<t_candidato>& cs, const auto& pares) {
    ++p.llamadas;
    std::vector<double> v;
    for (const auto& par : pares) {
      // insert returns false in second when the pair was already there, so the negation counts one
      // repeat.
      p.repetidos += !p.pedidos.insert(par).second;
      v.push_back(Valor(cs[par.first], par.second));
    }
    // One value per pair, in the order of the pairs. An optional that holds a vector lets the race
    // go on.
    return std::optional<std::vector<double>>(v);
  });
  return p;
}

TEST(Carrera, DentroDelPresupuestoCadaParUnaVezYCercaDelMejor) {
  const t_prueba p = Correr(7, 1500);
  EXPECT_EQ(p.repetidos, 0);
  EXPECT_EQ(p.r.usado, int64_t(p.pedidos.size()));
  EXPECT_LE(p.r.usado, 1500);
  EXPECT_GT(p.r.usado, 1200) << "deja sin gastar demasiado presupuesto";
  EXPECT_EQ(p.r.etapas, 4);  // 2 + floor(log2 4)
  ASSERT_FALSE(p.r.elites.empty());
  const t_candidato& mejor = p.r.candidatos[p.r.elites[0]];
  // An error of 0.15 in x costs 0.0225, about the amplitude of the noise, so a tighter bound would
  // test luck.
  EXPECT_NEAR(mejor.numeros[0], 0.3, 0.15);
  EXPECT_NEAR(mejor.numeros[1], 7, 2);
  EXPECT_EQ(mejor.valores[3], "bueno");
  // Later stages sample around elites; the log has every value it was given, each pair once per stage.
  bool hijos = false;
  for (const t_candidato& c : p.r.candidatos) hijos = hijos || (c.etapa > 1 && c.padre.has_value());
  EXPECT_TRUE(hijos);
  std::set<std::tuple<int32_t, std::size_t, std::size_t>> filas;
  for (const t_fila_carrera& f : p.r.registro) {
    // The stage is part of the key, so a pair may come back in a later stage but not within one.
    EXPECT_TRUE(filas.insert({f.etapa, f.instancia, f.candidato}).second);
    EXPECT_EQ(f.valor, Valor(p.r.candidatos[f.candidato], f.instancia));
  }
}

TEST(Carrera, LaMismaSemillaDaLaMismaCarreraYOtraOtra) {
  const t_prueba a = Correr(7, 600), b = Correr(7, 600), c = Correr(8, 600);
  ASSERT_EQ(a.r.candidatos.size(), b.r.candidatos.size());
  for (std::size_t i = 0; i < a.r.candidatos.size(); ++i)
    EXPECT_EQ(a.r.candidatos[i].valores, b.r.candidatos[i].valores);
  EXPECT_EQ(a.r.elites, b.r.elites);
  EXPECT_EQ(a.pedidos, b.pedidos);
  EXPECT_NE(a.r.candidatos[0].valores, c.r.candidatos[0].valores);
  EXPECT_NE(OrdenInstancias(50, 7), OrdenInstancias(50, 8));
}

TEST(Carrera, InterrumpidaSeDetieneSinElites) {
  int32_t llamadas = 0;
  const t_resultado_carrera r = Carrera(Definicion(1, 600), [&](const auto& cs, const auto& pares) {
    // The empty optional on the third call asks the race to stop; a fourth call would show up in
    // llamadas.
    if (++llamadas == 3) return std::optional<std::vector<double>>();
    std::vector<double> v;
    for (const auto& par : pares) v.push_back(Valor(cs[par.first], par.second));
    return std::optional<std::vector<double>>(v);
  });
  EXPECT_TRUE(r.interrumpida);
  EXPECT_EQ(llamadas, 3);
}

}  // namespace
