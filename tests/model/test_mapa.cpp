/*
 * Pins down the binary map format and its readers: 40-byte records, the first giving the size and
 * the rest the cells row by row. Tests either join records by hand with Tam, Numerada and
 * Registros, or write a grid with EscribirMapa, then read the file back through LeerMapa,
 * LeerTablero or LectorMapa. Scenario reads mostly go through LeerConMarcadores, which marks both
 * ends undefined beforehand, so an end that was not found can be recognised afterwards.
 * Comparisons are largely on raw bytes, which makes the memory layout of t_celda part of what is
 * checked.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/comun/Auxiliar.h"
#include "tests/comun/CeldaPrueba.h"
#include "model/Escenario.h"
#include "model/Mapa.h"
#include "model/Numeros.h"
#include "model/Tipos.h"

namespace {

// Builds the size record that opens a map file, columns in x and rows in y, with the other fields
// zero. The arguments are not checked, because tests also need zero, negative and oversized
// dimensions.
t_celda Tam(int32_t columnas, int32_t filas) {
  t_celda t{};
  t.x = columnas;
  t.y = filas;
  return t;
}

// A cell record numbered n through its height, so that the reading order shows.
t_celda Numerada(int32_t n, uint8_t marca = MARCA_NINGUNA) {
  // The coordinates 100 + n and 200 + n lie outside the small grids used here, so a cell's place
  // in the table has to come from its order in the file and not from its own x and y.
  return CeldaEditada(100 + n, 200 + n, TIPO_NORMAL, n, marca);
}

// Joins the raw bytes without comparing the number of cells with the size record, so a test can
// supply too many or too few.
std::string Registros(std::initializer_list<t_celda> celdas) {
  std::string out;
  for (const auto& c : celdas) out.append(BytesDe(c));
  return out;
}

// A grid whose cells differ in every field, reserved bytes included.
t_tablero TableroVariado(int32_t filas, int32_t columnas) {
  t_tablero t = NuevoTablero(filas, columnas);
  for (int32_t y = 0; y < filas; ++y)
    for (int32_t x = 0; x < columnas; ++x) {
      t_celda& c = t[y][x];
      // Reading-order index from which the other fields derive. With 12 columns, x = 5 and y = 2
      // give k = 29: height 29 % 7 - 3 = -2, type 1, mark 4.
      const int32_t k = y * columnas + x;
      c.x = x;
      c.y = y;
      c.altura = k % 7 - 3;
      c.tipo = static_cast<uint8_t>(k % 4);
      c.marca = static_cast<uint8_t>(k % 5);
      c.reservado[0] = static_cast<uint8_t>(k);
      // The casts keep the low eight bits, so the reserved bytes repeat once k passes 255. The
      // largest grid built here has 100 cells, which keeps them distinct.
      c.reservado[1] = static_cast<uint8_t>(255 - k);
      c.letalidad = c.marca == MARCA_LETALIDAD ? 1 + k % 100 : 0;
      c.coste_salud = CosteSaludTerreno(c.tipo);
      // The tiny addend sits in the low bits of the double: 1 + 29e-9 would collapse to 1 if the
      // cost passed through a float, and the byte comparison would show it.
      c.coste_recursos = CosteRecursosTerreno(c.tipo) + k * 1e-9;
    }
  // Set after the loop, which would otherwise overwrite it with the ordinary height -3.
  t[0][0].altura = ALTURA_SIN_EDITAR;
  return t;
}

t_escenario LeerConMarcadores(const std::string& fichero, bool enemigos_conocidos = true) {
  t_escenario e;
  e.enemigos_conocidos = enemigos_conocidos;
  // Both settings must precede the read: LeerMapa consults enemigos_conocidos while listing
  // enemies, and replaces the undefined ends only when it meets their marks.
  MarcarExtremosIndefinidos(e);
  LeerMapa(fichero, e);
  return e;
}

}  // namespace

TEST(FicheroMapa, DiezPorDiezOcupa4040Bytes) {
  DirectorioTemporal dir;
  const t_tablero t = TableroVariado(10, 10);
  EscribirMapa(dir / "m.mpc", t);
  const std::string bytes = LeerBytes(dir / "m.mpc");
  // 40 bytes for the size record plus 100 cells of 40 bytes each.
  ASSERT_EQ(bytes.size(), 4040u);
  EXPECT_EQ(bytes, BytesMapa(t));
  int32_t columnas, filas;
  std::memcpy(&columnas, bytes.data(), 4);
  std::memcpy(&filas, bytes.data() + 4, 4);
  EXPECT_EQ(columnas, 10);
  EXPECT_EQ(filas, 10);
  // The size takes eight bytes of its record; the remaining 32 must be zero for the output to be
  // reproducible.
  EXPECT_EQ(bytes.substr(8, 32), std::string(32, '\0'));
}

TEST(FicheroMapa, ElTamanoVaPrimeroPorColumnasYLasCeldasFilaAFila) {
  DirectorioTemporal dir;
  // Unequal sides, so that swapping rows and columns cannot go unnoticed.
  const t_tablero t = TableroVariado(2, 3);
  const std::string bytes = BytesMapa(t);
  ASSERT_EQ(bytes.size(), 40u * 7);
  int32_t v;
  std::memcpy(&v, bytes.data(), 4);
  EXPECT_EQ(v, 3);
  std::memcpy(&v, bytes.data() + 4, 4);
  EXPECT_EQ(v, 2);
  // Cell i starts at byte 40 * (i + 1), past the size record. For i = 4 that is byte 200, compared
  // with t[1][1].
  for (int i = 0; i < 6; ++i) EXPECT_EQ(std::memcmp(bytes.data() + 40 * (i + 1), &t[i / 3][i % 3], 40), 0) << i;
}

TEST(FicheroMapa, EscribirYReleerDaLosMismos40BytesPorCelda) {
  DirectorioTemporal dir;
  const t_tablero t = TableroVariado(7, 12);
  EscribirMapa(dir / "m.mpc", t);
  const t_tablero leido = LeerTablero(dir / "m.mpc");
  // The same file goes through both readers, since LeerTablero returns just the grid while
  // LeerMapa fills a scenario.
  const t_escenario e = LeerConMarcadores(dir / "m.mpc");
  ASSERT_EQ(leido.size(), 7u);
  ASSERT_EQ(e.filas, 7);
  ASSERT_EQ(e.columnas, 12);
  for (int32_t y = 0; y < 7; ++y) {
    ASSERT_EQ(leido[y].size(), 12u);
    for (int32_t x = 0; x < 12; ++x) {
      EXPECT_EQ(std::memcmp(&leido[y][x], &t[y][x], 40), 0) << x << "," << y;
      EXPECT_EQ(std::memcmp(&e.tablero[y][x], &t[y][x], 40), 0) << x << "," << y;
    }
  }
}

TEST(FicheroMapa, UnMapaDeReferenciaSeReescribeByteAByte) {
  const std::string fichero = std::string(KOLV_TEST_DATA) + "/g1_10x10.mpc";
  const std::string original = LeerBytes(fichero);
  ASSERT_EQ(original.size(), 4040u);
  // A byte-exact round trip also proves that reading loses nothing, reserved bytes included.
  EXPECT_EQ(BytesMapa(LeerTablero(fichero)), original);
  const t_escenario e = LeerConMarcadores(fichero);
  EXPECT_TRUE(ExtremosDefinidos(e));
  EXPECT_EQ(e.origen.marca, MARCA_ORIGEN);
  EXPECT_EQ(e.destino.marca, MARCA_DESTINO);
}

TEST(LeerMapa, TresColumnasPorDosFilasSeLeenEnOrden) {
  DirectorioTemporal dir;
  EscribirBytes(dir / "m.mpc",
                Registros({Tam(3, 2), Numerada(0), Numerada(1), Numerada(2), Numerada(3), Numerada(4), Numerada(5)}));
  const t_escenario e = LeerConMarcadores(dir / "m.mpc");
  EXPECT_EQ(e.columnas, 3);
  EXPECT_EQ(e.filas, 2);
  ASSERT_EQ(e.tablero.size(), 2u);
  ASSERT_EQ(e.tablero[0].size(), 3u);
  const int orden[2][3] = {{0, 1, 2}, {3, 4, 5}};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) EXPECT_EQ(e.tablero[y][x].altura, orden[y][x]) << x << "," << y;
  // The two per-cell tables are flat, with rows * columns entries, and are sized by the read
  // itself.
  EXPECT_EQ(e.zvo.size(), 6u);
  EXPECT_EQ(e.peligro.size(), 6u);
}

TEST(LeerMapa, LosRegistrosSobrantesVuelvenAlPrincipioYCuentaElUltimoOrigen) {
  DirectorioTemporal dir;
  // Six cells for four places: record 4 lands on index 0 and record 5 on index 1, replacing what
  // records 0 and 1 put there.
  EscribirBytes(dir / "m.mpc",
                Registros({Tam(2, 2), Numerada(0, MARCA_ORIGEN), Numerada(1, MARCA_ENEMIGO), Numerada(2, MARCA_DESTINO),
                           Numerada(3), Numerada(4, MARCA_ORIGEN), Numerada(5, MARCA_ENEMIGO)}));
  const t_escenario e = LeerConMarcadores(dir / "m.mpc");
  EXPECT_EQ(e.tablero[0][0].altura, 4);
  EXPECT_EQ(e.tablero[0][1].altura, 5);
  EXPECT_EQ(e.tablero[1][0].altura, 2);
  EXPECT_EQ(e.tablero[1][1].altura, 3);
  // Both origins are met in turn and the later one stays; the single destination, record 2, is not
  // overwritten.
  EXPECT_EQ(e.origen.altura, 4);
  EXPECT_EQ(e.destino.altura, 2);
  // The enemy place is read twice and listed twice.
  ASSERT_EQ(e.num_enemigos, 2);
  ASSERT_EQ(e.enemigos.size(), 2u);
  EXPECT_EQ(e.enemigos[0].altura, 1);
  EXPECT_EQ(e.enemigos[1].altura, 5);
}

TEST(LeerMapa, UnFicheroCortoDejaLasCeldasQueFaltanACero) {
  DirectorioTemporal dir;
  EscribirBytes(dir / "m.mpc", Registros({Tam(3, 3), Numerada(0), Numerada(1), Numerada(2), Numerada(3)}) +
                                   std::string(39, '\x55'));  // a trailing partial record is ignored
  const t_escenario e = LeerConMarcadores(dir / "m.mpc");
  const t_celda cero{};
  EXPECT_EQ(e.tablero[1][0].altura, 3);
  // Four records fill indices 0 to 3. Index 4 would hold 0x55 bytes if the 39-byte tail were
  // copied into the grid.
  for (int i = 4; i < 9; ++i) EXPECT_EQ(std::memcmp(&e.tablero[i / 3][i % 3], &cero, 40), 0) << i;
  EXPECT_FALSE(ExtremosDefinidos(e));
  EXPECT_EQ(e.origen.altura, ALTURA_INDEFINIDA);
  EXPECT_EQ(e.destino.altura, ALTURA_INDEFINIDA);

  EscribirBytes(dir / "solo-tam.mpc", Registros({Tam(4, 5)}));
  const t_escenario v = LeerConMarcadores(dir / "solo-tam.mpc");
  EXPECT_EQ(v.filas, 5);
  EXPECT_EQ(v.columnas, 4);
  // The last cell of 5 rows by 4 columns, which shows that the whole grid is allocated even with
  // no cell records.
  EXPECT_EQ(std::memcmp(&v.tablero[4][3], &cero, 40), 0);
}

TEST(LeerMapa, SinEnemigosConocidosLaListaQuedaVacia) {
  DirectorioTemporal dir;
  EscribirBytes(dir / "m.mpc", Registros({Tam(2, 1), Numerada(0, MARCA_ENEMIGO), Numerada(1, MARCA_ENEMIGO)}));
  const t_escenario e = LeerConMarcadores(dir / "m.mpc", false);
  EXPECT_EQ(e.num_enemigos, 0);
  EXPECT_TRUE(e.enemigos.empty());
  // The setting affects only the list; the marks stay in the grid as read.
  EXPECT_EQ(e.tablero[0][0].marca, MARCA_ENEMIGO);
  EXPECT_EQ(e.tablero[0][1].marca, MARCA_ENEMIGO);
}

TEST(LeerMapa, CuentaTodosLosEnemigosAunqueSeanMasDe255) {
  DirectorioTemporal dir;
  t_tablero t = NuevoTablero(20, 20);
  // Fills rows 0 to 14 of the 20 x 20 grid. A count held in eight bits would come out as 300 - 256
  // = 44.
  for (int i = 0; i < 300; ++i) t[i / 20][i % 20].marca = MARCA_ENEMIGO;
  EscribirMapa(dir / "m.mpc", t);
  const t_escenario e = LeerConMarcadores(dir / "m.mpc");
  EXPECT_EQ(e.num_enemigos, 300);
  EXPECT_EQ(e.enemigos.size(), 300u);
}

TEST(LeerMapa, UnaCeldaSinEditarSeLeeComoCualquierOtra) {
  DirectorioTemporal dir;
  t_celda sin_editar{};
  sin_editar.altura = ALTURA_SIN_EDITAR;
  EscribirBytes(dir / "m.mpc", Registros({Tam(1, 2), sin_editar, Numerada(1)}));
  const t_escenario e = LeerConMarcadores(dir / "m.mpc");
  EXPECT_EQ(std::memcmp(&e.tablero[0][0], &sin_editar, 40), 0);
}

// Rejection must come before any change to the scenario, so that a caller keeps its previous map
// after a failed read. The cases cover missing headers, sides outside 1 to 4096, and sides that
// are valid alone but whose product exceeds 1048576, such as 1025 * 1024 = 1049600.
TEST(LeerMapa, LosFicherosNoValidosSeRechazanSinTocarNada) {
  DirectorioTemporal dir;
  struct Caso {
    const char* nombre;
    std::string bytes;
  };
  const Caso casos[] = {
      {"vacio", ""},
      {"medio registro", std::string(39, '\0')},
      {"cero columnas", Registros({Tam(0, 5), Numerada(0)})},
      {"cero filas", Registros({Tam(5, 0)})},
      {"negativo", Registros({Tam(-3, 4), Numerada(0)})},
      {"ambos negativos", Registros({Tam(-1, -1)})},
      {"4097 columnas", Registros({Tam(4097, 1), Numerada(0)})},
      {"4097 filas", Registros({Tam(1, 4097)})},
      {"2^31-1", Registros({Tam(2147483647, 2147483647)})},
      {"INT32_MIN", Registros({Tam(INT32_MIN, 1)})},
      {"mas de 1048576 celdas", Registros({Tam(1025, 1024)})},
      {"4096 x 4096", Registros({Tam(4096, 4096)})},
      {"basura", std::string(80, '\xFF')},
  };
  for (const auto& k : casos) {
    const std::string f = dir / "m.mpc";
    EscribirBytes(f, k.bytes);
    // A fresh scenario per case, filled with recognisable values, so that any partial update shows
    // and no case inherits the state of another.
    t_escenario e;
    e.enemigos_conocidos = true;
    e.filas = 1;
    e.columnas = 2;
    e.tablero = NuevoTablero(1, 2);
    e.origen = Numerada(7, MARCA_ORIGEN);
    e.enemigos = {Numerada(8, MARCA_ENEMIGO)};
    e.num_enemigos = 1;
    try {
      LeerMapa(f, e);
      ADD_FAILURE() << k.nombre << ": aceptado";
    } catch (const MapaNoValido& m) { EXPECT_STREQ(m.what(), "El fichero de mapa no es válido") << k.nombre; }
    EXPECT_EQ(e.filas, 1) << k.nombre;
    EXPECT_EQ(e.columnas, 2) << k.nombre;
    EXPECT_EQ(e.tablero.size(), 1u) << k.nombre;
    EXPECT_EQ(e.origen.altura, 7) << k.nombre;
    EXPECT_EQ(e.num_enemigos, 1) << k.nombre;
    // Still empty, so no table was sized from the rejected dimensions.
    EXPECT_TRUE(e.zvo.empty()) << k.nombre;
    EXPECT_THROW(LeerTablero(f), MapaNoValido) << k.nombre;
  }
}

TEST(LeerMapa, LosLimitesDeTamanoSeAceptan) {
  DirectorioTemporal dir;
  for (const auto& [columnas, filas] :
       {std::pair{1, 1}, std::pair{4096, 1}, std::pair{1, 4096}, std::pair{1024, 1024}, std::pair{4096, 256}}) {
    // A size record alone is enough, because the reader validates dimensions without needing
    // cells. 4096 x 256 and 1024 x 1024 both reach exactly 1048576 cells.
    EscribirBytes(dir / "m.mpc", Registros({Tam(columnas, filas)}));
    LectorMapa l(dir / "m.mpc");
    EXPECT_EQ(l.Columnas(), columnas);
    EXPECT_EQ(l.Filas(), filas);
    EXPECT_EQ(l.RegistrosCelda(), 0u);
  }
  EXPECT_TRUE(DimensionesValidas(1024, 1024));
  EXPECT_FALSE(DimensionesValidas(1024, 1025));
}

TEST(LeerMapa, UnFicheroQueNoExisteEsUnErrorDeEntradaSalida) {
  DirectorioTemporal dir;
  t_escenario e;
  try {
    // A missing file must surface as ErrorES with its name in the message, distinct from a file
    // that opens but holds no valid map. The invalid-map handler comes first so that such an
    // exception fails the test.
    LeerMapa(dir / "falta.mpc", e);
    ADD_FAILURE() << "sin error";
  } catch (const MapaNoValido&) {
    ADD_FAILURE() << "no es un mapa no válido, es un fichero que falta";
  } catch (const ErrorES& err) {
    EXPECT_NE(std::string(err.what()).find("falta.mpc"), std::string::npos) << err.what();
  }
}

TEST(LiberarEscenario, SueltaLasTablas) {
  DirectorioTemporal dir;
  EscribirMapa(dir / "m.mpc", TableroVariado(4, 4));
  t_escenario e = LeerConMarcadores(dir / "m.mpc");
  // The enemy list is checked too: TableroVariado marks cells in a cycle of five, so the map read
  // is not a blank one.
  LiberarEscenario(e);
  EXPECT_TRUE(e.tablero.empty());
  EXPECT_TRUE(e.zvo.empty());
  EXPECT_TRUE(e.peligro.empty());
  EXPECT_TRUE(e.enemigos.empty());
}
