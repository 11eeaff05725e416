// operator new of the reliability tests: a block above the cap is refused with std::bad_alloc and
// remembered, so that a test can tell a refused block from one the code caught itself.
#include "tests/fiabilidad/LimiteMemoria.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> g_rechazado{0};
std::atomic<std::size_t> g_vivos{0};

void* Reservar(std::size_t n) {
  if (n > LIMITE_BLOQUE) {
    std::size_t anterior = g_rechazado.load();
    while (n > anterior && !g_rechazado.compare_exchange_weak(anterior, n)) {}
    throw std::bad_alloc();
  }
  if (void* p = std::malloc(n ? n : 1)) {
    g_vivos += ::malloc_usable_size(p);
    return p;
  }
  throw std::bad_alloc();
}

void Liberar(void* p) {
  if (p) g_vivos -= ::malloc_usable_size(p);
  std::free(p);
}

}  // namespace

std::size_t BloqueRechazado() { return g_rechazado.exchange(0); }
std::size_t BytesVivos() { return g_vivos.load(); }

void* operator new(std::size_t n) { return Reservar(n); }
void* operator new[](std::size_t n) { return Reservar(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  try {
    return Reservar(n);
  } catch (...) { return nullptr; }
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
  try {
    return Reservar(n);
  } catch (...) { return nullptr; }
}
void operator delete(void* p) noexcept { Liberar(p); }
void operator delete[](void* p) noexcept { Liberar(p); }
void operator delete(void* p, std::size_t) noexcept { Liberar(p); }
void operator delete[](void* p, std::size_t) noexcept { Liberar(p); }
