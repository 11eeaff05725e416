// Local search: one inner cell swapped for a cell that fits between its neighbours, kept or undone.
#include <gtest/gtest.h>

#include "colony/BusquedaLocal.h"
#include "tests/comun/EstadoPrueba.h"

namespace {

class BusquedaLocalKOLV : public ::testing::Test {
 protected:
  // A 3 x 3 map and the path (0,1) -> (1,1) -> (2,1); (1,0) is the only cell next to all three.
  void Preparar(uint8_t tipo_alternativa, double zvo_alternativa, uint8_t tipo_centro = TIPO_NORMAL,
                double zvo_centro = 0) {
    t_tablero t = TableroLlano(3, 3);
    PonerTerreno(t, 0, 1, tipo_alternativa);
    PonerTerreno(t, 1, 1, tipo_centro);
    std::vector<double> zvo(9, 0.0);
    zvo[0 * 3 + 1] = zvo_alternativa;
    zvo[1 * 3 + 1] = zvo_centro;
    PrepararEstado(st, t, mensajes, zvo);
    s.camino = {t[1][0], t[1][1], t[1][2]};
    Evaluar(st.escenario, s);
  }
  ConfiguracionDePrueba config;
  MensajesRegistrados mensajes;
  t_estado_KOLV st;
  t_solucion s;
};

TEST_F(BusquedaLocalKOLV, SinIntentosNoSeTocaNiSeSortea) {
  Preparar(TIPO_NORMAL, 1.0);
  st.iteraciones_bl = 0;
  st.rnd.Semilla(4);
  const t_solucion antes = s;
  BusquedaLocal(st, s, 2000, 1000);
  EXPECT_EQ(st.rnd.Estado(), 4u);
  EXPECT_EQ(s.Fr, antes.Fr);
  EXPECT_EQ(s.camino[1].x, 1);
  st.iteraciones_bl = -3;
  BusquedaLocal(st, s, 2000, 1000);
  EXPECT_EQ(st.rnd.Estado(), 4u);
}

TEST_F(BusquedaLocalKOLV, CaminoDeDosCeldasSoloSortea) {
  Preparar(TIPO_NORMAL, 1.0);
  s.camino.resize(2);
  Evaluar(st.escenario, s);
  const double Fr = s.Fr;
  st.iteraciones_bl = 5;
  st.rnd.Semilla(11);
  Aleatorio copia = st.rnd;
  for (int i = 0; i < 5; ++i) copia.Random(0);
  BusquedaLocal(st, s, 2000, 1000);
  EXPECT_EQ(st.rnd.Estado(), copia.Estado());
  EXPECT_EQ(s.Fr, Fr);
  EXPECT_EQ(s.camino.size(), 2u);
}

TEST_F(BusquedaLocalKOLV, SeQuedaLoMejorOIncomparableYSeDeshaceLoDemas) {
  struct Caso {
    uint8_t tipo;
    double zvo;
    bool cambia;
  } casos[] = {
      {TIPO_NORMAL, 1.0, true},   // better in both
      {TIPO_BOSQUE, 1.0, true},   // Fr up, Fs down
      {TIPO_BOSQUE, 0.0, false},  // worse in both
      {TIPO_NORMAL, 0.0, false},  // equal in both
  };
  for (const Caso& c : casos) {
    Preparar(c.tipo, c.zvo);
    const t_solucion antes = s;
    st.iteraciones_bl = 1;
    st.rnd.Semilla(3);
    Aleatorio copia = st.rnd;
    copia.Random(1);
    copia.Random(1);
    BusquedaLocal(st, s, 2000, 1000);
    EXPECT_EQ(st.rnd.Estado(), copia.Estado());  // one draw for g, one for the replacement
    t_solucion esperada;
    esperada.camino = {st.escenario.tablero[1][0], st.escenario.tablero[0][1], st.escenario.tablero[1][2]};
    Evaluar(st.escenario, esperada);
    if (c.cambia) {
      EXPECT_EQ(s.camino[1].y, 0);
      EXPECT_EQ(s.Fr, esperada.Fr);
      EXPECT_EQ(s.Fs, esperada.Fs);
      EXPECT_EQ(s.suma_recursos, esperada.suma_recursos);
    } else {
      EXPECT_EQ(s.camino[1].y, 1);
      EXPECT_EQ(s.Fr, antes.Fr);
      EXPECT_EQ(s.Fs, antes.Fs);
      EXPECT_EQ(s.suma_recursos, antes.suma_recursos);
      EXPECT_EQ(s.suma_salud, antes.suma_salud);
    }
  }
}

TEST_F(BusquedaLocalKOLV, LosLimitesCuentanElCaminoHastaLaCelda) {
  Preparar(TIPO_NORMAL, 1.0);
  st.iteraciones_bl = 3;
  // One step already cost 1 resource; what is left (1.0) does not pay for another normal cell.
  st.rnd.Semilla(8);
  Aleatorio copia = st.rnd;
  for (int i = 0; i < 3; ++i) copia.Random(1);
  BusquedaLocal(st, s, 2.0, 1000);
  EXPECT_EQ(s.camino[1].y, 1);
  EXPECT_EQ(st.rnd.Estado(), copia.Estado());
  BusquedaLocal(st, s, 2.5, 1000);
  EXPECT_EQ(s.camino[1].y, 0);
}

TEST_F(BusquedaLocalKOLV, EnModoMonoSoloCuentaFr) {
  // From hidden forest to exposed normal ground: incomparable in two objectives, worse in the folded cost.
  Preparar(TIPO_NORMAL, 0.0, TIPO_BOSQUE, 1.0);
  st.iteraciones_bl = 1;
  BusquedaLocal(st, s, 2000, 1000);
  ASSERT_EQ(s.camino[1].y, 0);  // kept by the two-objective rule
  Preparar(TIPO_NORMAL, 0.0, TIPO_BOSQUE, 1.0);
  st.escenario.modo_mono = true;
  EvaluarMono(st.escenario, s);
  const double Fr = s.Fr;
  st.iteraciones_bl = 2;
  BusquedaLocal(st, s, 2000, 1000);
  EXPECT_EQ(s.camino[1].y, 1);
  EXPECT_EQ(s.Fr, Fr);
  EXPECT_EQ(s.Fs, -1.0);
  Preparar(TIPO_NORMAL, 1.0);
  st.escenario.modo_mono = true;
  EvaluarMono(st.escenario, s);
  st.iteraciones_bl = 1;
  BusquedaLocal(st, s, 2000, 1000);
  EXPECT_EQ(s.camino[1].y, 0);
  EXPECT_LT(s.Fr, Fr);
  EXPECT_EQ(s.Fs, -1.0);
}

}  // namespace
