#include "Preparacion.h"

#include <algorithm>

#include "Costes.h"
#include "LineaVision.h"
#include "Simulador.h"

namespace {

void Dimensionar(const t_escenario& e, t_tabla_movimientos& t) {
  if (t.Valores().size() != std::size_t(e.filas) * std::size_t(e.columnas) * 9) t.Reservar(e.filas, e.columnas);
}

template <typename Funcion>
void RellenarMovimientos(const t_escenario& e, t_tabla_movimientos& t, Funcion f) {
  Dimensionar(e, t);
  for (int32_t i = 0; i < e.filas; ++i)
    for (int32_t j = 0; j < e.columnas; ++j)
      for (int k = 0; k < 3; ++k)
        for (int l = 0; l < 3; ++l) t(i, j, k, l) = f(e, i, j, k, l);
}

}  // namespace

double FraccionOculta(const t_escenario& e, const t_celda& celda, int32_t radio) {
  const int32_t max_x = e.columnas - 1, max_y = e.filas - 1;
  const int32_t col_min = static_cast<int32_t>(std::max<int64_t>(0, int64_t(celda.x) - radio));
  const int32_t col_max = static_cast<int32_t>(std::min<int64_t>(max_x, int64_t(celda.x) + radio));
  int64_t contadas = 0, ocultas = 0;
  for (int32_t i = col_min; i <= col_max; ++i) {
    int32_t f0, f1;
    if (!FilasHexagono(celda.x, celda.y, radio, i, f0, f1)) continue;
    f0 = std::max(f0, 0);
    f1 = std::min(f1, max_y);
    for (int32_t j = f0; j <= f1; ++j) {
      const t_celda& p = e.tablero[std::size_t(j)][std::size_t(i)];
      if (p.x == celda.x && p.y == celda.y) continue;
      ++contadas;
      if (!LineaVision(p, celda, e.tablero, max_x, max_y)) ++ocultas;
    }
  }
  if (contadas == 0) return 0;
  return static_cast<double>(static_cast<long double>(ocultas) / static_cast<long double>(contadas));
}

void CalcularZVO(t_escenario& e) {
  const int32_t max_x = e.columnas - 1, max_y = e.filas - 1;
  for (int32_t f = 0; f < e.filas; ++f)
    for (int32_t c = 0; c < e.columnas; ++c) {
      const t_celda& celda = e.tablero[std::size_t(f)][std::size_t(c)];
      double& zvo = e.Zvo(f, c);
      if (celda.tipo == TIPO_OBSTACULO || celda.marca == MARCA_ENEMIGO) {
        zvo = 0;
      } else if (e.num_enemigos == 0) {
        zvo = FraccionOculta(e, celda, e.radio_zvo);
      } else {
        zvo = 1.0;
        for (const t_celda& enemigo : e.enemigos)
          if (LineaVision(celda, enemigo, e.tablero, max_x, max_y)) {
            zvo = 0;
            break;
          }
      }
    }
  e.enemigos = t_lista_enemigos();
}

void CalcularPeligro(t_escenario& e) {
  for (int32_t f = 0; f < e.filas; ++f)
    for (int32_t c = 0; c < e.columnas; ++c) {
      const t_celda& celda = e.tablero[std::size_t(f)][std::size_t(c)];
      e.Peligro(f, c) = CosteSalud(celda, celda);
    }
}

void CalcularHeuristicas(const t_escenario& e, t_tabla_movimientos& heuristica_r, t_tabla_movimientos& heuristica_s) {
  RellenarMovimientos(e, heuristica_r, HeuristicaRecursos);
  RellenarMovimientos(e, heuristica_s, HeuristicaSalud);
}

void CalcularHeuristicaMono(const t_escenario& e, t_tabla_movimientos& heuristica_r) {
  RellenarMovimientos(e, heuristica_r, HeuristicaMono);
}
