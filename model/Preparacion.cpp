#include "model/Preparacion.h"

#include <algorithm>
#include <thread>
#include <vector>

#include "model/Costes.h"
#include "model/LineaVision.h"
#include "model/Simulador.h"

namespace {

void Dimensionar(const t_escenario& e, t_tabla_movimientos& t) {
  if (t.Entradas() != std::size_t(e.filas) * std::size_t(e.columnas) * 9) t.Reservar(e.filas, e.columnas);
}

void CalcularPagina(const t_escenario& e, t_tabla_movimientos& heuristica_r, t_tabla_movimientos& heuristica_s,
                    std::size_t p) {
  double* const r = heuristica_r.Datos();
  double* const s = heuristica_s.Datos();
  // Both tables in one pass: the move is worked out once for the two.
  PorMovimientosPagina(e, p, [&](const t_movimiento& m, std::size_t i) {
    r[i] = HeuristicaRecursos(e, m);
    s[i] = HeuristicaSalud(e, m);
  });
  heuristica_r.MarcarHecha(p);
  heuristica_s.MarcarHecha(p);
}

void CalcularPaginaMono(const t_escenario& e, t_tabla_movimientos& heuristica_r, std::size_t p) {
  double* const r = heuristica_r.Datos();
  PorMovimientosPagina(e, p, [&](const t_movimiento& m, std::size_t i) { r[i] = HeuristicaMono(e, m); });
  heuristica_r.MarcarHecha(p);
}

}  // namespace

namespace {

// The hidden fraction around `celda`, with any LineaVision of the same grid.
template <typename Vision>
double Oculta(const t_escenario& e, const t_celda& celda, int32_t radio, const Vision& ve) {
  const int32_t max_x = e.columnas - 1, max_y = e.filas - 1;
  // The sums are made in 64 bits so that a very large radius cannot overflow before the columns
  // are clipped to the grid.
  const int32_t col_min = static_cast<int32_t>(std::max<int64_t>(0, int64_t(celda.x) - radio));
  const int32_t col_max = static_cast<int32_t>(std::min<int64_t>(max_x, int64_t(celda.x) + radio));
  int64_t contadas = 0, ocultas = 0;
  for (int32_t i = col_min; i <= col_max; ++i) {
    int32_t f0, f1;
    if (!FilasHexagono(celda.x, celda.y, radio, i, f0, f1)) continue;
    // FilasHexagono knows nothing of the grid's edges. After clipping, a column with no rows on
    // the grid has f0 > f1 and the loop below is skipped.
    f0 = std::max(f0, 0);
    f1 = std::min(f1, max_y);
    for (int32_t j = f0; j <= f1; ++j) {
      const t_celda& p = e.tablero[std::size_t(j)][std::size_t(i)];
      if (p.x == celda.x && p.y == celda.y) continue;
      ++contadas;
      // Here `celda` is the observer and p the target.
      if (!ve(p, celda)) ++ocultas;
    }
  }
  // Radius 0 or a one-cell grid leaves nothing to count, and this avoids 0/0. With 18 cells
  // counted and 9 hidden the result is 0.5.
  if (contadas == 0) return 0;
  return static_cast<double>(static_cast<long double>(ocultas) / static_cast<long double>(contadas));
}

}  // namespace

double FraccionOculta(const t_escenario& e, const t_celda& celda, int32_t radio) {
  return Oculta(e, celda, radio, [&](const t_celda& objetivo, const t_celda& observador) {
    return LineaVision(objetivo, observador, e.tablero, e.columnas - 1, e.filas - 1, e.configuracion);
  });
}

namespace {

// From this many cells on, the zone is measured on several threads: each cell's value depends on
// the grid alone, so the split changes no result.
constexpr std::size_t CELDAS_ZONA_EN_HILOS = std::size_t(1) << 16;
constexpr unsigned MAX_HILOS_ZONA = 8;

}  // namespace

void CalcularZVO(t_escenario& e) {
  const std::size_t celdas = std::size_t(std::max(e.filas, 0)) * std::size_t(std::max(e.columnas, 0));
  // hardware_concurrency may return 0 when the number is unknown, hence the floor of 1. A 256 x
  // 256 map has exactly 65536 cells and already takes the threaded path.
  const unsigned hilos =
      celdas < CELDAS_ZONA_EN_HILOS ? 1 : std::min(MAX_HILOS_ZONA, std::max(1u, std::thread::hardware_concurrency()));
  CalcularZVO(e, hilos);
}

namespace {

// zvo of one cell, with any LineaVision of the grid.
template <typename Vision>
double ZonaCelda(const t_escenario& e, const t_celda& celda, const Vision& ve) {
  if (celda.tipo == TIPO_OBSTACULO || celda.marca == MARCA_ENEMIGO) return 0;
  if (e.num_enemigos == 0) return Oculta(e, celda, e.radio_zvo, ve);
  for (const t_celda& enemigo : e.enemigos)
    if (ve(celda, enemigo)) return 0;
  return 1.0;
}

}  // namespace

void CalcularZVO(t_escenario& e, unsigned hilos) {
  if (e.filas <= 0 || e.columnas <= 0) return;
  // No line is longer than the radius, or than the enemies' range: beyond it nothing is walked.
  const int32_t pasos = e.num_enemigos == 0 ? e.radio_zvo : e.configuracion.capacidad_adquisicion_enemigos;
  const t_vision_tablero vision(e.tablero, e.columnas - 1, e.filas - 1, pasos, e.configuracion);
  const auto ve = [&](const t_celda& objetivo, const t_celda& observador) {
    return vision.LineaVision(objetivo, observador);
  };
  // The rows primero, primero + paso, ...
  const auto filas = [&](int32_t primero, int32_t paso) {
    for (int32_t f = primero; f < e.filas; f += paso)
      for (int32_t c = 0; c < e.columnas; ++c)
        e.Zvo(f, c) = ZonaCelda(e, e.tablero[std::size_t(f)][std::size_t(c)], ve);
  };
  hilos = std::max(1u, std::min(hilos, unsigned(e.filas)));
  if (hilos == 1) {
    filas(0, 1);
  } else {
    std::vector<std::thread> trabajadores;
    trabajadores.reserve(hilos - 1);
    for (unsigned h = 1; h < hilos; ++h) trabajadores.emplace_back(filas, int32_t(h), int32_t(hilos));
    filas(0, int32_t(hilos));
    for (std::thread& t : trabajadores) t.join();
  }
  e.enemigos = t_lista_enemigos();
}

void PrepararZona(t_escenario& e) { e.zona = t_paginas<t_paginas_celdas>(t_paginas_celdas(e.filas, e.columnas)); }

// A page of cells of zvo and peligro, as CalcularZVO and CalcularPeligro make them (the plain line
// of sight gives the same results as the table of a whole grid, which is not worth building for a
// few pages).
void t_escenario::CalcularPaginaZona(std::size_t pagina) const {
  const auto ve = [&](const t_celda& objetivo, const t_celda& observador) {
    return LineaVision(objetivo, observador, tablero, columnas - 1, filas - 1, configuracion);
  };
  zona.Forma().PorFilas(pagina, [&](int32_t fila, int32_t c0, int32_t c1) {
    for (int32_t j = c0; j < c1; ++j) {
      const t_celda& celda = tablero[std::size_t(fila)][std::size_t(j)];
      const std::size_t i = std::size_t(fila) * std::size_t(columnas) + std::size_t(j);
      zvo[i] = ZonaCelda(*this, celda, ve);
      peligro[i] = CosteSalud(celda, celda);
    }
  });
}

void CalcularPeligro(t_escenario& e) {
  for (int32_t f = 0; f < e.filas; ++f)
    for (int32_t c = 0; c < e.columnas; ++c) {
      const t_celda& celda = e.tablero[std::size_t(f)][std::size_t(c)];
      e.Peligro(f, c) = CosteSalud(celda, celda);
    }
}

void CalcularHeuristicas(const t_escenario& e, t_tabla_movimientos& heuristica_r, t_tabla_movimientos& heuristica_s) {
  Dimensionar(e, heuristica_r);
  Dimensionar(e, heuristica_s);
  for (std::size_t p = 0; p < heuristica_r.Paginas(); ++p) CalcularPagina(e, heuristica_r, heuristica_s, p);
}

void CalcularHeuristicaMono(const t_escenario& e, t_tabla_movimientos& heuristica_r) {
  Dimensionar(e, heuristica_r);
  for (std::size_t p = 0; p < heuristica_r.Paginas(); ++p) CalcularPaginaMono(e, heuristica_r, p);
}

void ReservarHeuristicas(const t_escenario& e, t_tabla_movimientos& heuristica_r, t_tabla_movimientos& heuristica_s) {
  heuristica_r.ReservarCalculada(e.filas, e.columnas);
  if (e.modo_mono)
    heuristica_s.Reservar(e.filas, e.columnas);
  else
    heuristica_s.ReservarCalculada(e.filas, e.columnas);
}

void CalcularPaginaHeuristicas(const t_escenario& e, t_tabla_movimientos& heuristica_r,
                               t_tabla_movimientos& heuristica_s, std::size_t p) {
  if (e.modo_mono)
    CalcularPaginaMono(e, heuristica_r, p);
  else
    CalcularPagina(e, heuristica_r, heuristica_s, p);
}
