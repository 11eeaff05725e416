/*
 * Builds the parameters form at fixed positions, reads its controls into run parameters and runs
 * the chosen algorithm, once or as a series over seeds. The constructor settles the message and
 * file dialogs, creates the controls group by group and then fills in the starting values. A run
 * button leads to Ejecutar, which gets checked parameters from LeerParametros, hands them to
 * EjecutarConProgreso and keeps the number of solutions. Bad input travels as an exception up to
 * Ejecutar, which shows its text. While ejecutando_ is set, neither a second run nor the close
 * button has any effect.
 */
#include "ui/params/ParamsKOLV.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStyle>
#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "model/ErrorUsuario.h"
#include "ui/comun/ConfiguracionPrograma.h"
#include "model/Fichero.h"
#include "ui/params/BotonesAlgoritmos.h"
#include "ui/params/Progreso.h"
#include "run/OpcionesEjecucion.h"
#include "run/Serie.h"
#include "ui/comun/Aplicacion.h"
#include "render/Colores.h"

namespace {

// Blanks around the number are accepted. On a bad text it throws instead of returning a
// substitute, so callers can read field after field without testing each one.
int32_t Entero(const QLineEdit* ed, const char* campo) {
  const QString texto = ed->text();
  // The reader kolv's options share, so that a text runs in the form exactly when it runs there.
  if (const auto v = EnteroDelFormulario(texto.trimmed().toStdString())) return *v;
  // Quotes the text as typed, blanks included, and names the field, since several edits are read
  // in a row.
  throw ErrorUsuario("\"" + texto.toStdString() + "\" no es un número entero válido (" + campo + ")");
}

// An empty reason means that the parameters are accepted; any other text becomes the message the
// user sees.
void Validar(t_algoritmo a, const t_parametros_ejecucion& p) {
  if (const std::string motivo = MotivoRechazo(a, p); !motivo.empty()) throw ErrorUsuario(motivo);
}

// A negative w, the default, takes the width from the text in the label's font, so the parent
// needs its final font before its labels are made.
QLabel* Etiqueta(const QString& texto, const char* nombre, QWidget* padre, int x, int y, int w = -1, int h = 16) {
  auto* l = new QLabel(texto, padre);
  l->setObjectName(nombre);
  if (w < 0) w = l->sizeHint().width();
  l->setGeometry(x, y, w, h);
  return l;
}

QLineEdit* Edicion(const QString& texto, const char* nombre, QWidget* padre, int x, int y, int w, int h = 21) {
  auto* e = new QLineEdit(texto, padre);
  e->setObjectName(nombre);
  e->setGeometry(x, y, w, h);
  return e;
}

// A centred heading on a band of the inactive border colour.
QLabel* Encabezado(const QString& texto, const char* nombre, QWidget* padre, int y) {
  // The band is measured from the parent's present width, so the group box must have its geometry
  // first: GroupBox1, 305 wide, gives a band of 301.
  auto* l = Etiqueta(texto, nombre, padre, 2, y, padre->width() - 4, 16);
  l->setAlignment(Qt::AlignCenter);
  // A child widget does not paint its Window colour by itself; without this the palette change
  // below would not show.
  l->setAutoFillBackground(true);
  QPalette pal = l->palette();
  pal.setColor(QPalette::Window, ColorQt(clInactiveBorder));
  l->setPalette(pal);
  return l;
}

// Returns the pointer with its own type, so a control can be created, named, placed and stored in
// its member in one expression.
template <class T>
T* Control(T* c, const char* nombre, int x, int y, int w, int h) {
  c->setObjectName(nombre);
  c->setGeometry(x, y, w, h);
  return c;
}

}  // namespace

t_dialogo_fichero TfmrParametrosKOLV::dlgAbrirMapa() { return DialogoAbrirMapa(); }

t_dialogo_fichero TfmrParametrosKOLV::dlgAbrirSoluciones() {
  return DialogoFichero("Seleccione un Fichero de Soluciones para Guardar", "Fichero de Soluciones KOLV", "*.sol",
                        false, false);
}

TfmrParametrosKOLV::TfmrParametrosKOLV(QWidget* padre, IMensajes* mensajes, IDialogosFichero* dialogos)
    : QDialog(padre, Qt::Dialog | Qt::FramelessWindowHint) {
  // Makes its own implementation only for an interface that came as null. One that was passed in
  // is used through a plain pointer and not owned, so it must outlive the form.
  if (!mensajes) mensajes_qt_ = std::make_unique<MensajesQt>(this);
  if (!dialogos) dialogos_qt_ = std::make_unique<DialogosFicheroQt>();
  mensajes_ = mensajes ? mensajes : mensajes_qt_.get();
  dialogos_ = dialogos ? dialogos : dialogos_qt_.get();
  setObjectName("fmrParametrosKOLV");
  setWindowTitle("Parámetros del Programa");
  setFixedSize(321, 704);
  // The controls are laid out for a small dialog font.
  QFont letra = font();
  PonerFamiliaDeLetra(letra);
  letra.setPointSize(8);
  // Has to come before CrearControles, because labels without a given width measure their text in
  // the font they inherit at that moment.
  setFont(letra);
  // The controls must exist before FormCreate, which writes into one of them.
  CrearControles();
  FormCreate();
}

TfmrParametrosKOLV::~TfmrParametrosKOLV() = default;

// CrearBotonesEjecucion goes last because it pairs the radio buttons and connects the controls
// that the others create. The order also matters to the keyboard: Qt's tab order follows creation
// unless it is changed.
void TfmrParametrosKOLV::CrearControles() {
  CrearCerrar();
  CrearParametrosGenerales();
  CrearParametrosKOLV();
  CrearDinamismo();
  CrearVariasEjecuciones();
  CrearBotonesEjecucion();
}

void TfmrParametrosKOLV::CrearCerrar() {
  btnCerrar = Control(new QPushButton(this), "btnCerrar", 291, 7, 23, 22);
  btnCerrar->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
  // Push buttons in a QDialog are auto-default, so Enter in an edit could press one of them; here
  // that would close the form.
  btnCerrar->setAutoDefault(false);
  btnCerrar->setToolTip("Cerrar");
}

void TfmrParametrosKOLV::CrearParametrosGenerales() {
  // Positions of the children count from the corner of the group box: the edit at (10, 32) in this
  // box at (8, 28) stands at (18, 60) on the form.
  GroupBox2 = Control(new QGroupBox(" Parámetros Generales ", this), "GroupBox2", 8, 28, 305, 136);
  lblFicheroMapa = Etiqueta("Fichero del Mapa", "lblFicheroMapa", GroupBox2, 10, 16);
  edFicheroMapa = Edicion("", "edFicheroMapa", GroupBox2, 10, 32, 255);
  btnFicheroMapa = Control(new QPushButton("...", GroupBox2), "btnFicheroMapa", 268, 32, 27, 21);
  lblFicheroSoluciones = Etiqueta("Fichero de Soluciones", "lblFicheroSoluciones", GroupBox2, 10, 54);
  edFicheroSoluciones = Edicion("", "edFicheroSoluciones", GroupBox2, 10, 70, 255);
  btnFicheroSoluciones = Control(new QPushButton("...", GroupBox2), "btnFicheroSoluciones", 268, 70, 27, 21);
  lblRecursosCIA = Etiqueta("Límite Recursos Unidad", "lblRecursosCIA", GroupBox2, 10, 93);
  edRecursosCIA = Edicion("2000", "edRecursosCIA", GroupBox2, 10, 109, 130);
  lblSaludCIA = Etiqueta("Límite Salud Unidad", "lblSaludCIA", GroupBox2, 160, 93);
  edSaludCIA = Edicion("1000", "edSaludCIA", GroupBox2, 160, 109, 135);
}

void TfmrParametrosKOLV::CrearParametrosKOLV() {
  GroupBox1 = Control(new QGroupBox(" Parámetros KOLV ", this), "GroupBox1", 8, 166, 305, 346);
  lblNumIteraciones = Etiqueta("Número de Iteraciones", "lblNumIteraciones", GroupBox1, 10, 16);
  edNumIteraciones = Edicion("500", "edNumIteraciones", GroupBox1, 10, 32, 130);
  lblNumHormigas = Etiqueta("Número de Hormigas", "lblNumHormigas", GroupBox1, 160, 16);
  edNumHormigas = Edicion("20", "edNumHormigas", GroupBox1, 160, 32, 135);
  lblBusquedaCamino = Encabezado("Búsqueda de Camino", "lblBusquedaCamino", GroupBox1, 58);
  lblRapido = Etiqueta("+ Rápido", "lblRapido", GroupBox1, 10, 76);
  lblSeguro = Etiqueta("+ Seguro", "lblSeguro", GroupBox1, 215, 76, 80);
  lblSeguro->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  trLH = Control(new QSlider(Qt::Horizontal, GroupBox1), "trLH", 10, 92, 285, 22);
  // The range makes the value a percentage, which trLHChange relies on when it shows 100 - p
  // beside p.
  trLH->setRange(0, 100);
  trLH->setValue(50);
  // Qt's default page step is 10; with 1 a click beside the handle moves the weight by a single
  // point.
  trLH->setPageStep(1);
  trLH->setSingleStep(1);
  trLH->setTickPosition(QSlider::NoTicks);
  lblRapidoSeguro = Etiqueta("", "lblRapidoSeguro", GroupBox1, 10, 114, 285);
  lblRapidoSeguro->setAlignment(Qt::AlignCenter);
  GroupBox3 = Control(new QGroupBox(GroupBox1), "GroupBox3", 10, 132, 285, 28);
  rbtnANTLBD = Control(new QRadioButton("anteponer LBD (FIJO)", GroupBox3), "rbtnANTLBD", 8, 5, 135, 18);
  rbtnPOSLBD = Control(new QRadioButton("posponer LBD (VAR)", GroupBox3), "rbtnPOSLBD", 148, 5, 132, 18);
  rbtnANTLBD->setChecked(true);
  lblTipoSeleccion = Encabezado("Tipo de Selección de Nodo Siguiente", "lblTipoSeleccion", GroupBox1, 164);
  rbtnRT = Control(new QRadioButton("Regla de Transición", GroupBox1), "rbtnRT", 10, 182, 145, 18);
  rbtnRD = Control(new QRadioButton("Ruleta de Dominancia", GroupBox1), "rbtnRD", 160, 182, 140, 18);
  rbtnRT->setChecked(true);
  lblMejoraSoluciones = Encabezado("Mejora de Soluciones", "lblMejoraSoluciones", GroupBox1, 204);
  chkBL = Control(new QCheckBox("Búsqueda Local", GroupBox1), "chkBL", 10, 224, 115, 18);
  edIteracsBL = Edicion("10", "edIteracsBL", GroupBox1, 120, 222, 36);
  lblIteracionesBL = Etiqueta("iteraciones", "lblIteracionesBL", GroupBox1, 162, 225);
  chkRefinarSols = Control(new QCheckBox("Refinar Soluciones Finales", GroupBox1), "chkRefinarSols", 10, 248, 200, 18);
  chkRefinarSols->setChecked(true);
  lblTmpoLimite = Etiqueta("Tpo Límite", "lblTmpoLimite", GroupBox1, 10, 273);
  edTmpoLimite = Edicion("0", "edTmpoLimite", GroupBox1, 120, 270, 36);
  lblSegs = Etiqueta("segs", "lblSegs", GroupBox1, 162, 273);
  lblZVO = Etiqueta("Zona Vista/Oculta", "lblZVO", GroupBox1, 10, 298);
  edDistanciaZVO = Edicion("0", "edDistanciaZVO", GroupBox1, 120, 295, 36);
  lblRadioZVO = Etiqueta("Capac. Adquisic. Unidad", "lblRadioZVO", GroupBox1, 162, 291);
  lblRadioZVO2 = Etiqueta("     (radio en celdas)", "lblRadioZVO2", GroupBox1, 162, 305);
  lblSemilla = Etiqueta("Semilla Aleats", "lblSemilla", GroupBox1, 10, 323);
  edSemilla = Edicion("7777", "edSemilla", GroupBox1, 120, 320, 80);
  edTmpoLimite->setEnabled(false);
  // Only the starting state: FormActivate enables the edit when there are no enemies. A disabled
  // edit keeps its text, and LeerParametros reads this one either way.
  edDistanciaZVO->setEnabled(false);
}

void TfmrParametrosKOLV::CrearDinamismo() {
  grboxDinamismo = Control(new QGroupBox(" Dinamismo ", this), "grboxDinamismo", 8, 514, 305, 56);
  rbtnEnemConocido =
      Control(new QRadioButton("Enemigos Conocidos (si existen)", grboxDinamismo), "rbtnEnemConocido", 10, 16, 230, 18);
  rbtnBuscarEnemigo = Control(new QRadioButton("Buscar Enemigo", grboxDinamismo), "rbtnBuscarEnemigo", 10, 34, 120, 18);
  rbtnEnemConocido->setChecked(true);
  lblCada = Etiqueta("cada", "lblCada", grboxDinamismo, 140, 35);
  edPasosBusquedaEnemigos = Edicion("1", "edPasosBusquedaEnemigos", grboxDinamismo, 172, 33, 34);
  lblPasos = Etiqueta("pasos", "lblPasos", grboxDinamismo, 212, 35);
  // Disabled controls still supply values: LeerParametros reads the radio button and the steps for
  // the colony algorithms, which get known enemies and 1 step from these starting values.
  for (QWidget* w :
       std::initializer_list<QWidget*>{rbtnEnemConocido, rbtnBuscarEnemigo, lblCada, edPasosBusquedaEnemigos, lblPasos})
    w->setEnabled(false);
  grboxDinamismo->setEnabled(false);
}

void TfmrParametrosKOLV::CrearVariasEjecuciones() {
  grboxVariasEjecuciones =
      Control(new QGroupBox("                         Varias Ejecuciones (SEMILLA)                       ", this),
              "grboxVariasEjecuciones", 8, 574, 305, 54);
  lblInicial = Etiqueta("inicial", "lblInicial", grboxVariasEjecuciones, 10, 15);
  edSemillaIni = Edicion("1", "edSemillaIni", grboxVariasEjecuciones, 10, 29, 90);
  lblFinal = Etiqueta("final", "lblFinal", grboxVariasEjecuciones, 107, 15);
  edSemillaFin = Edicion("30", "edSemillaFin", grboxVariasEjecuciones, 107, 29, 90);
  lblIncremento = Etiqueta("incremento", "lblIncremento", grboxVariasEjecuciones, 204, 15);
  edSemillaInc = Edicion("1", "edSemillaInc", grboxVariasEjecuciones, 204, 29, 90);
  // Set into the frame of the group, outside it so that it stays usable while the group is disabled.
  chkVariasEjecuciones = Control(new QCheckBox(this), "chkVariasEjecuciones", 22, 573, 18, 16);
  // The box covers y from 573 to 588 and the group starts at 574, so they overlap and the box must
  // lie on top to be seen and clicked.
  chkVariasEjecuciones->raise();
  // Must match the unticked box, because the constructor does not call chkVariasEjecucionesClick.
  // The list is the same as the one there, and a control added to one belongs in both.
  for (QWidget* w : std::initializer_list<QWidget*>{grboxVariasEjecuciones, edSemillaIni, lblInicial, edSemillaFin,
                                                    lblFinal, edSemillaInc, lblIncremento})
    w->setEnabled(false);
}

void TfmrParametrosKOLV::CrearBotonesEjecucion() {
  // A radio pair of its own; sibling pairs nested in one group box would otherwise interfere.
  for (auto [a, b] :
       {std::pair{rbtnANTLBD, rbtnPOSLBD}, std::pair{rbtnRT, rbtnRD}, std::pair{rbtnEnemConocido, rbtnBuscarEnemigo}}) {
    // A QButtonGroup is exclusive by default and does not own its buttons; the form, as parent,
    // deletes the group.
    auto* g = new QButtonGroup(this);
    g->addButton(a);
    g->addButton(b);
  }

  // One run button per algorithm of the table, created in reading order, which is their tab order.
  std::vector<const t_fila_algoritmo*> filas;
  // Pointers to the rows, not copies, so the table has to stay in place until the buttons are
  // made.
  for (const t_fila_algoritmo& f : TablaAlgoritmos()) filas.push_back(&f);
  // Orders by y and then by x. For the positions in the button table this gives KOLV, monoKOLV and
  // MOACS at y 636, then KOLV 4, GreedyMO and BiAnt at y 666.
  std::stable_sort(filas.begin(), filas.end(), [](const t_fila_algoritmo* a, const t_fila_algoritmo* b) {
    const t_boton_formulario &x = BotonAlgoritmo(a->algoritmo), &y = BotonAlgoritmo(b->algoritmo);
    return std::pair(x.y, x.x) < std::pair(y.y, y.x);
  });
  for (const t_fila_algoritmo* f : filas) {
    const t_boton_formulario& b = BotonAlgoritmo(f->algoritmo);
    QPushButton* boton = Control(new QPushButton(b.texto, this), b.nombre, b.x, b.y, b.ancho, b.alto);
    if (b.negrita) {
      QFont letra = boton->font();
      letra.setBold(true);
      boton->setFont(letra);
    }
    boton->setAutoDefault(false);
    botones_[f->algoritmo] = boton;
    // The algorithm is copied into the lambda because f is gone when the click comes; the button
    // is then looked up in botones_, which was filled just above.
    connect(boton, &QPushButton::clicked, this, [this, a = f->algoritmo] { Ejecutar(a, botones_.at(a)); });
  }
  // The named members point to the same buttons as the map. at() throws if the algorithm table
  // lacks one of the six, so a missing row shows at construction and not at the first click.
  btnEjecutarKOLV = botones_.at(t_algoritmo::KOLV);
  btnEjecutarKOLVmono = botones_.at(t_algoritmo::monoKOLV);
  btnEjecutarMOACS = botones_.at(t_algoritmo::MOACS);
  btnEjecutarKOLV4 = botones_.at(t_algoritmo::KOLV4);
  btnEjecutarGreedy = botones_.at(t_algoritmo::GreedyMO);
  btnEjecutarBiAnt = botones_.at(t_algoritmo::BiAnt);
  chkDatosEstadisticas = Control(new QCheckBox("Dat Estadisticas", this), "chkDatosEstadisticas", 216, 640, 100, 18);
  // Close to the form's frame: the caption needs all the room there is.
  chkDatosEstadisticas->setStyleSheet("QCheckBox { spacing: 2px; }");
  // It stands at the end of the first row of buttons and is reached from there.
  setTabOrder(btnEjecutarMOACS, chkDatosEstadisticas);
  btnVariasItKOLV = Control(new QPushButton("Ej. Varias IT KOLV", this), "btnVariasItKOLV", 218, 666, 95, 25);
  btnVariasItKOLV->setEnabled(false);
  for (QPushButton* b : {btnVariasItKOLV, btnFicheroMapa, btnFicheroSoluciones}) b->setAutoDefault(false);

  connect(btnCerrar, &QPushButton::clicked, this, &TfmrParametrosKOLV::btnCerrarClick);
  connect(btnFicheroMapa, &QPushButton::clicked, this, &TfmrParametrosKOLV::btnFicheroMapaClick);
  connect(btnFicheroSoluciones, &QPushButton::clicked, this, &TfmrParametrosKOLV::btnFicheroSolucionesClick);
  connect(trLH, &QSlider::valueChanged, this, &TfmrParametrosKOLV::trLHChange);
  connect(chkBL, &QCheckBox::toggled, this, &TfmrParametrosKOLV::chkBLClick);
  connect(chkVariasEjecuciones, &QCheckBox::toggled, this, &TfmrParametrosKOLV::chkVariasEjecucionesClick);

  // The slider got its value before the signals were connected and chkBL has not been toggled, so
  // neither slot has run yet. Without these calls the percentages would be blank and the local
  // search iterations would be enabled beside an unticked box.
  trLHChange();
  chkBLClick();
}

void TfmrParametrosKOLV::FormCreate() {
  NumSoluciones = 0;
  FicheroSoluciones.clear();
  // Replaces the 0 the edit was created with by the configured radius.
  edDistanciaZVO->setText(QString::number(Configuracion().capacidad_adquisicion_unidad));
}

// Runs when the form is shown and again at each activation, so it has to bear repetition. The
// solutions file is derived from the map only while none is set, which keeps a file chosen by the
// user when the form comes back to the front.
void TfmrParametrosKOLV::FormActivate() {
  if (FicheroSoluciones.isEmpty()) {
    edFicheroSoluciones->setText(QString::fromStdString(CambiarExtension(edFicheroMapa->text().toStdString(), ".sol")));
    FicheroSoluciones = edFicheroSoluciones->text();
  }
  // Set again each time, so that a change of HayEnemigos made while the form was in the background
  // takes effect here.
  for (QWidget* w : std::initializer_list<QWidget*>{lblZVO, lblRadioZVO, lblRadioZVO2, edDistanciaZVO})
    w->setEnabled(!HayEnemigos);
}

// The event still goes on to QDialog, which needs it for its own handling.
bool TfmrParametrosKOLV::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) FormActivate();
  return QDialog::event(e);
}

// Activation may come late or not at all on some platforms; the form must be ready once shown.
void TfmrParametrosKOLV::showEvent(QShowEvent* e) {
  FormActivate();
  QDialog::showEvent(e);
}

// The window has no system frame, so the form draws its own border.
void TfmrParametrosKOLV::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QPen pen(palette().color(QPalette::WindowText));
  pen.setWidth(5);
  pen.setJoinStyle(Qt::MiterJoin);
  p.setPen(pen);
  // Keeps the 5 pixel pen whole inside the window: at width 321 the outline runs from x = 2 to
  // 318, and 2 pixels more on each side cover 0 to 320. With no adjustment part of the line would
  // be clipped.
  p.drawRect(rect().adjusted(2, 2, -3, -3));
}

// The left figure belongs to the fast end and the right one to the safe end: a slider at 30 shows
// 70% and 30%.
void TfmrParametrosKOLV::trLHChange() {
  const int p = trLH->value();
  lblRapidoSeguro->setText(QString("[ %1%  |  %2% ]").arg(100 - p).arg(p));
}

void TfmrParametrosKOLV::chkBLClick() {
  const bool on = chkBL->isChecked();
  edIteracsBL->setEnabled(on);
  lblIteracionesBL->setEnabled(on);
}

// Switches between the single seed and the range of seeds, so that just one of the two can be
// edited. The check box itself is no child of the group and is not in the list, or it could not be
// ticked again.
void TfmrParametrosKOLV::chkVariasEjecucionesClick() {
  const bool on = chkVariasEjecuciones->isChecked();
  for (QWidget* w : std::initializer_list<QWidget*>{grboxVariasEjecuciones, edSemillaIni, lblInicial, edSemillaFin,
                                                    lblFinal, edSemillaInc, lblIncremento})
    w->setEnabled(on);
  edSemilla->setEnabled(!on);
  lblSemilla->setEnabled(!on);
}

void TfmrParametrosKOLV::btnFicheroMapaClick() {
  t_dialogo_fichero d = dlgAbrirMapa();
  d.carpeta = QDir::currentPath();
  const auto elegido = dialogos_->Elegir(this, d);
  // A cancelled dialog changes neither the edits nor FicheroSoluciones.
  if (!elegido) return;
  edFicheroMapa->setText(*elegido);
  // Choosing a map also replaces a solutions file chosen earlier, so a different output has to be
  // picked after the map. The edit and FicheroSoluciones are set together to keep them equal.
  edFicheroSoluciones->setText(QString::fromStdString(CambiarExtension(elegido->toStdString(), ".sol")));
  FicheroSoluciones = edFicheroSoluciones->text();
}

void TfmrParametrosKOLV::btnFicheroSolucionesClick() {
  t_dialogo_fichero d = dlgAbrirSoluciones();
  d.carpeta = QDir::currentPath();
  const auto elegido = dialogos_->Elegir(this, d);
  if (!elegido) return;
  edFicheroSoluciones->setText(*elegido);
  FicheroSoluciones = *elegido;
}

void TfmrParametrosKOLV::btnCerrarClick() {
  // Ejecutar still uses the form and its button when a run returns, so the form stays open until
  // then.
  if (!ejecutando_) reject();
}

// These go the same way as a click on the button, so the running flag and the error messages are
// handled alike.
void TfmrParametrosKOLV::btnEjecutarKOLVClick() { Ejecutar(t_algoritmo::KOLV, btnEjecutarKOLV); }
void TfmrParametrosKOLV::btnEjecutarKOLV4Click() { Ejecutar(t_algoritmo::KOLV4, btnEjecutarKOLV4); }
void TfmrParametrosKOLV::btnEjecutarKOLVmonoClick() { Ejecutar(t_algoritmo::monoKOLV, btnEjecutarKOLVmono); }
void TfmrParametrosKOLV::btnEjecutarGreedyClick() { Ejecutar(t_algoritmo::GreedyMO, btnEjecutarGreedy); }
void TfmrParametrosKOLV::btnEjecutarMOACSClick() { Ejecutar(t_algoritmo::MOACS, btnEjecutarMOACS); }
void TfmrParametrosKOLV::btnEjecutarBiAntClick() { Ejecutar(t_algoritmo::BiAnt, btnEjecutarBiAnt); }

// Throws at the first field that cannot be read, so the order of reading decides which error the
// user sees. With semilla_del_formulario false the seed edit is not read at all: the caller sets
// the seed of each run, and a bad text in that disabled edit cannot stop a series.
t_parametros_ejecucion TfmrParametrosKOLV::LeerParametros(t_algoritmo a, bool semilla_del_formulario) {
  t_parametros_ejecucion p;
  p.fichero_mapa = edFicheroMapa->text().toStdString();
  if (p.fichero_mapa.empty()) throw ErrorUsuario("Debe indicar el fichero de mapa que se va a ejecutar");
  p.lambda = LambdaDeBarra(trLH->value());
  p.refinar = chkRefinarSols->isChecked();
  p.fichero_soluciones = FicheroSoluciones.toStdString();
  p.varias_ejecuciones = chkVariasEjecuciones->isChecked();
  p.estadisticas = chkDatosEstadisticas->isChecked();
  // Algorithms that are not colonies take fewer fields, so a bad number of ants, for example, does
  // not keep them from running.
  if (!FilaAlgoritmo(a).colonia) {
    // In the order of that driver's parameters.
    p.radio_zvo = Entero(edDistanciaZVO, "Zona Vista/Oculta");
    p.num_iteraciones = Entero(edNumIteraciones, "Número de Iteraciones");
    p.salud_unidad = Entero(edSaludCIA, "Límite Salud Unidad");
    p.recursos_unidad = Entero(edRecursosCIA, "Límite Recursos Unidad");
    if (semilla_del_formulario) p.semilla = Entero(edSemilla, "Semilla Aleats");
  } else {
    p.orden_lambda = rbtnANTLBD->isChecked() ? "aLBD" : "pLBD";
    p.radio_zvo = Entero(edDistanciaZVO, "Zona Vista/Oculta");
    p.regla = rbtnRT->isChecked() ? "RT" : "RD";
    p.salud_unidad = Entero(edSaludCIA, "Límite Salud Unidad");
    p.recursos_unidad = Entero(edRecursosCIA, "Límite Recursos Unidad");
    p.num_iteraciones = Entero(edNumIteraciones, "Número de Iteraciones");
    p.num_hormigas = Entero(edNumHormigas, "Número de Hormigas");
    p.busqueda_local = chkBL->isChecked();
    // Read even when the local search is off, so the edit must hold an integer in either case.
    p.iteraciones_bl = Entero(edIteracsBL, "iteraciones de la Búsqueda Local");
    if (semilla_del_formulario) p.semilla = Entero(edSemilla, "Semilla Aleats");
    p.enemigos_conocidos = rbtnEnemConocido->isChecked();
    p.pasos_busqueda_enemigos = Entero(edPasosBusquedaEnemigos, "pasos de búsqueda de enemigos");
  }
  // Comes after all the fields, because the check takes the complete set of parameters together
  // with the algorithm.
  Validar(a, p);
  return p;
}

// Reads the settings without map, output file or seed, and keeps the slider's position itself
// instead of the lambda made from it. It checks only that the fields are integers; a bad one
// throws ErrorUsuario, which the caller has to handle.
t_opciones_ejecucion TfmrParametrosKOLV::OpcionesFormulario() const {
  t_opciones_ejecucion o;
  o.barra = trLH->value();
  o.regla = rbtnRT->isChecked() ? "RT" : "RD";
  o.orden = rbtnANTLBD->isChecked() ? "aLBD" : "pLBD";
  o.salud = Entero(edSaludCIA, "Límite Salud Unidad");
  o.recursos = Entero(edRecursosCIA, "Límite Recursos Unidad");
  o.iteraciones = Entero(edNumIteraciones, "Número de Iteraciones");
  o.hormigas = Entero(edNumHormigas, "Número de Hormigas");
  // Unlike in LeerParametros, the edit is read only when the box is ticked; otherwise
  // busqueda_local keeps its default.
  if (chkBL->isChecked()) o.busqueda_local = Entero(edIteracsBL, "iteraciones de la Búsqueda Local");
  o.sin_refinar = !chkRefinarSols->isChecked();
  o.radio_zvo = Entero(edDistanciaZVO, "Zona Vista/Oculta");
  return o;
}

void TfmrParametrosKOLV::Ejecutar(t_algoritmo a, QPushButton* boton) {
  // Covers all the run buttons, while only the pressed one is disabled below.
  if (ejecutando_) return;
  ejecutando_ = true;
  boton->setEnabled(false);
  // Restores the button and the flag on every way out. It is declared before the try block, so it
  // acts after the handler: while an error message is on show the form still counts as running.
  struct t_al_salir {
    TfmrParametrosKOLV* f;
    QPushButton* b;
    ~t_al_salir() {
      b->setEnabled(true);
      f->ejecutando_ = false;
    }
  } al_salir{this, boton};

  // Unreadable fields, rejected parameters and other standard exceptions end as a message, since
  // an exception must not escape from a Qt slot.
  try {
    if (!chkVariasEjecuciones->isChecked()) {
      const t_parametros_ejecucion p = LeerParametros(a, true);
      ComprobarSalidaDistinta(p.fichero_soluciones, {p.fichero_mapa});
      const t_resultado_ejecuciones r = EjecutarConProgreso(
          this, a, Configuracion(), Legado, 1, false, [p](int64_t) { return p; }, *mensajes_);
      // A run that did not finish leaves the count of the previous one in place.
      if (r.terminadas > 0) NumSoluciones = r.ultimo_resultado;
      // An error takes precedence over a cancellation, and a run that ends well shows no message
      // here.
      if (!r.error.empty())
        mensajes_->Mostrar(r.error);
      else if (r.cancelada)
        mensajes_->Mostrar("Ejecución cancelada");
      return;
    }

    const int32_t ini = Entero(edSemillaIni, "inicial");
    const int32_t fin = Entero(edSemillaFin, "final");
    const int32_t inc = Entero(edSemillaInc, "incremento");
    // The iterations and ants go into the labels as typed, not as parsed numbers; with the local
    // search on and 10 iterations the search part is ",BL(10)".
    t_textos_serie t;
    t.regla = rbtnRT->isChecked() ? "RT" : "RD";
    t.busqueda = chkBL->isChecked() ? ",BL(" + edIteracsBL->text().toStdString() + ")" : "";
    t.iteraciones = edNumIteraciones->text().toStdString();
    t.hormigas = edNumHormigas->text().toStdString();
    t.peso = EtiquetaPeso(trLH->value());
    t.orden = rbtnANTLBD->isChecked() ? "aLBD" : "pLBD";
    const std::string base = edFicheroSoluciones->text().toStdString();
    const int64_t total = NumeroEjecucionesSerie(ini, fin);

    t_resultado_ejecuciones r;
    // With nothing to run the form's parameters are not read, and r keeps its initial state for
    // the messages below.
    if (total > 0) {
      // Nothing on the form can change between the runs of a series, so reading it once is
      // reading it before each run.
      const t_parametros_ejecucion p = LeerParametros(a, false);
      // Works from copies and depends only on k, reading no control, so run k gets the same seed
      // and file whatever the order or the thread in which it is asked for.
      auto ejecucion = [p, t, base, a, ini, inc](int64_t k) {
        t_parametros_ejecucion q = p;
        q.semilla = SemillaSerie(ini, inc, k);
        q.fichero_soluciones = FicheroSerie(base, EtiquetaSerie(a, t, q.semilla));
        return q;
      };
      r = EjecutarConProgreso(this, a, Configuracion(), Legado, total, true, ejecucion, *mensajes_, HilosSerie);
      // Calls the same function again to get the file of the last run started: after 3 starts that
      // is ejecucion(2). The edit keeps the base name, so another series builds its names from
      // that and not from an already labelled one.
      if (r.iniciadas > 0) FicheroSoluciones = QString::fromStdString(ejecucion(r.iniciadas - 1).fichero_soluciones);
      if (r.terminadas > 0) NumSoluciones = r.ultimo_resultado;
    }
    if (!r.error.empty()) {
      mensajes_->Mostrar(r.error);
      return;
    }
    // A series that is not stopped by an error ends with a message in either case, unlike a single
    // run.
    mensajes_->Mostrar(r.cancelada ? "Ejecuciones canceladas" : "FIN de Ejecuciones");
  } catch (const std::exception& e) { mensajes_->Mostrar(TextoError(e)); }
}
