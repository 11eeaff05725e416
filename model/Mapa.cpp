/*
 * Maps go to and from disk as equal-sized cell records, the first holding the columns in x and the
 * rows in y. The reader checks that record on construction, before a grid is sized, and then pairs
 * each later record with a running row and column. Writing builds the whole content in memory
 * before the file is touched.
 */
#include "model/Mapa.h"

#include <cstring>

#include "model/Tipos.h"

bool DimensionesValidas(int32_t filas, int32_t columnas) {
  return filas >= 1 && filas <= MAX_DIMENSION_MAPA && columnas >= 1 && columnas <= MAX_DIMENSION_MAPA &&
         int64_t(filas) * columnas <= MAX_CELDAS_MAPA;
}

LectorMapa::LectorMapa(const std::string& ruta) : lector_(ruta) {
  t_celda tam{};
  if (!lector_.Leer(tam)) throw MapaNoValido();
  columnas_ = tam.x;
  filas_ = tam.y;
  if (!DimensionesValidas(filas_, columnas_)) throw MapaNoValido();
}

bool LectorMapa::Siguiente(t_celda& celda, int32_t& fila, int32_t& columna) {
  if (!lector_.Leer(celda)) return false;
  fila = fila_;
  columna = columna_;
  // The position moves on after it is handed out: with 3 columns and 2 rows, the sixth record gets
  // row 1, column 2 and the seventh row 0, column 0.
  if (++columna_ == columnas_) {
    columna_ = 0;
    if (++fila_ == filas_) fila_ = 0;
  }
  return true;
}

std::string BytesMapa(const t_tablero& tablero) {
  const int32_t filas = static_cast<int32_t>(tablero.size());
  const int32_t columnas = filas ? static_cast<int32_t>(tablero[0].size()) : 0;
  std::string out;
  out.reserve(TAM_REGISTRO * (1 + std::size_t(filas) * std::size_t(columnas)));
  t_celda tam{};
  std::memset(&tam, 0, sizeof tam);
  tam.x = columnas;
  tam.y = filas;
  out.append(BytesDe(tam));
  for (const auto& fila : tablero)
    for (const auto& c : fila) out.append(BytesDe(c));
  return out;
}

void EscribirMapa(const std::string& ruta, const t_tablero& tablero) {
  EscribirFicheroSeguro(ruta, BytesMapa(tablero));
}

t_tablero LeerTablero(const std::string& ruta) {
  LectorMapa lector(ruta);
  // With too few records the remaining cells stay zero-filled; surplus ones overwrite from the
  // first cell on.
  t_tablero t = NuevoTablero(lector.Filas(), lector.Columnas());
  t_celda c;
  int32_t f, col;
  while (lector.Siguiente(c, f, col)) t[f][col] = c;
  return t;
}
