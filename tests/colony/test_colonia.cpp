// The colony: pheromone start and global update, iterations, stopping, and the path test's two forms.
#include <gtest/gtest.h>

#include "colony/Colonia.h"
#include "colony/Construccion.h"
#include "tests/comun/EstadoPrueba.h"
#include "colony/Frente.h"
#include "model/Generador.h"

namespace {

using ld = long double;

// GoogleTest builds a new fixture for each test, so pheromone, front and generator state never
// leak between tests. PrepararEstado links mensajes to st, which lets a test check afterwards that
// a run reported nothing.
class ColoniaKOLV : public ::testing::Test {
 protected:
  ConfiguracionDePrueba config;
  MensajesRegistrados mensajes;
  t_estado_KOLV st;
};

// Origin and destination go in opposite corners. With one row this is a corridor; a 1 x 1 map
// would lose its origin, because the destination mark is written second.
t_tablero MapaAbierto(int32_t filas, int32_t columnas) {
  t_tablero t = TableroLlano(filas, columnas);
  t[0][0].marca = MARCA_ORIGEN;
  t[filas - 1][columnas - 1].marca = MARCA_DESTINO;
  return t;
}

TEST_F(ColoniaKOLV, FeromonaInicialEnTreintaPorTreinta) {
  PrepararEstado(st, MapaAbierto(30, 30), mensajes);
  // Even a negative count has to run the setup, so what remains in the tables is the starting
  // pheromone alone.
  st.num_iteraciones = -1;  // no iteration
  Colonia(st);
  // The division is done in float and then widened; dividing in double would give a slightly
  // different number and fail the exact comparison.
  EXPECT_EQ(st.tau0_r, static_cast<double>(1.0f / 4500.0f));
  EXPECT_EQ(st.tau0_s, static_cast<double>(1.0f / 7200.0f));
  for (double v : st.feromona_r.Valores()) ASSERT_EQ(v, st.tau0_r);
  for (double v : st.feromona_s.Valores()) ASSERT_EQ(v, st.tau0_s);
  EXPECT_EQ(st.frente.num, 0);
}

TEST_F(ColoniaKOLV, SinIteracionesElFrenteQuedaVacio) {
  PrepararEstado(st, MapaAbierto(5, 5), mensajes);
  st.num_iteraciones = 0;
  st.rnd.Semilla(7777);
  Colonia(st);
  EXPECT_EQ(st.frente.num, 0);
  // An unchanged generator state shows that the setup makes no draws.
  EXPECT_EQ(st.rnd.Estado(), 7777u);
}

// The paths of a and b overlap only in (1,0) -> (2,0), so one call shows moves reinforced once,
// twice and not at all.
TEST_F(ColoniaKOLV, ActualizacionGlobalPorSolucionYEnOrden) {
  PrepararEstado(st, MapaAbierto(1, 4), mensajes);
  FeromonaInicial(st);
  const t_tablero& t = st.escenario.tablero;
  t_solucion a, b;
  a.camino = {t[0][0], t[0][1], t[0][2]};
  a.Fr = 3;
  a.Fs = 20;
  b.camino = {t[0][1], t[0][2], t[0][3]};
  b.Fr = 6;
  b.Fs = 10;
  st.frente.soluciones = {a, b};
  st.frente.num = 2;
  ActualizacionGlobal(st);
  const ld rho = 0.1f, ev1 = 0.5f, ev2 = 10.0f;
  // Evaporation plus deposit for one solution. With F = 20 and ev = 10, f = 20/20 + 20/2 = 11 and
  // the deposit is 0.1/11. f is rounded to double before the division, while the rest stays in
  // long double; moving either rounding can break the exact comparisons.
  auto paso = [&](double tau, double F, ld ev) {
    const double f = double(ld(F) / (2 * ev) + ld(F) / 2);
    return double((1 - rho) * ld(tau) + rho / ld(f));
  };
  EXPECT_EQ(double(ld(3) / (2 * ev1) + ld(3) / 2), 4.5);  // 1.5 x Fr with the defaults
  EXPECT_EQ(st.feromona_r.Mov(t[0][0], t[0][1]), paso(st.tau0_r, 3, ev1));
  EXPECT_EQ(st.feromona_s.Mov(t[0][0], t[0][1]), paso(st.tau0_s, 20, ev2));
  // The shared move is evaporated and reinforced once per solution, a's turn first.
  EXPECT_EQ(st.feromona_r.Mov(t[0][1], t[0][2]), paso(paso(st.tau0_r, 3, ev1), 6, ev1));
  // Order matters because b's turn also evaporates a's deposit: in the resources table a's 0.1/4.5
  // shrinks by a tenth before b adds 0.1/9.
  EXPECT_EQ(st.feromona_s.Mov(t[0][1], t[0][2]), paso(paso(st.tau0_s, 20, ev2), 10, ev2));
  EXPECT_EQ(st.feromona_r.Mov(t[0][2], t[0][3]), paso(st.tau0_r, 6, ev1));
  // Moves are directed, so walking (0,0) -> (1,0) leaves the way back at its initial value.
  EXPECT_EQ(st.feromona_r.Mov(t[0][1], t[0][0]), st.tau0_r);

  // A solution that costs nothing in one objective leaves that table alone.
  FeromonaInicial(st);
  // With Fs = 0 the divisor f would be 0 and the deposit infinite, so the table must skip
  // evaporation as well as reinforcement.
  st.frente.soluciones[0].Fs = 0;
  st.frente.soluciones.resize(1);
  st.frente.num = 1;
  ActualizacionGlobal(st);
  EXPECT_EQ(st.feromona_s.Mov(t[0][0], t[0][1]), st.tau0_s);
  EXPECT_EQ(st.feromona_r.Mov(t[0][0], t[0][1]), paso(st.tau0_r, 3, ev1));
}

TEST_F(ColoniaKOLV, IteracionSinLlegadasSoloPenaliza) {
  // The destination is walled off: every ant gets stuck and the set stays empty.
  t_tablero t = MapaAbierto(4, 6);
  // Steps reach only adjacent columns, so one full column of obstacles separates the two sides.
  for (int32_t y = 0; y < 4; ++y) PonerTerreno(t, y, 3, TIPO_OBSTACULO);
  PrepararEstado(st, t, mensajes);
  st.num_iteraciones = 3;
  st.num_hormigas = 4;
  // num_hormigas was changed after PrepararEstado, so the ant vector is resized by hand to match
  // it.
  st.hormigas.resize(4);
  st.rnd.Semilla(1);
  Colonia(st);
  EXPECT_EQ(st.frente.num, 0);
  // Moves into the far side were never walked and keep tau0; walked ones end below it.
  EXPECT_EQ(st.feromona_r.Mov(t[0][4], t[0][5]), st.tau0_r);
  bool alguna_penalizada = false;
  for (double v : st.feromona_r.Valores()) {
    // No value can rise above tau0: the local update only pulls towards it, penalties lower it,
    // and an empty front deposits nothing.
    EXPECT_LE(v, st.tau0_r);
    alguna_penalizada |= v < st.tau0_r;
  }
  EXPECT_TRUE(alguna_penalizada);
}

TEST_F(ColoniaKOLV, CadaRespuestaDelFrenteEsUnCaminoValido) {
  t_tablero t = MapaAbierto(6, 7);
  PonerTerreno(t, 2, 3, TIPO_BOSQUE);
  PonerTerreno(t, 3, 3, TIPO_AGUA);
  t[4][2].letalidad = 40;
  t[4][2].marca = MARCA_LETALIDAD;
  PrepararEstado(st, t, mensajes);
  st.num_iteraciones = 30;
  st.num_hormigas = 8;
  st.hormigas.resize(8);
  st.rnd.Semilla(7777);
  Colonia(st);
  ASSERT_GT(st.frente.num, 0);
  EXPECT_EQ(st.frente.num, static_cast<int32_t>(st.frente.soluciones.size()));
  for (const t_solucion& s : st.frente.soluciones) {
    EXPECT_TRUE(MismaPosicion(s.camino.front(), st.escenario.origen));
    EXPECT_TRUE(MismaPosicion(s.camino.back(), st.escenario.destino));
    // Evaluating a copy from its path alone shows that the stored costs belong to the stored path,
    // not to an earlier state of it.
    t_solucion copia = s;
    Evaluar(st.escenario, copia);
    EXPECT_EQ(copia.Fr, s.Fr);
    EXPECT_EQ(copia.Fs, s.Fs);
    EXPECT_EQ(copia.suma_recursos, CosteCaminoRecursos(s.camino, 0, int32_t(s.camino.size()) - 1));
    for (const t_solucion& o : st.frente.soluciones) {
      // Identity is tested by address; comparing values would also skip a duplicate, which the <=
      // test below is meant to catch.
      if (&o == &s) continue;
      EXPECT_FALSE(o.Fr <= s.Fr && o.Fs <= s.Fs) << "dominated or repeated member";
    }
  }
  // The roulette reports when it finds no candidate, so silence means that this never happened
  // during the run.
  EXPECT_TRUE(mensajes.textos.empty());
}

TEST_F(ColoniaKOLV, LaLlamadaDeProgresoPuedeDetenerla) {
  PrepararEstado(st, MapaAbierto(5, 5), mensajes);
  st.num_iteraciones = 50;
  std::vector<int32_t> vistas;
  // The callback receives iteration numbers from 1 and its false ends the run: 1 and 2 continue, 3
  // stops, and 4 is never reported.
  st.continuar = [&](int32_t i) {
    vistas.push_back(i);
    return i < 3;
  };
  Colonia(st);
  EXPECT_EQ(vistas, (std::vector<int32_t>{1, 2, 3}));
  EXPECT_TRUE(st.detenida);
  st.continuar = [](int32_t) { return true; };
  // The front is emptied by hand before the state is reused; the second run must itself clear
  // detenida, left true by the first.
  st.frente = t_frente_pareto{};
  Colonia(st);
  EXPECT_FALSE(st.detenida);
}

// Everything a colony run leaves behind, for exact comparison.
struct t_huella {
  std::vector<std::vector<double>> valores;
  std::vector<std::vector<std::pair<int32_t, int32_t>>> caminos;
  std::vector<double> feromona_r, feromona_s;
  // The final generator state exposes an extra or missing draw even when both runs found the same
  // paths.
  uint32_t estado = 0;
  std::size_t mensajes = 0;
  // Memberwise and exact: the order of the front counts, doubles get no tolerance, and a NaN would
  // make equal runs differ.
  bool operator==(const t_huella&) const = default;
};

t_huella Huella(const t_estado_KOLV& st, const MensajesRegistrados& m) {
  t_huella h;
  for (const t_solucion& s : st.frente.soluciones) {
    h.valores.push_back({s.Fr, s.Fs, s.suma_recursos, s.suma_salud});
    h.caminos.emplace_back();
    for (const t_celda& c : s.camino) h.caminos.back().emplace_back(c.x, c.y);
  }
  h.feromona_r = st.feromona_r.Copia();
  h.feromona_s = st.feromona_s.Copia();
  h.estado = st.rnd.Estado();
  // Only the number of messages is kept, so a difference in their text would go unnoticed.
  h.mensajes = m.textos.size();
  return h;
}

// zvo values with some variety, so that both objectives pull in different directions.
std::vector<double> ZvoVariado(int32_t filas, int32_t columnas) {
  // Cells are stored row by row, at y * columnas + x. The values are 0, 0.25, 0.5, 0.75 and 1; for
  // x = 1, y = 0, 7 % 5 = 2 gives 0.5.
  std::vector<double> z(std::size_t(filas) * columnas);
  for (int32_t y = 0; y < filas; ++y)
    for (int32_t x = 0; x < columnas; ++x) z[std::size_t(y) * columnas + x] = ((x * 7 + y * 3) % 5) / 4.0;
  return z;
}

// Runs each case twice, differing only in camino_por_recorrido, and demands identical traces. The
// seed also picks the variant: 7777 switches to pLBD and 90210 turns on local search.
TEST_F(ColoniaKOLV, PruebaDeCaminoPorSellosIgualAlRecorrido) {
  struct Mapa {
    int32_t filas, columnas, semilla;
  } mapas[] = {{10, 10, 1}, {14, 9, 2}, {12, 16, 3}, {20, 20, 4}};
  int con_soluciones = 0;
  for (const Mapa& m : mapas) {
    t_parametros_generador g;
    g.filas = m.filas;
    g.columnas = m.columnas;
    g.semilla = m.semilla;
    g.enemigos = 2;
    g.zonas_ataque = true;
    const t_tablero t = GenerarMapa(g);
    for (const char* regla : {"RT", "RD"}) {
      for (int32_t semilla : {1, 7777, 90210}) {
        t_huella huellas[2];
        for (int forma = 0; forma < 2; ++forma) {
          // State and message log are new for each form, so the second run inherits nothing from
          // the first.
          t_estado_KOLV e;
          MensajesRegistrados registro;
          e.regla = regla;
          e.orden_lambda = semilla == 7777 ? "pLBD" : "aLBD";
          e.num_iteraciones = 12;
          // Set before PrepararEstado, unlike in the tests above that change it later and resize
          // hormigas themselves.
          e.num_hormigas = 6;
          e.busqueda_local = semilla == 90210;
          e.iteraciones_bl = 4;
          e.salud_unidad = 300;
          e.recursos_unidad = 120;
          e.camino_por_recorrido = forma == 1;
          PrepararEstado(e, t, registro, ZvoVariado(m.filas, m.columnas));
          e.rnd.Semilla(semilla);
          Colonia(e);
          huellas[forma] = Huella(e, registro);
        }
        EXPECT_TRUE(huellas[0] == huellas[1]) << m.filas << "x" << m.columnas << " " << regla << " " << semilla;
        con_soluciones += !huellas[0].valores.empty();
      }
    }
  }
  // There are 4 x 2 x 3 = 24 cases; more than half must find a path, or the comparison could pass
  // on empty fronts.
  EXPECT_GT(con_soluciones, 12);
}

TEST_F(ColoniaKOLV, MismaSemillaMismoResultado) {
  t_parametros_generador g;
  g.filas = g.columnas = 12;
  g.semilla = 5;
  const t_tablero t = GenerarMapa(g);
  t_huella huellas[2];
  for (t_huella& h : huellas) {
    t_estado_KOLV e;
    MensajesRegistrados registro;
    e.num_iteraciones = 10;
    e.num_hormigas = 5;
    PrepararEstado(e, t, registro);
    e.rnd.Semilla(31);
    Colonia(e);
    h = Huella(e, registro);
  }
  EXPECT_TRUE(huellas[0] == huellas[1]);
  // Two empty fronts could also match, so at least one solution is required.
  EXPECT_FALSE(huellas[0].valores.empty());
}

}  // namespace
