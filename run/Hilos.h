// The threads of series and campaigns: how many, and the pool that hands out the work.
#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// The threads asked for, or one per core when `pedidos` is 0 or less.
int32_t HilosEfectivos(int32_t pedidos);

// Calls trabajo(i) for i = 0, 1, ... n - 1 on up to `hilos` threads of its own (HilosEfectivos),
// each free thread taking the next i. A thread stops taking work when trabajo returns false; a
// failure stops them all and Esperar throws it once every thread is done.
class t_reparto {
 public:
  t_reparto(std::size_t n, int32_t hilos, std::function<bool(std::size_t)> trabajo);
  // Waits for the threads; a failure not yet thrown is dropped.
  ~t_reparto();
  t_reparto(const t_reparto&) = delete;
  t_reparto& operator=(const t_reparto&) = delete;

  void Esperar();

 private:
  void Trabajar();

  std::size_t n_;
  std::function<bool(std::size_t)> trabajo_;
  std::mutex m_;
  std::size_t siguiente_ = 0;
  bool fallo_ = false;
  std::exception_ptr error_;
  std::vector<std::thread> hilos_;
};
