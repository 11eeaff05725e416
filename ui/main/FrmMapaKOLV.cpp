// Start-up of the main window, the map state and its operations, and closing.
#include "ui/main/FrmMapaKOLV.h"

#include <QCheckBox>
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

#include "model/Configuracion.h"

t_celda CeldaVacia() {
  t_celda c{};
  c.altura = ALTURA_SIN_EDITAR;
  return c;
}

TfrmMapaKOLV::TfrmMapaKOLV(QWidget* padre, t_plataforma_ventana plataforma) : QWidget(padre, Qt::Window) {
  if (!plataforma.mensajes) mensajes_qt_ = std::make_unique<MensajesQt>(this);
  if (!plataforma.dialogos) dialogos_qt_ = std::make_unique<DialogosFicheroQt>();
  if (!plataforma.preguntas) preguntas_qt_ = std::make_unique<PreguntasQt>(this);
  mensajes_ = plataforma.mensajes ? plataforma.mensajes : mensajes_qt_.get();
  dialogos_ = plataforma.dialogos ? plataforma.dialogos : dialogos_qt_.get();
  preguntas_ = plataforma.preguntas ? plataforma.preguntas : preguntas_qt_.get();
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
  Comando([this] { FormCreate(); });
  EmpezarHistorialNuevo();
  ConectarRecuperacion(plataforma.carpeta_recuperacion);
}

TfrmMapaKOLV::~TfrmMapaKOLV() {
  // Emptying the history on the way out is no saving: the recovery copy stays for the next start.
  disconnect(&historial_, nullptr, this, nullptr);
}

void TfrmMapaKOLV::FormCreate() {
  LeerConfiguracion(RutaConfiguracionPrograma());
  mapa_filas = 30;
  mapa_columnas = 30;
  radio_hex = 12;
  PrepararMapa();
  rbtn30x30->setChecked(true);
  rbtnCeldaNormal->setChecked(true);
  TextoDimensiones();
  MapaHEX->SetMapImageName("");
  sgSoluciones->setRowCount(1);
  const char* cabecera[] = {"Nº", "Fit. Recursos", "Fit. Salud"};
  for (int k = 0; k < 3; ++k) {
    auto* item = new QTableWidgetItem(QString::fromUtf8(cabecera[k]));
    item->setFlags(Qt::ItemIsEnabled);
    item->setBackground(palette().button());
    sgSoluciones->setItem(0, k, item);
  }
  soluciones_cargadas = false;
  btnMostrarSolucion->setEnabled(false);
  soluciones_dibujadas = 0;
}

void TfrmMapaKOLV::RellenarTablero(t_tablero& t, int32_t filas, int32_t columnas) {
  t = NuevoTablero(filas, columnas);
  for (auto& fila : t)
    for (auto& c : fila) c.altura = ALTURA_SIN_EDITAR;
}

void TfrmMapaKOLV::SalirDeImagenSiOtraRejilla() {
  if (MapaHEX->NoMapImage()) return;
  if (MapaHEX->HexColumns() == mapa_columnas && MapaHEX->HexRows() == mapa_filas && MapaHEX->HexRadius() == radio_hex)
    return;
  // The image fixes the grid: another grid is only possible on the plain map.
  const QSignalBlocker bloqueo(chkVerImagen);
  chkVerImagen->setChecked(false);
  MapaHEX->SetNoMapImage(true);
}

void TfrmMapaKOLV::PrepararRejilla(bool forzar) {
  if (forzar) {
    if (MapaHEX->NoMapImage()) {
      MapaHEX->SetHexColumns(1);
    } else {
      // Over the image the column count follows the image; switching the grid off and on rebuilds.
      MapaHEX->SetMapGridOn(false);
      MapaHEX->SetMapGridOn(true);
    }
  }
  MapaHEX->SetHexColumns(mapa_columnas);
  MapaHEX->SetHexRows(mapa_filas);
  MapaHEX->SetHexRadius(radio_hex);
  MapaHEX->SetHex3d(false);
  MapaHEX->SetHexColor(clWhite);
  MapaHEX->SetBackColor(clBtnFace);
  MapaHEX->SetLineColor(clGray);
}

void TfrmMapaKOLV::VaciarSoluciones() {
  sgSoluciones->setRowCount(1);
  lbDetalleSoluciones->clear();
  frente_cargado = {};
  soluciones_dibujadas = 0;
  txtInfoCelda->clear();
  txtInfoLAMBDASol->clear();
  chkModoInfo->setChecked(false);
}

void TfrmMapaKOLV::PrepararMapa() {
  SalirDeImagenSiOtraRejilla();
  // Rebuilt even at the same size, so that no cell of the old map stays on screen.
  PrepararRejilla(true);
  RellenarTablero(mapa, mapa_filas, mapa_columnas);
  VaciarSoluciones();
}

void TfrmMapaKOLV::LimpiarMapa() {
  RellenarTablero(mapa, mapa_filas, mapa_columnas);
  SalirDeImagenSiOtraRejilla();
  PrepararRejilla(true);
  VaciarSoluciones();
}

void TfrmMapaKOLV::TextoDimensiones() {
  txtInfoDimensiones->setText(QString(" %1 Fils x %2 Cols | Radio = %3").arg(mapa_filas).arg(mapa_columnas).arg(radio_hex));
  txtInfoDimensiones->setCursorPosition(0);
}

std::optional<t_celda> TfrmMapaKOLV::BuscarCelda(char tipo) const {
  uint8_t marca;
  switch (tipo) {
    case 'O': marca = MARCA_ORIGEN; break;
    case 'D': marca = MARCA_DESTINO; break;
    case 'E': marca = MARCA_ENEMIGO; break;
    default: return std::nullopt;
  }
  for (const auto& fila : mapa)
    for (const t_celda& c : fila)
      if (c.marca == marca) return c;
  return std::nullopt;
}

void TfrmMapaKOLV::chkModoInfoClick() {
  txtInfoCelda->setText(" ");
  PanelMapa->setCursor(chkModoInfo->isChecked() ? Qt::WhatsThisCursor : Qt::DragMoveCursor);
}

void TfrmMapaKOLV::btnSalirClick() { close(); }

bool TfrmMapaKOLV::ConfirmarDescarte(bool tambien_eventos) {
  TerminarCambioCeldas();
  if (!HayCambiosSinGuardar()) return true;
  if (!tambien_eventos && historial_.cleanIndex() >= 0) {
    // Replay steps alone are no work of the user's: the replay brings them back.
    const int desde = std::min(historial_.cleanIndex(), historial_.index());
    const int hasta = std::max(historial_.cleanIndex(), historial_.index());
    bool solo_eventos = true;
    for (int k = desde; k < hasta; ++k) solo_eventos = solo_eventos && historial_.command(k)->id() == ID_PASO_EVENTOS;
    if (solo_eventos) return true;
  }
  switch (preguntas_->Preguntar("El mapa tiene cambios sin guardar. ¿Guardarlos?")) {
    case t_respuesta::Si:
      btnGuardarMapaClick();
      // Cancelling the save dialog keeps everything as it was.
      return !HayCambiosSinGuardar();
    case t_respuesta::No:
      return true;
    case t_respuesta::Cancelar:
      return false;
  }
  return false;
}

void TfrmMapaKOLV::closeEvent(QCloseEvent* e) {
  // A failed save keeps the window open.
  bool cerrar = false;
  Comando([&] { cerrar = ConfirmarDescarte(); });
  e->setAccepted(cerrar);
  // Saved, or left unsaved on purpose: no copy to recover.
  if (cerrar) {
    reloj_recuperacion_.stop();
    recuperacion_->Borrar();
  }
}

void TfrmMapaKOLV::Comando(const std::function<void()>& f) {
  struct t_nivel {
    int& n;
    explicit t_nivel(int& p) : n(++p) {}
    ~t_nivel() { --n; }
  } nivel(profundidad_);
  try {
    f();
  } catch (const std::exception& e) {
    errores_->Error(e);
  } catch (...) {
    errores_->Error(std::runtime_error("Error desconocido"));
  }
}

void TfrmMapaKOLV::Orden(const std::function<void()>& f) {
  Comando([&] {
    if (profundidad_ == 1) TerminarCambioCeldas();
    f();
  });
}

std::array<TfrmMapaKOLV::t_tamano_mapa, 4> TfrmMapaKOLV::TamanosMapa() const {
  return {{{rbtn10x10, 10, 34}, {rbtn15x15, 15, 22}, {rbtn30x30, 30, 12}, {rbtn45x45, 45, 8}}};
}

void TfrmMapaKOLV::MarcarBotonDeTamano() {
  for (const t_tamano_mapa& t : TamanosMapa())
    if (mapa_filas == t.lado && mapa_columnas == t.lado && radio_hex == t.radio) t.boton->setChecked(true);
}
