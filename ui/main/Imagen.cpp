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
  chkVerImagen->setChecked(false);
  const QString nombre = QFileInfo(*elegido).fileName();
  MapaHEX->SetMapImageName(nombre);
  edImagenFondo->setText(nombre);
}

void TfrmMapaKOLV::VolverAMapaLiso() {
  const QSignalBlocker bloqueo(chkVerImagen);
  chkVerImagen->setChecked(false);
  MapaHEX->SetNoMapImage(true);
  PrepararRejilla(false);
  RepintarTodo();
}

void TfrmMapaKOLV::chkVerImagenClick() {
  if (MapaHEX->MapImageName().isEmpty()) {
    // Without an image the box stays clear: checked, it would stop every cell from being painted.
    if (chkVerImagen->isChecked()) {
      const QSignalBlocker bloqueo(chkVerImagen);
      chkVerImagen->setChecked(false);
    }
    return;
  }
  if (chkVerImagen->isChecked()) {
    t_estado_mapa antes = EstadoMapa();
    try {
      MapaHEX->SetNoMapImage(false);
    } catch (...) {
      VolverAMapaLiso();
      throw;
    }
    const int32_t filas = MapaHEX->HexRows();
    const int32_t columnas = MapaHEX->HexColumns();
    if (!DimensionesValidas(filas, columnas)) {
      VolverAMapaLiso();
      throw ErrorES("La imagen de fondo \"" + MapaHEX->MapImageName().toStdString() +
                    "\" no da una rejilla de mapa válida con el radio " + std::to_string(radio_hex));
    }
    const bool otro_tamano = filas != mapa_filas || columnas != mapa_columnas;
    mapa_filas = filas;
    mapa_columnas = columnas;
    radio_hex = MapaHEX->HexRadius();
    if (otro_tamano) {
      t_tablero nuevo(mapa_filas);
      for (int32_t i = 0; i < mapa_filas; ++i) {
        nuevo[i].assign(mapa_columnas, CeldaVacia());
        if (i < static_cast<int32_t>(mapa.size())) {
          const int32_t n = std::min<int32_t>(mapa_columnas, static_cast<int32_t>(mapa[i].size()));
          std::copy(mapa[i].begin(), mapa[i].begin() + n, nuevo[i].begin());
        }
      }
      mapa = std::move(nuevo);
    }
    TextoDimensiones();
    DibujarBordesUnidades(3);
    RegistrarCambioMapa("Ver Imagen", std::move(antes));
  } else {
    MapaHEX->SetNoMapImage(true);
    for (const auto& fila : mapa)
      for (const t_celda& c : fila) DibujarCelda(c);
    DibujarUnidades();
  }
  MapaHEX->RefreshMap();
}
