// A flat array whose memory comes untouched: zero bits. A block written only in part (disperso),
// when large, is mapped for itself, so that it costs what a run writes of it: calloc may hand out
// memory freed before and zero all of it. A block written whole comes from calloc, which reuses
// memory a process freed before (a series of runs, a benchmark) instead of mapping it anew. Not
// copied as a whole (a copy would write every page): t_paginas copies the parts that were made.
#pragma once

#include <sys/mman.h>

#include <cstddef>
#include <cstdlib>
#include <new>
#include <type_traits>
#include <utility>

template <typename T>
class t_bloque {
  static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>,
                "a block's elements start as zero bits and are copied as bytes");

 public:
  t_bloque() = default;
  explicit t_bloque(std::size_t n, bool disperso = false)
      : disperso_(disperso), v_(Nuevo(n, disperso && Grande(n))), n_(n) {}
  t_bloque(t_bloque&& o) noexcept
      : disperso_(o.disperso_), v_(std::exchange(o.v_, nullptr)), n_(std::exchange(o.n_, 0)) {}
  t_bloque& operator=(t_bloque&& o) noexcept {
    if (this != &o) {
      Soltar();
      disperso_ = o.disperso_;
      v_ = std::exchange(o.v_, nullptr);
      n_ = std::exchange(o.n_, 0);
    }
    return *this;
  }
  // Whether it was asked for as written only in part.
  bool Disperso() const { return disperso_; }
  ~t_bloque() { Soltar(); }

  std::size_t Tamano() const { return n_; }
  T* Datos() { return v_; }
  const T* Datos() const { return v_; }
  T& operator[](std::size_t i) { return v_[i]; }
  const T& operator[](std::size_t i) const { return v_[i]; }

 private:
  // From this size on (the allocator's own default), a block of its own. Under the address
  // sanitizer, always the allocator's, which checks every access against the block's bounds.
#if defined(__SANITIZE_ADDRESS__)
  static constexpr std::size_t BYTES_MAPEO = ~std::size_t(0);
#else
  static constexpr std::size_t BYTES_MAPEO = std::size_t(128) << 10;
#endif
  static bool Grande(std::size_t n) { return n >= BYTES_MAPEO / sizeof(T); }
  static T* Nuevo(std::size_t n, bool mapeado) {
    if (n == 0) return nullptr;
    if (n > ~std::size_t(0) / sizeof(T)) throw std::bad_alloc();
    void* v;
    if (mapeado) {
      // Nothing reserved up front: a run's estimate of what it writes is checked before it starts,
      // and the memo of a large map spans far more than its ants reach.
      v = mmap(nullptr, n * sizeof(T), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
      if (v == MAP_FAILED) throw std::bad_alloc();
    } else {
      v = std::calloc(n, sizeof(T));
      if (!v) throw std::bad_alloc();
    }
    return static_cast<T*>(v);
  }
  void Soltar() {
    if (!v_) return;
    if (disperso_ && Grande(n_))
      munmap(v_, n_ * sizeof(T));
    else
      std::free(v_);
  }
  bool disperso_ = false;
  T* v_ = nullptr;
  std::size_t n_ = 0;
};
