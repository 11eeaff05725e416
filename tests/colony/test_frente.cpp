// The Pareto set: who enters, who is pushed out, and in which order they stand.
#include <gtest/gtest.h>

#include "tests/comun/EstadoPrueba.h"
#include "colony/Frente.h"

namespace {

t_solucion Sol(double Fr, double Fs, int marca = 0) {
  t_solucion s;
  s.Fr = Fr;
  s.Fs = Fs;
  s.camino = {CeldaNormal(marca, 0)};
  return s;
}

std::vector<std::pair<double, double>> Valores(const t_estado_KOLV& st) {
  std::vector<std::pair<double, double>> v;
  for (const t_solucion& s : st.frente.soluciones) v.emplace_back(s.Fr, s.Fs);
  return v;
}

void Ofrecer(t_estado_KOLV& st, const t_solucion& s) {
  if (NoDominada(st, s)) InsertarEnFrente(st, s);
}

TEST(Frente, NoDominadaFrenteAUnMiembro) {
  t_estado_KOLV st;
  EXPECT_TRUE(NoDominada(st, Sol(5, 5)));
  InsertarEnFrente(st, Sol(5, 5));
  struct Caso {
    double Fr, Fs;
    bool entra;
  } casos[] = {
      {5, 5, false},  // same pair, whatever the path
      {5, 6, false}, {6, 5, false}, {6, 6, false}, {4, 5, true}, {5, 4, true}, {4, 6, true}, {6, 4, true}, {4, 4, true},
  };
  for (const Caso& c : casos) EXPECT_EQ(NoDominada(st, Sol(c.Fr, c.Fs, 9)), c.entra) << c.Fr << " " << c.Fs;
}

TEST(Frente, InsercionOrdenYExpulsiones) {
  t_estado_KOLV st;
  Ofrecer(st, Sol(10, 1));
  Ofrecer(st, Sol(5, 5));
  Ofrecer(st, Sol(1, 10));
  EXPECT_EQ(Valores(st), (std::vector<std::pair<double, double>>{{1, 10}, {5, 5}, {10, 1}}));
  // Better in Fr and worse in Fs than every member: enters first, removes nobody.
  Ofrecer(st, Sol(0.5, 20));
  EXPECT_EQ(st.frente.num, 4);
  EXPECT_EQ(st.frente.soluciones.front().Fr, 0.5);
  // Equal in Fr and better in Fs dominates: (5, 5) goes, the others keep their order.
  Ofrecer(st, Sol(5, 4));
  EXPECT_EQ(Valores(st), (std::vector<std::pair<double, double>>{{5, 4}, {0.5, 20}, {1, 10}, {10, 1}}));
  // Equal in both is refused even with another path.
  Ofrecer(st, Sol(5, 4, 3));
  EXPECT_EQ(st.frente.num, 4);
  // Dominating every member leaves a set of one.
  Ofrecer(st, Sol(0.1, 0.1));
  EXPECT_EQ(Valores(st), (std::vector<std::pair<double, double>>{{0.1, 0.1}}));
  EXPECT_EQ(st.frente.num, 1);
  EXPECT_EQ(st.frente.soluciones.size(), 1u);
}

TEST(Frente, ElFrenteGuardaCopias) {
  t_estado_KOLV st;
  t_solucion s = Sol(3, 3, 1);
  InsertarEnFrente(st, s);
  s.camino.push_back(CeldaNormal(2, 0));
  s.camino[0].x = 7;
  s.Fr = 0;
  ASSERT_EQ(st.frente.soluciones[0].camino.size(), 1u);
  EXPECT_EQ(st.frente.soluciones[0].camino[0].x, 1);
  EXPECT_EQ(st.frente.soluciones[0].Fr, 3);
}

}  // namespace
