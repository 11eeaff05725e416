/*
 * Fills the table of fixed moves in two stages: Construir sizes it for the grid, and Calcular
 * later writes one page of records, when Movidas first needs a cell of it. Both number cells row
 * by row through columnas_, so Construir has to come first.
 */
#include "ants/Vecindad.h"

#include "ants/Paso.h"
#include "model/Costes.h"
#include "model/Tipos.h"

void t_vecindad::Construir(const t_escenario& e) {
  filas_ = e.filas;
  columnas_ = e.columnas;
  celdas_.Reservar(t_paginas_lineales<CELDAS_PAGINA>(std::size_t(filas_) * std::size_t(columnas_)));
}

void t_vecindad::Calcular(const t_escenario& e, std::size_t pagina) const {
  celdas_.PorTramos(pagina, [&](std::size_t primera, std::size_t n) {
    for (std::size_t i = primera; i < primera + n; ++i) {
      // With 45 columns, cell 100 is row 2, column 10.
      const int32_t y = int32_t(i / std::size_t(columnas_));
      const int32_t x = int32_t(i % std::size_t(columnas_));
      const t_celda& actual = e.tablero[y][x];
      t_movidas& m = *celdas_.Unidad(i);
      m.altura = actual.altura;
      // The walk's moves for a cell standing at (y, x).
      t_celda de = actual;
      de.x = x;
      de.y = y;
      PorCadaPaso(e, de, y, x, [&](const t_celda& c, int32_t fila, int32_t columna) {
        // A record whose own coordinates differ from its grid place gives no move.
        if (c.x != columna || c.y != fila) return;
        t_paso& p = m.paso[std::size_t(m.num++)];
        p.fila = fila;
        p.columna = columna;
        p.lugar = std::size_t(fila) * std::size_t(columnas_) + std::size_t(columna);
        p.salud = CosteSalud(de, c);
        p.recursos = CosteRecursos(de, c);
        p.mov = LugarMovimiento(y, x, fila, columna);
      });
    }
  });
}

void t_vecindad::Liberar() {
  // With both sizes at 0, Movidas returns nullptr before it touches celdas_.
  filas_ = columnas_ = 0;
  celdas_.Liberar();
}
