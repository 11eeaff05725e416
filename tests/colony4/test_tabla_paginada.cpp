// The paged pheromone tables against flat tables filled at once: the same value at every entry
// after the same writes, whichever pages were made.
#include <gtest/gtest.h>

#include <array>
#include <utility>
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

TEST(TablaPaginada, ValeLoMismoQueLasTablasRellenasDeUnaVez) {
  // 60 x 40 cells: four pages and a short last one.
  const int32_t filas = 60, columnas = 40;
  t_tablas_paginadas<2> p;
  t_tabla_movimientos t[2];
  p.Reservar(filas, columnas);
  for (auto& x : t) x.Reservar(filas, columnas);
  EXPECT_EQ(p.Entradas(), t[0].Valores().size());
  EXPECT_EQ(p[1].Copia(), t[1].Copia());

  for (const float v : {1.0f / 3.0f, 2.5e-7f}) {
    p.Rellenar({v, v / 7.0f});
    for (double& x : t[0].Valores()) x = v;
    for (double& x : t[1].Valores()) x = v / 7.0f;
    EXPECT_EQ(p.PaginasHechas(), 0u) << "pages come only when asked for, again after Rellenar";
    // Writes in the first, the last and the second page, a path through the third: the fourth is never made.
    const t_celda a[] = {C(0, 0), C(39, 59), C(5, 20), C(28, 17)};
    const t_celda b[] = {C(1, 0), C(38, 58), C(5, 21), C(28, 18)};
    for (int i = 0; i < 4; ++i)
      for (int k = 0; k < 2; ++k) {
        p[k].Mov(a[i], b[i]) = 0.125 * (i + 1) + k;
        t[k].Mov(a[i], b[i]) = 0.125 * (i + 1) + k;
      }
    const t_camino camino = {C(10, 30), C(11, 30), C(11, 31), C(12, 31)};
    // The second table's divisor is 0: it is left alone, as Reforzar leaves a table.
    Reforzar(p, camino, {3.7L, 0.0L}, 0.1L);
    Reforzar(t[0], camino, 3.7L, 0.1L);
    Reforzar(t[1], camino, 0.0L, 0.1L);
    for (int k = 0; k < 2; ++k) EXPECT_EQ(p[k].Copia(), t[k].Copia()) << k;
    // Then both deposit.
    Reforzar(p, camino, {3.7L, 0.3L}, 0.25L);
    Reforzar(t[0], camino, 3.7L, 0.25L);
    Reforzar(t[1], camino, 0.3L, 0.25L);
    for (int k = 0; k < 2; ++k) EXPECT_EQ(p[k].Copia(), t[k].Copia()) << k;
    const t_tablas_paginadas<2>& solo_lectura = p;
    for (int32_t y = 1; y + 1 < filas; y += 7)
      for (int32_t x = 1; x + 1 < columnas; x += 5)
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx)
            for (int k = 0; k < 2; ++k)
              ASSERT_EQ(solo_lectura[k].Mov(C(x, y), C(x + dx, y + dy)), t[k].Mov(C(x, y), C(x + dx, y + dy)))
                  << x << ", " << y;
    // A copy (a series runs each seed on its own) holds its own pages.
    t_tablas_paginadas<2> copia = p;
    copia[0].Mov(C(0, 0), C(1, 0)) = 99;
    copia[1].Mov(C(3, 50), C(4, 50)) = 98;
    EXPECT_EQ(p[0].Copia(), t[0].Copia());
    EXPECT_EQ(p[1].Copia(), t[1].Copia());
    EXPECT_EQ(copia[1].Mov(C(20, 20), C(21, 20)), p[1].Mov(C(20, 20), C(21, 20)));
    EXPECT_EQ(std::as_const(copia)[1].Mov(C(3, 50), C(4, 50)), 98);
    EXPECT_LT(p.PaginasHechas(), (std::size_t(filas * columnas) + p.CELDAS_PAGINA - 1) / p.CELDAS_PAGINA);
  }
}

}  // namespace
