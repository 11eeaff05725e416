// The memory the tables of a run take, counted from what the preparation allocates, so that a run
// that cannot fit is refused before it starts instead of filling the machine.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// What one unit allocates before a run starts: per ant, and how many move tables it fills for the
// whole map. Power memos, fixed moves and paged tables come a page at a time as the ants reach
// their cells, so they are not counted.
struct t_forma_tablas {
  std::size_t bytes_hormiga = 0;
  int tablas_movimiento = 0;
};

// Bytes of the tables of a run with `hormigas` ants on a map of filas x columnas: the ants with
// their paths at the longest a path can be (every cell once, the room each ant reserves), the move
// tables, the path stamps and the battlefield grids. Saturates instead of overflowing.
uint64_t BytesTablasEjecucion(const t_forma_tablas& forma, int64_t hormigas, int32_t filas, int32_t columnas);

// Memory this process may take: the machine's memory and swap, or less where a limit of the
// process (ulimit -v, -d) says so.
uint64_t MemoriaDelEquipo();

// Throws ErrorES, saying how much the run would need, when `necesarios` bytes do not fit in
// `disponibles`.
void ComprobarMemoriaEjecucion(uint64_t necesarios, uint64_t disponibles);
