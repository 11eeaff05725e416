// The map control: geometry and hit test, sizes, property writes, cell painting, labels and the
// background image, checked on the grabbed picture.
#include <QFile>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

#include "tests/comun/PruebaQt.h"
#include "model/Fichero.h"
#include "hexmap/ControlHex.h"

namespace {

// Reads one pixel as a colour that compares directly with ColorQt. QImage::pixel needs a
// coordinate inside the image, so callers convert map positions first when the bitmap holds just
// part of the map.
QColor Pixel(const QImage& imagen, int x, int y) { return QColor(imagen.pixel(x, y)); }

// Counts the paint events a widget receives.
class ContadorPintado : public QObject {
 public:
  // Installing the filter does not make the counter a child of the widget. The tests declare the
  // counter after the map on the stack, so it is destroyed first, and Qt drops a destroyed filter
  // from the widget it watched.
  explicit ContadorPintado(QWidget* w) { w->installEventFilter(this); }
  // Public so that a test can set it back to 0 once the paint events caused by showing the window
  // have been processed.
  int veces = 0;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++veces;
    // False lets the event go on to the widget, so counting does not stop it from painting.
    return false;
  }
};

// A label as the map writes it, on its own background.
QImage Etiqueta(const QString& texto, TColor fondo) {
  // The picture is exactly as large as the text in the map's label font. ZonaEtiqueta cuts out an
  // area of the same size, so the two images can be compared whole.
  const QFontMetrics medidas(THexMapRenderer::LabelFont());
  QImage imagen(medidas.horizontalAdvance(texto), medidas.height(), QImage::Format_RGB32);
  imagen.fill(ColorQt(fondo));
  QPainter p(&imagen);
  p.setFont(THexMapRenderer::LabelFont());
  p.setPen(Qt::black);
  p.drawText(imagen.rect(), Qt::AlignLeft | Qt::AlignTop, texto);
  return imagen;
}

// The map's pixels where the label of a cell centred at `centro` stands.
QImage ZonaEtiqueta(const QImage& mapa, QPoint centro, const QImage& etiqueta) {
  // The label is centred across the cell and its bottom edge lies on the centre line, so the cut
  // starts half a width to the left and a full height above. Converting to RGB32 matters because
  // QImage treats pictures of different formats as unequal.
  return mapa
      .copy(centro.x() - etiqueta.width() / 2, centro.y() - etiqueta.height(), etiqueta.width(), etiqueta.height())
      .convertToFormat(QImage::Format_RGB32);
}

// A bitmap with a recognisable colour in each quarter.
QString GuardarImagen(const QTemporaryDir& dir, const QString& nombre, QSize tamano) {
  QImage imagen(tamano, QImage::Format_RGB32);
  // BMP keeps RGB values without loss, so a test can look for exactly this colour after the file
  // has been read back, and it differs from the grid colours used there.
  imagen.fill(QColor(10, 200, 30));
  const QString ruta = dir.filePath(nombre);
  // Stops the whole run, because a test that went on without its bitmap would fail later with a
  // misleading loading error.
  if (!imagen.save(ruta, "BMP")) qFatal("no se pudo escribir %s", qPrintable(ruta));
  return ruta;
}

}  // namespace

// Qt Test runs the private slots as tests, and a slot whose name ends in _data supplies the rows
// for the slot of the same name without it. Each test builds its own map or renderer, so none
// depends on what another left behind. A new test has to be declared here to be run.
class TestHexMap : public QObject {
  Q_OBJECT

 private slots:
  void apotema_data();
  void apotema();
  void centros_data();
  void centros();
  void impacto_data();
  void impacto();
  void idaYVuelta();
  void convertCoordsOtroModo();
  void tamanos_data();
  void tamanos();
  void radioImpar();
  void radioFueraDeRango();
  void colores();
  void controlNuevo();
  void sinReconstruirConValorIgual();
  void escribirReconstruyeYRepinta();
  void paintCellSinPintar();
  void rejillaApagada();
  void bordesAnchoCero();
  void bordes();
  void estilosTrasReconstruir();
  void estilosAlRedimensionar();
  void celdaFueraDeLaTabla();
  void mapaDemasiadoGrande();
  void zonaComoElMapaEntero();
  void zoomConservaLoPintado();
  void mapaDeUnMillonDeCeldas();
  void tramasSoloLineas();
  void etiquetas();
  void etiquetaDeTresCifras();
  void ajusteImagen();
  void imagenQueNoCarga();
  void mapaCongelado();
  void raton();
  void sinVentana();
};

// The apothem is r·√3/2 rounded to the nearest whole pixel: r 12 gives 10.39, so 10, and r 30
// gives 25.98, so 26.
void TestHexMap::apotema_data() {
  QTest::addColumn<int>("r");
  QTest::addColumn<int>("h");
  for (auto [r, h] : {std::pair{8, 7}, {12, 10}, {14, 12}, {22, 19}, {30, 26}, {34, 29}})
    QTest::addRow("r%d", r) << r << h;
}

void TestHexMap::apotema() {
  QFETCH(int, r);
  QFETCH(int, h);
  QCOMPARE(GeometriaHex::Apotema(r), h);
  // The same figure is read through the control, which shows that writing the radius also updates
  // the apothem.
  THexMap mapa;
  mapa.SetHexRadius(r);
  QCOMPARE(mapa.HexApothem(), h);
}

// Columns stand 1.5·r apart, starting at x = r, and rows 2·h apart. Odd columns start at y = h and
// even ones at 2·h. With r 12 and h 10, cell (30,30) is at x = 12 + 29·18 = 534 and y = 30·20 =
// 600.
void TestHexMap::centros_data() {
  QTest::addColumn<int>("r");
  QTest::addColumn<QPoint>("celda");
  QTest::addColumn<QPoint>("centro");
  QTest::addRow("(1,1) r12") << 12 << QPoint(1, 1) << QPoint(12, 10);
  QTest::addRow("(2,1) r12") << 12 << QPoint(2, 1) << QPoint(30, 20);
  QTest::addRow("(1,2) r12") << 12 << QPoint(1, 2) << QPoint(12, 30);
  QTest::addRow("(30,30) r12") << 12 << QPoint(30, 30) << QPoint(534, 600);
  QTest::addRow("(1,1) r30") << 30 << QPoint(1, 1) << QPoint(30, 26);
  // Cell to pixel does no range check: the formula simply goes on outside the map. Column 0 counts
  // as even, so x = 12 − 18 = −6 and y = 20.
  QTest::addRow("column 0 extrapolates") << 12 << QPoint(0, 1) << QPoint(-6, 20);
  QTest::addRow("outside the map") << 12 << QPoint(31, 40) << QPoint(552, 790);
  // The parity test has to hold for negative numbers too. Column −1 is odd, so y is 10 and not 20;
  // in C++ −1 % 2 is −1, so a comparison with 1 would take it for even.
  QTest::addRow("negative odd column") << 12 << QPoint(-1, 1) << QPoint(-24, 10);
}

void TestHexMap::centros() {
  QFETCH(int, r);
  QFETCH(QPoint, celda);
  QFETCH(QPoint, centro);
  THexMap mapa;
  mapa.SetHexColumns(30);
  mapa.SetHexRows(30);
  mapa.SetHexRadius(r);
  QCOMPARE(mapa.ConvertCoords(celda, hcCellToPixel), centro);
}

// The hit test divides the map into rectangular bands, not true hexagons. The column is (x + r/2)
// / (1.5·r) and the row (y + h) / (2·h) in odd columns or y / (2·h) in even ones, each rounded to
// the nearest whole number with exact halves going to the even one. A result outside 1 to 30 gives
// (0, 0), which means no cell.
void TestHexMap::impacto_data() {
  QTest::addColumn<QPoint>("pixel");
  QTest::addColumn<QPoint>("celda");
  // r = 12 on a 30 × 30 map.
  QTest::addRow("centre of (1,1)") << QPoint(12, 10) << QPoint(1, 1);
  // (3 + 6) / 18 = 0.5 rounds to the even number 0, which is no column, so the pixel misses the
  // map. One pixel further right, 10 / 18 already rounds to 1.
  QTest::addRow("x quotient exactly 0.5") << QPoint(3, 10) << QPoint(0, 0);
  // (21 + 6) / 18 = 1.5 goes up to 2, while x 39 gives 2.5 and goes down to 2. Even columns
  // therefore own both of their border pixels and are wider than odd ones: 21 to 39 against 4 to
  // 20.
  QTest::addRow("x quotient exactly 1.5, even column wins") << QPoint(21, 20) << QPoint(2, 1);
  QTest::addRow("even column, row quotient exactly 0.5") << QPoint(30, 10) << QPoint(0, 0);
  // The pixel lies inside the drawn hexagon, yet (545 + 6) / 18 = 30.6 rounds to column 31, so the
  // outer tip of the last column belongs to no cell.
  QTest::addRow("right tip of (30,30)") << QPoint(545, 600) << QPoint(0, 0);
  QTest::addRow("x 4 first of column 1") << QPoint(4, 10) << QPoint(1, 1);
  QTest::addRow("x 20 last of column 1") << QPoint(20, 10) << QPoint(1, 1);
  QTest::addRow("x 39 last of column 2") << QPoint(39, 20) << QPoint(2, 1);
  QTest::addRow("x 40 first of column 3") << QPoint(40, 10) << QPoint(3, 1);
  QTest::addRow("x 56 last of column 3") << QPoint(56, 10) << QPoint(3, 1);
  QTest::addRow("x 57 first of column 4") << QPoint(57, 20) << QPoint(4, 1);
  QTest::addRow("x 75 last of column 4") << QPoint(75, 20) << QPoint(4, 1);
  QTest::addRow("odd column y 0") << QPoint(12, 0) << QPoint(0, 0);
  QTest::addRow("odd column y 1") << QPoint(12, 1) << QPoint(1, 1);
  QTest::addRow("odd column y 19") << QPoint(12, 19) << QPoint(1, 1);
  // (20 + 10) / 20 = 1.5 rounds to 2, and y 40 gives 2.5, which also rounds to 2. Rounding halves
  // upwards instead would move y 40 to row 3.
  QTest::addRow("odd column y 20, even row wins") << QPoint(12, 20) << QPoint(1, 2);
  QTest::addRow("odd column y 40") << QPoint(12, 40) << QPoint(1, 2);
  QTest::addRow("odd column y 41") << QPoint(12, 41) << QPoint(1, 3);
  QTest::addRow("odd column y 59") << QPoint(12, 59) << QPoint(1, 3);
  QTest::addRow("even column y 10") << QPoint(30, 10) << QPoint(0, 0);
  QTest::addRow("even column y 11") << QPoint(30, 11) << QPoint(2, 1);
  QTest::addRow("even column y 29") << QPoint(30, 29) << QPoint(2, 1);
  QTest::addRow("even column y 30, even row wins") << QPoint(30, 30) << QPoint(2, 2);
  QTest::addRow("even column y 50") << QPoint(30, 50) << QPoint(2, 2);
  QTest::addRow("even column y 51") << QPoint(30, 51) << QPoint(2, 3);
  QTest::addRow("even column y 69") << QPoint(30, 69) << QPoint(2, 3);
  QTest::addRow("negative x") << QPoint(-1, 10) << QPoint(0, 0);
  QTest::addRow("negative y") << QPoint(12, -5) << QPoint(0, 0);
  QTest::addRow("both negative, far") << QPoint(-1000, -1000) << QPoint(0, 0);
  QTest::addRow("last row, odd column") << QPoint(12, 599) << QPoint(1, 30);
  // (609 + 10) / 20 = 30.95 rounds to row 31 and misses. At the same height an even column still
  // hits row 30, since 609 / 20 = 30.45.
  QTest::addRow("below the last row") << QPoint(12, 609) << QPoint(0, 0);
  QTest::addRow("last row, even column") << QPoint(30, 609) << QPoint(2, 30);
  QTest::addRow("below the last row, even column") << QPoint(30, 611) << QPoint(0, 0);
  QTest::addRow("right of the last column") << QPoint(560, 300) << QPoint(0, 0);
  // Coordinates near the limit of int must still end in a miss; adding to them or multiplying them
  // in int could overflow.
  QTest::addRow("far below and right") << QPoint(2000000000, 2000000000) << QPoint(0, 0);
  QTest::addRow("centre of (30,30)") << QPoint(534, 600) << QPoint(30, 30);
}

void TestHexMap::impacto() {
  QFETCH(QPoint, pixel);
  QFETCH(QPoint, celda);
  THexMap mapa;
  mapa.SetHexColumns(30);
  mapa.SetHexRows(30);
  mapa.SetHexRadius(12);
  QCOMPARE(mapa.ConvertCoords(pixel, hcPixelToCell), celda);
}

// Takes each cell to its centre and back. This holds only while the two formulas use the same
// spacing and the same shift for even columns, so a change in one without the other fails here. It
// works on the geometry alone, without a map.
void TestHexMap::idaYVuelta() {
  for (int r : {8, 12, 22, 30, 34}) {
    const GeometriaHex g = GeometriaHex::DeRadio(r);
    for (int c = 1; c <= 45; ++c)
      for (int n = 1; n <= 45; ++n) {
        const QPoint centro = g.CentroCelda({c, n});
        QCOMPARE(g.CeldaEnPixel(centro, 45, 45), QPoint(c, n));
      }
  }
}

// A mode that is neither of the two conversions returns the point unchanged. (30, 26) makes this
// visible, because as a pixel on a new map it would become cell (1, 1).
void TestHexMap::convertCoordsOtroModo() {
  THexMap mapa;
  QCOMPARE(mapa.ConvertCoords(QPoint(77, -3), 2), QPoint(77, -3));
  QCOMPARE(mapa.ConvertCoords(QPoint(30, 26), 255), QPoint(30, 26));
}

// The width is 1.5·r·(columns − 1) + 2·r and the height 2·h·rows + h, the extra h being the drop
// of the even columns. For 30 × 30 at r 12 that is 18·29 + 24 = 546 by 20·30 + 10 = 610. The extra
// h stays even with a single column: 1 × 1 at r 30 is 52 + 26 = 78 high.
void TestHexMap::tamanos_data() {
  QTest::addColumn<int>("columnas");
  QTest::addColumn<int>("filas");
  QTest::addColumn<int>("r");
  QTest::addColumn<QSize>("tamano");
  QTest::addRow("30x30 r12") << 30 << 30 << 12 << QSize(546, 610);
  QTest::addRow("1x1 r30") << 1 << 1 << 30 << QSize(60, 78);
  QTest::addRow("8x8 r30") << 8 << 8 << 30 << QSize(375, 442);
  QTest::addRow("10x10 r34") << 10 << 10 << 34 << QSize(527, 609);
  QTest::addRow("15x15 r22") << 15 << 15 << 22 << QSize(506, 589);
  QTest::addRow("45x45 r8") << 45 << 45 << 8 << QSize(544, 637);
}

void TestHexMap::tamanos() {
  QFETCH(int, columnas);
  QFETCH(int, filas);
  QFETCH(int, r);
  QFETCH(QSize, tamano);
  THexMap mapa;
  mapa.SetHexColumns(columnas);
  mapa.SetHexRows(filas);
  mapa.SetHexRadius(r);
  // The widget, its bitmap and its size hint must agree, because a pixel of the widget is taken as
  // a pixel of the map in the hit test.
  QCOMPARE(mapa.size(), tamano);
  QCOMPARE(mapa.MapBitmap().size(), tamano);
  QCOMPARE(mapa.sizeHint(), tamano);
}

void TestHexMap::radioImpar() {
  THexMap mapa;
  mapa.SetHexRadius(13);
  // An odd radius goes up to the next even one, so r/2 and 1.5·r stay whole numbers, and the
  // apothem is taken from the corrected radius: 14 gives 12.
  QCOMPARE(mapa.HexRadius(), 14);
  QCOMPARE(mapa.HexApothem(), 12);
  // 8 × 8: 21·7 + 28 wide, 24·8 + 12 high.
  QCOMPARE(mapa.size(), QSize(175, 204));
  QCOMPARE(mapa.ConvertCoords(QPoint(2, 1), hcCellToPixel), QPoint(35, 24));
}

void TestHexMap::radioFueraDeRango() {
  // A radius of 0 or less would divide by zero in the hit test: the smallest radius is kept.
  for (int escrito : {0, -7, 1}) {
    THexMap mapa;
    mapa.SetHexRadius(escrito);
    QCOMPARE(mapa.HexRadius(), GeometriaHex::RADIO_MINIMO);
    QVERIFY(mapa.HexApothem() > 0);
    // At the smallest radius the first cell can still be hit and a negative x still misses, so the
    // division works with valid spacing.
    QCOMPARE(mapa.ConvertCoords(QPoint(2, 2), hcPixelToCell), QPoint(1, 1));
    QCOMPARE(mapa.ConvertCoords(QPoint(-5, 3), hcPixelToCell), QPoint(0, 0));
  }
  // The largest int has to be cut to the maximum before any rounding to an even number, since
  // adding to it would overflow.
  QCOMPARE(GeometriaHex::RadioValido(2147483647), GeometriaHex::RADIO_MAXIMO);
}

void TestHexMap::colores() {
  QCOMPARE(ColorQt(clTeal), QColor(0, 128, 128));
  QCOMPARE(ColorQt(clGray), QColor(128, 128, 128));
  QCOMPARE(ColorQt(clRed), QColor(255, 0, 0));
  QCOMPARE(ColorQt(clYellow), QColor(255, 255, 0));
  QCOMPARE(ColorQt(clBlue), QColor(0, 0, 255));
  // TColor keeps red in its lowest byte and blue in its third, the reverse of the usual RGB order,
  // so 0x00123456 has red 0x56, green 0x34 and blue 0x12. TColorDe has to undo this exactly.
  QCOMPARE(ColorQt(0x00123456), QColor(0x56, 0x34, 0x12));
  QCOMPARE(TColorDe(QColor(0x56, 0x34, 0x12)), TColor{0x00123456});
  // System colours are not fixed values but come from the application palette, so the expected
  // colour is read from the palette as well.
  QCOMPARE(ColorQt(clBtnFace), QGuiApplication::palette().color(QPalette::Active, QPalette::Button));
  QCOMPARE(ColorQt(clInfoBk), QGuiApplication::palette().color(QPalette::Active, QPalette::ToolTipBase));
  QCOMPARE(ColorQt(clInactiveBorder), QGuiApplication::palette().color(QPalette::Inactive, QPalette::Mid));
  // Guards the choice of the Mid role: falling back to the Window role would lose the colour
  // difference this test requires.
  QVERIFY(ColorQt(clInactiveBorder) != QGuiApplication::palette().color(QPalette::Inactive, QPalette::Window));

  // The numbers are the raw values that callers may cast to TBrushStyle, so the order of that
  // enumeration matters. A number outside it, such as 99, falls back to a solid fill.
  const std::pair<int, Qt::BrushStyle> brochas[] = {
      {0, Qt::SolidPattern}, {1, Qt::NoBrush},          {2, Qt::HorPattern},
      {3, Qt::VerPattern},   {4, Qt::FDiagPattern},     {5, Qt::BDiagPattern},
      {6, Qt::CrossPattern}, {7, Qt::DiagCrossPattern}, {99, Qt::SolidPattern}};
  for (auto [numero, patron] : brochas) QCOMPARE(PatronQt(static_cast<TBrushStyle>(numero)), patron);
  QCOMPARE(EstiloLineaQt(psSolid), Qt::SolidLine);
  QCOMPARE(EstiloLineaQt(psClear), Qt::NoPen);
  QCOMPARE(EstiloLineaQt(psDot), Qt::DotLine);
}

void TestHexMap::controlNuevo() {
  THexMap mapa;
  QCOMPARE(mapa.HexColumns(), 8);
  QCOMPARE(mapa.HexRows(), 8);
  QCOMPARE(mapa.HexRadius(), 30);
  QCOMPARE(mapa.HexApothem(), 26);
  QCOMPARE(mapa.size(), QSize(375, 442));
  QVERIFY(!mapa.UseSavedMap());
  QVERIFY(mapa.MapGridOn());
  // The default image name is set although plain mode is on. In that mode the name is only stored,
  // so a new map needs no file.
  QVERIFY(mapa.NoMapImage());
  QVERIFY(!mapa.HexShowLabels());
  QVERIFY(mapa.Hex3d());
  QCOMPARE(mapa.MapImageName(), QStringLiteral("Rome.bmp"));
  QCOMPARE(mapa.HexColor(), clGray);
  QCOMPARE(mapa.BackColor(), clTeal);
  QCOMPARE(mapa.LineColor(), clBlack);
  QCOMPARE(mapa.Renderer().CellStylesSize(), (TamanoRejilla{8, 8}));
  QCOMPARE(mapa.GetCellStyle(8, 8), THexCellStyle{});

  const QImage imagen = mapa.grab().toImage();
  QCOMPARE(imagen.size(), QSize(375, 442));
  // The widget shows the bitmap pixel for pixel, without a frame or scaling. The conversion only
  // brings the grabbed picture to the format of the map's bitmap.
  QCOMPARE(imagen.convertToFormat(QImage::Format_RGB32), mapa.MapBitmap());
  // Cell (1, 1): centre (30, 26), top edge y = 0 from x 15 to 45, bottom edge y = 52.
  QCOMPARE(Pixel(imagen, 30, 26), ColorQt(clGray));
  QCOMPARE(Pixel(imagen, 0, 0), ColorQt(clTeal));  // left of the top-left vertex
  QCOMPARE(Pixel(imagen, 374, 0), ColorQt(clTeal));
  QCOMPARE(Pixel(imagen, 30, 0), ColorQt(clBlack));  // N outline
  QCOMPARE(Pixel(imagen, 0, 26), ColorQt(clBlack));  // left vertex P6
  // The raised edge one pixel inside: N, NW and SW lit, S and SE shaded.
  QCOMPARE(Pixel(imagen, 30, 1), ColorQt(clWhite));
  QCOMPARE(Pixel(imagen, 1, 26), ColorQt(clWhite));
  QCOMPARE(Pixel(imagen, 2, 26), ColorQt(clGray));
  QCOMPARE(Pixel(imagen, 30, 51), ColorQt(clBlack));
  QCOMPARE(Pixel(imagen, 30, 52), ColorQt(clBlack));
  QCOMPARE(Pixel(imagen, 59, 26), ColorQt(clBlack));
  QCOMPARE(Pixel(imagen, 58, 26), ColorQt(clGray));
  QCOMPARE(Pixel(imagen, 30, 2), ColorQt(clGray));
  // Cell (2, 1) stands h lower: centre (75, 52); the teal notch above it between (1,1) and (3,1).
  QCOMPARE(Pixel(imagen, 75, 52), ColorQt(clGray));
  QCOMPARE(Pixel(imagen, 75, 10), ColorQt(clTeal));
  QCOMPARE(Pixel(imagen, 75, 26), ColorQt(clBlack));  // N outline of (2, 1)
}

void TestHexMap::sinReconstruirConValorIgual() {
  THexMap mapa;
  mapa.show();
  QVERIFY(QTest::qWaitForWindowExposed(&mapa));
  // The red cell acts as a marker: a rebuild erases painted cells, so an unwanted one would show
  // up in the bitmap comparison at the end.
  mapa.PaintCell(clRed, bsSolid, {2, 2}, psSolid, clBlack, 1, true, false);
  const QImage pintado = mapa.MapBitmap();
  ContadorPintado contador(&mapa);
  // Handles the paint events still pending from showing the window, so that the count set to 0
  // below covers the writes alone.
  QCoreApplication::processEvents();
  contador.veces = 0;

  // Each entry writes the value the property already holds. A property with its own setter needs
  // an entry here, or a rebuild on an equal value would go unnoticed.
  const std::function<void()> escrituras[] = {[&] { mapa.SetUseSavedMap(false); },
                                              [&] { mapa.SetMapGridOn(true); },
                                              [&] { mapa.SetMapImageName("Rome.bmp"); },
                                              [&] { mapa.SetNoMapImage(true); },
                                              [&] { mapa.SetHexColumns(8); },
                                              [&] { mapa.SetHexRows(8); },
                                              [&] { mapa.SetHexRadius(30); },
                                              [&] { mapa.SetHexShowLabels(false); },
                                              [&] { mapa.SetHex3d(true); },
                                              [&] { mapa.SetHexColor(clGray); },
                                              [&] { mapa.SetBackColor(clTeal); },
                                              [&] { mapa.SetLineColor(clBlack); }};
  for (const auto& escribir : escrituras) escribir();
  QCoreApplication::processEvents();
  QCOMPARE(contador.veces, 0);
  QCOMPARE(mapa.MapBitmap(), pintado);
}

void TestHexMap::escribirReconstruyeYRepinta() {
  THexMap mapa;
  mapa.show();
  QVERIFY(QTest::qWaitForWindowExposed(&mapa));
  ContadorPintado contador(&mapa);
  mapa.PaintCell(clRed, bsSolid, {2, 2}, psSolid, clBlack, 1, true, false);
  const QPoint centro = mapa.ConvertCoords({2, 2}, hcCellToPixel);
  QCOMPARE(Pixel(mapa.MapBitmap(), centro.x(), centro.y()), ColorQt(clRed));
  QCoreApplication::processEvents();
  contador.veces = 0;

  mapa.SetHexColor(clWhite);
  QCoreApplication::processEvents();
  // At least one, not exactly one, because Qt may merge repaint requests or the window system may
  // ask for more. The count is read before grab, which renders the widget through a paint event of
  // its own.
  QVERIFY(contador.veces >= 1);
  // The rebuild erases what PaintCell drew.
  QCOMPARE(Pixel(mapa.grab().toImage(), centro.x(), centro.y()), ColorQt(clWhite));

  mapa.SetLineColor(clYellow);
  QCOMPARE(Pixel(mapa.MapBitmap(), 30, 0), ColorQt(clYellow));
  mapa.SetHex3d(false);
  QCOMPARE(Pixel(mapa.MapBitmap(), 30, 1), ColorQt(clWhite));  // now the fill, not the lit edge
  QCOMPARE(Pixel(mapa.MapBitmap(), 30, 51), ColorQt(clWhite));
  mapa.SetBackColor(clRed);
  QCOMPARE(Pixel(mapa.MapBitmap(), 0, 0), ColorQt(clRed));
}

void TestHexMap::paintCellSinPintar() {
  THexMap mapa;
  mapa.show();
  QVERIFY(QTest::qWaitForWindowExposed(&mapa));
  ContadorPintado contador(&mapa);
  QCoreApplication::processEvents();
  contador.veces = 0;
  const QImage antes = mapa.MapBitmap();
  // The last two arguments are the paint flag and the refresh flag. With the paint flag off the
  // call does nothing: it leaves the picture and the stored style alone and ignores the refresh
  // request.
  mapa.PaintCell(clRed, bsSolid, {3, 4}, psSolid, clBlack, 2, false, true);
  QCOMPARE(mapa.MapBitmap(), antes);
  QCOMPARE(mapa.GetCellStyle(3, 4), THexCellStyle{});
  QCOMPARE(contador.veces, 0);

  // With the paint flag on and refresh on, the screen follows at once.
  mapa.PaintCell(clRed, bsSolid, {3, 4}, psSolid, clBlack, 2, true, true);
  // No events are processed between the call and this check, so the refresh has to repaint
  // immediately; a queued update would still leave the count at 0.
  QCOMPARE(contador.veces, 1);
  QVERIFY(mapa.MapBitmap() != antes);
}

void TestHexMap::rejillaApagada() {
  THexMap mapa;
  mapa.SetMapGridOn(false);
  // Without the grid the bitmap keeps its full size but holds only the background. Painting a cell
  // or its edges is then ignored, and no style is stored.
  const QImage fondo = mapa.MapBitmap();
  QCOMPARE(fondo.size(), QSize(375, 442));
  for (int y = 0; y < fondo.height(); y += 7)
    for (int x = 0; x < fondo.width(); x += 7) QCOMPARE(Pixel(fondo, x, y), ColorQt(clTeal));
  mapa.PaintCell(clRed, bsSolid, {3, 4}, psSolid, clBlack, 2, true, false);
  mapa.PaintCellEdges({3, 4}, clRed, 3, clRed, 3, clRed, 3, clRed, 3, clRed, 3, clRed, 3, false);
  QCOMPARE(mapa.MapBitmap(), fondo);
  QCOMPARE(mapa.GetCellStyle(3, 4), THexCellStyle{});
}

void TestHexMap::bordesAnchoCero() {
  THexMap mapa;
  mapa.show();
  QVERIFY(QTest::qWaitForWindowExposed(&mapa));
  ContadorPintado contador(&mapa);
  QCoreApplication::processEvents();
  contador.veces = 0;
  const QImage antes = mapa.MapBitmap();
  // An edge with a width of 0 or less is not drawn, but the refresh flag is obeyed all the same:
  // one repaint with nothing changed. With the flag off, the second call leaves the count at 1.
  mapa.PaintCellEdges({3, 3}, clRed, 0, clRed, 0, clRed, 0, clRed, -1, clRed, 0, clRed, 0, true);
  QCOMPARE(mapa.MapBitmap(), antes);
  QCOMPARE(contador.veces, 1);
  mapa.PaintCellEdges({3, 3}, clRed, 0, clRed, 0, clRed, 0, clRed, 0, clRed, 0, clRed, 0, false);
  QCOMPARE(contador.veces, 1);
}

void TestHexMap::bordes() {
  THexMap mapa;
  mapa.SetHex3d(false);
  // Cell (1, 1), r 30: P1 (15, 0), P2 (45, 0), P3 (60, 26), P4 (45, 52), P5 (15, 52), P6 (0, 26).
  mapa.PaintCellEdges({1, 1}, clYellow, 1, clRed, 1, clBlue, 1, clWhite, 1, clLime, 1, clFuchsia, 1, false);
  const QImage& m = mapa.MapBitmap();
  QCOMPARE(Pixel(m, 30, 1), ColorQt(clRed));     // N, one pixel inside
  QCOMPARE(Pixel(m, 30, 0), ColorQt(clBlack));   // the outline stays
  QCOMPARE(Pixel(m, 30, 51), ColorQt(clLime));   // S
  QCOMPARE(Pixel(m, 30, 26), ColorQt(clGray));   // the inside is untouched
  QCOMPARE(Pixel(m, 1, 26), ColorQt(clYellow));  // NW starts where SW ends and covers the corner
  QCOMPARE(Pixel(m, 16, 1), ColorQt(clRed));     // N covers the NW-N corner
  QCOMPARE(Pixel(m, 59, 26), ColorQt(clWhite));  // SE covers the NE-SE corner
  QCOMPARE(Pixel(m, 16, 51), ColorQt(clLime));   // S, drawn last, covers the S-SW corner
  // Edges are not part of the cell style, so GetCellStyle still returns the default after they are
  // drawn.
  QCOMPARE(mapa.GetCellStyle(1, 1), THexCellStyle{});

  // Only the edges with a width are drawn, in their own width.
  THexMap otro;
  otro.SetHex3d(false);
  // A width of 3 grows into the cell from the line one pixel inside the outline: y 1 and 2 are
  // red, and y 4 already shows the fill again.
  otro.PaintCellEdges({1, 1}, clRed, 0, clRed, 3, clRed, 0, clRed, 0, clRed, 0, clRed, 0, false);
  const QImage& o = otro.MapBitmap();
  QCOMPARE(Pixel(o, 30, 1), ColorQt(clRed));
  QCOMPARE(Pixel(o, 30, 2), ColorQt(clRed));
  QCOMPARE(Pixel(o, 30, 4), ColorQt(clGray));
  QCOMPARE(Pixel(o, 30, 51), ColorQt(clGray));
  QCOMPARE(Pixel(o, 5, 20), ColorQt(clGray));
}

void TestHexMap::estilosTrasReconstruir() {
  THexMap mapa;
  // Casting raw numbers must give the named styles: brush 6 is bsCross and pen 0 is psSolid.
  mapa.PaintCell(clRed, static_cast<TBrushStyle>(6), {3, 4}, static_cast<TPenStyle>(0), clBlack, 2, true, false);
  const THexCellStyle esperado{clRed, bsCross, clBlack, psSolid, 2};
  QCOMPARE(mapa.GetCellStyle(3, 4), esperado);
  QCOMPARE(mapa.GetCellStyle(4, 3), THexCellStyle{});

  // Cross hatch: red lines on the grey that shows between them.
  const QPoint centro = mapa.ConvertCoords({3, 4}, hcCellToPixel);
  const QImage pintado = mapa.MapBitmap();
  int rojos = 0, grises = 0;
  // The 16 × 16 square about the centre stays clear of the outline and the raised edge. Red and
  // grey must add up to all 256 pixels, so a blended pixel, as smoothing would produce, fails the
  // test.
  for (int dy = -8; dy < 8; ++dy)
    for (int dx = -8; dx < 8; ++dx) {
      const QColor c = Pixel(pintado, centro.x() + dx, centro.y() + dy);
      rojos += c == ColorQt(clRed);
      grises += c == ColorQt(clGray);
    }
  QVERIFY(rojos > 0);
  QVERIFY(grises > rojos);
  QCOMPARE(rojos + grises, 256);

  mapa.SetHexColor(clSilver);
  for (int dy = -8; dy < 8; ++dy)
    for (int dx = -8; dx < 8; ++dx)
      QCOMPARE(Pixel(mapa.MapBitmap(), centro.x() + dx, centro.y() + dy), ColorQt(clSilver));
  // The rebuild clears the drawing but not the style table, so after it GetCellStyle may report a
  // style that the picture no longer shows.
  QCOMPARE(mapa.GetCellStyle(3, 4), esperado);
}

void TestHexMap::estilosAlRedimensionar() {
  THexMap mapa;
  mapa.PaintCell(clRed, bsSolid, {3, 4}, psSolid, clBlack, 2, true, false);
  mapa.PaintCell(clBlue, bsSolid, {8, 8}, psSolid, clBlack, 1, true, false);
  // Resizing copies styles by column and row. A copy by position in the storage would move the
  // cells once a dimension changed.
  mapa.SetHexColumns(12);
  QCOMPARE(mapa.Renderer().CellStylesSize(), (TamanoRejilla{12, 8}));
  QCOMPARE(mapa.GetCellStyle(3, 4).BrushColor, clRed);
  QCOMPARE(mapa.GetCellStyle(8, 8).BrushColor, clBlue);
  QCOMPARE(mapa.GetCellStyle(12, 8), THexCellStyle{});
  mapa.SetHexRows(5);
  QCOMPARE(mapa.GetCellStyle(3, 4).BrushColor, clRed);
  // Cutting the table to 5 rows drops row 8 for good, while (3, 4) still fits and is kept.
  QCOMPARE(mapa.GetCellStyle(8, 8), THexCellStyle{});
  mapa.SetHexRows(8);
  QCOMPARE(mapa.GetCellStyle(8, 8), THexCellStyle{});  // cut off before: a new cell now
  QCOMPARE(mapa.GetCellStyle(3, 4).BrushColor, clRed);
  // A rebuild by radius keeps them as well.
  mapa.SetHexRadius(12);
  QCOMPARE(mapa.GetCellStyle(3, 4).BrushColor, clRed);
}

void TestHexMap::celdaFueraDeLaTabla() {
  THexMap mapa;
  const QImage antes = mapa.MapBitmap();
  // Cells count from 1, so 0 and 9 lie just outside an 8 × 8 table. Painting there does nothing,
  // and reading gives the default style.
  for (QPoint celda : {QPoint(0, 0), QPoint(9, 1), QPoint(1, 9), QPoint(-1, 3)}) {
    mapa.PaintCell(clRed, bsSolid, celda, psSolid, clBlack, 1, true, false);
    QCOMPARE(mapa.GetCellStyle(celda.x(), celda.y()), THexCellStyle{});
  }
  QCOMPARE(mapa.MapBitmap(), antes);
  // Negative and zero counts leave an empty table, never a crash.
  mapa.SetHexColumns(-3);
  // A negative count is stored as 0 in the table. With no columns the hit test misses everywhere,
  // even at (30, 26), which was the centre of cell (1, 1).
  QCOMPARE(mapa.Renderer().CellStylesSize(), (TamanoRejilla{0, 8}));
  mapa.PaintCell(clRed, bsSolid, {1, 1}, psSolid, clBlack, 1, true, false);
  QCOMPARE(mapa.GetCellStyle(1, 1), THexCellStyle{});
  QCOMPARE(mapa.ConvertCoords(QPoint(30, 26), hcPixelToCell), QPoint(0, 0));
}

void TestHexMap::mapaDemasiadoGrande() {
  // Drawn whole (as the command-line tool does), a bitmap that cannot be had is an error, not a
  // blank picture that ignores every paint.
  THexMapRenderer mapa;
  const QImage antes = mapa.MapBitmap();
  // The failed write must leave the last good picture and its size in place, which the next two
  // checks compare, and the renderer has to accept a normal count afterwards.
  QVERIFY_THROWS_EXCEPTION(ErrorES, mapa.SetHexColumns(200000));
  QCOMPARE(mapa.Size(), QSize(375, 442));
  QCOMPARE(mapa.MapBitmap(), antes);
  mapa.SetHexColumns(8);
  QCOMPARE(mapa.Size(), QSize(375, 442));
  // On screen only the part in view is drawn: the control takes such a map.
  THexMap control;
  control.SetHexColumns(200000);
  // The widget takes the full size of 45·199999 + 60 = 9000015 pixels, below Qt's limit of
  // 16777215 for a widget side, while the bitmap stays small.
  QCOMPARE(control.size(), QSize(45 * 199999 + 60, 442));
  QVERIFY(control.MapBitmap().width() <= 2048);
}

namespace {

// Cells painted as the window paints them: fills with outlines of several widths, in an order
// that is not row order, and edges of the units on cells of their own.
void PintarMezcla(THexMapRenderer& m, int columnas, int filas) {
  // Rows run from the last to the first because neighbouring outlines share pixels, so the order
  // of painting shows in the result. A redraw that went in row order would give a different
  // picture.
  for (int n = filas; n >= 1; --n)
    for (int c = 1; c <= columnas; ++c) {
      // Spreads five kinds of cell over the map. Cell (1, 1) has k = 10 % 5 = 0, a solid red fill
      // with a grey outline 1 wide; k = 2 is a white diagonal cross with an outline 3 wide.
      const int k = (c * 7 + n * 3) % 5;
      m.PaintCell(k == 0   ? clRed
                  : k == 1 ? clYellow
                           : clWhite,
                  k == 2 ? bsDiagCross : bsSolid, {c, n}, psSolid, k == 3 ? clBlack : clGray, 1 + k % 3, true, false);
    }
  // Marks hatched over what the cells show.
  for (int n = 1; n <= filas; ++n)
    for (int c = 1 + n % 5; c <= columnas; c += 5)
      m.PaintCell(clBlack, (c + n) % 2 ? bsDiagCross : bsClear, {c, n}, psSolid, clGray, 1, true, false);
  for (int c = 3; c <= columnas; c += 17)
    for (int n = 2; n <= filas; n += 13) {
      THexEdges b;
      b.fill({clBlue, 3});
      m.PaintCellEdges({c, n}, b, false);
    }
}

// The counts, radius and colour are written before any cell is painted, because each write that
// rebuilds would erase the painting.
void MapaDe(THexMapRenderer& m, int columnas, int filas, int radio) {
  m.SetHexColumns(columnas);
  m.SetHexRows(filas);
  m.SetHexRadius(radio);
  m.SetHex3d(false);
  m.SetHexColor(clWhite);
}

}  // namespace

void TestHexMap::zonaComoElMapaEntero() {
  // A map too large to draw whole shows, wherever it is scrolled to, exactly the pixels of the
  // whole picture there: painted at once, or drawn again from what the cells hold. (The zone's own
  // edges, a margin never on screen, may differ where the clipping cuts a hexagon.)
  THexMapRenderer entero, zona;
  // Switched on before the map grows, so the large picture is never drawn whole in this renderer.
  zona.LimitarZona(true);
  for (THexMapRenderer* m : {&entero, &zona}) {
    MapaDe(*m, 200, 200, 8);
    PintarMezcla(*m, 200, 200);
  }
  // Cuts the view to the map, then requires the drawn zone to cover it. The zone bitmap starts at
  // the zone's own corner, so the view is shifted by that corner before its pixels are compared
  // with the whole picture.
  const auto en_vista = [&](QRect vista) {
    vista &= QRect(QPoint(0, 0), zona.Size());
    if (!zona.Zona().contains(vista)) return false;
    return zona.MapBitmap().copy(vista.translated(-zona.Zona().topLeft())) == entero.MapBitmap().copy(vista);
  };
  QCOMPARE(zona.Size(), entero.Size());
  // Makes sure the map is large enough for the limit to act: 2404 × 2807 is 6748028 pixels. On a
  // smaller map the zone could cover everything and the comparison would prove nothing.
  QVERIFY(int64_t{entero.Size().width()} * entero.Size().height() > THexMapRenderer::PIXELES_ZONA_COMPLETA);
  QCOMPARE(zona.Zona().topLeft(), QPoint(0, 0));
  QVERIFY(en_vista(QRect(0, 0, 545, 640)));
  // The second view runs a little past the right and bottom ends of the map, and the last one goes
  // back to the start, where the picture has to be drawn again.
  for (const QRect vista : {QRect(900, 1100, 545, 640), QRect(1860, 2170, 545, 640), QRect(20, 1500, 300, 200),
                            QRect(1000, 1000, 545, 640), QRect(0, 0, 545, 640)}) {
    zona.SetVista(vista);
    QVERIFY(zona.Zona().width() < entero.Size().width());
    QVERIFY(en_vista(vista));
  }
  // A cell painted out of view appears when it comes into view.
  zona.PaintCell(clLime, bsSolid, {150, 150}, psSolid, clBlack, 2, true, false);
  entero.PaintCell(clLime, bsSolid, {150, 150}, psSolid, clBlack, 2, true, false);
  const QPoint centro = zona.ConvertCoords({150, 150}, hcCellToPixel);
  const QRect cerca(centro - QPoint(100, 100), QSize(200, 200));
  zona.SetVista(cerca);
  QVERIFY(en_vista(cerca));
  QCOMPARE(zona.MapBitmap().pixelColor(centro - zona.Zona().topLeft()), ColorQt(clLime));
  // A rebuild erases what was painted, in view or not.
  entero.SetHexColor(clSilver);
  zona.SetHexColor(clSilver);
  zona.SetVista(QRect(0, 0, 545, 640));
  QVERIFY(en_vista(QRect(0, 0, 545, 640)));
  // If the zone at the top left does not reach the painted area there is nothing to compare; if it
  // does, the rebuilt pixels must match there too.
  QVERIFY(en_vista(cerca) || !zona.Zona().contains(cerca));
  zona.SetVista(cerca);
  QVERIFY(en_vista(cerca));
}

void TestHexMap::zoomConservaLoPintado() {
  // A zoom draws at the new radius what a fresh map painted the same way shows; the styles stay.
  for (const auto& [desde, hasta] : {std::pair{12, 4}, {8, 34}, {22, 2}}) {
    THexMapRenderer zoom, nuevo;
    MapaDe(zoom, 30, 30, desde);
    MapaDe(nuevo, 30, 30, hasta);
    PintarMezcla(zoom, 30, 30);
    PintarMezcla(nuevo, 30, 30);
    // Unlike SetHexRadius, which rebuilds and erases the painting, this redraws what the cells
    // hold. The match with the fresh map covers fills, hatches laid over them, edges and the order
    // of overlapping outlines, so the last style of each cell is not enough to redraw from.
    zoom.CambiarRadioConservando(hasta);
    QCOMPARE(zoom.HexRadius(), hasta);
    QCOMPARE(zoom.Size(), nuevo.Size());
    QCOMPARE(zoom.MapBitmap(), nuevo.MapBitmap());
    QCOMPARE(zoom.GetCellStyle(7, 9), nuevo.GetCellStyle(7, 9));
  }
}

void TestHexMap::mapaDeUnMillonDeCeldas() {
  // 1024 × 1024 on screen: a bitmap of the view only, every cell's style kept.
  THexMapRenderer m;
  m.LimitarZona(true);
  MapaDe(m, 1024, 1024, 8);
  // The whole map would be 12292 × 14343 pixels, about 176 million; the bitmap may hold at most
  // 4194304.
  QVERIFY(int64_t{m.MapBitmap().width()} * m.MapBitmap().height() <= 4 * 1024 * 1024);
  PintarMezcla(m, 1024, 1024);
  // For the last cell k = 10240 % 5 = 0, so red is expected. The hatch pass uses only columns that
  // are multiples of 5 in row 1024, and the edge pass skips column 1024, so the first fill is
  // still its latest style.
  QCOMPARE(m.GetCellStyle(1024, 1024).BrushColor, TColor((1024 * 7 + 1024 * 3) % 5 == 0 ? clRed : clWhite));
  const QPoint ultima = m.ConvertCoords({1024, 1024}, hcCellToPixel);
  // The view runs past the corner of the map, and the zone must still take in the last centre at
  // (12284, 14336).
  m.SetVista(QRect(ultima - QPoint(500, 600), QSize(545, 640)));
  QVERIFY(m.Zona().contains(ultima));
  // Only the cells about the view were drawn.
  QVERIFY2(m.CeldasDibujadas() < 20000, qPrintable(QString::number(m.CeldasDibujadas())));
  const THexCellStyle e = m.GetCellStyle(1024, 1024);
  QCOMPARE(TColorDe(m.MapBitmap().pixelColor(ultima - m.Zona().topLeft())), e.BrushColor);
}

void TestHexMap::tramasSoloLineas() {
  // Over a painted cell, each hatch adds only its lines in the fill colour.
  for (int estilo = bsHorizontal; estilo <= bsDiagCross; ++estilo) {
    THexMap mapa;
    mapa.SetHex3d(false);
    mapa.PaintCell(clYellow, bsSolid, {2, 2}, psSolid, clBlack, 1, true, false);
    // The second fill is black with a hatch style, so its gaps have to keep the yellow below and
    // not return to the map's own cell colour.
    mapa.PaintCell(clBlack, static_cast<TBrushStyle>(estilo), {2, 2}, psSolid, clGray, 1, true, false);
    const QPoint centro = mapa.ConvertCoords({2, 2}, hcCellToPixel);
    int negros = 0, amarillos = 0;
    for (int dy = -8; dy < 8; ++dy)
      for (int dx = -8; dx < 8; ++dx) {
        const QColor c = Pixel(mapa.MapBitmap(), centro.x() + dx, centro.y() + dy);
        negros += c == ColorQt(clBlack);
        amarillos += c == ColorQt(clYellow);
      }
    // Only the two exact colours may appear, with yellow the more frequent. The style number is
    // printed on failure, as the loop has no data rows to name it.
    QVERIFY2(negros > 0 && amarillos > negros && negros + amarillos == 256, qPrintable(QString::number(estilo)));
  }
  // A clear brush leaves the inside as it was and still draws the outline.
  THexMap mapa;
  mapa.PaintCell(clRed, bsClear, {1, 1}, psSolid, clYellow, 1, true, false);
  QCOMPARE(Pixel(mapa.MapBitmap(), 30, 26), ColorQt(clGray));
  QCOMPARE(Pixel(mapa.MapBitmap(), 30, 0), ColorQt(clYellow));
  // A clear brush is still stored as the cell's style, although it changes nothing inside.
  QCOMPARE(mapa.GetCellStyle(1, 1).BrushStyle, bsClear);
}

void TestHexMap::etiquetas() {
  THexMap mapa;
  mapa.SetHexColumns(30);
  mapa.SetHexRows(30);
  mapa.SetHex3d(false);
  mapa.SetHexColor(clWhite);
  mapa.SetHexShowLabels(true);
  const QImage imagen = mapa.grab().toImage();

  const QImage primera = ZonaEtiqueta(imagen, mapa.ConvertCoords({1, 1}, hcCellToPixel), Etiqueta("0101", clWhite));
  // The comparison is pixel by pixel with a label drawn in the same font. The check against 0110
  // shows that it can tell apart labels made of the same digits.
  QCOMPARE(primera, Etiqueta("0101", clWhite));
  QVERIFY(primera != Etiqueta("0110", clWhite));
  const QImage ultima = ZonaEtiqueta(imagen, mapa.ConvertCoords({30, 30}, hcCellToPixel), Etiqueta("3030", clWhite));
  QCOMPARE(ultima, Etiqueta("3030", clWhite));
  QVERIFY(ultima != Etiqueta("3003", clWhite));
  // Column first, then row.
  QCOMPARE(ZonaEtiqueta(imagen, mapa.ConvertCoords({3, 12}, hcCellToPixel), Etiqueta("0312", clWhite)),
           Etiqueta("0312", clWhite));

  // Without the grid the labels stand on the background.
  mapa.SetMapGridOn(false);
  const QImage sin_rejilla = mapa.MapBitmap();
  QCOMPARE(ZonaEtiqueta(sin_rejilla, mapa.ConvertCoords({1, 1}, hcCellToPixel), Etiqueta("0101", clTeal)),
           Etiqueta("0101", clTeal));
}

void TestHexMap::etiquetaDeTresCifras() {
  THexMap mapa;
  mapa.SetHexColumns(100);
  mapa.SetHexRows(7);
  mapa.SetHexShowLabels(true);
  // Two digits are a minimum, not a limit: column 100 keeps its three and row 7 is padded, which
  // gives 10007.
  QCOMPARE(ZonaEtiqueta(mapa.MapBitmap(), mapa.ConvertCoords({100, 7}, hcCellToPixel), Etiqueta("10007", clGray)),
           Etiqueta("10007", clGray));
}

void TestHexMap::ajusteImagen() {
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const QString ruta = GuardarImagen(dir, "fondo.bmp", QSize(600, 400));
  THexMap mapa;
  mapa.SetHexColumns(10);
  mapa.SetHexRows(10);
  mapa.SetHexRadius(12);
  // The radius is set first, because the grid is fitted to the image with the radius in force when
  // the image is turned on.
  mapa.SetMapImageName(ruta);  // plain mode: not read yet
  QVERIFY(mapa.Renderer().ImageBitmap().isNull());
  mapa.SetNoMapImage(false);
  // The image sets the counts: 33 columns need 18·32 + 24 = 600 pixels, exactly its width, and 400
  // / 20 gives 20 rows. Those rows would need 410 pixels, so the lowest even cells are cut off and
  // the size stays that of the image.
  QCOMPARE(mapa.HexColumns(), 33);
  QCOMPARE(mapa.HexRows(), 20);
  QCOMPARE(mapa.size(), QSize(600, 400));
  QCOMPARE(mapa.MapBitmap().size(), QSize(600, 400));
  // Fitting changes the counts, not the style table.
  QCOMPARE(mapa.Renderer().CellStylesSize(), (TamanoRejilla{10, 10}));
  // The image shows inside the cells; the outline is drawn over it.
  const QImage imagen = mapa.grab().toImage();
  QCOMPARE(Pixel(imagen, 12, 10), QColor(10, 200, 30));
  QCOMPARE(Pixel(imagen, 12, 0), ColorQt(clBlack));
  QCOMPARE(Pixel(imagen, 12, 1), ColorQt(clWhite));  // raised edge
  QCOMPARE(mapa.ConvertCoords(QPoint(590, 390), hcPixelToCell), QPoint(33, 20));
  // Cells outside the style table are not painted.
  const QImage antes = mapa.MapBitmap();
  // Cell (20, 15) is on the fitted grid but outside the 10 × 10 style table, so it can be hit but
  // not painted.
  mapa.PaintCell(clRed, bsSolid, {20, 15}, psSolid, clBlack, 1, true, false);
  QCOMPARE(mapa.MapBitmap(), antes);
  mapa.PaintCell(clRed, bsSolid, {5, 5}, psSolid, clBlack, 1, true, false);
  QCOMPARE(mapa.GetCellStyle(5, 5).BrushColor, clRed);

  // Writing a count in image mode resizes the table, and the rebuild fits the grid again.
  mapa.SetHexRows(12);
  // The new table takes the fitted 33 columns with the 12 rows just written. The rebuild then sets
  // the row count back to 20 but leaves the table, so the two differ again.
  QCOMPARE(mapa.Renderer().CellStylesSize(), (TamanoRejilla{33, 12}));
  QCOMPARE(mapa.HexRows(), 20);

  // Back to the plain map at the fitted size.
  mapa.SetNoMapImage(true);
  // Without the image the map takes its size from the counts, which stay at 33 × 20: 600 × 410
  // instead of 600 × 400.
  QCOMPARE(mapa.size(), GeometriaHex::DeRadio(12).TamanoMapa(33, 20));
}

void TestHexMap::imagenQueNoCarga() {
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  THexMap mapa;
  mapa.SetMapImageName(dir.filePath("no_existe.bmp"));
  const QImage antes = mapa.MapBitmap();
  // Caught by hand, because the message has to be examined as well: it must name the file.
  try {
    mapa.SetNoMapImage(false);
    QFAIL("a missing image must raise the input/output error");
  } catch (const ErrorES& e) { QVERIFY(QString::fromUtf8(e.what()).contains("no_existe.bmp")); }
  // The switch to image mode stays in force although loading failed, while the picture and size
  // remain the last good ones. The next name written is therefore read at once.
  QVERIFY(!mapa.NoMapImage());
  QCOMPARE(mapa.MapBitmap(), antes);
  QCOMPARE(mapa.size(), QSize(375, 442));

  // A file that is not a bitmap, written while already in image mode.
  const QString texto = dir.filePath("falso.bmp");
  QFile f(texto);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write("esto no es una imagen\n");
  f.close();
  QVERIFY_THROWS_EXCEPTION(ErrorES, mapa.SetMapImageName(texto));
  // The rejected name is kept as well, so after a failure the property and the picture on show may
  // not belong together.
  QCOMPARE(mapa.MapImageName(), texto);
  QCOMPARE(mapa.MapBitmap(), antes);

  // A good image after the failures.
  const QString buena = GuardarImagen(dir, "buena.bmp", QSize(90, 60));
  // A valid file recovers the map without another mode switch, and the size follows the new image.
  mapa.SetMapImageName(buena);
  QCOMPARE(mapa.size(), QSize(90, 60));
  QVERIFY_THROWS_EXCEPTION(ErrorES, mapa.SetMapImageName(QString()));
  QCOMPARE(mapa.size(), QSize(90, 60));
}

void TestHexMap::mapaCongelado() {
  THexMap mapa;
  mapa.PaintCell(clRed, bsSolid, {2, 2}, psSolid, clBlack, 1, true, false);
  const QImage congelado = mapa.MapBitmap();
  mapa.SetUseSavedMap(true);
  // While the saved map is in use, property writes are stored without a rebuild, and the paint
  // calls are ignored altogether, leaving no style behind.
  mapa.SetHexColor(clWhite);
  mapa.SetHexColumns(3);
  mapa.PaintCell(clBlue, bsSolid, {1, 1}, psSolid, clBlack, 1, true, false);
  mapa.PaintCellEdges({1, 1}, clRed, 3, clRed, 3, clRed, 3, clRed, 3, clRed, 3, clRed, 3, false);
  QCOMPARE(mapa.MapBitmap(), congelado);
  QCOMPARE(mapa.size(), QSize(375, 442));
  QCOMPARE(mapa.GetCellStyle(1, 1), THexCellStyle{});
  // Clearing only repaints; the next rebuild uses the values written meanwhile.
  mapa.SetUseSavedMap(false);
  QCOMPARE(mapa.MapBitmap(), congelado);
  // This write triggers the delayed rebuild, which also picks up the white fill and the 3 columns
  // written earlier: the size becomes 150 × 442.
  mapa.SetLineColor(clGray);
  QCOMPARE(mapa.size(), GeometriaHex::DeRadio(30).TamanoMapa(3, 8));
  QCOMPARE(Pixel(mapa.MapBitmap(), 30, 26), ColorQt(clWhite));
}

void TestHexMap::raton() {
  THexMap mapa;
  mapa.SetHexColumns(30);
  mapa.SetHexRows(30);
  mapa.SetHexRadius(12);
  mapa.show();
  QVERIFY(QTest::qWaitForWindowExposed(&mapa));
  QSignalSpy abajo(&mapa, &THexMap::MouseDown);
  QSignalSpy movido(&mapa, &THexMap::MouseMove);
  QSignalSpy click(&mapa, &THexMap::Click);
  QTest::mouseClick(&mapa, Qt::LeftButton, Qt::ShiftModifier, QPoint(30, 30));
  QCOMPARE(abajo.count(), 1);
  // The signal carries the button first, the modifiers third and the position in the fourth and
  // fifth places; MouseMove has its position in the third and fourth.
  QCOMPARE(abajo[0][0].value<Qt::MouseButton>(), Qt::LeftButton);
  QCOMPARE(abajo[0][2].value<Qt::KeyboardModifiers>(), Qt::KeyboardModifiers(Qt::ShiftModifier));
  const QPoint punto(abajo[0][3].toInt(), abajo[0][4].toInt());
  QCOMPARE(punto, QPoint(30, 30));
  // Joins the signal to the hit test: (30 + 6) / 18 = 2, and 30 / 20 = 1.5 rounds to 2.
  QCOMPARE(mapa.ConvertCoords(punto, hcPixelToCell), QPoint(2, 2));
  QCOMPARE(click.count(), 1);
  QSignalSpy doble(&mapa, &THexMap::DblClick);
  QTest::mouseDClick(&mapa, Qt::LeftButton, Qt::NoModifier, QPoint(12, 10));
  QCOMPARE(doble.count(), 1);
  // Qt delivers the second press as a double-click event of its own, so the control has to send
  // MouseDown for it in addition to DblClick.
  QCOMPARE(abajo.count(), 2);  // the second press of a double click is a press
  QCOMPARE(abajo[1][3].toInt(), 12);

  // Moves arrive without a button held, for the info line.
  QMouseEvent mover(QEvent::MouseMove, QPointF(100, 50), mapa.mapToGlobal(QPointF(100, 50)), Qt::NoButton, Qt::NoButton,
                    Qt::NoModifier);
  // Qt drops a move without buttons for a widget that has no mouse tracking, so the signal arrives
  // only while the control keeps tracking on.
  QCoreApplication::sendEvent(&mapa, &mover);
  QCOMPARE(movido.count(), 1);
  QCOMPARE(movido[0][0].value<Qt::MouseButtons>(), Qt::MouseButtons(Qt::NoButton));
  QCOMPARE(movido[0][2].toInt(), 100);
  QCOMPARE(movido[0][3].toInt(), 50);
}

void TestHexMap::sinVentana() {
  // The renderer draws the same picture as the control, with no widget at all.
  THexMapRenderer dibujo;
  THexMap mapa;
  dibujo.SetHexColumns(5);
  dibujo.SetHexRadius(22);
  // Asks for a refresh as well, which must do no harm in a renderer that has no window to repaint.
  dibujo.PaintCell(clRed, bsDiagCross, {2, 3}, psSolid, clBlue, 2, true, true);
  mapa.SetHexColumns(5);
  mapa.SetHexRadius(22);
  mapa.PaintCell(clRed, bsDiagCross, {2, 3}, psSolid, clBlue, 2, true, true);
  QCOMPARE(dibujo.Size(), mapa.size());
  // Both sides get the same writes in the same order, so a difference would come from the control
  // adding drawing of its own.
  QCOMPARE(dibujo.MapBitmap(), mapa.grab().toImage().convertToFormat(QImage::Format_RGB32));
  QCOMPARE(dibujo.GetCellStyle(2, 3), mapa.GetCellStyle(2, 3));
}

KOLV_PRUEBA_QT(TestHexMap)
#include "tst_hexmap.moc"
