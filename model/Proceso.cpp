#include "model/Proceso.h"

#include <malloc.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

std::string CarpetaPrograma() {
  std::vector<char> buf(4096);
  const ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size() - 1);
  const std::string exe = n > 0 ? std::string(buf.data(), static_cast<std::size_t>(n)) : std::string();
  const auto p = exe.rfind('/');
  return p == std::string::npos ? std::string(".") : exe.substr(0, p);
}

std::vector<std::string> ArgumentosPrograma() {
  std::ifstream f("/proc/self/cmdline", std::ios::binary);
  const std::string todo((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  std::vector<std::string> args;
  std::size_t i = 0;
  while (i < todo.size()) {
    const std::size_t fin = todo.find('\0', i);
    args.push_back(todo.substr(i, fin == std::string::npos ? std::string::npos : fin - i));
    if (fin == std::string::npos) break;
    i = fin + 1;
  }
  return args;
}

void ConservarMemoriaLiberada() {
  // Setting it also stops the allocator from moving its thresholds run by run, which made the
  // cost of a process's later runs depend on the sizes its earlier ones freed.
  mallopt(M_TRIM_THRESHOLD, 128 << 20);
}
