// What the program sets up before its windows: titles, Qt's texts in Spanish, the file types.
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QTreeView>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

#include "tests/comun/PruebaQt.h"
#include "ui/comun/Aplicacion.h"
#include "ui/comun/Dialogos.h"
#include "ui/main/FrmMapaKOLV.h"
#include "ui/main/Plataforma.h"

namespace {

// The title of the next message box shown, which is then closed.
QString TituloDeLaCaja(const std::function<void()>& mostrar) {
  QString titulo;
  // Armed before mostrar() runs because the box is modal: mostrar() does not return until the box
  // closes, and the timer fires inside the box's own event loop. The callback writes to the local
  // titulo by reference, so mostrar must block in this way.
  QTimer::singleShot(20, [&] {
    if (auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      titulo = caja->windowTitle();
      // Dismissing the box ends its event loop, which lets mostrar() return and the title be read.
      caja->reject();
    }
  });
  mostrar();
  return titulo;
}

// Reaches only the translators that are children of qApp. findChildren returns a separate list, so
// deleting the children does not disturb the loop.
void QuitarTraducciones() {
  for (QTranslator* t : qApp->findChildren<QTranslator*>()) {
    QCoreApplication::removeTranslator(t);
    delete t;
  }
}

}  // namespace

// Qt Test runs the private slots as tests, in the order they are declared, all on one application
// object, so what one installs in qApp would still be there for the next.
class PruebaAplicacion : public QObject {
  Q_OBJECT

 private slots:
  // Runs after each test, skipped or failed ones included, so that traducciones_propias is not
  // answered by translators left from an earlier test.
  void cleanup() { QuitarTraducciones(); }

  // A display name would be appended by the platform to every window title.
  void titulos() {
    PrepararAplicacion(*qApp);
    QCOMPARE(QApplication::applicationName(), QString("qTV_VIZI"));
    // Qt falls back to the application name when no display name is set, so the two being equal is
    // how an unset one shows.
    QCOMPARE(QApplication::applicationDisplayName(), QApplication::applicationName());
    TfrmMapaKOLV w;
    QCOMPARE(w.windowTitle(), QString("ORQUIDEAL (VIZI-qTV)"));
    QCOMPARE(TituloDeLaCaja([] { MensajesQt().Mostrar("hola"); }), QString("qTV_VIZI (v1.5)"));
    QCOMPARE(TituloDeLaCaja([] { PreguntasQt().Preguntar("¿sí?"); }), QString("qTV_VIZI (v1.5)"));
  }

  void traducciones_de_qt() {
    const QString carpeta = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!QFile::exists(carpeta + "/qtbase_es.qm")) QSKIP("Qt's Spanish translations are not installed");
    QVERIFY(CargarTraducciones(*qApp));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Cancelar"));
    QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), QString("Ver en:"));
  }

  // Without Qt's translations the dialogs the program opens still speak Spanish.
  void traducciones_propias() {
    QTemporaryDir vacia;
    // The result is false because the folder holds no Qt translations, yet the texts checked below
    // must be installed all the same.
    QVERIFY(!CargarTraducciones(*qApp, vacia.path()));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Cancelar"));
    QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), QString("Ver en:"));
    QCOMPARE(QCoreApplication::translate("QFileSystemModel", "Type"), QString("Tipo"));
    // A text without a translation comes back as its source, not empty.
    QCOMPARE(QCoreApplication::translate("QFileDialog", "no such text"), QString("no such text"));
  }

  // The detail view shows sizes and dates whole, however wide they are.
  void columnas_a_su_contenido() {
    QTemporaryDir dir;
    QFile f(dir.filePath("mapa-de-nombre-bastante-largo.mpc"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(81234, 'x'));
    f.close();
    // Declared before the dialog, which keeps a pointer to it, so that it is destroyed after the
    // dialog.
    const TTiposFichero tipos;
    QFileDialog dlg;
    t_dialogo_fichero d = DialogoAbrirMapa();
    d.carpeta = dir.path();
    PrepararDialogo(dlg, d, tipos);
    dlg.setViewMode(QFileDialog::Detail);
    dlg.resize(420, 300);
    dlg.show();
    auto* vista = dlg.findChild<QTreeView*>("treeView");
    QVERIFY(vista);
    auto* modelo = qobject_cast<QFileSystemModel*>(vista->model());
    QVERIFY(modelo);
    // The model reads the folder in the background, so the row is waited for.
    QTRY_COMPARE(modelo->rowCount(vista->rootIndex()), 1);
    const QModelIndex fila = modelo->index(0, 0, vista->rootIndex());
    // Columns 1 to 3 are size, type and date; the name in column 0 is not checked.
    for (int columna = 1; columna < 4; ++columna) {
      const QString texto = modelo->data(fila.siblingAtColumn(columna)).toString();
      QVERIFY(!texto.isEmpty());
      QTRY_VERIFY2(vista->header()->sectionSize(columna) >= vista->fontMetrics().horizontalAdvance(texto),
                   qPrintable(texto));
    }
  }

  void tipos_de_fichero() {
    QTemporaryDir dir;
    // The upper-case suffix checks that case is ignored, and d.txt that other files keep Qt's own
    // description.
    for (const char* n : {"a.mpc", "b.SOL", "c.eve", "d.txt"}) {
      QFile f(dir.filePath(n));
      QVERIFY(f.open(QIODevice::WriteOnly));
    }
    const TTiposFichero tipos;
    QFileDialog dlg;
    PrepararDialogo(dlg, DialogoAbrirMapa(), tipos);
    QCOMPARE(dlg.iconProvider(), static_cast<const QAbstractFileIconProvider*>(&tipos));
    QCOMPARE(dlg.windowTitle(), QString("Seleccione un Fichero de Mapa para Cargar"));
    QCOMPARE(dlg.nameFilters(), QStringList{"Fichero de Mapa KOLV (*.mpc)"});
    QCOMPARE(tipos.type(QFileInfo(dir.filePath("a.mpc"))), QString("Mapa"));
    QCOMPARE(tipos.type(QFileInfo(dir.filePath("b.SOL"))), QString("Soluciones"));
    QCOMPARE(tipos.type(QFileInfo(dir.filePath("c.eve"))), QString("Eventos"));
    QCOMPARE(tipos.type(QFileInfo(dir.filePath("d.txt"))), QFileIconProvider().type(QFileInfo(dir.filePath("d.txt"))));
  }
};

KOLV_PRUEBA_QT(PruebaAplicacion)
#include "test_aplicacion.moc"
