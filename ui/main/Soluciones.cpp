// The solutions of a run: running the parameters form, loading a solutions file, the list, the
// detail of a path and the paths drawn over the map.
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <algorithm>

#include "ui/comun/ConfiguracionPrograma.h"
#include "model/Costes.h"
#include "drawing/DibujoMapa.h"
#include "model/Formato.h"
#include "ui/main/FrmMapaKOLV.h"
#include "ui/params/ParamsKOLV.h"
#include "ui/main/VentanaComparar.h"
#include "ants/Soluciones.h"

namespace {

// Ruled line of 68 dashes; sgSolucionesClick puts it above and below the cost line of the detail.
const std::string kLineaDetalle(68, '-');

const char* const TEXTO_SIN_FICHERO_QUE_EJECUTAR =
    "No se puede ejecutar sin guardar: las ejecuciones leen el mapa de su fichero y este mapa no tiene ninguno. "
    "Guárdelo con «Guardar Mapa» y vuelva a ejecutar";

// Builds the text of one step of a path: coordinates, height, terrain and then the mark. An
// unlisted terrain adds nothing, and a cell that is neither origin nor destination ends after its
// terrain.
std::string TextoPaso(const t_celda& c) {
  std::string t = "[" + std::to_string(c.x) + "," + std::to_string(c.y) + "],  alt= " + std::to_string(c.altura) + ", ";
  switch (c.tipo) {
    case TIPO_NORMAL: t += "NORMAL, "; break;
    case TIPO_BOSQUE: t += "BOSQUE, "; break;
    case TIPO_AGUA: t += "AGUA, "; break;
    default: break;
  }
  if (c.marca == MARCA_ORIGEN)
    t += "ORIGEN UNIDAD";
  else if (c.marca == MARCA_DESTINO)
    t += "DESTINO UNIDAD";
  return t;
}

// The flags leave out ItemIsEditable, so the user can choose a cell but not type in it. The item
// is created without an owner: the caller must hand it to a table with setItem, which then deletes
// it.
QTableWidgetItem* Casilla(const std::string& texto) {
  auto* item = new QTableWidgetItem(QString::fromStdString(texto));
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  return item;
}

// The header row and the space below the last row are no rows to choose: a press there keeps the
// solution chosen.
class TFiltroFilasFijas : public QObject {
 public:
  // The grid is also the parent of the filter, so the filter is destroyed with it and rejilla_
  // stays valid for as long as events can arrive.
  explicit TFiltroFilasFijas(QTableWidget* rejilla) : QObject(rejilla), rejilla_(rejilla) {}
  bool eventFilter(QObject*, QEvent* e) override {
    // Returning false lets an event go on to the table, so moves, wheel turns and releases behave
    // as usual.
    if (e->type() != QEvent::MouseButtonPress && e->type() != QEvent::MouseButtonDblClick) return false;
    // rowAt gives 0 for the header row and -1 below the last row, so "< 1" covers both, and
    // returning true swallows the press. The position is in viewport coordinates, which is what
    // rowAt expects, because the filter is installed on the viewport.
    return rejilla_->rowAt(static_cast<QMouseEvent*>(e)->position().toPoint().y()) < 1;
  }

 private:
  QTableWidget* rejilla_;
};

std::string TextoSolucionesIncompletas(const QString& fichero, const std::string& aviso) {
  return "Fichero de soluciones incompleto (" + fichero.toStdString() + "): " + aviso;
}

}  // namespace

t_dialogo_fichero TfrmMapaKOLV::dlgAbrirSoluciones() {
  return DialogoFichero("Seleccione un Fichero de Soluciones para Cargar", "Fichero de Soluciones de Mapa KOLV",
                        "*.sol", false, true);
}

void TfrmMapaKOLV::ConectarSoluciones() {
  accVerFrente_ = new QAction("Ver frente de Pareto", sgSoluciones_);
  accVerFrente_->setObjectName("accVerFrente");
  sgSoluciones_->addAction(accVerFrente_);
  // With this policy the right-click menu is made from the widget's own actions, so the action has
  // to be added to the table, not merely created.
  sgSoluciones_->setContextMenuPolicy(Qt::ActionsContextMenu);
  // Mouse events of a table arrive at its viewport; a filter on the table itself would not see
  // these presses.
  sgSoluciones_->viewport()->installEventFilter(new TFiltroFilasFijas(sgSoluciones_));
  connect(accVerFrente_, &QAction::triggered, this, [this] { Orden([this] { VerFrentePareto(); }); });
  // A row chosen with the mouse or the keys shows its detail.
  connect(sgSoluciones_, &QTableWidget::itemSelectionChanged, this, [this] { Orden([this] { sgSolucionesClick(); }); });
}

// Runs the parameters form on the saved map and shows what it found. The checks go from cheap to
// costly: the two marked cells, then the save, then the form. A failed check leaves the current
// list and drawing alone.
void TfrmMapaKOLV::btnEjecutarClick() {
  if (!BuscarCelda('O') || !BuscarCelda('D')) {
    Mensajes().Mostrar("Debe especificar una celda ORIGEN y una celda DESTINO");
    return;
  }
  if (!GuardarAntesDeEjecutar()) return;
  // A new form for every use, released on every way out.
  TfmrParametrosKOLV formulario(this, &Mensajes(), &Dialogos());
  formulario.setObjectName("fmrParametrosKOLV");
  formulario.HayEnemigos = BuscarCelda('E').has_value();
  formulario.Legado = legado_;
  formulario.edFicheroMapa->setText(doc_.fichero_mapa);
  // exec returns only when the form is closed; the lines below then read the results out of its
  // members.
  formulario.exec();
  // Kept even when the run gave nothing, so the next form opens with the last choice.
  legado_ = formulario.Legado;
  // With no solutions there is no file to load, and the previous list stays as it was.
  if (formulario.NumSoluciones <= 0) return;
  // Paths already drawn belong to the list about to be replaced, so the map is painted again
  // without them and the count restarts.
  if (soluciones_dibujadas > 0) {
    RedibujarMapa();
    soluciones_dibujadas = 0;
  }
  MostrarSolucionesLeidas(LeerSoluciones(formulario.FicheroSoluciones.toStdString()), formulario.FicheroSoluciones);
}

// Common end of a run and of a file load. It takes `leidas` by value because the front is moved
// into the window. The cut solution is removed first, so the list, the detail and the drawing work
// on the trimmed front; the notice about it waits until the window shows the new state.
void TfrmMapaKOLV::MostrarSolucionesLeidas(t_soluciones_leidas leidas, const QString& fichero) {
  const std::string aviso = QuitarSolucionCortada(leidas);
  frente_cargado = std::move(leidas.frente);
  lambda_cargada = leidas.lambda;
  RellenarListaSoluciones();
  // Must be set before sgSolucionesClick, which does nothing while it is false.
  soluciones_cargadas = true;
  btnMostrarSolucion_->setEnabled(true);
  // Called by hand because RellenarListaSoluciones blocks the table's signals, so selecting its
  // first row does not bring up the detail.
  sgSolucionesClick();
  ReunirEnemigos();
  if (!aviso.empty()) Mensajes().Mostrar(TextoSolucionesIncompletas(fichero, aviso));
}

void TfrmMapaKOLV::btnCompararAlgoritmosClick() {
  if (!BuscarCelda('O') || !BuscarCelda('D')) {
    Mensajes().Mostrar("Debe especificar una celda ORIGEN y una celda DESTINO");
    return;
  }
  if (!GuardarAntesDeEjecutar()) return;
  // The parameters form's values as it opens are the first configuration.
  t_opciones_ejecucion base;
  {
    // This form is never shown: it is built to read its starting values and is destroyed at the
    // end of the block, before the comparison window opens.
    TfmrParametrosKOLV formulario(this, &Mensajes(), &Dialogos());
    formulario.HayEnemigos = BuscarCelda('E').has_value();
    base = formulario.OpcionesFormulario();
  }
  TfrmCompararAlgoritmos ventana(this, doc_.fichero_mapa, base, Mensajes());
  ventana.exec();
}

// Returns true only when a run may go ahead. Cell edits still under way are finished first, so
// that they count as changes in the tests below.
bool TfrmMapaKOLV::GuardarAntesDeEjecutar() {
  TerminarCambioCeldas();
  if (doc_.fichero_mapa.isEmpty()) {
    // There is no file to run on: only a save lets the run go ahead.
    switch (
        Preguntas().Preguntar("Las ejecuciones leen el mapa guardado y este mapa no se ha guardado nunca. "
                              "¿Guardarlo antes?")) {
      // The save can end without a file, for instance if its dialog is cancelled, so the outcome
      // is judged by the document: it must have a path and no pending changes.
      case t_respuesta::Si: btnGuardarMapaClick(); return !doc_.fichero_mapa.isEmpty() && !HayCambiosSinGuardar();
      case t_respuesta::No: Mensajes().Mostrar(TEXTO_SIN_FICHERO_QUE_EJECUTAR); return false;
      case t_respuesta::Cancelar: return false;
    }
    return false;
  }
  // The file already matches the screen, so no question is asked.
  if (!HayCambiosSinGuardar()) return true;
  return GuardarSiSeQuiere("Las ejecuciones leen el mapa guardado y el de pantalla tiene cambios. ¿Guardarlo antes?");
}

void TfrmMapaKOLV::btnCargarSolucionesClick() {
  t_dialogo_fichero d = dlgAbrirSoluciones();
  d.carpeta = QDir::currentPath();
  const auto elegido = Dialogos().Elegir(this, d);
  if (!elegido) return;
  // Read and judged whole before the list changes: a file refused leaves the list as it was.
  t_soluciones_leidas leidas = LeerSoluciones(elegido->toStdString());
  if (const std::string problema = ProblemaSoluciones(*elegido, leidas); !problema.empty()) {
    Mensajes().Mostrar(problema);
    return;
  }
  soluciones_dibujadas = 0;
  MostrarSolucionesLeidas(std::move(leidas), *elegido);
  // This is a warning, not a refusal: the solutions are already loaded and remain in the list.
  if (!SolucionesDeEsteMapa())
    Mensajes().Mostrar("Las soluciones pertenecen a otro mapa: sus pasos no coinciden con las celdas de este mapa");
}

// Gives the reason to refuse a file, or an empty text to accept it. Only a size of zero is
// refused, which is also what QFileInfo reports for a file that does not exist.
std::string TfrmMapaKOLV::ProblemaSoluciones(const QString& fichero, const t_soluciones_leidas&) {
  const qint64 bytes = QFileInfo(fichero).size();
  if (bytes == 0) return "El fichero de soluciones está vacío: no se ha cargado";
  // What a damaged file still holds is loaded, and the user told (QuitarSolucionCortada).
  return {};
}

// Compares every step of every path with the map cell at the same place. Only terrain and height
// count, so moving an origin, destination or enemy mark does not make the solutions foreign. A
// front without solutions gives true.
bool TfrmMapaKOLV::SolucionesDeEsteMapa() const {
  for (const t_solucion& s : frente_cargado.soluciones)
    for (const t_celda& c : s.camino) {
      // The bounds come first because the next line indexes the map without a check, row (y)
      // before column (x).
      if (c.x < 0 || c.y < 0 || c.y >= doc_.mapa_filas || c.x >= doc_.mapa_columnas) return false;
      const t_celda& m = doc_.mapa[std::size_t(c.y)][std::size_t(c.x)];
      if (m.tipo != c.tipo || m.altura != c.altura) return false;
    }
  return true;
}

void TfrmMapaKOLV::RellenarListaSoluciones() {
  if (lambda_cargada != 0) {
    // b is the share of seguridad in percent and the rest is rapidez: a lambda of 0.3 gives b =
    // 70, shown as 30 and 70. A lambda of 0 takes the other branch and leaves the box empty.
    const long double b = (1.0L - static_cast<long double>(lambda_cargada)) * 100.0L;
    txtInfoLAMBDASol_->setText(QString::fromStdString(" " + FormatoGeneral(static_cast<double>(100.0L - b), 2) +
                                                      "% rapidez  -  " + FormatoGeneral(static_cast<double>(b), 2) +
                                                      "% seguridad"));
    // Shows the start of the text when it is wider than the box.
    txtInfoLAMBDASol_->setCursorPosition(0);
  } else {
    txtInfoLAMBDASol_->clear();
  }
  // The detail follows from the commands that fill the list, not from each row it selects.
  const QSignalBlocker bloqueo(sgSoluciones_);
  sgSoluciones_->clearSelection();
  // Row 0 is the header, so solution k sits in row k + 1: three solutions need four rows.
  sgSoluciones_->setRowCount(frente_cargado.num + 1);
  for (int32_t k = 0; k < frente_cargado.num; ++k) {
    const t_solucion& s = frente_cargado.soluciones[std::size_t(k)];
    // This number is more than a label: SolucionSeleccionada and SeleccionarSolucion identify the
    // solution by it.
    sgSoluciones_->setItem(k + 1, 0, Casilla(std::to_string(k)));
    sgSoluciones_->setItem(k + 1, 1, Casilla(FormatoGeneral(s.Fr, 7)));
    sgSoluciones_->setItem(k + 1, 2, Casilla(FormatoGeneral(s.Fs, 7)));
  }
  // With no solution there is only the header row, which cannot be chosen.
  if (frente_cargado.num > 0) {
    sgSoluciones_->setCurrentCell(1, 0);
    sgSoluciones_->selectRow(1);
    sgSoluciones_->scrollToTop();
  }
  sgSoluciones_->viewport()->update();
}

// Turns the selected row into an index of the front by reading the number in column 0. Nothing
// selected, the header row, a missing cell or unreadable text gives nullopt, so callers can index
// with the result directly.
std::optional<int32_t> TfrmMapaKOLV::SolucionSeleccionada() const {
  const QList<QTableWidgetItem*> elegidas = sgSoluciones_->selectedItems();
  if (elegidas.isEmpty()) return std::nullopt;
  const int fila = elegidas.front()->row();
  if (fila < 1) return std::nullopt;
  const QTableWidgetItem* numero = sgSoluciones_->item(fila, 0);
  if (!numero) return std::nullopt;
  bool ok = false;
  const int k = numero->text().toInt(&ok);
  // Checked against both the declared count and the vector itself, because the two are separate
  // values and the vector is what gets indexed.
  if (!ok || k < 0 || k >= frente_cargado.num || std::size_t(k) >= frente_cargado.soluciones.size())
    return std::nullopt;
  return k;
}

// Looks for the row whose column 0 shows k. Signals are not blocked here, so a change of selection
// also refreshes the detail. If no row has that number, the selection stays.
void TfrmMapaKOLV::SeleccionarSolucion(int32_t k) {
  for (int fila = 1; fila < sgSoluciones_->rowCount(); ++fila) {
    const QTableWidgetItem* numero = sgSoluciones_->item(fila, 0);
    if (numero && numero->text() == QString::number(k)) {
      sgSoluciones_->setCurrentCell(fila, 0);
      sgSoluciones_->selectRow(fila);
      sgSoluciones_->scrollToItem(numero);
      return;
    }
  }
}

void TfrmMapaKOLV::sgSolucionesClick() {
  if (!soluciones_cargadas) return;
  // After the map was cleared the list holds only its header: there is nothing to detail.
  const auto k = SolucionSeleccionada();
  if (!k) return;
  const t_solucion& s = frente_cargado.soluciones[std::size_t(*k)];
  // Index of the last step, inclusive, as passed to the cost functions; an empty path gives -1.
  const auto ultimo = static_cast<int32_t>(s.camino.size()) - 1;
  lbDetalleSoluciones_->clear();
  lbDetalleSoluciones_->addItem(QString::fromStdString("SOLUCIÓN " + std::to_string(*k)));
  lbDetalleSoluciones_->addItem(QString::fromStdString(kLineaDetalle));
  // Both costs are calculated again from the steps of the path, not copied from the Fr and Fs
  // shown in the list.
  lbDetalleSoluciones_->addItem(
      QString::fromStdString("[ recursos: " + FormatoGeneral(CosteCaminoRecursos(s.camino, 0, ultimo), 7) +
                             "  |  salud: " + FormatoGeneral(CosteCaminoSalud(s.camino, 0, ultimo), 7) + " ]"));
  lbDetalleSoluciones_->addItem(QString::fromStdString(kLineaDetalle));
  for (const t_celda& c : s.camino) lbDetalleSoluciones_->addItem(QString::fromStdString(TextoPaso(c)));
}

void TfrmMapaKOLV::btnMostrarSolucionClick() {
  if (!BuscarCelda('O') || !BuscarCelda('D')) {
    Mensajes().Mostrar("Debe haber cargado un mapa con una celda ORIGEN y una celda DESTINO");
    return;
  }
  const auto k = SolucionSeleccionada();
  if (!k) return;
  // Counted before drawing because DibujarCamino receives the number of this path: 1 for the first
  // one on the map, 2 for the next, and so on. A value above zero also tells the other commands
  // that there is something to wipe.
  ++soluciones_dibujadas;
  // The enemies taken when the solutions were loaded, not those edited since.
  DibujarCamino(MapaHEX_->Renderer(), frente_cargado.soluciones[std::size_t(*k)].camino, soluciones_dibujadas,
                doc_.mapa, doc_.enemigos_mapa, Configuracion(), chkVerImagen_->isChecked());
  MapaHEX_->RefreshMap();
  btnLimpiarSoluciones_->setEnabled(true);
}

void TfrmMapaKOLV::btnLimpiarSolucionesClick() {
  btnLimpiarSoluciones_->setEnabled(false);
  // Paths are painted onto the map picture, so removing them means painting the whole map again;
  // this is skipped when none was drawn.
  if (soluciones_dibujadas > 0) RedibujarMapa();
  soluciones_dibujadas = 0;
}

// Takes a snapshot of the enemies on the map and keeps the count equal to the size of the vector.
// MostrarSolucionesLeidas calls it, so drawing a path later uses the enemies of that moment.
void TfrmMapaKOLV::ReunirEnemigos() {
  doc_.enemigos_mapa = EnemigosDelMapa(doc_.mapa);
  doc_.num_enemigos_mapa = static_cast<int32_t>(doc_.enemigos_mapa.size());
}
