// The allocation cap of the reliability tests: no single block may exceed LIMITE_BLOQUE bytes.
#pragma once

#include <cstddef>

constexpr std::size_t LIMITE_BLOQUE = std::size_t(64) << 20;

// Size of the largest block refused since the last call (0 when none), and resets it.
std::size_t BloqueRechazado();
// Bytes of the blocks that operator new handed out and that are not yet freed, as malloc rounds them.
std::size_t BytesVivos();
