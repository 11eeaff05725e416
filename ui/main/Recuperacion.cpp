/*
 * Keeps a recovery copy of the open map on disk and finds the copies that ended programs left
 * behind. Guardar takes the lock of a name, writes the map and then the companion with its path;
 * further calls for the same `fichero` write over that copy. Borrar gives the copy up, and
 * Abandonadas tells live copies from abandoned ones by trying their locks.
 */
#include "ui/main/Recuperacion.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>

#include "model/Fichero.h"
#include "model/Mapa.h"

namespace {

const char* const ORIGEN = ".origen";
const char* const CIERRE = ".lock";

QString NombreDeCopia(const QString& fichero) {
  return fichero.isEmpty() ? QString("sin nombre.mpc") : QFileInfo(fichero).fileName();
}

// The companion goes first because Abandonadas searches by it: a removal cut short leaves a map
// file that is not listed.
void BorrarCopia(const QString& copia) {
  QFile::remove(copia + ORIGEN);
  QFile::remove(copia);
}

}  // namespace

TRecuperacion::TRecuperacion(QString carpeta) : carpeta_(std::move(carpeta)) {
  if (carpeta_.isEmpty())
    carpeta_ = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/recuperacion";
}

// Destroying cierre_ releases the lock, but the copy stays on disk unless Borrar ran before.
TRecuperacion::~TRecuperacion() = default;

void TRecuperacion::Guardar(const t_tablero& mapa, const QString& fichero) {
  if (copia_.isEmpty() || fichero != fichero_) {
    Borrar();
    if (!QDir().mkpath(carpeta_))
      throw ErrorES("No se puede crear la carpeta de copias de recuperación \"" + carpeta_.toStdString() + "\"");
    // Another program running may hold a copy of a map of the same name.
    const QString nombre = NombreDeCopia(fichero);
    // For "valle.mpc" the names tried are "valle.mpc", "valle.mpc (2)" and so on up to 101.
    for (int n = 1;; ++n) {
      const QString copia = QDir(carpeta_).filePath(n == 1 ? nombre : QString("%1 (%2)").arg(nombre).arg(n));
      auto cierre = std::make_unique<QLockFile>(copia + CIERRE);
      // Zero means a lock never goes stale by age, however long its program runs.
      cierre->setStaleLockTime(0);
      if (cierre->tryLock(0)) {
        copia_ = copia;
        cierre_ = std::move(cierre);
        break;
      }
      if (n > 100)
        throw ErrorES("No se puede reservar una copia de recuperación en \"" + carpeta_.toStdString() + "\"");
    }
    fichero_ = fichero;
  }
  ::EscribirMapa(copia_.toStdString(), mapa);
  EscribirFicheroSeguro((copia_ + ORIGEN).toStdString(), fichero.toStdString());
}

void TRecuperacion::Borrar() {
  if (copia_.isEmpty()) return;
  BorrarCopia(copia_);
  cierre_.reset();
  copia_.clear();
  fichero_.clear();
}

std::vector<TRecuperacion::t_copia> TRecuperacion::Abandonadas() const {
  std::vector<t_copia> r;
  const QDir dir(carpeta_);
  for (const QFileInfo& origen : dir.entryInfoList({QString("*") + ORIGEN}, QDir::Files)) {
    const QString copia = origen.filePath().chopped(int(std::strlen(ORIGEN)));
    if (copia == copia_ || !QFileInfo(copia).isFile()) continue;
    // A lock still held belongs to a program that is running; that of one ended can be taken.
    QLockFile cierre(copia + CIERRE);
    cierre.setStaleLockTime(0);
    if (!cierre.tryLock(0)) continue;
    QFile f(origen.filePath());
    if (!f.open(QIODevice::ReadOnly)) continue;
    r.push_back({copia, QString::fromUtf8(f.readAll()), QFileInfo(copia).lastModified()});
  }
  std::sort(r.begin(), r.end(), [](const t_copia& a, const t_copia& b) { return a.fecha < b.fecha; });
  return r;
}

void TRecuperacion::Descartar(const t_copia& c) { BorrarCopia(c.copia); }
