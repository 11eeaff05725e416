// Recovery copies: while a map has unsaved changes its copy is kept in the user's data folder, so
// that a program that did not end (a crash, a power cut) loses at most a minute of work. Each copy
// is the map file itself, a companion file with the path of the map it belongs to, and a lock held
// while its program runs.
#pragma once

#include <QDateTime>
#include <QLockFile>
#include <QString>
#include <memory>
#include <vector>

#include "model/Simulador.h"

class TRecuperacion {
 public:
  // `carpeta` empty: "recuperacion" in the application's data folder.
  explicit TRecuperacion(QString carpeta = {});
  ~TRecuperacion();

  const QString& Carpeta() const { return carpeta_; }
  // The copy of this program, if it has written one.
  const QString& Copia() const { return copia_; }

  // Writes, whole or not at all, the copy of `mapa`, which belongs to `fichero` (empty: a map
  // never saved). Throws ErrorES when it cannot.
  void Guardar(const t_tablero& mapa, const QString& fichero);
  // Removes this program's copy.
  void Borrar();

  struct t_copia {
    QString copia;    // the map file of the copy
    QString fichero;  // the map it belongs to; empty for a map never saved
    QDateTime fecha;  // when it was written
  };
  // Copies whose program has ended without removing them, oldest first.
  std::vector<t_copia> Abandonadas() const;
  static void Descartar(const t_copia& c);

 private:
  QString carpeta_;
  QString copia_;
  QString fichero_;
  std::unique_ptr<QLockFile> cierre_;
};
