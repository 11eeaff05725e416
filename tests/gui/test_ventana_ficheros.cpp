// Map files from the main window: loading, refusing invalid files, saving with the events
// template beside the map, and a map drawn in the editor as the engine reads and runs it.
#include <QFile>
#include <QLineEdit>
#include <QPixmap>
#include <QProcess>
#include <QSlider>

#include "tests/comun/PruebaQt.h"
#include "drawing/ColoresMapa.h"
#include "colony/Driver.h"
#include "model/Escenario.h"
#include "model/Fichero.h"
#include "ants/Soluciones.h"
#include "model/Texto.h"
#include "model/Tipos.h"
#include "tests/gui/PruebaEnCarpeta.h"
#include "tests/gui/VentanaPrueba.h"

namespace {

// A grid with every terrain and height, an origin and a destination.
t_tablero TableroDePrueba(int filas, int columnas) {
  // The fixed cells below reach index 5, so both sides need at least 6 cells. The smallest maps
  // used are 10 x 10 and 14 x 9, where the destination falls on t[8][7] and t[12][6], clear of the
  // other marks.
  t_tablero t = NuevoTablero(filas, columnas);
  // The board is indexed [row][column] while CeldaEditada takes the column first. Type cycles
  // through 0, 1, 2; since i * 7 drops out of the remainder, height depends on the column alone
  // and runs from -3 to 3. Cell t[1][2] gets type (1 + 4) % 3 = 2 and height 2 - 3 = -1.
  for (int i = 0; i < filas; ++i)
    for (int j = 0; j < columnas; ++j) t[i][j] = CeldaEditada(j, i, uint8_t((i + 2 * j) % 3), (i * 7 + j) % 7 - 3);
  t[1][2].marca = MARCA_ORIGEN;
  t[filas - 2][columnas - 3].marca = MARCA_DESTINO;
  t[3][3].marca = MARCA_ENEMIGO;
  t[4][4].marca = MARCA_LETALIDAD;
  t[4][4].letalidad = 60;
  t[5][5].tipo = TIPO_OBSTACULO;
  return t;
}

// A failed check here is recorded but returns from this helper alone, so the calling test goes on.
// The file is flushed and closed when f goes out of scope, so the bytes can be read back as soon
// as the call returns.
void EscribirBytes(const QString& ruta, const std::string& bytes) {
  QFile f(ruta);
  QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  QCOMPARE(f.write(bytes.data(), qint64(bytes.size())), qint64(bytes.size()));
}

// Also used on binary maps: the comparisons with BytesMapa need the bytes back unaltered,
// including zeros and line ends.
std::string Leer(const QString& ruta) { return LeerFicheroTexto(ruta.toStdString()); }

// A size record (columns, rows) and `celdas` records.
std::string Fichero(int32_t columnas, int32_t filas, const std::vector<t_celda>& celdas = {}) {
  // The size travels in a record of the same type as a cell, with its other fields zero. Nothing
  // compares the size with the number of cells, which lets the tests build short, overlong and
  // invalid files.
  t_celda tam{};
  tam.x = columnas;
  tam.y = filas;
  std::string b(BytesDe(tam));
  for (const t_celda& c : celdas) b += BytesDe(c);
  return b;
}

}  // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data supplies the rows
// for the slot of the same name. Each test builds its own VentanaPrueba, so no window state passes
// from one to the next.
class PruebaFicheros : public PruebaEnCarpeta {
  Q_OBJECT

 private slots:
  // The expected button and radius follow the rows rather than the columns: 20 x 20 and 30 x 20
  // differ in rows alone, yet expect radius 22 and 12. The rows 14, 15, 50 and 51 sit on both
  // sides of a change. A new window is 30 x 30 with radius 12, so a size that keeps the current
  // values also ends at 12.
  void cargar_mapas_de_otro_tamano_data() {
    QTest::addColumn<int>("filas");
    QTest::addColumn<int>("columnas");
    QTest::addColumn<QString>("boton");
    QTest::addColumn<int>("radio");
    QTest::newRow("25 x 25") << 25 << 25 << "rbtn30x30" << 12;  // no preset: radius and button kept
    QTest::newRow("20 x 20") << 20 << 20 << "rbtn15x15" << 22;
    QTest::newRow("10 x 10") << 10 << 10 << "rbtn10x10" << 34;
    QTest::newRow("14 x 9") << 14 << 9 << "rbtn10x10" << 34;
    QTest::newRow("15 x 40") << 15 << 40 << "rbtn15x15" << 22;
    QTest::newRow("35 x 35") << 35 << 35 << "rbtn30x30" << 12;
    QTest::newRow("30 x 20") << 30 << 20 << "rbtn30x30" << 12;
    QTest::newRow("45 x 45") << 45 << 45 << "rbtn45x45" << 8;
    QTest::newRow("50 x 50") << 50 << 50 << "rbtn45x45" << 8;
    QTest::newRow("51 x 51") << 51 << 51 << "rbtn30x30" << 12;
  }

  // Writes a known board to disk, loads it through the button and then checks that the document,
  // the map widget, the labels and the drawing agree on it.
  void cargar_mapas_de_otro_tamano() {
    QFETCH(int, filas);
    QFETCH(int, columnas);
    QFETCH(QString, boton);
    QFETCH(int, radio);
    const t_tablero t = TableroDePrueba(filas, columnas);
    const QString ruta = Ruta(dir_, "otro.mpc");
    ::EscribirMapa(ruta.toStdString(), t);
    VentanaPrueba v;
    TfrmMapaKOLV& w = *v.w;
    // The reply is queued before the press because the file dialog is asked for during the click;
    // the request it received is then inspected in pedidos.
    v.dialogos.respuestas.push_back(ruta);
    v.Pulsar("btnCargarMapa");
    QCOMPARE(v.mensajes.textos, std::vector<std::string>{"Mapa cargado correctamente"});
    QCOMPARE(v.dialogos.pedidos.size(), std::size_t(1));
    QCOMPARE(v.dialogos.pedidos[0].titulo, QString("Seleccione un Fichero de Mapa para Cargar"));
    QCOMPARE(v.dialogos.pedidos[0].filtro, QString("Fichero de Mapa KOLV|*.mpc"));
    QCOMPARE(v.dialogos.pedidos[0].extension, QString("*.mpc"));
    QVERIFY(v.dialogos.pedidos[0].debe_existir);
    QCOMPARE(v.dialogos.pedidos[0].carpeta, dir_.path());

    QCOMPARE(w.Documento().mapa_filas, filas);
    QCOMPARE(w.Documento().mapa_columnas, columnas);
    QCOMPARE(w.Documento().radio_hex, radio);
    QVERIFY(v.Hijo<QRadioButton>(qPrintable(boton))->isChecked());
    // The widget keeps its own size and radius apart from the document, so both are checked: a
    // load that updated one of them would leave clicks and drawing out of step with the data.
    QCOMPARE(w.MapaHEX()->HexRows(), filas);
    QCOMPARE(w.MapaHEX()->HexColumns(), columnas);
    QCOMPARE(w.MapaHEX()->HexRadius(), radio);
    QCOMPARE(w.txtInfoDimensiones()->text(),
             QString(" %1 Fils x %2 Cols | Radio = %3").arg(filas).arg(columnas).arg(radio));
    // Full round trip: what EscribirMapa wrote from t must come back equal in type, height and
    // marks.
    QVERIFY(MismoTablero(w.Documento().mapa, t));
    QVERIFY(w.chkModoInfo()->isChecked());
    QCOMPARE(w.txtInfoCelda()->text(), QString(" "));
    QCOMPARE(w.Documento().fichero_mapa, ruta);
    QCOMPARE(w.windowTitle(), "ORQUIDEAL (VIZI-qTV) - [" + ruta + "]");
    // Every cell drawn from its record.
    QCOMPARE(v.Estilo(0, 0).BrushColor, ColorTerreno(t[0][0].tipo, t[0][0].altura));
    // Estilo takes column then row, so (2, 1) is t[1][2], the origin: type 2, height -1, with a
    // black pen of width 4. The extra parentheses stop the commas inside the braces from being
    // read as separators of macro arguments.
    QCOMPARE(v.Estilo(2, 1), (THexCellStyle{ColorTerreno(t[1][2].tipo, t[1][2].altura), bsSolid, clBlack, psSolid, 4}));
    QCOMPARE(v.Estilo(3, 3).PenColor, clRed);
    // A lethality mark replaces the terrain colour of the cell with one that depends on its value,
    // here the 60 set in TableroDePrueba.
    QCOMPARE(v.Estilo(4, 4).BrushColor, ColorLetalidad(60));
    QCOMPARE(v.Estilo(5, 5).BrushColor, clBlack);
    // The destination is t[filas - 2][columnas - 3], with the indices swapped for Estilo. For 14 x
    // 9 that is column 6, row 12.
    QCOMPARE(v.Estilo(columnas - 3, filas - 2).PenColor, clYellow);
  }

  // With equal sizes the grid needs no new dimensions, so this checks that the old drawing is
  // cleared all the same. The forest cell painted at (8, 9) is empty in the loaded file and must
  // lose its style and its pixels.
  void cargar_mapa_del_mismo_tamano() {
    VentanaPrueba v;
    TfrmMapaKOLV& w = *v.w;
    w.rbtnCeldaBosque()->click();
    v.Clic(8, 9);
    t_tablero t = TableroVacio(30, 30);
    t[2][2] = CeldaEditada(2, 2, TIPO_AGUA, 1);
    const QString ruta = Ruta(dir_, "igual.mpc");
    ::EscribirMapa(ruta.toStdString(), t);
    // Called directly, so no dialog reply has to be queued.
    w.CargarMapaEnEditor(ruta);
    QVERIFY(MismoTablero(w.Documento().mapa, t));
    QCOMPARE(w.Documento().radio_hex, 12);
    // The previous drawing is gone.
    QCOMPARE(v.Estilo(8, 9).PenWidth, 0);
    QCOMPARE(v.Pixel(8, 9), ColorQt(clWhite));
    QCOMPARE(v.Pixel(2, 2), ColorQt(0xCC7200));
  }

  void ficheros_cortos_y_largos() {
    VentanaPrueba v;
    TfrmMapaKOLV& w = *v.w;
    const QString ruta = Ruta(dir_, "corto.mpc");
    // Three cells of a 4 x 3 map: the rest stays empty.
    std::vector<t_celda> celdas = {CeldaEditada(0, 0, TIPO_NORMAL, 0), CeldaEditada(1, 0, TIPO_AGUA, 0),
                                   CeldaEditada(2, 0, TIPO_BOSQUE, 0)};
    // Fichero takes columns then rows, but TableroVacio and NuevoTablero take rows then columns:
    // the 4 x 3 file here matches TableroVacio(3, 4) below.
    EscribirBytes(ruta, Fichero(4, 3, celdas));
    w.CargarMapaEnEditor(ruta);
    t_tablero esperado = TableroVacio(3, 4);
    for (int j = 0; j < 3; ++j) esperado[0][j] = celdas[j];
    QVERIFY(MismoTablero(w.Documento().mapa, esperado));
    // A 2 x 1 map with three records: the third goes to the first cell again.
    celdas.push_back(CeldaEditada(0, 0, TIPO_BOSQUE, 2, MARCA_ORIGEN));
    EscribirBytes(ruta, Fichero(2, 1, {celdas[0], celdas[1], celdas[3]}));
    w.CargarMapaEnEditor(ruta);
    QCOMPARE(w.Documento().mapa_filas, 1);
    QCOMPARE(w.Documento().mapa_columnas, 2);
    // celdas[3] carries the same coordinates as celdas[0], and the later record wins; the second
    // cell is not disturbed by it.
    QVERIFY(MismaCelda(w.Documento().mapa[0][0], celdas[3]));
    QVERIFY(MismaCelda(w.Documento().mapa[0][1], celdas[1]));
    // A trailing partial record is ignored.
    EscribirBytes(ruta, Fichero(2, 1, {celdas[0]}) + std::string(17, '\x7f'));
    w.CargarMapaEnEditor(ruta);
    QVERIFY(MismaCelda(w.Documento().mapa[0][0], celdas[0]));
    // The 17 extra bytes fall short of the 40 of a record, so the second cell receives no data and
    // keeps the height that marks it as unedited.
    QCOMPARE(w.Documento().mapa[0][1].altura, ALTURA_SIN_EDITAR);
  }

  void ficheros_no_validos_data() {
    QTest::addColumn<QByteArray>("contenido");
    QTest::addColumn<bool>("existe");
    // The length is passed explicitly because the records contain zero bytes, at which a plain C
    // string would end. QByteArray copies the data, so the temporary string may go away.
    auto bytes = [](const std::string& s) { return QByteArray(s.data(), qsizetype(s.size())); };
    QTest::newRow("vacio") << QByteArray() << true;
    // One byte less than the 40 of a record, so not even the size can be read.
    QTest::newRow("menos de un registro") << QByteArray(39, '\x01') << true;
    QTest::newRow("sin columnas") << bytes(Fichero(0, 5)) << true;
    QTest::newRow("sin filas") << bytes(Fichero(5, 0)) << true;
    QTest::newRow("negativo") << bytes(Fichero(-3, 4)) << true;
    QTest::newRow("demasiado ancho") << bytes(Fichero(5000, 5)) << true;
    // Each side is well below the 5000 of the row above, but the product is 4,000,000 cells: this
    // row is about the total, the other about one side.
    QTest::newRow("demasiadas celdas") << bytes(Fichero(2000, 2000)) << true;
    QTest::newRow("no existe") << QByteArray() << false;
  }

  // A refused file must leave the window exactly as it was. The test first gives it a painted
  // cell, a saved file name and a title of its own, so that a partial load would show in one of
  // the later checks.
  void ficheros_no_validos() {
    QFETCH(QByteArray, contenido);
    QFETCH(bool, existe);
    VentanaPrueba v;
    TfrmMapaKOLV& w = *v.w;
    w.rbtnCeldaAgua()->click();
    v.Clic(3, 4);
    const QString buena = Ruta(dir_, "buena.mpc");
    v.dialogos.respuestas.push_back(buena);
    v.Pulsar("btnGuardarMapa");
    // A successful load ticks this box, so leaving it clear beforehand reveals whether a refused
    // load got that far.
    w.chkModoInfo()->setChecked(false);
    const t_tablero antes = w.Documento().mapa;
    const QString titulo = w.windowTitle();
    v.mensajes.textos.clear();

    const QString ruta = Ruta(dir_, "mala.mpc");
    // Rows share the file name; removing it first keeps a file from an earlier row from satisfying
    // the row that needs it missing.
    QFile::remove(ruta);
    if (existe) EscribirBytes(ruta, contenido.toStdString());
    v.dialogos.respuestas.push_back(ruta);
    v.Pulsar("btnCargarMapa");
    QCOMPARE(v.mensajes.textos.size(), std::size_t(1));
    // An existing file with bad contents gives a fixed text, while one that cannot be opened must
    // be named in the message.
    if (existe)
      QCOMPARE(v.mensajes.textos[0], std::string("El fichero de mapa no es válido"));
    else
      QVERIFY(v.mensajes.textos[0].find("mala.mpc") != std::string::npos);
    QVERIFY(MismoTablero(w.Documento().mapa, antes));
    QCOMPARE(w.Documento().mapa_filas, 30);
    QCOMPARE(w.MapaHEX()->HexColumns(), 30);
    QCOMPARE(w.Documento().fichero_mapa, buena);
    QCOMPARE(w.windowTitle(), titulo);
    QVERIFY(!w.chkModoInfo()->isChecked());
    QCOMPARE(v.Estilo(3, 4).BrushColor, TColor(0xEF9900));
    // The window is still usable.
    v.Clic(5, 5);
    // The water tool chosen before the failed load is still the active one.
    QCOMPARE(w.Documento().mapa[5][5].tipo, uint8_t(TIPO_AGUA));
  }

  void guardar_con_plantilla_de_eventos() {
    VentanaPrueba v;
    TfrmMapaKOLV& w = *v.w;
    w.rbtnCIAOrigen()->click();
    v.Clic(2, 3);
    w.rbtnCIADestino()->click();
    v.Clic(7, 8);
    w.rbtnSituacionEnemigo()->click();
    v.Clic(1, 6);
    v.Clic(4, 4);
    // The user's scenario from an earlier save outlives saving the map again.
    const std::string escenario = "[DATOS_EVENTOS]\r\nNumero_eventos = 300\r\n" + std::string(5000, 'x');
    // The events file takes the map's base name with the extension .eve, which is why this one
    // counts as belonging to prueba.mpc.
    EscribirBytes(Ruta(dir_, "prueba.eve"), escenario);
    v.dialogos.respuestas.push_back(Ruta(dir_, "prueba.mpc"));
    v.Pulsar("btnGuardarMapa");
    QCOMPARE(v.mensajes.textos, std::vector<std::string>{"Fichero Guardado Correctamente (ya existía el fichero de "
                                                         "eventos prueba.eve: se ha conservado sin cambios)"});
    QVERIFY(Leer(Ruta(dir_, "prueba.eve")) == escenario);
    QVERIFY(Leer(Ruta(dir_, "prueba.mpc")) == BytesMapa(w.Documento().mapa));

    // Without one, the template is written.
    QVERIFY(QFile::remove(Ruta(dir_, "prueba.eve")));
    // Both lists are emptied so that index 0 and the message comparison below refer to the second
    // save.
    v.mensajes.textos.clear();
    v.dialogos.pedidos.clear();
    v.dialogos.respuestas.push_back(Ruta(dir_, "prueba.mpc"));
    v.Pulsar("btnGuardarMapa");
    QCOMPARE(v.mensajes.textos,
             std::vector<std::string>{"Fichero Guardado Correctamente (se ha creado el fichero de eventos)"});
    // A map with a file offers its name: Enter saves to it again.
    QCOMPARE(v.dialogos.pedidos[0].nombre, QString("prueba.mpc"));
    QCOMPARE(v.dialogos.pedidos[0].titulo, QString("Guardar Fichero de Mapa"));
    QCOMPARE(v.dialogos.pedidos[0].filtro, QString("Fichero de Mapa KOLV|*.mpc"));
    QCOMPARE(v.dialogos.pedidos[0].extension, QString("*.mpc"));
    QVERIFY(v.dialogos.pedidos[0].guardar);
    const QString ruta = Ruta(dir_, "prueba.mpc");
    QCOMPARE(w.Documento().fichero_mapa, ruta);
    QCOMPARE(w.windowTitle(), "ORQUIDEAL (VIZI-qTV) - [" + ruta + "]");
    const std::string mapa = Leer(ruta);
    // One size record plus 30 x 30 cells makes 901 records of 40 bytes, 36040 in total.
    QCOMPARE(mapa.size(), std::size_t(40 * 901));
    QVERIFY(mapa == BytesMapa(w.Documento().mapa));

    // The enemies appear in row order, not in the order clicked: (1, 6) was clicked first, but (4,
    // 4) lies on an earlier row and becomes ENEMIGO_0.
    std::vector<std::string> l = {
        ";*****************************************************************************",
        ";     Fichero de Eventos del mapa: prueba.mpc",
        ";*****************************************************************************",
        "",
        "",
        ";--- Datos iniciales del mapa ---",
        "[MAPA_INICIAL]",
        "TamX = 30",
        "TamY = 30",
        "Enemigos = 2",
        "",
        ";- Situación inicial de la Unidad",
        "[UNIDAD]",
        "X = 2",
        "Y = 3",
        "",
        ";- Destino a alcanzar",
        "[DESTINO]",
        "X = 7",
        "Y = 8",
        "",
        ";- Enemigos iniciales en el mapa",
        "[ENEMIGO_0]",
        "X = 4",
        "Y = 4",
        "[ENEMIGO_1]",
        "X = 1",
        "Y = 6",
        "",
        "",
        ";--- LISTA DE EVENTOS POSIBLES ---",
        ";- (A completar por el usuario) -",
        "",
        ";- indicar número de eventos que hay (etiquetas) y nombrarlos 'EVENTO_N', con N un número entero",
        ";- para deshabilitar un evento, asignarle la iteración = -1",
        "",
        "Posibles Acciones = IE -> insertar enemigo",
        "                    DE -> eliminar enemigo",
        "                    ME -> mover enemigo",
        "                    MD -> mover destino)",
        "",
        "[DATOS_EVENTOS]",
        "Numero_eventos = 10",
        ""};
    // Adds ten blocks of eight lines, numbered from 1 although the enemies above count from 0.
    // Each block closes with an empty line, so the file ends in two line breaks, as checked below.
    for (int k = 1; k <= 10; ++k)
      for (const std::string& s : {"[EVENTO_" + std::to_string(k) + "]", std::string("Iteracion = -1"),
                                   std::string("Accion = "), std::string("Xactual = "), std::string("Yactual = "),
                                   std::string("Xsiguiente = "), std::string("Ysiguiente = "), std::string()})
        l.push_back(s);
    const std::string eve = Leer(Ruta(dir_, "prueba.eve"));
    // Both sides are decoded to Unicode so that a mismatch prints readable accents. The raw
    // encoding and the line ends are then checked on the bytes themselves.
    QCOMPARE(QString::fromStdString(Cp1252AUtf8(eve)), QString::fromStdString(Cp1252AUtf8(LineasWindows(l))));
    QVERIFY(eve.find("Situaci\xF3n inicial") != std::string::npos);  // Windows-1252
    QVERIFY(eve.find("mapa ---\r\n[MAPA_INICIAL]\r\n") != std::string::npos);
    QVERIFY(eve.substr(eve.size() - 4) == "\r\n\r\n");
    // Saving neither changes the map nor leaves it as changed.
    QVERIFY(!w.HayCambiosSinGuardar());
    // The click at column 2, row 3 is stored as mapa[3][2].
    QCOMPARE(w.Documento().mapa[3][2].marca, uint8_t(MARCA_ORIGEN));
  }

  void plantilla_sin_origen_en_la_carpeta_actual() {
    VentanaPrueba v;
    TfrmMapaKOLV& w = *v.w;
    // The folder has to exist for the map itself to be written there.
    QDir(dir_.path()).mkpath("otra");
    // Called on its own, the template goes to the current directory, whatever the map's folder.
    w.EscribirMapa(Ruta(dir_, "otra/sin_nada"));
    // The map goes to otra but its template is looked for directly in dir_, so the test depends on
    // dir_ being the current directory while it runs.
    const std::string eve = Cp1252AUtf8(Leer(Ruta(dir_, "sin_nada.eve")));
    QVERIFY(eve.find(";     Fichero de Eventos del mapa: sin_nada\r\n") != std::string::npos);
    // Without a mark the coordinates are written as 0, the same text that a mark in the first cell
    // would give.
    QVERIFY(eve.find("[UNIDAD]\r\nX = 0\r\nY = 0\r\n") != std::string::npos);
    QVERIFY(eve.find("[DESTINO]\r\nX = 0\r\nY = 0\r\n") != std::string::npos);
    QVERIFY(eve.find("Enemigos = 0\r\n") != std::string::npos);
    QVERIFY(eve.find("[ENEMIGO_") == std::string::npos);
    QVERIFY(QFileInfo::exists(Ruta(dir_, "otra/sin_nada")));
  }

  // The first edit is saved and the second is not, so the failing save starts with a valid file
  // name and pending changes. Both must survive: adopting the new name or clearing the changed
  // state would hide unsaved work.
  void guardar_falla() {
    VentanaPrueba v;
    TfrmMapaKOLV& w = *v.w;
    v.Clic(1, 1);
    w.EscribirMapa(Ruta(dir_, "buena.mpc"));
    v.Clic(2, 2);
    v.mensajes.textos.clear();
    // The folder no/existe is never created, so the write cannot succeed. Run through Comando, the
    // failure has to end as a single message.
    w.Comando([&] { w.EscribirMapa(Ruta(dir_, "no/existe/mapa.mpc")); });
    QCOMPARE(v.mensajes.textos.size(), std::size_t(1));
    QVERIFY(v.mensajes.textos[0].find("no/existe/mapa.mpc") != std::string::npos);
    QCOMPARE(w.Documento().fichero_mapa, Ruta(dir_, "buena.mpc"));
    QVERIFY(w.HayCambiosSinGuardar());
    v.Clic(3, 3);
    QCOMPARE(w.Documento().mapa[3][3].tipo, uint8_t(TIPO_NORMAL));
  }

  void mapa_dibujado_leido_y_recorrido_por_el_motor() {
    VentanaPrueba v;
    TfrmMapaKOLV& w = *v.w;
    w.rbtn10x10()->click();
    v.Pulsar("btnRedimensionarMapa");
    v.Pulsar("btnTodoMapaIgual");
    w.rbtnCeldaBosque()->click();
    // The slider runs opposite to the height: -1 here is stored as height 1, as the check on
    // tablero[2][3] confirms.
    w.trAltura()->setValue(-1);
    v.Arrastrar({{3, 0}, {3, 1}, {3, 2}, {3, 3}});
    w.rbtnCeldaAgua()->click();
    v.Clic(6, 6);
    w.rbtnCeldaOBSTACULO()->click();
    // The obstacles fill column 5 from row 4 to row 6, between the origin at (1, 1) and the
    // destination at (8, 8), so the engine has something to steer around.
    v.Arrastrar({{5, 4}, {5, 5}, {5, 6}});
    w.rbtnCeldaNormal()->click();
    w.rbtnCIAOrigen()->click();
    v.Clic(1, 1);
    w.rbtnCIADestino()->click();
    v.Clic(8, 8);
    w.rbtnSituacionEnemigo()->click();
    v.Clic(8, 1);
    v.dialogos.respuestas.push_back(Ruta(dir_, "dibujo.mpc"));
    v.Pulsar("btnGuardarMapa");

    t_escenario e;
    // Set before LeerMapa fills in the rest of the scenario; the drawn enemy is then expected in
    // num_enemigos and enemigos.
    e.enemigos_conocidos = true;
    LeerMapa(Ruta(dir_, "dibujo.mpc").toStdString(), e);
    QCOMPARE(e.filas, 10);
    QCOMPARE(e.columnas, 10);
    QVERIFY(MismoTablero(e.tablero, w.Documento().mapa));
    QCOMPARE(e.origen.x, 1);
    QCOMPARE(e.origen.y, 1);
    QCOMPARE(e.destino.x, 8);
    QCOMPARE(e.destino.y, 8);
    QCOMPARE(e.num_enemigos, 1);
    QCOMPARE(e.enemigos[0].x, 8);
    QCOMPARE(e.tablero[2][3].tipo, uint8_t(TIPO_BOSQUE));
    QCOMPARE(e.tablero[2][3].altura, 1);
    QCOMPARE(e.tablero[5][5].tipo, uint8_t(TIPO_OBSTACULO));

    // A run on the saved map goes from the origin to the destination the user drew.
    MensajesPrueba mensajes;
    t_estado_KOLV st;
    // st keeps a pointer, so mensajes is declared first and is destroyed after it.
    st.mensajes = &mensajes;
    t_parametros_ejecucion p;
    p.fichero_mapa = Ruta(dir_, "dibujo.mpc").toStdString();
    p.fichero_soluciones = Ruta(dir_, "dibujo.sol").toStdString();
    // These two values are repeated as text in the command-line call further down. Change them in
    // both places, or the solution files will differ.
    p.num_iteraciones = 20;
    p.num_hormigas = 8;
    const int32_t n = EjecutarKOLV(st, p);
    // Also guards the loop below, which would check nothing if the front were empty.
    QVERIFY(n > 0);
    const t_soluciones_leidas sols = LeerSoluciones(p.fichero_soluciones);
    QCOMPARE(sols.frente.num, n);
    for (const t_solucion& s : sols.frente.soluciones) {
      // Must come before front() and back(), which are undefined on an empty path.
      QVERIFY(s.camino.size() >= 2);
      QCOMPARE(s.camino.front().x, 1);
      QCOMPARE(s.camino.front().y, 1);
      QCOMPARE(s.camino.back().x, 8);
      QCOMPARE(s.camino.back().y, 8);
      for (std::size_t k = 1; k < s.camino.size(); ++k) {
        const t_celda& a = s.camino[k - 1];
        const t_celda& b = s.camino[k];
        // SonVecinas takes row before column for both cells, then the size of the board. Checking
        // each consecutive pair proves that the path has no jumps.
        QVERIFY(SonVecinas(a.y, a.x, b.y, b.x, 10, 10));
        // Looks at b alone: the one cell never seen as b is the first, already known to be the
        // origin.
        QVERIFY(b.tipo != TIPO_OBSTACULO && b.marca != MARCA_ENEMIGO);
      }
    }

    // The command-line tool reads the same map and, with the same settings, writes the same file.
    auto kolv = [&](const QStringList& argumentos) {
      QProcess proceso;
      // Lets the tool find and write files by their bare names, which is also how the map name
      // appears in its output.
      proceso.setWorkingDirectory(dir_.path());
      proceso.start(QStringLiteral(KOLV_CLI), argumentos);
      // A tool that does not start, runs past 60 seconds or exits with an error yields a text
      // beginning with "fallo: ". That fails the checks on the output and shows the error text in
      // their messages.
      if (!proceso.waitForFinished(60000) || proceso.exitCode() != 0)
        return QString("fallo: ") + proceso.readAllStandardError();
      return QString::fromUtf8(proceso.readAllStandardOutput());
    };
    const QString info = kolv({"info", "dibujo.mpc"});
    QVERIFY2(info.startsWith("Mapa: dibujo.mpc\nDimensiones: 10 filas x 10 columnas\nOrigen: [1,1]\n"
                             "Destino: [8,8]\nEnemigos: 1\n"),
             qPrintable(info));
    const QString salida = kolv({"ejecutar", "KOLV", "--mapa", "dibujo.mpc", "--soluciones", "cli.sol", "--iteraciones",
                                 "20", "--hormigas", "8"});
    QVERIFY2(salida.contains(QString("Resultado: %1\n").arg(n)), qPrintable(salida));
    // A byte comparison, so it relies on equal settings giving equal runs; data in the file that
    // varied between runs would break it.
    QVERIFY(Leer(Ruta(dir_, "cli.sol")) == Leer(Ruta(dir_, "dibujo.sol")));
  }

  void captura_del_ejemplo() {
    const QString ejemplo = QString(KOLV_TEST_DATA) + "/../../examples/m30x30.mpc";
    // A missing example is reported as skipped, not as a failure.
    if (!QFileInfo::exists(ejemplo)) QSKIP("examples/m30x30.mpc is missing");
    VentanaPrueba v;
    v.dialogos.respuestas.push_back(ejemplo);
    v.Pulsar("btnCargarMapa");
    QCOMPARE(v.mensajes.Ultimo(), std::string("Mapa cargado correctamente"));
    v.w->chkModoInfo()->setChecked(false);
    v.Pasar(12, 14);
    const QPixmap imagen = v.w->grab();
    // Exact window size in pixels: a change of layout has to be matched here, and a display scale
    // other than 1 would also alter the size of the grabbed picture.
    QCOMPARE(imagen.size(), QSize(986, 704));
    // The map area shows the loaded cells, not the plain grid.
    const QImage mapa = imagen.toImage();
    // Centro gives a point inside the map widget, while the picture covers the whole window, so
    // the point is translated before the pixel is read.
    const QPoint c = v.w->MapaHEX()->mapTo(v.w.get(), v.Centro(12, 14));
    QCOMPARE(TColorDe(mapa.pixelColor(c)), v.Estilo(12, 14).BrushColor);
    // KOLV_CAPTURA names the picture of the window for the documentation.
    const QByteArray destino = qgetenv("KOLV_CAPTURA");
    // Nothing is written when the variable is unset or empty. If it is set, a path that cannot be
    // written fails the test.
    if (!destino.isEmpty()) QVERIFY(imagen.save(QString::fromLocal8Bit(destino), "PNG"));
  }
};

// The .moc include that follows is needed because a class with Q_OBJECT is defined in a .cpp file;
// its generated code has to be compiled along with it.
KOLV_PRUEBA_QT(PruebaFicheros)
#include "test_ventana_ficheros.moc"
