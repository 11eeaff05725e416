/*
 * Keeps processes from writing into one results folder at cross purposes, with two levels of
 * flock. A whole campaign or a merge takes the folder's lock file exclusively; a part takes it
 * shared and then its own lock file exclusively, so parts run side by side but not beside a whole
 * run. A part last looks for running parts of another division. The descriptors stay open until
 * the destructor, because closing them is what releases the locks.
 */
#include "run/BloqueoCampana.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "analysis/CarpetaCampana.h"
#include "model/Fichero.h"

namespace {

// The constructor refuses only on ocupada; with sin_bloqueos the descriptor stays at -1 and the
// run goes on without that lock.
enum class t_toma { hecha, ocupada, sin_bloqueos };

// flock goes with the process however it ends (a killed job leaves nothing to clean); the files
// stay, empty.
t_toma Tomar(const std::string& ruta, bool exclusivo, int& fd) {
  fd = ::open(ruta.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) throw ErrorES("No se puede crear \"" + ruta + "\": " + MotivoErrno(errno));
  if (::flock(fd, (exclusivo ? LOCK_EX : LOCK_SH) | LOCK_NB) == 0) return t_toma::hecha;
  // Saved first, since close may change errno.
  const int e = errno;
  ::close(fd);
  fd = -1;
  if (e == EWOULDBLOCK) return t_toma::ocupada;
  return t_toma::sin_bloqueos;  // ENOLCK, EOPNOTSUPP...
}

// Whether another process holds the lock file `ruta`.
bool Tomado(const std::string& ruta) {
  const int fd = ::open(ruta.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  // A shared request conflicts only with an exclusive holder, which is how a running part holds
  // its file.
  const bool tomado = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  ::close(fd);
  return tomado;
}

// A part of another division of the same folder that is running now, as "K/M"; empty when none.
// Two divisions at once would write each other's runs.
std::string ParteDeOtroReparto(const std::string& salida, int32_t partes) {
  std::error_code ec;
  for (const auto& f : std::filesystem::directory_iterator(salida + "/partes", ec)) {
    const std::string n = f.path().filename().string();
    int k = 0, m = 0, fin = 0;
    // %n is not counted in the result, so fin must also reach the end of the name:
    // ".2-de-5.en-curso" gives k = 2, m = 5, fin = 16.
    if (std::sscanf(n.c_str(), ".%d-de-%d.en-curso%n", &k, &m, &fin) != 2 || fin != int(n.size()) || m == partes)
      continue;
    if (Tomado(f.path().string())) return std::to_string(k) + "/" + std::to_string(m);
  }
  return {};
}

}  // namespace

t_bloqueo_campana::t_bloqueo_campana(const std::string& salida, int32_t parte, int32_t partes) {
  const bool entera = partes <= 0;
  if (Tomar(salida + "/.en-curso", entera, todo_) == t_toma::ocupada)
    throw ErrorES("La campaña de \"" + salida + "\" ya se está ejecutando o uniendo en otro proceso");
  if (entera) return;
  const std::string partes_dir = salida + "/" + carpeta_campana::PARTES;
  std::filesystem::create_directories(partes_dir);
  if (Tomar(partes_dir + "/." + carpeta_campana::NombreParte(parte, partes) + ".en-curso", true, parte_) ==
      t_toma::ocupada) {
    ::close(todo_);
    todo_ = -1;
    throw ErrorES("La parte " + std::to_string(parte) + "/" + std::to_string(partes) + " de la campaña de \"" + salida +
                  "\" ya se está ejecutando en otro proceso");
  }
  // Looked up after taking this part's own lock: of two divisions starting together, at least one
  // then sees the other.
  if (const std::string otra = ParteDeOtroReparto(salida, partes); !otra.empty()) {
    ::close(parte_);
    ::close(todo_);
    parte_ = todo_ = -1;
    throw ErrorES("La parte " + otra + " de la campaña de \"" + salida +
                  "\" se está ejecutando ahora en otro proceso: no se pueden mezclar partes de " +
                  otra.substr(otra.find('/') + 1) + " con partes de " + std::to_string(partes) +
                  " a la vez; use --parte K/" + otra.substr(otra.find('/') + 1) + " o espere a que termine");
  }
}

t_bloqueo_campana::~t_bloqueo_campana() {
  if (parte_ >= 0) ::close(parte_);
  if (todo_ >= 0) ::close(todo_);
}
