// A main for the fuzz targets without libFuzzer: runs every file of the folders given once, so that
// the committed corpus (and every input that once found a fault) is part of the ordinary suite.
#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, std::size_t n);

int main(int argc, char** argv) {
  std::vector<std::string> ficheros;
  for (int i = 1; i < argc; ++i) {
    const std::string carpeta = argv[i];
    if (DIR* d = opendir(carpeta.c_str())) {
      while (const dirent* e = readdir(d)) {
        const std::string ruta = carpeta + "/" + e->d_name;
        struct stat st {};
        if (stat(ruta.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ficheros.push_back(ruta);
      }
      closedir(d);
    }
  }
  std::sort(ficheros.begin(), ficheros.end());
  if (ficheros.empty()) {
    std::fprintf(stderr, "no hay entradas que repasar\n");
    return 1;
  }
  // Read before the targets move to their scratch folder, where relative paths no longer hold.
  std::vector<std::vector<char>> entradas;
  for (const std::string& f : ficheros) {
    std::ifstream in(f, std::ios::binary);
    entradas.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (!in.eof() && in.fail()) {
      std::fprintf(stderr, "no se puede leer %s\n", f.c_str());
      return 1;
    }
  }
  LLVMFuzzerInitialize(&argc, &argv);
  for (const auto& bytes : entradas)
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  std::printf("%zu entradas repasadas\n", ficheros.size());
  return 0;
}
