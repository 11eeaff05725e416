// The analysis marks over the map and the attack zone template, through the window's controls.
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QPushButton>
#include <QSlider>
#include <set>
#include <tuple>

#include "tests/comun/PruebaQt.h"
#include "drawing/ColoresMapa.h"
#include "ui/comun/ConfiguracionPrograma.h"
#include "tests/gui/VentanaPrueba.h"

namespace {

std::string Registro(int32_t x, int32_t y, uint8_t marca = MARCA_NINGUNA, double letalidad = 0, int32_t altura = 0) {
  t_celda c{};
  c.x = x;
  c.y = y;
  c.altura = altura;
  c.tipo = TIPO_NORMAL;
  c.marca = marca;
  c.letalidad = letalidad;
  return std::string(BytesDe(c));
}

void Escribir(const QString& ruta, const std::string& bytes) {
  QFile f(ruta);
  QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  QCOMPARE(f.write(bytes.data(), qint64(bytes.size())), qint64(bytes.size()));
}

// Every cell painted normal at height `altura`, through the window's own painting, so that every
// cell has a recorded style as on a drawn map.
void MapaPintado(VentanaPrueba& v, int altura = 0) {
  v.w->rbtnCeldaNormal()->click();
  v.w->trAltura()->setValue(-altura);
  v.Pulsar("btnTodoMapaIgual");
}

// A cell written through the controls: terrain, height and unit as the user picks them.
void Poner(VentanaPrueba& v, int columna, int fila, int altura, QRadioButton* unidad = nullptr) {
  // Choosing a terrain clears the unit buttons.
  v.w->rbtnCeldaAgua()->click();
  v.w->rbtnCeldaNormal()->click();
  v.w->trAltura()->setValue(-altura);
  if (unidad) unidad->click();
  v.Clic(columna, fila);
}

std::set<std::pair<int, int>> CeldasConTrama(VentanaPrueba& v, TBrushStyle trama, TColor color) {
  std::set<std::pair<int, int>> r;
  for (int f = 0; f < v.w->Documento().mapa_filas; ++f)
    for (int c = 0; c < v.w->Documento().mapa_columnas; ++c) {
      const THexCellStyle e = v.Estilo(c, f);
      if (e.BrushStyle == trama && e.BrushColor == color) r.insert({c, f});
    }
  return r;
}

int PixelesNegros(const QImage& img) {
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if ((img.pixel(x, y) & 0xFFFFFF) == 0) ++n;
  return n;
}

void Capacidades(int unidad, int enemigos) {
  t_configuracion c = Configuracion();
  c.capacidad_adquisicion_unidad = unidad;
  c.capacidad_adquisicion_enemigos = enemigos;
  EstablecerConfiguracion(c);
}

}  // namespace

class PruebaAnalisis : public QObject {
  Q_OBJECT
  QTemporaryDir dir_;
  QString inicial_;

 private slots:
  void initTestCase() {
    std::setlocale(LC_NUMERIC, "C");
    QVERIFY(dir_.isValid());
    inicial_ = QDir::currentPath();
  }
  void init() {
    QDir::setCurrent(dir_.path());
    EstablecerConfiguracion(ConfiguracionPorDefecto());
  }
  void cleanupTestCase() { QDir::setCurrent(inicial_); }

  // ---- the template ----

  void plantilla_1x1_no_marca_nada() {
    VentanaPrueba v;
    TfrmMapaKOLV& w = *v.w;
    const QString ruta = Ruta(dir_, "uno.mpc");
    Escribir(ruta, Registro(1, 1) + Registro(0, 0, MARCA_ENEMIGO, 0, 0));
    w.grbxDireccionEnemigo()->setEnabled(false);
    v.dialogos.respuestas.push_back(ruta);
    v.Pulsar("chkMarcarZonaAtaque");
    QCOMPARE(v.dialogos.pedidos.back().titulo,
             QString("Seleccione un Fichero con la Plantilla de Zona de Ataque (Frente SUR) para Cargar"));
    QCOMPARE(v.dialogos.pedidos.back().filtro, QString("Fichero de Mapa KOLV|*.mpc"));
    QVERIFY(v.dialogos.pedidos.back().debe_existir);
    QCOMPARE(v.mensajes.Ultimo(), std::string("Plantilla cargada correctamente"));
    QVERIFY(w.grbxDireccionEnemigo()->isEnabled());
    QCOMPARE(w.Documento().plantilla_filas, 1);
    QCOMPARE(w.Documento().plantilla_columnas, 1);
    QCOMPARE(w.Documento().plantilla_fila_enemigo, 0);
    QCOMPARE(w.Documento().plantilla_columna_enemigo, 0);
    w.rbtnSituacionEnemigo()->click();
    v.Clic(5, 5);
    QCOMPARE(w.Documento().mapa[5][5].marca, uint8_t(MARCA_ENEMIGO));
    int editadas = 0;
    for (const auto& fila : w.Documento().mapa)
      for (const t_celda& c : fila) editadas += c.altura != ALTURA_SIN_EDITAR;
    QCOMPARE(editadas, 1);
    // Unchecking only disables the directions; the template stays.
    v.Pulsar("chkMarcarZonaAtaque");
    QVERIFY(!w.grbxDireccionEnemigo()->isEnabled());
    QCOMPARE(w.Documento().plantilla_fila_enemigo, 0);
    // Cancelling the dialog keeps the box checked and changes nothing else.
    v.Pulsar("chkMarcarZonaAtaque");
    QVERIFY(w.chkMarcarZonaAtaque()->isChecked());
    QVERIFY(!w.grbxDireccionEnemigo()->isEnabled());
    QCOMPARE(v.mensajes.textos.size(), std::size_t(1));
  }

  void plantilla_con_dos_enemigos_toma_el_ultimo() {
    VentanaPrueba v;
    TfrmMapaKOLV& w = *v.w;
    // 3 columns x 2 rows: enemies at (0, 0) and (1, 1); lethality 40 at (1, 0), 70 at (2, 1).
    const QString ruta = Ruta(dir_, "dos.mpc");
    Escribir(ruta, Registro(3, 2) + Registro(0, 0, MARCA_ENEMIGO) + Registro(1, 0, MARCA_LETALIDAD, 40) +
                       Registro(2, 0) + Registro(0, 1) + Registro(1, 1, MARCA_ENEMIGO) +
                       Registro(2, 1, MARCA_LETALIDAD, 70));
    v.dialogos.respuestas.push_back(ruta);
    v.Pulsar("chkMarcarZonaAtaque");
    QCOMPARE(v.mensajes.Ultimo(), std::string("Plantilla cargada correctamente"));
    QCOMPARE(w.Documento().plantilla_fila_enemigo, 1);
    QCOMPARE(w.Documento().plantilla_columna_enemigo, 1);
    w.rbtnSituacionEnemigo()->click();
    v.Clic(11, 10);  // odd column, like the template's enemy: no shift
    QCOMPARE(w.Documento().mapa[9][11].marca, uint8_t(MARCA_LETALIDAD));
    QCOMPARE(w.Documento().mapa[9][11].letalidad, 40.0);
    QCOMPARE(w.Documento().mapa[10][12].letalidad, 70.0);
    QCOMPARE(v.Estilo(12, 10).BrushColor, ColorLetalidad(70));
  }

  void plantilla_rechazada() {
    VentanaPrueba v;
    TfrmMapaKOLV& w = *v.w;
    const QString buena = Ruta(dir_, "buena.mpc");
    Escribir(buena, Registro(2, 1) + Registro(0, 0, MARCA_ENEMIGO) + Registro(1, 0, MARCA_LETALIDAD, 30));
    v.dialogos.respuestas.push_back(buena);
    v.Pulsar("chkMarcarZonaAtaque");
    const t_tablero sur = w.Documento().plantilla_sur;
    v.Pulsar("chkMarcarZonaAtaque");  // unchecked

    // No enemy cell, and an empty file: the same refusal.
    const QString sin = Ruta(dir_, "sin.mpc");
    const QString vacia = Ruta(dir_, "vacia.mpc");
    Escribir(sin, Registro(2, 2) + Registro(0, 0, MARCA_LETALIDAD, 50));
    Escribir(vacia, "");
    for (const QString& ruta : {sin, vacia}) {
      v.dialogos.respuestas.push_back(ruta);
      v.Pulsar("chkMarcarZonaAtaque");
      QCOMPARE(v.mensajes.Ultimo(), std::string("Plantilla Errónea. Posición de Enemigo no definida"));
      QVERIFY(!w.chkMarcarZonaAtaque()->isChecked());
      QVERIFY(!w.grbxDireccionEnemigo()->isEnabled());
      QCOMPARE(w.Documento().plantilla_fila_enemigo, -1);
      QCOMPARE(w.Documento().plantilla_columna_enemigo, -1);
      QVERIFY(MismoTablero(w.Documento().plantilla_sur, sur));
    }
    // A file the map reader refuses, or one that is not there: the reader's message, the template kept.
    const QString mala = Ruta(dir_, "mala.mpc");
    Escribir(mala, Registro(-3, 5) + Registro(0, 0, MARCA_ENEMIGO));
    const std::size_t antes = v.mensajes.textos.size();
    w.chkMarcarZonaAtaque()->setChecked(false);
    v.dialogos.respuestas.push_back(mala);
    v.Pulsar("chkMarcarZonaAtaque");
    QCOMPARE(v.mensajes.Ultimo(), std::string("El fichero de mapa no es válido"));
    QCOMPARE(v.mensajes.textos.size(), antes + 1);
    QCOMPARE(w.Documento().plantilla_fila_enemigo, -1);
    QVERIFY(MismoTablero(w.Documento().plantilla_sur, sur));
    w.chkMarcarZonaAtaque()->setChecked(false);
    v.dialogos.respuestas.push_back(Ruta(dir_, "no_existe.mpc"));
    v.Pulsar("chkMarcarZonaAtaque");
    QVERIFY(v.mensajes.Ultimo().rfind("No se puede abrir el fichero", 0) == 0);
  }

  // ---- acquisition areas ----

  void areas_de_capacidad_data() {
    QTest::addColumn<int>("capacidad");
    QTest::addColumn<int>("columna");
    QTest::addColumn<int>("fila");
    QTest::addColumn<int>("marcadas");
    QTest::newRow("capacidad 1") << 1 << 15 << 15 << 6;
    QTest::newRow("capacidad 2") << 2 << 15 << 15 << 18;
    QTest::newRow("capacidad 2 columna par") << 2 << 14 << 15 << 18;
    QTest::newRow("capacidad 4") << 4 << 15 << 15 << 60;
    QTest::newRow("esquina") << 2 << 0 << 0 << 6;
    QTest::newRow("esquina inferior derecha") << 2 << 29 << 29 << 6;
    QTest::newRow("capacidad 0") << 0 << 15 << 15 << 0;
  }
  void areas_de_capacidad() {
    QFETCH(int, capacidad);
    QFETCH(int, columna);
    QFETCH(int, fila);
    QFETCH(int, marcadas);
    VentanaPrueba v;
    Capacidades(capacidad, 3);
    MapaPintado(v);
    Poner(v, columna, fila, 0, v.w->rbtnCIAOrigen());
    v.Pulsar("btnMostrarAreaCA");
    const auto area = CeldasConTrama(v, bsCross, clYellow);
    QCOMPARE(int(area.size()), marcadas);
    for (auto [c, f] : area) {
      QVERIFY(DistanciaHex(columna, fila, c, f) >= 1);
      QVERIFY(DistanciaHex(columna, fila, c, f) <= capacidad);
      QCOMPARE(v.Estilo(c, f).PenColor, clGray);
      QCOMPARE(v.Estilo(c, f).PenWidth, 1);
    }
    QCOMPARE(v.mensajes.Ultimo(), "Áreas de Capacidad de Adquisición Marcadas:\nCA Unidad = " +
                                      std::to_string(capacidad) + " celdas\nCA Enemigo = 3 celdas");
  }

  void areas_de_los_enemigos_sin_origen() {
    VentanaPrueba v;
    TfrmMapaKOLV& w = *v.w;
    Capacidades(1, 1);
    MapaPintado(v);
    Poner(v, 5, 5, 0, w.rbtnSituacionEnemigo());
    Poner(v, 6, 5, 0, w.rbtnSituacionEnemigo());
    v.Pulsar("btnMostrarAreaCA");
    QVERIFY(CeldasConTrama(v, bsCross, clYellow).empty());
    // Two overlapping areas: each enemy hatched by the other.
    const auto rojas = CeldasConTrama(v, bsCross, clRed);
    QCOMPARE(int(rojas.size()), 10);
    QVERIFY(rojas.count({5, 5}) && rojas.count({6, 5}));
    QCOMPARE(v.mensajes.Ultimo(),
             std::string("Áreas de Capacidad de Adquisición Marcadas:\nCA Unidad = 1 celdas\nCA Enemigo = 1 celdas"));
    // Cells never edited get no hatch.
    v.preguntas.respuestas = {t_respuesta::No};
    w.btnRedimensionarMapa()->click();
    w.Documento().mapa[10][10] = CeldaEditada(10, 10, TIPO_NORMAL, 0, MARCA_ORIGEN);
    w.Documento().mapa[10][11] = CeldaEditada(11, 10, TIPO_NORMAL, 0);
    w.RedibujarMapa();
    const QImage antes = w.MapaHEX()->MapBitmap();
    v.Pulsar("btnMostrarAreaCA");
    QCOMPARE(CeldasConTrama(v, bsCross, clYellow), (std::set<std::pair<int, int>>{{11, 10}}));
    v.Pulsar("btnLimpiarMarcasMapa");
    QVERIFY(w.MapaHEX()->MapBitmap() == antes);
  }

  // ---- natural obstacles ----

  void obstaculos_naturales() {
    VentanaPrueba v;
    TfrmMapaKOLV& w = *v.w;
    // On a flat map at 0 no line.
    MapaPintado(v, 0);
    const int negros_llano = PixelesNegros(w.MapaHEX()->MapBitmap());
    QCOMPARE(negros_llano, 0);
    v.Pulsar("btnMarcarObstaculosNat");
    QCOMPARE(v.mensajes.Ultimo(), std::string("Obstáculos Naturales (Diferencia de Altura > 2) Marcados"));
    QCOMPARE(PixelesNegros(w.MapaHEX()->MapBitmap()), 0);

    // On a map at 2: 1 next to 3 gives no line; -3 next to 3 gives one on their shared edge.
    MapaPintado(v, 2);
    Poner(v, 10, 10, 1);
    Poner(v, 10, 9, 3);
    v.Pulsar("btnMarcarObstaculosNat");
    QCOMPARE(PixelesNegros(w.MapaHEX()->MapBitmap()), 0);
    MapaPintado(v, 0);
    Poner(v, 10, 10, -1);  // -1 against 0 around: no line but with its upper neighbour
    Poner(v, 10, 9, 3);
    w.btnLimpiarMarcasMapa()->click();
    const QPoint a = v.Centro(10, 10), b = v.Centro(10, 9);
    const int h = (a.y() - b.y()) / 2;
    const QImage sin_marcas = w.MapaHEX()->MapBitmap();
    const int pasos = w.Historial().count();
    QVERIFY(sin_marcas.pixelColor(a.x(), a.y() - h + 1) != QColor(Qt::black));
    v.Pulsar("btnMarcarObstaculosNat");
    const QImage con = w.MapaHEX()->MapBitmap();
    // Each cell draws its side of the shared edge, one pixel inside its outline.
    QCOMPARE(con.pixelColor(a.x(), a.y() - h + 1), QColor(Qt::black));
    QCOMPARE(con.pixelColor(b.x(), b.y() + h - 1), QColor(Qt::black));
    // The mark is only in the picture.
    QCOMPARE(w.Documento().mapa[10][10].altura, -1);
    QCOMPARE(w.Historial().count(), pasos);
    QVERIFY(!w.Historial().canRedo());
    v.Pulsar("btnLimpiarMarcasMapa");
    QVERIFY(w.MapaHEX()->MapBitmap() == sin_marcas);
  }

  void sin_linea_junto_a_enemigo_u_obstaculo() {
    VentanaPrueba v;
    TfrmMapaKOLV& w = *v.w;
    // Everything at 3 except one enemy at -3 and one obstacle (always at 0): steep, but no lines.
    MapaPintado(v, 3);
    Poner(v, 8, 8, -3, w.rbtnSituacionEnemigo());
    w.rbtnCeldaOBSTACULO()->click();
    v.Clic(20, 20);
    const int negros = PixelesNegros(w.MapaHEX()->MapBitmap());
    v.Pulsar("btnMarcarObstaculosNat");
    QCOMPARE(PixelesNegros(w.MapaHEX()->MapBitmap()), negros);
  }

  // ---- cells hidden from the enemies ----

  void celdas_ocultas() {
    VentanaPrueba v;
    TfrmMapaKOLV& w = *v.w;
    Capacidades(18, 3);
    MapaPintado(v);
    // Without enemies nothing is drawn.
    const QImage sin_enemigos = w.MapaHEX()->MapBitmap();
    v.Pulsar("btnMarcarVOEnemigos");
    QCOMPARE(v.mensajes.Ultimo(), std::string("No hay Enemigos definidos"));
    QVERIFY(w.MapaHEX()->MapBitmap() == sin_enemigos);

    Poner(v, 10, 10, 0, w.rbtnSituacionEnemigo());
    Poner(v, 16, 10, 0, w.rbtnCIAOrigen());
    w.rbtnCeldaBosque()->click();
    v.Clic(10, 13);  // a forest in range is hidden all the same
    w.btnLimpiarMarcasMapa()->click();
    const QImage antes = w.MapaHEX()->MapBitmap();
    v.Pulsar("btnMarcarVOEnemigos");
    QCOMPARE(v.mensajes.Ultimo(),
             std::string("Celdas ocultas a los enemigos marcadas. Distancia de Adquisición = 3 celdas"));
    const auto ocultas = CeldasConTrama(v, bsDiagCross, clBlack);
    // Everything beyond 3 cells, and the forest; the enemy itself never.
    QCOMPARE(int(ocultas.size()), 900 - 1 - 36 + 1);
    QVERIFY(ocultas.count({10, 13}));
    QVERIFY(!ocultas.count({10, 10}));
    QVERIFY(!ocultas.count({10, 12}));
    QVERIFY(!ocultas.count({13, 10}));
    QVERIFY(ocultas.count({14, 10}));
    // The hatch keeps each cell's recorded outline: the origin's thick black one.
    QCOMPARE(v.Estilo(16, 10).PenColor, clBlack);
    QCOMPARE(v.Estilo(16, 10).PenWidth, 4);
    QCOMPARE(v.Estilo(20, 20).PenColor, clGray);
    // Between the hatch lines the terrain shows.
    QVERIFY(w.MapaHEX()->MapBitmap() != antes);
    QCOMPARE(w.Documento().mapa[10][14].marca, uint8_t(MARCA_NINGUNA));
    v.Pulsar("btnLimpiarMarcasMapa");
    QVERIFY(CeldasConTrama(v, bsDiagCross, clBlack).empty());
    QVERIFY(w.MapaHEX()->MapBitmap() == antes);
  }

  // The analysis marks on the example map, for the documentation (KOLV_CAPTURA_ANALISIS).
  void captura_de_marcas() {
    const QString ejemplo = QString(KOLV_TEST_DATA) + "/../../examples/m30x30.mpc";
    if (!QFileInfo::exists(ejemplo)) QSKIP("examples/m30x30.mpc is missing");
    VentanaPrueba v;
    Capacidades(6, 6);
    v.dialogos.respuestas.push_back(ejemplo);
    v.Pulsar("btnCargarMapa");
    v.Pulsar("btnMarcarVOEnemigos");
    v.Pulsar("btnMarcarObstaculosNat");
    QVERIFY(!CeldasConTrama(v, bsDiagCross, clBlack).empty());
    const QPixmap imagen = v.w->grab();
    QCOMPARE(imagen.size(), QSize(986, 704));
    const QByteArray destino = qgetenv("KOLV_CAPTURA_ANALISIS");
    if (!destino.isEmpty()) QVERIFY(imagen.save(QString::fromLocal8Bit(destino), "PNG"));
  }
};

KOLV_PRUEBA_QT(PruebaAnalisis)
#include "test_ventana_analisis.moc"
