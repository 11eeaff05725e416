// Start-up of the main window, the map state and its operations, and closing.
#include "ui/main/FrmMapaKOLV.h"

#include <QCheckBox>
#include <QScrollBar>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTableWidget>
#include <algorithm>

#include "ui/comun/ConfiguracionPrograma.h"

// Builds the main window, prepares its empty map and guards what may replace or close it. The
// constructor settles the message, dialog, question and error services first, then creates
// controls, connects them, runs FormCreate and only then starts the history and recovery copies.
// Grid and board both follow the size and radius in doc_, so these are set before PrepararMapa or
// LimpiarMapa. User actions run through Comando, which turns exceptions into calls to the error
// handler.
t_celda CeldaVacia() {
  t_celda c{};
  c.altura = ALTURA_SIN_EDITAR;
  return c;
}

TfrmMapaKOLV::TfrmMapaKOLV(QWidget* padre, t_plataforma_ventana plataforma) : QWidget(padre, Qt::Window) {
  if (!plataforma.mensajes) mensajes_qt_ = std::make_unique<MensajesQt>(this);
  if (!plataforma.dialogos) dialogos_qt_ = std::make_unique<DialogosFicheroQt>();
  if (!plataforma.preguntas) preguntas_qt_ = std::make_unique<PreguntasQt>(this);
  // Services passed in are borrowed and must outlive the window; the Qt ones made as replacements
  // belong to it.
  mensajes_ = plataforma.mensajes ? plataforma.mensajes : mensajes_qt_.get();
  dialogos_ = plataforma.dialogos ? plataforma.dialogos : dialogos_qt_.get();
  preguntas_ = plataforma.preguntas ? plataforma.preguntas : preguntas_qt_.get();
  // Needs mensajes_ already chosen, because the replacement handler reports through it.
  if (!plataforma.errores) errores_mensajes_ = std::make_unique<ManejadorErroresMensajes>(*mensajes_);
  errores_ = plataforma.errores ? plataforma.errores : errores_mensajes_.get();

  setObjectName("frmMapaKOLV");
  setWindowTitle(CAPTION_BASE);
  setFixedSize(986, 704);
  if (!padre) {
    if (const QScreen* pantalla = QGuiApplication::primaryScreen())
      move(pantalla->availableGeometry().center() - rect().center());
  }
  CrearControles();
  ConectarSenales();
  // Run as a command so that an exception in the set-up reaches the error handler and does not
  // escape the constructor.
  Comando([this] { FormCreate(); });
  EmpezarHistorialNuevo();
  ConectarRecuperacion(plataforma.carpeta_recuperacion);
}

TfrmMapaKOLV::~TfrmMapaKOLV() {
  // Emptying the history on the way out is no saving: the recovery copy stays for the next start.
  disconnect(&doc_.historial, nullptr, this, nullptr);
}

void TfrmMapaKOLV::FormCreate() {
  LeerConfiguracion(RutaConfiguracionPrograma());
  doc_.mapa_filas = 30;
  doc_.mapa_columnas = 30;
  doc_.radio_hex = 12;
  PrepararMapa();
  rbtn30x30_->setChecked(true);
  rbtnCeldaNormal_->setChecked(true);
  TextoDimensiones();
  MapaHEX_->SetMapImageName("");
  // The headings are an ordinary first row of the table, so emptying the list means one row, not
  // zero.
  sgSoluciones_->setRowCount(1);
  const char* cabecera[] = {"Nº", "Fit. Recursos", "Fit. Salud"};
  for (int k = 0; k < 3; ++k) {
    auto* item = new QTableWidgetItem(QString::fromUtf8(cabecera[k]));
    item->setFlags(Qt::ItemIsEnabled);
    item->setBackground(palette().button());
    sgSoluciones_->setItem(0, k, item);
  }
  soluciones_cargadas = false;
  btnMostrarSolucion_->setEnabled(false);
  soluciones_dibujadas = 0;
}

// ALTURA_SIN_EDITAR marks a cell as never edited; the mouse info line and MarcarZonaAtaque test
// for it.
void TfrmMapaKOLV::RellenarTablero(t_tablero& t, int32_t filas, int32_t columnas) {
  t = NuevoTablero(filas, columnas);
  for (auto& fila : t)
    for (auto& c : fila) c.altura = ALTURA_SIN_EDITAR;
}

void TfrmMapaKOLV::SalirDeImagenSiOtraRejilla() {
  if (MapaHEX_->NoMapImage()) return;
  if (MapaHEX_->HexColumns() == doc_.mapa_columnas && MapaHEX_->HexRows() == doc_.mapa_filas &&
      MapaHEX_->HexRadius() == doc_.radio_hex)
    return;
  // The image fixes the grid: another grid is only possible on the plain map.
  const QSignalBlocker bloqueo(chkVerImagen_);
  chkVerImagen_->setChecked(false);
  MapaHEX_->SetNoMapImage(true);
}

void TfrmMapaKOLV::PrepararRejilla(bool forzar) {
  if (forzar) {
    if (MapaHEX_->NoMapImage()) {
      // Going through one column makes the count set below a real change even when the map keeps
      // its size.
      MapaHEX_->SetHexColumns(1);
    } else {
      // Over the image the column count follows the image; switching the grid off and on rebuilds.
      MapaHEX_->SetMapGridOn(false);
      MapaHEX_->SetMapGridOn(true);
    }
  }
  MapaHEX_->SetHexColumns(doc_.mapa_columnas);
  MapaHEX_->SetHexRows(doc_.mapa_filas);
  MapaHEX_->SetHexRadius(doc_.radio_hex);
  MapaHEX_->SetHex3d(false);
  MapaHEX_->SetHexColor(clWhite);
  MapaHEX_->SetBackColor(clBtnFace);
  MapaHEX_->SetLineColor(clGray);
}

void TfrmMapaKOLV::VaciarSoluciones() {
  sgSoluciones_->setRowCount(1);
  lbDetalleSoluciones_->clear();
  frente_cargado = {};
  soluciones_dibujadas = 0;
  txtInfoCelda_->clear();
  txtInfoLAMBDASol_->clear();
  // Callers that want this mode on, such as CargarMapaEnEditor, must set it after this call.
  chkModoInfo_->setChecked(false);
}

void TfrmMapaKOLV::PrepararMapa() {
  // Comes before PrepararRejilla, which rebuilds differently with and without an image.
  SalirDeImagenSiOtraRejilla();
  // Rebuilt even at the same size, so that no cell of the old map stays on screen.
  PrepararRejilla(true);
  RellenarTablero(doc_.mapa, doc_.mapa_filas, doc_.mapa_columnas);
  VaciarSoluciones();
}

void TfrmMapaKOLV::LimpiarMapa() {
  RellenarTablero(doc_.mapa, doc_.mapa_filas, doc_.mapa_columnas);
  SalirDeImagenSiOtraRejilla();
  PrepararRejilla(true);
  VaciarSoluciones();
}

void TfrmMapaKOLV::Zoom(int pasos, std::optional<QPoint> ancla) {
  if (chkVerImagen_->isChecked()) {
    // The image fixes the grid.
    mensajes_->Mostrar("Con la imagen de fondo no se puede cambiar el tamaño de los hexágonos: quite «Ver Imagen»");
    return;
  }
  int32_t radio = doc_.radio_hex;
  for (; pasos > 0; --pasos) {
    // Takes the next radius strictly above or below the current one, so a radius outside the list
    // works too: 12 with two steps in gives 22, and 13 goes to 16 or 12. At either end the radius
    // stays.
    const auto mayor = std::upper_bound(RADIOS_ZOOM.begin(), RADIOS_ZOOM.end(), radio);
    if (mayor != RADIOS_ZOOM.end()) radio = *mayor;
  }
  for (; pasos < 0; ++pasos) {
    const auto menor = std::lower_bound(RADIOS_ZOOM.begin(), RADIOS_ZOOM.end(), radio);
    if (menor != RADIOS_ZOOM.begin()) radio = *std::prev(menor);
  }
  if (radio == doc_.radio_hex) return;
  // The point under the anchor, as a share of the map, stays under it.
  const QPoint a = ancla.value_or(QPoint(AreaMapa_->viewport()->width() / 2, AreaMapa_->viewport()->height() / 2));
  const QPoint en_mapa = a - MapaHEX_->pos();
  const QSize antes = MapaHEX_->size();
  // Example: with the anchor at x = 200 and the map at x = -100, the point is 300 of a width of
  // 1000, share 0.3. If the width becomes 1500, the point is at 450 and the scroll bar goes to 450
  // - 200 = 250. An empty map gives share 0 and no division by zero.
  const double fx = antes.width() > 0 ? double(en_mapa.x()) / antes.width() : 0;
  const double fy = antes.height() > 0 ? double(en_mapa.y()) / antes.height() : 0;
  doc_.radio_hex = radio;
  MapaHEX_->CambiarRadioConservando(radio);
  TextoDimensiones();
  const QSize despues = MapaHEX_->size();
  AreaMapa_->horizontalScrollBar()->setValue(static_cast<int>(std::lround(fx * despues.width())) - a.x());
  AreaMapa_->verticalScrollBar()->setValue(static_cast<int>(std::lround(fy * despues.height())) - a.y());
  MapaHEX_->SetVista(AreaMapa_->Vista());
}

void TfrmMapaKOLV::TextoDimensiones() {
  txtInfoDimensiones_->setText(
      QString(" %1 Fils x %2 Cols | Radio = %3").arg(doc_.mapa_filas).arg(doc_.mapa_columnas).arg(doc_.radio_hex));
  txtInfoDimensiones_->setCursorPosition(0);
  // Beside the zoom buttons large sizes do not fit.
  txtInfoDimensiones_->setToolTip(txtInfoDimensiones_->text().trimmed());
}

// Returns a copy, so changing the result does not change the map. Other letters give no cell.
std::optional<t_celda> TfrmMapaKOLV::BuscarCelda(char tipo) const {
  uint8_t marca;
  switch (tipo) {
    case 'O': marca = MARCA_ORIGEN; break;
    case 'D': marca = MARCA_DESTINO; break;
    case 'E': marca = MARCA_ENEMIGO; break;
    default: return std::nullopt;
  }
  for (const auto& fila : doc_.mapa)
    for (const t_celda& c : fila)
      if (c.marca == marca) return c;
  return std::nullopt;
}

void TfrmMapaKOLV::chkModoInfoClick() {
  txtInfoCelda_->setText(" ");
  PanelMapa_->setCursor(chkModoInfo_->isChecked() ? Qt::WhatsThisCursor : Qt::DragMoveCursor);
}

void TfrmMapaKOLV::btnSalirClick() { close(); }

bool TfrmMapaKOLV::ConfirmarDescarte(bool tambien_eventos) {
  // An open stroke is closed first so that it counts among the unsaved changes.
  TerminarCambioCeldas();
  if (!HayCambiosSinGuardar()) return true;
  // cleanIndex is -1 when undo and redo can no longer reach the saved state; the steps in between
  // are then unknown and the question is asked.
  if (!tambien_eventos && doc_.historial.cleanIndex() >= 0) {
    // Replay steps alone are no work of the user's: the replay brings them back.
    const int desde = std::min(doc_.historial.cleanIndex(), doc_.historial.index());
    const int hasta = std::max(doc_.historial.cleanIndex(), doc_.historial.index());
    bool solo_eventos = true;
    for (int k = desde; k < hasta; ++k)
      solo_eventos = solo_eventos && doc_.historial.command(k)->id() == ID_PASO_EVENTOS;
    if (solo_eventos) return true;
  }
  return GuardarSiSeQuiere("El mapa tiene cambios sin guardar. ¿Guardarlos?");
}

bool TfrmMapaKOLV::GuardarSiSeQuiere(const std::string& pregunta) {
  switch (Preguntas().Preguntar(pregunta)) {
    case t_respuesta::Si:
      GuardarMapaEnSuFichero();
      // Cancelling the save dialog keeps everything as it was.
      return !HayCambiosSinGuardar();
    case t_respuesta::No: return true;
    case t_respuesta::Cancelar: return false;
  }
  return false;
}

void TfrmMapaKOLV::closeEvent(QCloseEvent* e) {
  // A failed save keeps the window open.
  bool cerrar = false;
  // If saving throws, Comando handles the exception and cerrar remains false.
  Comando([&] { cerrar = ConfirmarDescarte(); });
  e->setAccepted(cerrar);
  // Saved, or left unsaved on purpose: no copy to recover.
  if (cerrar) {
    reloj_recuperacion_.stop();
    recuperacion_->Borrar();
  }
}

// profundidad_ counts nested commands, and the destructor of t_nivel lowers it even when the
// handler throws. A failure in an inner command is handled there, so the outer one goes on.
void TfrmMapaKOLV::Comando(const std::function<void()>& f) {
  struct t_nivel {
    int& n;
    explicit t_nivel(int& p) : n(++p) {}
    ~t_nivel() { --n; }
  } nivel(profundidad_);
  try {
    f();
  } catch (const std::exception& e) { errores_->Error(e); } catch (...) {
    errores_->Error(std::runtime_error("Error desconocido"));
  }
}

void TfrmMapaKOLV::Orden(const std::function<void()>& f) {
  Comando([&] {
    // Only the outermost command ends the stroke. A control signal raised while another command is
    // writing cells must not close that command's change.
    if (profundidad_ == 1) TerminarCambioCeldas();
    f();
  });
}

std::array<TfrmMapaKOLV::t_tamano_mapa, 4> TfrmMapaKOLV::TamanosMapa() const {
  // The radii match those CargarMapaEnEditor assigns, so a change to either needs the other.
  return {{{rbtn10x10_, 10, 34}, {rbtn15x15_, 15, 22}, {rbtn30x30_, 30, 12}, {rbtn45x45_, 45, 8}}};
}

void TfrmMapaKOLV::MarcarBotonDeTamano() {
  for (const t_tamano_mapa& t : TamanosMapa())
    if (doc_.mapa_filas == t.lado && doc_.mapa_columnas == t.lado && doc_.radio_hex == t.radio)
      t.boton->setChecked(true);
}
