/*
 * Exercises GenerarMapa over a spread of sizes, seeds and enemy counts, and checks properties of
 * the resulting boards rather than stored maps. Each test fills a t_parametros_generador,
 * generates the board and inspects its cells directly or through Contar, which tallies marks and
 * remembers the two endpoints. DestinoAlcanzable then takes those endpoints and searches the board
 * independently of the generator, so a map with a blocked destination fails. Sizes that cannot be
 * generated must throw ErrorUsuario.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <stdexcept>
#include <utility>

#include "model/Generador.h"
#include "model/Mapa.h"
#include "model/Numeros.h"
#include "model/Tipos.h"

namespace {

struct Recuento {
  int origenes = 0, destinos = 0, enemigos = 0, letalidad = 0;
  t_celda origen{}, destino{};
};

// Keeps a copy of the last origin and destination met in row order, so the two cells mean
// something only when their counts are 1; with a count of 0 they stay zeroed.
Recuento Contar(const t_tablero& t) {
  Recuento r;
  for (const auto& fila : t)
    for (const auto& c : fila) {
      if (c.marca == MARCA_ORIGEN) ++r.origenes, r.origen = c;
      if (c.marca == MARCA_DESTINO) ++r.destinos, r.destino = c;
      r.enemigos += c.marca == MARCA_ENEMIGO;
      r.letalidad += c.marca == MARCA_LETALIDAD;
    }
  return r;
}

// Whether the destination can be reached through cells a path may enter: no obstacle, no enemy,
// a height step of at most two levels.
bool DestinoAlcanzable(const t_tablero& t, const t_celda& o, const t_celda& d) {
  const int32_t F = int32_t(t.size()), C = int32_t(t[0].size());
  std::vector<char> visto(std::size_t(F) * C, 0);
  std::deque<t_celda> cola{o};
  // Cells are marked when queued, not when taken out, so none enters the queue twice and the
  // search ends after at most F * C cells.
  visto[std::size_t(o.y) * C + o.x] = 1;
  while (!cola.empty()) {
    const t_celda a = cola.front();
    cola.pop_front();
    if (a.x == d.x && a.y == d.y) return true;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        const int32_t y = a.y + dy, x = a.x + dx;
        // SonVecinas has to come first: it rejects positions off the grid, and the short circuit
        // then keeps visto and t from being indexed outside their bounds.
        if (!SonVecinas(a.y, a.x, y, x, F, C) || visto[std::size_t(y) * C + x]) continue;
        const t_celda& b = t[y][x];
        // The height limit applies to each step, up or down: 0 to 2 passes and -1 to 2 does not.
        if (b.tipo == TIPO_OBSTACULO || b.marca == MARCA_ENEMIGO || std::abs(b.altura - a.altura) > 2) continue;
        visto[std::size_t(y) * C + x] = 1;
        cola.push_back(b);
      }
  }
  return false;
}

}  // namespace

TEST(GenerarMapa, LosMismosArgumentosDanLosMismosBytes) {
  t_parametros_generador p;
  p.filas = 30;
  p.columnas = 30;
  p.semilla = 4;
  p.enemigos = 6;
  p.zonas_ataque = true;
  const std::string a = BytesMapa(GenerarMapa(p));
  EXPECT_EQ(a, BytesMapa(GenerarMapa(p)));
  // 901 is the 30 x 30 cells plus one more unit of 40 bytes, 36040 bytes in total.
  EXPECT_EQ(a.size(), 40u * 901);
  p.semilla = 5;
  EXPECT_NE(a, BytesMapa(GenerarMapa(p)));
}

TEST(GenerarMapa, CadaCeldaComoLaEscribeElEditor) {
  // The last two sizes have just two cells, which origin and destination fill; 2 x 1 also asks for
  // 3 enemies that have no room, so the enemy count below is an upper bound.
  for (const auto& [filas, columnas, enemigos, zonas] :
       {std::tuple{10, 10, 0, false}, std::tuple{30, 30, 8, true}, std::tuple{45, 45, 12, false},
        std::tuple{20, 35, 5, true}, std::tuple{1, 2, 0, false}, std::tuple{2, 1, 3, true}}) {
    for (int32_t semilla : {1, 7777, -3}) {
      t_parametros_generador p;
      p.filas = filas;
      p.columnas = columnas;
      p.semilla = semilla;
      p.enemigos = enemigos;
      p.zonas_ataque = zonas;
      const t_tablero t = GenerarMapa(p);
      SCOPED_TRACE(std::to_string(filas) + "x" + std::to_string(columnas) + " semilla " + std::to_string(semilla));
      // The size checks are ASSERTs because the loops index by the requested dimensions and would
      // read outside a smaller board.
      ASSERT_EQ(t.size(), std::size_t(filas));
      for (int32_t y = 0; y < filas; ++y) {
        ASSERT_EQ(t[y].size(), std::size_t(columnas));
        for (int32_t x = 0; x < columnas; ++x) {
          const t_celda& c = t[y][x];
          EXPECT_EQ(c.x, x);
          EXPECT_EQ(c.y, y);
          EXPECT_GE(c.altura, -3);
          EXPECT_LE(c.altura, 3);
          EXPECT_LE(c.tipo, TIPO_OBSTACULO);
          EXPECT_EQ(c.coste_salud, CosteSaludTerreno(c.tipo));
          EXPECT_EQ(c.coste_recursos, CosteRecursosTerreno(c.tipo));
          EXPECT_EQ(c.reservado[0], 0);
          EXPECT_EQ(c.reservado[1], 0);
          if (c.marca == MARCA_LETALIDAD) {
            EXPECT_TRUE(zonas);
            EXPECT_GE(c.letalidad, 1);
            EXPECT_LE(c.letalidad, 100);
          } else {
            EXPECT_EQ(c.letalidad, 0);
          }
          if (c.marca == MARCA_ORIGEN || c.marca == MARCA_DESTINO) { EXPECT_EQ(c.tipo, TIPO_NORMAL); }
        }
      }
      const Recuento r = Contar(t);
      EXPECT_EQ(r.origenes, 1);
      EXPECT_EQ(r.destinos, 1);
      EXPECT_LE(r.enemigos, enemigos);
    }
  }
}

TEST(GenerarMapa, OrigenYDestinoLejosYConCamino) {
  for (int32_t n : {10, 30, 45}) {
    for (int32_t semilla = 1; semilla <= 10; ++semilla) {
      t_parametros_generador p;
      p.filas = n;
      p.columnas = n;
      p.semilla = semilla;
      // Gives 2, 7 and 11 enemies for sides 10, 30 and 45, few enough that the exact number is
      // required. The endpoints must be at least 5, 15 and 22 apart.
      p.enemigos = n / 4;
      p.zonas_ataque = true;
      const t_tablero t = GenerarMapa(p);
      const Recuento r = Contar(t);
      SCOPED_TRACE(std::to_string(n) + " semilla " + std::to_string(semilla));
      EXPECT_EQ(r.enemigos, p.enemigos);
      EXPECT_GT(r.letalidad, 0);
      EXPECT_GE(DistanciaHex(r.origen.x, r.origen.y, r.destino.x, r.destino.y), n / 2);
      EXPECT_TRUE(DestinoAlcanzable(t, r.origen, r.destino));
    }
  }
}

TEST(GenerarMapa, TerrenoVariado) {
  t_parametros_generador p;
  p.filas = 45;
  p.columnas = 45;
  p.semilla = 3;
  const t_tablero t = GenerarMapa(p);
  int tipos[4] = {0, 0, 0, 0};
  int alturas[7] = {0, 0, 0, 0, 0, 0, 0};
  // Adding 3 maps heights -3..3 to indices 0..6; a height or type outside its range would write
  // past these arrays.
  for (const auto& fila : t)
    for (const auto& c : fila) ++tipos[c.tipo], ++alturas[c.altura + 3];
  for (int k = 0; k < 4; ++k) EXPECT_GT(tipos[k], 0) << "tipo " << k;
  int distintas = 0;
  for (int a : alturas) distintas += a > 0;
  EXPECT_GE(distintas, 4);
}

// Nine cells cannot hold 1000 enemies; generation must still finish and keep exactly one origin
// and one destination.
TEST(GenerarMapa, PideMasEnemigosDeLosQueCabenSinFallar) {
  t_parametros_generador p;
  p.filas = 3;
  p.columnas = 3;
  p.enemigos = 1000;
  p.zonas_ataque = true;
  const Recuento r = Contar(GenerarMapa(p));
  EXPECT_EQ(r.origenes, 1);
  EXPECT_EQ(r.destinos, 1);
}

// The first three sizes have fewer than two cells. 4097 x 1 is refused for its long side despite
// its few cells, and 2048 x 2048 (4194304 cells) although both sides are shorter than that.
TEST(GenerarMapa, RechazaRejillasSinSitioParaOrigenYDestino) {
  for (const auto& [filas, columnas] :
       {std::pair{1, 1}, std::pair{0, 5}, std::pair{-3, 4}, std::pair{4097, 1}, std::pair{2048, 2048}}) {
    t_parametros_generador p;
    p.filas = filas;
    p.columnas = columnas;
    EXPECT_THROW(GenerarMapa(p), ErrorUsuario) << filas << "x" << columnas;
  }
}
