// The four-objective Pareto set: who enters, who is pushed out, and in which order.
#include <gtest/gtest.h>

#include "tests/comun/Estado4Prueba.h"
#include "colony4/Frente4.h"

namespace {

t_frente_pareto4 FrenteDe(std::vector<t_solucion4> v) {
  t_frente_pareto4 f;
  f.num = static_cast<int32_t>(v.size());
  f.soluciones = std::move(v);
  return f;
}

TEST(Frente4, DominanciaEnCuatroObjetivos) {
  const t_solucion4 base = ConObjetivos(4, 2, 3, 1);
  struct Caso {
    t_solucion4 otra;
    bool base_domina, otra_domina;
  } casos[] = {
      {ConObjetivos(4, 2, 3, 1), false, false},    // equal: nobody dominates
      {ConObjetivos(5, 2, 3, 1), true, false},     // worse in the first only
      {ConObjetivos(4, 2, 3, 0.5), false, true},   // better in the fourth only
      {ConObjetivos(3, 3, 3, 1), false, false},    // better in one, worse in another
      {ConObjetivos(5, 3, 4, 2), true, false},     // worse in all four
      {ConObjetivos(4, 2.5, 2, 1), false, false},  // trade between the second and the third
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(Domina4(base, c.otra), c.base_domina);
    EXPECT_EQ(Domina4(c.otra, base), c.otra_domina);
  }
}

TEST(Frente4, IgualEnLosCuatroQuedaFuera) {
  // Fr, Fs and the path play no part: a member with the same four objectives keeps it out.
  t_solucion4 miembro = ConObjetivos(4, 2, 3, 1);
  miembro.Fr = 10;
  miembro.Fs = 20;
  const t_frente_pareto4 f = FrenteDe({ConObjetivos(1, 9, 9, 9), miembro});
  t_solucion4 nueva = ConObjetivos(4, 2, 3, 1);
  nueva.Fr = 1;
  nueva.Fs = 1;
  nueva.camino.resize(3);
  EXPECT_FALSE(NoDominada4(f, nueva));

  EXPECT_TRUE(NoDominada4(t_frente_pareto4{}, nueva));
  EXPECT_FALSE(NoDominada4(f, ConObjetivos(4, 2, 3, 1.5)));  // dominated by the second member
  EXPECT_TRUE(NoDominada4(f, ConObjetivos(4, 2, 3, 0.5)));
  EXPECT_TRUE(NoDominada4(f, ConObjetivos(0.5, 99, 99, 99)));  // better in one objective is enough
}

TEST(Frente4, EquilibrioEnFrYFsNoCuenta) {
  // Two solutions with the same Fr and Fs are both kept when their objectives trade off, which
  // KOLV's two-objective set would not do.
  t_solucion4 a = ConObjetivos(3, 1, 2, 2);
  t_solucion4 b = ConObjetivos(2, 2, 2, 2);
  a.Fr = b.Fr = 7;
  a.Fs = b.Fs = 9;
  t_frente_pareto4 f;
  InsertarEnFrente4(f, a);
  ASSERT_TRUE(NoDominada4(f, b));
  InsertarEnFrente4(f, b);
  EXPECT_EQ(f.num, 2);
}

TEST(Frente4, InsertarPoneLaNuevaDelanteYQuitaLasDominadas) {
  t_frente_pareto4 f = FrenteDe(
      {ConObjetivos(5, 1, 5, 5), ConObjetivos(2, 6, 6, 6), ConObjetivos(1, 9, 1, 9), ConObjetivos(3, 7, 7, 7)});
  f.soluciones[1].camino.resize(4);
  InsertarEnFrente4(f, ConObjetivos(2, 5, 5, 6));  // dominates the second and the fourth only
  ASSERT_EQ(f.num, 3);
  ASSERT_EQ(f.soluciones.size(), 3u);
  EXPECT_EQ(f.soluciones[0].Objetivos(), (std::array<double, 4>{2, 5, 5, 6}));
  EXPECT_EQ(f.soluciones[1].Objetivos(), (std::array<double, 4>{5, 1, 5, 5}));
  EXPECT_EQ(f.soluciones[2].Objetivos(), (std::array<double, 4>{1, 9, 1, 9}));

  InsertarEnFrente4(f, ConObjetivos(0, 0, 0, 0));
  EXPECT_EQ(f.num, 1);
}

TEST(Frente4, ElFrenteGuardaSuPropiaCopia) {
  t_frente_pareto4 f;
  t_solucion4 s = ConObjetivos(1, 1, 1, 1);
  s.camino.resize(2);
  s.camino[1].x = 7;
  InsertarEnFrente4(f, s);
  s.camino[1].x = 8;
  s.camino.push_back(t_celda{});
  ASSERT_EQ(f.soluciones[0].camino.size(), 2u);
  EXPECT_EQ(f.soluciones[0].camino[1].x, 7);
}

}  // namespace
