// Files: the project's input/output error, the safe whole-file writer, the 40-byte record reader.
#pragma once

#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "model/ErrorUsuario.h"
#include "model/Simulador.h"

// An input/output failure, carrying the Spanish text that the user sees.
class ErrorES : public ErrorUsuario {
 public:
  using ErrorUsuario::ErrorUsuario;
};

// What the user is told when memory runs out (std::bad_alloc), wherever it happens.
inline constexpr const char* TEXTO_SIN_MEMORIA = "No hay memoria suficiente para completar la operación";

// The reason of a failed system call (an errno value) in Spanish words.
std::string MotivoErrno(int error);

// Replaces (or creates) a file whole: written to a temporary file in the same folder, flushed to
// disk and renamed over the target only when complete, so a failed write leaves the old file as it was.
void EscribirFicheroSeguro(const std::string& ruta, std::string_view datos);

// Writes a file into a folder that only this writer fills and that is renamed whole once complete
// (a run's temporary folder): no temporary copy and no flush to disk, whose durability the caller
// owns (for a campaign, its journal's batched sync).
void EscribirFicheroNuevo(const std::string& ruta, std::string_view datos);

// Appends text to a file, creating it when missing. The text lands whole or not at all.
void AnadirAFichero(const std::string& ruta, std::string_view datos);

// Refuses an output that is one of the inputs (the same path, or the same file through a link, a
// hard link or another spelling), which writing it would destroy. Empty names are left out.
void ComprobarSalidaDistinta(const std::string& salida, const std::vector<std::string>& entradas);

// Opens a file for reading, refusing at once anything that is not a regular file (a folder, a FIFO
// that would block, a device that never ends); nullptr with errno set when it cannot be opened or
// is a folder (EISDIR).
std::FILE* AbrirFicheroNormal(const std::string& ruta);

// Whole content of a (small, text) file.
std::string LeerFicheroTexto(const std::string& ruta);

bool ExisteFichero(const std::string& ruta);

// The name without directory and without its last extension ("a/b.c.mpc" -> "b.c").
std::string NombreSinExtension(const std::string& ruta);
// The name without directory.
std::string NombreSinDirectorio(const std::string& ruta);
// The path with its last extension (after the last '/') replaced; `ext` includes the dot.
std::string CambiarExtension(const std::string& ruta, const std::string& ext);

// Sequential reader of 40-byte records; a trailing partial record is ignored.
class LectorRegistros {
 public:
  explicit LectorRegistros(const std::string& ruta);
  ~LectorRegistros();
  LectorRegistros(const LectorRegistros&) = delete;
  LectorRegistros& operator=(const LectorRegistros&) = delete;

  // Number of whole records in the file.
  uint64_t Total() const { return total_; }
  // Bytes after the last whole record.
  uint64_t Sobrantes() const { return sobrantes_; }
  // Reads the next record; false at the end of the file.
  bool Leer(t_celda& registro);

 private:
  std::FILE* f_ = nullptr;
  std::string ruta_;
  uint64_t total_ = 0;
  uint64_t sobrantes_ = 0;
  uint64_t leidos_ = 0;
  // Records are read a block at a time: one call per record made reading a large map slow.
  std::vector<t_celda> bloque_;
  std::size_t en_bloque_ = 0, siguiente_ = 0;
};

// Bytes of records, for writers.
inline std::string_view BytesDe(const t_celda& c) { return {reinterpret_cast<const char*>(&c), sizeof c}; }
