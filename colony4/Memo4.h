// What the KOLV4 rules last took for each move: the move's weight, exact or as the approximate
// decision takes it, (or its four desirabilities) and the eight values and exponents it came from. A rule's result for
// a move is a pure function of those, and between two visits of a cell most of its moves keep their pheromones, so a
// move whose values have the same bits gives back what was taken, without its eight powers. The nine moves of a cell
// lie together; pages of cells come when first touched, as the pheromone pages do.
#pragma once

#include <cstddef>
#include <cstdint>

#include "ants/MemoCeldas.h"

struct t_movida4 {
  double tau[4] = {}, eta[4] = {};  // compared by their bits
  uint64_t clave = 0;               // the rule and its exponents; 0: nothing taken yet
  // "RT": the weight in [0], exact when [1] is 0, else approximate within a relative [1] (a negative
  // [1]: no bound could be given); "RD": the four desirabilities.
  double valor[4] = {};
};

// 59 KB pages.
using t_memo_movidas4 = t_memo_celdas<t_movida4, 64>;
