// Every algorithm run on maps that no editor would write: no origin, absurd heights, terrain and
// marks, costs that are NaN or infinite, huge lethality, records that do not carry their place,
// short and overlong files. A run must end with a defined result (a count, messages, files that
// read back) or a Spanish error, never a crash or a write outside its tables.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "run/Algoritmos.h"
#include "run/Ejecucion.h"
#include "tests/comun/Auxiliar.h"
#include "model/Configuracion.h"
#include "model/Fichero.h"
#include "model/Generador.h"
#include "tests/fiabilidad/LimiteMemoria.h"
#include "model/Mapa.h"
#include "tests/comun/MensajesPrueba.h"
#include "ants/Soluciones.h"
#include "model/Tipos.h"

namespace {

// Ordered comparisons with NaN are false, so a search for the best cost may end without having
// picked any cell.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The fixed seed makes each case start from the same map. It has 8 rows and 9 columns, so swapping
// the two takes an index out of range.
t_tablero Base() {
  t_parametros_generador g;
  g.filas = 8;
  g.columnas = 9;
  g.semilla = 11;
  g.enemigos = 2;
  g.zonas_ataque = true;
  return GenerarMapa(g);
}

// Visits the cells row by row and passes each by reference, so f edits the board in place.
template <class F>
void CadaCelda(t_tablero& t, F f) {
  for (auto& fila : t)
    for (auto& c : fila) f(c);
}

void QuitarMarca(t_tablero& t, uint8_t marca) {
  CadaCelda(t, [&](t_celda& c) {
    if (c.marca == marca) c.marca = MARCA_NINGUNA;
  });
}

// First cell with that mark in row order, or null. The pointer goes into t and lasts only while
// its rows are not resized. The cases below use it directly, so they depend on Base holding an
// origin, a destination and an enemy.
t_celda* Buscar(t_tablero& t, uint8_t marca) {
  for (auto& fila : t)
    for (auto& c : fila)
      if (c.marca == marca) return &c;
  return nullptr;
}

// The bytes come from a function, so each use builds the file anew. The name labels failures and
// is also how the second test finds its maps.
struct t_mapa_malo {
  const char* nombre;
  std::function<std::string()> bytes;
};

// Edits a fresh copy of the base map and turns it into file bytes, so no case sees the changes of
// another.
std::string Con(std::function<void(t_tablero&)> cambio) {
  t_tablero t = Base();
  cambio(t);
  return BytesMapa(t);
}

// A cell in every fourth place gets the value: enough to meet ants on any path.
template <class F>
std::string Salpicado(F f) {
  return Con([f](t_tablero& t) {
    // The count includes the origin and destination even though they are spared. Cells 1, 5, 9,
    // 13... are picked; with 9 columns that means columns 1 and 5 in the first row, 0, 4 and 8 in
    // the second, 3 and 7 in the third, so the picks drift sideways instead of forming straight
    // columns.
    int k = 0;
    CadaCelda(t, [&](t_celda& c) {
      if (k++ % 4 == 1 && c.marca != MARCA_ORIGEN && c.marca != MARCA_DESTINO) f(c);
    });
  });
}

const std::vector<t_mapa_malo> kMapas = {
    {"el bueno", [] { return BytesMapa(Base()); }},
    {"sin origen", [] { return Con([](t_tablero& t) { QuitarMarca(t, MARCA_ORIGEN); }); }},
    {"sin destino", [] { return Con([](t_tablero& t) { QuitarMarca(t, MARCA_DESTINO); }); }},
    {"sin origen ni destino",
     [] {
       return Con([](t_tablero& t) {
         QuitarMarca(t, MARCA_ORIGEN);
         QuitarMarca(t, MARCA_DESTINO);
       });
     }},
    {"destino en la celda del origen",
     [] {
       return Con([](t_tablero& t) {
         t_celda* o = Buscar(t, MARCA_ORIGEN);
         t_celda* d = Buscar(t, MARCA_DESTINO);
         // Only the recorded position changes. The destination's record stays at its own place in
         // the file, so two records claim the same cell.
         d->x = o->x;
         d->y = o->y;
       });
     }},
    {"alturas extremas",
     [] { return Salpicado([](t_celda& c) { c.altura = (c.x + c.y) % 2 ? INT32_MIN : INT32_MAX; }); }},
    {"todo sin editar",
     [] { return Con([](t_tablero& t) { CadaCelda(t, [](t_celda& c) { c.altura = ALTURA_SIN_EDITAR; }); }); }},
    {"tipos y marcas absurdos",
     [] {
       return Salpicado([](t_celda& c) {
         // Columns 0 to 8 give types 200 to 208 and rows 0 to 7 give marks 77 to 84; all fit in a
         // byte, so the casts do not wrap.
         c.tipo = static_cast<uint8_t>(200 + c.x);
         c.marca = static_cast<uint8_t>(77 + c.y);
       });
     }},
    {"costes NaN",
     [] {
       return Salpicado([](t_celda& c) {
         c.coste_salud = kNaN;
         c.coste_recursos = kNaN;
         c.letalidad = kNaN;
       });
     }},
    {"costes infinitos",
     [] {
       return Salpicado([](t_celda& c) {
         // Opposite signs on purpose: adding the two costs gives NaN, not infinity.
         c.coste_salud = kInf;
         c.coste_recursos = -kInf;
       });
     }},
    {"costes negativos",
     [] {
       return Con([](t_tablero& t) {
         CadaCelda(t, [](t_celda& c) {
           c.coste_salud = -1e6;
           // Finite, and the sum over all 72 cells still is, but the product of two such costs
           // overflows to infinity.
           c.coste_recursos = -1e300;
         });
       });
     }},
    {"costes cero y diminutos",
     [] {
       return Con([](t_tablero& t) {
         CadaCelda(t, [](t_celda& c) {
           c.coste_salud = 0;
           // The smallest positive double: its inverse overflows to infinity and half of it rounds
           // to zero, so a test for zero cost alone does not protect a division.
           c.coste_recursos = std::numeric_limits<double>::denorm_min();
           c.letalidad = 0;
         });
       });
     }},
    {"letalidad enorme",
     [] {
       return Con([](t_tablero& t) {
         CadaCelda(t, [](t_celda& c) {
           if (c.marca != MARCA_ORIGEN && c.marca != MARCA_DESTINO) {
             // Enemies keep their mark, so the map still has some; every other cell between the
             // ends becomes a lethal one.
             c.marca = c.marca == MARCA_ENEMIGO ? MARCA_ENEMIGO : MARCA_LETALIDAD;
             c.letalidad = 1e300;
           }
         });
       });
     }},
    {"todo enemigos",
     [] {
       return Con([](t_tablero& t) {
         CadaCelda(t, [](t_celda& c) {
           if (c.marca != MARCA_ORIGEN && c.marca != MARCA_DESTINO) c.marca = MARCA_ENEMIGO;
         });
       });
     }},
    {"celdas fuera de su sitio",
     [] {
       return Salpicado([](t_celda& c) {
         // Column 3 becomes 3007. Row 0 becomes -1, so even a cell whose new column falls inside
         // the grid has a row outside it.
         c.x = c.x * 1000 + 7;
         c.y = -c.y - 1;
       });
     }},
    {"celdas en el sitio de otra", [] { return Salpicado([](t_celda& c) { std::swap(c.x, c.y); }); }},
    {"celdas con posiciones extremas",
     [] {
       return Salpicado([](t_celda& c) {
         // One step left of this column or below this row does not fit in an int32_t, so neighbour
         // arithmetic done before a range check would overflow.
         c.x = INT32_MIN;
         c.y = INT32_MAX;
       });
     }},
    {"origen fuera de la rejilla", [] { return Con([](t_tablero& t) { Buscar(t, MARCA_ORIGEN)->x = -1; }); }},
    {"destino fuera de la rejilla", [] { return Con([](t_tablero& t) { Buscar(t, MARCA_DESTINO)->y = 1 << 30; }); }},
    {"enemigo fuera de la rejilla",
     [] {
       return Con([](t_tablero& t) {
         t_celda* e = Buscar(t, MARCA_ENEMIGO);
         e->x = INT32_MAX;
         e->y = INT32_MIN;
       });
     }},
    {"fichero corto",
     [] {
       const std::string b = BytesMapa(Base());
       // The header and 72 records of 40 bytes make 2920 bytes; the cut at 1473 leaves 36 whole
       // blocks and 33 bytes, so the file ends inside a record.
       return b.substr(0, b.size() / 2 + 13);
     }},
    {"registros sobrantes",
     [] {
       const std::string b = BytesMapa(Base());
       // After the sound map come all its records again and then seven more, while the header
       // still announces 72 cells.
       return b + b.substr(40) + b.substr(40, 40 * 7);
     }},
    {"tamano mayor que el fichero",
     [] {
       std::string b = BytesMapa(Base());
       // The header starts with the columns, followed by the rows. It now promises 60000 cells
       // where the file holds 72.
       const int32_t columnas = 300, filas = 200;
       std::memcpy(b.data(), &columnas, 4);
       std::memcpy(b.data() + 4, &filas, 4);
       return b;
     }},
    {"uno por uno",
     [] {
       t_tablero t = NuevoTablero(1, 1);
       t[0][0].marca = MARCA_ORIGEN;
       t[0][0].tipo = TIPO_NORMAL;
       return BytesMapa(t);
     }},
    {"origen y destino vecinos",
     [] {
       t_tablero t = NuevoTablero(1, 2);
       // A record carries its own column, which has to agree with its index in the row.
       t[0][1].x = 1;
       t[0][0].marca = MARCA_ORIGEN;
       t[0][1].marca = MARCA_DESTINO;
       return BytesMapa(t);
     }},
    {"fila larga",
     [] {
       // More columns than a byte can count, in a single row, with the origin and the destination
       // at its two ends.
       t_tablero t = NuevoTablero(1, 300);
       for (int32_t x = 0; x < 300; ++x) {
         t[0][x].x = x;
         t[0][x].tipo = TIPO_NORMAL;
         t[0][x].coste_recursos = 1;
       }
       t[0][0].marca = MARCA_ORIGEN;
       t[0][299].marca = MARCA_DESTINO;
       return BytesMapa(t);
     }},
    {"vacio", [] { return std::string(); }},
    {"tamano negativo",
     [] {
       std::string b = BytesMapa(Base());
       const int32_t v = -9;
       // Only the first four bytes change, so the columns are negative while the rows stay valid.
       std::memcpy(b.data(), &v, 4);
       return b;
     }},
};

// Applied after the common parameters are set, so a variant may override any of them.
struct t_variante {
  const char* nombre;
  std::function<void(t_parametros_ejecucion&)> poner;
};

const std::vector<t_variante> kVariantes = {
    {"RT", [](t_parametros_ejecucion&) {}},
    {"RD, pLBD, búsqueda local, estadísticas, sin enemigos conocidos",
     [](t_parametros_ejecucion& p) {
       // Moves away from the defaults in several ways at once, to take the runs through branches
       // that the plain RT variant leaves alone.
       p.regla = "RD";
       p.orden_lambda = "pLBD";
       p.busqueda_local = true;
       p.iteraciones_bl = 3;
       p.estadisticas = true;
       p.enemigos_conocidos = false;
       p.lambda = LambdaDeBarra(20);
     }},
};

class EjecucionMala : public ::testing::TestWithParam<t_algoritmo> {
 protected:
  // The tests use bare file names such as m.mpc, which land in this folder. The fixture is built
  // anew for each test, so none inherits files.
  CarpetaDeTrabajoTemporal dir_;
};

// What a finished run must leave behind: a solutions file that reads back with as many solutions as
// the run returned, each a walk between neighbours that starts at the origin.
std::string ComprobarSoluciones(int32_t n, const std::string& fichero, const std::string& mapa) {
  // Returns the first thing found wrong, or an empty text when all is well. Zero solutions pass
  // here without a look at the file; the caller checks that case.
  if (n < 0) return "resultado negativo";
  if (n == 0) return {};
  if (!ExisteFichero(fichero)) return "sin fichero de soluciones";
  const t_soluciones_leidas s = LeerSoluciones(fichero);
  if (s.frente.num != n) return "el fichero no tiene las soluciones devueltas";
  const t_tablero t = LeerTablero(mapa);
  // Taking the first row needs a board with at least one, which a run that returned solutions must
  // have had.
  const int32_t filas = int32_t(t.size()), columnas = int32_t(t[0].size());
  for (const auto& sol : s.frente.soluciones) {
    if (sol.camino.empty()) return "una solución sin camino";
    if (sol.camino[0].marca != MARCA_ORIGEN) return "un camino que no empieza en el origen";
    for (std::size_t k = 1; k < sol.camino.size(); ++k) {
      const t_celda& a = sol.camino[k - 1];
      const t_celda& b = sol.camino[k];
      if (a.x == b.x && a.y == b.y) return "un paso que no se mueve";
      // This must come before the comparison below, which uses the coordinates of b as indices
      // into the map.
      if (!SonVecinas(a.y, a.x, b.y, b.x, filas, columnas)) return "un paso entre celdas que no son vecinas";
      // Compares bytes, not values: a cell with NaN costs would never equal itself under ==. It
      // also shows that the cell really stands where its own coordinates say.
      if (std::memcmp(&t[std::size_t(b.y)][std::size_t(b.x)], &b, sizeof b) != 0)
        return "un paso a una celda que no es la del mapa";
    }
  }
  return {};
}

}  // namespace

// Crosses every map with every variant for one algorithm. A case may end in just two ways: an
// ErrorES with the known text and no file, or a count that agrees with the solutions file.
TEST_P(EjecucionMala, CadaMapaMaloTerminaConUnResultadoDefinido) {
  const t_algoritmo a = GetParam();
  for (const t_mapa_malo& m : kMapas) {
    for (const t_variante& v : kVariantes) {
      const std::string caso = std::string(NombreAlgoritmo(a)) + ", " + m.nombre + ", " + v.nombre;
      EscribirBytes("m.mpc", m.bytes());
      ::unlink("m.sol");
      // Built anew for each case, like the configuration and the t_legado below, so what one
      // variant sets does not reach the next.
      t_parametros_ejecucion p;
      p.fichero_mapa = "m.mpc";
      p.fichero_soluciones = "m.sol";
      p.num_iteraciones = 5;
      p.num_hormigas = 4;
      v.poner(p);
      MensajesRegistrados mensajes;
      int32_t n = 0;
      std::string error;
      try {
        n = EjecutarAlgoritmo(a, t_configuracion{}, p, t_legado{}, mensajes).resultado;
      } catch (const ErrorES& e) { error = e.what(); } catch (const std::exception& e) {
        // A std::bad_alloc from the block cap ends up here too: running out of memory does not
        // count as a proper refusal.
        ADD_FAILURE() << caso << ": excepción inesperada: " << e.what();
        continue;
      }
      // Still needed when nothing was thrown, because the run may have caught the refusal itself.
      // Reading the value also resets it for the next case.
      EXPECT_EQ(BloqueRechazado(), 0u) << caso;
      for (const std::string& t : mensajes.textos) EXPECT_FALSE(t.empty()) << caso;
      if (!error.empty()) {
        // A refused map leaves no file behind.
        EXPECT_EQ(error, "El fichero de mapa no es válido") << caso;
        EXPECT_FALSE(ExisteFichero("m.sol")) << caso;
        continue;
      }
      EXPECT_EQ(ComprobarSoluciones(n, "m.sol", "m.mpc"), "") << caso;
      // The matrix is only worth something if the sound map does reach the destination.
      if (std::string(m.nombre) == "el bueno") { EXPECT_GT(n, 0) << caso; }
      // A count of zero is fine in silence only if a solutions file exists.
      if (n == 0 && !ExisteFichero("m.sol")) {
        // No solution: the run said why.
        EXPECT_FALSE(mensajes.textos.empty()) << caso;
      }
    }
  }
}

TEST_P(EjecucionMala, LosMapasQueSeRechazanOSeQuedanSinExtremosLoDicen) {
  const t_algoritmo a = GetParam();
  t_parametros_ejecucion p;
  p.fichero_mapa = "m.mpc";
  p.fichero_soluciones = "m.sol";
  p.num_iteraciones = 5;
  p.num_hormigas = 4;
  // These maps are readable but lack an end, so the run returns zero instead of throwing. The
  // one-cell map belongs here because its only cell is the origin.
  for (const char* nombre : {"sin origen", "sin destino", "sin origen ni destino", "uno por uno"}) {
    // Looked up by name: these texts must stay equal to those in kMapas, or the file of the
    // previous turn would be used again.
    for (const auto& m : kMapas)
      if (std::string(m.nombre) == nombre) EscribirBytes("m.mpc", m.bytes());
    MensajesRegistrados mensajes;
    EXPECT_EQ(EjecutarAlgoritmo(a, t_configuracion{}, p, t_legado{}, mensajes).resultado, 0) << nombre;
    // The whole list is compared, so a second message would fail as well.
    EXPECT_EQ(
        mensajes.textos,
        std::vector<std::string>{"No se ha definido un punto de Origen y Destino en el mapa guardado en el fichero"})
        << nombre;
    EXPECT_FALSE(ExisteFichero("m.sol")) << nombre;
  }
  // Here the size itself cannot be used, one header being absent and the other negative, so the
  // map is refused with an exception and not with a message.
  for (const char* nombre : {"vacio", "tamano negativo"}) {
    for (const auto& m : kMapas)
      if (std::string(m.nombre) == nombre) EscribirBytes("m.mpc", m.bytes());
    MensajesRegistrados mensajes;
    EXPECT_THROW(EjecutarAlgoritmo(a, t_configuracion{}, p, t_legado{}, mensajes).resultado, MapaNoValido) << nombre;
  }
}

// The names become part of the test names, where GoogleTest accepts only letters, digits and
// underscores, and they must differ. The instantiation also covers the test below it.
INSTANTIATE_TEST_SUITE_P(Algoritmos, EjecucionMala,
                         ::testing::Values(t_algoritmo::KOLV, t_algoritmo::KOLV4, t_algoritmo::monoKOLV,
                                           t_algoritmo::GreedyMO, t_algoritmo::MOACS, t_algoritmo::BiAnt),
                         [](const ::testing::TestParamInfo<t_algoritmo>& i) { return NombreAlgoritmo(i.param); });

TEST_P(EjecucionMala, MapasGrandesAntesDeLasComprobaciones) {
  // A 40-byte file that announces 1024 x 1024 cells and holds none: the run finds that there is no
  // origin before it sizes any move table by it (each would be far beyond the block cap).
  t_celda tam{};
  // A cell record doubles as the header, with the columns in x and the rows in y. At 40 bytes
  // each, 1024 x 1024 cells take 41943040 bytes, under the cap of 67108864, while any single table
  // with more than 64 bytes per cell goes over it.
  tam.x = 1024;
  tam.y = 1024;
  EscribirBytes("m.mpc", std::string(BytesDe(tam)));
  t_parametros_ejecucion p;
  p.fichero_mapa = "m.mpc";
  p.fichero_soluciones = "m.sol";
  p.num_iteraciones = 5;
  p.num_hormigas = 4;
  MensajesRegistrados mensajes;
  // Called for its side effect: it clears what an earlier test may have left, so the check below
  // speaks of this run alone.
  BloqueRechazado();
  EXPECT_EQ(EjecutarAlgoritmo(GetParam(), t_configuracion{}, p, t_legado{}, mensajes).resultado, 0);
  EXPECT_EQ(BloqueRechazado(), 0u);
  EXPECT_EQ(mensajes.textos, std::vector<std::string>{
                                 "No se ha definido un punto de Origen y Destino en el mapa guardado en el fichero"});
  EXPECT_FALSE(ExisteFichero("m.sol"));
}
