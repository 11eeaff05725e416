// The main window as the program starts: layout, captions, initial states and the empty map.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>

#include "tests/comun/PruebaQt.h"
#include "drawing/ColoresMapa.h"
#include "tests/gui/VentanaPrueba.h"
#include "ui/params/ParamsKOLV.h"

// Pins down what a user sees when the program opens: window size, places and captions of the
// controls, starting values, the empty grid and the colour tables. Most tests open a fresh window
// and read its widgets without changing them; a few click to see the first reaction. The control
// table is data-driven, with one row per widget name, and the caption tests measure text with the
// widgets' own fonts, so their results depend on the fonts installed.
class PruebaInicio : public QObject {
  Q_OBJECT
 private slots:
  // Runs once before the tests. On Unix, Qt takes the locale from the environment when the
  // application object is made, so the decimal point is fixed here, after that.
  void initTestCase() { std::setlocale(LC_NUMERIC, "C"); }

  // The cell-info line is a disabled edit drawn white, so that what it says reads clearly; its text
  // keeps the colour of enabled text.
  void info_celda_blanca() {
    VentanaPrueba v;
    QLineEdit* e = v.w->txtInfoCelda();
    QVERIFY(!e->isEnabled());
    // A short text, so that the pixel sampled below, 6 from the right border, has only background
    // behind it.
    e->setText("[3,4]  alt= 2");
    const QImage imagen = e->grab().toImage();
    // Right of the text, inside the frame.
    QCOMPARE(imagen.pixelColor(imagen.width() - 6, imagen.height() / 2), QColor(Qt::white));
    // Compares the two palette entries directly, as letter pixels are blurred by smoothing and
    // give no exact colour.
    QCOMPARE(e->palette().color(QPalette::Disabled, QPalette::Text),
             e->palette().color(QPalette::Active, QPalette::Text));
  }

  void ventana() {
    VentanaPrueba v;
    QCOMPARE(v.w->objectName(), QString("frmMapaKOLV"));
    QCOMPARE(v.w->windowTitle(), QString("ORQUIDEAL (VIZI-qTV)"));
    QCOMPARE(v.w->size(), QSize(986, 704));
    // Equal minimum and maximum sizes mean that the user can't resize the window, which the fixed
    // places in the table below rely on.
    QCOMPARE(v.w->minimumSize(), v.w->maximumSize());
  }

  void controles_data() {
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QRect>("lugar");  // width or height 0: not fixed
    QTest::addColumn<QString>("texto");
    // The control's name is also the name of the row, so a failure tells which control is wrong.
    // The captions hold accented letters and must be read as UTF-8.
    auto fila = [](const char* n, QRect r, const char* t) {
      QTest::newRow(n) << QString(n) << r << QString::fromUtf8(t);
    };
    fila("btnImagenFondo", {6, 4, 24, 21}, "IMG");
    // The check boxes take the room their captions need from the edits beside them.
    fila("edImagenFondo", {32, 4, 0, 0}, "");
    fila("chkVerImagen", {}, "Ver Imagen");
    fila("txtInfoCelda", {250, 5, 0, 0}, "");
    fila("chkModoInfo", {}, "Modo Info");
    fila("PanelMapa", {180, 28, 545, 640}, "");
    fila("grbxEdicion", {8, 24, 169, 433}, "");
    fila("grbxDimensiones", {8, 457, 169, 104}, "");
    fila("grbxFicheros", {8, 561, 169, 49}, "");
    fila("btnEjecutar", {16, 622, 153, 25}, "Ejecutar Algoritmos");
    fila("btnSalir", {16, 648, 153, 17}, "Cerrar");
    fila("lblVersion", {8, 685, 161, 12}, "Versión H.1.5");
    fila("grbxAnalisis", {180, 668, 545, 35}, "");
    fila("PanelSeparador", {728, 1, 4, 703}, "");
    fila("grbxSoluciones", {736, 0, 241, 697}, "");
    fila("grbxTipoCelda", {}, "Tipo de Celda");
    fila("rbtnCeldaNormal", {}, "Normal");
    fila("rbtnCeldaAgua", {}, "Agua");
    fila("rbtnCeldaBosque", {}, "Bosque");
    fila("rbtnCeldaOBSTACULO", {}, "OBSTÁCULO");
    fila("lblAltura", {}, "Altura");
    fila("lblValAltura", {}, "[0]");
    fila("grbxUnidadesBatalla", {}, "Unidades en Batalla");
    fila("rbtnSituacionEnemigo", {}, "Situación");
    fila("rbtnLetalidad", {}, "Letalidad");
    fila("rbtnCIAOrigen", {}, "Punto Origen");
    fila("rbtnCIADestino", {}, "Punto Destino");
    fila("lblLetalidad", {}, "[ ]");
    fila("chkMarcarZonaAtaque", {}, "Marcar Zona Ataque");
    fila("btnTodoMapaIgual", {}, "Todo Mapa Igual");
    fila("btnLimpiarMapa", {}, "LIMPIAR MAPA");
    fila("rbtn45x45", {}, "45 x 45");
    fila("rbtn30x30", {}, "30 x 30");
    fila("rbtn15x15", {}, "15 x 15");
    fila("rbtn10x10", {}, "10 x 10");
    fila("btnRedimensionarMapa", {}, "Limpiar y Redimensionar Mapa");
    fila("btnGuardarMapa", {}, "Guardar Mapa");
    fila("btnCargarMapa", {}, "Cargar Mapa");
    fila("btnMarcarVOEnemigos", {}, "Marcar VO Enemigos");
    fila("btnMarcarObstaculosNat", {}, "Marcar Obstáculos Naturales");
    fila("btnMostrarAreaCA", {}, "Marcar Área Cap. Adq.");
    fila("btnLimpiarMarcasMapa", {}, "Limpiar Marcas");
    fila("btnCargarSoluciones", {}, "Cargar");
    fila("btnMostrarSolucion", {}, "Mostrar Solución");
    fila("btnLimpiarSoluciones", {}, "Limpiar Soluciones");
    for (const char* n : {"rbtn_dir_N", "rbtn_dir_NO", "rbtn_dir_NE", "rbtn_dir_SO", "rbtn_dir_SE", "rbtn_dir_S"})
      fila(n, {}, "");
  }

  void controles() {
    QFETCH(QString, nombre);
    QFETCH(QRect, lugar);
    QFETCH(QString, texto);
    VentanaPrueba v;
    // Looks the control up by its object name, so renaming one breaks its row here even if the
    // window looks the same.
    QWidget* c = v.w->findChild<QWidget*>(nombre);
    QVERIFY2(c, qPrintable(nombre));
    QVERIFY(c->isVisible());
    if (lugar.width() > 0)
      QCOMPARE(c->geometry(), lugar);
    else if (!lugar.isNull())
      QCOMPARE(c->pos(), lugar.topLeft());
    QString actual;
    // The caption is read according to the kind of widget, and QAbstractButton covers push
    // buttons, radio buttons and check boxes. A widget of some other kind leaves the text empty,
    // so its row must expect an empty caption.
    if (auto* b = qobject_cast<QAbstractButton*>(c))
      actual = b->text();
    else if (auto* l = qobject_cast<QLabel*>(c))
      actual = l->text();
    else if (auto* g = qobject_cast<QGroupBox*>(c))
      actual = g->title();
    else if (auto* e = qobject_cast<QLineEdit*>(c))
      actual = e->text();
    QCOMPARE(actual, texto);
    // Every control fits inside the window.
    QVERIFY(QRect(QPoint(0, 0), v.w->size()).contains(QRect(c->mapTo(v.w.get(), QPoint(0, 0)), c->size())));
  }

  // Captions show whole at the letter sizes the window is designed for: nothing is written
  // smaller to fit, and every control is as wide as its caption needs.
  void textos_caben() {
    VentanaPrueba v;
    // Gathers the captions that don't fit and fails once at the end, so that one run lists them
    // all.
    QStringList cortados;
    for (QWidget* c : v.w->findChildren<QWidget*>()) {
      QString texto;
      int necesario = 0;
      // Must come before the QAbstractButton case, since a QPushButton is one too. Its size hint
      // includes wide style margins, so the bare text width plus 2 pixels is used instead.
      if (auto* b = qobject_cast<QPushButton*>(c)) {
        texto = b->text();
        necesario = b->fontMetrics().horizontalAdvance(texto) + 2;  // inside the button's frame
      } else if (auto* b = qobject_cast<QAbstractButton*>(c)) {
        texto = b->text();
        necesario = b->sizeHint().width();
      } else if (auto* l = qobject_cast<QLabel*>(c); l && !l->wordWrap()) {
        texto = l->text();
        necesario = l->sizeHint().width();
      }
      if (texto.isEmpty()) continue;
      // right() is the last pixel inside the control, so the highest value that fits is the
      // parent's width minus 1.
      if (necesario > c->width() || c->geometry().right() >= c->parentWidget()->width())
        cortados << QString("%1 (%2 > %3)").arg(c->objectName()).arg(necesario).arg(c->width());
      // pixelSize() gives -1 for a font set in points, so such a control is reported as too small
      // as well.
      const int tamano = c->font().pixelSize();
      if (tamano < 11 && c != v.w->lblDirecFrente())
        cortados << QString("%1 at %2 px").arg(c->objectName()).arg(tamano);
    }
    QVERIFY2(cortados.isEmpty(), qPrintable(cortados.join(", ")));
    QCOMPARE(v.w->btnEjecutar()->font().pixelSize(), 13);

    // The longest info line, that of an impact cell, shows whole.
    t_celda c = CeldaEditada(44, 44, TIPO_NORMAL, -3, MARCA_LETALIDAD, 100);
    const QString linea = QString::fromStdString(TextoInfoCelda(c));
    // The extra 6 pixels leave room for the frame and inner margin of the edit.
    QVERIFY2(v.w->txtInfoCelda()->fontMetrics().horizontalAdvance(linea) + 6 <= v.w->txtInfoCelda()->width(),
             qPrintable(linea));
  }

  // The same for the parameters form.
  void textos_del_formulario_caben() {
    // The form is never shown, so the widths measured are those it has once constructed.
    TfmrParametrosKOLV f;
    QStringList cortados;
    for (QAbstractButton* b : f.findChildren<QAbstractButton*>()) {
      if (b->text().isEmpty()) continue;
      const int necesario =
          qobject_cast<QPushButton*>(b) ? b->fontMetrics().horizontalAdvance(b->text()) + 2 : b->sizeHint().width();
      if (necesario > b->width())
        cortados << QString("%1 (%2 > %3)").arg(b->objectName()).arg(necesario).arg(b->width());
    }
    QVERIFY2(cortados.isEmpty(), qPrintable(cortados.join(", ")));
  }

  void estado_inicial() {
    VentanaPrueba v;
    TfrmMapaKOLV& w = *v.w;
    QCOMPARE(w.Documento().mapa_filas, 30);
    QCOMPARE(w.Documento().mapa_columnas, 30);
    QCOMPARE(w.Documento().radio_hex, 12);
    // The size must match as well as the cells, and an untouched map holds unedited cells, not
    // normal terrain at height 0.
    QVERIFY(MismoTablero(w.Documento().mapa, TableroVacio(30, 30)));
    QVERIFY(w.Documento().fichero_mapa.isEmpty());
    QVERIFY(w.rbtnCeldaNormal()->isChecked());
    QVERIFY(w.rbtn30x30()->isChecked());
    // The unit buttons must start unchecked while "Normal" is chosen, so that a first click paints
    // terrain and places no unit.
    for (QRadioButton* r : {w.rbtnSituacionEnemigo(), w.rbtnLetalidad(), w.rbtnCIAOrigen(), w.rbtnCIADestino()})
      QVERIFY(!r->isChecked());
    QCOMPARE(w.txtInfoDimensiones()->text(), QString(" 30 Fils x 30 Cols | Radio = 12"));
    QVERIFY(!w.txtInfoDimensiones()->isEnabled());
    QVERIFY(!w.edImagenFondo()->isEnabled());
    QVERIFY(!w.txtInfoCelda()->isEnabled());
    QVERIFY(!w.txtInfoLAMBDASol()->isEnabled());
    QVERIFY(!w.chkModoInfo()->isChecked());
    QVERIFY(!w.chkVerImagen()->isChecked());
    QVERIFY(!w.CeldaMuestra()->isVisible());

    // The headings are ordinary items in row 0, so a table without solutions has one row and not
    // zero.
    QCOMPARE(w.sgSoluciones()->rowCount(), 1);
    QCOMPARE(w.sgSoluciones()->columnCount(), 3);
    QCOMPARE(w.sgSoluciones()->item(0, 0)->text(), QString("Nº"));
    QCOMPARE(w.sgSoluciones()->item(0, 1)->text(), QString("Fit. Recursos"));
    QCOMPARE(w.sgSoluciones()->item(0, 2)->text(), QString("Fit. Salud"));
    QCOMPARE(w.sgSoluciones()->columnWidth(0), 47);
    QCOMPARE(w.sgSoluciones()->columnWidth(1), 84);
    QCOMPARE(w.sgSoluciones()->columnWidth(2), 96);
    QVERIFY(!w.soluciones_cargadas);
    QCOMPARE(w.soluciones_dibujadas, 0);
    // Nothing is loaded yet, so there is nothing to show or clear.
    QVERIFY(!w.btnMostrarSolucion()->isEnabled());
    QVERIFY(!w.btnLimpiarSoluciones()->isEnabled());
    QVERIFY(w.grbxDireccionEnemigo()->isEnabled());

    // The range matches the terrain colour table, which gives plain white for height 4.
    QCOMPARE(w.trAltura()->minimum(), -3);
    QCOMPARE(w.trAltura()->maximum(), 3);
    QCOMPARE(w.trAltura()->value(), 0);
    QCOMPARE(w.trAltura()->orientation(), Qt::Vertical);
    QCOMPARE(w.trAltura()->tickPosition(), QSlider::TicksBothSides);
    // Starts at 1 because lethality 0 has no band of its own and is drawn white.
    QCOMPARE(w.trLetalidad()->minimum(), 1);
    QCOMPARE(w.trLetalidad()->maximum(), 100);
    QCOMPARE(w.trLetalidad()->value(), 50);
    QCOMPARE(w.trLetalidad()->tickPosition(), QSlider::NoTicks);

    // The sample shows normal terrain at height 0 with a thin grey outline.
    QCOMPARE(w.color_muestra, TColor(0x3B649A));
    // The sample map has a single cell, addressed as (1, 1): cell styles count from 1, unlike the
    // indexes of mapa, which start at 0.
    const THexCellStyle muestra = w.ViziMuestra()->GetCellStyle(1, 1);
    QCOMPARE(muestra.BrushColor, TColor(0x3B649A));
    QCOMPARE(muestra.PenColor, clGray);
    QCOMPARE(muestra.PenWidth, 1);
  }

  void mapas_del_control() {
    VentanaPrueba v;
    const THexMap& m = *v.w->MapaHEX();
    QCOMPARE(m.HexColumns(), 30);
    QCOMPARE(m.HexRows(), 30);
    QCOMPARE(m.HexRadius(), 12);
    QVERIFY(!m.Hex3d());
    QVERIFY(!m.HexShowLabels());
    QCOMPARE(m.HexColor(), clWhite);
    QCOMPARE(m.BackColor(), clBtnFace);
    QCOMPARE(m.LineColor(), clGray);
    QVERIFY(m.NoMapImage());
    QVERIFY(m.MapGridOn());
    QVERIFY(!m.UseSavedMap());
    QVERIFY(m.MapImageName().isEmpty());
    QCOMPARE(m.pos(), QPoint(0, 0));
    // The size agrees with flat-topped cells of radius 12, 18 pixels apart across and 20 down: 30
    // × 18 + 6 = 546, and 30 × 20 + 10 = 610, where the last 10 are the half row by which
    // neighbouring columns are shifted.
    QCOMPARE(m.size(), QSize(546, 610));
    // Nothing painted: every cell shows the white of the plain grid.
    QCOMPARE(v.Pixel(0, 0), ColorQt(clWhite));
    QCOMPARE(v.Pixel(29, 29), ColorQt(clWhite));

    const THexMap& s = *v.w->ViziMuestra();
    // One large cell on the colour of the panel, so that only the sample itself stands out.
    QCOMPARE(s.HexColumns(), 1);
    QCOMPARE(s.HexRows(), 1);
    QCOMPARE(s.HexRadius(), 30);
    QCOMPARE(s.HexColor(), clBtnFace);
    QCOMPARE(s.BackColor(), clBtnFace);
    QCOMPARE(s.LineColor(), clBlack);
    QVERIFY(!s.Hex3d());
  }

  void colores() {
    // The terrain table at its corners and middle, the obstacle, and values outside the table.
    QCOMPARE(ColorTerreno(TIPO_AGUA, -3), TColor(0xFFE5C2));
    QCOMPARE(ColorTerreno(TIPO_NORMAL, 0), TColor(0x3B649A));
    QCOMPARE(ColorTerreno(TIPO_BOSQUE, 3), TColor(0x264800));
    QCOMPARE(ColorTerreno(TIPO_AGUA, 3), TColor(0x804A00));
    QCOMPARE(ColorTerreno(TIPO_BOSQUE, -3), TColor(0xC2FFC2));
    QCOMPARE(ColorTerreno(TIPO_OBSTACULO, 2), clBlack);
    // One step past the last height of the table. An unedited height and an unknown type also give
    // white, so a bad value can't read outside the table.
    QCOMPARE(ColorTerreno(TIPO_NORMAL, 4), clWhite);
    QCOMPARE(ColorTerreno(TIPO_NORMAL, ALTURA_SIN_EDITAR), clWhite);
    QCOMPARE(ColorTerreno(7, 0), clWhite);
    // Lethality bands: upper bounds belong to the band below.
    QCOMPARE(ColorLetalidad(0), clWhite);
    // 0.5 and 25 share a colour and 25.5 takes the next one, so a band runs from just above one
    // bound up to and including the next. Values of 0 or less and above 100 are white.
    QCOMPARE(ColorLetalidad(0.5), TColor(0x7996F6));
    QCOMPARE(ColorLetalidad(25), TColor(0x7996F6));
    QCOMPARE(ColorLetalidad(25.5), TColor(0x4F6CF2));
    QCOMPARE(ColorLetalidad(50), TColor(0x4F6CF2));
    QCOMPARE(ColorLetalidad(75), TColor(0x393CFC));
    QCOMPARE(ColorLetalidad(100), TColor(0x001AFF));
    QCOMPARE(ColorLetalidad(100.5), clWhite);
    QCOMPARE(ColorLetalidad(-1), clWhite);
    QCOMPARE(ContornoMarca(MARCA_ORIGEN).color, clBlack);
    QCOMPARE(ContornoMarca(MARCA_DESTINO).color, clYellow);
    QCOMPARE(ContornoMarca(MARCA_ENEMIGO).color, clRed);
    // A marked cell gets an outline of 4 and an unmarked one of 1; the drawing tests look for that
    // width to tell that a mark is shown.
    QCOMPARE(ContornoMarca(MARCA_ENEMIGO).ancho, 4);
    QCOMPARE(ContornoMarca(MARCA_NINGUNA).ancho, 1);
  }

  void modo_info() {
    VentanaPrueba v;
    v.w->chkModoInfo()->click();
    QVERIFY(v.w->chkModoInfo()->isChecked());
    // Entering the mode puts a single space in the info line, not an empty text.
    QCOMPARE(v.w->txtInfoCelda()->text(), QString(" "));
    QCOMPARE(v.w->PanelMapa()->cursor().shape(), Qt::WhatsThisCursor);
    // No editing in "Modo Info".
    v.Clic(3, 3);
    QCOMPARE(v.w->Documento().mapa[3][3].altura, ALTURA_SIN_EDITAR);
    v.Pulsar("btnTodoMapaIgual");
    v.Pulsar("btnLimpiarMapa");
    // Exactly two messages, one for each button: the click on the map above is ignored without a
    // word.
    QCOMPARE(v.mensajes.textos, (std::vector<std::string>{"En Modo Info no se puede editar el mapa",
                                                          "En Modo Info no se puede editar el mapa"}));
    v.w->chkModoInfo()->click();
    // Leaving the mode has to bring the editing cursor back, as the cursor is what tells the user
    // which mode is on.
    QCOMPARE(v.w->PanelMapa()->cursor().shape(), Qt::DragMoveCursor);
  }

  void cerrar_sin_cambios() {
    VentanaPrueba v;
    // Nothing was edited, so the window closes at once and no answer needs to be queued.
    v.Pulsar("btnSalir");
    QVERIFY(!v.w->isVisible());
    QVERIFY(v.preguntas.preguntas.empty());
  }
};

KOLV_PRUEBA_QT(PruebaInicio)
#include "test_ventana_inicio.moc"
