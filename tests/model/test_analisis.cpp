#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "model/Analisis.h"
#include "tests/comun/Auxiliar.h"
#include "tests/comun/CeldaPrueba.h"
#include "model/Configuracion.h"
#include "model/Mapa.h"
#include "model/Numeros.h"
#include "model/PlantillaZona.h"
#include "model/Tipos.h"

namespace {

t_tablero Llano(int32_t filas, int32_t columnas, int32_t altura = 0) {
  t_tablero t = NuevoTablero(filas, columnas);
  for (int32_t f = 0; f < filas; ++f)
    for (int32_t c = 0; c < columnas; ++c) t[f][c] = CeldaNormal(c, f, altura);
  return t;
}

t_lista_enemigos EnemigosDe(const t_tablero& t) {
  t_lista_enemigos e;
  for (const auto& fila : t)
    for (const t_celda& c : fila)
      if (c.marca == MARCA_ENEMIGO) e.push_back(c);
  return e;
}

class ConConfiguracion : public ::testing::Test {
 protected:
  void Capacidades(int32_t unidad, int32_t enemigos) {
    cf_.capacidad_adquisicion_unidad = unidad;
    cf_.capacidad_adquisicion_enemigos = enemigos;
  }

  t_configuracion cf_;
};

}  // namespace

TEST(LadoVecino, LosSeisLadosPorParidadDeColumna) {
  struct t_caso {
    int32_t nx, ny, lado;
  };
  // Even column 4, row 5, and odd column 3, row 5, on a 10 x 10 grid.
  for (const t_caso& c : {t_caso{3, 4, LADO_NO}, t_caso{4, 4, LADO_N}, t_caso{5, 4, LADO_NE}, t_caso{5, 5, LADO_SE},
                          t_caso{4, 6, LADO_S}, t_caso{3, 5, LADO_SO}, t_caso{3, 6, LADO_NINGUNO},
                          t_caso{5, 6, LADO_NINGUNO}, t_caso{6, 5, LADO_NINGUNO}, t_caso{4, 7, LADO_NINGUNO}})
    EXPECT_EQ(LadoVecino(4, 5, c.nx, c.ny, 10, 10), c.lado) << c.nx << "," << c.ny;
  for (const t_caso& c :
       {t_caso{2, 5, LADO_NO}, t_caso{3, 4, LADO_N}, t_caso{4, 5, LADO_NE}, t_caso{4, 6, LADO_SE}, t_caso{3, 6, LADO_S},
        t_caso{2, 6, LADO_SO}, t_caso{2, 4, LADO_NINGUNO}, t_caso{4, 4, LADO_NINGUNO}})
    EXPECT_EQ(LadoVecino(3, 5, c.nx, c.ny, 10, 10), c.lado) << c.nx << "," << c.ny;
  // Off the grid.
  EXPECT_EQ(LadoVecino(0, 0, -1, 0, 10, 10), LADO_NINGUNO);
  EXPECT_EQ(LadoVecino(0, 0, 0, -1, 10, 10), LADO_NINGUNO);
  EXPECT_EQ(LadoVecino(9, 9, 9, 10, 10, 10), LADO_NINGUNO);
  EXPECT_EQ(LadoVecino(INT32_MAX, 0, 0, 0, 10, 10), LADO_NINGUNO);
  // Every side agrees with the neighbour test, and the neighbour sees the opposite side.
  for (int32_t cx = 0; cx < 6; ++cx)
    for (int32_t cy = 0; cy < 6; ++cy)
      for (int32_t nx = cx - 2; nx <= cx + 2; ++nx)
        for (int32_t ny = cy - 2; ny <= cy + 2; ++ny) {
          if (nx == cx && ny == cy) continue;
          const int32_t lado = LadoVecino(cx, cy, nx, ny, 6, 6);
          EXPECT_EQ(lado != LADO_NINGUNO, SonVecinas(cy, cx, ny, nx, 6, 6));
          if (lado != LADO_NINGUNO) { EXPECT_EQ(LadoVecino(nx, ny, cx, cy, 6, 6), (lado + 2) % 6 + 1); }
        }
}

TEST(CeldasArea, HexagonoRecortadoAlMapa) {
  EXPECT_EQ(CeldasArea(7, 7, 1, 15, 15).size(), 6u);
  EXPECT_EQ(CeldasArea(7, 7, 2, 15, 15).size(), 18u);
  for (int32_t R = 0; R <= 7; ++R) {
    const auto area = CeldasArea(7, 7, R, 15, 15);
    EXPECT_EQ(area.size(), std::size_t(3 * R * (R + 1))) << R;
    for (const t_posicion& p : area) {
      EXPECT_GE(DistanciaHex(7, 7, p.columna, p.fila), 1);
      EXPECT_LE(DistanciaHex(7, 7, p.columna, p.fila), R);
    }
  }
  // Capacity 1 in an odd column is its six neighbours, column by column, each from the top.
  EXPECT_EQ(CeldasArea(3, 5, 1, 10, 10), (std::vector<t_posicion>{{5, 2}, {6, 2}, {4, 3}, {6, 3}, {5, 4}, {6, 4}}));
  // The top-left corner keeps the part on the map: distances 1 and 2 from (0, 0).
  const auto esquina = CeldasArea(0, 0, 2, 10, 10);
  std::set<std::pair<int, int>> vistas;
  for (const t_posicion& p : esquina) vistas.insert({p.columna, p.fila});
  EXPECT_EQ(vistas, (std::set<std::pair<int, int>>{{0, 1}, {0, 2}, {1, 0}, {1, 1}, {2, 0}, {2, 1}}));
  EXPECT_TRUE(CeldasArea(4, 4, -1, 10, 10).empty());
  EXPECT_TRUE(CeldasArea(4, 4, 0, 10, 10).empty());
  // A huge capacity covers the map without walking beyond it.
  EXPECT_EQ(CeldasArea(4, 4, INT32_MAX, 10, 12).size(), 119u);
  EXPECT_EQ(CeldasArea(-50, 4, 3, 10, 10).size(), 0u);
}

TEST_F(ConConfiguracion, ObstaculosNaturales) {
  // One column of two cells: -3 below 3 (difference 6) gives one edge from each cell; 1 below 3
  // (exactly the limit 2) none.
  t_tablero t = Llano(2, 1);
  t[0][0].altura = 3;
  t[1][0].altura = -3;
  EXPECT_EQ(BordesObstaculo(t, cf_), (std::vector<t_borde>{{0, 0, LADO_S}, {1, 0, LADO_N}}));
  t[1][0].altura = 1;
  EXPECT_TRUE(BordesObstaculo(t, cf_).empty());
  // Odd column: column 1, row 0 and its lower-left neighbour, column 0, row 1; the two other
  // cells touch both at height 1.
  t = Llano(2, 2, 1);
  t[0][1].altura = 3;
  t[1][0].altura = -1;
  EXPECT_EQ(BordesObstaculo(t, cf_), (std::vector<t_borde>{{0, 1, LADO_SO}, {1, 0, LADO_NE}}));
  // Nothing next to an enemy or an obstacle, whatever the heights.
  for (int quien : {0, 1}) {
    for (bool enemigo : {true, false}) {
      t = Llano(2, 1);
      t[0][0].altura = 3;
      t[1][0].altura = -3;
      t_celda& c = t[quien][0];
      if (enemigo)
        c.marca = MARCA_ENEMIGO;
      else
        c.tipo = TIPO_OBSTACULO;
      EXPECT_TRUE(BordesObstaculo(t, cf_).empty()) << quien << enemigo;
    }
  }
  // A step in the middle of a flat map: the six edges around the cell and one from each neighbour.
  t = Llano(3, 3);
  t[1][1].altura = -3;
  const auto bordes = BordesObstaculo(t, cf_);
  EXPECT_EQ(bordes.size(), 12u);
  EXPECT_EQ(std::count_if(bordes.begin(), bordes.end(), [](const t_borde& b) { return b.fila == 1 && b.columna == 1; }),
            6);
  // Nor next to a cell never edited, which sits 10000 levels down.
  t_tablero con_vacia = Llano(2, 1);
  con_vacia[1][0].altura = ALTURA_SIN_EDITAR;
  EXPECT_TRUE(BordesObstaculo(con_vacia, cf_).empty());
  // The configured limit decides.
  cf_.maxima_diferencia_altura = 3;
  EXPECT_TRUE(BordesObstaculo(t, cf_).empty());
}

TEST_F(ConConfiguracion, CeldasOcultas) {
  Capacidades(18, 3);
  t_tablero t = Llano(9, 9);
  t[4][4].marca = MARCA_ENEMIGO;
  const auto ocultas = CeldasOcultas(t, EnemigosDe(t), cf_);
  // On level ground an enemy sees exactly its range: 3R(R + 1) cells, itself left out.
  EXPECT_EQ(ocultas.size(), std::size_t(81 - 1 - 3 * 3 * 4));
  for (const t_posicion& p : ocultas) EXPECT_GT(DistanciaHex(4, 4, p.columna, p.fila), 3);
  // A forest is never seen; a ridge of height 2 hides the cell behind it, not itself.
  t[4][6].tipo = TIPO_BOSQUE;
  t[3][4].altura = 2;
  const auto con_bosque = CeldasOcultas(t, EnemigosDe(t), cf_);
  EXPECT_NE(std::find(con_bosque.begin(), con_bosque.end(), t_posicion{4, 6}), con_bosque.end());
  EXPECT_NE(std::find(con_bosque.begin(), con_bosque.end(), t_posicion{2, 4}), con_bosque.end());
  EXPECT_EQ(std::find(con_bosque.begin(), con_bosque.end(), t_posicion{3, 4}), con_bosque.end());
  // A second enemy that sees a cell takes it off the list; enemies themselves are never listed.
  t[0][4].marca = MARCA_ENEMIGO;
  const auto dos = CeldasOcultas(t, EnemigosDe(t), cf_);
  EXPECT_EQ(std::find(dos.begin(), dos.end(), t_posicion{2, 4}), dos.end());
  EXPECT_EQ(std::find(dos.begin(), dos.end(), t_posicion{0, 4}), dos.end());
  // Without enemies every edited cell is hidden.
  t_tablero sin = Llano(3, 4);
  sin[2][3] = t_celda{};
  sin[2][3].altura = ALTURA_SIN_EDITAR;
  EXPECT_EQ(CeldasOcultas(sin, {}, cf_).size(), 11u);
}

// ---- the attack zone template ----

namespace {

std::string Registro(int32_t x, int32_t y, uint8_t marca = MARCA_NINGUNA, double letalidad = 0, int32_t altura = 0) {
  t_celda c{};
  c.x = x;
  c.y = y;
  c.altura = altura;
  c.marca = marca;
  c.letalidad = letalidad;
  return std::string(BytesDe(c));
}

}  // namespace

TEST(PlantillaZona, TamanoEnemigoYVueltaAlPrincipio) {
  DirectorioTemporal dir;
  // 1 x 1 with its enemy.
  EscribirBytes(dir / "p.mpc", Registro(1, 1) + Registro(0, 0, MARCA_ENEMIGO));
  auto p = LeerPlantillaZona(dir / "p.mpc");
  ASSERT_EQ(p.celdas.size(), 1u);
  ASSERT_EQ(p.celdas[0].size(), 1u);
  EXPECT_EQ(p.fila_enemigo, 0);
  EXPECT_EQ(p.columna_enemigo, 0);
  // Two enemies: the one read last is the reference; 3 columns by 2 rows.
  EscribirBytes(dir / "p.mpc", Registro(3, 2) + Registro(0, 0, MARCA_ENEMIGO) + Registro(1, 0, 0, 50) + Registro(2, 0) +
                                   Registro(0, 1) + Registro(1, 1, MARCA_ENEMIGO) + Registro(2, 1));
  p = LeerPlantillaZona(dir / "p.mpc");
  ASSERT_EQ(p.celdas.size(), 2u);
  ASSERT_EQ(p.celdas[0].size(), 3u);
  EXPECT_EQ(p.fila_enemigo, 1);
  EXPECT_EQ(p.columna_enemigo, 1);
  EXPECT_EQ(p.celdas[0][1].letalidad, 50);
  // Surplus records overwrite from the first cell; an enemy overwritten keeps its place as reference.
  EscribirBytes(dir / "p.mpc", Registro(2, 1) + Registro(0, 0, MARCA_ENEMIGO) + Registro(1, 0) + Registro(9, 9, 0, 7));
  p = LeerPlantillaZona(dir / "p.mpc");
  EXPECT_EQ(p.celdas[0][0].letalidad, 7);
  EXPECT_EQ(p.fila_enemigo, 0);
  EXPECT_EQ(p.columna_enemigo, 0);
  // Without an enemy, or short: the cells not in the file stay zero.
  EscribirBytes(dir / "p.mpc", Registro(4, 4) + Registro(0, 0, 0, 20));
  p = LeerPlantillaZona(dir / "p.mpc");
  EXPECT_EQ(p.fila_enemigo, -1);
  EXPECT_EQ(p.columna_enemigo, -1);
  EXPECT_EQ(p.celdas[3][3].letalidad, 0);
}

TEST(PlantillaZona, FicherosMalos) {
  DirectorioTemporal dir;
  std::mt19937 g(3);
  std::string basura(4000, '\0');
  for (char& c : basura) c = static_cast<char>(g() & 0xFF);
  struct t_caso {
    const char* nombre;
    std::string bytes;
    enum { sin_enemigo, con_enemigo, rechazado } resultado;
  };
  const std::vector<t_caso> casos = {
      {"vacío", "", t_caso::sin_enemigo},
      {"medio registro", std::string(39, '\x01'), t_caso::sin_enemigo},
      {"solo el tamaño", Registro(5, 5), t_caso::sin_enemigo},
      {"cortado", Registro(2, 2) + Registro(0, 0, MARCA_ENEMIGO) + Registro(0, 0).substr(0, 20), t_caso::con_enemigo},
      {"tamaño 0", Registro(0, 3) + Registro(0, 0, MARCA_ENEMIGO), t_caso::rechazado},
      {"tamaño negativo", Registro(-2, 3) + Registro(0, 0, MARCA_ENEMIGO), t_caso::rechazado},
      {"tamaño enorme", Registro(INT32_MAX, INT32_MAX) + Registro(0, 0, MARCA_ENEMIGO), t_caso::rechazado},
      {"más de 1048576 celdas", Registro(2048, 1024), t_caso::rechazado},
      {"texto", "[DATOS_EVENTOS]\r\nNumero_eventos = 10\r\n" + std::string(400, ';'), t_caso::rechazado},
  };
  for (const t_caso& c : casos) {
    EscribirBytes(dir / "p.mpc", c.bytes);
    try {
      const auto p = LeerPlantillaZona(dir / "p.mpc");
      EXPECT_NE(c.resultado, t_caso::rechazado) << c.nombre;
      EXPECT_EQ(p.fila_enemigo >= 0, c.resultado == t_caso::con_enemigo) << c.nombre;
      if (p.fila_enemigo >= 0) {
        ASSERT_LT(std::size_t(p.fila_enemigo), p.celdas.size());
        ASSERT_LT(std::size_t(p.columna_enemigo), p.celdas[0].size());
      }
    } catch (const MapaNoValido& e) {
      EXPECT_EQ(c.resultado, t_caso::rechazado) << c.nombre;
      EXPECT_STREQ(e.what(), "El fichero de mapa no es válido");
    }
  }
  // Random bytes: a template, or the map file refusal.
  for (int k = 0; k < 50; ++k) {
    std::string b = basura.substr(0, 40 + g() % 2000);
    EscribirBytes(dir / "p.mpc", b);
    try {
      const auto p = LeerPlantillaZona(dir / "p.mpc");
      if (p.fila_enemigo >= 0) { EXPECT_LT(std::size_t(p.fila_enemigo), p.celdas.size()); }
    } catch (const MapaNoValido&) {}
  }
  EXPECT_THROW(LeerPlantillaZona(dir / "no_existe.mpc"), ErrorES);
  EXPECT_THROW(LeerPlantillaZona(dir.Ruta()), ErrorES);
}
