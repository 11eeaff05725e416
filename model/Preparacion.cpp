#include "model/Preparacion.h"

#include <algorithm>
#include <thread>
#include <vector>

#include "model/Costes.h"
#include "model/LineaVision.h"
#include "model/Simulador.h"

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

namespace {

// The hidden fraction around `celda`, with any LineaVision of the same grid.
template <typename Vision>
double Oculta(const t_escenario& e, const t_celda& celda, int32_t radio, const Vision& ve) {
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
      if (!ve(p, celda)) ++ocultas;
    }
  }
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
  const unsigned hilos =
      celdas < CELDAS_ZONA_EN_HILOS ? 1 : std::min(MAX_HILOS_ZONA, std::max(1u, std::thread::hardware_concurrency()));
  CalcularZVO(e, hilos);
}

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
      for (int32_t c = 0; c < e.columnas; ++c) {
        const t_celda& celda = e.tablero[std::size_t(f)][std::size_t(c)];
        double& zvo = e.Zvo(f, c);
        if (celda.tipo == TIPO_OBSTACULO || celda.marca == MARCA_ENEMIGO) {
          zvo = 0;
        } else if (e.num_enemigos == 0) {
          zvo = Oculta(e, celda, e.radio_zvo, ve);
        } else {
          zvo = 1.0;
          for (const t_celda& enemigo : e.enemigos)
            if (ve(celda, enemigo)) {
              zvo = 0;
              break;
            }
        }
      }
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

void CalcularPeligro(t_escenario& e) {
  for (int32_t f = 0; f < e.filas; ++f)
    for (int32_t c = 0; c < e.columnas; ++c) {
      const t_celda& celda = e.tablero[std::size_t(f)][std::size_t(c)];
      e.Peligro(f, c) = CosteSalud(celda, celda);
    }
}

// Both tables in one pass: the move is worked out once for the two.
void CalcularHeuristicas(const t_escenario& e, t_tabla_movimientos& heuristica_r, t_tabla_movimientos& heuristica_s) {
  Dimensionar(e, heuristica_r);
  Dimensionar(e, heuristica_s);
  for (int32_t i = 0; i < e.filas; ++i)
    for (int32_t j = 0; j < e.columnas; ++j)
      for (int k = 0; k < 3; ++k)
        for (int l = 0; l < 3; ++l) {
          const t_movimiento m = Movimiento(e, i, j, k, l);
          heuristica_r(i, j, k, l) = HeuristicaRecursos(e, m);
          heuristica_s(i, j, k, l) = HeuristicaSalud(e, m);
        }
}

void CalcularHeuristicaMono(const t_escenario& e, t_tabla_movimientos& heuristica_r) {
  RellenarMovimientos(e, heuristica_r, HeuristicaMono);
}
