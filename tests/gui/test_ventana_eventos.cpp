// The events file and its replay on the map, through the window's controls.
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>

#include "tests/comun/PruebaQt.h"
#include "tests/gui/PruebaEnCarpeta.h"
#include "tests/gui/VentanaPrueba.h"

namespace {

// One event section in test form. The next position defaults to -1, so {"IE", 4, 5, 5} is written
// with Xsiguiente = -1 and Ysiguiente = -1, and the panel later shows those two values as "-1".
struct t_ev {
  const char* accion;
  int it;
  int xa, ya, xs = -1, ys = -1;
};

// An events file as the user writes it: sections EVENTO_1 onwards.
std::string Eventos(const std::vector<t_ev>& evs, int numero = -1) {
  // A negative `numero`, the default, declares as many events as the list holds.
  std::string s =
      "[DATOS_EVENTOS]\r\nNumero_eventos = " + std::to_string(numero < 0 ? int(evs.size()) : numero) + "\r\n";
  // Sections count from 1 but loaded events count from 0, so evs[0] is written as EVENTO_1 and, if
  // no section is skipped, plays as event 0.
  for (std::size_t k = 0; k < evs.size(); ++k) {
    const t_ev& e = evs[k];
    s += "[EVENTO_" + std::to_string(k + 1) + "]\r\nIteracion = " + std::to_string(e.it) + "\r\nAccion = " + e.accion +
         "\r\nXactual = " + std::to_string(e.xa) + "\r\nYactual = " + std::to_string(e.ya) +
         "\r\nXsiguiente = " + std::to_string(e.xs) + "\r\nYsiguiente = " + std::to_string(e.ys) + "\r\n";
  }
  return s;
}

// The file is opened without the text flag, so "\r\n" and odd bytes reach the disk unchanged. A
// failed QVERIFY or QCOMPARE here returns from this helper only: the test is marked as failed, but
// its caller runs on.
void Escribir(const QString& ruta, const std::string& bytes) {
  QFile f(ruta);
  QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  QCOMPARE(f.write(bytes.data(), qint64(bytes.size())), qint64(bytes.size()));
}

// A file that cannot be opened gives an empty array, the same result as an empty file, so callers
// notice it only through their check of the content.
QByteArray Leer(const QString& ruta) {
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

// A 10 x 10 map painted normal at height 1, with an origin, a destination at (2, 3) and enemies at
// (6, 6) and (1, 8).
t_tablero MapaDePrueba() {
  // Boards are indexed [row][column] while events and cells are given as (x, y) = (column, row):
  // the destination at (2, 3) is t[3][2]. Only the mark of the four special cells is changed after
  // painting, so they keep the normal terrain and height 1 that the tests check after a move.
  t_tablero t = TableroVacio(10, 10);
  for (int f = 0; f < 10; ++f)
    for (int c = 0; c < 10; ++c) t[f][c] = CeldaEditada(c, f, TIPO_NORMAL, 1);
  t[0][0].marca = MARCA_ORIGEN;
  t[3][2].marca = MARCA_DESTINO;
  t[6][6].marca = MARCA_ENEMIGO;
  t[8][1].marca = MARCA_ENEMIGO;
  return t;
}

// The panel as the user reads it: number, iteration, action, sign, positions.
QStringList Panel(TfrmMapaKOLV& w) {
  // The eight texts come in a fixed order that the expected lists must follow: number, iteration,
  // action, sign, then X and Y of the current position, then X and Y of the next one.
  return {w.edNumEvento()->text(),  w.edITEvento()->text(),   w.edAccionEvento()->text(), w.lblAccionEvento()->text(),
          w.edXactEvento()->text(), w.edYactEvento()->text(), w.edXsigEvento()->text(),   w.edYsigEvento()->text()};
}

}  // namespace

// Plays event files against a small known map through the real buttons of the window. Most tests
// start with Guardar, which leaves a saved 10 x 10 map on screen, then write an events file into
// the test folder, load it and step with the four replay buttons. After each step they compare the
// three things that must agree: the marks in the document, the index `evento_actual` (-1 before
// the first event) and the panel. Dialog answers are queued before the button that opens the
// dialog is pressed.
class PruebaEventos : public PruebaEnCarpeta {
  Q_OBJECT

  // The test map saved through "Guardar Mapa" as `nombre`, so that it is `fichero_mapa`.
  QString Guardar(VentanaPrueba& v, const char* nombre) {
    // The order matters: pressing the resize button leaves an empty board, so the test map can
    // only be put in place afterwards. Writing it straight into the document draws nothing, hence
    // the call to RedibujarMapa before saving.
    v.w->Documento().mapa_filas = v.w->Documento().mapa_columnas = 10;
    v.w->Documento().radio_hex = 34;
    v.w->rbtn10x10()->setChecked(true);
    v.Pulsar("btnRedimensionarMapa");
    v.w->Documento().mapa = MapaDePrueba();
    v.w->RedibujarMapa();
    const QString ruta = Ruta(dir_, nombre);
    v.dialogos.respuestas.push_back(ruta);
    v.Pulsar("btnGuardarMapa");
    return ruta;
  }

  // The path is queued first because the button press opens the dialog and takes its answer from
  // that queue.
  void CargarEventos(VentanaPrueba& v, const QString& ruta) {
    v.dialogos.respuestas.push_back(ruta);
    v.Pulsar("btnCargarEventos");
  }

  // Writes the file without loading it and returns its full path, so that the call can be nested
  // inside CargarEventos.
  QString EscribirEventos(const char* nombre, const std::string& texto) {
    const QString ruta = Ruta(dir_, nombre);
    Escribir(ruta, texto);
    return ruta;
  }

 private slots:
  void panel_al_empezar() {
    VentanaPrueba v;
    TfrmMapaKOLV& w = *v.w;
    QCOMPARE(w.PanelDinamismo()->geometry(), QRect(8, 488, 225, 202));
    for (QWidget* c : std::initializer_list<QWidget*>{w.btnCargarEventos(), w.btnDInicio(), w.btnDRetroceder(),
                                                      w.btnDAvanzar(), w.btnDFin(), w.edNumEvento(), w.edITEvento(),
                                                      w.edAccionEvento(), w.lblAccionEvento(), w.edXactEvento(),
                                                      w.edYactEvento(), w.edXsigEvento(), w.edYsigEvento()}) {
      // A child's geometry is relative to its parent, so the containment check on the next line
      // means something only once the parent is known to be the panel.
      QCOMPARE(c->parentWidget(), static_cast<QWidget*>(w.PanelDinamismo()));
      QVERIFY(w.PanelDinamismo()->rect().contains(c->geometry()));
    }
    QCOMPARE(w.btnCargarEventos()->text(), QString("Eventos"));
    QVERIFY(w.btnCargarEventos()->isEnabled());
    const std::vector<std::tuple<QPushButton*, const char*, const char*>> pasos = {
        {w.btnDInicio(), "|<", "Ir al Mapa Inicial"},
        {w.btnDRetroceder(), "<<", "Retroceder un paso"},
        {w.btnDAvanzar(), ">>", "Avanzar un paso"},
        {w.btnDFin(), ">|", "Ir al Mapa Final (aplicar todos los eventos)"}};
    for (auto [b, texto, pista] : pasos) {
      QCOMPARE(b->text(), QString(texto));
      QCOMPARE(b->toolTip(), QString(pista));
      QVERIFY(!b->isEnabled());
    }
    QVERIFY(!w.edNumEvento()->isEnabled());
    QVERIFY(w.edNumEvento()->font().bold());
    // These starting texts differ from those shown after going back to the initial map, where the
    // action reads "ACCIÓN" and the sign is empty (see mover_destino_y_volver). The two lists
    // cannot be swapped.
    QCOMPARE(Panel(w), (QStringList{"", "IT", "ACCION", "X", "X", "Y", "X", "Y"}));
    const t_dialogo_fichero d = TfrmMapaKOLV::dlgCargarEventos();
    QCOMPARE(d.titulo, QString("Seleccione un Fichero de Soluciones para Cargar"));
    QCOMPARE(d.filtro, QString("Fichero de Eventos sobre Mapa KOLV|*.eve"));
    QCOMPARE(d.extension, QString("*.eve"));
    QVERIFY(d.debe_existir);
    // Cancelling the dialog changes nothing.
    v.Pulsar("btnCargarEventos");
    // No answer was queued for this dialog, which is what makes the press count as a cancel.
    QVERIFY(!w.btnDAvanzar()->isEnabled());
    QVERIFY(v.mensajes.textos.empty());
  }

  // Saving prueba.mpc also creates prueba.eve beside it. Its event sections still have Iteracion =
  // -1, so loading it untouched succeeds but gives zero events.
  void plantilla_sin_tocar() {
    VentanaPrueba v;
    TfrmMapaKOLV& w = *v.w;
    Guardar(v, "prueba.mpc");
    const QString eve = Ruta(dir_, "prueba.eve");
    // The two enemies of the map have two sections, numbered from 0.
    const QByteArray texto = Leer(eve);
    // The enemies are listed by rows: (6, 6) on row 6 comes before (1, 8) on row 8. Going by
    // columns would turn them round.
    QVERIFY(texto.contains("[ENEMIGO_0]\r\nX = 6\r\nY = 6\r\n[ENEMIGO_1]\r\nX = 1\r\nY = 8\r\n"));
    QVERIFY(!texto.contains("[ENEMIGO_2]"));
    CargarEventos(v, eve);
    QCOMPARE(v.mensajes.Ultimo(), std::string("Eventos leidos correctamente"));
    QCOMPARE(w.Documento().num_eventos, 0);
    // -1 means that no event has been applied, and the panel shows it as "I".
    QCOMPARE(w.Documento().evento_actual, -1);
    QCOMPARE(w.edNumEvento()->text(), QString("I"));
    // The buttons are enabled even with zero events, so each press below has to be answered with a
    // message and leave the map alone.
    for (QPushButton* b : {w.btnDInicio(), w.btnDRetroceder(), w.btnDAvanzar(), w.btnDFin()}) QVERIFY(b->isEnabled());
    const t_tablero antes = w.Documento().mapa;
    v.Pulsar("btnDAvanzar");
    QCOMPARE(v.mensajes.Ultimo(), std::string("No hay eventos posteriores"));
    v.Pulsar("btnDFin");
    QCOMPARE(v.mensajes.Ultimo(), std::string("Ya estamos en el mapa final"));
    v.Pulsar("btnDRetroceder");
    QCOMPARE(v.mensajes.Ultimo(), std::string("No hay eventos anteriores"));
    QVERIFY(MismoTablero(w.Documento().mapa, antes));
    QCOMPARE(w.edNumEvento()->text(), QString("I"));
  }

  // A section with Iteracion = -1 is left out and the later ones close up: of three sections two
  // are loaded, and EVENTO_3 becomes eventos[1].
  void seccion_deshabilitada() {
    VentanaPrueba v;
    TfrmMapaKOLV& w = *v.w;
    Guardar(v, "m.mpc");
    CargarEventos(v, EscribirEventos("tres.eve", Eventos({{"IE", 4, 5, 5}, {"DE", -1, 6, 6}, {"DE", 9, 1, 8}})));
    QCOMPARE(w.Documento().num_eventos, 2);
    QCOMPARE(w.Documento().eventos[0].iteracion, 4);
    QCOMPARE(w.Documento().eventos[0].accion, uint8_t(ACCION_IE));
    QCOMPARE(w.Documento().eventos[1].iteracion, 9);
    QCOMPARE(w.Documento().eventos[1].accion, uint8_t(ACCION_DE));
    QCOMPARE(w.Documento().eventos[1].x_actual, 1);
  }

  // An unknown action is not treated like a disabled section. It keeps its place in the list,
  // marked by iteration -1, so the count stays 3 and stepping has to pass over it.
  void accion_en_minusculas_no_es_valida() {
    VentanaPrueba v;
    TfrmMapaKOLV& w = *v.w;
    Guardar(v, "m.mpc");
    CargarEventos(v, EscribirEventos("ie.eve", Eventos({{"IE", 1, 5, 5}, {"ie", 2, 4, 4}, {"DE", 3, 6, 6}})));
    QCOMPARE(w.Documento().num_eventos, 3);
    QCOMPARE(w.Documento().eventos[1].iteracion, -1);
    v.Pulsar("btnDAvanzar");
    QCOMPARE(w.Documento().mapa[5][5].marca, uint8_t(MARCA_ENEMIGO));
    const QStringList primero = Panel(w);
    QCOMPARE(primero, (QStringList{"0", "1", "INS_ENE", "+", "5", "5", "-1", "-1"}));
    v.Pulsar("btnDAvanzar");
    QCOMPARE(v.mensajes.Ultimo(), std::string("El Evento tiene asociada una acción incorrecta"));
    // The step counts although nothing was applied: the index moves on to 1 while the panel still
    // describes event 0, the last one that worked.
    QCOMPARE(w.Documento().evento_actual, 1);
    QCOMPARE(Panel(w), primero);
    QCOMPARE(w.Documento().mapa[4][4].marca, uint8_t(MARCA_NINGUNA));
    v.Pulsar("btnDAvanzar");  // goes past it
    QCOMPARE(w.Documento().mapa[6][6].marca, uint8_t(MARCA_NINGUNA));
    // The last event shows "F" in place of its index, which is 2 here.
    QCOMPARE(Panel(w), (QStringList{"F", "3", "DEL_ENE", "-", "6", "6", "-1", "-1"}));
    // Back onto the invalid event: the last one is undone, the panel not updated.
    v.Pulsar("btnDRetroceder");
    QCOMPARE(v.mensajes.Ultimo(), std::string("El Evento tiene asociada una acción incorrecta"));
    QCOMPARE(w.Documento().mapa[6][6].marca, uint8_t(MARCA_ENEMIGO));
    QCOMPARE(w.Documento().evento_actual, 1);
    // ">|" over it applies the others and says so once for it.
    v.Pulsar("btnDRetroceder");
    QCOMPARE(w.Documento().evento_actual, 0);
    // Counting the messages before and after proves that the jump reports the bad event once, not
    // just that the last message is the right one.
    const std::size_t antes = v.mensajes.textos.size();
    v.Pulsar("btnDFin");
    QCOMPARE(v.mensajes.textos.size(), antes + 1);
    QCOMPARE(v.mensajes.Ultimo(), std::string("El Evento tiene asociada una acción incorrecta"));
    QCOMPARE(w.Documento().mapa[6][6].marca, uint8_t(MARCA_NINGUNA));
    QCOMPARE(w.Documento().mapa[4][4].marca, uint8_t(MARCA_NINGUNA));
    QCOMPARE(Panel(w), (QStringList{"F", "3", "DEL_ENE", "-", "6", "6", "-1", "-1"}));
  }

  void mover_destino_y_volver() {
    VentanaPrueba v;
    TfrmMapaKOLV& w = *v.w;
    Guardar(v, "m.mpc");
    // Copied before the first event so that the return to the start can be compared cell by cell
    // with the map as it was saved.
    const t_tablero inicial = w.Documento().mapa;
    CargarEventos(v, EscribirEventos("md.eve", Eventos({{"ME", 3, 6, 6, 7, 5}, {"MD", 20, 2, 3, 4, 3}})));
    v.Pulsar("btnDAvanzar");
    QCOMPARE(w.edNumEvento()->text(), QString("0"));
    QCOMPARE(w.Documento().mapa[6][6].marca, uint8_t(MARCA_NINGUNA));
    QCOMPARE(w.Documento().mapa[5][7].marca, uint8_t(MARCA_ENEMIGO));
    QCOMPARE(v.Estilo(7, 5).PenColor, clRed);
    v.Pulsar("btnDAvanzar");
    QCOMPARE(Panel(w), (QStringList{"F", "20", "MOV_DES", ">", "2", "3", "4", "3"}));
    QCOMPARE(w.Documento().mapa[3][2].marca, uint8_t(MARCA_NINGUNA));
    QCOMPARE(w.Documento().mapa[3][4].marca, uint8_t(MARCA_DESTINO));
    QCOMPARE(v.Estilo(4, 3).PenColor, clYellow);
    // A width of 1 is the thin outline of a plain cell; units are drawn with 4. This shows that
    // the old destination was redrawn and not only unmarked in the document.
    QCOMPARE(v.Estilo(2, 3).PenWidth, 1);
    // Only the marks change.
    QCOMPARE(w.Documento().mapa[3][4].altura, 1);
    QCOMPARE(w.Documento().mapa[3][4].tipo, uint8_t(TIPO_NORMAL));
    v.Pulsar("btnDAvanzar");
    QCOMPARE(v.mensajes.Ultimo(), std::string("No hay eventos posteriores"));

    v.Pulsar("btnDRetroceder");
    // After a step back the panel describes the event that is now the last applied, number 0, and
    // not the one just undone.
    QCOMPARE(Panel(w), (QStringList{"0", "3", "MOV_ENE", ">", "6", "6", "7", "5"}));
    QCOMPARE(w.Documento().mapa[3][2].marca, uint8_t(MARCA_DESTINO));
    QCOMPARE(w.Documento().mapa[3][4].marca, uint8_t(MARCA_NINGUNA));
    QCOMPARE(w.Documento().mapa[5][7].marca, uint8_t(MARCA_ENEMIGO));
    QCOMPARE(v.Estilo(2, 3).PenColor, clYellow);

    // "<<" at the first event is "|<": the map file again, the panel back to its start.
    v.Pulsar("btnDRetroceder");
    QCOMPARE(w.Documento().evento_actual, -1);
    QCOMPARE(Panel(w), (QStringList{"I", "IT", "ACCIÓN", "", "X", "Y", "X", "Y"}));
    QVERIFY(MismoTablero(w.Documento().mapa, inicial));
    QVERIFY(w.chkModoInfo()->isChecked());
    v.Pulsar("btnDRetroceder");
    QCOMPARE(v.mensajes.Ultimo(), std::string("No hay eventos anteriores"));
    // ">|" from the start applies both; the replay is not blocked by "Modo Info".
    v.Pulsar("btnDFin");
    QCOMPARE(w.Documento().mapa[3][4].marca, uint8_t(MARCA_DESTINO));
    QCOMPARE(w.Documento().mapa[5][7].marca, uint8_t(MARCA_ENEMIGO));
    QCOMPARE(Panel(w), (QStringList{"F", "20", "MOV_DES", ">", "2", "3", "4", "3"}));
    v.Pulsar("btnDFin");
    QCOMPARE(v.mensajes.Ultimo(), std::string("Ya estamos en el mapa final"));
    v.Pulsar("btnDInicio");
    QVERIFY(MismoTablero(w.Documento().mapa, inicial));
    QCOMPARE(w.edNumEvento()->text(), QString("I"));
  }

  // The replay draws at every zoom: steps taken zoomed out show, back at the first radius, the
  // picture of the same steps taken there.
  void reproduccion_con_zoom() {
    // The events file is written before either window saves z.mpc, so both saves find a z.eve
    // already there and must leave it as it is.
    const QString eve = EscribirEventos("z.eve", Eventos({{"ME", 3, 6, 6, 7, 5}, {"MD", 20, 2, 3, 4, 3}}));
    VentanaPrueba quieta, con_zoom;
    for (VentanaPrueba* v : {&quieta, &con_zoom}) {
      Guardar(*v, "z.mpc");
      CargarEventos(*v, eve);
    }
    // Saving the map again kept the events written before it.
    QCOMPARE(Leer(eve), QByteArray::fromStdString(Eventos({{"ME", 3, 6, 6, 7, 5}, {"MD", 20, 2, 3, 4, 3}})));
    // The first step puts the enemy on (7, 5) and the other two only move the destination there
    // and back, so the same red outline can be expected after every step.
    for (const char* paso : {"btnDAvanzar", "btnDAvanzar", "btnDRetroceder"}) {
      quieta.Pulsar(paso);
      con_zoom.Pulsar("btnAlejar");
      con_zoom.Pulsar("btnAlejar");
      // Two steps out take the radius from 34 to 22, and two steps in must bring it back to
      // exactly 34, or the bitmaps below would differ in size.
      QCOMPARE(con_zoom.w->Documento().radio_hex, 22);
      con_zoom.Pulsar(paso);
      QCOMPARE(con_zoom.Estilo(7, 5).PenColor, clRed);
      con_zoom.Pulsar("btnAcercar");
      con_zoom.Pulsar("btnAcercar");
      QCOMPARE(con_zoom.w->Documento().radio_hex, 34);
      QVERIFY(MismoTablero(con_zoom.w->Documento().mapa, quieta.w->Documento().mapa));
      // The whole pictures are compared, so a cell left undrawn, or drawn at the wrong radius
      // while zoomed out, makes the test fail even when the boards match.
      QCOMPARE(con_zoom.w->MapaHEX()->MapBitmap(), quieta.w->MapaHEX()->MapBitmap());
    }
  }

  // Each replay step is an entry in the undo history that carries the cells together with the
  // event index. The test walks that history back and forth, then checks what is left of it once
  // another events file is loaded.
  void los_pasos_se_deshacen_con_la_historia() {
    VentanaPrueba v;
    TfrmMapaKOLV& w = *v.w;
    const QString mapa = Guardar(v, "m.mpc");
    const t_tablero inicial = w.Documento().mapa;
    QVERIFY(!w.HayCambiosSinGuardar());
    CargarEventos(v, EscribirEventos("h.eve", Eventos({{"IE", 1, 5, 5}, {"MD", 2, 2, 3, 4, 3}})));
    // Loading events changes no cell, so the map still counts as saved.
    QVERIFY(!w.HayCambiosSinGuardar());
    v.Pulsar("btnDAvanzar");
    v.Pulsar("btnDAvanzar");
    const t_tablero final = w.Documento().mapa;
    // The replayed map is a change of the map: closing asks, saving keeps it.
    QVERIFY(w.HayCambiosSinGuardar());
    w.Historial().undo();
    // Undo takes the replay back as well as the cells: the index goes from 1 to 0 and the panel
    // shows the first event again.
    QCOMPARE(w.Documento().evento_actual, 0);
    QCOMPARE(Panel(w), (QStringList{"0", "1", "INS_ENE", "+", "5", "5", "-1", "-1"}));
    QCOMPARE(w.Documento().mapa[3][2].marca, uint8_t(MARCA_DESTINO));
    QCOMPARE(v.Estilo(2, 3).PenColor, clYellow);
    w.Historial().undo();
    QCOMPARE(w.Documento().evento_actual, -1);
    QCOMPARE(w.edNumEvento()->text(), QString("I"));
    QVERIFY(MismoTablero(w.Documento().mapa, inicial));
    // With every step undone the map is the saved one again, so nothing is left to save.
    QVERIFY(!w.HayCambiosSinGuardar());
    w.Historial().redo();
    w.Historial().redo();
    QCOMPARE(w.edNumEvento()->text(), QString("F"));
    QVERIFY(MismoTablero(w.Documento().mapa, final));

    // "|<" reloads the file; what it replaced comes back with undo.
    v.Pulsar("btnDInicio");
    QVERIFY(MismoTablero(w.Documento().mapa, inicial));
    // The map now equals its file, so it counts as saved, yet the reload is itself an entry that
    // undo can reverse, as the next lines show.
    QVERIFY(!w.HayCambiosSinGuardar());
    w.Historial().undo();
    QVERIFY(MismoTablero(w.Documento().mapa, final));
    QCOMPARE(w.edNumEvento()->text(), QString("F"));
    QVERIFY(w.HayCambiosSinGuardar());
    w.Historial().redo();
    QVERIFY(MismoTablero(w.Documento().mapa, inicial));

    // After loading another file an old step undone restores the cells only.
    v.Pulsar("btnDAvanzar");
    v.Pulsar("btnDAvanzar");
    CargarEventos(v, EscribirEventos("otro.eve", Eventos({{"DE", 1, 6, 6}})));
    w.Historial().undo();
    // The undone step belongs to the earlier file, so the index stays at -1, the start of the new
    // one. Only the MD step is reversed: the destination returns to (2, 3) and the enemy inserted
    // at (5, 5) remains.
    QCOMPARE(w.Documento().evento_actual, -1);
    QCOMPARE(w.edNumEvento()->text(), QString("I"));
    QCOMPARE(w.Documento().mapa[3][2].marca, uint8_t(MARCA_DESTINO));
    QCOMPARE(w.Documento().mapa[5][5].marca, uint8_t(MARCA_ENEMIGO));
    // Saving takes the map as the events left it.
    v.Pulsar("btnDAvanzar");
    v.dialogos.respuestas.push_back(mapa);
    v.Pulsar("btnGuardarMapa");
    QCOMPARE(LeerTablero(mapa.toStdString())[6][6].marca, uint8_t(MARCA_NINGUNA));
  }

  // With no map file to reload, "|<" falls back to an empty 30 x 30 board.
  void inicio_sin_fichero_de_mapa_limpia() {
    VentanaPrueba v;
    TfrmMapaKOLV& w = *v.w;
    w.rbtnSituacionEnemigo()->click();
    v.Clic(4, 4);
    QVERIFY(w.Documento().fichero_mapa.isEmpty());
    // "No" discards unsaved edits, as in the resizing test. The answers are queued before any
    // button that may ask is pressed.
    v.preguntas.respuestas = {t_respuesta::No, t_respuesta::No};
    CargarEventos(v, EscribirEventos("s.eve", Eventos({{"DE", 1, 4, 4}})));
    v.Pulsar("btnDAvanzar");
    QCOMPARE(w.Documento().mapa[4][4].marca, uint8_t(MARCA_NINGUNA));
    v.Pulsar("btnDInicio");
    QVERIFY(MismoTablero(w.Documento().mapa, TableroVacio(30, 30)));
    QCOMPARE(w.edNumEvento()->text(), QString("I"));
    QCOMPARE(v.Pixel(4, 4), ColorQt(clWhite));
    w.Historial().undo();
    // Height 0 shows that the drawn cell is back, since an unedited cell holds ALTURA_SIN_EDITAR.
    // The index is 0 because the DE event had been applied when "|<" was pressed.
    QCOMPARE(w.Documento().mapa[4][4].altura, 0);
    QCOMPARE(w.Documento().evento_actual, 0);
  }

  // Positions are checked at load time and one bad event rejects the whole file, even when the
  // events before it are valid.
  void ficheros_rechazados() {
    VentanaPrueba v;
    TfrmMapaKOLV& w = *v.w;
    Guardar(v, "m.mpc");
    const t_tablero inicial = w.Documento().mapa;
    struct t_caso {
      const char* nombre;
      std::string texto;
      const char* mensaje;
    };
    // On a 10 x 10 map the valid indices are 0 to 9. The cases cover X = 10, just past the edge,
    // in a second event after a good one; a bad next position in a move whose current position is
    // fine; and missing positions, which are read as -1.
    const std::vector<t_caso> casos = {
        {"fuera.eve", Eventos({{"IE", 1, 1, 1}, {"IE", 2, 10, 3}}),
         "El evento de la sección EVENTO_2 (IE) tiene una posición fuera del mapa: X = 10, Y = 3 (el mapa tiene 10 "
         "columnas "
         "y 10 filas). No se ha cargado ningún evento"},
        {"siguiente.eve", Eventos({{"ME", 1, 6, 6, 3, -2}}),
         "El evento de la sección EVENTO_1 (ME) tiene una posición fuera del mapa: X = 3, Y = -2 (el mapa tiene 10 "
         "columnas "
         "y 10 filas). No se ha cargado ningún evento"},
        {"sin_posicion.eve", "[DATOS_EVENTOS]\nNumero_eventos=1\n[EVENTO_1]\nIteracion=0\nAccion=DE\n",
         "El evento de la sección EVENTO_1 (DE) tiene una posición fuera del mapa: X = -1, Y = -1 (el mapa tiene 10 "
         "columnas y 10 filas). No se ha cargado ningún evento"},
    };
    for (const t_caso& c : casos) {
      CargarEventos(v, EscribirEventos(c.nombre, c.texto));
      QCOMPARE(v.mensajes.Ultimo(), std::string(c.mensaje));
      QCOMPARE(w.Documento().num_eventos, 0);
      QVERIFY(!w.btnDAvanzar()->isEnabled());
      QVERIFY(w.edNumEvento()->text().isEmpty());
    }
    // A good file, then a bad one: no event of the good file plays on.
    const auto bueno = [&] {
      // One step is taken so that there is an index and a panel text for the failed load to reset;
      // after a mere load the index would already be -1.
      CargarEventos(v, EscribirEventos("bueno.eve", Eventos({{"DE", 1, 6, 6}, {"IE", 2, 9, 9}})));
      v.Pulsar("btnDAvanzar");
      QCOMPARE(w.Documento().evento_actual, 0);
    };
    // fuera.eve exists because the loop above wrote it, so this part depends on that loop having
    // run. no_hay.eve is never written and tests the failure to open a file.
    for (const QString& malo : {Ruta(dir_, "fuera.eve"), Ruta(dir_, "no_hay.eve")}) {
      bueno();
      const t_tablero antes = w.Documento().mapa;
      CargarEventos(v, malo);
      QCOMPARE(w.Documento().num_eventos, 0);
      QCOMPARE(w.Documento().evento_actual, -1);
      QVERIFY(w.edNumEvento()->text().isEmpty());
      QCOMPARE(w.edAccionEvento()->text(), QString("ACCIÓN"));
      v.Pulsar("btnDAvanzar");
      QCOMPARE(v.mensajes.Ultimo(), std::string("No hay eventos posteriores"));
      v.Pulsar("btnDFin");
      QVERIFY(MismoTablero(w.Documento().mapa, antes));
    }
    // The last three messages are the one from the failed load of no_hay.eve, then one each from
    // ">>" and ">|", so the load error is third from the end. Searching backwards from position 0
    // checks that the message begins with the text.
    QVERIFY(v.mensajes.textos[v.mensajes.textos.size() - 3].rfind("No se puede abrir el fichero", 0) == 0);
    // A file that is not an INI file gives no events, as an empty one.
    CargarEventos(v, EscribirEventos("basura.eve", std::string("\x00\xff\x7f[=]\n\xfe", 8)));
    QCOMPARE(v.mensajes.Ultimo(), std::string("Eventos leidos correctamente"));
    QCOMPARE(w.Documento().num_eventos, 0);
    // The only difference from the saved map is the enemy at (6, 6), removed by the good file's
    // first event. Loading another file, accepted or not, does not undo steps already played.
    QVERIFY(MismoTablero(w.Documento().mapa, [&] {
      t_tablero t = inicial;
      t[6][6].marca = MARCA_NINGUNA;
      return t;
    }()));
  }

  // More events than a byte counts: all of them load and play, forward to the last and back.
  void trescientos_eventos() {
    VentanaPrueba v;
    TfrmMapaKOLV& w = *v.w;
    Guardar(v, "m.mpc");
    const t_tablero inicial = w.Documento().mapa;
    // 298 events that come and go on row 4 in pairs, then an enemy at (5, 5) and the destination
    // from (2, 3) to (4, 3).
    std::vector<t_ev> evs;
    // Even k inserts an enemy and odd k deletes it from the same cell, because k / 2 is equal for
    // both: 254 and 255 both give 127 % 10 = column 7. The 149 complete pairs therefore leave row
    // 4 as it was, and the columns stay within 0 to 9.
    for (int k = 0; k < 298; ++k) evs.push_back({k % 2 ? "DE" : "IE", k, k / 2 % 10, 4});
    evs.push_back({"IE", 298, 5, 5});
    evs.push_back({"MD", 299, 2, 3, 4, 3});
    t_tablero final = inicial;
    final[5][5].marca = MARCA_ENEMIGO;
    final[3][2].marca = MARCA_NINGUNA;
    final[3][4].marca = MARCA_DESTINO;
    const QStringList ultimo = {"F", "299", "MOV_DES", ">", "2", "3", "4", "3"};
    CargarEventos(v, EscribirEventos("trescientos.eve", Eventos(evs)));
    QCOMPARE(v.mensajes.Ultimo(), std::string("Eventos leidos correctamente"));
    QCOMPARE(w.Documento().num_eventos, 300);
    QCOMPARE(w.Documento().eventos.back().iteracion, 299);

    v.Pulsar("btnDFin");
    QCOMPARE(w.Documento().evento_actual, 299);
    QCOMPARE(Panel(w), ultimo);
    QVERIFY(MismoTablero(w.Documento().mapa, final));
    v.Pulsar("btnDRetroceder");
    QCOMPARE(Panel(w), (QStringList{"298", "298", "INS_ENE", "+", "5", "5", "-1", "-1"}));
    QCOMPARE(w.Documento().mapa[3][2].marca, uint8_t(MARCA_DESTINO));

    // One step at a time from the initial map: past the 256th event to the last.
    v.Pulsar("btnDInicio");
    QVERIFY(MismoTablero(w.Documento().mapa, inicial));
    // From index -1, 255 presses reach event 254, which inserts the enemy at (7, 4). The next
    // press is event 255, which deletes it; an index kept in one byte could not go beyond that.
    for (int k = 0; k < 255; ++k) v.Pulsar("btnDAvanzar");
    QCOMPARE(w.edNumEvento()->text(), QString("254"));
    QCOMPARE(w.Documento().mapa[4][7].marca, uint8_t(MARCA_ENEMIGO));
    v.Pulsar("btnDAvanzar");
    QCOMPARE(Panel(w), (QStringList{"255", "255", "DEL_ENE", "-", "7", "4", "-1", "-1"}));
    QCOMPARE(w.Documento().mapa[4][7].marca, uint8_t(MARCA_NINGUNA));
    // The remaining 44 events, 256 to 299.
    for (int k = 256; k < 300; ++k) v.Pulsar("btnDAvanzar");
    QCOMPARE(Panel(w), ultimo);
    QVERIFY(MismoTablero(w.Documento().mapa, final));
    const std::size_t mensajes = v.mensajes.textos.size();
    v.Pulsar("btnDAvanzar");
    QCOMPARE(v.mensajes.Ultimo(), std::string("No hay eventos posteriores"));
    QCOMPARE(v.mensajes.textos.size(), mensajes + 1);

    // ">|" over many events it cannot apply says so once, with their number.
    std::vector<t_ev> malos(300, t_ev{"ie", 1, 1, 1});
    malos.push_back({"IE", 2, 5, 5});
    v.Pulsar("btnDInicio");
    CargarEventos(v, EscribirEventos("malos.eve", Eventos(malos)));
    QCOMPARE(w.Documento().num_eventos, 301);
    const std::size_t antes = v.mensajes.textos.size();
    v.Pulsar("btnDFin");
    QCOMPARE(v.mensajes.textos.size(), antes + 1);
    QCOMPARE(v.mensajes.Ultimo(), std::string("El Evento tiene asociada una acción incorrecta (300 veces)"));
    // The panel describes event 300, the only valid one, while the 300 bad ones are only counted
    // in the message.
    QCOMPARE(Panel(w), (QStringList{"F", "2", "INS_ENE", "+", "5", "5", "-1", "-1"}));
    QCOMPARE(w.Documento().mapa[5][5].marca, uint8_t(MARCA_ENEMIGO));
  }

  // Positions are checked against the map at load time, but the map can change later, so each
  // event has to be checked again when it is applied.
  void mapa_cambiado_despues_de_cargar() {
    VentanaPrueba v;
    TfrmMapaKOLV& w = *v.w;
    Guardar(v, "m.mpc");
    CargarEventos(v, EscribirEventos("e.eve", Eventos({{"IE", 1, 9, 9}, {"ME", 2, 6, 6, 8, 2}})));
    // The map shrinks under the loaded events: nothing is written outside it.
    w.chkModoInfo()->setChecked(false);
    // The events were valid on the 10 x 10 map, but here the last index is 4, so (9, 9), (6, 6)
    // and (8, 2) all lie outside.
    w.Documento().mapa_filas = w.Documento().mapa_columnas = 5;
    w.Documento().mapa = TableroVacio(5, 5);
    w.btnTodoMapaIgual()->click();
    const t_tablero pequeno = w.Documento().mapa;
    v.Pulsar("btnDAvanzar");
    QCOMPARE(v.mensajes.Ultimo(), std::string("El Evento tiene una posición fuera del mapa: no se ha aplicado"));
    // As with an invalid action, the step counts though no cell was written.
    QCOMPARE(w.Documento().evento_actual, 0);
    v.Pulsar("btnDFin");
    QCOMPARE(v.mensajes.Ultimo(), std::string("El Evento tiene una posición fuera del mapa: no se ha aplicado"));
    v.Pulsar("btnDRetroceder");
    // Stepping back over an event that was never applied must not write either: the index goes
    // from 1 to 0 and the board stays the same.
    QVERIFY(MismoTablero(w.Documento().mapa, pequeno));
    QCOMPARE(w.Documento().evento_actual, 0);
  }

  // As a new user: a map drawn and saved, its events template filled in by hand, loaded, and
  // stepped forward and back. KOLV_CAPTURA_EVENTOS names a folder for the pictures.
  void recorrido_con_capturas() {
    const QString ejemplo = QString(KOLV_TEST_DATA) + "/../../examples/m30x30.mpc";
    if (!QFileInfo::exists(ejemplo)) QSKIP("examples/m30x30.mpc is missing");
    VentanaPrueba v;
    TfrmMapaKOLV& w = *v.w;
    v.dialogos.respuestas.push_back(ejemplo);
    v.Pulsar("btnCargarMapa");
    // Drawn further: an enemy in the south-west, then saved under a name of the user's.
    w.chkModoInfo()->setChecked(false);
    // The height bar runs the other way round, so -1 means height 1.
    w.trAltura()->setValue(-1);
    w.rbtnSituacionEnemigo()->click();
    v.Clic(10, 22);
    const QString mapa = Ruta(dir_, "escenario.mpc");
    v.dialogos.respuestas.push_back(mapa);
    v.Pulsar("btnGuardarMapa");
    QCOMPARE(v.mensajes.Ultimo(), std::string("Fichero Guardado Correctamente (se ha creado el fichero de eventos)"));
    const t_tablero inicial = w.Documento().mapa;

    // The template filled in as a user would in a text editor: the first four events.
    const QString eve = Ruta(dir_, "escenario.eve");
    // Latin-1 maps each byte to one character and back, so the parts of the template that are not
    // edited return to the file byte for byte.
    QString texto = QString::fromLatin1(Leer(eve));
    const auto rellenar = [&](int n, const QString& accion, int it, int xa, int ya, int xs, int ys) {
      // The blank section must match exactly as the program wrote it, because replace() does
      // nothing when it finds no match; the check below turns that into a failure. The closing
      // bracket keeps EVENTO_1 from matching EVENTO_10.
      const QString viejo = QString(
                                "[EVENTO_%1]\r\nIteracion = -1\r\nAccion = \r\nXactual = \r\nYactual = \r\n"
                                "Xsiguiente = \r\nYsiguiente = \r\n")
                                .arg(n);
      QVERIFY(texto.contains(viejo));
      // A negative next position leaves the field blank, as a user would for an event that moves
      // nothing: section 1 ends up with X 12, Y 20 and both next fields empty.
      const QString nuevo = QString(
                                "[EVENTO_%1]\r\nIteracion = %2\r\nAccion = %3\r\nXactual = %4\r\nYactual = %5\r\n"
                                "Xsiguiente = %6\r\nYsiguiente = %7\r\n")
                                .arg(n)
                                .arg(it)
                                .arg(accion)
                                .arg(xa)
                                .arg(ya)
                                .arg(xs < 0 ? QString() : QString::number(xs))
                                .arg(ys < 0 ? QString() : QString::number(ys));
      texto.replace(viejo, nuevo);
    };
    rellenar(1, "IE", 5, 12, 20, -1, -1);
    rellenar(2, "ME", 10, 15, 15, 17, 11);
    rellenar(3, "DE", 15, 4, 8, -1, -1);
    rellenar(4, "MD", 20, 28, 24, 25, 27);
    Escribir(eve, texto.toLatin1().toStdString());

    // Without the variable the pictures are still taken and their size checked, but none is
    // written to disk.
    const QByteArray carpeta = qgetenv("KOLV_CAPTURA_EVENTOS");
    const auto captura = [&](const char* nombre) {
      const QPixmap imagen = w.grab();
      QCOMPARE(imagen.size(), QSize(986, 704));
      if (!carpeta.isEmpty()) QVERIFY(imagen.save(QDir(QString::fromLocal8Bit(carpeta)).filePath(nombre), "PNG"));
    };

    CargarEventos(v, eve);
    // Only the four sections filled in count; the others keep iteration -1 and are skipped.
    QCOMPARE(w.Documento().num_eventos, 4);
    captura("eventos-cargados.png");
    v.Pulsar("btnDAvanzar");
    v.Pulsar("btnDAvanzar");
    QCOMPARE(Panel(w), (QStringList{"1", "10", "MOV_ENE", ">", "15", "15", "17", "11"}));
    QCOMPARE(w.Documento().mapa[20][12].marca, uint8_t(MARCA_ENEMIGO));
    QCOMPARE(w.Documento().mapa[11][17].marca, uint8_t(MARCA_ENEMIGO));
    QCOMPARE(w.Documento().mapa[15][15].marca, uint8_t(MARCA_NINGUNA));
    captura("eventos-paso-2.png");
    v.Pulsar("btnDFin");
    QCOMPARE(Panel(w), (QStringList{"F", "20", "MOV_DES", ">", "28", "24", "25", "27"}));
    QCOMPARE(w.Documento().mapa[27][25].marca, uint8_t(MARCA_DESTINO));
    QCOMPARE(w.Documento().mapa[8][4].marca, uint8_t(MARCA_NINGUNA));
    captura("eventos-mapa-final.png");
    v.Pulsar("btnDRetroceder");
    // Leaving the last event, index 3 shown as "F", the panel goes back to plain numbers.
    QCOMPARE(w.edNumEvento()->text(), QString("2"));
    QCOMPARE(w.Documento().mapa[24][28].marca, uint8_t(MARCA_DESTINO));
    QCOMPARE(w.Documento().mapa[27][25].marca, uint8_t(MARCA_NINGUNA));
    v.Pulsar("btnDInicio");
    QVERIFY(MismoTablero(w.Documento().mapa, inicial));
  }
};

// The class has Q_OBJECT and is defined in a .cpp, so its .moc must be included after the class
// for the slots to be found and linked.
KOLV_PRUEBA_QT(PruebaEventos)
#include "test_ventana_eventos.moc"
