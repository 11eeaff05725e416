/*
 * Compares algorithms on one saved map: each ticked algorithm is combined with each row of the
 * table into a campaign, which is written beside the map, run, analysed and shown as tables and
 * pictures. Ejecutar checks and writes the campaign on the window's thread and then starts hilo_,
 * which runs it and, if it completes, calls Analizar. The worker touches no widget: it leaves
 * progress and results in members, Vigilar polls them from a timer, and Terminar joins the thread
 * before reading the results. A joinable hilo_ means "busy", and starting, cancelling and closing
 * all depend on it.
 */
#include "ui/main/VentanaComparar.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <filesystem>

#include "analysis/AnalisisCampana.h"
#include "model/Configuracion.h"
#include "model/Fichero.h"
#include "model/Formato.h"
#include "model/Mensajes.h"
#include "model/Version.h"
#include "plots/GraficosCampana.h"
#include "run/ManifiestoAnalisis.h"
#include "run/CampanaEjecucion.h"
#include "run/CampanaTexto.h"

namespace {

// The columns of a configuration row.
enum { COL_NOMBRE, COL_ITERACIONES, COL_HORMIGAS, COL_BARRA, COL_REGLA, COL_ORDEN, COL_BL, NUM_COLUMNAS };

// Sets the order of the check boxes and of the configurations in the campaign. CrearControles
// makes one box per entry, which is why Configuraciones can look each one up with at().
constexpr t_algoritmo ALGORITMOS[] = {t_algoritmo::KOLV,     t_algoritmo::KOLV4, t_algoritmo::monoKOLV,
                                      t_algoritmo::GreedyMO, t_algoritmo::MOACS, t_algoritmo::BiAnt};

// Reads a whole number from a cell or throws ErrorES with a text meant for the user. The row is
// given as people count it: row 0 is reported as "configuración 1". A missing cell is read as
// empty text.
int32_t EnteroDeCasilla(const QTableWidget* t, int fila, int columna, const char* campo) {
  const QString texto = t->item(fila, columna) ? t->item(fila, columna)->text() : QString();
  if (const auto v = EnteroDelFormulario(texto.trimmed().toStdString())) return *v;
  throw ErrorES("\"" + texto.toStdString() + "\" no es un número entero válido (" + campo + ", configuración " +
                std::to_string(fila + 1) + ")");
}

QString TextoDeCasilla(const QTableWidget* t, int fila, int columna) {
  return t->item(fila, columna) ? t->item(fila, columna)->text().trimmed() : QString();
}

// A configuration name as a campaign section takes it: letters, digits, - and _.
std::string NombreDeSeccion(const QString& texto) {
  std::string r;
  for (const QChar c : texto) {
    // Only ASCII passes, so the cast to char loses nothing. A run of other characters becomes one
    // underscore, and none is added at the start: "Mi conf (2)" gives "Mi_conf_2_", and a name
    // made only of such characters gives an empty text.
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_')
      r += char(c.unicode());
    else if (!r.empty() && r.back() != '_')
      r += '_';
  }
  return r;
}

// The analysis's warnings, shown under the results.
class MensajesLista : public IMensajes {
 public:
  // Collects instead of showing, because the analysis runs on the worker thread, where no message
  // box may be opened.
  void Mostrar(const std::string& texto) override { textos.push_back(texto); }
  std::vector<std::string> textos;
};

}  // namespace

TfrmCompararAlgoritmos::TfrmCompararAlgoritmos(QWidget* padre, const QString& mapa, const t_opciones_ejecucion& base,
                                               IMensajes& mensajes)
    : QDialog(padre), mensajes_(mensajes), mapa_(QFileInfo(mapa).absoluteFilePath()) {
  setObjectName("frmCompararAlgoritmos");
  setWindowTitle("Comparar algoritmos");
  // The controls must exist before the lines below fill the table, tick boxes and set labels.
  CrearControles();
  AnadirConfiguracion("formulario", base);
  for (t_algoritmo a : {t_algoritmo::KOLV, t_algoritmo::MOACS}) chkAlgoritmos[a]->setChecked(true);
  const QFileInfo info(mapa_);
  // Both names derive from the map's, minus its last extension only: "valle.v2.txt" gives
  // "valle.v2.comparacion.ini" and the folder "valle.v2.comparacion" in the same directory.
  // Comparing the same map again therefore uses the same file and folder.
  fichero_campana_ = info.absolutePath() + "/" + info.completeBaseName() + ".comparacion.ini";
  carpeta_salida_ = info.absolutePath() + "/" + info.completeBaseName() + ".comparacion";
  lblMapa->setText("Mapa: " + mapa_ + "\nCampaña: " + fichero_campana_);
  // Held as a function so that it can be replaced and the report "opened" without starting another
  // program.
  Abrir = [](const QUrl& url) { QDesktopServices::openUrl(url); };
  // Only the interval is set here; the timer runs from Ejecutar to Terminar.
  reloj_.setInterval(100);
  connect(&reloj_, &QTimer::timeout, this, &TfrmCompararAlgoritmos::Vigilar);
  Habilitar(false);
}

// The worker uses this object, and destroying a std::thread that is still joinable ends the
// program, so the destructor asks it to stop and waits. If the analysis has begun, the wait lasts
// until it finishes.
TfrmCompararAlgoritmos::~TfrmCompararAlgoritmos() {
  seguir_ = false;
  if (hilo_.joinable()) hilo_.join();
}

void TfrmCompararAlgoritmos::CrearControles() {
  auto* raiz = new QVBoxLayout(this);
  lblMapa = new QLabel(this);
  lblMapa->setObjectName("lblMapa");
  lblMapa->setTextInteractionFlags(Qt::TextSelectableByMouse);
  raiz->addWidget(lblMapa);

  auto* grupo = new QGroupBox("Algoritmos", this);
  grupo->setObjectName("grbxAlgoritmos");
  auto* fila_alg = new QHBoxLayout(grupo);
  for (t_algoritmo a : ALGORITMOS) {
    auto* c = new QCheckBox(NombreAlgoritmo(a), grupo);
    c->setObjectName(QString("chk") + NombreAlgoritmo(a));
    chkAlgoritmos[a] = c;
    fila_alg->addWidget(c);
  }
  raiz->addWidget(grupo);

  auto* grupo_conf = new QGroupBox("Configuraciones (cada algoritmo elegido con cada una)", this);
  grupo_conf->setObjectName("grbxConfiguraciones");
  auto* caja_conf = new QVBoxLayout(grupo_conf);
  tblConfiguraciones = new QTableWidget(0, NUM_COLUMNAS, grupo_conf);
  tblConfiguraciones->setObjectName("tblConfiguraciones");
  tblConfiguraciones->setHorizontalHeaderLabels(
      {"Nombre", "Iteraciones", "Hormigas", "Rapidez-Seguridad", "Regla", "Orden λ", "Búsqueda local"});
  tblConfiguraciones->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  tblConfiguraciones->setMinimumHeight(110);
  caja_conf->addWidget(tblConfiguraciones);
  auto* botones_conf = new QHBoxLayout;
  btnAnadirConfiguracion = new QPushButton("Añadir configuración", grupo_conf);
  btnAnadirConfiguracion->setObjectName("btnAnadirConfiguracion");
  btnQuitarConfiguracion = new QPushButton("Quitar configuración", grupo_conf);
  btnQuitarConfiguracion->setObjectName("btnQuitarConfiguracion");
  botones_conf->addWidget(btnAnadirConfiguracion);
  botones_conf->addWidget(btnQuitarConfiguracion);
  botones_conf->addStretch();
  caja_conf->addLayout(botones_conf);
  raiz->addWidget(grupo_conf);

  auto* fila_ej = new QHBoxLayout;
  fila_ej->addWidget(new QLabel("Semillas:", this));
  edSemillas = new QLineEdit("1-10", this);
  edSemillas->setObjectName("edSemillas");
  edSemillas->setToolTip("a-b, a-b/paso o una lista 1,5,9");
  fila_ej->addWidget(edSemillas);
  fila_ej->addWidget(new QLabel("Hilos:", this));
  spHilos = new QSpinBox(this);
  spHilos->setObjectName("spHilos");
  // 0 is the minimum, and a spin box shows its special text at the minimum: the user reads "uno
  // por núcleo" while the campaign receives 0.
  spHilos->setRange(0, 4096);
  spHilos->setSpecialValueText("uno por núcleo");
  fila_ej->addWidget(spHilos);
  btnEjecutarComparacion = new QPushButton("Ejecutar comparación", this);
  btnEjecutarComparacion->setObjectName("btnEjecutarComparacion");
  btnCancelarComparacion = new QPushButton("Cancelar", this);
  btnCancelarComparacion->setObjectName("btnCancelarComparacion");
  fila_ej->addWidget(btnEjecutarComparacion);
  fila_ej->addWidget(btnCancelarComparacion);
  raiz->addLayout(fila_ej);

  pbProgreso = new QProgressBar(this);
  pbProgreso->setObjectName("pbProgreso");
  pbProgreso->setFormat("%v de %m ejecuciones");
  // An empty bar until the total is known; a range of 0 to 0 would show Qt's moving "busy" bar
  // instead.
  pbProgreso->setRange(0, 1);
  pbProgreso->setValue(0);
  raiz->addWidget(pbProgreso);
  lblEstado = new QLabel(this);
  lblEstado->setObjectName("lblEstado");
  lblEstado->setWordWrap(true);
  raiz->addWidget(lblEstado);

  tabResultados = new QTabWidget(this);
  tabResultados->setObjectName("tabResultados");
  tblIndicadores = new QTableWidget(tabResultados);
  tblIndicadores->setObjectName("tblIndicadores");
  tblIndicadores->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tabResultados->addTab(tblIndicadores, "Indicadores");
  auto* area_cajas = new QScrollArea(tabResultados);
  panelCajas = new QWidget;
  panelCajas->setObjectName("panelCajas");
  // The layout attaches itself to the panel; MostrarResultados later fills it with one label per
  // diagram.
  new QVBoxLayout(panelCajas);
  // The scroll area takes ownership of the panel, which was created without a parent.
  area_cajas->setWidget(panelCajas);
  area_cajas->setWidgetResizable(true);
  tabResultados->addTab(area_cajas, "Diagramas de cajas");
  auto* area_sup = new QScrollArea(tabResultados);
  lblSuperficies = new QLabel;
  lblSuperficies->setObjectName("lblSuperficies");
  area_sup->setWidget(lblSuperficies);
  area_sup->setWidgetResizable(true);
  tabResultados->addTab(area_sup, "Superficies de alcance");
  raiz->addWidget(tabResultados, 1);

  auto* fila_fin = new QHBoxLayout;
  btnAbrirInforme = new QPushButton("Abrir informe de la campaña", this);
  btnAbrirInforme->setObjectName("btnAbrirInforme");
  btnCerrarComparacion = new QPushButton("Cerrar", this);
  btnCerrarComparacion->setObjectName("btnCerrarComparacion");
  fila_fin->addWidget(btnAbrirInforme);
  fila_fin->addStretch();
  fila_fin->addWidget(btnCerrarComparacion);
  raiz->addLayout(fila_fin);
  // Buttons in a QDialog are auto-default, so pressing Enter in the seeds box would click one of
  // them. Being last, this loop reaches every button created above.
  for (QPushButton* b : findChildren<QPushButton*>()) b->setAutoDefault(false);
  resize(900, 720);

  connect(btnAnadirConfiguracion, &QPushButton::clicked, this, [this] {
    const int n = tblConfiguraciones->rowCount();
    t_opciones_ejecucion o;
    if (n > 0) {
      // A copy of the last row to change.
      tblConfiguraciones->insertRow(n);
      for (int c = 0; c < NUM_COLUMNAS; ++c)
        tblConfiguraciones->setItem(n, c, new QTableWidgetItem(TextoDeCasilla(tblConfiguraciones, n - 1, c)));
      // Named by position: the row added after a single one is "conf2".
      tblConfiguraciones->item(n, COL_NOMBRE)->setText(QString("conf%1").arg(n + 1));
    } else {
      AnadirConfiguracion("conf1", o);
    }
  });
  connect(btnQuitarConfiguracion, &QPushButton::clicked, this, [this] {
    const int fila = tblConfiguraciones->currentRow();
    // With no current row the last one goes. In an empty table the index is -1, which removeRow
    // ignores.
    tblConfiguraciones->removeRow(fila >= 0 ? fila : tblConfiguraciones->rowCount() - 1);
  });
  connect(btnEjecutarComparacion, &QPushButton::clicked, this, &TfrmCompararAlgoritmos::Ejecutar);
  connect(btnCancelarComparacion, &QPushButton::clicked, this, &TfrmCompararAlgoritmos::Cancelar);
  connect(btnAbrirInforme, &QPushButton::clicked, this, &TfrmCompararAlgoritmos::AbrirInforme);
  // Closing goes through reject, so the button follows the same rule as Esc while a campaign runs.
  connect(btnCerrarComparacion, &QPushButton::clicked, this, &TfrmCompararAlgoritmos::reject);
}

// Adds a row holding the options. Those with a column become editable text; the others travel
// hidden in the name cell, where Configuraciones picks them up.
void TfrmCompararAlgoritmos::AnadirConfiguracion(const QString& nombre, const t_opciones_ejecucion& o) {
  const int n = tblConfiguraciones->rowCount();
  tblConfiguraciones->insertRow(n);
  // The order must be that of the COL_ constants, since the position in this array is the column.
  // An unset local search is shown as an empty cell.
  const QString textos[NUM_COLUMNAS] = {nombre,
                                        QString::number(o.iteraciones),
                                        QString::number(o.hormigas),
                                        QString::number(o.barra),
                                        QString::fromStdString(o.regla),
                                        QString::fromStdString(o.orden),
                                        o.busqueda_local ? QString::number(*o.busqueda_local) : QString()};
  for (int c = 0; c < NUM_COLUMNAS; ++c) tblConfiguraciones->setItem(n, c, new QTableWidgetItem(textos[c]));
  // What the table does not show comes from the form as it is.
  tblConfiguraciones->item(n, COL_NOMBRE)->setData(Qt::UserRole + 0, o.salud);
  tblConfiguraciones->item(n, COL_NOMBRE)->setData(Qt::UserRole + 1, o.recursos);
  // An invalid QVariant stands for "no value", so an unset radius is still unset when read back.
  // The role offsets 0 to 3 must match those in Configuraciones.
  tblConfiguraciones->item(n, COL_NOMBRE)->setData(Qt::UserRole + 2, o.radio_zvo ? QVariant(*o.radio_zvo) : QVariant());
  tblConfiguraciones->item(n, COL_NOMBRE)->setData(Qt::UserRole + 3, o.sin_refinar);
}

// Builds the product of ticked algorithms and table rows: two algorithms and three rows give six
// configurations. A cell that is not a number throws, and Ejecutar shows the text. The result is
// empty when nothing is ticked or the table has no rows.
std::vector<t_configuracion_campana> TfrmCompararAlgoritmos::Configuraciones() const {
  std::vector<t_configuracion_campana> r;
  const QTableWidget* t = tblConfiguraciones;
  for (t_algoritmo a : ALGORITMOS) {
    if (!chkAlgoritmos.at(a)->isChecked()) continue;
    for (int fila = 0; fila < t->rowCount(); ++fila) {
      t_configuracion_campana c;
      c.algoritmo = a;
      const std::string nombre = NombreDeSeccion(TextoDeCasilla(t, fila, COL_NOMBRE));
      // The algorithm comes first because one row is used for several algorithms, and its own name
      // alone would be repeated.
      c.nombre = std::string(NombreAlgoritmo(a)) + (nombre.empty() ? "" : "-" + nombre);
      t_opciones_ejecucion& o = c.opciones;
      o.iteraciones = EnteroDeCasilla(t, fila, COL_ITERACIONES, "Iteraciones");
      o.hormigas = EnteroDeCasilla(t, fila, COL_HORMIGAS, "Hormigas");
      o.barra = EnteroDeCasilla(t, fila, COL_BARRA, "Rapidez-Seguridad");
      o.regla = TextoDeCasilla(t, fila, COL_REGLA).toStdString();
      o.orden = TextoDeCasilla(t, fila, COL_ORDEN).toStdString();
      // Empty is a legitimate value here and leaves the option unset; the number columns above are
      // always parsed.
      if (!TextoDeCasilla(t, fila, COL_BL).isEmpty())
        o.busqueda_local = EnteroDeCasilla(t, fila, COL_BL, "Búsqueda local");
      if (const QTableWidgetItem* i = t->item(fila, COL_NOMBRE)) {
        // A role that was never set leaves the option at its default.
        if (i->data(Qt::UserRole + 0).isValid()) o.salud = i->data(Qt::UserRole + 0).toDouble();
        if (i->data(Qt::UserRole + 1).isValid()) o.recursos = i->data(Qt::UserRole + 1).toDouble();
        if (i->data(Qt::UserRole + 2).isValid()) o.radio_zvo = i->data(Qt::UserRole + 2).toInt();
        if (i->data(Qt::UserRole + 3).isValid()) o.sin_refinar = i->data(Qt::UserRole + 3).toBool();
      }
      // Traces give the analysis its convergence curves.
      o.traza = true;
      r.push_back(std::move(c));
    }
  }
  return r;
}

// Switches the window between editing and running. Cancel is the opposite of the rest, and the
// report needs both an idle window and a comparison whose results were shown.
void TfrmCompararAlgoritmos::Habilitar(bool ejecutando) {
  for (QWidget* w : std::initializer_list<QWidget*>{btnEjecutarComparacion, tblConfiguraciones, btnAnadirConfiguracion,
                                                    btnQuitarConfiguracion, edSemillas, spHilos, btnCerrarComparacion})
    w->setEnabled(!ejecutando);
  for (auto& [a, c] : chkAlgoritmos) c->setEnabled(!ejecutando);
  btnCancelarComparacion->setEnabled(ejecutando);
  btnAbrirInforme->setEnabled(!ejecutando && terminada_);
}

// Everything that can be refused is tried first, on the window's thread: any exception there
// reaches the message at the end, before the controls are locked or a run starts.
void TfrmCompararAlgoritmos::Ejecutar() {
  // A joinable thread means a campaign is still running or not yet collected by Terminar.
  // Assigning a new thread over it would end the program.
  if (hilo_.joinable()) return;
  try {
    const QFileInfo info(mapa_);
    // The campaign file names both the map and the output folder, so each name must be acceptable
    // to it.
    for (const QString& nombre : {info.fileName(), info.completeBaseName() + ".comparacion"})
      if (const std::string motivo = MotivoNombreEnCampana(nombre.toStdString()); !motivo.empty())
        throw ErrorES("El nombre \"" + nombre.toStdString() + "\" " + motivo + ": guarde el mapa con otro nombre");
    t_campana_nueva nueva;
    // Names without their folder are enough to point at neighbours: the map, the campaign file and
    // the output folder share one directory.
    nueva.mapa = info.fileName().toStdString();
    nueva.semillas = edSemillas->text().trimmed().toStdString();
    nueva.salida = QFileInfo(carpeta_salida_).fileName().toStdString();
    // kolv, beside another executable, reads another configuration: the file says which one.
    const std::string config = RutaConfiguracionPrograma();
    if (ExisteFichero(config)) nueva.config = config;
    nueva.configuraciones = Configuraciones();
    if (nueva.configuraciones.empty()) throw ErrorES("Elija al menos un algoritmo y una configuración que comparar");
    const std::string fichero = fichero_campana_.toStdString();
    const std::string texto = TextoCampana(nueva);
    // Checked as kolv checks it before it is written.
    CampanaDeTexto(fichero, texto);
    // Reached only if CampanaDeTexto accepted the text, so a bad seed list or option leaves the
    // previous campaign file untouched.
    EscribirFicheroSeguro(fichero, texto);
    // Read back from disk, so what runs is what the file says.
    const t_campana c = LeerCampana(fichero);

    // State of the previous comparison is cleared before the new thread exists, so nothing else
    // can be using these members.
    terminada_ = false;
    completa_ = false;
    error_ = nullptr;
    seguir_ = true;
    acabado_ = false;
    hechas_ = 0;
    total_ = 0;
    lblEstado->setText("Ejecutando la campaña " + fichero_campana_ + " …");
    Habilitar(true);
    t_opciones_campana op;
    op.hilos = spHilos->value();
    op.silencio = true;
    op.version = "kolv " + VersionPrograma();
    op.orden = "kolv campana " + fichero;
    // Asked by the campaign while it runs; Cancelar makes it answer false.
    op.seguir = [this] { return seguir_.load(); };
    // Called during the run, so it only stores the numbers; Vigilar moves the bar.
    op.avance = [this](int64_t hechas, int64_t total) {
      total_ = total;
      hechas_ = hechas;
    };
    // Copied into plain strings here so that the worker has its own and need not read the window's
    // members for them.
    const std::string campana = fichero_campana_.toStdString(), salida = carpeta_salida_.toStdString(),
                      mapa = QFileInfo(mapa_).completeBaseName().toStdString();
    // The campaign and its options are captured by copy because this method returns, and its
    // locals vanish, while the thread is still working.
    hilo_ = std::thread([this, c, op, campana, salida, mapa] {
      // An exception leaving a thread function would end the program. It is stored instead, and
      // Terminar throws it again on the window's thread.
      try {
        completa_ = EjecutarCampana(c, op) == t_fin_campana::completa;
        // A cancelled campaign is not analysed; its finished runs stay in the output folder.
        if (completa_) Analizar(campana, salida, mapa);
      } catch (...) { error_ = std::current_exception(); }
      // Must come last: once Vigilar sees it, Terminar joins the thread and uses the results and
      // the error.
      acabado_ = true;
    });
    reloj_.start();
  } catch (const std::exception& e) { mensajes_.Mostrar(e.what()); }
}

// Only asks; it does not wait. The worker ends by itself, and Vigilar notices on a later tick.
// Once the analysis has started, or with no thread, it does nothing.
void TfrmCompararAlgoritmos::Cancelar() {
  if (!hilo_.joinable() || analizando_) return;
  seguir_ = false;
  lblEstado->setText("Cancelando: se terminan las ejecuciones en curso …");
}

void TfrmCompararAlgoritmos::Vigilar() {
  // Read once each, so that the tests and the bar below use the same values even if the worker
  // reports meanwhile.
  const int64_t total = total_, hechas = hechas_;
  // Until the first report the total is 0, and the bar keeps its empty 0 to 1 range.
  if (total > 0) {
    // The progress bar works with int while the counts have 64 bits, so larger values stop at
    // INT32_MAX.
    pbProgreso->setRange(0, static_cast<int>(std::min<int64_t>(total, INT32_MAX)));
    pbProgreso->setValue(static_cast<int>(std::min<int64_t>(hechas, INT32_MAX)));
  }
  if (acabado_) {
    Terminar();
  } else if (analizando_ && btnCancelarComparacion->isEnabled()) {
    // Disabling the button also makes the condition above false, so the notice is set once and not
    // on every tick.
    btnCancelarComparacion->setEnabled(false);
    lblEstado->setText(
        "Analizando la campaña: indicadores, gráficos e informe … (las ejecuciones han terminado; ya "
        "no se puede cancelar)");
  }
}

// Collects the finished worker. The timer stops first so that no further tick calls this again.
// After the join, the members the worker filled can be read freely, and hilo_ is no longer
// joinable, which allows a new run or closing.
void TfrmCompararAlgoritmos::Terminar() {
  reloj_.stop();
  hilo_.join();
  // Analizar sets this flag and does not clear it, even when it throws, so it is reset here for
  // every outcome.
  analizando_ = false;
  try {
    // A failure from the worker takes the same path as one while showing the results: a short
    // state line and a message.
    if (error_) std::rethrow_exception(error_);
    if (!completa_)
      lblEstado->setText(QString("Comparación cancelada: lo hecho está en %1 y se completa al ejecutarla de nuevo")
                             .arg(carpeta_salida_));
    else
      MostrarResultados();
  } catch (const std::exception& e) {
    lblEstado->setText("La comparación no ha terminado");
    mensajes_.Mostrar(e.what());
  }
  // After MostrarResultados, because the report button depends on the terminada_ it sets.
  Habilitar(false);
  emit comparacionAcabada();
}

// Runs on the worker thread after a complete campaign. Results go into members for
// MostrarResultados, and pictures are kept as QImage, which, unlike QPixmap, can be used outside
// the window's thread.
void TfrmCompararAlgoritmos::Analizar(const std::string& campana, const std::string& salida, const std::string& mapa) {
  // Set before any work: from here on Cancelar has no effect, and Vigilar tells the user so.
  analizando_ = true;
  if (AlEmpezarAnalisis) AlEmpezarAnalisis();
  MensajesLista avisos;
  analisis_ = AnalizarCampana(campana, salida, avisos);
  const std::vector<t_grafico_campana> graficos = DibujarGraficosCampana(analisis_, avisos);
  EscribirManifiestoAnalisis(analisis_, salida, FicherosDibujados(analisis_, graficos));
  cajas_.clear();
  superficies_ = QImage();
  for (const t_grafico_campana& g : graficos) {
    const QString png = QString::fromStdString(g.base + ".png");
    const QString nombre = QFileInfo(png).completeBaseName();
    // The rest of the name becomes the diagram's label. The 6 is the length of "cajas_" and the 1
    // is the underscore after the map: for the map "valle", "cajas_valle_X" is cut at 6 + 5 + 1 =
    // 12, leaving "X".
    if (nombre.startsWith(QString::fromStdString("cajas_" + mapa + "_")))
      cajas_.emplace_back(nombre.mid(int(6 + mapa.size() + 1)), QImage(png));
    else if (nombre == QString::fromStdString("superficies_" + mapa))
      superficies_ = QImage(png);
  }
  // Kept for the state line, which only the window's thread may write.
  avisos_ = std::move(avisos.textos);
}

void TfrmCompararAlgoritmos::MostrarResultados() {
  const t_analisis_campana& a = analisis_;
  const std::string mapa = QFileInfo(mapa_).completeBaseName().toStdString();

  // Median and interquartile range of each indicator, one row per configuration.
  const auto& r = a.resultados;
  // Empties cells and headings of an earlier comparison; the two lines below then fit the table to
  // the new one.
  tblIndicadores->clear();
  tblIndicadores->setRowCount(static_cast<int>(r.configuraciones.size()));
  tblIndicadores->setColumnCount(static_cast<int>(r.indicadores.size()));
  QStringList columnas, filas;
  for (const std::string& ind : r.indicadores) columnas << QString::fromStdString(ind);
  for (std::size_t i = 0; i < r.configuraciones.size(); ++i) {
    filas << QString::fromStdString(r.configuraciones[i]);
    for (std::size_t j = 0; j < r.indicadores.size(); ++j) {
      // Each cell is looked up by map, configuration and indicator name, and shows the median with
      // the interquartile range in brackets.
      const t_resumen& s = a.Resumen(mapa, r.configuraciones[i], r.indicadores[j]);
      tblIndicadores->setItem(int(i), int(j),
                              new QTableWidgetItem(QString::fromStdString(FormatoGeneral(s.mediana, 7) + " (" +
                                                                          FormatoGeneral(s.iqr, 7) + ")")));
    }
  }
  tblIndicadores->setHorizontalHeaderLabels(columnas);
  tblIndicadores->setVerticalHeaderLabels(filas);
  tblIndicadores->resizeColumnsToContents();
  tblIndicadores->setToolTip("Mediana (rango intercuartílico) de las semillas");

  QLayout* cajas = panelCajas->layout();
  // Removes the diagrams of the previous comparison. takeAt gives up the layout item but does not
  // delete the label in it, so both are deleted.
  while (QLayoutItem* item = cajas->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  for (const auto& [nombre, imagen] : cajas_) {
    auto* l = new QLabel(panelCajas);
    l->setObjectName("lblCajas_" + nombre);
    l->setPixmap(QPixmap::fromImage(imagen));
    cajas->addWidget(l);
  }
  // Cleared even when there is no new picture, so that an old one is not taken for this
  // comparison's.
  lblSuperficies->clear();
  if (!superficies_.isNull()) lblSuperficies->setPixmap(QPixmap::fromImage(superficies_));
  QString texto = QString("Comparación terminada: %1 ejecuciones en %2").arg(hechas_.load()).arg(carpeta_salida_);
  for (const std::string& t : avisos_) texto += "\n" + QString::fromStdString(t);
  lblEstado->setText(texto);
  // Set last: if anything above throws, it stays false and the report button remains disabled.
  terminada_ = true;
}

void TfrmCompararAlgoritmos::AbrirInforme() {
  // The campaign's page when its analysis wrote one, else its analysis folder.
  const QDir salida(carpeta_salida_);
  // Tried in order of preference, and the first page that exists is opened. If there is none, the
  // analysis folder is opened, or the output folder when that is missing too.
  for (const char* pagina : {"analisis/index.html", "index.html", "analisis/informe.html"})
    if (QFileInfo::exists(salida.filePath(pagina))) {
      Abrir(QUrl::fromLocalFile(salida.filePath(pagina)));
      return;
    }
  Abrir(QUrl::fromLocalFile(QFileInfo::exists(salida.filePath("analisis")) ? salida.filePath("analisis")
                                                                           : carpeta_salida_));
}

void TfrmCompararAlgoritmos::closeEvent(QCloseEvent* e) {
  // A campaign in progress is cancelled first: its runs end at their next iteration. Its analysis
  // cannot be stopped: the window stays until it ends.
  if (hilo_.joinable()) {
    Cancelar();
    // Closing is refused, not postponed: the window stays open after the cancellation, and the
    // user has to close it again.
    e->ignore();
    return;
  }
  QDialog::closeEvent(e);
}

// Esc and the Close button arrive here without a close event, so the rule is repeated. Without it
// the dialog would end while the worker was still running, and its destructor would hold up the
// program until the thread finished.
void TfrmCompararAlgoritmos::reject() {
  if (hilo_.joinable()) {
    Cancelar();
    return;
  }
  QDialog::reject();
}
