/*
 * Gives a fuzzing process one private folder to work in and aborts it when something breaks.
 * PrepararCarpeta has to run first: it stores the path in g_carpeta, which the functions that
 * write and empty the folder put before each name. A second call returns at once.
 */
#include "tests/fuzz/Comun.h"

#include <dirent.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

std::string g_carpeta;

}  // namespace

void PrepararCarpeta() {
  if (!g_carpeta.empty()) return;
  const char* base = std::getenv("TMPDIR");
  std::string plantilla =
      std::string(base && *base ? base : (access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp")) + "/kolv-fuzz-XXXXXX";
  std::vector<char> nombre(plantilla.begin(), plantilla.end());
  nombre.push_back('\0');
  if (!mkdtemp(nombre.data()) || chdir(nombre.data()) != 0) {
    std::perror("kolv-fuzz");
    std::abort();
  }
  g_carpeta = nombre.data();
  // The folder goes with the process, whichever way it ends normally.
  std::atexit([] {
    // rmdir removes only an empty folder, so the files go first. An abort skips exit handlers, so
    // the last input then stays on disk.
    VaciarCarpeta();
    rmdir(g_carpeta.c_str());
  });
}

std::string EscribirEntrada(const std::string& nombre, const uint8_t* datos, std::size_t n) {
  const std::string ruta = g_carpeta + "/" + nombre;
  std::FILE* f = std::fopen(ruta.c_str(), "wb");
  if (!f || (n && std::fwrite(datos, 1, n, f) != n) || std::fclose(f) != 0) {
    std::perror(ruta.c_str());
    std::abort();
  }
  return ruta;
}

void VaciarCarpeta() {
  if (DIR* d = opendir(g_carpeta.c_str())) {
    while (const dirent* e = readdir(d)) {
      const std::string n = e->d_name;
      if (n != "." && n != "..") unlink((g_carpeta + "/" + n).c_str());
    }
    closedir(d);
  }
}

void Fallo(const char* que) {
  std::fprintf(stderr, "propiedad rota: %s\n", que);
  std::abort();
}
