// A run started from the parameters form and the same run of `kolv ejecutar` (or a series and
// `kolv serie`) write the same files, byte for byte, and say the same things.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QtTest>

#include "tests/comun/PruebaQt.h"
#include "model/Configuracion.h"
#include "ui/comun/Dialogos.h"
#include "model/Generador.h"
#include "model/Mapa.h"
#include "ui/params/ParamsKOLV.h"

namespace {

// Keeps every message in order so the test can look for each of them in what kolv printed, and
// needs nobody to close a message box during the click.
class MensajesAnotados : public IMensajes {
 public:
  QStringList textos;
  void Mostrar(const std::string& t) override { textos << QString::fromStdString(t); }
};

class SinDialogos : public IDialogosFichero {
 public:
  // No name comes back and no dialog opens, so the map path has to be typed into edFicheroMapa.
  std::optional<QString> Elegir(QWidget*, const t_dialogo_fichero&) override { return std::nullopt; }
};

// Plain files only, sorted by name, so the lists of two folders can be compared place by place.
QStringList Ficheros(const QString& dir) { return QDir(dir).entryList(QDir::Files, QDir::Name); }

// A file that cannot be opened reads as empty, just like one with no bytes.
QByteArray Contenido(const QString& ruta) {
  QFile f(ruta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

class PruebaFormularioKolv : public QObject {
  Q_OBJECT
  QTemporaryDir tmp_;
  // The working folder belongs to the whole process and each row changes it, so it is put back
  // once all rows have run.
  QString inicial_;
  QString config_;

  // Makes a folder with its own copy of the map. The generator's seed and sizes are fixed, so the
  // form and kolv start from the same map under the same file name, and neither run finds the
  // other's output.
  QString Carpeta(const QString& nombre) {
    const QString d = tmp_.filePath(nombre);
    QDir().mkpath(d);
    t_parametros_generador g;
    g.filas = 10;
    g.columnas = 10;
    g.semilla = 9;
    g.enemigos = 2;
    EscribirMapa((d + "/m.mpc").toStdString(), GenerarMapa(g));
    return d;
  }

 private slots:
  void initTestCase() {
    QVERIFY(tmp_.isValid());
    inicial_ = QDir::currentPath();
    // kolv reads the settings beside itself; an empty file gives it the defaults the form has here.
    config_ = tmp_.filePath("vacio.ini");
    // Opening for writing is what creates the empty file; the destructor closes it at the end of
    // the function.
    QFile f(config_);
    QVERIFY(f.open(QIODevice::WriteOnly));
  }
  void cleanupTestCase() { QDir::setCurrent(inicial_); }
  // Each kolv process starts from nothing left by a run before; so does each form here (what a run
  // keeps from the one before shows in the report's name).

  void mismosFicheros_data() {
    // The names and types here must match the QFETCH lines of mismosFicheros, and each row below
    // gives its values in this order.
    QTest::addColumn<QString>("boton");
    QTest::addColumn<QString>("algoritmo");
    QTest::addColumn<int>("barra");
    QTest::addColumn<bool>("rd_plbd");
    QTest::addColumn<int>("busqueda_local");  // 0: off
    QTest::addColumn<bool>("estadisticas");
    QTest::addColumn<bool>("serie");
    QTest::newRow("KOLV") << "btnEjecutarKOLV"
                          << "KOLV" << 50 << false << 0 << false << false;
    QTest::newRow("KOLV RD pLBD BL estadísticas") << "btnEjecutarKOLV"
                                                  << "KOLV" << 20 << true << 3 << true << false;
    QTest::newRow("KOLV 4") << "btnEjecutarKOLV4"
                            << "KOLV4" << 70 << false << 0 << true << false;
    QTest::newRow("monoKOLV") << "btnEjecutarKOLVmono"
                              << "monoKOLV" << 40 << false << 0 << true << false;
    QTest::newRow("GreedyMO") << "btnEjecutarGreedy"
                              << "GreedyMO" << 60 << false << 0 << false << false;
    QTest::newRow("MOACS") << "btnEjecutarMOACS"
                           << "MOACS" << 50 << true << 0 << true << false;
    QTest::newRow("BiAnt") << "btnEjecutarBiAnt"
                           << "BiAnt" << 80 << false << 2 << false << false;
    QTest::newRow("serie KOLV") << "btnEjecutarKOLV"
                                << "KOLV" << 30 << false << 0 << true << true;
    QTest::newRow("serie MOACS") << "btnEjecutarMOACS"
                                 << "MOACS" << 50 << false << 2 << false << true;
  }
  void mismosFicheros() {
    QFETCH(QString, boton);
    QFETCH(QString, algoritmo);
    QFETCH(int, barra);
    QFETCH(bool, rd_plbd);
    QFETCH(int, busqueda_local);
    QFETCH(bool, estadisticas);
    QFETCH(bool, serie);
    // Row names are unique, so each row gets its own pair of folders: "serie KOLV" ends up in
    // formulario_serie_KOLV and kolv_serie_KOLV.
    const QString tag = QString(QTest::currentDataTag()).replace(' ', '_');

    const QString a = Carpeta("formulario_" + tag);
    // The form runs inside this process, so the process itself moves to the folder; kolv gets its
    // folder through setWorkingDirectory.
    QDir::setCurrent(a);
    MensajesAnotados del_formulario;
    SinDialogos dialogos;
    TfmrParametrosKOLV f(nullptr, &del_formulario, &dialogos);
    f.edFicheroMapa->setText(a + "/m.mpc");
    f.show();
    f.edNumIteraciones->setText("12");
    f.edNumHormigas->setText("5");
    f.edSemilla->setText("321");
    f.trLH->setValue(barra);
    // When this is false the form stays as it opens and kolv gets neither --regla nor --orden, so
    // those rows compare the defaults of both sides.
    if (rd_plbd) {
      f.rbtnRD->setChecked(true);
      f.rbtnPOSLBD->setChecked(true);
    }
    f.chkBL->setChecked(busqueda_local > 0);
    if (busqueda_local > 0) f.edIteracsBL->setText(QString::number(busqueda_local));
    f.chkDatosEstadisticas->setChecked(estadisticas);
    // The step of 3 is larger than the distance from 4 to 6, so both sides must also agree on how
    // a range ends when its step does not fit.
    if (serie) {
      f.chkVariasEjecuciones->setChecked(true);
      f.edSemillaIni->setText("4");
      f.edSemillaFin->setText("6");
      f.edSemillaInc->setText("3");
    }
    // The run has to be over when the click returns, since the next line already reads its result.
    QTest::mouseClick(f.findChild<QPushButton*>(boton), Qt::LeftButton);
    // Two runs that found nothing could match without proving much.
    QVERIFY(f.NumSoluciones > 0);

    const QString b = Carpeta("kolv_" + tag);
    // Each value repeats what was put in the form above; a change to one side needs the same
    // change here.
    QStringList argumentos{serie ? "serie" : "ejecutar",
                           algoritmo,
                           "--mapa",
                           b + "/m.mpc",
                           "--barra",
                           QString::number(barra),
                           "--iteraciones",
                           "12",
                           "--hormigas",
                           "5",
                           "--config",
                           config_};
    if (rd_plbd)
      argumentos << "--regla"
                 << "RD"
                 << "--orden"
                 << "pLBD";
    if (busqueda_local > 0) argumentos << "--busqueda-local" << QString::number(busqueda_local);
    if (estadisticas) argumentos << "--estadisticas";
    if (serie)
      argumentos << "--semilla-inicial"
                 << "4"
                 << "--semilla-final"
                 << "6"
                 << "--incremento"
                 << "3";
    else
      argumentos << "--semilla"
                 << "321";
    QProcess kolv;
    kolv.setWorkingDirectory(b);
    kolv.start(KOLV_EXE, argumentos);
    // False if kolv could not start or is still running after two minutes.
    QVERIFY(kolv.waitForFinished(120000));
    const QString error = QString::fromUtf8(kolv.readAllStandardError());
    QVERIFY2(kolv.exitCode() == 0, qPrintable(error));
    // Anything on the error output fails the row, even with exit code 0.
    QVERIFY2(error.isEmpty(), qPrintable(error));

    // With equal name lists, walking the files of one folder is enough to compare both.
    QCOMPARE(Ficheros(a), Ficheros(b));
    QVERIFY(Ficheros(a).size() >= (serie ? 4 : 3));  // map, solutions (one per seed), report
    for (const QString& n : Ficheros(a)) QVERIFY2(Contenido(a + "/" + n) == Contenido(b + "/" + n), qPrintable(n));
    // What the form showed, kolv printed.
    const QString salida = QString::fromUtf8(kolv.readAllStandardOutput());
    // Only the presence of each message is checked, without its outer blanks; order and extra
    // output of kolv do not matter.
    for (const QString& m : del_formulario.textos) QVERIFY2(salida.contains(m.trimmed()), qPrintable(m));
  }
};

KOLV_PRUEBA_QT(PruebaFormularioKolv)
#include "test_formulario_kolv.moc"
