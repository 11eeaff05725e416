// The walk of one ant, whatever its unit: from the origin, one move at a time to a cell not yet on
// the path that the budgets allow, until the destination or a cell with no way out. Each unit
// passes what is its own (its move tables, its candidate list, its rule and pheromone changes) as
// an adaptor, so that every colony walks the same way.
#pragma once

#include <cstddef>
#include <cstdint>

#include "model/Escenario.h"
#include "model/Tipos.h"
#include "ants/Sellos.h"

// Appends c to the walk's path, inline: EmpezarCamino reserved a cell of the grid for each step, so
// only an origin off the grid on a path through every cell grows it. The growth path is reached
// through two members so that it has two callers and stays out of line: with one, the compiler
// folds it into that member, which then grows too large to be inlined into the walk.
[[gnu::always_inline]] inline void AnadirACamino(t_camino& camino, const t_celda& c) {
  if (camino.size() == camino.capacity()) [[unlikely]]
    camino.emplace_back(c);
  else
    camino.push_back(c);
}

// One ant from origen to destino on the run state st (its escenario and the stamps en_camino and
// sello_camino); true when it reached destino. The path is left in hormiga.solucion.camino and its
// budgets salud and recursos are reduced by each step's costs, in long double. The adaptor `paso`,
// with its candidate list of type Paso::t_lista:
//   Asegurar(actual)                          makes the moves out of actual where tables are paged;
//   Listar(actual, salud, recursos, fuera, camino, n, lista)
//                                             the candidates into lista, their number returned
//                                             (n: the cells of camino, the path so far);
//                                             fuera(x, y) / fuera(c) is the path test on the stamps;
//   Elegir(actual, lista, m)                  the rule: the index of the chosen candidate;
//   Celda(lista, j)                           the chosen cell: a copy, or a reference to a cell
//                                             that stays as it is until the next listing;
//   CosteSalud / CosteRecursos(actual, siguiente, lista, j)  the step's costs;
//   Local(actual, siguiente, lista, j)        the pheromone change after the move;
//   FactorPenalizacion(), Penalizar(de, a, f) a stuck ant's change to each move of its partial path.
// Every candidate is a cell of the grid standing at its place. Allocates nothing per step; always
// inlined, as is the adaptor: it is the loop every run spends its time in.
template <class Estado, class Hormiga, class Paso>
[[gnu::always_inline]] inline bool Caminar(Estado& st, Hormiga& hormiga, const t_celda& origen, const t_celda& destino,
                                           Paso& paso) {
  using ld = long double;
  const t_escenario& e = st.escenario;
  const std::size_t columnas = std::size_t(e.columnas);
  t_camino& camino = hormiga.solucion.camino;
  EmpezarCamino(camino, st.en_camino, st.sello_camino, std::size_t(e.filas) * columnas);
  uint32_t* const en_camino = st.en_camino.data();
  const uint32_t sello = st.sello_camino;
  auto marcar = [&](const t_celda& c) { en_camino[std::size_t(c.y) * columnas + std::size_t(c.x)] = sello; };
  AnadirACamino(camino, origen);
  // The origin is the one cell that may lie off the grid.
  if (origen.x >= 0 && origen.x < e.columnas && origen.y >= 0 && origen.y < e.filas) marcar(origen);
  const t_fuera_del_camino fuera{en_camino, sello, columnas};
  int32_t n = 1;
  t_celda actual = origen;
  typename Paso::t_lista candidatos;
  for (;;) {
    paso.Asegurar(static_cast<const t_celda&>(actual));
    const int32_t m = paso.Listar(static_cast<const t_celda&>(actual), hormiga.salud, hormiga.recursos, fuera,
                                  static_cast<const t_camino&>(camino), n, candidatos);
    if (m <= 0) {
      const double factor = paso.FactorPenalizacion();
      for (int32_t k = 0; k + 1 < n; ++k) paso.Penalizar(camino[std::size_t(k)], camino[std::size_t(k) + 1], factor);
      return false;
    }
    const int32_t j = paso.Elegir(static_cast<const t_celda&>(actual), candidatos, m);
    // Each unit's Celda returns whichever of the two is cheaper for it.
    const auto& siguiente = paso.Celda(candidatos, j);
    AnadirACamino(camino, siguiente);
    marcar(siguiente);
    ++n;
    hormiga.salud = static_cast<double>(ld(hormiga.salud) - ld(paso.CosteSalud(actual, siguiente, candidatos, j)));
    hormiga.recursos =
        static_cast<double>(ld(hormiga.recursos) - ld(paso.CosteRecursos(actual, siguiente, candidatos, j)));
    paso.Local(static_cast<const t_celda&>(actual), siguiente, candidatos, j);
    actual = siguiente;
    if (actual.x == destino.x && actual.y == destino.y) return true;
  }
}
