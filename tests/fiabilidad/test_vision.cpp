// Line of sight between records that lie nowhere near the grid, as a damaged map file holds them:
// the walk must stay defined (the sanitizer build checks the integer arithmetic) and on the grid.
#include <gtest/gtest.h>

#include <cstdint>

#include "model/Configuracion.h"
#include "model/LineaVision.h"
#include "model/Tipos.h"

namespace {

t_celda En(int32_t x, int32_t y) {
  t_celda c{};
  c.x = x;
  c.y = y;
  c.tipo = TIPO_NORMAL;
  return c;
}

}  // namespace

TEST(VisionEntreExtremos, LasLineasMasLargasQueCualquierRejillaNoDesbordan) {
  t_tablero t = NuevoTablero(4, 5);
  for (int32_t y = 0; y < 4; ++y)
    for (int32_t x = 0; x < 5; ++x) t[y][x] = En(x, y);
  const t_vision_tablero vision(t, 4, 3, 18, t_configuracion{});
  for (const auto& [x, y] : {std::pair{INT32_MIN, 0}, std::pair{INT32_MAX, INT32_MIN}, std::pair{0, INT32_MIN},
                             std::pair{INT32_MIN, INT32_MAX}, std::pair{-1, -1}, std::pair{5, 4}}) {
    const t_celda lejos = En(x, y);
    for (const t_celda& cerca : {t[0][0], t[3][4], t[1][2]}) {
      double px = 0, py = 0;
      EXPECT_GE(PasosLinea(cerca, lejos, px, py), 1) << x << "," << y;
      // Both forms of the walk agree, whichever end is the observer.
      EXPECT_EQ(vision.LineaVision(lejos, cerca), LineaVision(lejos, cerca, t, 4, 3, t_configuracion{}))
          << x << "," << y;
      EXPECT_EQ(vision.LineaVision(cerca, lejos), LineaVision(cerca, lejos, t, 4, 3, t_configuracion{}))
          << x << "," << y;
    }
  }
}
