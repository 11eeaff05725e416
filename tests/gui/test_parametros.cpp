// The parameters form: controls and their rules, file buttons, conversion errors, seed series,
// and runs on the worker thread against the same runs made directly on the engine.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>
#include <functional>

#include "tests/comun/PruebaQt.h"
#include "run/Algoritmos.h"
#include "run/Ejecucion.h"
#include "ui/comun/ConfiguracionPrograma.h"
#include "ui/params/BotonesAlgoritmos.h"
#include "ui/comun/Dialogos.h"
#include "model/Generador.h"
#include "model/Mapa.h"
#include "ui/params/ParamsKOLV.h"
#include "ui/params/Progreso.h"
#include "render/Colores.h"

namespace {

// Stands in for the message boxes: it keeps each text in arrival order, so a test can compare the
// whole list with one QCOMPARE. The form tests share one instance; igualQueElMotor gives the
// engine a second one to keep the two lists apart.
class MensajesAnotados : public IMensajes {
 public:
  QStringList textos;
  // Goes true at the first message shown from a thread other than the GUI's and stays true, so one
  // check after a run covers all its messages.
  bool fuera_del_hilo = false;
  void Mostrar(const std::string& t) override {
    if (QThread::currentThread() != qApp->thread()) fuera_del_hilo = true;
    textos << QString::fromStdString(t);
  }
};

// Answers file dialogs without opening one. An empty respuesta plays the user cancelling; ultimo
// and usos let a test check what was asked and how often.
class DialogosFalsos : public IDialogosFichero {
 public:
  std::optional<QString> respuesta;
  t_dialogo_fichero ultimo;
  int usos = 0;
  std::optional<QString> Elegir(QWidget*, const t_dialogo_fichero& d) override {
    ultimo = d;
    ++usos;
    return respuesta;
  }
};

// Finds a control by object name at any depth below w. The type must match too, so Hijo<QWidget>
// serves when the kind of control does not matter. A missing control ends the program through
// qFatal, so callers use the result without a null check.
template <class T>
T* Hijo(QWidget& w, const char* nombre) {
  T* c = w.findChild<T*>(nombre);
  if (!c) qFatal("no hay control %s", nombre);
  return c;
}

// The seed is fixed because igualQueElMotor compares every file of two folders byte by byte, the
// map included: two calls with the same enemigos must write the same map.
void EscribirMapaPequeno(const QString& ruta, int32_t enemigos = 1) {
  t_parametros_generador g;
  g.filas = 8;
  g.columnas = 8;
  g.semilla = 5;
  g.enemigos = enemigos;
  EscribirMapa(ruta.toStdString(), GenerarMapa(g));
}

// Sorted by name, so a listing can be compared with a literal list. Folders are left out.
QStringList Ficheros(const QString& dir) { return QDir(dir).entryList(QDir::Files, QDir::Name); }

// A file that can't be opened reads as empty, just like an empty file, so tests that compare
// contents check the names or the existence separately.
QByteArray Contenido(const QString& ruta) {
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

// Calls `accion` on the progress dialog once `listo` holds, while a run shows it.
void CuandoProgreso(std::function<bool(TdlgProgreso*)> listo, std::function<void(TdlgProgreso*)> accion) {
  // A click on a run button returns only when the run is over, so a test must call this before the
  // click. The timer then fires from the event loop that runs while the progress dialog is shown.
  // The functions are captured by copy because they outlive this call.
  auto* t = new QTimer;
  t->setInterval(5);
  QObject::connect(t, &QTimer::timeout, [t, listo, accion] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* d = qobject_cast<TdlgProgreso*>(w); d && d->isVisible() && listo(d)) {
        accion(d);
        t->stop();
        // The timer can't be deleted outright here: its own timeout signal is still running this
        // lambda. The return that follows keeps accion to a single dialog.
        t->deleteLater();
        return;
      }
  });
  t->start();
}

}  // namespace

// QtTest runs the private slots in order of declaration, with init before each one and before each
// data row. A slot ending in _data supplies the rows for the slot of the same name. Forms are
// created per test, while the recorders, the temporary folder, the current directory and the
// program configuration are shared.
class TestParametros : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir tmp_;
  // The directory the program started in. Carpeta moves away from it, and cleanupTestCase returns
  // to it before tmp_ is destroyed and its folder removed.
  QString cwd_;
  MensajesAnotados mensajes_;
  DialogosFalsos dialogos_;

  // A fresh folder as current directory (run reports go there), with the small map m1.mpc.
  QString Carpeta(const QString& nombre, int32_t enemigos = 1) {
    // Tests compare the full listing of their folder, so a name may be reused only when no earlier
    // user of it leaves extra files. The folder must exist before setCurrent, which fails on a
    // missing path.
    const QString d = tmp_.filePath(nombre);
    QDir().mkpath(d);
    QDir::setCurrent(d);
    EscribirMapaPequeno(d + "/m1.mpc", enemigos);
    return d;
  }

 private slots:
  void initTestCase() {
    // The configuration is global to the program, so the tests start from known values and any
    // test that changes it has to put the defaults back.
    EstablecerConfiguracion(ConfiguracionPorDefecto());
    QVERIFY(tmp_.isValid());
    cwd_ = QDir::currentPath();
  }
  void cleanupTestCase() { QDir::setCurrent(cwd_); }
  void init() { mensajes_.textos.clear(); }

  // A run button per row of the table, as the row places it; the tab order reads the buttons row by
  // row, with the statistics box at the end of the first row.
  void botonesDeLaTabla() {
    TfmrParametrosKOLV f(nullptr, &mensajes_, &dialogos_);
    QSet<QString> nombres;
    for (const t_fila_algoritmo& fila : TablaAlgoritmos()) {
      const t_boton_formulario& boton = BotonAlgoritmo(fila.algoritmo);
      // Two rows with the same object name would make findChild return the same button for both,
      // and one of them would go unchecked.
      QVERIFY2(!nombres.contains(boton.nombre), boton.nombre);
      nombres.insert(boton.nombre);
      auto* b = Hijo<QPushButton>(f, boton.nombre);
      QVERIFY2(b, fila.nombre);
      QCOMPARE(b->text(), QString(boton.texto));
      QCOMPARE(b->geometry(), QRect(boton.x, boton.y, boton.ancho, boton.alto));
      QCOMPARE(b->font().bold(), boton.negrita);
    }
    const char* orden[] = {"btnEjecutarKOLV",  "btnEjecutarKOLVmono", "btnEjecutarMOACS", "chkDatosEstadisticas",
                           "btnEjecutarKOLV4", "btnEjecutarGreedy",   "btnEjecutarBiAnt", "btnVariasItKOLV"};
    // Compares neighbours, so eight names give seven comparisons; the last name is only checked as
    // the successor of chkDatosEstadisticas' row mates, which is why the bound is i + 1.
    for (std::size_t i = 0; i + 1 < std::size(orden); ++i)
      QCOMPARE(Hijo<QWidget>(f, orden[i])->nextInFocusChain()->objectName(), QString(orden[i + 1]));
  }

  void controlesAlCrear() {
    TfmrParametrosKOLV f(nullptr, &mensajes_, &dialogos_);
    QCOMPARE(f.size(), QSize(321, 704));
    QVERIFY(f.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(f.NumSoluciones, 0);
    QVERIFY(f.FicheroSoluciones.isEmpty());
    // The defaults of the edits, as text. Other tests lean on them: a series that sets only its
    // final seed starts at 1 and steps by 1.
    const std::pair<const char*, const char*> textos[] = {
        {"edRecursosCIA", "2000"}, {"edSaludCIA", "1000"},     {"edNumIteraciones", "500"},
        {"edNumHormigas", "20"},   {"edIteracsBL", "10"},      {"edTmpoLimite", "0"},
        {"edDistanciaZVO", "18"},  {"edSemilla", "7777"},      {"edPasosBusquedaEnemigos", "1"},
        {"edSemillaIni", "1"},     {"edSemillaFin", "30"},     {"edSemillaInc", "1"},
        {"edFicheroMapa", ""},     {"edFicheroSoluciones", ""}};
    for (auto [nombre, texto] : textos) QCOMPARE(Hijo<QLineEdit>(f, nombre)->text(), QString(texto));
    QCOMPARE(Hijo<QLabel>(f, "lblRapidoSeguro")->text(), QString("[ 50%  |  50% ]"));
    auto* tr = Hijo<QSlider>(f, "trLH");
    QCOMPARE(tr->minimum(), 0);
    QCOMPARE(tr->maximum(), 100);
    QCOMPARE(tr->value(), 50);
    QCOMPARE(tr->pageStep(), 1);
    for (const char* n : {"rbtnANTLBD", "rbtnRT", "rbtnEnemConocido"}) QVERIFY(Hijo<QRadioButton>(f, n)->isChecked());
    QVERIFY(Hijo<QCheckBox>(f, "chkRefinarSols")->isChecked());
    for (const char* n : {"chkBL", "chkVariasEjecuciones", "chkDatosEstadisticas"})
      QVERIFY(!Hijo<QCheckBox>(f, n)->isChecked());
    QCOMPARE(Hijo<QPushButton>(f, "btnEjecutarKOLV4")->text(), QString("KOLV 4"));
    QVERIFY(Hijo<QPushButton>(f, "btnEjecutarKOLV")->font().bold());
    // Never enabled by anything, and disabled until something enables them.
    for (const char* n :
         {"edTmpoLimite", "grboxDinamismo", "rbtnBuscarEnemigo", "edPasosBusquedaEnemigos", "btnVariasItKOLV",
          "edIteracsBL", "lblIteracionesBL", "grboxVariasEjecuciones", "edSemillaIni", "edDistanciaZVO"})
      QVERIFY2(!Hijo<QWidget>(f, n)->isEnabled(), n);
    QVERIFY(Hijo<QCheckBox>(f, "chkVariasEjecuciones")->isEnabled());
    // Every opening starts from the defaults.
    Hijo<QLineEdit>(f, "edSemilla")->setText("1");
    // Made while the first form, with its edited seed, is still alive: the values belong to each
    // form and are not shared between them.
    TfmrParametrosKOLV g(nullptr, &mensajes_, &dialogos_);
    QCOMPARE(Hijo<QLineEdit>(g, "edSemilla")->text(), QString("7777"));
  }

  // Each radio pair is exclusive on its own, though two pairs share a group box.
  void paresDeRadio() {
    TfmrParametrosKOLV f(nullptr, &mensajes_, &dialogos_);
    // By default Qt treats all radio buttons with the same parent as one exclusive set. The steps
    // change one pair at a time and check that the other keeps its choice: RD turns off RT but
    // leaves ANTLBD, then POSLBD turns off ANTLBD but leaves RD.
    f.rbtnRD->setChecked(true);
    QVERIFY(!f.rbtnRT->isChecked());
    QVERIFY(f.rbtnANTLBD->isChecked());
    f.rbtnPOSLBD->setChecked(true);
    QVERIFY(f.rbtnRD->isChecked() && !f.rbtnANTLBD->isChecked());
    f.rbtnRT->setChecked(true);
    QVERIFY(f.rbtnPOSLBD->isChecked() && !f.rbtnRD->isChecked());
  }

  void activacion_data() {
    QTest::addColumn<QString>("mapa");
    QTest::addColumn<QString>("soluciones");
    QTest::newRow("con extensión") << "/datos/mapas/m1.mpc"
                                   << "/datos/mapas/m1.sol";
    // With no map the proposal is the bare extension, not an empty text.
    QTest::newRow("sin mapa") << ""
                              << ".sol";
    // The dot in the folder name m.x is not an extension: cutting at the last dot of the whole
    // path would give /datos/m.sol.
    QTest::newRow("sin extensión") << "/datos/m.x/m1"
                                   << "/datos/m.x/m1.sol";
  }
  void activacion() {
    QFETCH(QString, mapa);
    QFETCH(QString, soluciones);
    TfmrParametrosKOLV f(nullptr, &mensajes_, &dialogos_);
    // Set before show, because it is the activation on showing that derives the solutions name
    // from the map's.
    f.edFicheroMapa->setText(mapa);
    f.show();
    QCOMPARE(f.edFicheroSoluciones->text(), soluciones);
    QCOMPARE(f.FicheroSoluciones, soluciones);
    // A later activation keeps the name, and one typed by hand is not the single run's file.
    f.edFicheroSoluciones->setText("/otro.sol");
    f.FormActivate();
    QCOMPARE(f.FicheroSoluciones, soluciones);
  }

  void radioConEnemigos() {
    for (bool enemigos : {true, false}) {
      TfmrParametrosKOLV f(nullptr, &mensajes_, &dialogos_);
      // Also read on activation, so it has to be set before show. The radius can be edited only
      // when the map has no enemies; its text stays at 18 in both cases.
      f.HayEnemigos = enemigos;
      f.show();
      for (const char* n : {"edDistanciaZVO", "lblZVO", "lblRadioZVO", "lblRadioZVO2"})
        QCOMPARE(Hijo<QWidget>(f, n)->isEnabled(), !enemigos);
      QCOMPARE(f.edDistanciaZVO->text(), QString("18"));
    }
  }

  void barra() {
    TfmrParametrosKOLV f(nullptr, &mensajes_, &dialogos_);
    // The right figure is the position and the left one is 100 minus it: 30 gives 70 and 30. None
    // of the cases is the initial 50, since a slider emits no change signal when it is set to the
    // value it already has.
    const std::pair<int, const char*> casos[] = {
        {30, "[ 70%  |  30% ]"}, {0, "[ 100%  |  0% ]"}, {100, "[ 0%  |  100% ]"}};
    for (auto [pos, texto] : casos) {
      f.trLH->setValue(pos);
      QCOMPARE(f.lblRapidoSeguro->text(), QString(texto));
    }
  }

  void casillas() {
    TfmrParametrosKOLV f(nullptr, &mensajes_, &dialogos_);
    f.show();
    QTest::mouseClick(f.chkBL, Qt::LeftButton);
    QVERIFY(f.edIteracsBL->isEnabled() && f.lblIteracionesBL->isEnabled());
    QTest::mouseClick(f.chkBL, Qt::LeftButton);
    QVERIFY(!f.edIteracsBL->isEnabled() && !f.lblIteracionesBL->isEnabled());

    // The box is ticked with the mouse and cleared by setChecked, so the controls must follow the
    // state of the box and not just clicks on it.
    QTest::mouseClick(f.chkVariasEjecuciones, Qt::LeftButton);
    QVERIFY(f.chkVariasEjecuciones->isChecked());
    for (QWidget* w : std::initializer_list<QWidget*>{f.grboxVariasEjecuciones, f.edSemillaIni, f.lblInicial,
                                                      f.edSemillaFin, f.lblFinal, f.edSemillaInc, f.lblIncremento})
      QVERIFY(w->isEnabled());
    // The single seed and the range of the series exclude each other: enabling one disables the
    // other.
    QVERIFY(!f.edSemilla->isEnabled() && !f.lblSemilla->isEnabled());
    f.chkVariasEjecuciones->setChecked(false);
    QVERIFY(!f.edSemillaFin->isEnabled() && !f.grboxVariasEjecuciones->isEnabled());
    QVERIFY(f.edSemilla->isEnabled() && f.lblSemilla->isEnabled());
  }

  void botonesDeFichero() {
    TfmrParametrosKOLV f(nullptr, &mensajes_, &dialogos_);
    f.edFicheroMapa->setText("/a/m1.mpc");
    f.show();
    dialogos_.usos = 0;
    // No answer means a cancelled dialog. Both buttons must ask once each and leave the two edits
    // and FicheroSoluciones as they were.
    dialogos_.respuesta.reset();
    QTest::mouseClick(f.btnFicheroMapa, Qt::LeftButton);
    QTest::mouseClick(f.btnFicheroSoluciones, Qt::LeftButton);
    QCOMPARE(dialogos_.usos, 2);
    QCOMPARE(f.edFicheroMapa->text(), QString("/a/m1.mpc"));
    QCOMPARE(f.edFicheroSoluciones->text(), QString("/a/m1.sol"));
    QCOMPARE(f.FicheroSoluciones, QString("/a/m1.sol"));

    // Choosing a map also renames the solutions file, replacing the earlier /a/m1.sol with
    // /b/otro.sol.
    dialogos_.respuesta = "/b/otro.mpc";
    QTest::mouseClick(f.btnFicheroMapa, Qt::LeftButton);
    QCOMPARE(dialogos_.ultimo.titulo, QString("Seleccione un Fichero de Mapa para Cargar"));
    QCOMPARE(dialogos_.ultimo.filtro, QString("Fichero de Mapa KOLV|*.mpc"));
    QVERIFY(dialogos_.ultimo.debe_existir);
    QCOMPARE(dialogos_.ultimo.carpeta, QDir::currentPath());
    QCOMPARE(f.edFicheroMapa->text(), QString("/b/otro.mpc"));
    QCOMPARE(f.edFicheroSoluciones->text(), QString("/b/otro.sol"));
    QCOMPARE(f.FicheroSoluciones, QString("/b/otro.sol"));

    // A solutions name is taken exactly as chosen, with no extension added. Unlike a name typed in
    // the edit, it also reaches FicheroSoluciones.
    dialogos_.respuesta = "/c/nuevo";
    QTest::mouseClick(f.btnFicheroSoluciones, Qt::LeftButton);
    QCOMPARE(dialogos_.ultimo.titulo, QString("Seleccione un Fichero de Soluciones para Guardar"));
    QVERIFY(!dialogos_.ultimo.debe_existir);
    QCOMPARE(f.edFicheroSoluciones->text(), QString("/c/nuevo"));
    QCOMPARE(f.FicheroSoluciones, QString("/c/nuevo"));
    QCOMPARE(FiltrosQt("Fichero de Mapa KOLV|*.mpc"), QStringList{"Fichero de Mapa KOLV (*.mpc)"});
  }

  void cerrar() {
    TfmrParametrosKOLV f(nullptr, &mensajes_, &dialogos_);
    f.show();
    QTest::mouseClick(f.btnCerrar, Qt::LeftButton);
    QVERIFY(!f.isVisible());
    QCOMPARE(f.result(), int(QDialog::Rejected));
    // Shown again after closing, to check that the same form can be reopened and that Escape
    // closes it as the button does.
    f.show();
    QTest::keyClick(&f, Qt::Key_Escape);
    QVERIFY(!f.isVisible());
  }

  void conversionSinEjecucion_data() {
    QTest::addColumn<bool>("serie");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("mensaje");
    QTest::newRow("iteraciones") << false << "edNumIteraciones"
                                 << "50a"
                                 << "\"50a\" no es un número entero válido (Número de Iteraciones)";
    QTest::newRow("semilla") << false << "edSemilla"
                             << ""
                             << "\"\" no es un número entero válido (Semilla Aleats)";
    // Only decimal digits count as a number; the 0x prefix is refused.
    QTest::newRow("hexadecimal") << false << "edNumIteraciones"
                                 << "0x10"
                                 << "\"0x10\" no es un número entero válido (Número de Iteraciones)";
    // All digits, but above 2147483647, the largest 32-bit signed integer, so it is reported like
    // any other bad number.
    QTest::newRow("fuera de 32 bits") << false << "edSaludCIA"
                                      << "3000000000"
                                      << "\"3000000000\" no es un número entero válido (Límite Salud Unidad)";
    QTest::newRow("final de la serie") << true << "edSemillaFin"
                                       << "x"
                                       << "\"x\" no es un número entero válido (final)";
    QTest::newRow("hormigas de la serie") << true << "edNumHormigas"
                                          << "veinte"
                                          << "\"veinte\" no es un número entero válido (Número de Hormigas)";
    // This text converts well and is refused for its value, hence a message of another form.
    QTest::newRow("hormigas negativas") << false << "edNumHormigas"
                                        << "-1"
                                        << "El número de hormigas no puede ser negativo";
  }
  void conversionSinEjecucion() {
    QFETCH(bool, serie);
    QFETCH(QString, control);
    QFETCH(QString, texto);
    QFETCH(QString, mensaje);
    // Rows on the same control share a folder. That works because no row may leave a file there.
    const QString d = Carpeta("conversion_" + control);
    TfmrParametrosKOLV f(nullptr, &mensajes_, &dialogos_);
    f.edFicheroMapa->setText(d + "/m1.mpc");
    f.show();
    // A mark to recognise afterwards: a run that never starts must leave the earlier count alone,
    // whereas a cancelled one sets it to 0.
    f.NumSoluciones = 7;
    f.chkVariasEjecuciones->setChecked(serie);
    Hijo<QLineEdit>(f, control.toUtf8().constData())->setText(texto);
    QTest::mouseClick(f.btnEjecutarKOLV, Qt::LeftButton);
    QCOMPARE(mensajes_.textos, QStringList{mensaje});
    QCOMPARE(Ficheros(d), QStringList{"m1.mpc"});
    QCOMPARE(f.NumSoluciones, 7);
    QVERIFY(f.btnEjecutarKOLV->isEnabled());
  }

  void unMapaQueEsElFicheroDeSolucionesNoSeDestruye() {
    // A map saved as campo.sol: the solutions file the form proposes is the map itself.
    const QString d = Carpeta("mapa_como_soluciones");
    EscribirMapaPequeno(d + "/campo.sol");
    // The bytes are read before the run, so the check at the end would notice a map that was
    // overwritten or truncated.
    const QByteArray mapa = Contenido(d + "/campo.sol");
    TfmrParametrosKOLV f(nullptr, &mensajes_, &dialogos_);
    f.edFicheroMapa->setText(d + "/campo.sol");
    f.show();
    f.edNumIteraciones->setText("3");
    QTest::mouseClick(f.btnEjecutarKOLV, Qt::LeftButton);
    QCOMPARE(mensajes_.textos.size(), 1);
    QVERIFY2(mensajes_.textos[0].contains("es el mismo que el de entrada"), qPrintable(mensajes_.textos[0]));
    QCOMPARE(Contenido(d + "/campo.sol"), mapa);
    QCOMPARE(Ficheros(d), (QStringList{"campo.sol", "m1.mpc"}));
    QVERIFY(f.btnEjecutarKOLV->isEnabled());
  }

  void serieVacia() {
    const QString d = Carpeta("serie_vacia");
    TfmrParametrosKOLV f(nullptr, &mensajes_, &dialogos_);
    f.edFicheroMapa->setText(d + "/m1.mpc");
    f.show();
    f.chkVariasEjecuciones->setChecked(true);
    // From 5 to 4 there is no seed to run, so only the closing message appears. The iterations
    // text is invalid and still raises no error, because it is not converted when there is nothing
    // to run.
    f.edSemillaIni->setText("5");
    f.edSemillaFin->setText("4");
    f.edNumIteraciones->setText("no se lee");
    QTest::mouseClick(f.btnEjecutarMOACS, Qt::LeftButton);
    QCOMPARE(mensajes_.textos, QStringList{"FIN de Ejecuciones"});
    QCOMPARE(Ficheros(d), QStringList{"m1.mpc"});
    QCOMPARE(f.NumSoluciones, 0);
  }

  void serieDeSemillas() {
    const QString d = Carpeta("serie");
    TfmrParametrosKOLV f(nullptr, &mensajes_, &dialogos_);
    f.edFicheroMapa->setText(d + "/m1.mpc");
    f.show();
    f.chkVariasEjecuciones->setChecked(true);
    // The final seed sets how many runs there are, not the last seed used: 3 - 1 + 1 = 3 runs,
    // each 10 above the one before, so seeds 1, 11 and 21.
    f.edSemillaIni->setText("1");
    f.edSemillaFin->setText("3");
    f.edSemillaInc->setText("10");
    f.edNumIteraciones->setText("5");
    f.edNumHormigas->setText("6");
    f.chkBL->setChecked(true);
    f.edIteracsBL->setText("2");
    // The position of the bar shows in the file name: 70 gives +s here, 49 gives +r in
    // etiquetaSinBusquedaLocal, and the default 50 gives rs in cancelarSerie.
    f.trLH->setValue(70);
    QTest::mouseClick(f.btnEjecutarKOLV, Qt::LeftButton);
    QCOMPARE(mensajes_.textos.last(), QString("FIN de Ejecuciones"));
    QVERIFY(!mensajes_.fuera_del_hilo);
    QVERIFY(f.NumSoluciones > 0);
    // After a series FicheroSoluciones names the file of its last seed, no longer the name the
    // form proposed.
    const QString ultimo = d + "/m1 [RT,BL(2),s21,5it,6h,+s_aLBD].sol";
    QCOMPARE(f.FicheroSoluciones, ultimo);
    for (const char* s : {"s1", "s11", "s21"})
      QVERIFY2(QFile::exists(d + "/m1 [RT,BL(2)," + s + ",5it,6h,+s_aLBD].sol"), s);
    QVERIFY(f.btnEjecutarKOLV->isEnabled());
  }

  void etiquetaSinBusquedaLocal() {
    const QString d = Carpeta("etiqueta");
    TfmrParametrosKOLV f(nullptr, &mensajes_, &dialogos_);
    f.edFicheroMapa->setText(d + "/m1.mpc");
    f.show();
    f.chkVariasEjecuciones->setChecked(true);
    // The initial seed keeps its default 1, so this is a series of one run, enough to get a tagged
    // name. With local search off the tag has no BL part.
    f.edSemillaFin->setText("1");
    f.rbtnRD->setChecked(true);
    f.rbtnPOSLBD->setChecked(true);
    f.trLH->setValue(49);
    f.edNumIteraciones->setText("500");
    f.edNumHormigas->setText("20");
    // The base of the names is the text of the edit, typed or not.
    f.edFicheroSoluciones->setText(d + "/base.sol");
    QTest::mouseClick(f.btnEjecutarKOLV, Qt::LeftButton);
    QCOMPARE(f.FicheroSoluciones, d + "/base [RD,s1,500it,20h,+r_pLBD].sol");
    QCOMPARE(mensajes_.textos, QStringList{"FIN de Ejecuciones"});
  }

  // The same run, once through the form and its worker and once on the engine directly, in two
  // folders: same messages, same files, same bytes.
  void igualQueElMotor_data() {
    QTest::addColumn<QString>("regla");
    QTest::addColumn<int>("barra");
    QTest::addColumn<bool>("estadisticas");
    QTest::newRow("RT") << "RT" << 30 << false;
    QTest::newRow("RD estadísticas") << "RD" << 50 << true;
  }
  void igualQueElMotor() {
    QFETCH(QString, regla);
    QFETCH(int, barra);
    QFETCH(bool, estadisticas);
    const QString tag = QTest::currentDataTag();
    const QString a = Carpeta("formulario_" + tag);
    TfmrParametrosKOLV f(nullptr, &mensajes_, &dialogos_);
    f.edFicheroMapa->setText(a + "/m1.mpc");
    f.show();
    f.edNumIteraciones->setText("30");
    f.edNumHormigas->setText("8");
    // Both runs need the same seed to reach the same solutions.
    f.edSemilla->setText("123");
    f.trLH->setValue(barra);
    (regla == "RT" ? f.rbtnRT : f.rbtnRD)->setChecked(true);
    f.chkDatosEstadisticas->setChecked(estadisticas);
    QTest::mouseClick(f.btnEjecutarKOLV, Qt::LeftButton);
    // Copied before the engine runs; its messages go to the separate recorder below.
    const QStringList del_formulario = mensajes_.textos;
    QVERIFY(!mensajes_.fuera_del_hilo);
    QVERIFY(f.NumSoluciones > 0);
    QCOMPARE(f.FicheroSoluciones, a + "/m1.sol");

    // Carpeta also moves the current directory, where the report goes, so it is called only after
    // the form's run: earlier, both reports would land in this folder.
    const QString b = Carpeta("motor_" + tag);
    // The fields not set here keep the defaults of the struct, which have to agree with the form's
    // defaults for the two folders to match.
    t_parametros_ejecucion p;
    p.fichero_mapa = (b + "/m1.mpc").toStdString();
    p.fichero_soluciones = (b + "/m1.sol").toStdString();
    p.num_iteraciones = 30;
    p.num_hormigas = 8;
    p.semilla = 123;
    p.lambda = LambdaDeBarra(barra);
    p.regla = regla.toStdString();
    p.estadisticas = estadisticas;
    MensajesAnotados directos;
    QCOMPARE(EjecutarAlgoritmo(t_algoritmo::KOLV, Configuracion(), p, t_legado{}, directos).resultado, f.NumSoluciones);

    QCOMPARE(del_formulario, directos.textos);
    // Names first: a file missing from b would read as empty in the loop below and could pass for
    // an empty one.
    QCOMPARE(Ficheros(a), Ficheros(b));
    QVERIFY(Ficheros(a).size() >= 3);  // map, solutions, report
    for (const QString& n : Ficheros(a)) QVERIFY2(Contenido(a + "/" + n) == Contenido(b + "/" + n), qPrintable(n));
  }

  // The heading bands are in the one colour of inactive borders, which stands out of the form.
  void bandasDeEncabezado() {
    TfmrParametrosKOLV f(nullptr, &mensajes_, &dialogos_);
    for (QLabel* l : {f.lblBusquedaCamino, f.lblTipoSeleccion}) {
      // A label without its own background fill does not paint its Window colour, so the palette
      // alone would not prove the band is visible.
      QVERIFY(l->autoFillBackground());
      QCOMPARE(l->palette().color(QPalette::Window), ColorQt(clInactiveBorder));
      QVERIFY(l->palette().color(QPalette::Window) != f.palette().color(QPalette::Window));
    }
  }

  // Messages of runs come to the windows' thread in order, each distinct text once; a series goes
  // on after each.
  void mensajesDeLaSerie() {
    const QString d = Carpeta("sin_extremos");
    // Rewrites the map without the cells marked 1 or 2, which leaves it with no origin or
    // destination.
    t_tablero t = LeerTablero((d + "/m1.mpc").toStdString());
    for (auto& fila : t)
      for (auto& c : fila)
        if (c.marca == 1 || c.marca == 2) c.marca = 0;
    EscribirMapa((d + "/m1.mpc").toStdString(), t);
    TfmrParametrosKOLV f(nullptr, &mensajes_, &dialogos_);
    f.edFicheroMapa->setText(d + "/m1.mpc");
    f.show();
    f.chkVariasEjecuciones->setChecked(true);
    // Seeds 1 and 2 fail with the same text, so it is shown once with its count of 2, followed by
    // the closing message.
    f.edSemillaFin->setText("2");
    QTest::mouseClick(f.btnEjecutarKOLV, Qt::LeftButton);
    const QString sin = "No se ha definido un punto de Origen y Destino en el mapa guardado en el fichero";
    QCOMPARE(mensajes_.textos, (QStringList{sin + " (2 veces)", "FIN de Ejecuciones"}));
    QVERIFY(!mensajes_.fuera_del_hilo);
    QCOMPARE(f.NumSoluciones, 0);
  }

  // A message that a run repeats at every step opens one box, with its count.
  void mensajesQueSeRepiten() {
    const QString d = Carpeta("pesos_cero");
    t_configuracion c = ConfiguracionPorDefecto();
    c.BETA = 255;
    c.q0 = 1.0f;
    for (float* w : {&c.CTEPOND_N1_RECURSOS, &c.CTEPOND_N1_VO, &c.CTEPOND_N1_DISTANCIA_OBJ, &c.CTEPOND_N2_DANIO,
                     &c.CTEPOND_N2_VO, &c.CTEPOND_N2_DISTANCIA_OBJ})
      *w = 0.01f;
    // The run reads the program's configuration, so these values must be in place before the
    // click.
    EstablecerConfiguracion(c);
    TfmrParametrosKOLV f(nullptr, &mensajes_, &dialogos_);
    f.edFicheroMapa->setText(d + "/m1.mpc");
    f.edNumIteraciones->setText("3");
    f.show();
    QTest::mouseClick(f.btnEjecutarKOLV, Qt::LeftButton);
    // Restored before the first check: a failed QVERIFY leaves the function at once, and the
    // altered values would then reach the tests that follow.
    EstablecerConfiguracion(ConfiguracionPorDefecto());
    QVERIFY(!mensajes_.textos.isEmpty());
    // The number of repeats is left open; only the wording and the presence of a count are fixed.
    const QRegularExpression repetido(
        "^ERROR: No se ha encontrado un nodo al que pasar de la lista de candidatos \\(\\d+ veces\\)$");
    QVERIFY2(repetido.match(mensajes_.textos[0]).hasMatch(), qPrintable(mensajes_.textos.join(" | ")));
    QCOMPARE(mensajes_.textos.filter("ERROR:").size(), 1);
  }

  void errorDeFichero() {
    const QString d = Carpeta("sin_mapa");
    TfmrParametrosKOLV f(nullptr, &mensajes_, &dialogos_);
    f.edFicheroMapa->setText(d + "/no_existe.mpc");
    f.show();
    f.NumSoluciones = 3;
    // The range is the default 1 to 30, yet there is one message and no closing one: a map that
    // can't be read ends the series at its first error, unlike a map without origin and
    // destination.
    f.chkVariasEjecuciones->setChecked(true);
    QTest::mouseClick(f.btnEjecutarKOLV, Qt::LeftButton);
    QCOMPARE(mensajes_.textos.size(), 1);
    QVERIFY(mensajes_.textos[0].contains("no_existe.mpc"));
    QCOMPARE(f.NumSoluciones, 3);
    QVERIFY(f.btnEjecutarKOLV->isEnabled());
  }

  // A cancelled run stops within its iterations, returns 0 and leaves no solutions file and no
  // report line.
  void cancelarEjecucion() {
    const QString d = Carpeta("cancelar");
    TfmrParametrosKOLV f(nullptr, &mensajes_, &dialogos_);
    f.edFicheroMapa->setText(d + "/m1.mpc");
    f.show();
    f.NumSoluciones = 5;
    // Far more iterations than could finish during the test, so the run ends only by being
    // cancelled.
    f.edNumIteraciones->setText("100000000");
    bool visto = false;
    // Waiting for the second iteration makes sure the worker is computing when the cancel arrives.
    // The counter is read with load because another thread advances it.
    CuandoProgreso([](TdlgProgreso* p) { return p->iteracion.load() >= 2; },
                   [&](TdlgProgreso* p) {
                     visto = true;
                     // Nothing else starts, and the form stays, while a run computes.
                     QCOMPARE(QApplication::activeModalWidget(), static_cast<QWidget*>(p));
                     QVERIFY(f.Ejecutando() && !f.btnEjecutarKOLV->isEnabled());
                     // Called directly because the modal dialog keeps clicks from the form: the
                     // handlers themselves must refuse to start or close anything during a run.
                     f.btnEjecutarMOACSClick();
                     f.btnCerrarClick();
                     QVERIFY(f.isVisible());
                     QVERIFY(mensajes_.textos.isEmpty());
                     QTest::mouseClick(p->btnCancelar, Qt::LeftButton);
                   });
    QTest::mouseClick(f.btnEjecutarKOLV, Qt::LeftButton);
    // Without this, a run whose progress dialog was never caught would skip the checks inside the
    // lambda unnoticed.
    QVERIFY(visto);
    QCOMPARE(mensajes_.textos, QStringList{"Ejecución cancelada"});
    QCOMPARE(f.NumSoluciones, 0);
    QCOMPARE(Ficheros(d), QStringList{"m1.mpc"});
    QVERIFY(f.btnEjecutarKOLV->isEnabled());
  }

  // A cancelled series keeps the files of its finished runs (one run after another).
  void cancelarSerie() {
    const QString d = Carpeta("cancelar_serie");
    TfmrParametrosKOLV f(nullptr, &mensajes_, &dialogos_);
    // With one thread, seed 1 is finished before seed 2 starts, so which files remain after the
    // cancel is known.
    f.HilosSerie = 1;
    f.edFicheroMapa->setText(d + "/m1.mpc");
    f.show();
    f.chkVariasEjecuciones->setChecked(true);
    f.edSemillaFin->setText("3");
    f.edNumIteraciones->setText("3000");
    f.edNumHormigas->setText("4");
    QString etiqueta_progreso;
    // indice counts from 0, so 1 is the second run, the one the label calls 2 de 3.
    CuandoProgreso([](TdlgProgreso* p) { return p->indice.load() == 1 && p->iteracion.load() >= 1; },
                   [&](TdlgProgreso* p) {
                     // Refreshes the label now, so it reflects the counters just tested and not an
                     // earlier update.
                     p->Actualizar();
                     etiqueta_progreso = p->lblSemilla->text();
                     QTest::keyClick(p, Qt::Key_Escape);
                   });
    QTest::mouseClick(f.btnEjecutarKOLV, Qt::LeftButton);
    QCOMPARE(etiqueta_progreso, QString("Semilla 2   (ejecución 2 de 3)"));
    QCOMPARE(mensajes_.textos, QStringList{"Ejecuciones canceladas"});
    // The count is 0 even though seed 1 finished and its file stays. FicheroSoluciones names the
    // interrupted run, whose file does not exist.
    QCOMPARE(f.NumSoluciones, 0);
    QCOMPARE(f.FicheroSoluciones, d + "/m1 [RT,s2,3000it,4h,rs_aLBD].sol");
    QVERIFY(QFile::exists(d + "/m1 [RT,s1,3000it,4h,rs_aLBD].sol"));
    QVERIFY(!QFile::exists(d + "/m1 [RT,s2,3000it,4h,rs_aLBD].sol"));
    QVERIFY(!QFile::exists(d + "/m1 [RT,s3,3000it,4h,rs_aLBD].sol"));
  }

  // A series on several threads leaves the files, report lines and messages of one run after
  // another, and the dialog counts the seeds done.
  void serieEnVariosHilos() {
    // Index 0 holds the results of the round on one thread and index 1 those of the round on four.
    QMap<QString, QByteArray> ficheros[2];
    QStringList mensajes[2];
    QString ultimo[2];
    int32_t num[2] = {0, 0};
    QString etiqueta;
    for (int vez = 0; vez < 2; ++vez) {
      const QString d = Carpeta(vez ? "serie_hilos" : "serie_un_hilo");
      // init runs once per test function, not per round, so the messages of the first round are
      // cleared by hand.
      mensajes_.textos.clear();
      TfmrParametrosKOLV f(nullptr, &mensajes_, &dialogos_);
      f.HilosSerie = vez ? 4 : 1;
      f.edFicheroMapa->setText(d + "/m1.mpc");
      f.show();
      f.chkVariasEjecuciones->setChecked(true);
      f.chkDatosEstadisticas->setChecked(true);
      // 14 - 3 + 1 = 12 runs, with seeds 3, 8, 13 and so on up to 3 + 11 * 5 = 58.
      f.edSemillaIni->setText("3");
      f.edSemillaFin->setText("14");
      f.edSemillaInc->setText("5");
      // The series has to last long enough for the 5 ms polling to see the dialog with a seed
      // already done; otherwise etiqueta stays empty and the last check fails.
      f.edNumIteraciones->setText("400");
      f.edNumHormigas->setText("6");
      f.rbtnRD->setChecked(true);
      if (vez)
        CuandoProgreso([](TdlgProgreso* p) { return p->hechas.load() >= 1; },
                       [&](TdlgProgreso* p) {
                         p->Actualizar();
                         etiqueta = p->lblSemilla->text();
                       });
      QTest::mouseClick(f.btnEjecutarMOACS, Qt::LeftButton);
      QVERIFY(f.btnEjecutarMOACS->isEnabled());
      for (const QString& n : Ficheros(d)) ficheros[vez][n] = Contenido(d + "/" + n);
      mensajes[vez] = mensajes_.textos;
      // Only the file name is kept, since the two rounds use different folders.
      ultimo[vez] = QFileInfo(f.FicheroSoluciones).fileName();
      num[vez] = f.NumSoluciones;
    }
    QCOMPARE(ficheros[1].keys(), ficheros[0].keys());
    // The map, the report and a solutions file per seed.
    QCOMPARE(ficheros[0].size(), 1 + 1 + 12);
    for (const QString& n : ficheros[0].keys()) QVERIFY2(ficheros[1][n] == ficheros[0][n], qPrintable(n));
    QCOMPARE(mensajes[1], mensajes[0]);
    QCOMPARE(mensajes[0], QStringList{"FIN de Ejecuciones"});
    QCOMPARE(ultimo[1], ultimo[0]);
    QCOMPARE(num[1], num[0]);
    // How many seeds are done when the label is read depends on timing, so only the text around
    // that number is compared.
    QVERIFY2(etiqueta.startsWith("Semillas terminadas: ") && etiqueta.endsWith(" de 12"), qPrintable(etiqueta));
  }
};

// The .moc include that follows is needed because the Q_OBJECT class lives in a source file: it
// brings in the meta-object through which QtTest finds the slots.
KOLV_PRUEBA_QT(TestParametros)
#include "test_parametros.moc"
