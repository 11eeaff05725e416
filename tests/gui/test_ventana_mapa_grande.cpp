// Maps of any size in the main window: the map scrolls, zooms in radius steps, and a map of a
// million cells loads and scrolls; editing, the info line, paths and overlays follow every zoom.
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QWheelEvent>

#include "tests/comun/PruebaQt.h"
#include "tests/gui/PruebaEnCarpeta.h"
#include "tests/gui/VentanaPrueba.h"

class PruebaMapaGrande : public PruebaEnCarpeta {
  Q_OBJECT
  const QString capturas_ = CarpetaCapturas();  // a picture of a 200 × 200 map zoomed out

  // A map of `lado` × `lado` cells from kolv generar.
  QString Generar(int lado) {
    const QString ruta = dir_.filePath(QString("g%1.mpc").arg(lado));
    if (QFileInfo::exists(ruta)) return ruta;
    QProcess kolv;
    kolv.start(QStringLiteral(KOLV_CLI), {"generar", "-o", ruta, "--filas", QString::number(lado), "--columnas",
                                          QString::number(lado), "--semilla", "3", "--enemigos", "10"});
    if (!kolv.waitForFinished(60000) || kolv.exitCode() != 0) return {};
    return ruta;
  }

  static void Cargar(VentanaPrueba& v, const QString& mapa) { v.CargarMapa(mapa); }

  // Scrolls until the cell shows, as a user would with the scroll bars.
  static void Mostrar(VentanaPrueba& v, int columna, int fila) {
    const QPoint c = v.Centro(columna, fila);
    v.w->AreaMapa()->ensureVisible(c.x(), c.y(), 40, 40);
    QCoreApplication::processEvents();
  }

  static QColor PixelVisible(VentanaPrueba& v, int columna, int fila) {
    const THexMap* m = v.w->MapaHEX();
    return m->MapBitmap().pixelColor(v.Centro(columna, fila) - m->Zona().topLeft());
  }

  static void Rueda(VentanaPrueba& v, int grados_octavos, Qt::KeyboardModifiers teclas) {
    QWidget* vp = v.w->AreaMapa()->viewport();
    const QPointF p(vp->width() / 2.0, vp->height() / 2.0);
    QWheelEvent e(p, vp->mapToGlobal(p), QPoint(), QPoint(0, grados_octavos), Qt::NoButton, teclas, Qt::NoScrollPhase,
                  false);
    QApplication::sendEvent(vp, &e);
  }

 private slots:

  // 200 × 200: the destination and every enemy are reached by scrolling, shown where they are,
  // inspected in "Modo Info" and edited.
  void mapa_200_se_recorre() {
    const QString mapa = Generar(200);
    QVERIFY(!mapa.isEmpty());
    VentanaPrueba v;
    TfrmMapaKOLV& w = *v.w;
    v.CargarMapa(mapa);
    QCOMPARE(w.Documento().mapa_filas, 200);
    const int radio = w.Documento().radio_hex;
    QCOMPARE(w.MapaHEX()->size(), GeometriaHex::DeRadio(radio).TamanoMapa(200, 200));
    QVERIFY(w.AreaMapa()->horizontalScrollBar()->maximum() > 0);
    QVERIFY(w.AreaMapa()->verticalScrollBar()->maximum() > 0);
    std::vector<std::pair<int, int>> lejanas;
    for (const auto& fila : w.Documento().mapa)
      for (const t_celda& c : fila)
        if (c.marca == MARCA_ENEMIGO || c.marca == MARCA_DESTINO) lejanas.emplace_back(c.x, c.y);
    QCOMPARE(lejanas.size(), std::size_t(11));
    for (const auto& [x, y] : lejanas) {
      Mostrar(v, x, y);
      QVERIFY(w.AreaMapa()->Vista().contains(v.Centro(x, y)));
      QVERIFY(w.MapaHEX()->Zona().contains(w.AreaMapa()->Vista()));
      QCOMPARE(TColorDe(PixelVisible(v, x, y)), v.Estilo(x, y).BrushColor);
      v.Pasar(x, y);
      QCOMPARE(w.txtInfoCelda()->text().toStdString(), TextoInfoCelda(w.Documento().mapa[y][x]));
    }
    // Edited far from the corner: the click reaches the cell under it, drawn at once.
    const auto [dx, dy] = lejanas.back();
    const int x = dx > 0 ? dx - 1 : dx + 1;
    w.chkModoInfo()->setChecked(false);
    w.rbtnCeldaAgua()->click();
    Mostrar(v, x, dy);
    v.Clic(x, dy);
    QCOMPARE(w.Documento().mapa[dy][x].tipo, uint8_t(TIPO_AGUA));
    QCOMPARE(TColorDe(PixelVisible(v, x, dy)), v.Estilo(x, dy).BrushColor);
    if (!capturas_.isEmpty()) {
      for (int k = 0; k < 5; ++k) v.Pulsar("btnAlejar");
      w.AreaMapa()->horizontalScrollBar()->setValue(0);
      w.AreaMapa()->verticalScrollBar()->setValue(0);
      QCoreApplication::processEvents();
      QDir().mkpath(capturas_);
      QVERIFY(w.grab().save(capturas_ + "/mapa-200-alejado.png", "PNG"));
    }
  }

  // The two buttons and Ctrl + wheel step the radius; what is drawn, the hit test and the info
  // line follow; the plain wheel scrolls; the size buttons keep their meaning.
  void zoom() {
    const QString mapa = dir_.filePath("m45x45.mpc");
    QFile::remove(mapa);
    QVERIFY(QFile::copy(QString(KOLV_TEST_DATA) + "/../../examples/m45x45.mpc", mapa));
    QProcess kolv;
    kolv.setWorkingDirectory(dir_.path());
    kolv.start(QStringLiteral(KOLV_CLI), {"ejecutar", "MOACS", "--mapa", mapa, "--soluciones", "m45x45.sol",
                                          "--iteraciones", "10", "--hormigas", "5"});
    QVERIFY(kolv.waitForFinished(60000) && kolv.exitCode() == 0);
    VentanaPrueba v;
    TfrmMapaKOLV& w = *v.w;
    v.CargarMapa(mapa);
    v.dialogos.respuestas.push_back(dir_.filePath("m45x45.sol"));
    v.Pulsar("btnCargarSoluciones");
    v.Pulsar("btnMostrarSolucion");
    v.Pulsar("btnMarcarVOEnemigos");
    QCOMPARE(w.soluciones_dibujadas, 1);
    QCOMPARE(w.Documento().radio_hex, 8);
    const QImage dibujado = w.MapaHEX()->MapBitmap();
    const t_camino camino = w.frente_cargado.soluciones[0].camino;
    const t_celda paso = camino[camino.size() / 2];
    const THexCellStyle estilo_paso = v.Estilo(paso.x, paso.y);

    v.Pulsar("btnAcercar");
    QCOMPARE(w.Documento().radio_hex, 10);
    QCOMPARE(w.MapaHEX()->HexRadius(), 10);
    QCOMPARE(w.txtInfoDimensiones()->text(), QString(" 45 Fils x 45 Cols | Radio = 10"));
    Rueda(v, 2 * QWheelEvent::DefaultDeltasPerStep, Qt::ControlModifier);
    QCOMPARE(w.Documento().radio_hex, 16);
    // The path and the marks are still there, cell for cell, and the hit test follows the radius.
    QCOMPARE(v.Estilo(paso.x, paso.y), estilo_paso);
    Mostrar(v, paso.x, paso.y);
    v.Pasar(paso.x, paso.y);
    QCOMPARE(w.txtInfoCelda()->text().toStdString(), TextoInfoCelda(w.Documento().mapa[paso.y][paso.x]));
    // The plain wheel scrolls.
    const int antes = w.AreaMapa()->verticalScrollBar()->value();
    Rueda(v, -QWheelEvent::DefaultDeltasPerStep, Qt::NoModifier);
    QVERIFY(w.AreaMapa()->verticalScrollBar()->value() > antes);
    QCOMPARE(w.Documento().radio_hex, 16);
    // Back to the radius of the start: the same picture, pixel for pixel.
    Rueda(v, -2 * QWheelEvent::DefaultDeltasPerStep, Qt::ControlModifier);
    v.Pulsar("btnAlejar");
    QCOMPARE(w.Documento().radio_hex, 8);
    QCOMPARE(w.MapaHEX()->MapBitmap(), dibujado);
    // To the smallest radius and no further.
    for (int k = 0; k < 10; ++k) v.Pulsar("btnAlejar");
    QCOMPARE(w.Documento().radio_hex, TfrmMapaKOLV::RADIOS_ZOOM.front());
    QVERIFY(!w.HayCambiosSinGuardar());
    // Editing at that zoom hits the cell under the pointer.
    w.chkModoInfo()->setChecked(false);
    w.rbtnCeldaBosque()->click();
    v.Clic(20, 30);
    QCOMPARE(w.Documento().mapa[30][20].tipo, uint8_t(TIPO_BOSQUE));
    // A size button sets its size and radius, whatever the zoom.
    w.rbtn30x30()->setChecked(true);
    v.preguntas.respuestas = {t_respuesta::No};
    v.Pulsar("btnRedimensionarMapa");
    QCOMPARE(w.Documento().mapa_filas, 30);
    QCOMPARE(w.Documento().radio_hex, 12);
    QCOMPARE(w.MapaHEX()->size(), QSize(546, 610));
  }

  // 1024 × 1024: loaded and drawn with a picture of the view only, scrolled to its far corner,
  // where the last cell is drawn and inspected.
  void mapa_de_un_millon_de_celdas() {
    const QString mapa = Generar(1024);
    QVERIFY(!mapa.isEmpty());
    VentanaPrueba v;
    TfrmMapaKOLV& w = *v.w;
    v.CargarMapa(mapa);
    QCOMPARE(w.Documento().mapa_filas, 1024);
    QCOMPARE(w.Documento().mapa_columnas, 1024);
    QVERIFY(int64_t{w.MapaHEX()->MapBitmap().width()} * w.MapaHEX()->MapBitmap().height() <=
            THexMapRenderer::PIXELES_ZONA_COMPLETA);
    QCoreApplication::processEvents();
    QScrollBar* h = w.AreaMapa()->horizontalScrollBar();
    QScrollBar* vert = w.AreaMapa()->verticalScrollBar();
    h->setValue(h->maximum());
    vert->setValue(vert->maximum());
    QCoreApplication::processEvents();
    QVERIFY(w.MapaHEX()->Zona().contains(w.AreaMapa()->Vista()));
    QVERIFY(w.AreaMapa()->Vista().contains(v.Centro(1023, 1023)));
    QCOMPARE(TColorDe(PixelVisible(v, 1023, 1023)), v.Estilo(1023, 1023).BrushColor);
    v.Pasar(1023, 1023);
    QCOMPARE(w.txtInfoCelda()->text().toStdString(), TextoInfoCelda(w.Documento().mapa[1023][1023]));
    // One step of the wheel back up.
    const int abajo = vert->value();
    Rueda(v, QWheelEvent::DefaultDeltasPerStep, Qt::NoModifier);
    QVERIFY(vert->value() < abajo);
    QVERIFY(w.MapaHEX()->Zona().contains(w.AreaMapa()->Vista()));
    v.Pulsar("btnAlejar");
    QCOMPARE(w.Documento().radio_hex, 10);
    QVERIFY(w.MapaHEX()->Zona().contains(w.AreaMapa()->Vista()));
  }
};

KOLV_PRUEBA_QT(PruebaMapaGrande)
#include "test_ventana_mapa_grande.moc"
