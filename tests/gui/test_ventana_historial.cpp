// Undo and redo of every change to the map with Ctrl+Z and Ctrl+Y, and closing with changes not saved.
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QSlider>

#include "tests/comun/PruebaQt.h"
#include "drawing/ColoresMapa.h"
#include "tests/gui/PruebaEnCarpeta.h"
#include "tests/gui/VentanaPrueba.h"

// Drives the main window through clicks, drags and key presses and checks that the undo history,
// the map document and the drawing stay in step. A test builds its own VentanaPrueba, queues the
// answers for questions and file dialogs, acts, and compares the board with copies taken between
// actions. Answers must be queued before the press that needs them, because they are used while
// that press is still being handled. The later tests turn to unsaved changes: which commands ask
// about them, and what an answer does to the window, the file and the history.
class PruebaHistorial : public PruebaEnCarpeta {
  Q_OBJECT

  static void Deshacer(VentanaPrueba& v) { QTest::keyClick(v.w.get(), Qt::Key_Z, Qt::ControlModifier); }
  static void Rehacer(VentanaPrueba& v) { QTest::keyClick(v.w.get(), Qt::Key_Y, Qt::ControlModifier); }
  // Qt fires keyboard shortcuts only in the active window, so a test calls this before it sends
  // Ctrl+Z or Ctrl+Y; tests that only click or close can do without it.
  static void Activar(VentanaPrueba& v) {
    v.w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(v.w.get()));
  }

 private slots:
  void clic_y_arrastre() {
    VentanaPrueba v;
    Activar(v);
    TfrmMapaKOLV& w = *v.w;
    w.rbtnCeldaBosque()->click();
    // The helpers take the column first and the row second, while mapa is indexed [row][column]:
    // Pixel(6, 7) shows the cell mapa[7][6].
    v.Clic(2, 2);
    const t_tablero tras_clic = w.Documento().mapa;
    w.rbtnCeldaAgua()->click();
    v.Arrastrar({{4, 4}, {5, 4}, {6, 4}, {6, 5}});
    const t_tablero tras_arrastre = w.Documento().mapa;
    // One step for the click and one for the whole drag. A step per dragged cell would give 5.
    QCOMPARE(w.Historial().count(), 2);

    Deshacer(v);  // the whole drag
    QVERIFY(MismoTablero(w.Documento().mapa, tras_clic));
    QCOMPARE(v.Pixel(5, 4), ColorQt(clWhite));
    QCOMPARE(v.Pixel(2, 2), ColorQt(0x53AA00));
    Deshacer(v);
    QVERIFY(MismoTablero(w.Documento().mapa, TableroVacio(30, 30)));
    QCOMPARE(v.Pixel(2, 2), ColorQt(clWhite));
    // Unsaved changes depend on the position in the history, not on whether an edit was ever made:
    // back at the start, the map counts as unchanged.
    QVERIFY(!w.HayCambiosSinGuardar());
    Deshacer(v);  // nothing left
    QVERIFY(MismoTablero(w.Documento().mapa, TableroVacio(30, 30)));

    Rehacer(v);
    QVERIFY(MismoTablero(w.Documento().mapa, tras_clic));
    QCOMPARE(v.Pixel(2, 2), ColorQt(0x53AA00));
    Rehacer(v);
    QVERIFY(MismoTablero(w.Documento().mapa, tras_arrastre));
    QCOMPARE(v.Pixel(6, 5), ColorQt(0xEF9900));
    QVERIFY(w.HayCambiosSinGuardar());
  }

  void celda_pintada_dos_veces_vuelve_a_lo_que_era() {
    VentanaPrueba v;
    Activar(v);
    TfrmMapaKOLV& w = *v.w;
    w.rbtnCIAOrigen()->click();
    v.Clic(3, 3);
    // The cell already holds the origin, so undoing the next click has to bring back this content
    // and not an unedited cell.
    const t_tablero antes = w.Documento().mapa;
    w.rbtnCeldaBosque()->click();
    w.trAltura()->setValue(-2);
    v.Clic(3, 3);  // the origin painted over
    QVERIFY(!w.BuscarCelda('O'));
    Deshacer(v);
    QVERIFY(MismoTablero(w.Documento().mapa, antes));
    // The origin's thick outline is drawn again; a cell with no mark has an outline of width 1.
    QCOMPARE(v.Estilo(3, 3).PenWidth, 4);
    // A refused click is no step.
    w.rbtnCIAOrigen()->click();
    v.Clic(9, 9);
    QCOMPARE(v.mensajes.Ultimo(), std::string("Ya hay una celda ORIGEN definida"));
    QCOMPARE(w.Historial().count(), 2);
    // The index is the telling check. A push at index 1 would first drop the undone step, so the
    // count would still be 2, but the index would move to 2.
    QCOMPARE(w.Historial().index(), 1);
  }

  void ordenes_de_todo_el_mapa() {
    VentanaPrueba v;
    Activar(v);
    TfrmMapaKOLV& w = *v.w;
    v.Clic(1, 1);
    const t_tablero uno = w.Documento().mapa;
    w.rbtnCeldaAgua()->click();
    v.Pulsar("btnTodoMapaIgual");
    const t_tablero agua = w.Documento().mapa;
    // Two answers, one for clearing and one for resizing: both replace a map that has unsaved
    // changes.
    v.preguntas.respuestas = {t_respuesta::No, t_respuesta::No};
    v.Pulsar("btnLimpiarMapa");
    w.rbtn10x10()->click();
    v.Pulsar("btnRedimensionarMapa");
    QCOMPARE(w.Documento().mapa_filas, 10);

    Deshacer(v);  // the resize
    QCOMPARE(w.Documento().mapa_filas, 30);
    QCOMPARE(w.Documento().radio_hex, 12);
    // Undoing a resize restores more than the cells: the size and radius in the document, the grid
    // of the control, the chosen size button and the dimensions line must all agree again.
    QCOMPARE(w.MapaHEX()->HexColumns(), 30);
    QCOMPARE(w.MapaHEX()->HexRadius(), 12);
    QVERIFY(w.rbtn30x30()->isChecked());
    QCOMPARE(w.txtInfoDimensiones()->text(), QString(" 30 Fils x 30 Cols | Radio = 12"));
    QVERIFY(MismoTablero(w.Documento().mapa, TableroVacio(30, 30)));
    Deshacer(v);  // "LIMPIAR MAPA"
    QVERIFY(MismoTablero(w.Documento().mapa, agua));
    QCOMPARE(v.Pixel(20, 20), ColorQt(0xEF9900));
    Deshacer(v);  // "Todo Mapa Igual"
    QVERIFY(MismoTablero(w.Documento().mapa, uno));
    QCOMPARE(v.Pixel(20, 20), ColorQt(clWhite));
    Rehacer(v);
    Rehacer(v);
    Rehacer(v);
    QCOMPARE(w.Documento().mapa_filas, 10);
    QCOMPARE(w.MapaHEX()->HexRadius(), 34);
    QVERIFY(w.rbtn10x10()->isChecked());
    // Clearing an empty map is no step.
    const int pasos = w.Historial().count();
    v.preguntas.respuestas = {t_respuesta::No};
    v.Pulsar("btnLimpiarMapa");
    QCOMPARE(w.Historial().count(), pasos);
  }

  void zona_de_ataque() {
    VentanaPrueba v;
    Activar(v);
    TfrmMapaKOLV& w = *v.w;
    // A template of two rows and one column: the enemy, and right below it a cell of lethality 70.
    // Placed by a click at (6, 6), it puts the enemy in mapa[6][6] and the lethality in
    // mapa[7][6].
    t_tablero p = NuevoTablero(2, 1);
    p[0][0] = CeldaEditada(0, 0, TIPO_NORMAL, 0, MARCA_ENEMIGO);
    p[1][0] = CeldaEditada(0, 1, TIPO_NORMAL, 0, MARCA_LETALIDAD, 70);
    QVERIFY(w.PonerPlantilla(p));
    // Fills the map with normal terrain, so that undoing the zone must repaint real ground under
    // it and not plain white.
    v.Pulsar("btnTodoMapaIgual");
    const t_tablero suelo = w.Documento().mapa;
    w.chkMarcarZonaAtaque()->setChecked(true);
    w.rbtnSituacionEnemigo()->click();
    v.Clic(6, 6);
    QCOMPARE(w.Documento().mapa[7][6].marca, uint8_t(MARCA_LETALIDAD));
    Deshacer(v);  // the enemy and its zone together
    QVERIFY(MismoTablero(w.Documento().mapa, suelo));
    QCOMPARE(v.Pixel(6, 7), ColorQt(0x3B649A));
    Rehacer(v);
    QCOMPARE(w.Documento().mapa[6][6].marca, uint8_t(MARCA_ENEMIGO));
    QCOMPARE(w.Documento().mapa[7][6].letalidad, 70.0);
    QCOMPARE(v.Pixel(6, 7), ColorQt(ColorLetalidad(70)));
  }

  void ajuste_a_la_imagen() {
    QImage i(600, 400, QImage::Format_RGB32);
    i.fill(Qt::green);
    QVERIFY(i.save(dir_.filePath("fondo.bmp"), "BMP"));
    VentanaPrueba v;
    Activar(v);
    TfrmMapaKOLV& w = *v.w;
    // Row 25 lies outside the 20 rows that the image leaves, so the fit cuts this cell off and
    // only the history can bring it back.
    v.Clic(3, 25);
    const t_tablero antes = w.Documento().mapa;
    v.dialogos.respuestas.push_back(dir_.filePath("fondo.bmp"));
    v.Pulsar("btnImagenFondo");
    w.chkVerImagen()->click();
    QCOMPARE(w.Documento().mapa_filas, 20);
    Deshacer(v);
    QCOMPARE(w.Documento().mapa_filas, 30);
    QCOMPARE(w.Documento().mapa_columnas, 30);
    QVERIFY(MismoTablero(w.Documento().mapa, antes));
    QVERIFY(w.MapaHEX()->NoMapImage());
    QVERIFY(!w.chkVerImagen()->isChecked());
    QCOMPARE(v.Pixel(3, 25), ColorQt(0x3B649A));
  }

  // Every command that replaces the map asks first, as closing does.
  void reemplazar_el_mapa_pregunta_data() {
    // The second column tells whether the command opens a file dialog of its own once the question
    // is answered.
    QTest::addColumn<QString>("boton");
    QTest::addColumn<bool>("abre_fichero");
    QTest::newRow("Cargar Mapa") << "btnCargarMapa" << true;
    QTest::newRow("LIMPIAR MAPA") << "btnLimpiarMapa" << false;
    QTest::newRow("Redimensionar") << "btnRedimensionarMapa" << false;
    QTest::newRow("Eventos") << "btnCargarEventos" << true;
    QTest::newRow("|<") << "btnDInicio" << false;
  }
  // Runs a command once for each answer, in a fresh window with a map and events loaded and one
  // cell edited. The map comes from a file, so "Sí" has a place to save to without asking for a
  // name.
  void reemplazar_el_mapa_pregunta() {
    QFETCH(QString, boton);
    QFETCH(bool, abre_fichero);
    const QByteArray nombre = boton.toUtf8();
    t_tablero t = TableroVacio(30, 30);
    t[4][4] = CeldaEditada(4, 4, TIPO_BOSQUE, 2);
    const QString ruta = dir_.filePath("h.mpc");
    ::EscribirMapa(ruta.toStdString(), t);
    QFile eve(dir_.filePath("vacio.eve"));
    QVERIFY(eve.open(QIODevice::WriteOnly));
    eve.close();
    // The order matters, as the three rounds share one map file: "Sí" overwrites it with the
    // edited map, and after that the other rounds would no longer find t in it.
    for (const t_respuesta r : {t_respuesta::Cancelar, t_respuesta::No, t_respuesta::Si}) {
      VentanaPrueba v;
      Activar(v);
      TfrmMapaKOLV& w = *v.w;
      v.dialogos.respuestas = {ruta, dir_.filePath("vacio.eve")};
      v.Pulsar("btnCargarMapa");
      v.Pulsar("btnCargarEventos");
      // The click below must edit the map, and "Modo Info" refuses edits.
      w.chkModoInfo()->setChecked(false);
      w.rbtnCeldaAgua()->click();
      v.Clic(1, 1);
      const t_tablero editado = w.Documento().mapa;
      // Loading the map and the events has already opened dialogs, so only those beyond this
      // number belong to the command under test.
      const std::size_t pedidos = v.dialogos.pedidos.size();
      v.preguntas.respuestas = {r};
      v.dialogos.respuestas.clear();
      if (abre_fichero) v.dialogos.respuestas.push_back(boton == "btnCargarMapa" ? ruta : dir_.filePath("vacio.eve"));
      v.Pulsar(nombre.constData());
      // The whole list is compared, which also proves that the two loads above, made with nothing
      // edited, asked nothing.
      QCOMPARE(v.preguntas.preguntas, std::vector<std::string>{"El mapa tiene cambios sin guardar. ¿Guardarlos?"});
      if (r == t_respuesta::Cancelar) {
        QVERIFY(MismoTablero(w.Documento().mapa, editado));
        QCOMPARE(v.dialogos.pedidos.size(), pedidos);
        QVERIFY(w.HayCambiosSinGuardar());
        // The cancelled command must leave the history usable too: one undo takes back the water
        // cell and gives the map as loaded.
        Deshacer(v);
        QVERIFY(MismoTablero(w.Documento().mapa, t));
        continue;
      }
      // "Sí" saves to the map's own file, with no dialog; "No" leaves the file as it was.
      QVERIFY(MismoTablero(LeerTablero(ruta.toStdString()), r == t_respuesta::Si ? editado : t));
      // The command went ahead.
      QCOMPARE(v.dialogos.pedidos.size(), pedidos + abre_fichero);
      // Not checked under "Sí", where "Cargar Mapa" reads back the file just saved and so shows
      // the edited map again.
      if (r == t_respuesta::No && boton != "btnCargarEventos") QVERIFY(!MismoTablero(w.Documento().mapa, editado));
    }
  }

  void limpiar_y_redimensionar_se_deshacen() {
    for (const char* boton : {"btnLimpiarMapa", "btnRedimensionarMapa"}) {
      VentanaPrueba v;
      Activar(v);
      TfrmMapaKOLV& w = *v.w;
      v.Clic(1, 1);
      v.Clic(2, 2);
      const t_tablero editado = w.Documento().mapa;
      w.rbtn10x10()->click();
      v.preguntas.respuestas = {t_respuesta::No};
      v.Pulsar(boton);
      // The expected board takes its size from the document, so one line serves both buttons.
      QVERIFY(MismoTablero(w.Documento().mapa, TableroVacio(w.Documento().mapa_filas, w.Documento().mapa_columnas)));
      Deshacer(v);  // one step brings the whole map back
      QVERIFY2(MismoTablero(w.Documento().mapa, editado), boton);
      QCOMPARE(v.Pixel(2, 2), ColorQt(ColorTerreno(TIPO_NORMAL, 0)));
    }
  }

  // Replay steps alone are not the user's work: the replay does not ask about them.
  void pasos_de_eventos_no_preguntan() {
    VentanaPrueba v;
    Activar(v);
    TfrmMapaKOLV& w = *v.w;
    w.rbtnSituacionEnemigo()->click();
    v.Clic(4, 4);
    v.dialogos.respuestas = {dir_.filePath("ev.mpc")};
    // Saving first leaves no user edit pending, so what changes from here on comes from the replay
    // alone.
    v.Pulsar("btnGuardarMapa");
    QFile eve(dir_.filePath("ev2.eve"));
    QVERIFY(eve.open(QIODevice::WriteOnly));
    eve.write("[DATOS_EVENTOS]\nNumero_eventos=1\n[EVENTO_1]\nIteracion=1\nAccion=DE\nXactual=4\nYactual=4\n");
    eve.close();
    v.dialogos.respuestas = {dir_.filePath("ev2.eve")};
    v.Pulsar("btnCargarEventos");
    v.Pulsar("btnDAvanzar");
    QCOMPARE(w.Documento().mapa[4][4].marca, uint8_t(MARCA_NINGUNA));
    // The replay step does count as an unsaved change, yet going back to the start below asks
    // nothing. With an edit by the user, the same button asks, as the "|<" row above shows.
    QVERIFY(w.HayCambiosSinGuardar());
    v.Pulsar("btnDInicio");
    QVERIFY(v.preguntas.preguntas.empty());
    QCOMPARE(w.Documento().mapa[4][4].marca, uint8_t(MARCA_ENEMIGO));
  }

  void cargar_empieza_otra_historia() {
    VentanaPrueba v;
    Activar(v);
    TfrmMapaKOLV& w = *v.w;
    v.Clic(1, 1);
    t_tablero t = TableroVacio(10, 10);
    t[4][4] = CeldaEditada(4, 4, TIPO_BOSQUE, 2);
    const QString ruta = dir_.filePath("h.mpc");
    ::EscribirMapa(ruta.toStdString(), t);
    v.dialogos.respuestas.push_back(ruta);
    v.preguntas.respuestas = {t_respuesta::No};
    v.Pulsar("btnCargarMapa");
    // Loading empties the history: an undo reaching past it would put cells of the old 30 × 30 map
    // into the new 10 × 10 one.
    QVERIFY(!w.Historial().canUndo());
    QVERIFY(!w.HayCambiosSinGuardar());
    Deshacer(v);
    QVERIFY(MismoTablero(w.Documento().mapa, t));
  }

  void cerrar_con_cambios() {
    VentanaPrueba v;
    TfrmMapaKOLV& w = *v.w;
    v.Clic(1, 1);
    v.preguntas.respuestas = {t_respuesta::Cancelar};
    v.Pulsar("btnSalir");
    QCOMPARE(v.preguntas.preguntas, std::vector<std::string>{"El mapa tiene cambios sin guardar. ¿Guardarlos?"});
    QVERIFY(w.isVisible());
    // "Sí" and a cancelled save dialog: still open.
    v.preguntas.respuestas = {t_respuesta::Si};
    // With no dialog answer queued the save is cancelled, and that must stop the closing as well,
    // or the edits would be lost.
    QVERIFY(!w.close());
    QVERIFY(w.isVisible());
    QCOMPARE(v.dialogos.pedidos.back().titulo, QString("Guardar Fichero de Mapa"));
    // "Sí" and a name: saved, then closed.
    v.preguntas.respuestas = {t_respuesta::Si};
    v.dialogos.respuestas.push_back(dir_.filePath("al_cerrar.mpc"));
    QVERIFY(w.close());
    QVERIFY(QFileInfo::exists(dir_.filePath("al_cerrar.mpc")));
    QVERIFY(QFileInfo::exists(dir_.filePath("al_cerrar.eve")));
    // close() only hides the window; the VentanaPrueba still owns it, so its document can be read
    // here.
    QVERIFY(MismoTablero(LeerTablero(dir_.filePath("al_cerrar.mpc").toStdString()), w.Documento().mapa));
  }

  void cerrar_sin_guardar() {
    VentanaPrueba v;
    TfrmMapaKOLV& w = *v.w;
    v.Clic(1, 1);
    v.preguntas.respuestas = {t_respuesta::No};
    QVERIFY(w.close());
    QCOMPARE(v.preguntas.preguntas.size(), std::size_t(1));
  }

  void cerrar_tras_guardar_y_deshacer() {
    VentanaPrueba v;
    Activar(v);
    TfrmMapaKOLV& w = *v.w;
    v.Clic(1, 1);
    // Saving marks the current position as the saved one. Undoing leaves that position and redoing
    // returns to it, so the map is changed in between and unchanged again at the end.
    w.EscribirMapa(dir_.filePath("g.mpc"));
    QVERIFY(!w.HayCambiosSinGuardar());
    Deshacer(v);
    QVERIFY(w.HayCambiosSinGuardar());
    Rehacer(v);
    QVERIFY(!w.HayCambiosSinGuardar());
    QVERIFY(w.close());
    QVERIFY(v.preguntas.preguntas.empty());
  }
};

// Q_OBJECT in a .cpp file needs the moc output included in that same file, below the class.
KOLV_PRUEBA_QT(PruebaHistorial)
#include "test_ventana_historial.moc"
