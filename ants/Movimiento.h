// The move test of every ant: which cells can be entered from a cell in one step.
#pragma once

#include <cstdint>

#include "model/Costes.h"
#include "model/Escenario.h"
#include "model/Tipos.h"
#include "ants/Vecindad.h"

// Index of the first of the first n cells of camino with the x and y of celda, or -1.
int32_t PosicionEnCamino(const t_celda& celda, const t_camino& camino, int32_t n);

// Alcanzables with the path test given as a predicate fuera(c): a cell is a candidate only when
// fuera(c) holds (and every other condition). Cells whose x and y differ from their place are
// never candidates.
template <class Fuera>
int32_t AlcanzablesSi(const t_escenario& e, const t_celda& actual, double salud, double recursos, Fuera&& fuera,
                      t_alcanzables& lista) {
  lista.clear();
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      const int32_t fila = actual.y + dy;
      const int32_t columna = actual.x + dx;
      if (fila < 0 || fila >= e.filas || columna < 0 || columna >= e.columnas) continue;
      if (dy == 0 && dx == 0) continue;
      if (!SonVecinas(actual.y, actual.x, fila, columna, e.filas, e.columnas)) continue;
      const t_celda& c = e.tablero[fila][columna];
      // The move tables are indexed by the cells' own x and y: a record that does not carry its
      // place (a cell a short map file left zero-filled) could send a step outside its window.
      if (c.x != columna || c.y != fila) continue;
      if (EsObstaculo(actual, c)) continue;
      if (c.marca == MARCA_ENEMIGO) continue;
      if (!fuera(c)) continue;
      if (!(salud > CosteSalud(actual, c))) continue;
      if (!(recursos > CosteRecursos(actual, c))) continue;
      lista.push_back(c);
    }
  }
  return lista.size();
}

// The same through a table of fixed moves of e when it knows `actual` (same list, same order).
template <class Fuera>
int32_t AlcanzablesSi(const t_escenario& e, const t_vecindad& v, const t_celda& actual, double salud, double recursos,
                      Fuera&& fuera, t_alcanzables& lista) {
  if (!v.Conocida(e, actual)) return AlcanzablesSi(e, actual, salud, recursos, fuera, lista);
  lista.clear();
  const t_paso* p = v.Pasos(actual);
  const int32_t k = v.Numero(actual);
  for (int32_t i = 0; i < k; ++i) {
    const t_celda& c = e.tablero[p[i].fila][p[i].columna];
    if (!fuera(c)) continue;
    if (!(salud > p[i].salud)) continue;
    if (!(recursos > p[i].recursos)) continue;
    lista.push_back(c);
  }
  return lista.size();
}
