#include "model/Fichero.h"

#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <vector>

namespace {

std::string Motivo() { return MotivoErrno(errno); }

}  // namespace

// The reasons in the user's words; strerror speaks English.
std::string MotivoErrno(int error) {
  switch (error) {
    case EFBIG: return "fichero demasiado grande (supera el tamaño máximo de fichero permitido)";
    case ENOSPC: return "no queda espacio en el disco";
    case EDQUOT: return "se ha agotado la cuota de disco";
    case EACCES:
    case EPERM: return "permiso denegado";
    case ENOENT: return "no existe el fichero o la carpeta";
    case ENOTDIR: return "una parte de la ruta no es una carpeta";
    case EISDIR: return "es una carpeta";
    case EROFS: return "el sistema de ficheros es de solo lectura";
    case EIO: return "error de entrada/salida";
    case ELOOP: return "demasiados enlaces simbólicos";
    case ENAMETOOLONG: return "el nombre es demasiado largo";
    default: return std::strerror(error);
  }
}

namespace {

std::string Directorio(const std::string& ruta) {
  const auto p = ruta.rfind('/');
  return p == std::string::npos ? std::string(".") : (p == 0 ? std::string("/") : ruta.substr(0, p));
}

// A folder opens like a file; its size is no count of records, its bytes no text.
ErrorES ErrorNoSeAbre(const std::string& ruta) {
  if (errno == EISDIR) return ErrorES("No se puede leer el fichero \"" + ruta + "\": es una carpeta");
  return ErrorES("No se puede abrir el fichero \"" + ruta + "\": " + Motivo());
}

ErrorES ErrorNoSeEscribe(const std::string& ruta, const std::string& motivo) {
  return ErrorES("No se puede escribir el fichero \"" + ruta + "\": " + motivo);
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

// The temporary files being written, for the signal handler: fixed slots, nothing allocated there.
struct t_ranura {
  std::atomic<int> estado{0};  // 0 free, 1 being filled, 2 a file to remove on a signal
  char nombre[PATH_MAX];
};
t_ranura g_temporales[16];

void BorrarTemporalesYTerminar(int senal) {
  for (t_ranura& r : g_temporales)
    if (r.estado.load() == 2) ::unlink(r.nombre);
  // SA_RESETHAND has put the default action back: the process ends as the signal meant.
  ::raise(senal);
}

// A write past the file size limit fails with EFBIG instead of killing the process, and an
// interrupted program takes its temporary files with it. Handlers the program set are kept.
void PrepararSenales() {
  static std::once_flag una_vez;
  std::call_once(una_vez, [] {
    std::signal(SIGXFSZ, SIG_IGN);
    for (int s : {SIGINT, SIGTERM, SIGHUP}) {
      struct sigaction actual {};
      if (::sigaction(s, nullptr, &actual) != 0 || actual.sa_handler != SIG_DFL) continue;
      struct sigaction nueva {};
      nueva.sa_handler = BorrarTemporalesYTerminar;
      sigemptyset(&nueva.sa_mask);
      nueva.sa_flags = SA_RESETHAND | SA_NODEFER;
      ::sigaction(s, &nueva, nullptr);
    }
  });
}

class t_temporal_registrado {
 public:
  explicit t_temporal_registrado(const std::string& nombre) {
    if (nombre.size() >= PATH_MAX) return;
    for (t_ranura& r : g_temporales) {
      int libre = 0;
      if (!r.estado.compare_exchange_strong(libre, 1)) continue;
      std::memcpy(r.nombre, nombre.c_str(), nombre.size() + 1);
      r.estado.store(2);
      ranura_ = &r;
      return;
    }
  }
  ~t_temporal_registrado() {
    if (ranura_) ranura_->estado.store(0);
  }
  t_temporal_registrado(const t_temporal_registrado&) = delete;
  t_temporal_registrado& operator=(const t_temporal_registrado&) = delete;

 private:
  t_ranura* ranura_ = nullptr;
};

// The file a path names once its symbolic links are followed, so that a save replaces the file
// the link points to and keeps the link. A missing file is the path itself.
std::string DestinoFinal(const std::string& ruta) {
  std::string p = ruta;
  for (int saltos = 0; saltos < 40; ++saltos) {
    struct stat st {};
    if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return p;
    std::vector<char> buf(std::size_t(st.st_size > 0 ? st.st_size : PATH_MAX) + 1);
    const ssize_t n = ::readlink(p.c_str(), buf.data(), buf.size());
    if (n < 0 || std::size_t(n) >= buf.size()) throw ErrorNoSeEscribe(ruta, Motivo());
    const std::string enlace(buf.data(), std::size_t(n));
    p = enlace.front() == '/' ? enlace : Directorio(p) + "/" + enlace;
  }
  errno = ELOOP;
  throw ErrorNoSeEscribe(ruta, Motivo());
}

// The process umask, read without setting it: setting it for a moment would leak onto the files and
// folders other threads create meanwhile.
mode_t MascaraProceso() {
  if (std::FILE* f = std::fopen("/proc/self/status", "re")) {
    char linea[256];
    unsigned valor = 0;
    bool hallada = false;
    while (!hallada && std::fgets(linea, sizeof linea, f)) hallada = std::sscanf(linea, "Umask: %o", &valor) == 1;
    std::fclose(f);
    if (hallada) return static_cast<mode_t>(valor);
  }
  const mode_t m = ::umask(0);
  ::umask(m);
  return m;
}

// Overwrites a file in place, for a folder where no temporary file can be made: not atomic, but
// every failure is still reported.
void EscribirEnSuSitio(const std::string& ruta, const std::string& destino, std::string_view datos) {
  const int fd = ::open(destino.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) throw ErrorNoSeEscribe(ruta, Motivo());
  struct stat st {};
  bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  if (!ok) errno = EINVAL;
  ok = ok && EscribirTodo(fd, datos) && ::ftruncate(fd, off_t(datos.size())) == 0 && ::fsync(fd) == 0;
  const std::string motivo = ok ? std::string() : Motivo();
  if (::close(fd) != 0 && ok) throw ErrorNoSeEscribe(ruta, Motivo());
  if (!ok) throw ErrorNoSeEscribe(ruta, motivo);
}

bool EsNombreTemporalDe(const std::string& entrada, const std::string& prefijo) {
  if (entrada.size() != prefijo.size() + 6 || entrada.compare(0, prefijo.size(), prefijo) != 0) return false;
  return std::all_of(entrada.begin() + std::ptrdiff_t(prefijo.size()), entrada.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

// Removes the temporary files of earlier writes of the same file that a killed process left. A
// writer holds a lock on its temporary file while it lives, so one that is still being written
// is left alone.
void LimpiarTemporalesViejos(const std::string& destino) {
  const std::string carpeta = Directorio(destino);
  const std::string prefijo = "." + NombreSinDirectorio(destino) + ".";
  DIR* d = ::opendir(carpeta.c_str());
  if (!d) return;
  while (const dirent* e = ::readdir(d)) {
    const std::string n = e->d_name;
    if (!EsNombreTemporalDe(n, prefijo)) continue;
    const std::string ruta = carpeta + "/" + n;
    const int fd = ::open(ruta.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0) ::unlink(ruta.c_str());
    ::close(fd);
  }
  ::closedir(d);
}

}  // namespace

void EscribirFicheroSeguro(const std::string& ruta, std::string_view datos) {
  PrepararSenales();
  const std::string destino = DestinoFinal(ruta);
  struct stat st {};
  const bool existe = ::stat(destino.c_str(), &st) == 0;
  // A FIFO or a device is no file to replace.
  if (existe && S_ISDIR(st.st_mode)) throw ErrorNoSeEscribe(ruta, "es una carpeta");
  if (existe && !S_ISREG(st.st_mode)) throw ErrorNoSeEscribe(ruta, "no es un fichero normal");

  std::string plantilla = Directorio(destino) + "/." + NombreSinDirectorio(destino) + ".XXXXXX";
  std::vector<char> nombre(plantilla.begin(), plantilla.end());
  nombre.push_back('\0');
  // No signal may end the process between the creation of the temporary file and its record.
  sigset_t senales, antes;
  sigemptyset(&senales);
  for (int s : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&senales, s);
  ::pthread_sigmask(SIG_BLOCK, &senales, &antes);
  const int fd = ::mkostemp(nombre.data(), O_CLOEXEC);
  if (fd < 0) {
    const int error = errno;
    ::pthread_sigmask(SIG_SETMASK, &antes, nullptr);
    errno = error;
    if ((errno == EACCES || errno == EPERM) && existe && ::access(destino.c_str(), W_OK) == 0)
      return EscribirEnSuSitio(ruta, destino, datos);
    throw ErrorNoSeEscribe(ruta, Motivo());
  }
  const std::string temporal(nombre.data());
  bool perdido = false;
  {
    t_temporal_registrado registro(temporal);
    ::pthread_sigmask(SIG_SETMASK, &antes, nullptr);
    ::flock(fd, LOCK_EX);
    // Another writer of the same file may have taken it for a dead one's before the lock: start again.
    struct stat abierto {
    }, nombrado{};
    perdido = ::fstat(fd, &abierto) != 0 || ::lstat(temporal.c_str(), &nombrado) != 0 ||
              abierto.st_ino != nombrado.st_ino || abierto.st_dev != nombrado.st_dev;
    if (perdido) {
      ::close(fd);
    } else {
      bool ok = EscribirTodo(fd, datos) && ::fsync(fd) == 0;
      std::string motivo = ok ? std::string() : Motivo();
      // A new file gets the permissions a plain create would give it; a replaced one keeps its own.
      if (existe) {
        ::fchmod(fd, st.st_mode & 07777);
      } else {
        ::fchmod(fd, 0666 & ~MascaraProceso());
      }
      // The copy keeps the lock, which marks the temporary file as alive, until it has its name.
      const int cerrojo = ::dup(fd);
      if (::close(fd) != 0 && ok) {
        ok = false;
        motivo = Motivo();
      }
      if (ok && ::rename(temporal.c_str(), destino.c_str()) != 0) {
        ok = false;
        motivo = Motivo();
      }
      if (!ok) ::unlink(temporal.c_str());
      if (cerrojo >= 0) ::close(cerrojo);
      if (!ok) throw ErrorNoSeEscribe(ruta, motivo);
    }
  }
  if (perdido) return EscribirFicheroSeguro(ruta, datos);
  LimpiarTemporalesViejos(destino);
}

void EscribirFicheroNuevo(const std::string& ruta, std::string_view datos) {
  PrepararSenales();
  const int fd = ::open(ruta.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) throw ErrorNoSeEscribe(ruta, Motivo());
  struct stat st {};
  bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  if (!ok) errno = EINVAL;
  ok = ok && EscribirTodo(fd, datos);
  const std::string motivo = ok ? std::string() : Motivo();
  if (::close(fd) != 0 && ok) throw ErrorNoSeEscribe(ruta, Motivo());
  if (!ok) throw ErrorNoSeEscribe(ruta, motivo);
}

void AnadirAFichero(const std::string& ruta, std::string_view datos) {
  PrepararSenales();
  auto error = [&](const std::string& motivo) {
    return ErrorES("No se puede escribir en el fichero \"" + ruta + "\": " + motivo);
  };
  struct stat st {};
  // Checked before the open too: a FIFO without a reader would refuse it with a reason of its own.
  if (::stat(ruta.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
    throw error(S_ISDIR(st.st_mode) ? "es una carpeta" : "no es un fichero normal");
  const int fd = ::open(ruta.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) throw error(Motivo());
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    throw error("no es un fichero normal");
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  // In one write, and cut back to the old end when it does not land whole, so that a full disk
  // leaves no half line for the next run to glue onto.
  bool ok = EscribirTodo(fd, datos);
  std::string motivo = ok ? std::string() : Motivo();
  if (!ok) static_cast<void>(::ftruncate(fd, st.st_size));
  if (::close(fd) != 0 && ok) {
    ok = false;
    motivo = Motivo();
  }
  if (!ok) throw error(motivo);
}

void ComprobarSalidaDistinta(const std::string& salida, const std::vector<std::string>& entradas) {
  if (salida.empty()) return;
  struct stat s {};
  const bool existe = ::stat(salida.c_str(), &s) == 0;
  const auto normal = std::filesystem::path(salida).lexically_normal();
  for (const std::string& e : entradas) {
    if (e.empty()) continue;
    struct stat st {};
    const bool mismo = std::filesystem::path(e).lexically_normal() == normal ||
                       (existe && ::stat(e.c_str(), &st) == 0 && st.st_dev == s.st_dev && st.st_ino == s.st_ino);
    if (mismo)
      throw ErrorES("El fichero de salida \"" + salida + "\" es el mismo que el de entrada \"" + e +
                    "\": escribirlo lo destruiría; elija otro nombre");
  }
}

std::FILE* AbrirFicheroNormal(const std::string& ruta) {
  // Non-blocking, so that a FIFO without a writer is refused instead of waited for.
  const int fd = ::open(ruta.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat st {};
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
  struct stat st {};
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
  struct stat st {};
  if (::fstat(::fileno(f_), &st) != 0) {
    std::fclose(f_);
    f_ = nullptr;
    throw ErrorES("No se puede leer el fichero \"" + ruta + "\"");
  }
  total_ = static_cast<uint64_t>(st.st_size) / TAM_REGISTRO;
  sobrantes_ = static_cast<uint64_t>(st.st_size) % TAM_REGISTRO;
}

LectorRegistros::~LectorRegistros() {
  if (f_) std::fclose(f_);
}

bool LectorRegistros::Leer(t_celda& registro) {
  if (leidos_ >= total_) return false;
  if (siguiente_ == en_bloque_) {
    constexpr uint64_t REGISTROS_BLOQUE = 4096;
    const std::size_t pedidos = std::size_t(std::min(REGISTROS_BLOQUE, total_ - leidos_));
    if (bloque_.size() < pedidos) bloque_.resize(pedidos);
    en_bloque_ = std::fread(bloque_.data(), TAM_REGISTRO, pedidos, f_);
    siguiente_ = 0;
    if (en_bloque_ == 0) {
      if (std::ferror(f_)) throw ErrorES("No se puede leer el fichero \"" + ruta_ + "\"");
      return false;
    }
  }
  registro = bloque_[siguiente_++];
  ++leidos_;
  return true;
}
