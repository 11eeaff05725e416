#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <random>
#include <vector>

#include "model/Configuracion.h"
#include "model/LineaVision.h"
#include "model/Numeros.h"
#include "model/Tipos.h"

namespace {

t_celda Celda(int32_t x, int32_t y, int32_t altura = 0, uint8_t tipo = TIPO_NORMAL, uint8_t marca = MARCA_NINGUNA) {
  t_celda c{};
  c.x = x;
  c.y = y;
  c.altura = altura;
  c.tipo = tipo;
  c.marca = marca;
  return c;
}

// Open, level ground of normal cells at height 0.
t_tablero Llano(int32_t filas, int32_t columnas) {
  t_tablero t = NuevoTablero(filas, columnas);
  for (int32_t y = 0; y < filas; ++y)
    for (int32_t x = 0; x < columnas; ++x) t[y][x] = Celda(x, y);
  return t;
}

bool Ve(const t_tablero& t, const t_celda& objetivo, const t_celda& observador, const t_configuracion& cf = {}) {
  return LineaVision(objetivo, observador, t, int32_t(t[0].size()) - 1, int32_t(t.size()) - 1, cf);
}

// The line of sight written out step by step as the walk is defined, with the profile dealt cell
// by cell, the rounding of the numeric core and no shortcut: what the fast versions must match.
bool LineaVisionReferencia(const t_celda& T, const t_celda& O, const t_tablero& tablero, int32_t max_x, int32_t max_y,
                           const t_configuracion& cfg) {
  if (O.marca == MARCA_ENEMIGO && !EnAlcance(T, O, cfg.capacidad_adquisicion_enemigos, tablero, max_x + 1, max_y + 1))
    return false;
  if (O.marca == MARCA_ORIGEN && !EnAlcance(T, O, cfg.capacidad_adquisicion_unidad, tablero, max_x + 1, max_y + 1))
    return false;
  if (T.tipo == TIPO_BOSQUE) return false;
  const t_celda A = T.altura >= O.altura ? T : O;
  const t_celda B = T.altura >= O.altura ? O : T;
  const long double dx = B.x - A.x, dy = B.y - A.y;
  const long double m = std::max(fabsl(dx), fabsl(dy));
  if (m == 0) return true;
  const double px = static_cast<double>(dx / m), py = static_cast<double>(dy / m);
  const int64_t n = static_cast<int64_t>(m);
  if (n == 1) return true;
  std::vector<int64_t> perfil;
  if (A.altura != B.altura) {
    const int64_t D = int64_t(A.altura) - B.altura;
    // The places of the cycle that the n - 1 cells reach (never-edited cells make D large).
    const int64_t usados = std::min(D, n - 1);
    std::vector<int64_t> ciclo{(D - 1) / 2};
    for (int64_t t = 1; int64_t(ciclo.size()) < usados; ++t) {
      ciclo.push_back(D % 2 == 0 ? ciclo[0] + t : ciclo[0] - t);
      if (int64_t(ciclo.size()) < usados) ciclo.push_back(D % 2 == 0 ? ciclo[0] - t : ciclo[0] + t);
    }
    std::map<int64_t, int64_t> cuenta;
    for (int64_t celda = 1; celda <= n - 1; ++celda) ++cuenta[ciclo[std::size_t((celda - 1) % D)]];
    for (const auto& [nivel, celdas] : cuenta)
      for (int64_t r = 0; r < celdas; ++r) perfil.push_back(A.altura - nivel);
  }
  double fx = static_cast<double>(static_cast<long double>(A.x) + px);
  double fy = static_cast<double>(static_cast<long double>(A.y) + py);
  int64_t cx = Round(fx), cy = Round(fy);
  std::size_t i = 0;
  while ((cx != B.x || cy != B.y) && cx <= max_x && cy <= max_y) {
    const t_celda& C = tablero[std::size_t(cy)][std::size_t(cx)];
    if (A.altura == B.altura) {
      if ((C.tipo == TIPO_BOSQUE && C.altura >= A.altura) || int64_t(C.altura) >= int64_t(B.altura) + 2) return false;
    } else {
      const int64_t h = perfil.at(i);
      if (C.altura > h || (C.tipo == TIPO_BOSQUE && C.altura >= h)) return false;
    }
    fx = static_cast<double>(static_cast<long double>(fx) + px);
    fy = static_cast<double>(static_cast<long double>(fy) + py);
    cx = Round(fx);
    cy = Round(fy);
    ++i;
  }
  return true;
}

class LineaVisionTest : public ::testing::Test {
 protected:
};

TEST_F(LineaVisionTest, RecorridoDeCeroCeroACuatroDosDesdeElObjetivo) {
  // Level ground: the walk starts at the target (4,2) and visits (3,2), (2,1) and (1,0); a cell two
  // levels up blocks the line exactly on those places.
  const t_tablero base = Llano(5, 6);
  double px = 0, py = 0;
  EXPECT_EQ(PasosLinea(base[2][4], base[0][0], px, py), 4);
  EXPECT_EQ(px, -1.0);
  EXPECT_EQ(py, -0.5);
  struct Caso {
    int32_t x, y;
    bool bloquea;
  };
  for (const Caso& k : {Caso{3, 2, true}, Caso{2, 1, true}, Caso{1, 0, true}, Caso{3, 1, false}, Caso{1, 1, false},
                        Caso{2, 2, false}, Caso{2, 0, false}}) {
    t_tablero t = base;
    t[k.y][k.x].altura = 2;
    EXPECT_EQ(Ve(t, t[2][4], t[0][0]), !k.bloquea) << k.x << "," << k.y;
  }
}

TEST_F(LineaVisionTest, ElRecorridoEmpiezaEnElExtremoMasAltoYNoEsSimetrico) {
  // The walks between (0,0) and (1,6) differ at their middle, where the position lands next to .5:
  // from (0,0) the walk passes (0,3), from (1,6) it passes (1,3).
  t_tablero t = Llano(8, 4);
  t[3][0].altura = 2;
  EXPECT_FALSE(Ve(t, t[0][0], t[6][1]));  // equal heights: the walk starts at the target (0,0)
  EXPECT_TRUE(Ve(t, t[6][1], t[0][0]));   // starts at (1,6) and misses (0,3)
  // Raising one end makes it the start whichever end observes.
  t[6][1].altura = 1;
  t[3][0].altura = 3;
  EXPECT_TRUE(Ve(t, t[0][0], t[6][1]));
  EXPECT_TRUE(Ve(t, t[6][1], t[0][0]));
  t[3][0].altura = 0;
  t[3][1].altura = 3;
  EXPECT_FALSE(Ve(t, t[0][0], t[6][1]));
  EXPECT_FALSE(Ve(t, t[6][1], t[0][0]));
}

TEST_F(LineaVisionTest, LineaLlana) {
  struct Caso {
    int32_t altura;
    uint8_t tipo;
    bool visible;
  };
  // Level line at height 0 over the middle cell.
  for (const Caso& k : {Caso{1, TIPO_NORMAL, true}, Caso{2, TIPO_NORMAL, false}, Caso{0, TIPO_BOSQUE, false},
                        Caso{-1, TIPO_BOSQUE, true}, Caso{1, TIPO_AGUA, true}, Caso{3, TIPO_OBSTACULO, false},
                        Caso{-3, TIPO_OBSTACULO, true}}) {
    t_tablero t = Llano(1, 3);
    t[0][1].altura = k.altura;
    t[0][1].tipo = k.tipo;
    EXPECT_EQ(Ve(t, t[0][0], t[0][2]), k.visible) << k.altura << " " << int(k.tipo);
    EXPECT_EQ(Ve(t, t[0][2], t[0][0]), k.visible) << k.altura << " " << int(k.tipo);
  }
}

TEST_F(LineaVisionTest, LineaEnPendienteContraSuPerfil) {
  // From height 3 at (0,0) down to -1 at (5,0): the profile of the four cells between is 3, 2, 1, 0
  // (one cell per level); a cell above its entry blocks, a forest at its entry blocks too.
  struct Caso {
    int32_t columna, altura;
    uint8_t tipo;
    bool visible;
  };
  for (const Caso& k : {Caso{1, 3, TIPO_NORMAL, true}, Caso{1, 3, TIPO_BOSQUE, false}, Caso{1, 2, TIPO_BOSQUE, true},
                        Caso{2, 3, TIPO_NORMAL, false}, Caso{2, 2, TIPO_NORMAL, true}, Caso{3, 2, TIPO_NORMAL, false},
                        Caso{3, 1, TIPO_NORMAL, true}, Caso{4, 1, TIPO_NORMAL, false}, Caso{4, 0, TIPO_NORMAL, true},
                        Caso{4, 0, TIPO_BOSQUE, false}}) {
    t_tablero t = Llano(1, 6);
    t[0][0].altura = 3;
    t[0][5].altura = -1;
    t[0][k.columna].altura = k.altura;
    t[0][k.columna].tipo = k.tipo;
    EXPECT_EQ(Ve(t, t[0][0], t[0][5]), k.visible) << k.columna << " " << k.altura;
    EXPECT_EQ(Ve(t, t[0][5], t[0][0]), k.visible) << k.columna << " " << k.altura;
  }
}

TEST_F(LineaVisionTest, VecinasYBosque) {
  t_tablero t = Llano(3, 3);
  t[1][1].altura = -3;
  t[0][1].altura = 3;
  EXPECT_TRUE(Ve(t, t[0][1], t[1][1]));
  EXPECT_TRUE(Ve(t, t[1][1], t[0][1]));
  t[0][1].tipo = TIPO_BOSQUE;
  EXPECT_FALSE(Ve(t, t[0][1], t[1][1]));  // a target in a forest is never seen, even next door
  EXPECT_TRUE(Ve(t, t[1][1], t[0][1]));   // but a forest observer sees out of it
}

TEST_F(LineaVisionTest, PerfilAlturas) {
  t_alt_max_VO perfil;
  PerfilAlturas(Celda(0, 0, 3), Celda(6, 0, -1), 6, perfil);
  EXPECT_EQ(perfil, (t_alt_max_VO{3, 2, 2, 1, 0}));
  // Fewer cells than levels: the first places of the cycle, listed from the top.
  struct Caso {
    int32_t a, b, n;
    t_alt_max_VO esperado;
  };
  for (const Caso& k : {Caso{0, -6, 3, {-2, -3}}, Caso{0, -5, 3, {-1, -2}}, Caso{0, -5, 4, {-1, -2, -3}},
                        Caso{0, -4, 2, {-1}}, Caso{0, -3, 2, {-1}}, Caso{0, -2, 2, {0}}, Caso{0, -1, 5, {0, 0, 0, 0}},
                        Caso{2, 0, 4, {2, 2, 1}}, Caso{1, 1, 3, {}}, Caso{3, 0, 1, {}}}) {
    PerfilAlturas(Celda(0, 0, k.a), Celda(9, 0, k.b), k.n, perfil);
    EXPECT_EQ(perfil, k.esperado) << k.a << " " << k.b << " " << k.n;
  }
}

TEST_F(LineaVisionTest, PerfilComoElRepartoCeldaACelda) {
  // Every profile equals the one dealt cell by cell to the levels in the cycle from the middle.
  for (int32_t D = 1; D <= 13; ++D)
    for (int32_t n = 2; n <= 60; ++n) {
      std::vector<int32_t> ciclo{(D - 1) / 2};
      for (int32_t t = 1; int32_t(ciclo.size()) < D; ++t) {
        ciclo.push_back(D % 2 == 0 ? ciclo[0] + t : ciclo[0] - t);
        if (int32_t(ciclo.size()) < D) ciclo.push_back(D % 2 == 0 ? ciclo[0] - t : ciclo[0] + t);
      }
      std::vector<int32_t> cuenta(std::size_t(D), 0);
      for (int32_t c = 1; c <= n - 1; ++c) ++cuenta[std::size_t(ciclo[std::size_t((c - 1) % D)])];
      t_alt_max_VO esperado;
      for (int32_t j = 0; j < D; ++j) esperado.insert(esperado.end(), std::size_t(cuenta[std::size_t(j)]), 2 - j);
      t_alt_max_VO perfil;
      PerfilAlturas(Celda(0, 0, 2), Celda(n, 0, 2 - D), n, perfil);
      ASSERT_EQ(perfil, esperado) << "D=" << D << " n=" << n;
    }
  const std::vector<std::vector<int32_t>> ciclos{{0},          {0, 1},          {1, 0, 2},
                                                 {1, 2, 0, 3}, {2, 1, 3, 0, 4}, {2, 3, 1, 4, 0, 5}};
  for (std::size_t D = 1; D <= 6; ++D) {
    // One cell fewer than levels leaves out exactly the last place of the cycle.
    t_alt_max_VO perfil;
    PerfilAlturas(Celda(0, 0, 0), Celda(9, 0, -int32_t(D)), int32_t(D), perfil);
    const int32_t ausente = ciclos[D - 1].back();
    t_alt_max_VO esperado;
    for (int32_t j = 0; j < int32_t(D); ++j)
      if (j != ausente) esperado.push_back(-j);
    EXPECT_EQ(perfil, esperado) << D;
  }
}

TEST_F(LineaVisionTest, AlcanceRecortaLasEsquinasDelHexagono) {
  const t_tablero t = Llano(30, 30);
  const t_celda enemigo = Celda(0, 0, 0, TIPO_NORMAL, MARCA_ENEMIGO);
  ASSERT_EQ(DistanciaHex(0, 0, 18, 9), 18);
  ASSERT_EQ(DistanciaHex(0, 0, 17, 9), 18);
  EXPECT_FALSE(EnAlcance(t[9][18], enemigo, 18, t, 30, 30));
  EXPECT_TRUE(EnAlcance(t[9][17], enemigo, 18, t, 30, 30));
  EXPECT_FALSE(Ve(t, t[9][18], enemigo));
  EXPECT_TRUE(Ve(t, t[9][17], enemigo));
  EXPECT_TRUE(EnAlcance(t[18][0], enemigo, 18, t, 30, 30));
  EXPECT_FALSE(EnAlcance(t[19][0], enemigo, 18, t, 30, 30));
  EXPECT_TRUE(EnAlcance(enemigo, enemigo, 0, t, 30, 30));
  EXPECT_FALSE(EnAlcance(t[0][1], enemigo, 0, t, 30, 30));
  // Only enemies and the origin have a range; the capacities come from the configuration.
  EXPECT_TRUE(Ve(t, t[29][29], Celda(0, 0)));
  EXPECT_FALSE(Ve(t, t[29][29], Celda(0, 0, 0, TIPO_NORMAL, MARCA_ORIGEN)));
  t_configuracion c = ConfiguracionPorDefecto();
  c.capacidad_adquisicion_enemigos = 3;
  c.capacidad_adquisicion_unidad = 50;
  EXPECT_FALSE(Ve(t, t[4][0], enemigo, c));
  EXPECT_TRUE(Ve(t, t[3][0], enemigo, c));
  EXPECT_TRUE(Ve(t, t[29][29], Celda(0, 0, 0, TIPO_NORMAL, MARCA_ORIGEN), c));
}

TEST_F(LineaVisionTest, AlcanceBuscaLaPosicionEnLosRegistros) {
  // The hexagon is scanned for a grid cell carrying the target's position: a target whose position
  // no cell of the range carries is out of range.
  t_tablero t = Llano(5, 5);
  const t_celda enemigo = Celda(2, 2, 0, TIPO_NORMAL, MARCA_ENEMIGO);
  t_celda fuera = Celda(3, 2);
  t[2][3].x = 4;  // the record at (3,2) says it is elsewhere
  EXPECT_FALSE(EnAlcance(fuera, enemigo, 1, t, 5, 5));
  t[1][2].x = 3;  // another record inside the range now carries (3,2)
  t[1][2].y = 2;
  EXPECT_TRUE(EnAlcance(fuera, enemigo, 1, t, 5, 5));
  EXPECT_FALSE(EnAlcance(Celda(40, 2), enemigo, 60, t, 5, 5));  // beyond the grid
}

TEST_F(LineaVisionTest, FilasDelHexagono) {
  for (int32_t x : {0, 1, 6, 7})
    for (int32_t y : {0, 5})
      for (int32_t r : {0, 1, 4, 18}) {
        int64_t celdas = 0;
        for (int32_t i = x - r - 1; i <= x + r + 1; ++i) {
          int32_t f0 = 0, f1 = -1;
          const bool dentro = FilasHexagono(x, y, r, i, f0, f1);
          for (int32_t j = y - 2 * r - 2; j <= y + 2 * r + 2; ++j) {
            const bool esperado = DistanciaHex(x, y, i, j) <= r;
            EXPECT_EQ(dentro && j >= f0 && j <= f1, esperado) << x << "," << y << " r=" << r << " " << i << "," << j;
            celdas += esperado;
          }
        }
        EXPECT_EQ(celdas, 3 * r * (r + 1) + 1);
      }
}

// Random battlefields: ordinary heights with some never-edited cells and extreme values, forests,
// origin and enemy observers; every pair of cells both ways.
t_tablero Aleatorio(uint32_t semilla, int32_t filas, int32_t columnas) {
  std::mt19937 g(semilla);
  t_tablero t = NuevoTablero(filas, columnas);
  for (int32_t y = 0; y < filas; ++y)
    for (int32_t x = 0; x < columnas; ++x) {
      const uint32_t r = g() % 100;
      int32_t altura = r < 55 ? 0 : int32_t(g() % 7) - 3;
      if (r < 2)
        altura = ALTURA_SIN_EDITAR;
      else if (r < 3)
        altura = 40 + int32_t(g() % 10);
      const uint8_t tipo = g() % 12 == 0 ? uint8_t(TIPO_BOSQUE) : uint8_t(g() % 2);
      uint8_t marca = MARCA_NINGUNA;
      const uint32_t m = g() % 40;
      if (m == 0)
        marca = MARCA_ENEMIGO;
      else if (m == 1)
        marca = MARCA_ORIGEN;
      t[y][x] = Celda(x, y, altura, tipo, marca);
    }
  return t;
}

TEST_F(LineaVisionTest, LasVersionesRapidasDanLoMismoQueElRecorridoLiteral) {
  t_configuracion cfg = ConfiguracionPorDefecto();
  cfg.capacidad_adquisicion_enemigos = 12;
  cfg.capacidad_adquisicion_unidad = 25;
  for (uint32_t semilla : {1u, 2u, 3u}) {
    const int32_t filas = 19 + int32_t(semilla), columnas = 23 - int32_t(semilla);
    const t_tablero t = Aleatorio(semilla, filas, columnas);
    // A short table leaves the longer lines to the plain walk.
    const t_vision_tablero completa(t, columnas - 1, filas - 1, 40, cfg);
    const t_vision_tablero corta(t, columnas - 1, filas - 1, 7, cfg);
    int64_t vistas = 0, total = 0;
    for (int32_t a = 0; a < filas * columnas; ++a)
      for (int32_t b = 0; b < filas * columnas; ++b) {
        if (a == b) continue;
        const t_celda& T = t[a / columnas][a % columnas];
        const t_celda& O = t[b / columnas][b % columnas];
        const bool esperado = LineaVisionReferencia(T, O, t, columnas - 1, filas - 1, cfg);
        ASSERT_EQ(LineaVision(T, O, t, columnas - 1, filas - 1, cfg), esperado)
            << T.x << "," << T.y << " <- " << O.x << "," << O.y;
        ASSERT_EQ(completa.LineaVision(T, O), esperado) << T.x << "," << T.y << " <- " << O.x << "," << O.y;
        ASSERT_EQ(corta.LineaVision(T, O), esperado) << T.x << "," << T.y << " <- " << O.x << "," << O.y;
        vistas += esperado;
        ++total;
      }
    // Both outcomes occur often enough for the comparison to mean something.
    EXPECT_GT(vistas, total / 10);
    EXPECT_LT(vistas, total - total / 10);
  }
}

TEST_F(LineaVisionTest, PosicionesFueraDelTableroNoSeLeen) {
  // Records whose position lies off the grid end the walk there instead of reading outside it.
  const t_tablero t = Llano(6, 6);
  const t_vision_tablero v(t, 5, 5, 18, t_configuracion{});
  for (const t_celda& lejos : {Celda(-4, -7), Celda(20, 3), Celda(3, 40), Celda(-30, 2, 2), Celda(2, -9, -1)}) {
    EXPECT_TRUE(LineaVision(lejos, t[2][2], t, 5, 5, t_configuracion{}));
    EXPECT_TRUE(LineaVision(t[2][2], lejos, t, 5, 5, t_configuracion{}));
    EXPECT_TRUE(v.LineaVision(lejos, t[2][2]));
    EXPECT_TRUE(v.LineaVision(t[2][2], lejos));
  }
}

}  // namespace
