// Drawing the battlefield with the mouse: cells, units, the info line, the whole-map commands and
// the attack zone of a placed enemy.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <set>

#include "tests/comun/PruebaQt.h"
#include "drawing/ColoresMapa.h"
#include "tests/gui/VentanaPrueba.h"
#include "tests/comun/LocaleNumerico.h"

class PruebaEdicion : public QObject {
  Q_OBJECT

  // A 3 × 3 template with its enemy in the middle of the top row (row 0, column 1, an odd
  // column) or, for `enemigo_par`, in the middle of the left column (row 1, column 0, even);
  // every other cell is a zone cell of lethality 10 + 10 × (3 × row + column).
  static t_tablero Plantilla(bool enemigo_par) {
    t_tablero t = NuevoTablero(3, 3);
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) t[i][j] = CeldaEditada(j, i, TIPO_NORMAL, 0, MARCA_LETALIDAD, 10 + 10 * (3 * i + j));
    const int fe = enemigo_par ? 1 : 0, ce = enemigo_par ? 0 : 1;
    t[fe][ce].marca = MARCA_ENEMIGO;
    t[fe][ce].letalidad = 0;
    return t;
  }

  // The cells of the map with mark 4, as (column, row, lethality).
  static std::set<std::tuple<int, int, int>> Zona(const TfrmMapaKOLV& w) {
    std::set<std::tuple<int, int, int>> z;
    for (int i = 0; i < w.Documento().mapa_filas; ++i)
      for (int j = 0; j < w.Documento().mapa_columnas; ++j)
        if (w.Documento().mapa[i][j].marca == MARCA_LETALIDAD)
          z.insert({j, i, int(w.Documento().mapa[i][j].letalidad)});
    return z;
  }

 private slots:
  void initTestCase() { std::setlocale(LC_NUMERIC, "C"); }

  void bosque_en_altura_3() {
    VentanaPrueba v;
    v.w->rbtnCeldaBosque()->click();
    v.w->trAltura()->setValue(-3);  // the top of the bar
    QCOMPARE(v.w->lblValAltura()->text(), QString("[3]"));
    v.Clic(4, 5);
    const t_celda& c = v.w->Documento().mapa[5][4];
    QCOMPARE(c.x, 4);
    QCOMPARE(c.y, 5);
    QCOMPARE(c.tipo, uint8_t(TIPO_BOSQUE));
    QCOMPARE(c.altura, 3);
    QCOMPARE(c.coste_salud, 0.300000011920929);
    QCOMPARE(c.coste_recursos, 3.0);
    QCOMPARE(c.marca, uint8_t(MARCA_NINGUNA));
    QCOMPARE(c.letalidad, 0.0);
    QCOMPARE(v.Estilo(4, 5).BrushColor, TColor(0x264800));
    QCOMPARE(v.Estilo(4, 5).PenColor, clGray);
    QCOMPARE(v.Pixel(4, 5), ColorQt(0x264800));
    QCOMPARE(v.w->ViziMuestra()->GetCellStyle(1, 1).BrushColor, TColor(0x264800));
    // Nothing else changed.
    t_tablero esperado = TableroVacio(30, 30);
    esperado[5][4] = c;
    QVERIFY(MismoTablero(v.w->Documento().mapa, esperado));
    QVERIFY(v.mensajes.textos.empty());
  }

  void terrenos_y_costes_data() {
    QTest::addColumn<QString>("boton");
    QTest::addColumn<int>("posicion");
    QTest::addColumn<int>("tipo");
    QTest::addColumn<int>("altura");
    QTest::addColumn<double>("salud");
    QTest::addColumn<double>("recursos");
    QTest::addColumn<uint>("color");
    QTest::newRow("agua -2") << "rbtnCeldaAgua" << 2 << 0 << -2 << 0.5 << 5.0 << 0xFFCC99u;
    QTest::newRow("normal 1") << "rbtnCeldaNormal" << -1 << 1 << 1 << double(0.1f) << 1.0 << 0x37607Cu;
    QTest::newRow("bosque -3") << "rbtnCeldaBosque" << 3 << 2 << -3 << double(0.3f) << 3.0 << 0xC2FFC2u;
    // An obstacle always has height 0, whatever the bar showed before.
    QTest::newRow("obstaculo") << "rbtnCeldaOBSTACULO" << 2 << 3 << 0 << 0.0 << 0.0 << 0x000000u;
  }

  void terrenos_y_costes() {
    QFETCH(QString, boton);
    QFETCH(int, posicion);
    QFETCH(int, tipo);
    QFETCH(int, altura);
    QFETCH(double, salud);
    QFETCH(double, recursos);
    QFETCH(uint, color);
    VentanaPrueba v;
    v.w->trAltura()->setValue(posicion);
    v.Hijo<QRadioButton>(qPrintable(boton))->click();
    if (tipo != TIPO_OBSTACULO) v.w->trAltura()->setValue(posicion);
    v.Clic(7, 8);
    const t_celda& c = v.w->Documento().mapa[8][7];
    QCOMPARE(int(c.tipo), tipo);
    QCOMPARE(c.altura, altura);
    QCOMPARE(c.coste_salud, salud);
    QCOMPARE(c.coste_recursos, recursos);
    QCOMPARE(v.Estilo(7, 8).BrushColor, TColor(color));
    QCOMPARE(v.w->trAltura()->isEnabled(), tipo != TIPO_OBSTACULO);
    QCOMPARE(v.w->grbxUnidadesBatalla()->isEnabled(), tipo != TIPO_OBSTACULO);
  }

  void unidades_y_muestra() {
    VentanaPrueba v;
    TfrmMapaKOLV& w = *v.w;
    w.rbtnCeldaAgua()->click();
    w.trAltura()->setValue(1);  // height -1
    w.rbtnCIAOrigen()->click();
    THexCellStyle m = w.ViziMuestra()->GetCellStyle(1, 1);
    QCOMPARE(m.BrushColor, TColor(0xF3BB00));
    QCOMPARE(m.PenColor, clBlack);
    QCOMPARE(m.PenWidth, 4);
    // A new height keeps the unit's outline over the new terrain colour.
    w.trAltura()->setValue(-2);
    m = w.ViziMuestra()->GetCellStyle(1, 1);
    QCOMPARE(m.BrushColor, TColor(0xAC7200));
    QCOMPARE(m.PenWidth, 4);
    w.rbtnCIADestino()->click();
    QCOMPARE(w.ViziMuestra()->GetCellStyle(1, 1).PenColor, clYellow);
    w.rbtnSituacionEnemigo()->click();
    QCOMPARE(w.ViziMuestra()->GetCellStyle(1, 1).PenColor, clRed);
    w.rbtnLetalidad()->click();
    QCOMPARE(w.lblLetalidad()->text(), QString("[50]"));
    QCOMPARE(w.ViziMuestra()->GetCellStyle(1, 1).BrushColor, TColor(0x4F6CF2));
    w.trLetalidad()->setValue(80);
    QCOMPARE(w.lblLetalidad()->text(), QString("[80]"));
    QCOMPARE(w.ViziMuestra()->GetCellStyle(1, 1).BrushColor, TColor(0x001AFF));
    v.Clic(2, 2);
    const t_celda& c = w.Documento().mapa[2][2];
    QCOMPARE(c.marca, uint8_t(MARCA_LETALIDAD));
    QCOMPARE(c.letalidad, 80.0);
    QCOMPARE(c.tipo, uint8_t(TIPO_AGUA));
    QCOMPARE(c.altura, 2);
    // A terrain button clears the unit buttons and the lethality label.
    w.rbtnCeldaNormal()->click();
    for (QRadioButton* r : {w.rbtnSituacionEnemigo(), w.rbtnLetalidad(), w.rbtnCIAOrigen(), w.rbtnCIADestino()})
      QVERIFY(!r->isChecked());
    QCOMPARE(w.lblLetalidad()->text(), QString("[ ]"));
    // The lethality bar changes nothing while "Letalidad" is not checked.
    w.trLetalidad()->setValue(10);
    QCOMPARE(w.lblLetalidad()->text(), QString("[ ]"));
  }

  // Disabled, the texts of "Unidades en Batalla" show greyed: visible, and lighter than enabled.
  void obstaculo_deja_ver_las_unidades() {
    VentanaPrueba v;
    TfrmMapaKOLV& w = *v.w;
    // The strongest difference in lightness between a pixel of `c` and its background.
    const auto contraste = [](QWidget* c) {
      const QImage i = c->grab().toImage();
      const int fondo = i.pixelColor(0, 0).lightness();
      int maximo = 0;
      for (int y = 0; y < i.height(); ++y)
        for (int x = 0; x < i.width(); ++x) maximo = std::max(maximo, std::abs(i.pixelColor(x, y).lightness() - fondo));
      return maximo;
    };
    for (QWidget* c :
         std::initializer_list<QWidget*>{w.lblEnemigo(), w.lblPropia(), w.rbtnCIAOrigen(), w.chkMarcarZonaAtaque()}) {
      w.rbtnCeldaNormal()->click();
      const int activo = contraste(c);
      w.rbtnCeldaOBSTACULO()->click();
      QVERIFY(!c->isEnabled());
      const int inactivo = contraste(c);
      QVERIFY2(inactivo >= 40, qPrintable(c->objectName()));
      QVERIFY2(inactivo < activo, qPrintable(c->objectName()));
    }
  }

  void segundo_origen_rechazado() {
    VentanaPrueba v;
    TfrmMapaKOLV& w = *v.w;
    w.rbtnCIAOrigen()->click();
    v.Clic(4, 5);
    QCOMPARE(w.Documento().mapa[5][4].marca, uint8_t(MARCA_ORIGEN));
    QCOMPARE(v.Estilo(4, 5).PenColor, clBlack);
    QCOMPARE(v.Estilo(4, 5).PenWidth, 4);
    v.Clic(4, 5);  // the origin itself: rewritten in place
    QVERIFY(v.mensajes.textos.empty());
    v.Clic(6, 5);
    QCOMPARE(v.mensajes.textos, std::vector<std::string>{"Ya hay una celda ORIGEN definida"});
    QCOMPARE(w.Documento().mapa[5][6].altura, ALTURA_SIN_EDITAR);
    QCOMPARE(v.Estilo(6, 5).PenWidth, 0);

    w.rbtnCIADestino()->click();
    v.Clic(10, 12);
    v.Clic(11, 12);
    QCOMPARE(v.mensajes.Ultimo(), std::string("Ya hay una celda DESTINO definida"));
    QCOMPARE(w.Documento().mapa[12][10].marca, uint8_t(MARCA_DESTINO));
    QCOMPARE(w.Documento().mapa[12][11].altura, ALTURA_SIN_EDITAR);

    // Dragging with an origin already placed stops at the first move, even over the origin itself.
    v.mensajes.textos.clear();
    w.rbtnCIAOrigen()->click();
    v.Arrastrar({{4, 5}, {4, 6}});
    QCOMPARE(v.mensajes.textos, std::vector<std::string>{"Ya hay una celda ORIGEN definida"});
    QCOMPARE(w.Documento().mapa[6][4].altura, ALTURA_SIN_EDITAR);

    // "Todo Mapa Igual" never writes a second origin or destination.
    v.Pulsar("btnTodoMapaIgual");
    QCOMPARE(v.mensajes.Ultimo(), std::string("Solo puede haber una Celda ORIGEN"));
    w.rbtnCIADestino()->click();
    v.Pulsar("btnTodoMapaIgual");
    QCOMPARE(v.mensajes.Ultimo(), std::string("Solo puede haber una Celda DESTINO"));
    QCOMPARE(w.Documento().mapa[0][0].altura, ALTURA_SIN_EDITAR);
  }

  void pintar_sobre_el_destino() {
    VentanaPrueba v;
    v.w->rbtnCIADestino()->click();
    v.Clic(8, 3);
    QVERIFY(v.w->BuscarCelda('D'));
    // A terrain button clears the unit buttons when it becomes checked.
    v.w->rbtnCeldaAgua()->click();
    v.w->rbtnCeldaNormal()->click();
    v.Clic(8, 3);
    QVERIFY(!v.w->BuscarCelda('D'));
    QCOMPARE(v.w->Documento().mapa[3][8].marca, uint8_t(MARCA_NINGUNA));
    QCOMPARE(v.Estilo(8, 3).PenColor, clGray);
    // The destination can now be placed anywhere.
    v.w->rbtnCIADestino()->click();
    v.Clic(1, 1);
    QVERIFY(v.mensajes.textos.empty());
    QCOMPARE(v.w->BuscarCelda('D')->x, 1);
  }

  void buscar_celda_en_orden_de_filas() {
    VentanaPrueba v;
    TfrmMapaKOLV& w = *v.w;
    w.Documento().mapa[7][2] = CeldaEditada(2, 7, TIPO_NORMAL, 0, MARCA_ORIGEN);
    w.Documento().mapa[3][9] = CeldaEditada(9, 3, TIPO_NORMAL, 0, MARCA_ORIGEN);
    w.Documento().mapa[3][5] = CeldaEditada(5, 3, TIPO_NORMAL, 0, MARCA_ENEMIGO);
    QCOMPARE(w.BuscarCelda('O')->x, 9);
    QCOMPARE(w.BuscarCelda('E')->x, 5);
    QVERIFY(!w.BuscarCelda('D'));
  }

  void arrastre() {
    VentanaPrueba v;
    v.w->rbtnCeldaBosque()->click();
    v.Arrastrar({{2, 2}, {3, 2}, {4, 3}, {5, 3}});
    for (auto [x, y] : std::vector<std::pair<int, int>>{{2, 2}, {3, 2}, {4, 3}, {5, 3}}) {
      QCOMPARE(v.w->Documento().mapa[y][x].tipo, uint8_t(TIPO_BOSQUE));
      QCOMPARE(v.Estilo(x, y).BrushColor, TColor(0x53AA00));
    }
    // Off the grid nothing happens, not even to the info line.
    v.w->txtInfoCelda()->setText("antes");
    v.Pasar(QPoint(3, 10));
    QCOMPARE(v.w->txtInfoCelda()->text(), QString("antes"));
    QTest::mouseClick(v.w->MapaHEX(), Qt::LeftButton, {}, QPoint(545, 600));
    QCOMPARE(v.w->Documento().mapa[29][29].altura, ALTURA_SIN_EDITAR);
  }

  void linea_de_informacion_data() {
    QTest::addColumn<QString>("boton");
    QTest::addColumn<int>("posicion");
    QTest::addColumn<QString>("texto");
    QTest::newRow("normal") << "" << 0 << "[6,2]  NORMAL (TIERRA)  ,  Alt = 0  |  (d0=0.1-r0=1)";
    QTest::newRow("agua") << "rbtnCeldaAgua" << 3 << "[6,2]  AGUA  ,  Alt = -3  |  (d0=0.5-r0=5)";
    QTest::newRow("obstaculo") << "rbtnCeldaOBSTACULO" << 0 << "[6,2]  OBSTÁCULO  ,  Alt = 0  |  (d0=0-r0=0)";
    QTest::newRow("origen") << "rbtnCIAOrigen" << 0
                            << "[6,2]  NORMAL (TIERRA)  ,  Alt = 0  ,  [Punto de ORIGEN de Unidad]  |  (d0=0.1-r0=1)";
    QTest::newRow("destino") << "rbtnCIADestino" << 0
                             << "[6,2]  NORMAL (TIERRA)  ,  Alt = 0  ,  [Punto de DESTINO]  |  (d0=0.1-r0=1)";
    QTest::newRow("enemigo") << "rbtnSituacionEnemigo" << -2
                             << "[6,2]  NORMAL (TIERRA)  ,  Alt = 2  ,  [ENEMIGO]  |  (d0=0.1-r0=1)";
    QTest::newRow("impacto") << "rbtnLetalidad" << 0
                             << "[6,2]  NORMAL (TIERRA)  ,  Alt = 0  ,  [IMPACTO ARMA (50)]  |  (d0=0.1-r0=1)";
  }

  void linea_de_informacion() {
    QFETCH(QString, boton);
    QFETCH(int, posicion);
    QFETCH(QString, texto);
    VentanaPrueba v;
    if (!boton.isEmpty()) v.Hijo<QRadioButton>(qPrintable(boton))->click();
    v.w->trAltura()->setValue(posicion);
    v.Clic(6, 2);
    v.Pasar(6, 2);
    QCOMPARE(v.w->txtInfoCelda()->text(), texto);
    v.Pasar(7, 2);
    QCOMPARE(v.w->txtInfoCelda()->text(), QString("VACIA"));
  }

  void linea_de_informacion_con_coma() {
    LocaleNumerico locale;
    if (!locale.PonerConComa()) QSKIP("no locale with a decimal comma");
    t_celda c = CeldaEditada(1, 2, TIPO_BOSQUE, 1, MARCA_LETALIDAD, 12.5);
    QCOMPARE(QString::fromStdString(TextoInfoCelda(c)),
             QString("[1,2]  BOSQUE  ,  Alt = 1  ,  [IMPACTO ARMA (12,5)]  |  (d0=0,3-r0=3)"));
  }

  void colores_de_impacto() {
    VentanaPrueba v;
    TfrmMapaKOLV& w = *v.w;
    w.Documento().mapa[1][1] = CeldaEditada(1, 1, TIPO_NORMAL, 0, MARCA_LETALIDAD, 25);
    w.Documento().mapa[1][2] = CeldaEditada(2, 1, TIPO_NORMAL, 0, MARCA_LETALIDAD, 25.5);
    w.Documento().mapa[1][3] = CeldaEditada(3, 1, TIPO_NORMAL, 0, MARCA_LETALIDAD, 0);
    w.Documento().mapa[1][4] = CeldaEditada(4, 1, TIPO_OBSTACULO, 0, MARCA_ORIGEN);
    w.Documento().mapa[1][5] = CeldaEditada(5, 1, TIPO_BOSQUE, -1, MARCA_ENEMIGO);
    w.RedibujarMapa();
    QCOMPARE(v.Estilo(1, 1).BrushColor, TColor(0x7996F6));
    QCOMPARE(v.Estilo(2, 1).BrushColor, TColor(0x4F6CF2));
    QCOMPARE(v.Estilo(3, 1).BrushColor, clWhite);
    QCOMPARE(v.Estilo(1, 1).PenColor, clGray);
    QCOMPARE(v.Pixel(2, 1), ColorQt(0x4F6CF2));
    // An origin on an obstacle: black with a thin grey outline.
    QCOMPARE(v.Estilo(4, 1), (THexCellStyle{clBlack, bsSolid, clGray, psSolid, 1}));
    QCOMPARE(v.Estilo(5, 1), (THexCellStyle{0x78B83C, bsSolid, clRed, psSolid, 4}));
    // An impact drawn on its own takes the colour of its lethality.
    w.DibujarImpacto(9, 9, 25.5f);
    QCOMPARE(v.Estilo(9, 9).BrushColor, TColor(0x4F6CF2));
  }

  void todo_mapa_igual() {
    VentanaPrueba v;
    v.w->rbtnCeldaBosque()->click();
    v.w->trAltura()->setValue(-1);
    v.w->rbtnSituacionEnemigo()->click();
    v.Pulsar("btnTodoMapaIgual");
    for (int i = 0; i < 30; ++i)
      for (int j = 0; j < 30; ++j) {
        const t_celda& c = v.w->Documento().mapa[i][j];
        QVERIFY(MismaCelda(c, CeldaEditada(j, i, TIPO_BOSQUE, 1, MARCA_ENEMIGO)));
      }
    QCOMPARE(v.Estilo(29, 29), (THexCellStyle{0x468800, bsSolid, clRed, psSolid, 4}));
  }

  void limpiar_y_redimensionar() {
    VentanaPrueba v;
    TfrmMapaKOLV& w = *v.w;
    v.Clic(3, 3);
    v.preguntas.respuestas.assign(6, t_respuesta::No);  // the edits are discarded each time
    v.Pulsar("btnLimpiarMapa");
    QVERIFY(MismoTablero(w.Documento().mapa, TableroVacio(30, 30)));
    QCOMPARE(v.Pixel(3, 3), ColorQt(clWhite));

    w.rbtn10x10()->click();
    v.Clic(2, 2);  // the size buttons alone change nothing
    QCOMPARE(w.Documento().mapa_filas, 30);
    v.Pulsar("btnRedimensionarMapa");
    QCOMPARE(w.Documento().mapa_filas, 10);
    QCOMPARE(w.Documento().mapa_columnas, 10);
    QCOMPARE(w.Documento().radio_hex, 34);
    QCOMPARE(w.MapaHEX()->HexRadius(), 34);
    QCOMPARE(w.MapaHEX()->size(), QSize(527, 609));
    QVERIFY(MismoTablero(w.Documento().mapa, TableroVacio(10, 10)));
    QCOMPARE(w.txtInfoDimensiones()->text(), QString(" 10 Fils x 10 Cols | Radio = 34"));
    for (auto [boton, lado, radio, tamano] :
         std::vector<std::tuple<QRadioButton*, int, int, QSize>>{{w.rbtn15x15(), 15, 22, {506, 589}},
                                                                 {w.rbtn45x45(), 45, 8, {544, 637}},
                                                                 {w.rbtn30x30(), 30, 12, {546, 610}}}) {
      boton->click();
      v.Pulsar("btnRedimensionarMapa");
      QCOMPARE(w.Documento().mapa_filas, lado);
      QCOMPARE(w.MapaHEX()->HexColumns(), lado);
      QCOMPARE(w.MapaHEX()->HexRadius(), radio);
      QCOMPARE(w.MapaHEX()->size(), tamano);
    }
    // The same size clears the picture too, and it works in "Modo Info".
    v.Clic(5, 5);
    w.chkModoInfo()->click();
    v.Pulsar("btnRedimensionarMapa");
    QCOMPARE(v.Pixel(5, 5), ColorQt(clWhite));
    QCOMPARE(w.Documento().mapa[5][5].altura, ALTURA_SIN_EDITAR);
    QVERIFY(!w.chkModoInfo()->isChecked());
  }

  void zona_de_ataque_y_paridad_data() {
    QTest::addColumn<bool>("enemigo_par");
    QTest::addColumn<int>("columna");
    QTest::addColumn<QString>("direccion");
    QTest::addColumn<QVariantList>("zona");  // column, row, lethality
    auto z = [](std::initializer_list<std::tuple<int, int, int>> l) {
      QVariantList r;
      for (auto [c, f, v] : l) r << QVariant(QVariantList{c, f, v});
      return r;
    };
    // Enemy in an odd template column (0, 1): at an odd map column no shift; at an even map
    // column the cells falling into odd columns move one row up.
    QTest::newRow("impar en impar")
        << false << 7 << "S"
        << z({{6, 10, 10}, {8, 10, 30}, {6, 11, 40}, {7, 11, 50}, {8, 11, 60}, {6, 12, 70}, {7, 12, 80}, {8, 12, 90}});
    QTest::newRow("impar en par")
        << false << 8 << "S"
        << z({{7, 9, 10}, {9, 9, 30}, {7, 10, 40}, {8, 11, 50}, {9, 10, 60}, {7, 11, 70}, {8, 12, 80}, {9, 11, 90}});
    // Enemy in an even template column (1, 0): at an odd map column the cells falling into even
    // columns move one row down.
    QTest::newRow("par en impar")
        << true << 7 << "S"
        << z({{7, 9, 10}, {8, 10, 20}, {9, 9, 30}, {8, 11, 50}, {9, 10, 60}, {7, 11, 70}, {8, 12, 80}, {9, 11, 90}});
    QTest::newRow("par en par")
        << true << 8 << "S"
        << z({{8, 9, 10}, {9, 9, 20}, {10, 9, 30}, {9, 10, 50}, {10, 10, 60}, {8, 11, 70}, {9, 11, 80}, {10, 11, 90}});
    // North: the template turned by half a turn, its enemy now at (row 2, column 1).
    QTest::newRow("norte")
        << false << 7 << "N"
        << z({{6, 8, 90}, {7, 8, 80}, {8, 8, 70}, {6, 9, 60}, {7, 9, 50}, {8, 9, 40}, {6, 10, 30}, {8, 10, 10}});
    // South-east: one row down; the bottom row of the template is dropped.
    QTest::newRow("sureste") << false << 7 << "SE"
                             << z({{6, 10, 10}, {8, 10, 30}, {6, 11, 40}, {7, 11, 50}, {8, 11, 60}});
  }

  void zona_de_ataque_y_paridad() {
    QFETCH(bool, enemigo_par);
    QFETCH(int, columna);
    QFETCH(QString, direccion);
    QFETCH(QVariantList, zona);
    VentanaPrueba v;
    TfrmMapaKOLV& w = *v.w;
    QVERIFY(w.PonerPlantilla(Plantilla(enemigo_par)));
    w.chkMarcarZonaAtaque()->setChecked(true);
    w.rbtnSituacionEnemigo()->click();  // turns the template south
    QVERIFY(w.rbtn_dir_S()->isChecked());
    if (direccion == "N") w.rbtn_dir_N()->click();
    if (direccion == "SE") w.rbtn_dir_SE()->click();
    v.Clic(columna, 10);
    std::set<std::tuple<int, int, int>> esperada;
    for (const QVariant& c : zona) {
      const QVariantList l = c.toList();
      esperada.insert({l[0].toInt(), l[1].toInt(), l[2].toInt()});
    }
    QCOMPARE(Zona(w), esperada);
    QCOMPARE(w.Documento().mapa[10][columna].marca, uint8_t(MARCA_ENEMIGO));
    for (auto [c, f, letalidad] : esperada) {
      QCOMPARE(v.Estilo(c, f).BrushColor, ColorLetalidad(letalidad));
      QCOMPARE(w.Documento().mapa[f][c].x, c);
      QCOMPARE(w.Documento().mapa[f][c].y, f);
    }
    // The enemy keeps its red outline above the zone.
    QCOMPARE(v.Estilo(columna, 10).PenColor, clRed);
  }

  void zona_de_ataque_respeta_obstaculos() {
    VentanaPrueba v;
    TfrmMapaKOLV& w = *v.w;
    w.PonerPlantilla(Plantilla(false));
    w.rbtnCeldaOBSTACULO()->click();
    v.Clic(7, 11);
    w.rbtnCeldaNormal()->click();
    w.trAltura()->setValue(-2);
    w.rbtnCIAOrigen()->click();
    v.Clic(8, 11);
    w.chkMarcarZonaAtaque()->setChecked(true);
    w.rbtnSituacionEnemigo()->click();
    v.Clic(7, 10);
    QCOMPARE(w.Documento().mapa[11][7].tipo, uint8_t(TIPO_OBSTACULO));
    QCOMPARE(w.Documento().mapa[11][7].marca, uint8_t(MARCA_NINGUNA));
    QCOMPARE(v.Estilo(7, 11).BrushColor, clBlack);
    // A unit in the zone loses its mark but keeps its terrain and height.
    QCOMPARE(w.Documento().mapa[11][8].marca, uint8_t(MARCA_LETALIDAD));
    QCOMPARE(w.Documento().mapa[11][8].altura, 2);
    QVERIFY(!w.BuscarCelda('O'));
    // A drag never marks a zone.
    w.Documento().mapa = TableroVacio(30, 30);
    v.Arrastrar({{20, 20}, {25, 25}});
    QCOMPARE(Zona(w).size(), std::size_t(8));
    // Without the box, no zone.
    w.chkMarcarZonaAtaque()->setChecked(false);
    w.Documento().mapa = TableroVacio(30, 30);
    v.Clic(20, 20);
    QVERIFY(Zona(w).empty());
  }

  void plantilla_sin_enemigo() {
    VentanaPrueba v;
    TfrmMapaKOLV& w = *v.w;
    t_tablero sin = Plantilla(false);
    sin[0][1].marca = MARCA_NINGUNA;
    QVERIFY(!w.PonerPlantilla(sin));
    QCOMPARE(w.Documento().plantilla_fila_enemigo, -1);
    w.chkMarcarZonaAtaque()->setChecked(true);
    w.rbtnSituacionEnemigo()->click();
    // Turning the template takes the one loaded before (none): still no zone.
    v.Clic(5, 5);
    QVERIFY(Zona(w).empty());
    QCOMPARE(w.Documento().mapa[5][5].marca, uint8_t(MARCA_ENEMIGO));
  }
};

KOLV_PRUEBA_QT(PruebaEdicion)
#include "test_ventana_edicion.moc"
