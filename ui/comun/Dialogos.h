// The modal boxes of the windows, behind small interfaces so that tests can answer them:
// messages go through IMensajes (the engine's message interface), file choices through
// IDialogosFichero. The real ones are modal Qt dialogs.
#pragma once

#include <QFileDialog>
#include <QFileIconProvider>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <exception>
#include <optional>

#include "model/Mensajes.h"

// One use of a file dialog.
struct t_dialogo_fichero {
  QString titulo;
  QString filtro;            // as "Fichero de Mapa KOLV|*.mpc" (description|patterns, pairs joined by '|')
  QString extension;         // default extension, as "*.mpc"; added to a typed name that has none
  QString carpeta;           // initial folder
  QString nombre;            // file name offered at first (save dialogs), none when empty
  bool guardar = false;      // a save dialog (else an open dialog)
  bool debe_existir = true;  // the chosen file must exist (open dialogs only)
};

// A dialog for one kind of file: filter "descripcion|patron", default extension patron (as "*.mpc").
t_dialogo_fichero DialogoFichero(const QString& titulo, const QString& descripcion, const QString& patron, bool guardar,
                                 bool debe_existir);
// Opening a map file, in every window that does.
t_dialogo_fichero DialogoAbrirMapa();

class IDialogosFichero {
 public:
  virtual ~IDialogosFichero() = default;
  // The chosen file as a full path, or nothing when the user cancels.
  virtual std::optional<QString> Elegir(QWidget* padre, const t_dialogo_fichero& d) = 0;
};

// The type column of the file dialogs names the program's files, whatever the desktop's type
// database calls their extensions.
class TTiposFichero : public QFileIconProvider {
 public:
  QString type(const QFileInfo& info) const override;
};

// Title, folder, filters, default extension and mode of `d` on a non-native dialog.
void PrepararDialogo(QFileDialog& dlg, const t_dialogo_fichero& d, const TTiposFichero& tipos);

// Non-native Qt file dialogs. Like the platform's dialogs, a choice makes the chosen file's
// folder the process's current directory (run reports are written there).
class DialogosFicheroQt : public IDialogosFichero {
 public:
  std::optional<QString> Elegir(QWidget* padre, const t_dialogo_fichero& d) override;
};

// A modal message box with one OK button over `padre`, titled with the application's name.
// Only for the thread of the windows.
class MensajesQt : public IMensajes {
 public:
  explicit MensajesQt(QWidget* padre = nullptr) : padre_(padre) {}
  void Mostrar(const std::string& texto) override;

 private:
  QPointer<QWidget> padre_;
};

// "Desc|*.a;*.b|Desc2|*.c" as Qt name filters "Desc (*.a *.b)", "Desc2 (*.c)".
QStringList FiltrosQt(const QString& filtro);

// The text shown for a failure that ended a command.
std::string TextoError(const std::exception& e);
