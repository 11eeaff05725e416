/*
 * Holds a campaign's folder through two levels of flock. The whole campaign takes `.en-curso`
 * exclusively, while a part shares it and then takes a file of its own exclusively, so different
 * parts coexist but none runs beside the whole campaign. Both descriptors live as long as the
 * object, and closing them gives up the locks.
 */
#include "run/BloqueoCampana.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "model/Fichero.h"

namespace {

enum class t_toma { hecha, ocupada, sin_bloqueos };

// flock goes with the process however it ends (a killed job leaves nothing to clean); the files
// stay, empty.
t_toma Tomar(const std::string& ruta, bool exclusivo, int& fd) {
  fd = ::open(ruta.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) throw ErrorES("No se puede crear \"" + ruta + "\": " + std::strerror(errno));
  if (::flock(fd, (exclusivo ? LOCK_EX : LOCK_SH) | LOCK_NB) == 0) return t_toma::hecha;
  // Copied before close, which may overwrite errno.
  const int e = errno;
  ::close(fd);
  fd = -1;
  if (e == EWOULDBLOCK) return t_toma::ocupada;
  return t_toma::sin_bloqueos;  // ENOLCK, EOPNOTSUPP...
}

}  // namespace

t_bloqueo_campana::t_bloqueo_campana(const std::string& salida, int32_t parte, int32_t partes) {
  const bool entera = partes <= 0;
  if (Tomar(salida + "/.en-curso", entera, todo_) == t_toma::ocupada)
    throw ErrorES("La campaña de \"" + salida + "\" ya se está ejecutando o uniendo en otro proceso");
  if (entera) return;
  std::filesystem::create_directories(salida + "/partes");
  const std::string nombre = std::to_string(parte) + "-de-" + std::to_string(partes);
  // The destructor does not run for a constructor that throws, so a busy part gives back the
  // shared lock here by hand.
  if (Tomar(salida + "/partes/." + nombre + ".en-curso", true, parte_) == t_toma::ocupada) {
    ::close(todo_);
    todo_ = -1;
    throw ErrorES("La parte " + std::to_string(parte) + "/" + std::to_string(partes) + " de la campaña de \"" + salida +
                  "\" ya se está ejecutando en otro proceso");
  }
}

t_bloqueo_campana::~t_bloqueo_campana() {
  if (parte_ >= 0) ::close(parte_);
  if (todo_ >= 0) ::close(todo_);
}
