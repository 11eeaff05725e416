// Map files: loading into the editor and saving with the events template beside the map.
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QRadioButton>
#include <filesystem>

#include "model/Fichero.h"
#include "ui/main/FrmMapaKOLV.h"
#include "model/Mapa.h"
#include "model/PlantillaEventos.h"

// Moves maps between disk and the editor. Loading reads the records into memory, clears or resizes
// the board, then copies and draws them and starts a new history. Saving writes the board, marks
// the history clean and creates an events template when there is none. Cancelling a file dialog
// leaves map and file name unchanged.
t_dialogo_fichero TfrmMapaKOLV::dlgAbrirMapa() { return DialogoAbrirMapa(); }

t_dialogo_fichero TfrmMapaKOLV::dlgGuardarMapa() {
  return DialogoFichero("Guardar Fichero de Mapa", "Fichero de Mapa KOLV", "*.mpc", true, false);
}

void TfrmMapaKOLV::PonerCaption() {
  if (doc_.fichero_mapa.isEmpty())
    setWindowTitle(CAPTION_BASE);
  else
    setWindowTitle(QString(CAPTION_BASE) + " - [" + doc_.fichero_mapa + "]");
}

void TfrmMapaKOLV::CargarMapaEnEditor(const QString& nombre) {
  // The whole file is read before the map changes: a file that cannot be read, or one the
  // reader refuses, leaves the map on screen as it was.
  LectorMapa lector(nombre.toStdString());
  std::vector<t_celda> registros;
  // The limit keeps a huge record count announced by the file from reserving memory by itself.
  registros.reserve(static_cast<std::size_t>(std::min<uint64_t>(lector.RegistrosCelda(), MAX_CELDAS_MAPA)));
  std::vector<std::pair<int32_t, int32_t>> lugares;
  lugares.reserve(registros.capacity());
  t_celda c;
  int32_t f, col;
  while (lector.Siguiente(c, f, col)) {
    registros.push_back(c);
    lugares.emplace_back(f, col);
  }

  const int32_t C = lector.Columnas();
  const int32_t R = lector.Filas();
  if (C == doc_.mapa_columnas && R == doc_.mapa_filas) {
    LimpiarMapa();
  } else {
    doc_.mapa_filas = R;
    doc_.mapa_columnas = C;
    // The row count alone picks the size button and radius: 32 rows give the 30x30 button and
    // radius 12. Between the ranges, as with 25 rows, both stay as they were.
    if (R >= 10 && R <= 14) {
      rbtn10x10_->setChecked(true);
      doc_.radio_hex = 34;
    } else if (R >= 15 && R <= 20) {
      rbtn15x15_->setChecked(true);
      doc_.radio_hex = 22;
    } else if (R >= 30 && R <= 35) {
      rbtn30x30_->setChecked(true);
      doc_.radio_hex = 12;
    } else if (R >= 45 && R <= 50) {
      rbtn45x45_->setChecked(true);
      doc_.radio_hex = 8;
    }
    TextoDimensiones();
    PrepararMapa();
  }
  for (std::size_t k = 0; k < registros.size(); ++k) {
    // Cells without a record keep the unedited height given when the board was emptied.
    doc_.mapa[lugares[k].first][lugares[k].second] = registros[k];
    DibujarCelda(registros[k]);
  }
  DibujarUnidades();
  MapaHEX_->RefreshMap();
  // Has to follow LimpiarMapa or PrepararMapa, since both switch this mode off. The loaded map
  // then ignores painting until the user leaves it.
  chkModoInfo_->setChecked(true);
  doc_.fichero_mapa = nombre;
  PonerCaption();
  EmpezarHistorialNuevo();
}

void TfrmMapaKOLV::EscribirMapa(const QString& nombre) {
  const std::string ruta = nombre.toStdString();
  ::EscribirMapa(ruta, doc_.mapa);
  const t_datos_plantilla_eventos datos = DatosPlantillaEventos(doc_.mapa);
  doc_.fichero_mapa = nombre;
  PonerCaption();
  // Reached only if writing the map did not throw; otherwise the changes still count as unsaved.
  doc_.historial.setClean();
  // Beside the map in name, in the current directory in place (the save dialog's folder). An
  // events file already there is the user's scenario: saving the map again never replaces it.
  const std::string nombre_mapa = NombreSinDirectorio(ruta);
  const std::string eventos = CambiarExtension(nombre_mapa, ".eve");
  std::error_code error;
  // With the error code, a failed check does not throw. The result is then unknown, so nothing is
  // written over what may exist.
  const bool existe = std::filesystem::exists(eventos, error);
  if (error) {
    mensajes_->Mostrar("Fichero Guardado Correctamente (no se ha podido comprobar si existe el fichero de eventos " +
                       eventos + ": no se ha escrito)");
    return;
  }
  if (existe) {
    mensajes_->Mostrar("Fichero Guardado Correctamente (ya existía el fichero de eventos " + eventos +
                       ": se ha conservado sin cambios)");
    return;
  }
  EscribirPlantillaEventos(eventos, nombre_mapa, datos);
  mensajes_->Mostrar("Fichero Guardado Correctamente (se ha creado el fichero de eventos)");
}

void TfrmMapaKOLV::btnCargarMapaClick() {
  // The question about unsaved changes comes before the file dialog.
  if (!ConfirmarDescarte()) return;
  t_dialogo_fichero d = dlgAbrirMapa();
  d.carpeta = QDir::currentPath();
  const auto elegido = dialogos_->Elegir(this, d);
  if (!elegido) return;
  CargarMapaEnEditor(*elegido);
  mensajes_->Mostrar("Mapa cargado correctamente");
}

void TfrmMapaKOLV::GuardarMapaEnSuFichero() {
  if (doc_.fichero_mapa.isEmpty())
    btnGuardarMapaClick();
  else
    EscribirMapa(doc_.fichero_mapa);
}

void TfrmMapaKOLV::btnGuardarMapaClick() {
  t_dialogo_fichero d = dlgGuardarMapa();
  d.carpeta = QDir::currentPath();
  // Offers only the file name; the folder is the current one.
  if (!doc_.fichero_mapa.isEmpty()) d.nombre = QFileInfo(doc_.fichero_mapa).fileName();
  const auto elegido = dialogos_->Elegir(this, d);
  if (!elegido) return;
  EscribirMapa(*elegido);
}
