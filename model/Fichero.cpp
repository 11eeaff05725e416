#include "Fichero.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace {

std::string Motivo() { return std::strerror(errno); }

std::string Directorio(const std::string& ruta) {
  const auto p = ruta.rfind('/');
  return p == std::string::npos ? std::string(".") : (p == 0 ? std::string("/") : ruta.substr(0, p));
}

// A folder opens like a file; its size is no count of records, its bytes no text.
ErrorES ErrorNoSeAbre(const std::string& ruta) {
  if (errno == EISDIR) return ErrorES("No se puede leer el fichero \"" + ruta + "\": es una carpeta");
  return ErrorES("No se puede abrir el fichero \"" + ruta + "\": " + Motivo());
}

bool EscribirTodo(int fd, std::string_view datos) {
  while (!datos.empty()) {
    const ssize_t n = ::write(fd, datos.data(), datos.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    datos.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace

void EscribirFicheroSeguro(const std::string& ruta, std::string_view datos) {
  std::string plantilla = Directorio(ruta) + "/." + NombreSinDirectorio(ruta) + ".XXXXXX";
  std::vector<char> nombre(plantilla.begin(), plantilla.end());
  nombre.push_back('\0');
  const int fd = ::mkstemp(nombre.data());
  if (fd < 0) throw ErrorES("No se puede escribir el fichero \"" + ruta + "\": " + Motivo());
  const std::string temporal(nombre.data());
  bool ok = EscribirTodo(fd, datos) && ::fsync(fd) == 0;
  const std::string motivo = ok ? std::string() : Motivo();
  // A new file gets the permissions a plain create would give it; a replaced one keeps its own.
  struct stat st{};
  if (::stat(ruta.c_str(), &st) == 0) {
    ::fchmod(fd, st.st_mode & 07777);
  } else {
    const mode_t mascara = ::umask(0);
    ::umask(mascara);
    ::fchmod(fd, 0666 & ~mascara);
  }
  if (::close(fd) != 0 && ok) ok = false;
  if (!ok || ::rename(temporal.c_str(), ruta.c_str()) != 0) {
    const std::string m = motivo.empty() ? Motivo() : motivo;
    ::unlink(temporal.c_str());
    throw ErrorES("No se puede escribir el fichero \"" + ruta + "\": " + m);
  }
}

void AnadirAFichero(const std::string& ruta, std::string_view datos) {
  const int fd = ::open(ruta.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
  if (fd < 0) throw ErrorES("No se puede escribir en el fichero \"" + ruta + "\": " + Motivo());
  const bool ok = EscribirTodo(fd, datos);
  const std::string motivo = ok ? std::string() : Motivo();
  if (::close(fd) != 0 || !ok)
    throw ErrorES("No se puede escribir en el fichero \"" + ruta + "\": " + (motivo.empty() ? Motivo() : motivo));
}

std::FILE* AbrirFicheroNormal(const std::string& ruta) {
  // Non-blocking, so that a FIFO without a writer is refused instead of waited for.
  const int fd = ::open(ruta.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat st{};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    const int error = errno;
    ::close(fd);
    if (S_ISDIR(st.st_mode)) {
      errno = EISDIR;
      return nullptr;
    }
    if (st.st_mode == 0) {
      errno = error;
      return nullptr;
    }
    throw ErrorES("No se puede abrir el fichero \"" + ruta + "\": no es un fichero normal");
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  std::FILE* f = ::fdopen(fd, "rb");
  if (!f) ::close(fd);
  return f;
}

std::string LeerFicheroTexto(const std::string& ruta) {
  std::FILE* f = AbrirFicheroNormal(ruta);
  if (!f) throw ErrorNoSeAbre(ruta);
  std::string out;
  char buf[65536];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
  const bool error = std::ferror(f);
  std::fclose(f);
  if (error) throw ErrorES("No se puede leer el fichero \"" + ruta + "\"");
  return out;
}

bool ExisteFichero(const std::string& ruta) {
  struct stat st{};
  return ::stat(ruta.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string NombreSinDirectorio(const std::string& ruta) {
  const auto p = ruta.rfind('/');
  return p == std::string::npos ? ruta : ruta.substr(p + 1);
}

std::string NombreSinExtension(const std::string& ruta) {
  std::string n = NombreSinDirectorio(ruta);
  const auto p = n.rfind('.');
  return p == std::string::npos ? n : n.substr(0, p);
}

std::string CambiarExtension(const std::string& ruta, const std::string& ext) {
  const auto barra = ruta.rfind('/');
  const auto punto = ruta.rfind('.');
  if (punto == std::string::npos || (barra != std::string::npos && punto < barra)) return ruta + ext;
  return ruta.substr(0, punto) + ext;
}

LectorRegistros::LectorRegistros(const std::string& ruta) : ruta_(ruta) {
  f_ = AbrirFicheroNormal(ruta);
  if (!f_) throw ErrorNoSeAbre(ruta);
  struct stat st{};
  if (::fstat(::fileno(f_), &st) != 0) {
    std::fclose(f_);
    f_ = nullptr;
    throw ErrorES("No se puede leer el fichero \"" + ruta + "\"");
  }
  total_ = static_cast<uint64_t>(st.st_size) / TAM_REGISTRO;
}

LectorRegistros::~LectorRegistros() {
  if (f_) std::fclose(f_);
}

bool LectorRegistros::Leer(t_celda& registro) {
  if (leidos_ >= total_) return false;
  if (std::fread(&registro, TAM_REGISTRO, 1, f_) != 1) {
    if (std::ferror(f_)) throw ErrorES("No se puede leer el fichero \"" + ruta_ + "\"");
    return false;
  }
  ++leidos_;
  return true;
}
