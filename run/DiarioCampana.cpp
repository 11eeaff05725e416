/*
 * Keeps an append-only file of JSON records, one per line, and reads it back. The constructor
 * opens the descriptor and the other methods use it until the destructor closes it. Anotar writes
 * under the mutex and counts what is not yet synced; a full batch or an elapsed interval makes it
 * sync, and the destructor covers the remainder. LeerDiario needs no open journal: it works from
 * the path alone and keeps the lines that parse as objects.
 */
#include "run/DiarioCampana.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

#include <nlohmann/json.hpp>

#include "model/Fichero.h"

namespace {

// A sync at most this often, or after this many runs, whichever comes first.
constexpr auto kIntervalo = std::chrono::seconds(1);
constexpr int64_t kLote = 256;

ErrorES ErrorDiario(const std::string& ruta, int error) {
  return ErrorES("No se puede escribir el diario de la campaña \"" + ruta + "\": " + MotivoErrno(error));
}

}  // namespace

t_diario_campana::t_diario_campana(const std::string& ruta) : ruta_(ruta), ultima_(std::chrono::steady_clock::now()) {
  // O_APPEND puts each write at the current end of the file, O_NOFOLLOW refuses a symbolic link as
  // the last component, and O_NONBLOCK makes opening a FIFO without a reader fail instead of
  // hanging.
  fd_ = ::open(ruta.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd_ < 0) throw ErrorDiario(ruta, errno);
  struct stat st {};
  // Checked on the open descriptor, so the answer is about the file that will be written. It is
  // closed by hand because a constructor that throws does not run the destructor.
  if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd_);
    throw ErrorES("El diario de la campaña \"" + ruta + "\" no es un fichero normal");
  }
}

t_diario_campana::~t_diario_campana() {
  if (sin_sincronizar_ > 0) {
    ::syncfs(fd_);
    ::fdatasync(fd_);
  }
  ::close(fd_);
}

void t_diario_campana::Anotar(const t_json& registro) {
  const std::string linea = registro.dump() + "\n";
  bool sincronizar = false;
  {
    std::lock_guard<std::mutex> l(m_);
    // The length before this record, to cut back to if a write fails halfway.
    const off_t antes = ::lseek(fd_, 0, SEEK_END);
    std::string_view resto = linea;
    while (!resto.empty()) {
      const ssize_t n = ::write(fd_, resto.data(), resto.size());
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        // Saved first, since ftruncate may change errno.
        const int e = errno;
        // No half line for the next record to glue onto.
        if (antes >= 0) static_cast<void>(::ftruncate(fd_, antes));
        throw ErrorDiario(ruta_, e);
      }
      // write may take only part of the line; the loop goes on with the rest.
      resto.remove_prefix(std::size_t(n));
    }
    ++sin_sincronizar_;
    const auto ahora = std::chrono::steady_clock::now();
    // Tested only when a record arrives: the 256th since the last sync triggers one, or the first
    // to come a second or more after it.
    if (sin_sincronizar_ >= kLote || ahora - ultima_ >= kIntervalo) {
      sincronizar = true;
      sin_sincronizar_ = 0;
      ultima_ = ahora;
    }
  }
  // Outside the lock: the other runs go on recording while the disk catches up.
  if (sincronizar && (::syncfs(fd_) != 0 || ::fdatasync(fd_) != 0)) throw ErrorDiario(ruta_, errno);
}

void t_diario_campana::Sincronizar() {
  std::lock_guard<std::mutex> l(m_);
  if (::syncfs(fd_) != 0 || ::fdatasync(fd_) != 0) throw ErrorDiario(ruta_, errno);
  sin_sincronizar_ = 0;
  ultima_ = std::chrono::steady_clock::now();
}

std::vector<t_json> LeerDiario(const std::string& ruta) {
  std::vector<t_json> r;
  std::FILE* f = AbrirFicheroNormal(ruta);
  if (!f) return r;
  std::string linea;
  for (int c; (c = std::fgetc(f)) != EOF;) {
    if (c != '\n') {
      linea.push_back(char(c));
      continue;
    }
    // With exceptions off, a bad or empty line gives a discarded value instead of throwing.
    t_json j = t_json::parse(linea, nullptr, false);
    if (!j.is_discarded() && j.is_object()) r.push_back(std::move(j));
    linea.clear();
  }
  std::fclose(f);
  // A last line without its end is a record cut short: left out.
  return r;
}
