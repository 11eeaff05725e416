// Small fixtures shared by the model tests: a scratch folder and raw file helpers.
#pragma once

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

// A fresh folder under the system's temporary folder, removed with its files at the end of the test.
class DirectorioTemporal {
 public:
  DirectorioTemporal() {
    const char* base = std::getenv("TMPDIR");
    std::string plantilla = std::string(base && *base ? base : "/tmp") + "/kolv-test-XXXXXX";
    std::vector<char> nombre(plantilla.begin(), plantilla.end());
    nombre.push_back('\0');
    if (::mkdtemp(nombre.data()) == nullptr) std::abort();
    ruta_ = nombre.data();
  }
  ~DirectorioTemporal() { Borrar(ruta_); }
  DirectorioTemporal(const DirectorioTemporal&) = delete;
  DirectorioTemporal& operator=(const DirectorioTemporal&) = delete;

  const std::string& Ruta() const { return ruta_; }
  std::string operator/(const std::string& nombre) const { return ruta_ + "/" + nombre; }

  // Names of the entries of the folder, "." and ".." left out.
  std::vector<std::string> Entradas() const {
    std::vector<std::string> nombres;
    if (DIR* d = ::opendir(ruta_.c_str())) {
      while (const dirent* e = ::readdir(d)) {
        const std::string n = e->d_name;
        if (n != "." && n != "..") nombres.push_back(n);
      }
      ::closedir(d);
    }
    return nombres;
  }

 private:
  static void Borrar(const std::string& ruta) {
    if (DIR* d = ::opendir(ruta.c_str())) {
      while (const dirent* e = ::readdir(d)) {
        const std::string n = e->d_name;
        if (n == "." || n == "..") continue;
        const std::string hijo = ruta + "/" + n;
        struct stat st {};
        if (::lstat(hijo.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
          Borrar(hijo);
        else
          ::unlink(hijo.c_str());
      }
      ::closedir(d);
    }
    ::rmdir(ruta.c_str());
  }
  std::string ruta_;
};

// Makes a folder the current directory for the life of the object (a run writes its report in
// the current directory), then goes back.
class DirectorioDeTrabajo {
 public:
  explicit DirectorioDeTrabajo(const std::string& ruta) {
    if (::getcwd(anterior_, sizeof anterior_) == nullptr || ::chdir(ruta.c_str()) != 0) std::abort();
  }
  ~DirectorioDeTrabajo() {
    if (::chdir(anterior_) != 0) std::abort();
  }
  DirectorioDeTrabajo(const DirectorioDeTrabajo&) = delete;
  DirectorioDeTrabajo& operator=(const DirectorioDeTrabajo&) = delete;

 private:
  char anterior_[4096];
};

// A scratch folder that is the current directory while the object lives: the fixture of the tests
// whose runs write their files in the current directory.
class CarpetaDeTrabajoTemporal {
 public:
  CarpetaDeTrabajoTemporal() : dentro_(dir_.Ruta()) {}

  const std::string& Ruta() const { return dir_.Ruta(); }
  std::string operator/(const std::string& nombre) const { return dir_ / nombre; }
  std::vector<std::string> Entradas() const { return dir_.Entradas(); }

 private:
  DirectorioTemporal dir_;
  DirectorioDeTrabajo dentro_;
};

inline void EscribirBytes(const std::string& ruta, const std::string& datos) {
  std::FILE* f = std::fopen(ruta.c_str(), "wb");
  if (!f) std::abort();
  std::fwrite(datos.data(), 1, datos.size(), f);
  std::fclose(f);
}

inline std::string LeerBytes(const std::string& ruta) {
  std::string out;
  if (std::FILE* f = std::fopen(ruta.c_str(), "rb")) {
    char buf[65536];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
    std::fclose(f);
  }
  return out;
}
