/*
 * Shares out the indices 0 to n - 1 among threads that start in the constructor. Each takes the
 * next index under the mutex and works on it unlocked, until the indices run out, the work
 * declines or a failure is flagged.
 */
#include "run/Hilos.h"

#include <algorithm>
#include <utility>

int32_t HilosEfectivos(int32_t pedidos) {
  // hardware_concurrency may return 0 when the count is unknown, hence the floor of 1.
  return pedidos > 0 ? pedidos : static_cast<int32_t>(std::max(1u, std::thread::hardware_concurrency()));
}

t_reparto::t_reparto(std::size_t n, int32_t hilos, std::function<bool(std::size_t)> trabajo)
    : n_(n), trabajo_(std::move(trabajo)) {
  // No more threads than items: n = 3 with 8 asked for starts 3, and n = 0 starts none.
  const std::size_t t = std::min(n, std::size_t(HilosEfectivos(hilos)));
  hilos_.reserve(t);
  // Threads may run at once, which is sound because hilos_ is declared last and the members they
  // use are already built.
  for (std::size_t i = 0; i < t; ++i) hilos_.emplace_back([this] { Trabajar(); });
}

t_reparto::~t_reparto() {
  for (std::thread& h : hilos_)
    if (h.joinable()) h.join();
}

void t_reparto::Esperar() {
  for (std::thread& h : hilos_)
    if (h.joinable()) h.join();
  // The exchange clears the error, so a second call does not throw it again.
  if (error_) std::rethrow_exception(std::exchange(error_, nullptr));
}

void t_reparto::Trabajar() {
  for (;;) {
    std::size_t i;
    {
      std::lock_guard<std::mutex> l(m_);
      if (fallo_ || siguiente_ >= n_) return;
      i = siguiente_++;
    }
    try {
      if (!trabajo_(i)) return;
    } catch (...) {
      std::lock_guard<std::mutex> l(m_);
      // Only the first failure is kept.
      if (!error_) error_ = std::current_exception();
      fallo_ = true;
      return;
    }
  }
}
