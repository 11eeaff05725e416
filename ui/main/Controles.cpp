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
#include <QScrollBar>
#include <QWheelEvent>
#include <QSlider>
#include <QTableWidget>

#include "ui/main/FrmMapaKOLV.h"
#include "ui/comun/Aplicacion.h"

namespace {

// Names and places a control that its caller has just created, and returns it with its own type so
// that creation and assignment fit in one expression. Coordinates are pixels inside the parent,
// and the parent given to the constructor owns the control.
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
  // In a dialog a push button can otherwise become the one that Enter presses, and a key typed
  // elsewhere would run its command.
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

// Sets the background in the three colour groups, so it stays the same when the window loses focus
// or the control is disabled. It starts from the control's own palette to keep the other colours.
void PonerColorFondo(QWidget* w, TColor color) {
  QPalette pal = w->palette();
  for (auto grupo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    pal.setColor(grupo, QPalette::Base, ColorQt(color));
  w->setPalette(pal);
}

// Sizes are in pixels, like the fixed geometry of the controls, so text does not outgrow its box
// when the screen's points per inch change.
QFont Fuente(int pixeles, bool negrita = false, bool cursiva = false) {
  QFont f;
  PonerFamiliaDeLetra(f);
  f.setPixelSize(pixeles);
  f.setBold(negrita);
  f.setItalic(cursiva);
  return f;
}

}  // namespace

// Without tracking, Qt reports moves only while a button is held, and MouseMove would be silent
// during a plain hover.
TPanelMapa::TPanelMapa(QWidget* padre) : QFrame(padre) { setMouseTracking(true); }

void TPanelMapa::mousePressEvent(QMouseEvent* e) {
  const QPoint p = e->position().toPoint();
  emit MouseDown(e->button(), e->buttons(), e->modifiers(), p.x(), p.y());
}

void TPanelMapa::mouseMoveEvent(QMouseEvent* e) {
  const QPoint p = e->position().toPoint();
  // A move has no button of its own, so this signal carries just the set of buttons held down,
  // unlike the press and the release.
  emit MouseMove(e->buttons(), e->modifiers(), p.x(), p.y());
}

void TPanelMapa::mouseReleaseEvent(QMouseEvent* e) {
  const QPoint p = e->position().toPoint();
  emit MouseUp(e->button(), e->buttons(), e->modifiers(), p.x(), p.y());
}

// Holds the map at its own size in the top left corner and scrolls it when it is larger than the
// view. Tracking is set on the viewport because that is the widget under the mouse.
TAreaMapa::TAreaMapa(QWidget* padre) : QScrollArea(padre) {
  setFrameShape(QFrame::NoFrame);
  setWidgetResizable(false);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  viewport()->setMouseTracking(true);
}

// The part of the map now visible, in map pixels. A scrolled map has a negative position, hence
// the sign change: in a 545 x 640 view, a 1000 x 300 map scrolled 200 to the right gives x 200, y
// 0, width 545, height 300, cut to the map's height. Without a map the rectangle is empty.
QRect TAreaMapa::Vista() const {
  if (!widget()) return {};
  return QRect(-widget()->pos(), viewport()->size()) & QRect(QPoint(0, 0), widget()->size());
}

// Turns a viewport point into map pixels: with the map at (-200, 0), the point (10, 20) becomes
// (210, 20). A point beside a small map gives coordinates beyond its edge, so receivers must
// expect them.
QPoint TAreaMapa::EnMapa(QPointF p) const { return p.toPoint() - (widget() ? widget()->pos() : QPoint()); }

// Reached for presses that land on the viewport, such as the space beside a small map; translating
// the point lets the same handler serve these and the map's own presses.
void TAreaMapa::mousePressEvent(QMouseEvent* e) {
  const QPoint p = EnMapa(e->position());
  emit MouseDown(e->button(), e->buttons(), e->modifiers(), p.x(), p.y());
}

void TAreaMapa::mouseMoveEvent(QMouseEvent* e) {
  const QPoint p = EnMapa(e->position());
  emit MouseMove(e->buttons(), e->modifiers(), p.x(), p.y());
}

void TAreaMapa::mouseReleaseEvent(QMouseEvent* e) {
  const QPoint p = EnMapa(e->position());
  emit MouseUp(e->button(), e->buttons(), e->modifiers(), p.x(), p.y());
}

void TAreaMapa::wheelEvent(QWheelEvent* e) {
  // A turn without Ctrl keeps its usual meaning and scrolls the map.
  if (!e->modifiers().testFlag(Qt::ControlModifier)) {
    QScrollArea::wheelEvent(e);
    return;
  }
  // Accepted even when the turn is too small for a step, so that no parent widget reacts to a
  // gesture meant as zoom.
  e->accept();
  // One step per notch; touchpads send small turns that add up.
  resto_rueda_ += e->angleDelta().y();
  // A step is 120 units. Three turns of 50 add up to 150, which sends one step and keeps 30 for
  // later; division truncates towards zero, so turning backwards works the same way with negative
  // numbers.
  const int pasos = resto_rueda_ / QWheelEvent::DefaultDeltasPerStep;
  resto_rueda_ -= pasos * QWheelEvent::DefaultDeltasPerStep;
  // The anchor is a point of the viewport, not of the map as in the mouse signals, so that the
  // zoom can tell which spot on the screen it refers to.
  if (pasos != 0) emit Zoom(pasos, viewport()->mapFrom(this, e->position().toPoint()));
}

void TfrmMapaKOLV::AjustarLineaSuperior() {
  // The two check boxes as wide as their captions, at the ends of the gaps they sit in; the edits
  // beside them give up what the captions need.
  for (QCheckBox* c : {chkVerImagen_, chkModoInfo_}) {
    // The spacing counts in the size hint, so the style has to be set before the hint is read on
    // the next line.
    c->setStyleSheet("QCheckBox { spacing: 2px; }");
    c->resize(c->sizeHint().width(), c->height());
  }
  // Placed from its right end, 2 pixels before the cell information. If the caption needs 80
  // pixels, the box starts at 250 - 2 - 80 = 168, and the image name beside it shrinks from 145 to
  // 168 - 3 - 32 = 133. The order matters, as the edit's width is computed from the box's new
  // place.
  chkVerImagen_->move(txtInfoCelda_->x() - 2 - chkVerImagen_->width(), chkVerImagen_->y());
  edImagenFondo_->resize(chkVerImagen_->x() - 3 - edImagenFondo_->x(), edImagenFondo_->height());
  // 728 is where PanelSeparador_ starts, and the caption ends one pixel before it. With a width of
  // 80 the box starts at 647, which leaves 647 - 2 - 250 = 395 pixels for the cell information.
  chkModoInfo_->move(728 - 1 - chkModoInfo_->width(), chkModoInfo_->y());
  txtInfoCelda_->resize(chkModoInfo_->x() - 2 - txtInfoCelda_->x(), txtInfoCelda_->height());
}

// Builds the window from the outside in. The font comes first because AjustarLineaSuperior
// measures captions with it, and CrearEdicion has to precede the cell type, height, units and map
// order controls, which live inside grbxEdicion_. ConectarSenales uses the pointers filled here,
// so it can run only afterwards.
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

// The widths given to the two check boxes are provisional: AjustarLineaSuperior replaces them,
// along with the widths of the edits beside them.
void TfrmMapaKOLV::CrearLineaSuperior() {
  btnImagenFondo_ = Boton("IMG", "btnImagenFondo", this, 6, 4, 24, 21);
  edImagenFondo_ = Visor("edImagenFondo", this, 32, 4, 145, 20);
  chkVerImagen_ = Control(new QCheckBox("Ver Imagen", this), "chkVerImagen", 180, 8, 68, 17);
  txtInfoCelda_ = Visor("txtInfoCelda", this, 250, 5, 409, 20);
  PonerColorFondo(txtInfoCelda_, clWhite);
  // Disabled only so that it cannot be typed in: what it says is read as ordinary text.
  QPalette pal = txtInfoCelda_->palette();
  pal.setColor(QPalette::Disabled, QPalette::Text, pal.color(QPalette::Active, QPalette::Text));
  txtInfoCelda_->setPalette(pal);
  chkModoInfo_ = Control(new QCheckBox("Modo Info", this), "chkModoInfo", 664, 8, 64, 17);
  // Last, because it reads and moves the four controls created above.
  AjustarLineaSuperior();
}

void TfrmMapaKOLV::CrearMapa() {
  PanelMapa_ = Control(new TPanelMapa(this), "PanelMapa", 180, 28, 545, 640);
  PanelMapa_->setFrameStyle(QFrame::Box | QFrame::Plain);
  PanelMapa_->setLineWidth(1);
  PanelMapa_->setCursor(Qt::DragMoveCursor);
  // Maps of any size scroll inside the panel; the map is drawn only where it shows.
  AreaMapa_ = Control(new TAreaMapa(PanelMapa_), "AreaMapa", 0, 0, 545, 640);
  // Created without a parent, since setWidget below puts it inside the scroll area, which then
  // owns it.
  MapaHEX_ = new THexMap;
  MapaHEX_->setObjectName("MapaHEX");
  AreaMapa_->setWidget(MapaHEX_);
  // The map starts as 30 x 30 flat cells of radius 12 without labels; this sets up the picture,
  // not the document.
  MapaHEX_->SetHexColumns(30);
  MapaHEX_->SetHexRows(30);
  MapaHEX_->SetHexRadius(12);
  MapaHEX_->SetHex3d(false);
  MapaHEX_->SetHexShowLabels(false);
  MapaHEX_->SetHexColor(clWhite);
  MapaHEX_->SetBackColor(clBtnFace);
  MapaHEX_->SetLineColor(clGray);
}

void TfrmMapaKOLV::CrearEdicion() {
  grbxEdicion_ = Grupo("", "grbxEdicion", this, 8, 24, 169, 433);
  // Controls inside the box inherit this bold font unless they set their own, as lblDirecFrente_
  // does.
  grbxEdicion_->setFont(Fuente(11, true));
  CeldaMuestra_ = Control(new TCeldaMuestra(grbxEdicion_), "CeldaMuestra", 100, 12, 60, 78);
  // Shares its place at (100, 12) with ViziMuestra_, so it starts hidden to keep the two samples
  // from covering each other.
  CeldaMuestra_->hide();
  lblAparienciaCelda_ = Etiqueta("Apariencia Celda", "lblAparienciaCelda", grbxEdicion_, 6, 36, 92, 30);
  lblAparienciaCelda_->setWordWrap(true);
  // A hex map of one cell works as the sample, so the preview is painted by the same class as the
  // map itself.
  ViziMuestra_ = new THexMap(grbxEdicion_);
  ViziMuestra_->setObjectName("ViziMuestra");
  ViziMuestra_->move(100, 12);
  ViziMuestra_->SetHexColumns(1);
  ViziMuestra_->SetHexRows(1);
  ViziMuestra_->SetHexRadius(30);
  ViziMuestra_->SetHexColor(clBtnFace);
  ViziMuestra_->SetBackColor(clBtnFace);
  ViziMuestra_->SetLineColor(clBlack);
  ViziMuestra_->SetHex3d(false);
}

void TfrmMapaKOLV::CrearTipoCelda() {
  // The radio buttons exclude one another because they share this parent. That does not reach the
  // unit choices in grbxUnidadesBatalla_, so clearing those when a cell type is chosen is left to
  // code outside the buttons.
  grbxTipoCelda_ = Grupo("Tipo de Celda", "grbxTipoCelda", grbxEdicion_, 6, 92, 100, 88);
  rbtnCeldaNormal_ = Radio("Normal", "rbtnCeldaNormal", grbxTipoCelda_, 4, 17, 95);
  rbtnCeldaAgua_ = Radio("Agua", "rbtnCeldaAgua", grbxTipoCelda_, 4, 34, 95);
  rbtnCeldaBosque_ = Radio("Bosque", "rbtnCeldaBosque", grbxTipoCelda_, 4, 51, 95);
  rbtnCeldaOBSTACULO_ = Radio("OBSTÁCULO", "rbtnCeldaOBSTACULO", grbxTipoCelda_, 4, 68, 95);
}

void TfrmMapaKOLV::CrearAltura() {
  grbxAltura_ = Grupo("", "grbxAltura", grbxEdicion_, 108, 92, 55, 118);
  lblAltura_ = Etiqueta("Altura", "lblAltura", grbxAltura_, 4, 8, 47);
  lblAltura_->setAlignment(Qt::AlignCenter);
  trAltura_ = Control(new QSlider(Qt::Vertical, grbxAltura_), "trAltura", 10, 24, 36, 74);
  trAltura_->setRange(-3, 3);
  trAltura_->setInvertedAppearance(true);  // -3 at the top
  // Keys and wheel are turned round together with the drawing; otherwise the up key would raise
  // the value and move the handle down.
  trAltura_->setInvertedControls(true);
  trAltura_->setPageStep(1);
  trAltura_->setSingleStep(1);
  trAltura_->setTickPosition(QSlider::TicksBothSides);
  trAltura_->setTickInterval(1);
  trAltura_->setValue(0);
  // Written by hand to match the slider's starting 0, because no signal is connected yet when the
  // value is set.
  lblValAltura_ = Etiqueta("[0]", "lblValAltura", grbxAltura_, 4, 100, 47);
  lblValAltura_->setAlignment(Qt::AlignCenter);
}

void TfrmMapaKOLV::CrearUnidadesBatalla() {
  // The enemy's two choices and the unit's two points are direct children of this box, so ticking
  // one of the four unticks the others.
  grbxUnidadesBatalla_ = Grupo("Unidades en Batalla", "grbxUnidadesBatalla", grbxEdicion_, 6, 212, 157, 182);
  lblEnemigo_ = Etiqueta("Enemigo", "lblEnemigo", grbxUnidadesBatalla_, 6, 16, 70);
  lblDirecFrente_ = Etiqueta("(Direc. Frente)", "lblDirecFrente", grbxUnidadesBatalla_, 78, 16, 77);
  lblDirecFrente_->setFont(Fuente(9));
  rbtnSituacionEnemigo_ = Radio("Situación", "rbtnSituacionEnemigo", grbxUnidadesBatalla_, 6, 32, 86);
  rbtnLetalidad_ = Radio("Letalidad", "rbtnLetalidad", grbxUnidadesBatalla_, 6, 50, 86);
  // The directions have a box of their own so that choosing one leaves the kind of unit ticked
  // outside it. It is also the handle by which the template code enables or disables them
  // together.
  grbxDireccionEnemigo_ = Grupo("", "grbxDireccionEnemigo", grbxUnidadesBatalla_, 94, 30, 58, 58);
  // The six buttons stand where the sides of a flat-topped hexagon are: north and south in the
  // middle column, the slanted sides to the left and right.
  rbtn_dir_N_ = Radio("", "rbtn_dir_N", grbxDireccionEnemigo_, 22, 3, 15, 15);
  rbtn_dir_NO_ = Radio("", "rbtn_dir_NO", grbxDireccionEnemigo_, 5, 13, 15, 15);
  rbtn_dir_NE_ = Radio("", "rbtn_dir_NE", grbxDireccionEnemigo_, 39, 13, 15, 15);
  rbtn_dir_SO_ = Radio("", "rbtn_dir_SO", grbxDireccionEnemigo_, 5, 29, 15, 15);
  rbtn_dir_SE_ = Radio("", "rbtn_dir_SE", grbxDireccionEnemigo_, 39, 29, 15, 15);
  rbtn_dir_S_ = Radio("", "rbtn_dir_S", grbxDireccionEnemigo_, 22, 39, 15, 15);
  trLetalidad_ = Control(new QSlider(Qt::Horizontal, grbxUnidadesBatalla_), "trLetalidad", 4, 92, 110, 20);
  // The value cannot reach 0; it starts at 50 in steps of 1, and the label beside it stays "[ ]"
  // until something writes to it.
  trLetalidad_->setRange(1, 100);
  trLetalidad_->setValue(50);
  trLetalidad_->setPageStep(1);
  trLetalidad_->setSingleStep(1);
  trLetalidad_->setTickPosition(QSlider::NoTicks);
  lblLetalidad_ = Etiqueta("[ ]", "lblLetalidad", grbxUnidadesBatalla_, 116, 95, 38);
  chkMarcarZonaAtaque_ =
      Control(new QCheckBox("Marcar Zona Ataque", grbxUnidadesBatalla_), "chkMarcarZonaAtaque", 6, 114, 148, 17);
  lblPropia_ = Etiqueta("Propia", "lblPropia", grbxUnidadesBatalla_, 6, 134, 70);
  rbtnCIAOrigen_ = Radio("Punto Origen", "rbtnCIAOrigen", grbxUnidadesBatalla_, 6, 148, 148);
  rbtnCIADestino_ = Radio("Punto Destino", "rbtnCIADestino", grbxUnidadesBatalla_, 6, 165, 148);
}

void TfrmMapaKOLV::CrearOrdenesDeMapa() {
  btnTodoMapaIgual_ = Boton("Todo Mapa Igual", "btnTodoMapaIgual", grbxEdicion_, 6, 396, 157, 17);
  btnLimpiarMapa_ = Boton("LIMPIAR MAPA", "btnLimpiarMapa", grbxEdicion_, 6, 414, 157, 17);
}

void TfrmMapaKOLV::CrearDimensiones() {
  // The four sizes exclude one another by sharing this box. They offer choices, while the change
  // itself clears the map and has a separate button.
  grbxDimensiones_ = Grupo("", "grbxDimensiones", this, 8, 457, 169, 104);
  txtInfoDimensiones_ = Visor("txtInfoDimensiones", grbxDimensiones_, 6, 12, 113, 20);
  txtInfoDimensiones_->setFont(Fuente(10));
  btnAlejar_ = Boton("−", "btnAlejar", grbxDimensiones_, 121, 12, 20, 20);
  btnAlejar_->setToolTip("Alejar: hexágonos más pequeños (Ctrl + rueda del ratón)");
  btnAcercar_ = Boton("+", "btnAcercar", grbxDimensiones_, 143, 12, 20, 20);
  btnAcercar_->setToolTip("Acercar: hexágonos más grandes (Ctrl + rueda del ratón)");
  rbtn45x45_ = Radio("45 x 45", "rbtn45x45", grbxDimensiones_, 10, 36, 74);
  rbtn30x30_ = Radio("30 x 30", "rbtn30x30", grbxDimensiones_, 88, 36, 74);
  rbtn15x15_ = Radio("15 x 15", "rbtn15x15", grbxDimensiones_, 10, 54, 74);
  rbtn10x10_ = Radio("10 x 10", "rbtn10x10", grbxDimensiones_, 88, 54, 74);
  btnRedimensionarMapa_ =
      Boton("Limpiar y Redimensionar Mapa", "btnRedimensionarMapa", grbxDimensiones_, 6, 75, 157, 23);
}

void TfrmMapaKOLV::CrearFicheros() {
  grbxFicheros_ = Grupo("", "grbxFicheros", this, 8, 561, 169, 49);
  btnGuardarMapa_ = Boton("Guardar Mapa", "btnGuardarMapa", grbxFicheros_, 6, 6, 157, 18);
  btnCargarMapa_ = Boton("Cargar Mapa", "btnCargarMapa", grbxFicheros_, 6, 26, 157, 18);
}

void TfrmMapaKOLV::CrearBotonesFinales() {
  btnEjecutar_ = Boton("Ejecutar Algoritmos", "btnEjecutar", this, 16, 622, 153, 25);
  // Buttons directly on the window inherit its 11 pixel font, so the main command sets a larger
  // bold one.
  btnEjecutar_->setFont(Fuente(13, true));
  btnSalir_ = Boton("Cerrar", "btnSalir", this, 16, 648, 153, 17);
  btnCompararAlgoritmos_ = Boton("Comparar algoritmos…", "btnCompararAlgoritmos", this, 16, 666, 153, 18);
  btnCompararAlgoritmos_->setToolTip(
      "Varios algoritmos y configuraciones sobre el mapa guardado, con varias semillas: indicadores, diagramas de "
      "cajas y superficies de alcance");
  lblVersion_ = Etiqueta("Versión H.1.5", "lblVersion", this, 8, 685, 161, 12);
  lblVersion_->setFont(Fuente(11, true));
  lblVersion_->setAlignment(Qt::AlignCenter);
}

// The four buttons fill the row from 5 to 540 of its 545 pixels with gaps of 2, so widening one
// means moving those to its right and taking the space from another.
void TfrmMapaKOLV::CrearAnalisis() {
  grbxAnalisis_ = Grupo("", "grbxAnalisis", this, 180, 668, 545, 35);
  btnMarcarVOEnemigos_ = Boton("Marcar VO Enemigos", "btnMarcarVOEnemigos", grbxAnalisis_, 5, 7, 122, 22);
  btnMarcarObstaculosNat_ =
      Boton("Marcar Obstáculos Naturales", "btnMarcarObstaculosNat", grbxAnalisis_, 129, 7, 172, 22);
  btnMostrarAreaCA_ = Boton("Marcar Área Cap. Adq.", "btnMostrarAreaCA", grbxAnalisis_, 303, 7, 132, 22);
  btnLimpiarMarcasMapa_ = Boton("Limpiar Marcas", "btnLimpiarMarcasMapa", grbxAnalisis_, 437, 7, 103, 22);
}

void TfrmMapaKOLV::CrearSoluciones() {
  // AjustarLineaSuperior relies on this x of 728 as a literal number; moving the separator means
  // changing it there too.
  PanelSeparador_ = Control(new QFrame(this), "PanelSeparador", 728, 1, 4, 703);
  PanelSeparador_->setFrameStyle(QFrame::Panel | QFrame::Raised);
  grbxSoluciones_ = Grupo("", "grbxSoluciones", this, 736, 0, 241, 697);
  lblListaSoluciones_ = Etiqueta("Lista Soluciones", "lblListaSoluciones", grbxSoluciones_, 8, 12, 120);
  lblListaSoluciones_->setFont(Fuente(11, true));
  btnCargarSoluciones_ = Boton("Cargar", "btnCargarSoluciones", grbxSoluciones_, 170, 8, 63, 21);
  txtInfoLAMBDASol_ = Visor("txtInfoLAMBDASol", grbxSoluciones_, 8, 32, 225, 20);
  txtInfoLAMBDASol_->setFont(Fuente(11, false, true));
  sgSoluciones_ = Control(new QTableWidget(1, 3, grbxSoluciones_), "sgSoluciones", 8, 54, 225, 190);
  // Row 0 is the header row, a row of the grid as in the solutions list's numbering.
  sgSoluciones_->horizontalHeader()->hide();
  sgSoluciones_->verticalHeader()->hide();
  sgSoluciones_->verticalHeader()->setDefaultSectionSize(20);
  sgSoluciones_->verticalHeader()->setMinimumSectionSize(20);
  sgSoluciones_->setColumnWidth(0, 47);
  sgSoluciones_->setColumnWidth(1, 84);
  sgSoluciones_->setColumnWidth(2, 96);
  // A click selects a whole row, one at a time, and cells cannot be edited, so the selection
  // stands for one solution and not for a cell.
  sgSoluciones_->setSelectionBehavior(QAbstractItemView::SelectRows);
  sgSoluciones_->setSelectionMode(QAbstractItemView::SingleSelection);
  sgSoluciones_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Kept visible even for a short list, so the room for the columns does not change when solutions
  // are loaded.
  sgSoluciones_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  PonerColorFondo(sgSoluciones_, clInfoBk);
  lblDetalleSolucion_ = Etiqueta("Detalle Solución", "lblDetalleSolucion", grbxSoluciones_, 8, 248, 120);
  lblDetalleSolucion_->setFont(Fuente(11, true));
  lbDetalleSoluciones_ = Control(new QListWidget(grbxSoluciones_), "lbDetalleSoluciones", 8, 264, 225, 190);
  PonerColorFondo(lbDetalleSoluciones_, clInfoBk);
  btnMostrarSolucion_ = Boton("Mostrar Solución", "btnMostrarSolucion", grbxSoluciones_, 8, 458, 110, 23);
  btnLimpiarSoluciones_ = Boton("Limpiar Soluciones", "btnLimpiarSoluciones", grbxSoluciones_, 123, 458, 110, 23);
  // Both start disabled because there is nothing to show or clear until solutions are loaded.
  btnMostrarSolucion_->setEnabled(false);
  btnLimpiarSoluciones_->setEnabled(false);
  PanelDinamismo_ = Control(new QFrame(grbxSoluciones_), "PanelDinamismo", 8, 488, 225, 202);
  PanelDinamismo_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  CrearPanelDinamismo();
}

void TfrmMapaKOLV::CrearAcciones() {
  accDeshacer_ = new QAction("Deshacer", this);
  accDeshacer_->setObjectName("accDeshacer");
  accDeshacer_->setShortcut(QKeySequence::Undo);
  accRehacer_ = new QAction("Rehacer", this);
  accRehacer_->setObjectName("accRehacer");
  // Ctrl+Y is put first whatever the platform, and the platform's own redo keys follow. The test
  // for repeats matters where Ctrl+Y is already among them: with Ctrl+Y and Ctrl+Shift+Z bound,
  // the list ends with two entries, not three.
  QList<QKeySequence> rehacer = {QKeySequence(Qt::CTRL | Qt::Key_Y)};
  for (const QKeySequence& k : QKeySequence::keyBindings(QKeySequence::Redo))
    if (!rehacer.contains(k)) rehacer << k;
  accRehacer_->setShortcuts(rehacer);
  for (QAction* a : {accDeshacer_, accRehacer_}) {
    // The keys work from whichever control of the window has the focus, not from one in
    // particular.
    a->setShortcutContext(Qt::WindowShortcut);
    // The actions are created with no menu or button here; adding them to the window is what makes
    // their shortcuts active.
    addAction(a);
  }
}

// Joins the controls to their handlers along two routes. Commands from controls go through Orden,
// which first ends a stroke in progress, while the mouse events that make up the stroke go through
// Comando. It must run once and after CrearControles: a second run would make the handlers act
// twice.
void TfrmMapaKOLV::ConectarSenales() {
  // A command run from a control: a pending stroke of the mouse ends first.
  auto orden = [this](void (TfrmMapaKOLV::*manejador)()) {
    // Takes no arguments, so it fits clicked, toggled and valueChanged alike, and handlers read
    // the state from the control. The captures are by value because the returned function outlives
    // this call.
    return [this, manejador] { Orden([this, manejador] { (this->*manejador)(); }); };
  };
  // Radio buttons run their handler when they become checked, by the user or by the program.
  auto al_marcar = [this](QRadioButton* r, void (TfrmMapaKOLV::*manejador)()) {
    // Choosing one button also unticks its neighbour, which sends toggled(false); ignoring it
    // means one choice runs one handler. Clicking a button that is already ticked runs nothing.
    connect(r, &QRadioButton::toggled, this, [this, manejador](bool marcado) {
      if (marcado) Orden([this, manejador] { (this->*manejador)(); });
    });
  };

  al_marcar(rbtnCeldaNormal_, &TfrmMapaKOLV::rbtnCeldaNormalClick);
  al_marcar(rbtnCeldaAgua_, &TfrmMapaKOLV::rbtnCeldaAguaClick);
  al_marcar(rbtnCeldaBosque_, &TfrmMapaKOLV::rbtnCeldaBosqueClick);
  al_marcar(rbtnCeldaOBSTACULO_, &TfrmMapaKOLV::rbtnCeldaOBSTACULOClick);
  al_marcar(rbtnSituacionEnemigo_, &TfrmMapaKOLV::rbtnSituacionEnemigoClick);
  al_marcar(rbtnLetalidad_, &TfrmMapaKOLV::rbtnLetalidadClick);
  al_marcar(rbtnCIAOrigen_, &TfrmMapaKOLV::rbtnCIAOrigenClick);
  al_marcar(rbtnCIADestino_, &TfrmMapaKOLV::rbtnCIADestinoClick);
  al_marcar(rbtn_dir_S_, &TfrmMapaKOLV::rbtn_dir_SClick);
  al_marcar(rbtn_dir_N_, &TfrmMapaKOLV::rbtn_dir_NClick);
  al_marcar(rbtn_dir_SE_, &TfrmMapaKOLV::rbtn_dir_SEClick);

  // valueChanged also fires when the program moves the slider, for instance to follow a cell, but
  // not when the value set equals the present one.
  connect(trAltura_, &QSlider::valueChanged, this, orden(&TfrmMapaKOLV::trAlturaChange));
  connect(trLetalidad_, &QSlider::valueChanged, this, orden(&TfrmMapaKOLV::trLetalidadChange));
  // toggled comes for both ticking and unticking, so the handlers of check boxes have to look at
  // the box to know which happened.
  connect(chkModoInfo_, &QCheckBox::toggled, this, orden(&TfrmMapaKOLV::chkModoInfoClick));
  connect(chkVerImagen_, &QCheckBox::toggled, this, orden(&TfrmMapaKOLV::chkVerImagenClick));

  connect(btnTodoMapaIgual_, &QPushButton::clicked, this, orden(&TfrmMapaKOLV::btnTodoMapaIgualClick));
  connect(btnLimpiarMapa_, &QPushButton::clicked, this, orden(&TfrmMapaKOLV::btnLimpiarMapaClick));
  connect(btnRedimensionarMapa_, &QPushButton::clicked, this, orden(&TfrmMapaKOLV::btnRedimensionarMapaClick));
  connect(btnCargarMapa_, &QPushButton::clicked, this, orden(&TfrmMapaKOLV::btnCargarMapaClick));
  connect(btnGuardarMapa_, &QPushButton::clicked, this, orden(&TfrmMapaKOLV::btnGuardarMapaClick));
  connect(btnImagenFondo_, &QPushButton::clicked, this, orden(&TfrmMapaKOLV::btnImagenFondoClick));
  connect(btnSalir_, &QPushButton::clicked, this, orden(&TfrmMapaKOLV::btnSalirClick));
  connect(btnEjecutar_, &QPushButton::clicked, this, orden(&TfrmMapaKOLV::btnEjecutarClick));
  connect(btnCompararAlgoritmos_, &QPushButton::clicked, this, orden(&TfrmMapaKOLV::btnCompararAlgoritmosClick));
  connect(btnCargarSoluciones_, &QPushButton::clicked, this, orden(&TfrmMapaKOLV::btnCargarSolucionesClick));
  connect(btnMostrarSolucion_, &QPushButton::clicked, this, orden(&TfrmMapaKOLV::btnMostrarSolucionClick));
  connect(btnLimpiarSoluciones_, &QPushButton::clicked, this, orden(&TfrmMapaKOLV::btnLimpiarSolucionesClick));
  ConectarSoluciones();
  // Being tied to toggled, the handler also answers when the program clears the box, which
  // CargarPlantilla does after a wrong template.
  connect(chkMarcarZonaAtaque_, &QCheckBox::toggled, this, orden(&TfrmMapaKOLV::chkMarcarZonaAtaqueClick));
  connect(btnMarcarVOEnemigos_, &QPushButton::clicked, this, orden(&TfrmMapaKOLV::btnMarcarVOEnemigosClick));
  connect(btnMarcarObstaculosNat_, &QPushButton::clicked, this, orden(&TfrmMapaKOLV::btnMarcarObstaculosNatClick));
  connect(btnMostrarAreaCA_, &QPushButton::clicked, this, orden(&TfrmMapaKOLV::btnMostrarAreaCAClick));
  connect(btnLimpiarMarcasMapa_, &QPushButton::clicked, this, orden(&TfrmMapaKOLV::btnLimpiarMarcasMapaClick));
  connect(btnCargarEventos_, &QPushButton::clicked, this, orden(&TfrmMapaKOLV::btnCargarEventosClick));
  connect(btnDInicio_, &QPushButton::clicked, this, orden(&TfrmMapaKOLV::btnDInicioClick));
  connect(btnDRetroceder_, &QPushButton::clicked, this, orden(&TfrmMapaKOLV::btnDRetrocederClick));
  connect(btnDAvanzar_, &QPushButton::clicked, this, orden(&TfrmMapaKOLV::btnDAvanzarClick));
  connect(btnDFin_, &QPushButton::clicked, this, orden(&TfrmMapaKOLV::btnDFinClick));

  // The map, the scrolling area and the panel around them send the same events, in the map's pixels.
  auto abajo = [this](Qt::MouseButton b, Qt::MouseButtons bs, Qt::KeyboardModifiers s, int x, int y) {
    // Not through Orden, which would end the very stroke that this press begins or that the moves
    // continue. The references captured die with the call, so Comando has to run the function
    // before returning.
    Comando([&] { PanelMapaMouseDown(b, bs, s, x, y); });
  };
  auto mover = [this](Qt::MouseButtons bs, Qt::KeyboardModifiers s, int x, int y) {
    Comando([&] { PanelMapaMouseMove(bs, s, x, y); });
  };
  auto arriba = [this](Qt::MouseButton b, Qt::MouseButtons bs, Qt::KeyboardModifiers s, int x, int y) {
    Comando([&] { PanelMapaMouseUp(b, bs, s, x, y); });
  };
  connect(MapaHEX_, &THexMap::MouseDown, this, abajo);
  connect(MapaHEX_, &THexMap::MouseMove, this, mover);
  connect(MapaHEX_, &THexMap::MouseUp, this, arriba);
  connect(AreaMapa_, &TAreaMapa::MouseDown, this, abajo);
  connect(AreaMapa_, &TAreaMapa::MouseMove, this, mover);
  connect(AreaMapa_, &TAreaMapa::MouseUp, this, arriba);
  // The wheel gives the place under the mouse as anchor, so the zoom can act around it; the two
  // buttons below have no such place and pass only a step of 1 or -1.
  connect(AreaMapa_, &TAreaMapa::Zoom, this, [this](int pasos, QPoint ancla) { Orden([&] { Zoom(pasos, ancla); }); });
  connect(btnAcercar_, &QPushButton::clicked, this, [this] { Orden([this] { Zoom(1); }); });
  connect(btnAlejar_, &QPushButton::clicked, this, [this] { Orden([this] { Zoom(-1); }); });
  // Tells the map which part is visible. As it draws no more than that, a scroll that skipped this
  // call would bring undrawn cells into view, so both bars are connected.
  const auto vista = [this] { MapaHEX_->SetVista(AreaMapa_->Vista()); };
  connect(AreaMapa_->horizontalScrollBar(), &QScrollBar::valueChanged, this, vista);
  connect(AreaMapa_->verticalScrollBar(), &QScrollBar::valueChanged, this, vista);
  connect(PanelMapa_, &TPanelMapa::MouseDown, this, abajo);
  connect(PanelMapa_, &TPanelMapa::MouseMove, this, mover);
  connect(PanelMapa_, &TPanelMapa::MouseUp, this, arriba);

  // Undo and redo end a pending stroke first, like the other commands, so that history does not
  // change in the middle of one.
  connect(accDeshacer_, &QAction::triggered, this, [this] { Orden([this] { doc_.historial.undo(); }); });
  connect(accRehacer_, &QAction::triggered, this, [this] { Orden([this] { doc_.historial.redo(); }); });
}
