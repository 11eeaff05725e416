#include "ants/Vecindad.h"

#include "ants/Paso.h"
#include "model/Costes.h"
#include "model/Tipos.h"

void t_vecindad::Construir(const t_escenario& e) {
  filas_ = e.filas;
  columnas_ = e.columnas;
  const std::size_t celdas = std::size_t(filas_) * std::size_t(columnas_);
  pasos_.Reservar(t_paginas_lineales<CELDAS_PAGINA>(celdas));
  num_ = t_bloque<uint8_t>(celdas, true);
  altura_ = t_bloque<int32_t>(celdas, true);
}

t_vecindad::t_vecindad(const t_vecindad& o)
    : filas_(o.filas_),
      columnas_(o.columnas_),
      pasos_(o.pasos_),
      num_(o.pasos_.Copia(o.num_, 1)),
      altura_(o.pasos_.Copia(o.altura_, 1)) {}

t_vecindad& t_vecindad::operator=(const t_vecindad& o) {
  if (this != &o) *this = t_vecindad(o);
  return *this;
}

void t_vecindad::Calcular(const t_escenario& e, std::size_t pagina) const {
  pasos_.PorTramos(pagina, [&](std::size_t primera, std::size_t n) {
    for (std::size_t i = primera; i < primera + n; ++i) {
      const int32_t y = int32_t(i / std::size_t(columnas_));
      const int32_t x = int32_t(i % std::size_t(columnas_));
      const t_celda& actual = e.tablero[y][x];
      altura_[i] = actual.altura;
      // The walk's moves for a cell standing at (y, x).
      t_celda de = actual;
      de.x = x;
      de.y = y;
      t_paso* const pasos = pasos_.Datos() + i * 6;
      PorCadaPaso(e, de, y, x, [&](const t_celda& c, int32_t fila, int32_t columna) {
        if (c.x != columna || c.y != fila) return;
        t_paso& p = pasos[num_[i]++];
        p.fila = fila;
        p.columna = columna;
        p.salud = CosteSalud(de, c);
        p.recursos = CosteRecursos(de, c);
      });
    }
  });
}

void t_vecindad::Liberar() {
  filas_ = columnas_ = 0;
  pasos_.Liberar();
  num_ = t_bloque<uint8_t>();
  altura_ = t_bloque<int32_t>();
}
