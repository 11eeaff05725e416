// The controls of the main window at their places, and their signals.
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTableWidget>

#include "Aplicacion.h"
#include "FrmMapaKOLV.h"

namespace {

template <class T>
T* Control(T* c, const char* nombre, int x, int y, int w, int h) {
  c->setObjectName(nombre);
  c->setGeometry(x, y, w, h);
  return c;
}

QLabel* Etiqueta(const QString& texto, const char* nombre, QWidget* padre, int x, int y, int w, int h = 14) {
  return Control(new QLabel(texto, padre), nombre, x, y, w, h);
}

QRadioButton* Radio(const QString& texto, const char* nombre, QWidget* padre, int x, int y, int w, int h = 17) {
  return Control(new QRadioButton(texto, padre), nombre, x, y, w, h);
}

QPushButton* Boton(const QString& texto, const char* nombre, QWidget* padre, int x, int y, int w, int h) {
  auto* b = Control(new QPushButton(texto, padre), nombre, x, y, w, h);
  b->setAutoDefault(false);
  return b;
}

QGroupBox* Grupo(const QString& texto, const char* nombre, QWidget* padre, int x, int y, int w, int h) {
  return Control(new QGroupBox(texto, padre), nombre, x, y, w, h);
}

// A disabled edit that only shows text.
QLineEdit* Visor(const char* nombre, QWidget* padre, int x, int y, int w, int h) {
  auto* e = Control(new QLineEdit(padre), nombre, x, y, w, h);
  e->setEnabled(false);
  return e;
}

void PonerColorFondo(QWidget* w, TColor color) {
  QPalette pal = w->palette();
  for (auto grupo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) pal.setColor(grupo, QPalette::Base, ColorQt(color));
  w->setPalette(pal);
}

QFont Fuente(int pixeles, bool negrita = false, bool cursiva = false) {
  QFont f;
  PonerFamiliaDeLetra(f);
  f.setPixelSize(pixeles);
  f.setBold(negrita);
  f.setItalic(cursiva);
  return f;
}

}  // namespace

TPanelMapa::TPanelMapa(QWidget* padre) : QFrame(padre) { setMouseTracking(true); }

void TPanelMapa::mousePressEvent(QMouseEvent* e) {
  const QPoint p = e->position().toPoint();
  emit MouseDown(e->button(), e->buttons(), e->modifiers(), p.x(), p.y());
}

void TPanelMapa::mouseMoveEvent(QMouseEvent* e) {
  const QPoint p = e->position().toPoint();
  emit MouseMove(e->buttons(), e->modifiers(), p.x(), p.y());
}

void TPanelMapa::mouseReleaseEvent(QMouseEvent* e) {
  const QPoint p = e->position().toPoint();
  emit MouseUp(e->button(), e->buttons(), e->modifiers(), p.x(), p.y());
}

void TfrmMapaKOLV::AjustarLineaSuperior() {
  // The two check boxes as wide as their captions, at the ends of the gaps they sit in; the edits
  // beside them give up what the captions need.
  for (QCheckBox* c : {chkVerImagen, chkModoInfo}) {
    c->setStyleSheet("QCheckBox { spacing: 2px; }");
    c->resize(c->sizeHint().width(), c->height());
  }
  chkVerImagen->move(txtInfoCelda->x() - 2 - chkVerImagen->width(), chkVerImagen->y());
  edImagenFondo->resize(chkVerImagen->x() - 3 - edImagenFondo->x(), edImagenFondo->height());
  chkModoInfo->move(728 - 1 - chkModoInfo->width(), chkModoInfo->y());
  txtInfoCelda->resize(chkModoInfo->x() - 2 - txtInfoCelda->x(), txtInfoCelda->height());
}

void TfrmMapaKOLV::CrearControles() {
  setFont(Fuente(11));
  CrearLineaSuperior();
  CrearMapa();
  CrearEdicion();
  CrearTipoCelda();
  CrearAltura();
  CrearUnidadesBatalla();
  CrearOrdenesDeMapa();
  CrearDimensiones();
  CrearFicheros();
  CrearBotonesFinales();
  CrearAnalisis();
  CrearSoluciones();
  CrearAcciones();
}

void TfrmMapaKOLV::CrearLineaSuperior() {
  btnImagenFondo = Boton("IMG", "btnImagenFondo", this, 6, 4, 24, 21);
  edImagenFondo = Visor("edImagenFondo", this, 32, 4, 145, 20);
  chkVerImagen = Control(new QCheckBox("Ver Imagen", this), "chkVerImagen", 180, 8, 68, 17);
  txtInfoCelda = Visor("txtInfoCelda", this, 250, 5, 409, 20);
  PonerColorFondo(txtInfoCelda, clWhite);
  chkModoInfo = Control(new QCheckBox("Modo Info", this), "chkModoInfo", 664, 8, 64, 17);
  AjustarLineaSuperior();
}

void TfrmMapaKOLV::CrearMapa() {
  PanelMapa = Control(new TPanelMapa(this), "PanelMapa", 180, 28, 545, 640);
  PanelMapa->setFrameStyle(QFrame::Box | QFrame::Plain);
  PanelMapa->setLineWidth(1);
  PanelMapa->setCursor(Qt::DragMoveCursor);
  MapaHEX = new THexMap(PanelMapa);
  MapaHEX->setObjectName("MapaHEX");
  MapaHEX->move(0, 0);
  MapaHEX->SetHexColumns(30);
  MapaHEX->SetHexRows(30);
  MapaHEX->SetHexRadius(12);
  MapaHEX->SetHex3d(false);
  MapaHEX->SetHexShowLabels(false);
  MapaHEX->SetHexColor(clWhite);
  MapaHEX->SetBackColor(clBtnFace);
  MapaHEX->SetLineColor(clGray);
}

void TfrmMapaKOLV::CrearEdicion() {
  grbxEdicion = Grupo("", "grbxEdicion", this, 8, 24, 169, 433);
  grbxEdicion->setFont(Fuente(11, true));
  CeldaMuestra = Control(new TCeldaMuestra(grbxEdicion), "CeldaMuestra", 100, 12, 60, 78);
  CeldaMuestra->hide();
  lblAparienciaCelda = Etiqueta("Apariencia Celda", "lblAparienciaCelda", grbxEdicion, 6, 36, 92, 30);
  lblAparienciaCelda->setWordWrap(true);
  ViziMuestra = new THexMap(grbxEdicion);
  ViziMuestra->setObjectName("ViziMuestra");
  ViziMuestra->move(100, 12);
  ViziMuestra->SetHexColumns(1);
  ViziMuestra->SetHexRows(1);
  ViziMuestra->SetHexRadius(30);
  ViziMuestra->SetHexColor(clBtnFace);
  ViziMuestra->SetBackColor(clBtnFace);
  ViziMuestra->SetLineColor(clBlack);
  ViziMuestra->SetHex3d(false);
}

void TfrmMapaKOLV::CrearTipoCelda() {
  grbxTipoCelda = Grupo("Tipo de Celda", "grbxTipoCelda", grbxEdicion, 6, 92, 100, 88);
  rbtnCeldaNormal = Radio("Normal", "rbtnCeldaNormal", grbxTipoCelda, 4, 17, 95);
  rbtnCeldaAgua = Radio("Agua", "rbtnCeldaAgua", grbxTipoCelda, 4, 34, 95);
  rbtnCeldaBosque = Radio("Bosque", "rbtnCeldaBosque", grbxTipoCelda, 4, 51, 95);
  rbtnCeldaOBSTACULO = Radio("OBSTÁCULO", "rbtnCeldaOBSTACULO", grbxTipoCelda, 4, 68, 95);
}

void TfrmMapaKOLV::CrearAltura() {
  grbxAltura = Grupo("", "grbxAltura", grbxEdicion, 108, 92, 55, 118);
  lblAltura = Etiqueta("Altura", "lblAltura", grbxAltura, 4, 8, 47);
  lblAltura->setAlignment(Qt::AlignCenter);
  trAltura = Control(new QSlider(Qt::Vertical, grbxAltura), "trAltura", 10, 24, 36, 74);
  trAltura->setRange(-3, 3);
  trAltura->setInvertedAppearance(true);  // -3 at the top
  trAltura->setInvertedControls(true);
  trAltura->setPageStep(1);
  trAltura->setSingleStep(1);
  trAltura->setTickPosition(QSlider::TicksBothSides);
  trAltura->setTickInterval(1);
  trAltura->setValue(0);
  lblValAltura = Etiqueta("[0]", "lblValAltura", grbxAltura, 4, 100, 47);
  lblValAltura->setAlignment(Qt::AlignCenter);
}

void TfrmMapaKOLV::CrearUnidadesBatalla() {
  grbxUnidadesBatalla = Grupo("Unidades en Batalla", "grbxUnidadesBatalla", grbxEdicion, 6, 212, 157, 182);
  lblEnemigo = Etiqueta("Enemigo", "lblEnemigo", grbxUnidadesBatalla, 6, 16, 70);
  lblDirecFrente = Etiqueta("(Direc. Frente)", "lblDirecFrente", grbxUnidadesBatalla, 78, 16, 77);
  lblDirecFrente->setFont(Fuente(9));
  rbtnSituacionEnemigo = Radio("Situación", "rbtnSituacionEnemigo", grbxUnidadesBatalla, 6, 32, 86);
  rbtnLetalidad = Radio("Letalidad", "rbtnLetalidad", grbxUnidadesBatalla, 6, 50, 86);
  grbxDireccionEnemigo = Grupo("", "grbxDireccionEnemigo", grbxUnidadesBatalla, 94, 30, 58, 58);
  rbtn_dir_N = Radio("", "rbtn_dir_N", grbxDireccionEnemigo, 22, 3, 15, 15);
  rbtn_dir_NO = Radio("", "rbtn_dir_NO", grbxDireccionEnemigo, 5, 13, 15, 15);
  rbtn_dir_NE = Radio("", "rbtn_dir_NE", grbxDireccionEnemigo, 39, 13, 15, 15);
  rbtn_dir_SO = Radio("", "rbtn_dir_SO", grbxDireccionEnemigo, 5, 29, 15, 15);
  rbtn_dir_SE = Radio("", "rbtn_dir_SE", grbxDireccionEnemigo, 39, 29, 15, 15);
  rbtn_dir_S = Radio("", "rbtn_dir_S", grbxDireccionEnemigo, 22, 39, 15, 15);
  trLetalidad = Control(new QSlider(Qt::Horizontal, grbxUnidadesBatalla), "trLetalidad", 4, 92, 110, 20);
  trLetalidad->setRange(1, 100);
  trLetalidad->setValue(50);
  trLetalidad->setPageStep(1);
  trLetalidad->setSingleStep(1);
  trLetalidad->setTickPosition(QSlider::NoTicks);
  lblLetalidad = Etiqueta("[ ]", "lblLetalidad", grbxUnidadesBatalla, 116, 95, 38);
  chkMarcarZonaAtaque = Control(new QCheckBox("Marcar Zona Ataque", grbxUnidadesBatalla), "chkMarcarZonaAtaque", 6, 114, 148, 17);
  lblPropia = Etiqueta("Propia", "lblPropia", grbxUnidadesBatalla, 6, 134, 70);
  rbtnCIAOrigen = Radio("Punto Origen", "rbtnCIAOrigen", grbxUnidadesBatalla, 6, 148, 148);
  rbtnCIADestino = Radio("Punto Destino", "rbtnCIADestino", grbxUnidadesBatalla, 6, 165, 148);
}

void TfrmMapaKOLV::CrearOrdenesDeMapa() {
  btnTodoMapaIgual = Boton("Todo Mapa Igual", "btnTodoMapaIgual", grbxEdicion, 6, 396, 157, 17);
  btnLimpiarMapa = Boton("LIMPIAR MAPA", "btnLimpiarMapa", grbxEdicion, 6, 414, 157, 17);
}

void TfrmMapaKOLV::CrearDimensiones() {
  grbxDimensiones = Grupo("", "grbxDimensiones", this, 8, 457, 169, 104);
  txtInfoDimensiones = Visor("txtInfoDimensiones", grbxDimensiones, 6, 12, 157, 20);
  txtInfoDimensiones->setFont(Fuente(10));
  rbtn45x45 = Radio("45 x 45", "rbtn45x45", grbxDimensiones, 10, 36, 74);
  rbtn30x30 = Radio("30 x 30", "rbtn30x30", grbxDimensiones, 88, 36, 74);
  rbtn15x15 = Radio("15 x 15", "rbtn15x15", grbxDimensiones, 10, 54, 74);
  rbtn10x10 = Radio("10 x 10", "rbtn10x10", grbxDimensiones, 88, 54, 74);
  btnRedimensionarMapa = Boton("Limpiar y Redimensionar Mapa", "btnRedimensionarMapa", grbxDimensiones, 6, 75, 157, 23);
}

void TfrmMapaKOLV::CrearFicheros() {
  grbxFicheros = Grupo("", "grbxFicheros", this, 8, 561, 169, 49);
  btnGuardarMapa = Boton("Guardar Mapa", "btnGuardarMapa", grbxFicheros, 6, 6, 157, 18);
  btnCargarMapa = Boton("Cargar Mapa", "btnCargarMapa", grbxFicheros, 6, 26, 157, 18);
}

void TfrmMapaKOLV::CrearBotonesFinales() {
  btnEjecutar = Boton("Ejecutar Algoritmos", "btnEjecutar", this, 16, 622, 153, 25);
  btnEjecutar->setFont(Fuente(13, true));
  btnSalir = Boton("Cerrar", "btnSalir", this, 16, 648, 153, 17);
  lblVersion = Etiqueta("Versión H.1.5", "lblVersion", this, 8, 685, 161, 12);
  lblVersion->setFont(Fuente(11, true));
  lblVersion->setAlignment(Qt::AlignCenter);
}

void TfrmMapaKOLV::CrearAnalisis() {
  grbxAnalisis = Grupo("", "grbxAnalisis", this, 180, 668, 545, 35);
  btnMarcarVOEnemigos = Boton("Marcar VO Enemigos", "btnMarcarVOEnemigos", grbxAnalisis, 5, 7, 122, 22);
  btnMarcarObstaculosNat = Boton("Marcar Obstáculos Naturales", "btnMarcarObstaculosNat", grbxAnalisis, 129, 7, 172, 22);
  btnMostrarAreaCA = Boton("Marcar Área Cap. Adq.", "btnMostrarAreaCA", grbxAnalisis, 303, 7, 132, 22);
  btnLimpiarMarcasMapa = Boton("Limpiar Marcas", "btnLimpiarMarcasMapa", grbxAnalisis, 437, 7, 103, 22);
}

void TfrmMapaKOLV::CrearSoluciones() {
  PanelSeparador = Control(new QFrame(this), "PanelSeparador", 728, 1, 4, 703);
  PanelSeparador->setFrameStyle(QFrame::Panel | QFrame::Raised);
  grbxSoluciones = Grupo("", "grbxSoluciones", this, 736, 0, 241, 697);
  lblListaSoluciones = Etiqueta("Lista Soluciones", "lblListaSoluciones", grbxSoluciones, 8, 12, 120);
  lblListaSoluciones->setFont(Fuente(11, true));
  btnCargarSoluciones = Boton("Cargar", "btnCargarSoluciones", grbxSoluciones, 170, 8, 63, 21);
  txtInfoLAMBDASol = Visor("txtInfoLAMBDASol", grbxSoluciones, 8, 32, 225, 20);
  txtInfoLAMBDASol->setFont(Fuente(11, false, true));
  sgSoluciones = Control(new QTableWidget(1, 3, grbxSoluciones), "sgSoluciones", 8, 54, 225, 190);
  // Row 0 is the header row, a row of the grid as in the solutions list's numbering.
  sgSoluciones->horizontalHeader()->hide();
  sgSoluciones->verticalHeader()->hide();
  sgSoluciones->verticalHeader()->setDefaultSectionSize(20);
  sgSoluciones->verticalHeader()->setMinimumSectionSize(20);
  sgSoluciones->setColumnWidth(0, 47);
  sgSoluciones->setColumnWidth(1, 84);
  sgSoluciones->setColumnWidth(2, 96);
  sgSoluciones->setSelectionBehavior(QAbstractItemView::SelectRows);
  sgSoluciones->setSelectionMode(QAbstractItemView::SingleSelection);
  sgSoluciones->setEditTriggers(QAbstractItemView::NoEditTriggers);
  sgSoluciones->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  PonerColorFondo(sgSoluciones, clInfoBk);
  lblDetalleSolucion = Etiqueta("Detalle Solución", "lblDetalleSolucion", grbxSoluciones, 8, 248, 120);
  lblDetalleSolucion->setFont(Fuente(11, true));
  lbDetalleSoluciones = Control(new QListWidget(grbxSoluciones), "lbDetalleSoluciones", 8, 264, 225, 190);
  PonerColorFondo(lbDetalleSoluciones, clInfoBk);
  btnMostrarSolucion = Boton("Mostrar Solución", "btnMostrarSolucion", grbxSoluciones, 8, 458, 110, 23);
  btnLimpiarSoluciones = Boton("Limpiar Soluciones", "btnLimpiarSoluciones", grbxSoluciones, 123, 458, 110, 23);
  btnMostrarSolucion->setEnabled(false);
  btnLimpiarSoluciones->setEnabled(false);
  PanelDinamismo = Control(new QFrame(grbxSoluciones), "PanelDinamismo", 8, 488, 225, 202);
  PanelDinamismo->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  CrearPanelDinamismo();
}

void TfrmMapaKOLV::CrearAcciones() {
  accDeshacer = new QAction("Deshacer", this);
  accDeshacer->setObjectName("accDeshacer");
  accDeshacer->setShortcut(QKeySequence::Undo);
  accRehacer = new QAction("Rehacer", this);
  accRehacer->setObjectName("accRehacer");
  QList<QKeySequence> rehacer = {QKeySequence(Qt::CTRL | Qt::Key_Y)};
  for (const QKeySequence& k : QKeySequence::keyBindings(QKeySequence::Redo))
    if (!rehacer.contains(k)) rehacer << k;
  accRehacer->setShortcuts(rehacer);
  for (QAction* a : {accDeshacer, accRehacer}) {
    a->setShortcutContext(Qt::WindowShortcut);
    addAction(a);
  }
}

void TfrmMapaKOLV::ConectarSenales() {
  // A command run from a control: a pending stroke of the mouse ends first.
  auto orden = [this](void (TfrmMapaKOLV::*manejador)()) {
    return [this, manejador] { Orden([this, manejador] { (this->*manejador)(); }); };
  };
  // Radio buttons run their handler when they become checked, by the user or by the program.
  auto al_marcar = [this](QRadioButton* r, void (TfrmMapaKOLV::*manejador)()) {
    connect(r, &QRadioButton::toggled, this, [this, manejador](bool marcado) {
      if (marcado) Orden([this, manejador] { (this->*manejador)(); });
    });
  };

  al_marcar(rbtnCeldaNormal, &TfrmMapaKOLV::rbtnCeldaNormalClick);
  al_marcar(rbtnCeldaAgua, &TfrmMapaKOLV::rbtnCeldaAguaClick);
  al_marcar(rbtnCeldaBosque, &TfrmMapaKOLV::rbtnCeldaBosqueClick);
  al_marcar(rbtnCeldaOBSTACULO, &TfrmMapaKOLV::rbtnCeldaOBSTACULOClick);
  al_marcar(rbtnSituacionEnemigo, &TfrmMapaKOLV::rbtnSituacionEnemigoClick);
  al_marcar(rbtnLetalidad, &TfrmMapaKOLV::rbtnLetalidadClick);
  al_marcar(rbtnCIAOrigen, &TfrmMapaKOLV::rbtnCIAOrigenClick);
  al_marcar(rbtnCIADestino, &TfrmMapaKOLV::rbtnCIADestinoClick);
  al_marcar(rbtn_dir_S, &TfrmMapaKOLV::rbtn_dir_SClick);
  al_marcar(rbtn_dir_N, &TfrmMapaKOLV::rbtn_dir_NClick);
  al_marcar(rbtn_dir_SE, &TfrmMapaKOLV::rbtn_dir_SEClick);

  connect(trAltura, &QSlider::valueChanged, this, orden(&TfrmMapaKOLV::trAlturaChange));
  connect(trLetalidad, &QSlider::valueChanged, this, orden(&TfrmMapaKOLV::trLetalidadChange));
  connect(chkModoInfo, &QCheckBox::toggled, this, orden(&TfrmMapaKOLV::chkModoInfoClick));
  connect(chkVerImagen, &QCheckBox::toggled, this, orden(&TfrmMapaKOLV::chkVerImagenClick));

  connect(btnTodoMapaIgual, &QPushButton::clicked, this, orden(&TfrmMapaKOLV::btnTodoMapaIgualClick));
  connect(btnLimpiarMapa, &QPushButton::clicked, this, orden(&TfrmMapaKOLV::btnLimpiarMapaClick));
  connect(btnRedimensionarMapa, &QPushButton::clicked, this, orden(&TfrmMapaKOLV::btnRedimensionarMapaClick));
  connect(btnCargarMapa, &QPushButton::clicked, this, orden(&TfrmMapaKOLV::btnCargarMapaClick));
  connect(btnGuardarMapa, &QPushButton::clicked, this, orden(&TfrmMapaKOLV::btnGuardarMapaClick));
  connect(btnImagenFondo, &QPushButton::clicked, this, orden(&TfrmMapaKOLV::btnImagenFondoClick));
  connect(btnSalir, &QPushButton::clicked, this, orden(&TfrmMapaKOLV::btnSalirClick));
  connect(btnEjecutar, &QPushButton::clicked, this, orden(&TfrmMapaKOLV::btnEjecutarClick));
  connect(btnCargarSoluciones, &QPushButton::clicked, this, orden(&TfrmMapaKOLV::btnCargarSolucionesClick));
  connect(btnMostrarSolucion, &QPushButton::clicked, this, orden(&TfrmMapaKOLV::btnMostrarSolucionClick));
  connect(btnLimpiarSoluciones, &QPushButton::clicked, this, orden(&TfrmMapaKOLV::btnLimpiarSolucionesClick));
  ConectarSoluciones();
  connect(chkMarcarZonaAtaque, &QCheckBox::toggled, this, orden(&TfrmMapaKOLV::chkMarcarZonaAtaqueClick));
  connect(btnMarcarVOEnemigos, &QPushButton::clicked, this, orden(&TfrmMapaKOLV::btnMarcarVOEnemigosClick));
  connect(btnMarcarObstaculosNat, &QPushButton::clicked, this, orden(&TfrmMapaKOLV::btnMarcarObstaculosNatClick));
  connect(btnMostrarAreaCA, &QPushButton::clicked, this, orden(&TfrmMapaKOLV::btnMostrarAreaCAClick));
  connect(btnLimpiarMarcasMapa, &QPushButton::clicked, this, orden(&TfrmMapaKOLV::btnLimpiarMarcasMapaClick));
  connect(btnCargarEventos, &QPushButton::clicked, this, orden(&TfrmMapaKOLV::btnCargarEventosClick));
  connect(btnDInicio, &QPushButton::clicked, this, orden(&TfrmMapaKOLV::btnDInicioClick));
  connect(btnDRetroceder, &QPushButton::clicked, this, orden(&TfrmMapaKOLV::btnDRetrocederClick));
  connect(btnDAvanzar, &QPushButton::clicked, this, orden(&TfrmMapaKOLV::btnDAvanzarClick));
  connect(btnDFin, &QPushButton::clicked, this, orden(&TfrmMapaKOLV::btnDFinClick));

  // The map and the panel around it send the same events; the panel's points are the map's, since
  // the map sits at its (0, 0).
  auto abajo = [this](Qt::MouseButton b, Qt::MouseButtons bs, Qt::KeyboardModifiers s, int x, int y) {
    Comando([&] { PanelMapaMouseDown(b, bs, s, x, y); });
  };
  auto mover = [this](Qt::MouseButtons bs, Qt::KeyboardModifiers s, int x, int y) {
    Comando([&] { PanelMapaMouseMove(bs, s, x, y); });
  };
  auto arriba = [this](Qt::MouseButton b, Qt::MouseButtons bs, Qt::KeyboardModifiers s, int x, int y) {
    Comando([&] { PanelMapaMouseUp(b, bs, s, x, y); });
  };
  connect(MapaHEX, &THexMap::MouseDown, this, abajo);
  connect(MapaHEX, &THexMap::MouseMove, this, mover);
  connect(MapaHEX, &THexMap::MouseUp, this, arriba);
  connect(PanelMapa, &TPanelMapa::MouseDown, this, abajo);
  connect(PanelMapa, &TPanelMapa::MouseMove, this, mover);
  connect(PanelMapa, &TPanelMapa::MouseUp, this, arriba);

  connect(accDeshacer, &QAction::triggered, this, [this] { Orden([this] { historial_.undo(); }); });
  connect(accRehacer, &QAction::triggered, this, [this] { Orden([this] { historial_.redo(); }); });
}
