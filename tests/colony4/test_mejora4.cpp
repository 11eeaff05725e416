// Local search and final refinement of KOLV4 solutions.
#include <gtest/gtest.h>

#include "tests/comun/Estado4Prueba.h"
#include "colony4/Frente4.h"
#include "colony4/Mejora4.h"

namespace {

// 3 x 3, origin (0, 1), destination (2, 1); the path (0,1) (1,1) (2,1) has exactly one replacement
// for its inner cell: (1, 0), a neighbour of all three.
struct Triangulo {
  ConfiguracionDePrueba config;
  MensajesRegistrados mensajes;
  t_estado_KOLV4 st;
  t_solucion4 s;
  explicit Triangulo(uint8_t terreno_alternativa, double zvo_alternativa) {
    t_tablero t = TableroLlano(3, 3);
    t[1][0].marca = MARCA_ORIGEN;
    t[1][2].marca = MARCA_DESTINO;
    PonerTerreno(t, 0, 1, terreno_alternativa);
    std::vector<double> zvo(9, 0.0);
    zvo[0 * 3 + 1] = zvo_alternativa;
    st.iteraciones_bl = 10;
    PrepararEstado4(st, t, mensajes, zvo);
    s = SolucionEn(st, {{0, 1}, {1, 1}, {2, 1}});
    Evaluar4(st.escenario, s);
  }
};

void ExpectMismosValores(const t_solucion4& a, const t_solucion4& b) {
  EXPECT_EQ(a.obj_recursos, b.obj_recursos);
  EXPECT_EQ(a.obj_distancia, b.obj_distancia);
  EXPECT_EQ(a.obj_salud, b.obj_salud);
  EXPECT_EQ(a.obj_visibilidad, b.obj_visibilidad);
  EXPECT_EQ(a.Fr, b.Fr);
  EXPECT_EQ(a.Fs, b.Fs);
  EXPECT_EQ(a.suma_recursos, b.suma_recursos);
  EXPECT_EQ(a.suma_salud, b.suma_salud);
}

TEST(BusquedaLocal4, CambioDominadoSeDeshaceConLosOchoValores) {
  // Forest, as exposed as the cell it would replace, and further from the destination: worse in
  // three objectives, equal in the fourth.
  Triangulo t(TIPO_BOSQUE, 0.0);
  const t_solucion4 antes = t.s;
  t.st.rnd.Semilla(7777);
  BusquedaLocal4(t.st, t.s, 2000, 1000);
  ASSERT_EQ(t.s.camino.size(), 3u);
  EXPECT_EQ(t.s.camino[1].x, 1);
  EXPECT_EQ(t.s.camino[1].y, 1);
  ExpectMismosValores(t.s, antes);
  // Ten attempts, each drawing the inner cell and the replacement.
  Aleatorio r;
  r.Semilla(7777);
  for (int i = 0; i < 20; ++i) r.Real();
  EXPECT_EQ(t.st.rnd.Estado(), r.Estado());
}

TEST(BusquedaLocal4, CambioIncomparableSeQueda) {
  // Forest but fully hidden: worse in resources, health and distance, better in exposure.
  Triangulo t(TIPO_BOSQUE, 1.0);
  // One attempt: a second one would swap back, the original cell being incomparable in turn.
  t.st.iteraciones_bl = 1;
  t.st.rnd.Semilla(7777);
  BusquedaLocal4(t.st, t.s, 2000, 1000);
  EXPECT_EQ(t.s.camino[1].x, 1);
  EXPECT_EQ(t.s.camino[1].y, 0);
  t_solucion4 evaluada = t.s;
  Evaluar4(t.st.escenario, evaluada);
  ExpectMismosValores(t.s, evaluada);
}

TEST(BusquedaLocal4, SinCeldaInteriorOSinPresupuestoSoloSortea) {
  Triangulo t(TIPO_NORMAL, 1.0);
  // No attempt: nothing drawn.
  t.st.iteraciones_bl = 0;
  t.st.rnd.Semilla(5);
  BusquedaLocal4(t.st, t.s, 2000, 1000);
  EXPECT_EQ(t.st.rnd.Estado(), 5u);

  // A path of two cells: one draw per attempt and no change.
  t.st.iteraciones_bl = 4;
  t_solucion4 corto = SolucionEn(t.st, {{1, 1}, {2, 1}});
  Evaluar4(t.st.escenario, corto);
  const t_solucion4 corto_antes = corto;
  t.st.rnd.Semilla(5);
  BusquedaLocal4(t.st, corto, 2000, 1000);
  Aleatorio r;
  r.Semilla(5);
  for (int i = 0; i < 4; ++i) r.Real();
  EXPECT_EQ(t.st.rnd.Estado(), r.Estado());
  EXPECT_EQ(corto.camino[0].x, corto_antes.camino[0].x);
  ExpectMismosValores(corto, corto_antes);

  // Health for the first step but not for one more: the lists are empty, one draw per attempt.
  t.st.rnd.Semilla(5);
  BusquedaLocal4(t.st, t.s, 2000, 0.2);
  EXPECT_EQ(t.st.rnd.Estado(), r.Estado());
  EXPECT_EQ(t.s.camino[1].y, 1);
}

struct Rodeo {
  ConfiguracionDePrueba config;
  MensajesRegistrados mensajes;
  t_estado_KOLV4 st;
  Rodeo() {
    t_tablero t = TableroLlano(3, 4);
    t[0][0].marca = MARCA_ORIGEN;
    t[0][2].marca = MARCA_DESTINO;
    PrepararEstado4(st, t, mensajes);
  }
  void Frente(std::vector<t_solucion4> v) {
    for (t_solucion4& s : v) Evaluar4(st.escenario, s);
    st.frente4.soluciones = std::move(v);
    st.frente4.num = static_cast<int32_t>(st.frente4.soluciones.size());
  }
};

TEST(RefinarSoluciones4, AtajoQueDominaSustituyeASuOrigen) {
  Rodeo r;
  // (0,0) (0,1) (1,1) (1,0) (2,0): (1,0) neighbours the origin, so the path becomes (0,0) (1,0) (2,0).
  r.Frente({SolucionEn(r.st, {{0, 0}, {0, 1}, {1, 1}, {1, 0}, {2, 0}})});
  RefinarSoluciones4(r.st);
  ASSERT_EQ(r.st.frente4.num, 1);
  const t_solucion4& s = r.st.frente4.soluciones[0];
  ASSERT_EQ(s.camino.size(), 3u);
  EXPECT_EQ(s.camino[1].x, 1);
  EXPECT_EQ(s.camino[1].y, 0);
  t_solucion4 evaluada = s;
  Evaluar4(r.st.escenario, evaluada);
  ExpectMismosValores(s, evaluada);
}

TEST(RefinarSoluciones4, CaminosRectosYCortosNoCambian) {
  Rodeo r;
  r.Frente({SolucionEn(r.st, {{0, 0}, {1, 0}, {2, 0}}), SolucionEn(r.st, {{1, 0}, {2, 0}}),
            SolucionEn(r.st, {{0, 0}, {0, 1}, {1, 1}, {2, 1}, {2, 0}})});
  // The third is worse than the first everywhere but stays: refinement only offers new paths.
  const int32_t num = r.st.frente4.num;
  RefinarSoluciones4(r.st);
  EXPECT_EQ(r.st.frente4.num, num);
}

}  // namespace
