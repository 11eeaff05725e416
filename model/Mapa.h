// Map files: a size record (columns, rows) and the cells row by row, 40-byte records.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "model/Fichero.h"
#include "model/Simulador.h"

// Largest map either reader accepts: no table is ever sized from a value beyond these.
constexpr int32_t MAX_DIMENSION_MAPA = 4096;
constexpr int64_t MAX_CELDAS_MAPA = 1048576;

inline const char* const TEXTO_MAPA_NO_VALIDO = "El fichero de mapa no es válido";

// A map file that is empty or whose size record is out of range.
class MapaNoValido : public ErrorES {
 public:
  MapaNoValido() : ErrorES(TEXTO_MAPA_NO_VALIDO) {}
};

// The one reader of map files, shared by the run and the editor: it checks the size record before
// anything is built, then hands out the cells with their grid position, wrapping around after the
// last cell as the format requires.
class LectorMapa {
 public:
  // Throws ErrorES when the file cannot be opened, MapaNoValido when it is empty or its size is out of range.
  explicit LectorMapa(const std::string& ruta);

  int32_t Columnas() const { return columnas_; }
  int32_t Filas() const { return filas_; }
  // Number of cell records in the file (beyond the size record).
  uint64_t RegistrosCelda() const { return lector_.Total() - 1; }

  // Next cell record and the grid place it goes to; false at the end of the file.
  bool Siguiente(t_celda& celda, int32_t& fila, int32_t& columna);

 private:
  LectorRegistros lector_;
  int32_t columnas_ = 0;
  int32_t filas_ = 0;
  int32_t fila_ = 0;
  int32_t columna_ = 0;
};

// True when the dimensions are ones the readers accept.
bool DimensionesValidas(int32_t filas, int32_t columnas);

// The bytes of a map file for a grid (size record, then every cell as it stands in memory).
std::string BytesMapa(const t_tablero& tablero);
// Writes a map file whole (temporary file, then renamed over the old one).
void EscribirMapa(const std::string& ruta, const t_tablero& tablero);

// Reads a whole map file into a grid (no mark handling); the editor and the tools use it.
t_tablero LeerTablero(const std::string& ruta);
