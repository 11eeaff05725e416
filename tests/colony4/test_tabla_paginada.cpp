// The paged pheromone table against the flat table filled at once: the same value at every entry
// after the same writes, whichever pages were made.
#include <gtest/gtest.h>

#include <vector>

#include "ants/Refuerzo.h"
#include "ants/TablaPaginada.h"
#include "model/TablaMovimientos.h"

namespace {

t_celda C(int32_t x, int32_t y) {
  t_celda c{};
  c.x = x;
  c.y = y;
  return c;
}

TEST(TablaPaginada, ValeLoMismoQueLaTablaRellenaDeUnaVez) {
  // 60 x 40 cells: four pages and a short last one.
  const int32_t filas = 60, columnas = 40;
  t_tabla_paginada p;
  t_tabla_movimientos t;
  p.Reservar(filas, columnas);
  t.Reservar(filas, columnas);
  EXPECT_EQ(p.Entradas(), t.Valores().size());
  EXPECT_EQ(p.Copia(), t.Valores());

  for (const float v : {1.0f / 3.0f, 2.5e-7f}) {
    p.Rellenar(v);
    for (double& x : t.Valores()) x = v;
    EXPECT_EQ(p.PaginasHechas() == 0, v == 1.0f / 3.0f) << "pages come only when asked for";
    // Writes in the first, the last and the second page, a path through the third: the fourth is never made.
    const t_celda a[] = {C(0, 0), C(39, 59), C(5, 20), C(28, 17)};
    const t_celda b[] = {C(1, 0), C(38, 58), C(5, 21), C(28, 18)};
    for (int i = 0; i < 4; ++i) {
      p.Mov(a[i], b[i]) = 0.125 * (i + 1);
      t.Mov(a[i], b[i]) = 0.125 * (i + 1);
    }
    const t_camino camino = {C(10, 30), C(11, 30), C(11, 31), C(12, 31)};
    Reforzar(p, camino, 3.7L, 0.1L);
    Reforzar(t, camino, 3.7L, 0.1L);
    EXPECT_EQ(p.Copia(), t.Valores());
    const t_tabla_paginada& solo_lectura = p;
    for (int32_t y = 1; y + 1 < filas; y += 7)
      for (int32_t x = 1; x + 1 < columnas; x += 5)
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx)
            ASSERT_EQ(solo_lectura.Mov(C(x, y), C(x + dx, y + dy)), t.Mov(C(x, y), C(x + dx, y + dy))) << x << ", " << y;
    EXPECT_LT(p.PaginasHechas(), (std::size_t(filas * columnas) + t_tabla_paginada::CELDAS_PAGINA - 1) / t_tabla_paginada::CELDAS_PAGINA);
  }
}

}  // namespace
