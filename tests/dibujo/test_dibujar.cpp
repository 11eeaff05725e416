// kolv dibujar draws what the main window shows: a map loaded right after start-up, with the chosen
// solutions drawn by "Mostrar Solución", pixel for pixel; and refuses bad arguments in Spanish.
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QTableWidget>

#include "tests/comun/PruebaQt.h"
#include "ui/comun/ConfiguracionPrograma.h"
#include "model/Generador.h"
#include "render/Geometria.h"
#include "ants/Soluciones.h"
#include "tests/gui/VentanaPrueba.h"

namespace {

// The code stays -1 unless the program ended normally, so a run that timed out or crashed matches
// neither the 0 nor the 2 that the tests expect.
struct t_salida {
  int codigo = -1;
  QString salida;
  QString error;
};

// Runs the real executable in its own process with "dibujar" placed before the given arguments. A
// program that does not start or does not finish within 120 seconds gives the default result, with
// code -1 and both texts empty.
t_salida Kolv(const QStringList& argumentos) {
  QProcess p;
  p.setProgram(KOLV_EXE);
  p.setArguments(QStringList{"dibujar"} + argumentos);
  p.start();
  if (!p.waitForFinished(120000)) return {};
  return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
          QString::fromUtf8(p.readAllStandardError())};
}

// Two crossing paths and a path along a whole row, so that hatches lie over each other and steps
// near and far from the enemies are drawn.
t_frente_pareto Caminos(const t_tablero& t) {
  const int filas = int(t.size()), columnas = int(t[0].size());
  t_frente_pareto f;
  f.soluciones.resize(3);
  // The middle row, then the column at a third of the width, then the diagonal, which stops at the
  // shorter side: on 12 x 40 these are row 6, column 13 and the cells (0,0) to (11,11).
  for (int j = 0; j < columnas; ++j) f.soluciones[0].camino.push_back(t[filas / 2][j]);
  for (int i = 0; i < filas; ++i) f.soluciones[1].camino.push_back(t[i][columnas / 3]);
  for (int k = 0; k < std::min(filas, columnas); ++k) f.soluciones[2].camino.push_back(t[k][k]);
  for (int k = 0; k < 3; ++k) {
    // Fr rises as Fs falls, (0,30), (10,20), (20,10), so no solution dominates another.
    f.soluciones[std::size_t(k)].Fr = 10 * k;
    f.soluciones[std::size_t(k)].Fs = 30 - 10 * k;
  }
  f.num = 3;
  return f;
}

// Both sides of a comparison go through one format, because QImage's equality also depends on the
// format and not just on the colours.
QImage Rgb(const QImage& i) { return i.convertToFormat(QImage::Format_RGB32); }

}  // namespace

// Each picture test prepares its files in dir_, runs the command through Kolv and checks the PNG
// left behind; the error test checks that none is left.
class PruebaDibujar : public QObject {
  Q_OBJECT
  QTemporaryDir dir_;
  QString inicial_;

  // Writes a generated map and, beside it under the same name with .sol, its three solutions;
  // returns the map's path. The seed comes from the size alone (10 x 10 gives 80), so a row gets
  // the same settings on every run.
  QString Mapa(const char* nombre, int filas, int columnas, int enemigos, bool zonas) {
    t_parametros_generador p;
    p.filas = filas;
    p.columnas = columnas;
    p.semilla = filas * 7 + columnas;
    p.enemigos = enemigos;
    p.zonas_ataque = zonas;
    const t_tablero t = GenerarMapa(p);
    const QString ruta = Ruta(dir_, nombre);
    ::EscribirMapa(ruta.toStdString(), t);
    EscribirSoluciones(QString(ruta).replace(".mpc", ".sol").toStdString(), Caminos(t), 0.5f);
    return ruta;
  }

 private slots:
  void initTestCase() {
    QVERIFY(dir_.isValid());
    // Kept so that cleanupTestCase can leave the temporary folder before dir_ is destroyed and
    // removes it.
    inicial_ = QDir::currentPath();
    QDir::setCurrent(dir_.path());
  }
  void cleanupTestCase() { QDir::setCurrent(inicial_); }

  // Qt Test pairs this with igualQueLaVentana by name and runs that slot once per row. An empty
  // elegidas means that no solutions file is loaded at all.
  void igualQueLaVentana_data() {
    QTest::addColumn<int>("filas");
    QTest::addColumn<int>("columnas");
    QTest::addColumn<int>("enemigos");
    QTest::addColumn<QList<int>>("elegidas");  // -1: every solution, no --solucion
    QTest::addColumn<int>("radio");
    QTest::addColumn<int>("capacidad");  // of the enemies; 0: the default
    QTest::newRow("10 x 10, radio 34") << 10 << 10 << 0 << QList<int>{} << 34 << 0;
    QTest::newRow("20 x 20, radio 22, todas") << 20 << 20 << 2 << QList<int>{-1} << 22 << 0;
    QTest::newRow("30 x 30 como al empezar") << 30 << 30 << 1 << QList<int>{2, 0} << 12 << 0;
    // Solution 1 comes three times and out of order, so repeats and drawing order must agree as
    // well.
    QTest::newRow("45 x 45, radio 8") << 45 << 45 << 3 << QList<int>{1, 1, 2, 0, 1} << 8 << 0;
    QTest::newRow("25 x 25 guarda el radio") << 25 << 25 << 2 << QList<int>{0} << 12 << 0;
    QTest::newRow("12 x 40") << 12 << 40 << 2 << QList<int>{-1} << 34 << 0;
    QTest::newRow("capacidad 3") << 15 << 15 << 2 << QList<int>{-1} << 22 << 3;
  }
  void igualQueLaVentana() {
    QFETCH(int, filas);
    QFETCH(int, columnas);
    QFETCH(int, enemigos);
    QFETCH(QList<int>, elegidas);
    QFETCH(int, radio);
    QFETCH(int, capacidad);
    // The size and the first letter of the row's tag make the name: "capacidad 3" gives
    // m15x15_c.mpc, and "12 x 40" gives m12x40_n.mpc.
    const QString nombre =
        QString("m%1x%2_%3.mpc").arg(filas).arg(columnas).arg(QTest::currentDataTag()[0] == 'c' ? "c" : "n");
    const QString mapa = Mapa(nombre.toUtf8().constData(), filas, columnas, enemigos, true);
    const QString sol = QString(mapa).replace(".mpc", ".sol");
    const QString png = QString(mapa).replace(".mpc", ".png");

    VentanaPrueba v;
    QStringList argumentos{mapa, "-o", png};
    // The capacity has to reach two processes: the window takes it from this process's
    // configuration, set before the map is loaded, and the command reads it from the ini file.
    if (capacidad > 0) {
      const QString ini = Ruta(dir_, "capacidad.ini");
      QFile f(ini);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write(QString("[Enemigos]\r\nCapacidad_Adquisicion=%1\r\n").arg(capacidad).toLatin1());
      f.close();
      t_configuracion c = Configuracion();
      c.capacidad_adquisicion_enemigos = capacidad;
      EstablecerConfiguracion(c);
      argumentos << "--config" << ini;
    }
    // The answer to the file dialog is queued before the press that asks for it.
    v.dialogos.respuestas.push_back(mapa);
    v.Pulsar("btnCargarMapa");
    // The command is given no --radio, so it has to arrive at this same radius by itself for the
    // pictures to match.
    QCOMPARE(v.w->Documento().radio_hex, radio);
    if (!elegidas.isEmpty()) {
      v.dialogos.respuestas.push_back(sol);
      v.Pulsar("btnCargarSoluciones");
      argumentos << "--soluciones" << sol;
      // For {-1} the window draws 0, 1 and 2 one by one, while the command gets only --soluciones
      // and must draw them all unasked.
      const QList<int> dibujar = elegidas == QList<int>{-1} ? QList<int>{0, 1, 2} : elegidas;
      for (int k : dibujar) {
        v.w->SeleccionarSolucion(k);
        v.Pulsar("btnMostrarSolucion");
        if (elegidas != QList<int>{-1}) argumentos << "--solucion" << QString::number(k);
      }
      // Repeated presses count too: {1, 1, 2, 0, 1} must give 5.
      QCOMPARE(v.w->soluciones_dibujadas, int(dibujar.size()));
    }
    const QImage ventana = Rgb(v.w->MapaHEX()->grab().toImage());
    // The control's stored bitmap must equal what the widget shows on screen.
    QCOMPARE(Rgb(v.w->MapaHEX()->MapBitmap()), ventana);
    // Later rows expect the default capacity. The command started below is not affected, as it has
    // its own process and the ini file.
    if (capacidad > 0) EstablecerConfiguracion(ConfiguracionPorDefecto());

    const t_salida r = Kolv(argumentos);
    QVERIFY2(r.codigo == 0, qPrintable(r.error));
    QVERIFY2(r.error.isEmpty(), qPrintable(r.error));
    QVERIFY(r.salida.contains(png));
    const QImage dibujo = Rgb(QImage(png));
    // Compared first so that a difference in size is reported with its numbers; the equality below
    // would only say false.
    QCOMPARE(dibujo.size(), ventana.size());
    QVERIFY(dibujo == ventana);
  }

  void radioElegido() {
    const QString mapa = Mapa("radio.mpc", 10, 10, 1, false);
    const QString png = Ruta(dir_, "radio.png");
    const t_salida r = Kolv({mapa, "--radio", "16", "-o", png});
    QVERIFY2(r.codigo == 0, qPrintable(r.error));
    QCOMPARE(QImage(png).size(), GeometriaHex::DeRadio(16).TamanoMapa(10, 10));
    // An odd radius is drawn at the next even one, as the map control stores it.
    QCOMPARE(Kolv({mapa, "--radio", "15", "-o", png}).codigo, 0);
    QCOMPARE(QImage(png).size(), GeometriaHex::DeRadio(16).TamanoMapa(10, 10));
  }

  // Runs once before the rows, so they all share the files made here.
  void argumentosErroneos_data() {
    const QString mapa = Mapa("errores.mpc", 10, 10, 1, false);
    const QString sol = QString(mapa).replace(".mpc", ".sol");
    const QString png = Ruta(dir_, "errores.png");
    t_tablero sin_destino = LeerTablero(mapa.toStdString());
    for (auto& fila : sin_destino)
      for (t_celda& c : fila)
        if (c.marca == MARCA_DESTINO) c.marca = MARCA_NINGUNA;
    ::EscribirMapa(Ruta(dir_, "sin_destino.mpc").toStdString(), sin_destino);
    QFile vacio(Ruta(dir_, "vacio.mpc"));
    QVERIFY(vacio.open(QIODevice::WriteOnly));
    vacio.close();

    QTest::addColumn<QStringList>("argumentos");
    QTest::addColumn<QString>("mensaje");
    QTest::newRow("sin mapa") << QStringList{"-o", png} << "mapa es obligatorio";
    QTest::newRow("sin salida") << QStringList{mapa} << "--salida es obligatorio";
    QTest::newRow("salida no png") << QStringList{mapa, "-o", Ruta(dir_, "errores.jpg")} << "-o debe terminar en .png";
    QTest::newRow("solucion sin soluciones")
        << QStringList{mapa, "--solucion", "1", "-o", png} << "--solucion necesita --soluciones";
    QTest::newRow("solucion negativa") << QStringList{mapa, "--soluciones", sol, "--solucion", "-1", "-o", png}
                                       << "los números de solución empiezan en 0";
    // The file holds solutions 0 to 2, which makes 3 the first number that does not exist.
    QTest::newRow("solucion que no existe") << QStringList{mapa, "--soluciones", sol, "--solucion", "3", "-o", png}
                                            << "tiene 3 soluciones (de 0 en adelante): no existe la solución 3";
    QTest::newRow("radio 1") << QStringList{mapa, "--radio", "1", "-o", png} << "no está entre 2 y 32766";
    QTest::newRow("radio no numérico") << QStringList{mapa, "--radio", "doce", "-o", png} << "--radio";
    QTest::newRow("mapa que falta") << QStringList{Ruta(dir_, "no-existe.mpc"), "-o", png}
                                    << "No se puede abrir el fichero";
    QTest::newRow("mapa vacío") << QStringList{Ruta(dir_, "vacio.mpc"), "-o", png} << "El fichero de mapa no es válido";
    QTest::newRow("soluciones que faltan")
        << QStringList{mapa, "--soluciones", Ruta(dir_, "no.sol"), "-o", png} << "No se puede abrir el fichero";
    QTest::newRow("mapa sin destino")
        << QStringList{Ruta(dir_, "sin_destino.mpc"), "--soluciones", sol, "-o", png}
        << "No se ha definido un punto de Origen y Destino en el mapa guardado en el fichero";
    QTest::newRow("carpeta que falta") << QStringList{mapa, "-o", Ruta(dir_, "no/hay/carpeta.png")}
                                       << "No se puede escribir el fichero";
  }
  void argumentosErroneos() {
    QFETCH(QStringList, argumentos);
    QFETCH(QString, mensaje);
    // Removed beforehand so that the last check speaks of this run alone.
    QFile::remove(Ruta(dir_, "errores.png"));
    const t_salida r = Kolv(argumentos);
    QCOMPARE(r.codigo, 2);
    // The message need only appear somewhere after the "kolv: " prefix, so rows can give just a
    // part of it.
    QVERIFY2(r.error.startsWith("kolv: ") && r.error.contains(mensaje), qPrintable(r.error));
    QVERIFY(r.salida.isEmpty());
    QVERIFY(!QFile::exists(Ruta(dir_, "errores.png")));
  }
};

// Registers the class during static initialisation, before main looks up the name given on the
// command line.
KOLV_PRUEBA_QT(PruebaDibujar)
#include "test_dibujar.moc"
