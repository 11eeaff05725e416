// A first session as a new user goes through it: draw a 15 x 15 map with the mouse, save it, run
// KOLV from the parameters form with its defaults, show two solutions and open the front plot.
// With KOLV_CAPTURAS naming a folder, the pictures of the README's walkthrough are saved there
// (run it under xvfb-run without QT_QPA_PLATFORM for the look of a desktop).
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>
#include <QTimer>
#include <functional>

#include "tests/comun/PruebaQt.h"
#include "model/Mapa.h"
#include "ui/params/ParamsKOLV.h"
#include "ants/Soluciones.h"
#include "ui/main/VentanaFrente.h"
#include "tests/gui/VentanaPrueba.h"

namespace {

// Saves a picture of `w` into `carpeta`, when one is named.
void Capturar(const QString& carpeta, QWidget* w, const char* nombre) {
  if (carpeta.isEmpty()) return;
  QDir().mkpath(carpeta);
  QVERIFY(w->grab().save(carpeta + "/" + nombre, "PNG"));
}

void CuandoFormulario(std::function<void(TfmrParametrosKOLV*)> accion) {
  CuandoAbierta<TfmrParametrosKOLV>(std::move(accion));
}

std::vector<std::pair<int, int>> Rectangulo(int c0, int c1, int f0, int f1) {
  std::vector<std::pair<int, int>> celdas;
  for (int f = f0; f <= f1; ++f)
    for (int c = c0; c <= c1; ++c) celdas.push_back({c, f});
  return celdas;
}

}  // namespace

class PruebaPrimeraSesion : public QObject {
  Q_OBJECT
  QTemporaryDir dir_;
  QString inicial_;
  QString capturas_;  // absolute, from the directory the test started in

 private slots:
  void initTestCase() {
    QVERIFY(dir_.isValid());
    inicial_ = QDir::currentPath();
    capturas_ = CarpetaCapturas();
    QDir::setCurrent(dir_.path());
  }
  void cleanupTestCase() { QDir::setCurrent(inicial_); }

  void primeraSesion() {
    VentanaPrueba v;
    TfrmMapaKOLV& w = *v.w;
    QVERIFY(QTest::qWaitForWindowExposed(&w));

    // A 15 x 15 map of normal ground at height 0.
    w.rbtn15x15()->setChecked(true);
    v.Pulsar("btnRedimensionarMapa");
    QCOMPARE(w.Documento().radio_hex, 22);
    v.Pulsar("btnTodoMapaIgual");
    // A hill, a wood, a lake and a wall, painted by dragging the mouse. The bar has -3 at its top
    // end: a hill is the bar moved up from 0, as the label under it shows.
    const auto altura = [&](int h) {
      w.trAltura()->setValue(-h);
      QCOMPARE(w.lblValAltura()->text(), QString("[%1]").arg(h));
    };
    altura(2);
    v.Arrastrar(Rectangulo(6, 8, 3, 5));
    QCOMPARE(w.Documento().mapa[4][7].altura, 2);
    w.rbtnCeldaBosque()->setChecked(true);
    altura(0);
    v.Arrastrar(Rectangulo(2, 5, 7, 10));
    w.rbtnCeldaAgua()->setChecked(true);
    altura(-2);
    v.Arrastrar(Rectangulo(10, 13, 10, 12));
    QCOMPARE(w.Documento().mapa[11][12].altura, -2);
    w.rbtnCeldaOBSTACULO()->setChecked(true);
    v.Arrastrar(Rectangulo(8, 8, 8, 12));
    // The units, on normal ground.
    w.rbtnCeldaNormal()->setChecked(true);
    altura(0);
    w.rbtnSituacionEnemigo()->setChecked(true);
    v.Clic(11, 6);
    w.rbtnCIAOrigen()->setChecked(true);
    v.Clic(1, 13);
    w.rbtnCIADestino()->setChecked(true);
    v.Clic(13, 1);
    QVERIFY(v.mensajes.textos.empty());
    QCOMPARE(w.Documento().mapa[13][1].marca, uint8_t(MARCA_ORIGEN));
    QCOMPARE(w.Documento().mapa[1][13].marca, uint8_t(MARCA_DESTINO));
    QCOMPARE(w.Documento().mapa[6][11].marca, uint8_t(MARCA_ENEMIGO));
    QCOMPARE(w.Documento().mapa[9][3].tipo, uint8_t(TIPO_BOSQUE));
    QCOMPARE(w.Documento().mapa[10][8].tipo, uint8_t(TIPO_OBSTACULO));

    // Saved: the run reads the file, not the screen.
    const QString mapa = Ruta(dir_, "primera.mpc");
    v.dialogos.respuestas.push_back(mapa);
    v.Pulsar("btnGuardarMapa");
    QCOMPARE(v.mensajes.Ultimo(), std::string("Fichero Guardado Correctamente (se ha creado el fichero de eventos)"));
    QVERIFY(MismoTablero(LeerTablero(mapa.toStdString()), w.Documento().mapa));
    QCOMPARE(w.windowTitle(), QString("ORQUIDEAL (VIZI-qTV) - [%1]").arg(mapa));
    Capturar(capturas_, &w, "primera-sesion-1-mapa.png");

    // KOLV with the form's defaults.
    int32_t num = 0;
    CuandoFormulario([&](TfmrParametrosKOLV* f) {
      QCOMPARE(f->edFicheroMapa->text(), mapa);
      Capturar(capturas_, f, "primera-sesion-2-parametros.png");
      QTest::mouseClick(f->btnEjecutarKOLV, Qt::LeftButton);
      num = f->NumSoluciones;
      QTest::mouseClick(f->btnCerrar, Qt::LeftButton);
    });
    v.Pulsar("btnEjecutar");
    QVERIFY(num > 0);
    QCOMPARE(v.mensajes.Ultimo(), std::to_string(num) + " Soluciones Encontradas y Guardadas");
    QCOMPARE(w.sgSoluciones()->rowCount(), num + 1);
    QVERIFY(QFileInfo::exists(Ruta(dir_, "primera.sol")));

    // The safest and the fastest path over the map.
    v.Pulsar("btnMostrarSolucion");
    w.SeleccionarSolucion(num - 1);
    v.Pulsar("btnMostrarSolucion");
    QCOMPARE(w.soluciones_dibujadas, 2);
    const t_camino& camino = w.frente_cargado.soluciones[std::size_t(num - 1)].camino;
    QVERIFY(camino.size() > 2);
    QCOMPARE(int(v.Estilo(camino[1].x, camino[1].y).BrushStyle), int(bsHorizontal));
    QCOMPARE(w.lbDetalleSoluciones()->item(0)->text(), QString("SOLUCIÓN %1").arg(num - 1));
    Capturar(capturas_, &w, "primera-sesion-3-soluciones.png");

    // The front of the run against the exact one.
    w.accVerFrente()->trigger();
    TfrmFrentePareto* f = w.FrentePareto();
    QVERIFY(f && QTest::qWaitForWindowExposed(f));
    QTest::mouseClick(f->btnCalcularExacto, Qt::LeftButton);
    QVERIFY(f->FrenteExactoActual() && !f->FrenteExactoActual()->empty());
    QTest::mouseClick(f->grfFrente, Qt::LeftButton, {}, f->grfFrente->CentroDe(0)->toPoint());
    QCOMPARE(w.SolucionSeleccionada(), std::optional<int32_t>(0));
    Capturar(capturas_, f, "primera-sesion-4-frente.png");
    f->close();
  }
};

KOLV_PRUEBA_QT(PruebaPrimeraSesion)
#include "test_primera_sesion.moc"
