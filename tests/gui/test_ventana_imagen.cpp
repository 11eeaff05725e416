// The background image: choosing it, fitting the grid and the map to it, and back to the plain map.
#include <QFile>
#include <QImage>
#include <QLineEdit>

#include "tests/comun/PruebaQt.h"
#include "drawing/ColoresMapa.h"
#include "tests/gui/PruebaEnCarpeta.h"
#include "tests/gui/VentanaPrueba.h"

namespace {

// Checks how a background image is chosen and shown, and how the map follows it. A test writes a
// plain green bitmap to its temporary folder, picks it through the queued dialog answer and then
// clicks "Ver Imagen", which is what loads it and fits the grid. The uniform green makes painting
// visible: a pixel that is still green has had nothing drawn over the image. Both ways are
// covered, onto the image and back to the plain map, along with files that can't be used.
constexpr TColor VERDE = 0x00FF00;

// Writes a bitmap of the given size in one colour and returns its full path; a second call with
// the same name overwrites the first file.
QString Imagen(const QTemporaryDir& dir, const char* nombre, QSize tamano) {
  QImage i(tamano, QImage::Format_RGB32);
  i.fill(ColorQt(VERDE));
  const QString ruta = dir.filePath(nombre);
  i.save(ruta, "BMP");
  return ruta;
}

}  // namespace

class PruebaImagen : public PruebaEnCarpeta {
  Q_OBJECT

  // A 30 × 30 map with cells inside and outside a 20 × 33 grid.
  static void Dibujar(VentanaPrueba& v) {
    TfrmMapaKOLV& w = *v.w;
    v.Clic(0, 0);
    w.rbtnCeldaBosque()->click();
    v.Clic(29, 19);
    w.rbtnCeldaAgua()->click();
    // Row 25 is beyond the 20 rows of the fitted grid, while the cell at row 19 just above is in
    // its last row.
    v.Clic(29, 25);
    w.rbtnCIAOrigen()->click();
    v.Clic(5, 5);
    w.rbtnSituacionEnemigo()->click();
    v.Clic(10, 10);
    w.rbtnLetalidad()->click();
    v.Clic(12, 12);
  }

  // The path is queued before the press because the dialog takes it while the click is being
  // handled.
  static void ElegirImagen(VentanaPrueba& v, const QString& ruta) {
    v.dialogos.respuestas.push_back(ruta);
    v.Pulsar("btnImagenFondo");
  }

 private slots:
  void imagen_de_600_x_400() {
    const QString ruta = Imagen(dir_, "fondo.bmp", {600, 400});
    VentanaPrueba v;
    TfrmMapaKOLV& w = *v.w;
    Dibujar(v);
    const t_tablero antes = w.Documento().mapa;
    ElegirImagen(v, ruta);
    QCOMPARE(v.dialogos.pedidos[0].titulo, QString("Seleccione una Imagen de Fondo del Mapa"));
    QCOMPARE(v.dialogos.pedidos[0].filtro, QString("Fichero de Imagen de Fondo|*.bmp"));
    QCOMPARE(v.dialogos.pedidos[0].extension, QString("*.bmp"));
    QCOMPARE(w.edImagenFondo()->text(), QString("fondo.bmp"));
    QCOMPARE(w.MapaHEX()->MapImageName(), QString("fondo.bmp"));
    // Choosing an image only records its name; the grid and the map stay as they are until the box
    // is clicked.
    QVERIFY(!w.chkVerImagen()->isChecked());
    QVERIFY(w.MapaHEX()->NoMapImage());

    w.chkVerImagen()->click();
    QVERIFY(v.mensajes.textos.empty());
    QVERIFY(!w.MapaHEX()->NoMapImage());
    // The counts agree with whole cells at the spacing of radius 12, 18 pixels between columns and
    // 20 between rows: 600 / 18 gives 33 and 400 / 20 gives 20.
    QCOMPARE(w.Documento().mapa_filas, 20);
    QCOMPARE(w.Documento().mapa_columnas, 33);
    QCOMPARE(w.Documento().radio_hex, 12);
    QCOMPARE(w.MapaHEX()->size(), QSize(600, 400));
    QCOMPARE(w.txtInfoDimensiones()->text(), QString(" 20 Fils x 33 Cols | Radio = 12"));
    QCOMPARE(int(w.Documento().mapa.size()), 20);
    for (int i = 0; i < 20; ++i) {
      QCOMPARE(int(w.Documento().mapa[i].size()), 33);
      for (int j = 0; j < 33; ++j) {
        // The old map had 30 columns, so columns 30 to 32 are new and unedited, while the cells
        // within the old width keep their content.
        if (j < 30)
          QVERIFY(MismaCelda(w.Documento().mapa[i][j], antes[i][j]));
        else
          QCOMPARE(w.Documento().mapa[i][j].altura, ALTURA_SIN_EDITAR);
      }
    }
    // Plain cells are not painted over the image; units get thick edges.
    QCOMPARE(TColorDe(v.Pixel(0, 0)), VERDE);
    QCOMPARE(TColorDe(v.Pixel(12, 12)), VERDE);
    // The cells have a flat top, so going up from the centre by the apothem reaches the upper
    // edge; one pixel less falls inside the thick outline.
    const QPoint origen = v.Centro(5, 5);
    QCOMPARE(TColorDe(w.MapaHEX()->MapBitmap().pixelColor(origen.x(), origen.y() - w.MapaHEX()->HexApothem() + 1)),
             clBlack);
    // Editing over the image writes the cell and paints nothing.
    w.rbtnCeldaNormal()->click();
    v.Clic(15, 15);
    QCOMPARE(w.Documento().mapa[15][15].tipo, uint8_t(TIPO_NORMAL));
    QCOMPARE(TColorDe(v.Pixel(15, 15)), VERDE);
    // An impact cell draws only its grey edges.
    w.DibujarCelda(w.Documento().mapa[12][12]);
    const QPoint impacto = v.Centro(12, 12);
    QCOMPARE(TColorDe(v.Pixel(12, 12)), VERDE);
    QCOMPARE(TColorDe(w.MapaHEX()->MapBitmap().pixelColor(impacto.x(), impacto.y() - w.MapaHEX()->HexApothem() + 1)),
             clGray);

    // Back to the plain map at the grid of the image, every cell drawn.
    w.chkVerImagen()->click();
    QVERIFY(w.MapaHEX()->NoMapImage());
    QCOMPARE(w.MapaHEX()->HexColumns(), 33);
    QCOMPARE(w.MapaHEX()->HexRows(), 20);
    QCOMPARE(v.Pixel(0, 0), ColorQt(0x3B649A));
    // This cell was edited while the image hid it, so its colour shows that the plain map is drawn
    // from the document.
    QCOMPARE(v.Pixel(15, 15), ColorQt(0x3B649A));
    QCOMPARE(v.Pixel(12, 12), ColorQt(ColorLetalidad(50)));
    QCOMPARE(v.Estilo(5, 5).PenWidth, 4);
  }

  void redibujar_deja_el_mapa_liso() {
    const QString ruta = Imagen(dir_, "fondo.bmp", {600, 400});
    VentanaPrueba v;
    Dibujar(v);
    ElegirImagen(v, ruta);
    v.w->chkVerImagen()->click();
    // A full redraw drops the image and unticks the box, so the two never disagree here.
    v.w->RedibujarMapa();
    QVERIFY(!v.w->chkVerImagen()->isChecked());
    QVERIFY(v.w->MapaHEX()->NoMapImage());
    QCOMPARE(v.Pixel(0, 0), ColorQt(0x3B649A));
  }

  void otra_imagen_sobre_la_imagen() {
    const QString grande = Imagen(dir_, "fondo.bmp", {600, 400});
    const QString pequena = Imagen(dir_, "otra.bmp", {200, 200});
    VentanaPrueba v;
    TfrmMapaKOLV& w = *v.w;
    ElegirImagen(v, grande);
    w.chkVerImagen()->click();
    ElegirImagen(v, pequena);
    // The map goes back to the plain grid first; the new image waits for "Ver Imagen".
    QVERIFY(!w.chkVerImagen()->isChecked());
    QVERIFY(w.MapaHEX()->NoMapImage());
    // Leaving the first image keeps its 33 columns; only showing the second one fits the map
    // again, with 200 / 18 giving 11 columns and 200 / 20 giving 10 rows.
    QCOMPARE(w.MapaHEX()->HexColumns(), 33);
    QCOMPARE(w.Documento().mapa_columnas, 33);
    QCOMPARE(w.edImagenFondo()->text(), QString("otra.bmp"));
    w.chkVerImagen()->click();
    QCOMPARE(w.Documento().mapa_columnas, 11);
    QCOMPARE(w.Documento().mapa_filas, 10);
  }

  void sin_imagen_no_hace_nada() {
    VentanaPrueba v;
    TfrmMapaKOLV& w = *v.w;
    w.chkVerImagen()->click();
    // With no image chosen the box unticks itself, and no message is shown.
    QVERIFY(!w.chkVerImagen()->isChecked());
    QVERIFY(w.MapaHEX()->NoMapImage());
    v.Clic(3, 3);
    QCOMPARE(v.Pixel(3, 3), ColorQt(0x3B649A));
    QVERIFY(v.mensajes.textos.empty());
  }

  void imagen_que_no_se_puede_leer() {
    const QString ruta = Imagen(dir_, "borrada.bmp", {600, 400});
    const QString pequena = Imagen(dir_, "diminuta.bmp", {10, 10});
    VentanaPrueba v;
    TfrmMapaKOLV& w = *v.w;
    Dibujar(v);
    const t_tablero antes = w.Documento().mapa;
    ElegirImagen(v, ruta);
    // Removed after it was chosen, so the failure comes when the image is to be shown. The map,
    // the grid and the box must then be as before.
    QFile::remove(ruta);
    w.chkVerImagen()->click();
    QCOMPARE(v.mensajes.textos.size(), std::size_t(1));
    QVERIFY(v.mensajes.textos[0].find("borrada.bmp") != std::string::npos);
    QVERIFY(!w.chkVerImagen()->isChecked());
    QVERIFY(w.MapaHEX()->NoMapImage());
    QVERIFY(MismoTablero(w.Documento().mapa, antes));
    QCOMPARE(w.MapaHEX()->HexColumns(), 30);
    QCOMPARE(v.Pixel(0, 0), ColorQt(0x3B649A));

    // An image too small for a single cell.
    ElegirImagen(v, pequena);
    w.chkVerImagen()->click();
    QCOMPARE(v.mensajes.textos.size(), std::size_t(2));
    QVERIFY(v.mensajes.textos[1].find("diminuta.bmp") != std::string::npos);
    QVERIFY(!w.chkVerImagen()->isChecked());
    // A side of 10 pixels is less than one column or row, so no grid fits. The size must not
    // change, not even for a moment that cuts cells off.
    QCOMPARE(w.Documento().mapa_filas, 30);
    QCOMPARE(w.MapaHEX()->HexColumns(), 30);
    QCOMPARE(w.MapaHEX()->HexRows(), 30);
    QVERIFY(MismoTablero(w.Documento().mapa, antes));
    v.Clic(20, 20);
    // Height 0 tells an edited cell from one still at ALTURA_SIN_EDITAR, so the map still takes
    // clicks after both failures.
    QCOMPARE(w.Documento().mapa[20][20].altura, 0);
  }

  void redimensionar_sobre_la_imagen() {
    const QString ruta = Imagen(dir_, "fondo.bmp", {600, 400});
    VentanaPrueba v;
    TfrmMapaKOLV& w = *v.w;
    ElegirImagen(v, ruta);
    w.chkVerImagen()->click();
    w.rbtn10x10()->click();
    v.preguntas.respuestas = {t_respuesta::No};
    v.Pulsar("btnRedimensionarMapa");
    // The image fixes the grid: another size shows on the plain map.
    QVERIFY(!w.chkVerImagen()->isChecked());
    QVERIFY(w.MapaHEX()->NoMapImage());
    QCOMPARE(w.MapaHEX()->HexColumns(), 10);
    QCOMPARE(w.Documento().mapa_columnas, 10);
  }
};

KOLV_PRUEBA_QT(PruebaImagen)
#include "test_ventana_imagen.moc"
