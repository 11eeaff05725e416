#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <set>
#include <utility>

#include "model/Simulador.h"
#include "model/Tipos.h"

namespace {

// Neighbours of (x, y) as (column, row) pairs, from the layout of odd columns half a cell lower.
std::set<std::pair<int, int>> VecinosDeTabla(int x, int y) {
  if (x % 2 == 0) return {{x, y - 1}, {x, y + 1}, {x - 1, y - 1}, {x - 1, y}, {x + 1, y - 1}, {x + 1, y}};
  return {{x, y - 1}, {x, y + 1}, {x - 1, y}, {x - 1, y + 1}, {x + 1, y}, {x + 1, y + 1}};
}

}  // namespace

TEST(Celda, LosCamposOcupanSusBytesEnOrdenLittleEndian) {
  t_celda c{};
  c.x = 0x01020304;
  c.y = -2;
  c.altura = ALTURA_SIN_EDITAR;
  c.tipo = TIPO_BOSQUE;
  c.marca = MARCA_LETALIDAD;
  c.reservado[0] = 0xAB;
  c.reservado[1] = 0xCD;
  c.letalidad = 55.5;
  c.coste_salud = 0.25;
  c.coste_recursos = 3.0;
  unsigned char b[40];
  static_assert(sizeof b == sizeof c);
  std::memcpy(b, &c, sizeof b);
  EXPECT_EQ(b[0], 0x04);
  EXPECT_EQ(b[3], 0x01);
  EXPECT_EQ(b[4], 0xFE);
  EXPECT_EQ(b[7], 0xFF);
  int32_t altura;
  std::memcpy(&altura, b + 8, 4);
  EXPECT_EQ(altura, -10000);
  EXPECT_EQ(b[12], 2);
  EXPECT_EQ(b[13], 4);
  EXPECT_EQ(b[14], 0xAB);
  EXPECT_EQ(b[15], 0xCD);
  double d;
  std::memcpy(&d, b + 16, 8);
  EXPECT_EQ(d, 55.5);
  std::memcpy(&d, b + 24, 8);
  EXPECT_EQ(d, 0.25);
  std::memcpy(&d, b + 32, 8);
  EXPECT_EQ(d, 3.0);
}

TEST(Celda, UnTableroNuevoTieneFilasPorColumnasCeldasACero) {
  const t_tablero t = NuevoTablero(3, 5);
  ASSERT_EQ(t.size(), 3u);
  const t_celda cero{};
  for (const auto& fila : t) {
    ASSERT_EQ(fila.size(), 5u);
    for (const auto& c : fila) EXPECT_EQ(std::memcmp(&c, &cero, sizeof c), 0);
  }
}

TEST(SonVecinas, CasosDeLaVecindadHexagonal) {
  struct Caso {
    int fila, columna, fila2, columna2;
    bool vecinas;
  };
  const Caso casos[] = {
      {5, 4, 4, 3, true},   {5, 4, 6, 3, false},   // even column 4
      {5, 3, 6, 2, true},   {5, 3, 4, 2, false},   // odd column 3
      {5, 5, 5, 5, true},                          // the cell itself
      {0, 0, -1, 0, false}, {9, 9, 9, 10, false},  // off the grid
      {5, 4, 7, 4, false},  {5, 4, 5, 6, false},   // two steps away
      {0, 0, 0, 1, true},   {0, 1, 1, 0, true},   {0, 1, -1, 0, false},
  };
  for (const auto& k : casos)
    EXPECT_EQ(SonVecinas(k.fila, k.columna, k.fila2, k.columna2, 10, 10), k.vecinas)
        << "(" << k.fila << "," << k.columna << ") -> (" << k.fila2 << "," << k.columna2 << ")";
}

// Every pair of cells of a small grid against the neighbour table: the relation is the table plus
// the cell itself, clipped to the grid, and it is symmetric.
TEST(SonVecinas, CoincideConLaTablaEnTodaLaRejilla) {
  const int filas = 7, columnas = 8;
  for (int y = 0; y < filas; ++y)
    for (int x = 0; x < columnas; ++x) {
      const auto tabla = VecinosDeTabla(x, y);
      for (int y2 = -1; y2 <= filas; ++y2)
        for (int x2 = -1; x2 <= columnas; ++x2) {
          const bool en_rejilla = y2 >= 0 && y2 < filas && x2 >= 0 && x2 < columnas;
          const bool esperado = en_rejilla && ((x2 == x && y2 == y) || tabla.count({x2, y2}) == 1);
          ASSERT_EQ(SonVecinas(y, x, y2, x2, filas, columnas), esperado)
              << "(" << x << "," << y << ") -> (" << x2 << "," << y2 << ")";
          if (en_rejilla) { ASSERT_EQ(SonVecinas(y2, x2, y, x, filas, columnas), esperado); }
        }
    }
}

TEST(SonVecinas, LaVentanaDeTresPorTresPierdeLasDosEsquinasDelLadoDesplazado) {
  // (dy, dx) places that are not neighbours: below-left/right for even columns, above for odd.
  for (int x : {2, 3}) {
    std::set<std::pair<int, int>> fuera;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (!SonVecinas(4, x, 4 + dy, x + dx, 10, 10)) fuera.insert({dy, dx});
    const int dy = x % 2 == 0 ? 1 : -1;
    EXPECT_EQ(fuera, (std::set<std::pair<int, int>>{{dy, -1}, {dy, 1}})) << "columna " << x;
  }
}

TEST(DistanciaCeldas, EsEuclideaEnUnidadesDeIndice) {
  t_celda a{}, b{};
  a.x = 2, a.y = 3, b.x = 5, b.y = 7;
  EXPECT_EQ(DistanciaCeldas(a, b), 5.0);
  EXPECT_EQ(DistanciaCeldas(b, a), 5.0);
  EXPECT_EQ(DistanciaCeldas(a, a), 0.0);
  b.x = 3, b.y = 4;
  EXPECT_EQ(DistanciaCeldas(a, b), static_cast<double>(sqrtl(2.0L)));
  // Far-apart positions do not overflow the integer sum of squares.
  a.x = -2000000000, a.y = 0, b.x = 2000000000, b.y = 0;
  EXPECT_EQ(DistanciaCeldas(a, b), 4e9);
  // On both sides of differences of 2^31, where the 64-bit sum of squares gives way to 128 bits.
  using ld = long double;
  const ld m = 2147483647.0L, d = 2147483648.0L;  // 2^31 - 1, 2^31: squares and sums exact in ld
  const struct {
    int32_t ax, ay, bx, by;
    ld suma;
  } casos[] = {
      {0, 0, 2147483647, 2147483647, 2 * m * m},
      {0, 0, -2147483647 - 1, 2147483647, d * d + m * m},
      {-1, 0, 2147483647, -2147483647 - 1, d * d + d * d},
      {2147483647, -2147483647, 0, 0, 2 * m * m},
      {-2147483647 - 1, 5, -1, 5, m * m},
  };
  for (const auto& c : casos) {
    a.x = c.ax, a.y = c.ay, b.x = c.bx, b.y = c.by;
    EXPECT_EQ(DistanciaCeldas(a, b), static_cast<double>(sqrtl(c.suma))) << c.ax << " " << c.bx;
  }
}

// The hex distance is the number of steps of the neighbour relation: compared with a breadth-first
// walk from cells of both column parities.
TEST(DistanciaHex, EsElNumeroDePasosEntreVecinas) {
  const int N = 31;
  for (const auto& [x0, y0] : {std::pair{15, 15}, std::pair{14, 15}, std::pair{0, 0}, std::pair{1, 30}}) {
    std::vector<int> pasos(N * N, -1);
    std::deque<std::pair<int, int>> cola{{x0, y0}};
    pasos[y0 * N + x0] = 0;
    while (!cola.empty()) {
      const auto [x, y] = cola.front();
      cola.pop_front();
      for (const auto& [x2, y2] : VecinosDeTabla(x, y))
        if (x2 >= 0 && x2 < N && y2 >= 0 && y2 < N && pasos[y2 * N + x2] < 0) {
          pasos[y2 * N + x2] = pasos[y * N + x] + 1;
          cola.push_back({x2, y2});
        }
    }
    // Near the origin the grid edge does not lengthen any shortest walk.
    for (int y = 0; y < N; ++y)
      for (int x = 0; x < N; ++x) {
        const int d = DistanciaHex(x0, y0, x, y);
        if (x0 == 15 || x0 == 14) {
          if (d <= 14) { ASSERT_EQ(d, pasos[y * N + x]) << x0 << "," << y0 << " -> " << x << "," << y; }
        } else {
          ASSERT_LE(d, pasos[y * N + x]);
        }
        ASSERT_EQ(d, DistanciaHex(x, y, x0, y0));
      }
  }
}

TEST(DistanciaHex, ElHexagonoDeRadioRTiene3RRmas1MasUnoCeldas) {
  for (int x0 : {20, 21}) {
    const int y0 = 20;
    for (int R = 0; R <= 8; ++R) {
      int total = 0;
      for (int x = x0 - R - 1; x <= x0 + R + 1; ++x) {
        int en_columna = 0;
        for (int y = y0 - R - 2; y <= y0 + R + 2; ++y) en_columna += DistanciaHex(x0, y0, x, y) <= R;
        const int lejos = std::abs(x - x0);
        EXPECT_EQ(en_columna, lejos <= R ? 2 * R + 1 - lejos : 0) << "x0 " << x0 << " R " << R << " x " << x;
        total += en_columna;
      }
      EXPECT_EQ(total, 3 * R * (R + 1) + 1) << "x0 " << x0 << " R " << R;
    }
  }
}

TEST(DistanciaHex, FuncionaConIndicesNegativos) {
  EXPECT_EQ(DistanciaHex(-1, -1, 0, -1), 1);
  EXPECT_EQ(DistanciaHex(-1, 0, 0, 0), 1);  // odd column -1 is lower: (0,0) is its upper-right neighbour
  EXPECT_EQ(DistanciaHex(-3, 2, 3, 2), 6);
}
