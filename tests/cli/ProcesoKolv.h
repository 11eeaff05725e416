// The kolv tool run as a separate process, for comparing it with runs made in the test's process.
#pragma once

#include <cstdio>
#include <string>

// Runs kolv with `args` in `carpeta` in the C locale; returns its standard output and error, and
// sets `estado`.
inline std::string Kolv(const std::string& carpeta, const std::string& args, int& estado) {
  const std::string orden = "cd '" + carpeta + "' && LC_ALL=C '" + std::string(KOLV_EXE) + "' " + args + " 2>&1";
  std::string salida;
  FILE* f = ::popen(orden.c_str(), "r");
  if (!f) return salida;
  char buf[4096];
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) salida.append(buf, n);
  estado = ::pclose(f);
  return salida;
}
