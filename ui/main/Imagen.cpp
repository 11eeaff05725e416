// The background image: choosing it and showing the map over it with the grid fitted to it.
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QSignalBlocker>

#include "model/Fichero.h"
#include "ui/main/FrmMapaKOLV.h"
#include "model/Mapa.h"

t_dialogo_fichero TfrmMapaKOLV::dlgAbrirImagen() {
  return DialogoFichero("Seleccione una Imagen de Fondo del Mapa", "Fichero de Imagen de Fondo", "*.bmp", false, true);
}

void TfrmMapaKOLV::btnImagenFondoClick() {
  t_dialogo_fichero d = dlgAbrirImagen();
  d.carpeta = QDir::currentPath();
  const auto elegido = dialogos_->Elegir(this, d);
  if (!elegido) return;
  // Back to the plain map before the name changes: over the image, a new name would load the
  // new image at once and fit the grid to it behind the map's back.
  chkVerImagen_->setChecked(false);
  const QString nombre = QFileInfo(*elegido).fileName();
  MapaHEX_->SetMapImageName(nombre);
  edImagenFondo_->setText(nombre);
}

void TfrmMapaKOLV::VolverAMapaLiso() {
  const QSignalBlocker bloqueo(chkVerImagen_);
  chkVerImagen_->setChecked(false);
  MapaHEX_->SetNoMapImage(true);
  PrepararRejilla(false);
  RepintarTodo();
}

void TfrmMapaKOLV::chkVerImagenClick() {
  if (MapaHEX_->MapImageName().isEmpty()) {
    // Without an image the box stays clear: checked, it would stop every cell from being painted.
    if (chkVerImagen_->isChecked()) {
      const QSignalBlocker bloqueo(chkVerImagen_);
      chkVerImagen_->setChecked(false);
    }
    return;
  }
  if (chkVerImagen_->isChecked()) {
    t_estado_mapa antes = EstadoMapa();
    try {
      MapaHEX_->SetNoMapImage(false);
    } catch (...) {
      VolverAMapaLiso();
      throw;
    }
    const int32_t filas = MapaHEX_->HexRows();
    const int32_t columnas = MapaHEX_->HexColumns();
    if (!DimensionesValidas(filas, columnas)) {
      VolverAMapaLiso();
      throw ErrorES("La imagen de fondo \"" + MapaHEX_->MapImageName().toStdString() +
                    "\" no da una rejilla de mapa válida con el radio " + std::to_string(doc_.radio_hex));
    }
    const bool otro_tamano = filas != doc_.mapa_filas || columnas != doc_.mapa_columnas;
    doc_.mapa_filas = filas;
    doc_.mapa_columnas = columnas;
    doc_.radio_hex = MapaHEX_->HexRadius();
    if (otro_tamano) {
      t_tablero nuevo(doc_.mapa_filas);
      for (int32_t i = 0; i < doc_.mapa_filas; ++i) {
        nuevo[i].assign(doc_.mapa_columnas, CeldaVacia());
        if (i < static_cast<int32_t>(doc_.mapa.size())) {
          const int32_t n = std::min<int32_t>(doc_.mapa_columnas, static_cast<int32_t>(doc_.mapa[i].size()));
          std::copy(doc_.mapa[i].begin(), doc_.mapa[i].begin() + n, nuevo[i].begin());
        }
      }
      doc_.mapa = std::move(nuevo);
    }
    TextoDimensiones();
    DibujarBordesUnidades(3);
    RegistrarCambioMapa("Ver Imagen", std::move(antes));
  } else {
    MapaHEX_->SetNoMapImage(true);
    for (const auto& fila : doc_.mapa)
      for (const t_celda& c : fila) DibujarCelda(c);
    DibujarUnidades();
  }
  MapaHEX_->RefreshMap();
}
