/*
 * Turns a file request into a modal Qt dialog and a text into a modal message box. DialogoFichero
 * packs a description and a pattern into a request; PrepararDialogo translates it for QFileDialog
 * through FiltrosQt, and Elegir runs the dialog and returns a full path or nothing. A choice also
 * moves the process's current directory, so the order of dialogs affects what relative paths mean
 * afterwards.
 */
#include "ui/comun/Dialogos.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QTreeView>
#include <QMessageBox>

#include "model/ErrorUsuario.h"
#include "model/Fichero.h"
#include "ui/comun/Aplicacion.h"

QStringList FiltrosQt(const QString& filtro) {
  QStringList r;
  const QStringList partes = filtro.split('|');
  // Steps over whole pairs, so a last part without patterns is dropped: "Mapa|*.mpc|Otros" gives
  // just "Mapa (*.mpc)", and an empty filter gives an empty list.
  for (qsizetype i = 0; i + 1 < partes.size(); i += 2) {
    QString patrones = partes[i + 1];
    patrones.replace(';', ' ');
    r << partes[i] + " (" + patrones + ")";
  }
  return r;
}

QString TTiposFichero::type(const QFileInfo& info) const {
  if (info.isFile()) {
    const QString ext = info.suffix().toLower();
    if (ext == "mpc") return "Mapa";
    if (ext == "sol") return "Soluciones";
    if (ext == "eve") return "Eventos";
  }
  return QFileIconProvider::type(info);
}

void PrepararDialogo(QFileDialog& dlg, const t_dialogo_fichero& d, const TTiposFichero& tipos) {
  dlg.setWindowTitle(d.titulo);
  dlg.setDirectory(d.carpeta);
  // Comes before the search for the tree view below, which exists only in Qt's own dialog.
  dlg.setOption(QFileDialog::DontUseNativeDialog);
  dlg.setOption(QFileDialog::ReadOnly, false);
  // The dialog keeps this pointer without owning it, so `tipos` has to outlive `dlg`.
  dlg.setIconProvider(const_cast<TTiposFichero*>(&tipos));
  dlg.setNameFilters(FiltrosQt(d.filtro));
  // "*.mpc", ".mpc" and "mpc" all end up as "mpc".
  QString ext = d.extension;
  if (ext.startsWith("*."))
    ext = ext.mid(2);
  else if (ext.startsWith('.'))
    ext = ext.mid(1);
  dlg.setDefaultSuffix(ext);
  if (d.guardar) {
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setFileMode(QFileDialog::AnyFile);
    if (!d.nombre.isEmpty()) dlg.selectFile(d.nombre);
  } else {
    dlg.setAcceptMode(QFileDialog::AcceptOpen);
    dlg.setFileMode(d.debe_existir ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  }
  // Sizes, types and dates whole: the columns follow their contents, the name takes the rest.
  if (auto* detalle = dlg.findChild<QTreeView*>("treeView")) {
    QHeaderView* cabecera = detalle->header();
    cabecera->setStretchLastSection(false);
    cabecera->setSectionResizeMode(QHeaderView::ResizeToContents);
    cabecera->setSectionResizeMode(0, QHeaderView::Stretch);
  }
}

std::optional<QString> DialogosFicheroQt::Elegir(QWidget* padre, const t_dialogo_fichero& d) {
  const TTiposFichero tipos;  // outlives the dialog
  QFileDialog dlg(padre);
  PrepararDialogo(dlg, d, tipos);
  if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return std::nullopt;
  const QString elegido = QFileInfo(dlg.selectedFiles().first()).absoluteFilePath();
  QDir::setCurrent(QFileInfo(elegido).absolutePath());
  return elegido;
}

void MensajesQt::Mostrar(const std::string& texto) {
  // The QPointer turns null if the parent window has been destroyed, and the box then opens
  // without a parent.
  QMessageBox caja(QMessageBox::NoIcon, TITULO_APLICACION, QString::fromStdString(texto), QMessageBox::Ok,
                   padre_.data());
  caja.exec();
}

std::string TextoError(const std::exception& e) {
  // A user error is shown in its own words; other failures except lack of memory get the "Error: "
  // prefix.
  if (dynamic_cast<const ErrorUsuario*>(&e)) return e.what();
  if (dynamic_cast<const std::bad_alloc*>(&e)) return TEXTO_SIN_MEMORIA;
  return std::string("Error: ") + e.what();
}

t_dialogo_fichero DialogoFichero(const QString& titulo, const QString& descripcion, const QString& patron, bool guardar,
                                 bool debe_existir) {
  t_dialogo_fichero d;
  d.titulo = titulo;
  d.filtro = descripcion + "|" + patron;
  d.extension = patron;
  d.guardar = guardar;
  d.debe_existir = debe_existir;
  return d;
}

t_dialogo_fichero DialogoAbrirMapa() {
  return DialogoFichero("Seleccione un Fichero de Mapa para Cargar", "Fichero de Mapa KOLV", "*.mpc", false, true);
}
