// The draw of one local search attempt, shared by the local searches of both units.
#pragma once

#include <cstdint>

#include "model/Costes.h"
#include "model/Numeros.h"
#include "model/Tipos.h"

// Whether lista holds a cell at the place of c.
inline bool Contiene(const t_alcanzables& lista, const t_celda& c) {
  for (const t_celda& x : lista)
    if (x.x == c.x && x.y == c.y) return true;
  return false;
}

// The draw of one attempt, shared by the local searches of both units: an inner cell g of the path
// and, in I, the cells that could take its place, reachable from g, g + 1 and g - 1 with what the
// unit has left at g (listar(desde, salud, recursos, lista) lists a cell's candidates off the path;
// A, B and C are its scratch lists). Returns g, or 0 when the attempt ends there; the draw is made
// even then.
template <typename Listar>
int32_t SorteoSustitucion(Aleatorio& rnd, const t_camino& camino, double salud, double recursos, Listar listar,
                          t_alcanzables& A, t_alcanzables& B, t_alcanzables& C, t_alcanzables& I) {
  using ld = long double;
  const int32_t L = static_cast<int32_t>(camino.size());
  const int32_t g = static_cast<int32_t>(rnd.Random(static_cast<uint32_t>(L >= 2 ? L - 2 : 0))) + 1;
  // Without an inner cell the draw is all an attempt does.
  if (L < 3) return 0;
  const double cr = CosteCaminoRecursos(camino, 0, g);
  const double cs = CosteCaminoSalud(camino, 0, g);
  const double salud_resto = static_cast<double>(ld(salud) - ld(cs));
  const double recursos_resto = static_cast<double>(ld(recursos) - ld(cr));
  if (listar(camino[g], salud_resto, recursos_resto, A) == 0) return 0;
  if (listar(camino[g + 1], salud_resto, recursos_resto, B) == 0) return 0;
  if (listar(camino[g - 1], salud_resto, recursos_resto, C) == 0) return 0;
  I.clear();
  for (const t_celda& c : A)
    if (Contiene(B, c) && Contiene(C, c)) I.push_back(c);
  return I.empty() ? 0 : g;
}
