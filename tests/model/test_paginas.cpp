// Memory made a page at a time: the geometries cover every unit once, a page is made on first
// touch with its owner's filler (zero bits before it), in one block or in pages of their own,
// copies hold their own made pages, and the move tables built on it
// read the same whether paged or filled at once, calculated pages refusing to be read unmade.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "model/Paginas.h"
#include "model/TablaMovimientos.h"

namespace {

// Grids whose sides are and are not multiples of a tile (16 rows by 32 columns), empty ones too.
struct t_rejilla {
  int32_t filas, columnas;
};
const t_rejilla kRejillas[] = {{0, 0}, {0, 5}, {5, 0}, {1, 1}, {16, 32}, {15, 31}, {17, 33}, {60, 40}, {33, 65}};

// Every unit of a geometry in exactly one run of one page, inside the array.
template <typename Geometria>
void CubreCadaUnidadUnaVez(const Geometria& g, const std::string& caso) {
  std::vector<int> veces(g.Unidades(), 0);
  for (std::size_t p = 0; p < g.Numero(); ++p)
    g.PorTramos(p, [&](std::size_t primera, std::size_t n) {
      ASSERT_GT(n, 0u) << caso << " page " << p;
      ASSERT_LE(primera + n, g.Unidades()) << caso << " page " << p;
      for (std::size_t u = primera; u < primera + n; ++u) ++veces[u];
    });
  for (std::size_t u = 0; u < veces.size(); ++u) ASSERT_EQ(veces[u], 1) << caso << " unit " << u;
}

TEST(Paginas, LasCeldasDeUnaRejillaEstanCadaUnaEnLaPaginaQueLasNombra) {
  for (const t_rejilla& r : kRejillas) {
    const std::string caso = std::to_string(r.filas) + "x" + std::to_string(r.columnas);
    const t_paginas_celdas g(r.filas, r.columnas);
    EXPECT_EQ(g.Numero(), std::size_t((r.filas + 15) / 16) * std::size_t((r.columnas + 31) / 32)) << caso;
    CubreCadaUnidadUnaVez(g, caso);
    for (std::size_t p = 0; p < g.Numero(); ++p)
      g.PorFilas(p, [&](int32_t fila, int32_t c0, int32_t c1) {
        ASSERT_LT(c0, c1) << caso;
        ASSERT_LE(c1, r.columnas) << caso;
        ASSERT_EQ(g.Pagina(fila, c0), p) << caso;
        ASSERT_EQ(g.Pagina(fila, c1 - 1), p) << caso;
      });
  }
}

TEST(Paginas, LasPaginasLinealesCubrenElArregloConUnaUltimaCorta) {
  for (const std::size_t unidades : {0u, 1u, 63u, 64u, 65u, 1000u}) {
    const t_paginas_lineales<64> g(unidades);
    EXPECT_EQ(g.Numero(), (unidades + 63) / 64) << unidades;
    CubreCadaUnidadUnaVez(g, std::to_string(unidades));
    for (std::size_t u = 0; u < unidades; ++u) {
      std::size_t primera = 0, n = 0;
      g.PorTramos(g.Pagina(u), [&](std::size_t a, std::size_t b) { primera = a, n = b; });
      ASSERT_TRUE(u >= primera && u < primera + n) << unidades << " unit " << u;
    }
  }
}

// A linear array of 3 elements per unit, in one flat block or in pages of their own, whose filler
// writes its page number + 1 everywhere.
template <typename T>
class PaginasDeUnidades : public ::testing::Test {};
using t_almacenes = ::testing::Types<t_paginado<int32_t, t_paginas_lineales<8>, 3>, t_paginado_suelto<int32_t, 8, 3>>;
TYPED_TEST_SUITE(PaginasDeUnidades, t_almacenes);

template <typename A>
void Tocar(A& a, std::size_t unidad, int& rellenos) {
  a.Asegurar(a.Forma().Pagina(unidad), [&](std::size_t p) {
    ++rellenos;
    a.PorTramosDe(p, [&](int32_t* e, std::size_t n) {
      for (std::size_t k = 0; k < n; ++k) e[k] = int32_t(p) + 1;
    });
  });
}
// Element k of unit u, of a page made.
template <typename A>
int32_t En(const A& a, std::size_t u, std::size_t k) {
  return a.Unidad(u)[k];
}

TYPED_TEST(PaginasDeUnidades, UnaPaginaSeHaceConSuRellenoLaPrimeraVezQueSeToca) {
  TypeParam a;
  a.Reservar(t_paginas_lineales<8>(21));  // pages of 8, 8 and 5 units
  ASSERT_TRUE(a.PorPaginas());
  EXPECT_EQ(a.Hechas(), 0u);
  for (std::size_t p = 0; p < 3; ++p) EXPECT_FALSE(a.Hecha(p));

  int rellenos = 0;
  for (const std::size_t u : {20u, 17u, 16u, 20u}) Tocar(a, u, rellenos);
  EXPECT_EQ(rellenos, 1) << "the short last page, once";
  EXPECT_TRUE(a.Hecha(2));
  EXPECT_FALSE(a.Hecha(0));
  for (std::size_t u = 16; u < 21; ++u)
    for (std::size_t k = 0; k < 3; ++k) ASSERT_EQ(En(a, u, k), 3) << u;
  Tocar(a, 0, rellenos);
  EXPECT_EQ(rellenos, 2);
  EXPECT_EQ(a.Hechas(), 2u);

  // A page made by an owner that writes nothing is zero bits.
  TypeParam vacia;
  vacia.Reservar(t_paginas_lineales<8>(21));
  vacia.Asegurar(1, [](std::size_t) {});
  for (std::size_t u = 8; u < 16; ++u)
    for (std::size_t k = 0; k < 3; ++k) ASSERT_EQ(En(vacia, u, k), 0) << u;

  // A copy holds the made pages and makes its own; the original keeps its state.
  TypeParam copia = a;
  EXPECT_EQ(copia.Hechas(), 2u);
  EXPECT_FALSE(copia.Hecha(1));
  for (std::size_t u = 0; u < 8; ++u) ASSERT_EQ(En(copia, u, 2), 1) << u;
  for (std::size_t u = 16; u < 21; ++u) ASSERT_EQ(En(copia, u, 0), 3) << u;
  copia.Unidad(0)[0] = 99;
  Tocar(copia, 9, rellenos);
  EXPECT_EQ(rellenos, 3);
  EXPECT_EQ(En(copia, 9, 1), 2);
  EXPECT_EQ(En(a, 0, 0), 1);
  EXPECT_FALSE(a.Hecha(1));
  copia = std::as_const(a);
  EXPECT_EQ(En(copia, 0, 0), 1);
  EXPECT_FALSE(copia.Hecha(1));

  // Forgotten pages are made again when touched; a page its owner fills is marked by it.
  a.Olvidar();
  EXPECT_EQ(a.Hechas(), 0u);
  Tocar(a, 3, rellenos);
  EXPECT_EQ(rellenos, 4);
  a.MarcarHecha(1);
  Tocar(a, 9, rellenos);
  EXPECT_EQ(rellenos, 4);
  EXPECT_EQ(a.Hechas(), 2u);

  a.Liberar();
  EXPECT_EQ(a.Numero(), 0u);
}

TEST(Paginas, UnBloqueSinTocarEsCeroYRellenoDeUnaVezTieneTodasSusPaginas) {
  using t_prueba = t_paginado<int32_t, t_paginas_lineales<8>, 3>;
  t_prueba a;
  a.Reservar(t_paginas_lineales<8>(21));
  ASSERT_EQ(a.Tamano(), 63u);
  for (std::size_t i = 0; i < a.Tamano(); ++i) ASSERT_EQ(a.Datos()[i], 0);
  int rellenos = 0;
  Tocar(a, 20, rellenos);
  for (std::size_t i = 0; i < 48; ++i) ASSERT_EQ(a.Datos()[i], 0) << i;
  EXPECT_EQ(t_prueba(a).Datos()[62], 3);

  // Filled at once: every page made, nothing to make.
  t_prueba entero;
  entero.Reservar(t_paginas_lineales<8>(21), false);
  EXPECT_FALSE(entero.PorPaginas());
  EXPECT_EQ(entero.Hechas(), 3u);
  EXPECT_TRUE(entero.Hecha(1));
  entero.Datos()[62] = 5;
  EXPECT_EQ(t_prueba(entero).Datos()[62], 5);
}

// The three kinds of move table over the same grid.
enum class t_clase { entera, paginada, calculada };
t_tabla_movimientos Tabla(t_clase c, const t_rejilla& r) {
  t_tabla_movimientos t;
  if (c == t_clase::entera) t.Reservar(r.filas, r.columnas);
  if (c == t_clase::paginada) t.ReservarPaginada(r.filas, r.columnas);
  if (c == t_clase::calculada) t.ReservarCalculada(r.filas, r.columnas);
  return t;
}

TEST(TablaMovimientos, PaginadaYEnteraValenLoMismoTrasLasMismasOperaciones) {
  for (const t_rejilla& r : kRejillas) {
    const std::string caso = std::to_string(r.filas) + "x" + std::to_string(r.columnas);
    t_tabla_movimientos entera = Tabla(t_clase::entera, r), paginada = Tabla(t_clase::paginada, r);
    ASSERT_EQ(paginada.Entradas(), std::size_t(r.filas) * std::size_t(r.columnas) * 9) << caso;
    EXPECT_EQ(paginada.Paginas(), t_paginas_celdas(r.filas, r.columnas).Numero()) << caso;
    for (t_tabla_movimientos* t : {&entera, &paginada}) t->Rellenar(0.25);
    EXPECT_EQ(paginada.PaginasHechas(), 0u) << caso;
    if (r.filas > 0 && r.columnas > 0) {
      // The last cell lies on a short page at both edges; writing it makes that page alone.
      for (t_tabla_movimientos* t : {&entera, &paginada}) (*t)(r.filas - 1, r.columnas - 1, 0, 2) = 7;
      EXPECT_EQ(paginada.PaginasHechas(), 1u) << caso;
      EXPECT_EQ(std::as_const(paginada)(r.filas - 1, r.columnas - 1, 2, 2), 0.25) << caso;
      EXPECT_EQ(std::as_const(paginada)(0, 0, 1, 1), 0.25) << caso << " an unmade page reads its value";
      for (t_tabla_movimientos* t : {&entera, &paginada}) (*t)(r.filas / 2, 0, 1, 0) = -3;
    }
    EXPECT_EQ(paginada.Copia(), entera.Copia()) << caso;
    for (t_tabla_movimientos* t : {&entera, &paginada}) t->Transformar([](double v) { return v * 2 + 1; });
    EXPECT_EQ(paginada.Copia(), entera.Copia()) << caso;
    EXPECT_LE(paginada.PaginasHechas(), 2u) << caso << ": Transformar makes no page";

    // A copy reads the same and keeps its own entries.
    t_tabla_movimientos copia = paginada;
    EXPECT_EQ(copia.Copia(), entera.Copia()) << caso;
    if (r.filas > 0 && r.columnas > 0) {
      copia(0, 0, 1, 2) = 42;
      EXPECT_EQ(std::as_const(paginada)(0, 0, 1, 2), std::as_const(entera)(0, 0, 1, 2)) << caso;
    }

    // Rellenar forgets the pages made; Valores makes every one.
    for (t_tabla_movimientos* t : {&entera, &paginada}) t->Rellenar(-1.5);
    EXPECT_EQ(paginada.PaginasHechas(), 0u) << caso;
    const std::span<double> v = paginada.Valores();
    EXPECT_EQ(paginada.PaginasHechas(), paginada.Paginas()) << caso;
    EXPECT_EQ(std::vector<double>(v.begin(), v.end()), entera.Copia()) << caso;
  }
}

TEST(TablaMovimientos, UnaTablaCalculadaNoSeLeeNiSeHaceSinSuDueno) {
  for (const t_rejilla& r : kRejillas) {
    if (r.filas == 0 || r.columnas == 0) continue;
    const std::string caso = std::to_string(r.filas) + "x" + std::to_string(r.columnas);
    t_tabla_movimientos t = Tabla(t_clase::calculada, r);
    ASSERT_TRUE(t.Paginada());
    EXPECT_THROW((void)std::as_const(t)(0, 0, 1, 1), std::logic_error) << caso;
    EXPECT_THROW(t.Asegurar(r.filas - 1, r.columnas - 1), std::logic_error) << caso;
    EXPECT_THROW(t.Rellenar(1), std::logic_error) << caso;
    EXPECT_THROW(t.Copia(), std::logic_error) << caso;
    EXPECT_THROW(t.Valores(), std::logic_error) << caso;

    // The owner fills the page of the last cell through Datos and marks it.
    const std::size_t p = t.PaginasCeldas().Pagina(r.filas - 1, r.columnas - 1);
    t.PaginasCeldas().PorFilas(p, [&](int32_t fila, int32_t c0, int32_t c1) {
      for (int32_t c = c0; c < c1; ++c)
        for (int k = 0; k < 9; ++k)
          t.Datos()[(std::size_t(fila) * std::size_t(r.columnas) + std::size_t(c)) * 9 + k] = fila + c;
    });
    t.MarcarHecha(p);
    EXPECT_TRUE(t.Hecha(p));
    EXPECT_EQ(t.PaginasHechas(), 1u);
    EXPECT_EQ(std::as_const(t)(r.filas - 1, r.columnas - 1, 0, 0), r.filas - 1 + r.columnas - 1) << caso;
    t.Asegurar(r.filas - 1, r.columnas - 1);  // made: nothing to refuse
    const t_tabla_movimientos copia = t;
    EXPECT_EQ(copia(r.filas - 1, r.columnas - 1, 2, 1), r.filas - 1 + r.columnas - 1) << caso;
    if (t.Paginas() > 1) { EXPECT_THROW((void)copia(0, 0, 1, 1), std::logic_error) << caso; }
    for (std::size_t q = 0; q < t.Paginas(); ++q) t.MarcarHecha(q);
    EXPECT_EQ(t.Copia().size(), t.Entradas()) << caso;
  }
}

}  // namespace
