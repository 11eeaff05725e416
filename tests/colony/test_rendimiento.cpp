// The fast forms of the runs against the plain ones: the walk with memorised powers and the fixed
// moves of each cell against the literal walk, and a series on several threads against the same
// series one run after another, and runs each on a state of its own against runs on one shared
// state. Files, report lines, messages, results and what the runs leave behind must be the same,
// byte for byte.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "run/Algoritmos.h"
#include "run/Ejecucion.h"
#include "tests/comun/Auxiliar.h"
#include "model/Configuracion.h"
#include "tests/comun/EstadoPrueba.h"
#include "model/Fichero.h"
#include "colony/BiAnt.h"
#include "colony/Construccion.h"
#include "colony/KOLV.h"
#include "colony/MOACS.h"
#include "colony/Mono.h"
#include "tests/comun/EstadoPrueba.h"
#include "colony4/KOLV4.h"
#include "tests/comun/LocaleNumerico.h"
#include "model/Mapa.h"
#include "ants/Parametros.h"
#include "tests/comun/ReferenciaPrueba.h"
#include "run/Serie.h"
#include "model/Generador.h"

namespace {

const t_algoritmo kAlgoritmos[] = {t_algoritmo::KOLV,     t_algoritmo::KOLV4, t_algoritmo::monoKOLV,
                                   t_algoritmo::GreedyMO, t_algoritmo::MOACS, t_algoritmo::BiAnt};

// Everything a list of runs leaves: the files of the folder (the map aside), the messages in order
// and the results.
struct t_rastro {
  std::map<std::string, std::string> ficheros;
  std::vector<std::string> mensajes;
  std::vector<int32_t> resultados;
  bool operator==(const t_rastro&) const = default;
};

std::map<std::string, std::string> Ficheros(const DirectorioTemporal& dir, const std::string& mapa) {
  std::map<std::string, std::string> f;
  for (const std::string& n : dir.Entradas()) {
    struct stat e {};
    if (n == mapa || ::stat((dir / n).c_str(), &e) != 0) continue;
    f[n] = S_ISDIR(e.st_mode) ? "<carpeta>" : LeerBytes(dir / n);
  }
  return f;
}

std::string Mapa(const std::string& nombre) { return kReferencia + "/" + nombre + "/" + nombre + ".mpc"; }

// The parameters of one press, reduced so that a run takes milliseconds.
struct t_variante {
  const char* nombre;
  std::string regla = "RT";
  std::string orden = "aLBD";
  int32_t barra = 50;
  int32_t iteraciones = 25;
  int32_t hormigas = 8;
  int32_t busqueda_local = -1;
  bool estadisticas = false;
  double salud = 1000;
  int32_t radio_zvo = -1;  // -1: the configuration's
};

const t_variante kVariantes[] = {
    {"RT_aLBD"},
    {"RT_pLBD", "RT", "pLBD"},
    {"RD", "RD", "aLBD", 50, 25, 8, -1, true},
    {"RT_barra30_BL", "RT", "aLBD", 30, 20, 6, 5, true},
    {"RT_barra85_pLBD_BL", "RT", "pLBD", 85, 15, 5, 3},
    {"RD_barra0", "RD", "aLBD", 0},
    {"RT_barra100", "RT", "aLBD", 100},
    // Too little health to get anywhere: every run finds nothing.
    {"poca_salud", "RT", "aLBD", 40, 4, 2, -1, true, 2.5},
};

t_parametros_ejecucion Parametros(const t_variante& v, const std::string& mapa, int32_t semilla) {
  t_parametros_ejecucion p;
  p.fichero_mapa = mapa;
  p.regla = v.regla;
  p.orden_lambda = v.orden;
  p.lambda = LambdaDeBarra(v.barra);
  p.num_iteraciones = v.iteraciones;
  p.num_hormigas = v.hormigas;
  p.busqueda_local = v.busqueda_local >= 0;
  p.iteraciones_bl = v.busqueda_local >= 0 ? v.busqueda_local : 10;
  p.estadisticas = v.estadisticas;
  p.salud_unidad = v.salud;
  p.radio_zvo = v.radio_zvo >= 0 ? v.radio_zvo : t_configuracion{}.capacidad_adquisicion_unidad;
  p.semilla = semilla;
  p.fichero_soluciones = CambiarExtension(mapa, ".sol");
  return p;
}

class Rendimiento : public ::testing::Test {
 protected:
  void SetUp() override { locale_.Poner("C"); }
  LocaleNumerico locale_;
};

// ---- The fast walk against the literal one ----

// Runs each seed in turn on one fresh pair of run states (so that what a run keeps from the one
// before counts too), in a folder holding only the map.
t_rastro Ejecuciones(t_algoritmo a, const t_variante& v, const std::string& mapa, const std::vector<int32_t>& semillas,
                     bool literal, const t_configuracion& cf = {}) {
  DirectorioTemporal dir;
  const std::string nombre = NombreSinDirectorio(mapa);
  EscribirBytes(dir / nombre, LeerBytes(mapa));
  DirectorioDeTrabajo trabajo(dir.Ruta());
  t_rastro r;
  MensajesRegistrados mensajes;
  t_estado_KOLV st;
  t_estado_KOLV4 st4;
  st.forma_literal = literal;
  st.camino_por_recorrido = literal;
  st4.forma_literal = literal;
  st.mensajes = &mensajes;
  st4.mensajes = &mensajes;
  st.escenario.configuracion = st4.escenario.configuracion = cf;
  for (int32_t s : semillas) {
    t_parametros_ejecucion p = Parametros(v, nombre, s);
    p.fichero_soluciones = "s" + std::to_string(s) + ".sol";
    r.resultados.push_back(EjecutarAlgoritmo(a, p, st, st4));
  }
  r.mensajes = mensajes.textos;
  r.ficheros = Ficheros(dir, nombre);
  return r;
}

TEST_F(Rendimiento, LaFormaRapidaDejaLoMismoQueLaLiteral) {
  const std::vector<int32_t> semillas{7777, 1, 2, 3};
  int con_soluciones = 0;
  for (const char* m : {"g1_10x10", "g2_20x20", "g3_30x30"}) {
    for (t_algoritmo a : kAlgoritmos) {
      for (const t_variante& v : kVariantes) {
        SCOPED_TRACE(std::string(m) + " " + NombreAlgoritmo(a) + " " + v.nombre);
        const t_rastro rapida = Ejecuciones(a, v, Mapa(m), semillas, false);
        const t_rastro literal = Ejecuciones(a, v, Mapa(m), semillas, true);
        EXPECT_EQ(rapida.resultados, literal.resultados);
        EXPECT_EQ(rapida.mensajes, literal.mensajes);
        ASSERT_EQ(rapida.ficheros.size(), literal.ficheros.size());
        for (const auto& [n, bytes] : literal.ficheros) {
          ASSERT_TRUE(rapida.ficheros.count(n)) << n;
          EXPECT_TRUE(rapida.ficheros.at(n) == bytes) << n;
        }
        for (int32_t x : rapida.resultados) con_soluciones += x > 0;
      }
    }
  }
  // Most runs found something to compare.
  EXPECT_GT(con_soluciones, 300);
}

// Other exponents and q0: whole powers above 2, roots and other fractions, always the roulette,
// never the roulette; the choices decided before the exact weights must stay the exact ones.
TEST_F(Rendimiento, LaFormaRapidaDejaLoMismoConOtrosExponentesYq0) {
  struct t_config {
    uint8_t alpha, beta;
    float q0;
  };
  const t_config configs[] = {{3, 1, 0.4f}, {2, 5, 0.0f}, {1, 2, 1.0f}, {4, 3, 0.9f}, {0, 2, 0.4f}};
  const t_variante variantes[] = {{"RT_aLBD", "RT", "aLBD", 50, 15, 6},
                                  {"RT_barra30_pLBD", "RT", "pLBD", 30, 10, 6},
                                  {"RD_barra70", "RD", "aLBD", 70, 10, 6}};
  for (const t_config& c : configs) {
    t_configuracion cf = ConfiguracionPorDefecto();
    cf.ALPHA = c.alpha;
    cf.BETA = c.beta;
    cf.q0 = c.q0;
    for (t_algoritmo a : kAlgoritmos) {
      for (const t_variante& v : variantes) {
        SCOPED_TRACE(std::to_string(c.alpha) + " " + std::to_string(c.beta) + " " + std::to_string(c.q0) + " " +
                     NombreAlgoritmo(a) + " " + v.nombre);
        EXPECT_EQ(Ejecuciones(a, v, Mapa("g2_20x20"), {1, 2}, false, cf),
                  Ejecuciones(a, v, Mapa("g2_20x20"), {1, 2}, true, cf));
      }
    }
  }
}

// Weights at the ends of what the configuration accepts: products that pass below or above
// double's range on their way, powers of 1e-20 that only long double holds, huge heuristic weights.
// The choices decided on approximate weights must be the exact steps' choices, in both units.
// A configuration whose weights lie at the ends of what it accepts.
struct t_config_extrema {
  uint8_t alpha, beta;
  float q0, rho, recursos, vo1, distancia1, danio, vo2, distancia2, ev1, ev2;
  float phi = 0.1f;
  t_configuracion Configuracion() const {
    t_configuracion cf = ConfiguracionPorDefecto();
    cf.ALPHA = alpha;
    cf.BETA = beta;
    cf.q0 = q0;
    cf.RHO = rho;
    cf.PHI = phi;
    cf.CTEPOND_N1_RECURSOS = recursos;
    cf.CTEPOND_N1_VO = vo1;
    cf.CTEPOND_N1_DISTANCIA_OBJ = distancia1;
    cf.CTEPOND_N2_DANIO = danio;
    cf.CTEPOND_N2_VO = vo2;
    cf.CTEPOND_N2_DISTANCIA_OBJ = distancia2;
    cf.CTEPOND_EV1_ZVO = ev1;
    cf.CTEPOND_EV2_ZVO = ev2;
    return cf;
  }
};

TEST_F(Rendimiento, LaFormaRapidaDejaLoMismoConPesosExtremos) {
  const t_config_extrema configs[] = {
      {255, 255, 0.0f, 0.5f, 1e-40f, 3e38f, 1e-40f, 3e38f, 1e-40f, 3e38f, 3e38f, 1e-40f},
      {128, 3, 1.0f, 0.05f, 3e38f, 1e-40f, 3e38f, 1e-40f, 3e38f, 1e-40f, 1e-40f, 3e38f},
  };
  std::vector<std::pair<std::string, t_configuracion>> casos;
  for (const t_config_extrema& c : configs) casos.emplace_back(Mapa("g2_20x20"), c.Configuracion());
  // The single cases the decision once got wrong, each map with its configuration.
  const std::string dir_casos = std::string(KOLV_TEST_DATA) + "/casos";
  for (const std::string& c : EntradasOrdenadas(dir_casos))
    for (const std::string& f : EntradasOrdenadas(dir_casos + "/" + c))
      if (f.size() > 4 && f.substr(f.size() - 4) == ".mpc")
        casos.emplace_back(dir_casos + "/" + c + "/" + f, LeerFicheroConfiguracion(dir_casos + "/" + c + "/cfg.ini"));
  ASSERT_EQ(casos.size(), 5u);
  const t_variante variantes[] = {{"RT_aLBD", "RT", "aLBD", 67, 4, 9},
                                  {"RT_barra30_pLBD", "RT", "pLBD", 30, 3, 6},
                                  {"RD_barra70", "RD", "aLBD", 70, 3, 6}};
  for (const auto& [mapa, cf] : casos) {
    for (t_algoritmo a : kAlgoritmos) {
      if (a == t_algoritmo::GreedyMO) continue;
      for (const t_variante& v : variantes) {
        SCOPED_TRACE(NombreSinDirectorio(mapa) + " " + std::to_string(cf.ALPHA) + " " + NombreAlgoritmo(a) + " " +
                     v.nombre);
        const std::vector<int32_t> semillas{1, 723972270, -1088072994};
        EXPECT_EQ(Ejecuciones(a, v, mapa, semillas, false, cf), Ejecuciones(a, v, mapa, semillas, true, cf));
      }
    }
  }
}

// The exponents 1 and 2, which the single-pheromone rules (monoKOLV: ALPHA and BETA; MOACS: BETA
// times λ and 1 - λ) take without the memo, on weights at the ends of their range, with q0, RHO and
// PHI at their edges.
TEST_F(Rendimiento, LasReglasDeUnaFeromonaDejanLoMismoConExponentesSencillos) {
  const t_config_extrema configs[] = {
      {1, 2, 0.0f, 0.5f, 1e-40f, 3e38f, 1e-40f, 3e38f, 1e-40f, 3e38f, 3e38f, 1e-40f, 1.0f},
      {2, 1, 1.0f, 0.0f, 3e38f, 1e-40f, 3e38f, 1e-40f, 3e38f, 1e-40f, 1e-40f, 3e38f, 0.0f},
      {2, 4, 0.4f, 1.0f / 9, 3e38f, 3e38f, 3e38f, 3e38f, 3e38f, 3e38f, 3e38f, 3e38f, 1.0f / 9},
      {1, 2, 0.4f, 1.0f, 1e-40f, 1e-40f, 1e-40f, 1e-40f, 1e-40f, 1e-40f, 1e-40f, 1e-40f, 0.5f},
  };
  const t_variante variantes[] = {{"RT_aLBD", "RT", "aLBD", 50, 4, 9}, {"RT_pLBD", "RT", "pLBD", 50, 3, 5}};
  for (const t_config_extrema& c : configs) {
    for (t_algoritmo a : {t_algoritmo::monoKOLV, t_algoritmo::MOACS}) {
      for (const t_variante& v : variantes) {
        SCOPED_TRACE(std::to_string(c.alpha) + " " + std::to_string(c.beta) + " " + NombreAlgoritmo(a) + " " +
                     v.nombre);
        const std::vector<int32_t> semillas{1, 723972270};
        EXPECT_EQ(Ejecuciones(a, v, Mapa("g2_20x20"), semillas, false, c.Configuracion()),
                  Ejecuciones(a, v, Mapa("g2_20x20"), semillas, true, c.Configuracion()));
      }
    }
  }
}

// The default KOLV and KOLV4 runs on the 45 x 45 example, the cases the speed-up is measured on.
TEST_F(Rendimiento, LaEjecucionPorDefectoDelEjemploGrandeEsLaMisma) {
  t_variante v{"por_defecto"};
  v.iteraciones = 60;
  v.hormigas = 20;
  const std::string mapa = std::string(KOLV_TEST_DATA) + "/m45x45.mpc";
  for (t_algoritmo a : {t_algoritmo::KOLV, t_algoritmo::KOLV4}) {
    SCOPED_TRACE(NombreAlgoritmo(a));
    const t_rastro rapida = Ejecuciones(a, v, mapa, {7777}, false);
    const t_rastro literal = Ejecuciones(a, v, mapa, {7777}, true);
    ASSERT_GT(rapida.resultados.at(0), 0);
    EXPECT_EQ(rapida, literal);
  }
}

// A generated map whose destination is moved to the first open cell `paso` rows and columns
// from the origin: ants that reach it find short paths on a large grid, most of which they never
// enter (the tables filled a page at a time when first reached).
std::string MapaGenerado(const DirectorioTemporal& d, int32_t filas, int32_t columnas, int32_t enemigos, int32_t paso) {
  t_parametros_generador g;
  g.filas = filas;
  g.columnas = columnas;
  g.semilla = 11;
  g.enemigos = enemigos;
  t_tablero t = GenerarMapa(g);
  t_celda origen{};
  for (auto& fila : t)
    for (t_celda& c : fila) {
      if (c.marca == MARCA_ORIGEN) origen = c;
      if (c.marca == MARCA_DESTINO) c.marca = MARCA_NINGUNA;
    }
  bool puesto = false;
  for (int32_t k = paso; k < filas + columnas && !puesto; ++k) {
    const int32_t y = std::min(origen.y + k, filas - 1), x = std::min(origen.x + k, columnas - 1);
    t_celda& c = t[y][x];
    if (c.tipo != TIPO_OBSTACULO && c.marca == MARCA_NINGUNA) c.marca = MARCA_DESTINO, puesto = true;
  }
  const std::string ruta = d / ("gen_" + std::to_string(filas) + "x" + std::to_string(columnas) + ".mpc");
  EscribirMapa(ruta, t);
  return ruta;
}

// Large and oblong maps, few iterations: the same files and messages from both forms.
TEST_F(Rendimiento, LaFormaRapidaDejaLoMismoEnMapasGrandes) {
  DirectorioTemporal d;
  const std::string mapas[] = {MapaGenerado(d, 200, 200, 6, 12), MapaGenerado(d, 23, 170, 2, 9)};
  t_variante corta{"corta", "RT", "aLBD", 50, 4, 6};
  t_variante por_hormiga{"corta_pLBD", "RT", "pLBD", 30, 3, 5};
  t_variante dominancia{"corta_RD", "RD", "aLBD", 70, 3, 5, 3};
  int con_soluciones = 0;
  for (const std::string& m : mapas) {
    for (t_algoritmo a : kAlgoritmos) {
      for (const t_variante& v : {corta, por_hormiga, dominancia}) {
        // GreedyMO measures the hidden zone against every cell: one case, one seed.
        if (a == t_algoritmo::GreedyMO && v.nombre != corta.nombre) continue;
        const std::vector<int32_t> semillas =
            a == t_algoritmo::GreedyMO ? std::vector<int32_t>{5} : std::vector<int32_t>{5, 6};
        SCOPED_TRACE(NombreSinDirectorio(m) + " " + NombreAlgoritmo(a) + " " + v.nombre);
        const t_rastro rapida = Ejecuciones(a, v, m, semillas, false);
        EXPECT_EQ(rapida, Ejecuciones(a, v, m, semillas, true));
        for (int32_t x : rapida.resultados) con_soluciones += x > 0;
      }
    }
  }
  EXPECT_GT(con_soluciones, 35);
}

// The 1024 x 1024 map of `kolv generar --filas 1024 --columnas 1024 --semilla 5 --enemigos 20`, where
// the fast form makes its tables a page of cells at a time as the ants reach them: a few short runs
// of each algorithm leave what the literal form, which fills every table at once, leaves.
TEST_F(Rendimiento, LaFormaRapidaDejaLoMismoEnUnMapaDe1024) {
  DirectorioTemporal d;
  const std::string mapa = d / "m1024.mpc";
  EscribirMapa(mapa, GenerarMapa({.filas = 1024, .columnas = 1024, .semilla = 5, .enemigos = 20}));
  // GreedyMO, which does not take the known enemies, measures the hidden zone within the unit's
  // radius of every cell it reaches: a small radius keeps the literal form's whole map short.
  t_variante greedy{"corta_radio_3", "RT", "aLBD", 50, 2, 3};
  greedy.radio_zvo = 3;
  const t_variante variantes[] = {{"corta", "RT", "aLBD", 50, 2, 3}, {"corta_RD_pLBD", "RD", "pLBD", 30, 2, 3}, greedy};
  for (t_algoritmo a : kAlgoritmos)
    for (const t_variante& v : variantes) {
      // The other rule where a unit has rules of its own.
      if ((a == t_algoritmo::GreedyMO) != (v.nombre == greedy.nombre)) continue;
      if (a != t_algoritmo::KOLV && a != t_algoritmo::KOLV4 && v.nombre == variantes[1].nombre) continue;
      SCOPED_TRACE(std::string(NombreAlgoritmo(a)) + " " + v.nombre);
      EXPECT_EQ(Ejecuciones(a, v, mapa, {5}, false), Ejecuciones(a, v, mapa, {5}, true));
    }
}

// ---- Each run on a state of its own against every run on one state ----

// Presses of every algorithm one after another, as in the window: on one pair of states that keeps
// everything a run leaves, or each run on a state of its own that receives what the run before
// left. Tags the sister drivers take from the press before and the known-enemies setting GreedyMO
// inherits make the difference if anything is lost on the way.
t_rastro Pulsaciones(bool estados_propios, t_legado& deja) {
  struct t_pulsacion {
    t_algoritmo a;
    t_variante v;
    bool enemigos_conocidos = true;
  };
  const t_pulsacion pulsaciones[] = {
      {t_algoritmo::KOLV, {"RD_pLBD", "RD", "pLBD", 20, 5, 6, 3, true}},
      {t_algoritmo::MOACS, kVariantes[1]},
      {t_algoritmo::monoKOLV, kVariantes[3], false},
      {t_algoritmo::GreedyMO, kVariantes[0]},
      {t_algoritmo::BiAnt, kVariantes[2]},
      {t_algoritmo::KOLV4, kVariantes[4]},
      {t_algoritmo::KOLV, kVariantes[7]},
      {t_algoritmo::monoKOLV, kVariantes[0]},
      {t_algoritmo::GreedyMO, kVariantes[2]},
      {t_algoritmo::MOACS, kVariantes[5]},
  };
  DirectorioTemporal dir;
  EscribirBytes(dir / "g2_20x20.mpc", LeerBytes(Mapa("g2_20x20")));
  DirectorioDeTrabajo trabajo(dir.Ruta());
  t_rastro r;
  MensajesRegistrados mensajes;
  t_estado_KOLV st;
  t_estado_KOLV4 st4;
  st.mensajes = st4.mensajes = &mensajes;
  t_legado legado;
  int32_t semilla = 3;
  for (const t_pulsacion& x : pulsaciones) {
    t_parametros_ejecucion p = Parametros(x.v, "g2_20x20.mpc", semilla++);
    p.enemigos_conocidos = x.enemigos_conocidos;
    if (estados_propios) {
      const t_fin_ejecucion f = EjecutarAlgoritmo(x.a, t_configuracion{}, p, legado, mensajes);
      legado = f.legado;
      r.resultados.push_back(f.resultado);
    } else {
      r.resultados.push_back(EjecutarAlgoritmo(x.a, p, st, st4));
    }
  }
  deja = estados_propios ? legado : t_legado{LegadoDe(st), LegadoDe(st4)};
  r.mensajes = mensajes.textos;
  r.ficheros = Ficheros(dir, "g2_20x20.mpc");
  return r;
}

TEST_F(Rendimiento, CadaEjecucionEnSuEstadoDejaLoMismoQueTodasEnUno) {
  t_legado deja_propios, deja_compartido;
  const t_rastro propios = Pulsaciones(true, deja_propios);
  const t_rastro compartido = Pulsaciones(false, deja_compartido);
  EXPECT_TRUE(deja_propios == deja_compartido);
  EXPECT_EQ(propios.resultados, compartido.resultados);
  EXPECT_EQ(propios.mensajes, compartido.mensajes);
  ASSERT_EQ(propios.ficheros.size(), compartido.ficheros.size());
  for (const auto& [n, bytes] : compartido.ficheros) {
    ASSERT_TRUE(propios.ficheros.count(n)) << n;
    EXPECT_TRUE(propios.ficheros.at(n) == bytes) << n;
  }
  // Reports of several tags and both kinds of outcome were compared.
  EXPECT_GT(propios.ficheros.size(), 12u);
  EXPECT_GT(std::count(propios.resultados.begin(), propios.resultados.end(), 0), 0);
}

// ---- One walk after another on one state, fast against literal ----

std::string Bits(double v) {
  uint64_t b;
  std::memcpy(&b, &v, sizeof b);
  return std::to_string(b);
}

// A 12 x 12 field of mixed terrain and heights with the destination in a corner.
t_tablero CampoMixto() {
  t_tablero t = TableroLlano(12, 12);
  for (int32_t y = 0; y < 12; ++y)
    for (int32_t x = 0; x < 12; ++x) {
      t[y][x].altura = ((x * 2 + y) % 5) / 2;
      if ((x * 5 + y * 11) % 7 == 0) PonerTerreno(t, y, x, TIPO_BOSQUE);
      if ((x + y * 13) % 17 == 0 && x > 0) PonerTerreno(t, y, x, TIPO_OBSTACULO);
    }
  t[11][11].marca = MARCA_DESTINO;
  return t;
}

using t_caminar = bool (*)(t_estado_KOLV&, t_hormiga&, const t_celda&, const t_celda&);

// What a string of ants leaves: paths, budgets, both pheromone tables and the generator.
std::vector<std::string> Caminatas(t_caminar caminar, const t_celda& origen, float lambda, bool literal) {
  MensajesRegistrados mensajes;
  t_estado_KOLV st;
  PrepararEstado(st, CampoMixto(), mensajes);
  st.lambda = lambda;
  st.forma_literal = literal;
  st.camino_por_recorrido = literal;
  st.potencias.Reservar(st.feromona_r.Entradas());
  st.vecindad.Construir(st.escenario);
  st.en_camino.assign(std::size_t(st.escenario.filas) * std::size_t(st.escenario.columnas), 0);
  FeromonaInicial(st);
  st.tau0_unica = float(st.tau0_r);
  st.rnd.Semilla(4242);
  std::vector<std::string> r;
  for (int32_t k = 0; k < 40; ++k) {
    t_hormiga h;
    // Tight enough that some ants run out of budget and penalise their path.
    h.salud = 4 + k % 5;
    h.recursos = 45 + 4 * (k % 9);
    std::string t = caminar(st, h, origen, st.escenario.destino) ? "llega" : "atascada";
    for (const t_celda& c : h.solucion.camino) t += " " + std::to_string(c.x) + "," + std::to_string(c.y);
    r.push_back(t + " " + Bits(h.salud) + " " + Bits(h.recursos));
  }
  for (double v : st.feromona_r.Valores()) r.push_back(Bits(v));
  for (double v : st.feromona_s.Valores()) r.push_back(Bits(v));
  r.push_back(std::to_string(st.rnd.Estado()));
  r.push_back(std::to_string(mensajes.textos.size()));
  return r;
}

TEST_F(Rendimiento, UnaHormigaRapidaCaminaComoLaLiteral) {
  const t_tablero t = CampoMixto();
  // Grid cells, and records that the table of fixed moves does not know: the height of another
  // cell than the one they stand on.
  t_celda mas_alto = t[0][0], mas_bajo = t[5][6];
  mas_alto.altura += 1;
  mas_bajo.altura -= 3;
  const t_celda origenes[] = {t[0][0], mas_alto, t[5][6], mas_bajo};
  const std::pair<const char*, t_caminar> caminatas[] = {{"monoKOLV", ConstruirCaminoMono},
                                                         {"MOACS", ConstruirCaminoMOACS},
                                                         {"KOLV", ConstruirCamino},
                                                         {"BiAnt", ConstruirCaminoBiAnt}};
  int llegadas = 0;
  for (const auto& [nombre, caminar] : caminatas)
    for (const t_celda& o : origenes)
      for (float lambda : {0.5f, 0.3f, 1.0f}) {
        SCOPED_TRACE(std::string(nombre) + " " + std::to_string(o.x) + "," + std::to_string(o.y) + " alt " +
                     std::to_string(o.altura) + " lambda " + std::to_string(lambda));
        const std::vector<std::string> rapida = Caminatas(caminar, o, lambda, false);
        const std::vector<std::string> literal = Caminatas(caminar, o, lambda, true);
        ASSERT_EQ(rapida.size(), literal.size());
        for (std::size_t k = 0; k < rapida.size(); ++k) ASSERT_EQ(rapida[k], literal[k]) << k;
        for (std::size_t k = 0; k < 40; ++k) llegadas += rapida[k].rfind("llega", 0) == 0;
      }
  EXPECT_GT(llegadas, 200);
}

// ---- A series on several threads against the same series one run after another ----

struct t_serie_hecha {
  t_rastro rastro;
  t_resultado_serie resultado;
  std::vector<std::string> terminadas;  // "k seed result file", in the order reported
};

// What the press before a series left (run in the series' folder).
using t_preparar = std::function<t_legado()>;

// The series of seeds a, a + d, ... (n runs) of one press, from what `preparar` (run first, in a
// folder holding only the map) leaves, or from nothing.
t_serie_hecha Serie(t_algoritmo a, const t_variante& v, const std::string& mapa, int32_t a0, int32_t d, int64_t n,
                    int32_t hilos, const t_preparar& preparar = {}) {
  DirectorioTemporal dir;
  const std::string nombre = NombreSinDirectorio(mapa);
  EscribirBytes(dir / nombre, LeerBytes(mapa));
  DirectorioDeTrabajo trabajo(dir.Ruta());
  const t_legado antes = preparar ? preparar() : t_legado{};
  MensajesRegistrados mensajes;
  t_serie_hecha h;
  t_textos_serie t;
  t.regla = v.regla;
  t.busqueda = v.busqueda_local >= 0 ? ",BL(" + std::to_string(v.busqueda_local) + ")" : "";
  t.iteraciones = std::to_string(v.iteraciones);
  t.hormigas = std::to_string(v.hormigas);
  t.peso = EtiquetaPeso(v.barra);
  t.orden = v.orden;
  auto parametros = [&](int64_t k) {
    t_parametros_ejecucion p = Parametros(v, nombre, SemillaSerie(a0, d, k));
    p.varias_ejecuciones = true;
    p.fichero_soluciones = FicheroSerie(CambiarExtension(nombre, ".sol"), EtiquetaSerie(a, t, p.semilla));
    return p;
  };
  t_avisos_serie avisos;
  avisos.terminada = [&](int64_t k, const t_parametros_ejecucion& p, int32_t r) {
    h.terminadas.push_back(std::to_string(k) + " " + std::to_string(p.semilla) + " " + std::to_string(r) + " " +
                           p.fichero_soluciones);
    h.rastro.resultados.push_back(r);
  };
  h.resultado = EjecutarSerie(a, t_configuracion{}, antes, n, parametros, hilos, mensajes, avisos);
  h.rastro.mensajes = mensajes.textos;
  h.rastro.ficheros = Ficheros(dir, nombre);
  return h;
}

void MismaSerie(const t_serie_hecha& paralela, const t_serie_hecha& secuencial) {
  EXPECT_EQ(paralela.terminadas, secuencial.terminadas);
  EXPECT_EQ(paralela.rastro.mensajes, secuencial.rastro.mensajes);
  EXPECT_EQ(paralela.rastro.resultados, secuencial.rastro.resultados);
  ASSERT_EQ(paralela.rastro.ficheros.size(), secuencial.rastro.ficheros.size());
  for (const auto& [n, bytes] : secuencial.rastro.ficheros) {
    ASSERT_TRUE(paralela.rastro.ficheros.count(n)) << n;
    EXPECT_TRUE(paralela.rastro.ficheros.at(n) == bytes) << n;
  }
  EXPECT_EQ(paralela.resultado.iniciadas, secuencial.resultado.iniciadas);
  EXPECT_EQ(paralela.resultado.terminadas, secuencial.resultado.terminadas);
  EXPECT_EQ(paralela.resultado.ultimo_resultado, secuencial.resultado.ultimo_resultado);
  EXPECT_EQ(paralela.resultado.cancelada, secuencial.resultado.cancelada);
  EXPECT_EQ(bool(paralela.resultado.error), bool(secuencial.resultado.error));
  EXPECT_TRUE(paralela.resultado.legado == secuencial.resultado.legado);
}

// Runs the series one after another and on `hilos` threads from the same press before.
void Comparar(t_algoritmo a, const t_variante& v, const std::string& mapa, int32_t a0, int32_t d, int64_t n,
              int32_t hilos, const t_preparar& preparar = {}) {
  const t_serie_hecha secuencial = Serie(a, v, mapa, a0, d, n, 1, preparar);
  const t_serie_hecha paralela = Serie(a, v, mapa, a0, d, n, hilos, preparar);
  MismaSerie(paralela, secuencial);
}

TEST_F(Rendimiento, UnaSerieEnVariosHilosDejaLoMismoQueUnaTrasOtra) {
  for (t_algoritmo a : kAlgoritmos) {
    for (const t_variante& v : {kVariantes[0], kVariantes[2], kVariantes[4], kVariantes[7]}) {
      SCOPED_TRACE(std::string(NombreAlgoritmo(a)) + " " + v.nombre);
      Comparar(a, v, Mapa("g2_20x20"), 1, 1, 12, 4);
    }
  }
}

TEST_F(Rendimiento, UnaSerieEnVariosHilosDejaLoMismoEnUnMapaGrande) {
  DirectorioTemporal d;
  const std::string mapa = MapaGenerado(d, 200, 200, 6, 12);
  for (t_algoritmo a : kAlgoritmos) {
    if (a == t_algoritmo::GreedyMO) continue;  // its series on this map takes seconds; smaller maps cover it
    SCOPED_TRACE(NombreAlgoritmo(a));
    Comparar(a, t_variante{"corta", "RT", "aLBD", 50, 3, 5}, mapa, 3, 2, 6, 3);
  }
}

// Runs of the series that find nothing and runs that do, mixed.
TEST_F(Rendimiento, LoQueUnaEjecucionNoEscribeVieneDeLaAnterior) {
  t_variante v = kVariantes[7];
  v.estadisticas = false;
  v.salud = 9;
  for (t_algoritmo a : kAlgoritmos) {
    SCOPED_TRACE(NombreAlgoritmo(a));
    const t_serie_hecha secuencial = Serie(a, v, Mapa("g3_30x30"), 5, 3, 16, 1);
    int con = 0, sin = 0;
    for (int32_t r : secuencial.rastro.resultados) (r > 0 ? con : sin)++;
    if (a != t_algoritmo::GreedyMO && a != t_algoritmo::BiAnt) {
      EXPECT_GT(con, 0);
      EXPECT_GT(sin, 0);
    }
    MismaSerie(Serie(a, v, Mapa("g3_30x30"), 5, 3, 16, 8), secuencial);
  }
}

// The sister drivers keep what the press before them left: a KOLV run with rule RD and 30 ants
// first, then series of every algorithm, each from that state.
TEST_F(Rendimiento, LaSerieHeredaLoQueDejoLaPulsacionAnterior) {
  for (t_algoritmo a : kAlgoritmos) {
    SCOPED_TRACE(NombreAlgoritmo(a));
    Comparar(a, kVariantes[0], Mapa("g1_10x10"), 100, -7, 9, 3, [] {
      MensajesRegistrados m;
      t_parametros_ejecucion p = Parametros(t_variante{"previa", "RD", "pLBD", 20, 5, 30, 4, true}, "g1_10x10.mpc", 9);
      return EjecutarAlgoritmo(t_algoritmo::KOLV, t_configuracion{}, p, t_legado{}, m).legado;
    });
  }
}

// A map without destination: every run of the series says so, in order, and writes nothing; a
// series larger than the threads with an increment of 0 writes one file many times.
TEST_F(Rendimiento, MensajesYFicherosRepetidosEnOrden) {
  DirectorioTemporal d;
  t_tablero t = LeerTablero(Mapa("g1_10x10"));
  for (auto& fila : t)
    for (t_celda& c : fila)
      if (c.marca == MARCA_DESTINO) c.marca = MARCA_NINGUNA;
  EscribirMapa(d / "sin_destino.mpc", t);
  for (t_algoritmo a : kAlgoritmos) {
    SCOPED_TRACE(NombreAlgoritmo(a));
    Comparar(a, kVariantes[0], d / "sin_destino.mpc", 1, 1, 7, 3);
    Comparar(a, kVariantes[2], Mapa("g1_10x10"), 4, 0, 9, 4);
  }
}

// A report that cannot be written ends the series at its first run, with the same error, in
// both forms; the runs after it leave nothing.
TEST_F(Rendimiento, UnErrorDeEscrituraTerminaLaSerieIgual) {
  for (t_algoritmo a : {t_algoritmo::KOLV, t_algoritmo::KOLV4, t_algoritmo::GreedyMO}) {
    SCOPED_TRACE(NombreAlgoritmo(a));
    // A folder in the place of the report of the third run's name: every run writes the same
    // report, so the first run fails.
    auto bloquear = [a] {
      t_estado_KOLV st;
      t_estado_KOLV4 st4;
      MensajesRegistrados m;
      st.mensajes = &m;
      st4.mensajes = &m;
      // Learn the report's name from a run in a scratch folder.
      DirectorioTemporal tmp;
      EscribirBytes(tmp / "g1_10x10.mpc", LeerBytes(Mapa("g1_10x10")));
      std::string informe;
      {
        DirectorioDeTrabajo w(tmp.Ruta());
        t_parametros_ejecucion p = Parametros(kVariantes[0], "g1_10x10.mpc", 1);
        p.varias_ejecuciones = true;
        EjecutarAlgoritmo(a, p, st, st4);
        for (const std::string& n : tmp.Entradas())
          if (n.find("MejoresF") != std::string::npos) informe = n;
      }
      EXPECT_FALSE(informe.empty());
      EXPECT_EQ(::mkdir(informe.c_str(), 0755), 0);
      return t_legado{};
    };
    Comparar(a, kVariantes[0], Mapa("g1_10x10"), 1, 1, 6, 3, bloquear);
  }
}

// Cancelling: the runs whose files are out form the beginning of the series, in order.
TEST_F(Rendimiento, UnaSerieCanceladaDejaUnPrincipioDeLaSerie) {
  std::atomic<int> preguntas{0};
  t_variante v = kVariantes[0];
  v.iteraciones = 400;
  DirectorioTemporal dir;
  EscribirBytes(dir / "g2_20x20.mpc", LeerBytes(Mapa("g2_20x20")));
  DirectorioDeTrabajo trabajo(dir.Ruta());
  MensajesRegistrados mensajes;
  std::vector<int64_t> hechas;
  t_avisos_serie avisos;
  avisos.seguir = [&] { return ++preguntas < 3000; };
  avisos.terminada = [&](int64_t k, const t_parametros_ejecucion&, int32_t) { hechas.push_back(k); };
  auto parametros = [&](int64_t k) {
    t_parametros_ejecucion p = Parametros(v, "g2_20x20.mpc", int32_t(k) + 1);
    p.varias_ejecuciones = true;
    p.fichero_soluciones = "s" + std::to_string(k + 1) + ".sol";
    return p;
  };
  const t_resultado_serie r =
      EjecutarSerie(t_algoritmo::KOLV, t_configuracion{}, t_legado{}, 40, parametros, 4, mensajes, avisos);
  EXPECT_TRUE(r.cancelada);
  EXPECT_FALSE(r.error);
  EXPECT_EQ(r.ultimo_resultado, 0);
  ASSERT_LT(int64_t(hechas.size()), 40);
  for (std::size_t i = 0; i < hechas.size(); ++i) EXPECT_EQ(hechas[i], int64_t(i));
  // The run in progress when the series stopped counts as returned; a run the cancel caught
  // before it started does not.
  EXPECT_GE(r.terminadas, int64_t(hechas.size()));
  EXPECT_LE(r.terminadas, int64_t(hechas.size()) + 1);
  std::vector<std::string> esperados;
  for (std::size_t i = 0; i < hechas.size(); ++i) esperados.push_back("s" + std::to_string(i + 1) + ".sol");
  std::vector<std::string> soluciones;
  for (const std::string& n : dir.Entradas())
    if (n.size() > 4 && n.substr(n.size() - 4) == ".sol") soluciones.push_back(n);
  std::sort(esperados.begin(), esperados.end());
  std::sort(soluciones.begin(), soluciones.end());
  EXPECT_EQ(soluciones, esperados);
  if (!hechas.empty()) {
    const std::string informe = LeerBytes(dir / "[g2_20x20] MejoresF_KOLV_RT_aLBD_400it8h_rs.txt");
    EXPECT_EQ(std::count(informe.begin(), informe.end(), '\n'), 13 + int64_t(hechas.size()));
  }
}

// The seeds of a series are worked out one at a time, even for the widest bounds.
TEST(SemillasSerie, UnaAUnaComoLaLista) {
  EXPECT_EQ(NumeroEjecucionesSerie(5, 4), 0);
  EXPECT_EQ(NumeroEjecucionesSerie(INT32_MIN, INT32_MAX), int64_t(1) << 32);
  const std::vector<int32_t> lista = SemillasSerie(-3, 40, 123456789);
  ASSERT_EQ(int64_t(lista.size()), NumeroEjecucionesSerie(-3, 40));
  for (std::size_t k = 0; k < lista.size(); ++k) EXPECT_EQ(SemillaSerie(-3, 123456789, int64_t(k)), lista[k]);
  EXPECT_EQ(SemillaSerie(INT32_MIN, 1, (int64_t(1) << 32) - 1), INT32_MAX);
}

}  // namespace
