// A limit on the size of any file this process writes, for as long as it lives: a write past it
// fails (EFBIG) part-way, as on a full disk, also for root.
#pragma once

#include <sys/resource.h>

#include <csignal>

class LimiteTamanoFichero {
 public:
  explicit LimiteTamanoFichero(rlim_t bytes) {
    anterior_senal_ = std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &anterior_);
    rlimit nuevo = anterior_;
    nuevo.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &nuevo);
  }
  ~LimiteTamanoFichero() {
    ::setrlimit(RLIMIT_FSIZE, &anterior_);
    std::signal(SIGXFSZ, anterior_senal_);
  }
  LimiteTamanoFichero(const LimiteTamanoFichero&) = delete;
  LimiteTamanoFichero& operator=(const LimiteTamanoFichero&) = delete;

 private:
  rlimit anterior_{};
  void (*anterior_senal_)(int) = nullptr;
};
