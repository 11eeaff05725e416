// The move test of every ant: which cells can be entered from a cell in one step.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "model/Costes.h"
#include "model/Escenario.h"
#include "model/TablaMovimientos.h"
#include "model/Tipos.h"
#include "ants/Paso.h"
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
  PorCadaPaso(e, actual, actual.y, actual.x, [&](const t_celda& c, int32_t fila, int32_t columna) {
    // The move tables are indexed by the cells' own x and y: a record that does not carry its
    // place (a cell a short map file left zero-filled) could send a step outside its window.
    if (c.x != columna || c.y != fila) return;
    if (!fuera(c)) return;
    if (!(salud > CosteSalud(actual, c))) return;
    if (!(recursos > CosteRecursos(actual, c))) return;
    lista.push_back(c);
  });
  return lista.size();
}

// The same through a table of fixed moves of e when it knows `actual` (same list, same order).
template <class Fuera>
int32_t AlcanzablesSi(const t_escenario& e, const t_vecindad& v, const t_celda& actual, double salud, double recursos,
                      Fuera&& fuera, t_alcanzables& lista) {
  const t_movidas* movidas = v.Movidas(e, actual);
  if (!movidas) return AlcanzablesSi(e, actual, salud, recursos, fuera, lista);
  lista.clear();
  const t_paso* p = movidas->paso.data();
  const int32_t k = movidas->num;
  for (int32_t i = 0; i < k; ++i) {
    const t_celda& c = e.tablero[p[i].fila][p[i].columna];
    if (!fuera(c)) continue;
    if (!(salud > p[i].salud)) continue;
    if (!(recursos > p[i].recursos)) continue;
    lista.push_back(c);
  }
  return lista.size();
}

// The moves of a candidate list, paso[j] for candidate j: read where the table of fixed moves keeps
// them (a copy of each cost a step more than the rest of its listing), or kept in the list for a
// cell the table does not know. Points into itself then: a list is filled and read where it is,
// never copied.
class t_pasos_candidatos {
 public:
  t_pasos_candidatos() = default;
  t_pasos_candidatos(const t_pasos_candidatos&) = delete;
  t_pasos_candidatos& operator=(const t_pasos_candidatos&) = delete;
  const t_paso& operator[](int32_t j) const { return base_[indice_[std::size_t(j)]]; }
  // Candidate j is move i of the cell's moves p.
  void Tabla(const t_paso* p) { base_ = p; }
  void Es(int32_t j, int32_t i) { indice_[std::size_t(j)] = uint8_t(i); }
  // Candidate j is the move p, kept here.
  void Propio(int32_t j, const t_paso& p) {
    propios_[std::size_t(j)] = p;
    indice_[std::size_t(j)] = uint8_t(j);
    base_ = propios_.data();
  }

 private:
  const t_paso* base_ = nullptr;
  std::array<uint8_t, 6> indice_{};
  std::array<t_paso, 6> propios_{};
};

// The candidates of one step with what the walk and the rules read of each: the move (where its
// cell stands and the two step costs) and its place in the move tables of the grid, worked out
// once where the move test finds the candidate (a rule and the walk would each recompute them).
struct t_candidatos : t_alcanzables {
  t_pasos_candidatos paso;
  std::array<std::size_t, 6> mov{};
};

// AlcanzablesSi through the table of fixed moves v, the same list, with the data of t_candidatos
// (tabla, any move table of e's grid, gives the places of moves that v does not know). The path test is fuera(x, y):
// the cells of the moves stand in their places. With copiar false the cells are not copied into the list: a rule that
// reads only the places spares the walk a load of each. Always inlined: left out of line (as the compiler chose for
// MOACS) it costs a run 5 % more.
template <class Fuera>
[[gnu::always_inline]] inline int32_t CandidatosSi(const t_escenario& e, const t_vecindad& v,
                                                   const t_tabla_movimientos& tabla, const t_celda& actual,
                                                   double salud, double recursos, Fuera&& fuera, t_candidatos& lista,
                                                   bool copiar) {
  const t_movidas* movidas = v.Movidas(e, actual);
  if (!movidas) {
    const int32_t m = AlcanzablesSi(
        e, actual, salud, recursos, [&](const t_celda& c) { return fuera(c.x, c.y); },
        static_cast<t_alcanzables&>(lista));
    for (int32_t j = 0; j < m; ++j) {
      const t_celda& c = lista[j];
      lista.mov[j] = tabla.IndiceMov(actual, c);
      lista.paso.Propio(j, {c.y, c.x, std::size_t(c.y) * std::size_t(e.columnas) + std::size_t(c.x),
                            CosteSalud(actual, c), CosteRecursos(actual, c), lista.mov[j]});
    }
    return m;
  }
  const t_paso* p = movidas->paso.data();
  const int32_t k = movidas->num;
  lista.paso.Tabla(p);
  // Every move is written at the end of the list and counted only when it passes: whether a cell is
  // on the path follows no pattern, and a branch on it is mispredicted often. A path test that takes
  // the cell's place is given it.
  const auto listar = [&](auto copia) {
    int32_t j = 0;
    for (int32_t i = 0; i < k; ++i) {
      if constexpr (copia()) lista[j] = e.tablero[p[i].fila][p[i].columna];
      lista.paso.Es(j, i);
      lista.mov[j] = p[i].mov;
      bool libre;
      if constexpr (std::is_invocable_v<Fuera&, std::size_t>)
        libre = fuera(p[i].lugar);
      else
        libre = fuera(p[i].columna, p[i].fila);
      j += int32_t(libre & (salud > p[i].salud) & (recursos > p[i].recursos));
    }
    lista.resize(j);
    return j;
  };
  return copiar ? listar(std::true_type{}) : listar(std::false_type{});
}
