// The exact front against every simple path an ant could walk, and against the colonies.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <queue>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "tests/comun/Auxiliar.h"
#include "colony/Construccion.h"
#include "model/Costes.h"
#include "colony/Driver.h"
#include "tests/comun/EstadoPrueba.h"
#include "analysis/Exacto.h"
#include "model/Fichero.h"
#include "model/Preparacion.h"
#include "colony/PreparacionKOLV.h"
#include "ants/Soluciones.h"

namespace {

using t_valores = std::vector<std::pair<double, double>>;

// Maps of the program's own making, from 10 x 10 to 45 x 45, with and without enemies and zones.
const char* const kMapas[] = {"golden/g1_10x10/g1_10x10.mpc", "golden/g2_20x20/g2_20x20.mpc",
                              "golden/g3_30x30/g3_30x30.mpc", "exacto/m20x20.mpc", "exacto/m45x45.mpc"};

// Non-dominated, distinct pairs ordered by Fr.
t_valores ParetoDe(t_valores v) {
  // Sorting by Fr and then Fs means a pair is non-dominated only if its Fs is strictly below that
  // of the last one kept. From (1,5), (2,3), (2,5), (3,4) only (1,5) and (2,3) remain.
  std::sort(v.begin(), v.end());
  v.erase(std::unique(v.begin(), v.end()), v.end());
  t_valores f;
  for (const auto& p : v)
    if (f.empty() || p.second < f.back().second) f.push_back(p);
  return f;
}

// Keeps the front's own order, so comparing with ParetoDe also checks that the front is sorted by
// Fr and has no duplicates.
t_valores ValoresDe(const t_frente_pareto& f) {
  t_valores v;
  for (const t_solucion& s : f.soluciones) v.emplace_back(s.Fr, s.Fs);
  return v;
}

// Every path ConstruirCamino could walk, by depth-first search with the ant's own step rules.
class Enumerador {
 public:
  // The constructor runs the whole search, so valores is complete once it returns. The scenario is
  // held by reference and the number of simple paths explodes with the board, so keep boards
  // small.
  Enumerador(const t_escenario& e, double salud, double recursos) : e_(e) {
    camino_.push_back(e.origen);
    Explorar(e.origen, salud, recursos);
  }
  t_valores valores;
  long caminos = 0;

 private:
  // On entry camino_ ends in `actual`, and salud and recursos are what is left after reaching it.
  // Each push is undone by a pop, so the caller finds its path unchanged.
  void Explorar(const t_celda& actual, double salud, double recursos) {
    using ld = long double;
    // Local to each call: the loop below recurses while iterating over it, and a shared list would
    // be overwritten by the deeper call.
    t_alcanzables lista;
    const int32_t n = static_cast<int32_t>(camino_.size());
    AlcanzablesSi(
        e_, actual, salud, recursos, [&](const t_celda& c) { return PosicionEnCamino(c, camino_, n) == -1; }, lista);
    for (const t_celda& c : lista) {
      camino_.push_back(c);
      // A path ends on reaching the destination; it is evaluated whole and never extended past it.
      if (c.x == e_.destino.x && c.y == e_.destino.y) {
        t_solucion s;
        s.camino = camino_;
        Evaluar(e_, s);
        valores.emplace_back(s.Fr, s.Fs);
        ++caminos;
      } else {
        // Subtracted in long double and rounded to double once per step. The limits are compared
        // exactly, so rounding differently could admit or drop a path right at the limit.
        Explorar(c, static_cast<double>(ld(salud) - ld(CosteSalud(actual, c))),
                 static_cast<double>(ld(recursos) - ld(CosteRecursos(actual, c))));
      }
      camino_.pop_back();
    }
  }
  const t_escenario& e_;
  t_camino camino_;
};

// A random battlefield of every terrain, heights, attack zones, enemies and a fractional seen/hidden
// zone, as a scenario ready for the search.
t_escenario EscenarioAleatorio(uint32_t semilla, int32_t filas, int32_t columnas, double obstaculos) {
  // The board depends on the sequence of draws, so adding or moving one changes everything after
  // it for the same seed.
  std::mt19937 g(semilla);
  std::uniform_real_distribution<double> u(0, 1);
  t_escenario e;
  e.filas = filas;
  e.columnas = columnas;
  e.tablero = TableroLlano(filas, columnas);
  for (int32_t y = 0; y < filas; ++y)
    for (int32_t x = 0; x < columnas; ++x) {
      // One draw splits the terrain: with obstaculos = 0.25, about 25% obstacles, 20% forest, 10%
      // water and the rest normal. Above 0.45 no forest would be left.
      const double t = u(g);
      PonerTerreno(e.tablero, y, x,
                   t < obstaculos ? TIPO_OBSTACULO
                   : t < 0.45     ? TIPO_BOSQUE
                   : t < 0.55     ? TIPO_AGUA
                                  : TIPO_NORMAL);
      // Heights are -1, 0 or 1, with 2 more on about 8% of the cells, so they reach 3 and can make
      // a step too steep.
      e.tablero[y][x].altura = static_cast<int32_t>(g() % 3) - 1 + (u(g) < 0.08 ? 2 : 0);
      // About 12% of the cells become attack zones with lethality 1 to 30, the next 8% enemies,
      // and the rest stay unmarked.
      const double m = u(g);
      if (m < 0.12) {
        e.tablero[y][x].marca = MARCA_LETALIDAD;
        e.tablero[y][x].letalidad = 1 + double(g() % 30);
      } else if (m < 0.2) {
        e.tablero[y][x].marca = MARCA_ENEMIGO;
      }
    }
  const int32_t n = filas * columnas;
  const int32_t o = static_cast<int32_t>(g() % uint32_t(n));
  // Drawn from n - 1 values and shifted past the origin, so the ends always differ. With n = 9 and
  // o = 4, draws 0 to 3 stay and 4 to 7 become 5 to 8. Needs at least two cells.
  int32_t d = static_cast<int32_t>(g() % uint32_t(n - 1));
  if (d >= o) ++d;
  // Both ends lose any obstacle, enemy or lethality drawn for them, but keep their height.
  for (int32_t k : {o, d}) {
    t_celda& c = e.tablero[k / columnas][k % columnas];
    PonerTerreno(e.tablero, c.y, c.x, TIPO_NORMAL);
    c.marca = k == o ? MARCA_ORIGEN : MARCA_DESTINO;
    c.letalidad = 0;
  }
  // Taken after the loop above, so the ends carry their final terrain and mark.
  e.origen = e.tablero[o / columnas][o % columnas];
  e.destino = e.tablero[d / columnas][d % columnas];
  e.zvo.resize(std::size_t(n));
  // Forests hide (and cost resources): the two objectives pull apart.
  for (int32_t k = 0; k < n; ++k) {
    const double t = u(g);
    const bool bosque = e.tablero[k / columnas][k % columnas].tipo == TIPO_BOSQUE;
    // 1 is fully hidden and 0 fully exposed. The remaining cells get sevenths, which are mostly
    // inexact in binary, so the sums along a path really round.
    e.zvo[std::size_t(k)] = bosque || t < 0.1 ? 1 : t < 0.7 ? 0 : double(g() % 7) / 7;
  }
  e.peligro.assign(std::size_t(n), 0);
  return e;
}

// A level row of `columnas` normal cells, origin at column 0 and destination at `destino`, fully
// exposed and without danger.
t_escenario Corredor(int32_t columnas, int32_t destino) {
  // With a single row the only simple path runs straight to the destination, so its costs can be
  // worked out by hand. Columns beyond `destino` exist but lie on no valid path.
  t_escenario e;
  e.filas = 1;
  e.columnas = columnas;
  e.tablero = TableroLlano(1, columnas);
  e.tablero[0][0].marca = MARCA_ORIGEN;
  e.tablero[0][destino].marca = MARCA_DESTINO;
  e.origen = e.tablero[0][0];
  e.destino = e.tablero[0][destino];
  e.zvo.assign(std::size_t(columnas), 0);
  e.peligro.assign(std::size_t(columnas), 0);
  return e;
}

// For each board and pair of budgets, Enumerador lists all paths by brute force, ParetoDe reduces
// them, and FrenteExacto must give the same front.
TEST(Exacto, IgualAlFrenteDeTodosLosCaminosSimples) {
  ConfiguracionDePrueba cf;
  struct t_caso {
    int32_t filas, columnas;
    double obstaculos;
  };
  const t_caso casos[] = {{3, 3, 0}, {4, 4, 0}, {3, 6, 0.05}, {5, 5, 0.15}, {6, 5, 0.2}, {6, 6, 0.25}};
  // Loose, one of them tight, both tight.
  const std::pair<double, double> limites[] = {{1000, 2000}, {60, 2000}, {1000, 9}, {25, 14}};
  // These guard against a test that passes on trivial boards: runs flagged con_presupuestos,
  // non-empty fronts, and fronts of three or more points, out of 2 x 6 x 10 x 4 = 480 runs.
  int con_presupuestos = 0, comparados = 0, mayores = 0;
  // The default weights, and weights that set the two objectives against each other.
  for (int pesos = 0; pesos < 2; ++pesos) {
    if (pesos == 1) {
      cf.c.CTEPOND_EV1_ZVO = 4;
      cf.c.CTEPOND_EV2_ZVO = 0.5f;
    }
    for (const t_caso& caso : casos)
      for (uint32_t semilla = 1; semilla <= 10; ++semilla) {
        // Every size and seed gets its own board, 3x3 with seed 1 using 977 + 33 = 1010, and both
        // sets of weights see the same boards.
        t_escenario e = EscenarioAleatorio(semilla * 977 + uint32_t(caso.filas * 10 + caso.columnas), caso.filas,
                                           caso.columnas, caso.obstaculos);
        // EscenarioAleatorio does not set the configuration, and the weights must be in place
        // before any path is evaluated.
        e.configuracion = cf.c;
        for (const auto& [salud, recursos] : limites) {
          SCOPED_TRACE(std::to_string(caso.filas) + "x" + std::to_string(caso.columnas) + " semilla " +
                       std::to_string(semilla) + " salud " + std::to_string(salud) + " recursos " +
                       std::to_string(recursos));
          Enumerador todos(e, salud, recursos);
          t_estadisticas_exacto est;
          const t_frente_pareto f = FrenteExacto(e, salud, recursos, &est);
          // Exact equality of doubles, with no tolerance: the search has to accumulate costs with
          // the same rounding as Evaluar.
          ASSERT_EQ(ValoresDe(f), ParetoDe(todos.valores));
          ASSERT_EQ(f.num, static_cast<int32_t>(f.soluciones.size()));
          for (const t_solucion& s : f.soluciones) {
            ASSERT_TRUE(CaminoTransitable(e, s.camino, salud, recursos));
            // Only the path is copied, so the totals are recomputed from scratch and must equal
            // those the search stored.
            t_solucion otra;
            otra.camino = s.camino;
            Evaluar(e, otra);
            ASSERT_EQ(otra.Fr, s.Fr);
            ASSERT_EQ(otra.Fs, s.Fs);
            ASSERT_EQ(otra.suma_recursos, s.suma_recursos);
            ASSERT_EQ(otra.suma_salud, s.suma_salud);
          }
          con_presupuestos += est.con_presupuestos;
          comparados += !f.soluciones.empty();
          mayores += f.num >= 3;
        }
      }
  }
  // The cases must reach both searches and mostly have a path.
  EXPECT_GT(con_presupuestos, 10);
  EXPECT_GT(comparados, 300);
  EXPECT_GT(mayores, 10);
}

TEST(Exacto, LimiteDeSaludComoLaHormiga) {
  // A straight corridor of normal cells: the ant needs its health strictly above each step.
  ConfiguracionDePrueba cf;
  t_escenario e = Corredor(3, 2);
  const double paso = CosteSalud(e.tablero[0][0], e.tablero[0][1]);
  // Exactly two steps' worth. After the first step the health left equals the cost of the second,
  // and the limit is strict.
  const double justo = static_cast<double>(static_cast<long double>(paso) + paso);
  EXPECT_EQ(FrenteExacto(e, justo, 1000).num, 0);  // after one step exactly one step's cost is left
  // The next double up is already enough to open the path.
  const double mas = std::nextafter(justo, 10.0);
  const t_frente_pareto f = FrenteExacto(e, mas, 1000);
  ASSERT_EQ(f.num, 1);
  EXPECT_EQ(f.soluciones[0].camino.size(), 3u);
  EXPECT_DOUBLE_EQ(f.soluciones[0].Fr, 3.0);  // two exposed steps of 1 + 0.5
}

TEST(Exacto, SinCaminoOSinExtremosNoHaySoluciones) {
  ConfiguracionDePrueba cf;
  t_escenario e = Corredor(4, 3);
  EXPECT_EQ(FrenteExacto(e, 1000, 2000).num, 1);
  // An enemy on the only way through leaves no path at all.
  e.tablero[0][2].marca = MARCA_ENEMIGO;
  EXPECT_EQ(FrenteExacto(e, 1000, 2000).num, 0);
  // The way is reopened first, so the empty front that follows can only come from the undefined
  // ends.
  e.tablero[0][2].marca = MARCA_NINGUNA;
  MarcarExtremosIndefinidos(e);
  EXPECT_EQ(FrenteExacto(e, 1000, 2000).num, 0);
}

// Least lambda * Fr + (1 - lambda) * Fs over all paths, by Dijkstra on the weighted step costs (in
// long double, so equal to the front's values only up to rounding).
long double MejorPonderado(const t_escenario& e, long double lambda) {
  const t_configuracion& cf = e.configuracion;
  const std::size_t n = std::size_t(e.filas) * std::size_t(e.columnas);
  std::vector<long double> d(n, std::numeric_limits<long double>::infinity());
  using t_par = std::pair<long double, int32_t>;
  std::priority_queue<t_par, std::vector<t_par>, std::greater<t_par>> cola;
  const int32_t o = e.origen.y * e.columnas + e.origen.x, fin = e.destino.y * e.columnas + e.destino.x;
  d[std::size_t(o)] = 0;
  cola.push({0, o});
  t_alcanzables lista;
  while (!cola.empty()) {
    const auto [du, u] = cola.top();
    cola.pop();
    // A cell is pushed again whenever its distance improves; older entries still in the queue are
    // skipped here.
    if (du > d[std::size_t(u)]) continue;
    // The first time the destination is popped its distance is final, which relies on no step cost
    // being negative, and so on lambda between 0 and 1.
    if (u == fin) return du;
    const t_celda& a = e.tablero[u / e.columnas][u % e.columnas];
    // Huge budgets lift the health and resource limits, and the filter lets cells repeat: with
    // non-negative steps a loop never lowers the total.
    AlcanzablesSi(
        e, a, 1e300, 1e300, [](const t_celda&) { return true; }, lista);
    for (const t_celda& c : lista) {
      // Exposure of the cell being entered: 0 if fully hidden, 1 if fully seen.
      const long double x = 1.0L - e.Zvo(c.y, c.x);
      // Both objectives are sums over steps, so weighting each step gives the same total as
      // weighting the finished path. That is what lets a single-cost search answer for two
      // objectives.
      const long double paso = lambda * (CosteRecursos(a, c) + x * cf.CTEPOND_EV1_ZVO) +
                               (1 - lambda) * (CosteSalud(a, c) + x * cf.CTEPOND_EV2_ZVO);
      const int32_t v = c.y * e.columnas + c.x;
      if (du + paso < d[std::size_t(v)]) {
        d[std::size_t(v)] = du + paso;
        cola.push({du + paso, v});
      }
    }
  }
  return std::numeric_limits<long double>::infinity();
}

TEST(Exacto, SusExtremosYSoportadosCoincidenConDijkstra) {
  int32_t puntos = 0;
  for (const char* nombre : kMapas) {
    SCOPED_TRACE(nombre);
    ConfiguracionDePrueba cf;
    t_estado_KOLV st;
    st.escenario.enemigos_conocidos = true;
    st.escenario.radio_zvo = 18;
    st.num_hormigas = 1;
    // The ends start out undefined, so PrepararBusqueda has to supply them.
    MarcarExtremosIndefinidos(st.escenario);
    PrepararBusqueda(st, std::string(KOLV_TEST_DATA) + "/" + nombre);
    // MejorPonderado ignores budgets, so these must be too large to bind or the two would search
    // different paths.
    const t_frente_pareto f = FrenteExacto(st.escenario, 1e9, 1e9);
    ASSERT_GE(f.num, 1);
    puntos += f.num;
    // Fr strictly up and Fs strictly down means no point is repeated or dominated.
    for (int k = 1; k < f.num; ++k) {
      EXPECT_LT(f.soluciones[k - 1].Fr, f.soluciones[k].Fr);
      EXPECT_GT(f.soluciones[k - 1].Fs, f.soluciones[k].Fs);
    }
    // From lambda 0, which looks at Fs alone, to 1, Fr alone, in steps of 0.05. For each weighting
    // the best path overall must be matched by a point of the front; points off the convex hull
    // are not reached by this check.
    for (int i = 0; i <= 20; ++i) {
      const long double lambda = i / 20.0L;
      long double mejor = std::numeric_limits<long double>::infinity();
      for (const t_solucion& s : f.soluciones) mejor = std::min(mejor, lambda * s.Fr + (1 - lambda) * s.Fs);
      EXPECT_NEAR(double(mejor), double(MejorPonderado(st.escenario, lambda)), 1e-9 * double(mejor))
          << "lambda " << double(lambda);
    }
  }
  // Across all the maps, so that fronts of a single point cannot satisfy the test.
  EXPECT_GE(puntos, 40);
}

TEST(Exacto, RechazaLoQueNoPuedeResolverConExactitud) {
  ConfiguracionDePrueba cf;
  const t_escenario base = EscenarioAleatorio(3, 4, 4, 0);
  {
    t_escenario e = base;  // a passable cell that pays back resources
    // With negative costs a detour could lower the total, so the solver must throw instead of
    // returning a front.
    for (auto& fila : e.tablero)
      for (t_celda& c : fila) {
        if (c.marca == MARCA_NINGUNA) c.coste_recursos = -1;
      }
    EXPECT_THROW(FrenteExacto(e, 1000, 2000), ExactoNoAplicable);
  }
  {
    t_escenario e = base;  // a cell that claims to stand elsewhere
    // Cells are identified by their own x and y, and here many of them claim to be (0, 0).
    for (auto& fila : e.tablero)
      for (t_celda& c : fila)
        if (c.marca == MARCA_NINGUNA) {
          c.x = 0;
          c.y = 0;
        }
    EXPECT_THROW(FrenteExacto(e, 1000, 2000), ExactoNoAplicable);
  }
  {
    t_escenario e = base;
    // A negative weight would make exposure lower Fs, so longer paths could score better.
    e.configuracion.CTEPOND_EV2_ZVO = -1;
    EXPECT_THROW(FrenteExacto(e, 1000, 2000), ExactoNoAplicable);
  }
}

TEST(Exacto, CaminoTransitableSigueLasReglasDeLaHormiga) {
  ConfiguracionDePrueba cf;
  // The fourth column lies beyond the destination, so that a path can be tried that walks past it.
  t_escenario e = Corredor(4, 2);
  const t_tablero& t = e.tablero;
  EXPECT_TRUE(CaminoTransitable(e, {t[0][0], t[0][1], t[0][2]}, 1000, 2000));
  EXPECT_FALSE(CaminoTransitable(e, {t[0][0], t[0][2]}, 1000, 2000));                    // not a neighbour
  EXPECT_FALSE(CaminoTransitable(e, {t[0][0], t[0][1], t[0][0]}, 1000, 2000));           // origin again
  EXPECT_FALSE(CaminoTransitable(e, {t[0][0], t[0][1], t[0][2], t[0][3]}, 1000, 2000));  // past the destination
  EXPECT_FALSE(CaminoTransitable(e, {t[0][0], t[0][1]}, 1000, 2000));                    // short of it
  // Each step costs 1, so after the first exactly 1 is left, and as with health the budget must be
  // strictly above the step.
  EXPECT_FALSE(CaminoTransitable(e, {t[0][0], t[0][1], t[0][2]}, 1000, 2.0));            // budget
  // t refers to e.tablero, so the path built next already contains the raised cell.
  e.tablero[0][1].altura = 3;
  EXPECT_FALSE(CaminoTransitable(e, {t[0][0], t[0][1], t[0][2]}, 1000, 2000));  // height step
}

// The colonies never beat the exact front on real maps (refinement off: its shortcuts do not keep
// to the height limit, so they can leave the set of paths an ant walks).
TEST(Exacto, NingunaEjecucionDeKOLVLoSupera) {
  // Declared before `aqui` and therefore destroyed after it, so the directory outlives the object
  // that uses its path.
  DirectorioTemporal dir;
  DirectorioDeTrabajo aqui(dir.Ruta());
  const std::string tmp = dir.Ruta();
  for (const std::string nombre : kMapas) {
    ConfiguracionDePrueba cf;
    const std::string mapa = std::string(KOLV_TEST_DATA) + "/" + nombre;
    t_estado_KOLV prep;
    prep.escenario.enemigos_conocidos = true;
    prep.escenario.radio_zvo = 18;
    prep.num_hormigas = 1;
    MarcarExtremosIndefinidos(prep.escenario);
    PrepararBusqueda(prep, mapa);
    ASSERT_TRUE(ExtremosDefinidos(prep.escenario));
    // These budgets must not be below those the colonies run with, or an ant could walk a path the
    // exact search never considered and seem to beat it.
    const t_frente_pareto exacto = FrenteExacto(prep.escenario, 1000, 2000);
    ASSERT_GT(exacto.num, 0);
    for (const char* regla : {"RT", "RD"})
      for (int32_t semilla : {1, 2, 3}) {
        SCOPED_TRACE(nombre + " " + regla + " semilla " + std::to_string(semilla));
        MensajesRegistrados mensajes;
        // A fresh state for each run, so nothing carries over between rules or seeds.
        t_estado_KOLV st;
        st.mensajes = &mensajes;
        t_parametros_ejecucion p;
        p.fichero_mapa = mapa;
        p.fichero_soluciones = tmp + "/exacto_kolv.sol";
        p.regla = regla;
        p.semilla = semilla;
        p.num_iteraciones = 30;
        p.num_hormigas = 10;
        p.refinar = false;
        p.varias_ejecuciones = true;
        // Seed 3 runs with local search and the others without, so both variants are held to the
        // front.
        p.busqueda_local = semilla == 3;
        // The solutions file has the same name in every run, so after a run that returns 0 it
        // could still hold an earlier run's front.
        if (EjecutarKOLV(st, p) == 0) continue;
        const t_frente_pareto f = LeerSoluciones(p.fichero_soluciones).frente;
        for (const t_solucion& s : f.soluciones) {
          // Covered means some exact point is no worse in both objectives, ties included: (5, 7)
          // is covered by (5, 6) or by (5, 7) itself, but not by (4, 8).
          bool cubierta = false;
          for (const t_solucion& x : exacto.soluciones) cubierta |= x.Fr <= s.Fr && x.Fs <= s.Fs;
          EXPECT_TRUE(cubierta) << "Fr " << s.Fr << " Fs " << s.Fs;
        }
      }
  }
}

}  // namespace
