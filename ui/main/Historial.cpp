/*
 * Builds undo and redo for map edits on top of doc_.historial, a Qt undo stack. A cell step runs
 * from EmpezarCambioCeldas through AnotarCelda, called before each write, to TerminarCambioCeldas,
 * which pushes only real differences. A whole-map change instead takes EstadoMapa beforehand and
 * hands it to RegistrarCambioMapa afterwards. Both commands hold a reference to the window and go
 * back through its Restaurar methods, which write doc_ and repaint.
 */
#include "ui/main/Historial.h"

#include <QCheckBox>
#include <algorithm>
#include <cstring>

#include "ui/main/FrmMapaKOLV.h"

namespace {

// Compares raw bytes, so a member of t_celda that held a pointer would be compared by address, not
// by content.
bool MismaCelda(const t_celda& a, const t_celda& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool MismoTablero(const t_tablero& a, const t_tablero& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].size() != b[i].size()) return false;
    // Empty rows are skipped because data() may be null there, which memcmp must not receive even
    // for zero bytes.
    if (!a[i].empty() && std::memcmp(a[i].data(), b[i].data(), a[i].size() * sizeof(t_celda)) != 0) return false;
  }
  return true;
}

// Whole-map steps keep two copies of the map; the history keeps as many as fit in this much memory.
constexpr std::size_t MEMORIA_HISTORIAL = 256u << 20;
constexpr int PASOS_MINIMOS = 10;
constexpr int PASOS_MAXIMOS = 500;

}  // namespace

bool MismoEstado(const t_estado_mapa& a, const t_estado_mapa& b) {
  return a.filas == b.filas && a.columnas == b.columnas && a.radio == b.radio && MismoTablero(a.mapa, b.mapa);
}

// --- commands ---

TCambioCeldas::TCambioCeldas(TfrmMapaKOLV& ventana, const QString& texto, std::vector<t_cambio_celda> cambios)
    : QUndoCommand(texto), ventana_(ventana), cambios_(std::move(cambios)) {}

void TCambioCeldas::undo() {
  ventana_.RestaurarCeldas(cambios_, false);
  aplicado_ = false;
}

void TCambioCeldas::redo() {
  // QUndoStack::push calls redo() at once. As aplicado_ starts true, that first call restores
  // nothing; only a redo after an undo writes the cells.
  if (!aplicado_) ventana_.RestaurarCeldas(cambios_, true);
  aplicado_ = true;
}

TCambioMapa::TCambioMapa(TfrmMapaKOLV& ventana, const QString& texto, t_estado_mapa antes, t_estado_mapa despues)
    : QUndoCommand(texto), ventana_(ventana), antes_(std::move(antes)), despues_(std::move(despues)) {}

void TCambioMapa::undo() {
  ventana_.RestaurarEstado(antes_);
  aplicado_ = false;
}

void TCambioMapa::redo() {
  if (!aplicado_) ventana_.RestaurarEstado(despues_);
  aplicado_ = true;
}

// --- cells of one step ---

void TRegistroCeldas::Empezar(const QString& texto, int32_t filas, int32_t columnas) {
  abierto_ = true;
  texto_ = texto;
  columnas_ = columnas;
  indices_.clear();
  antes_.clear();
  anotada_.assign(std::size_t(filas) * std::size_t(columnas), false);
}

void TRegistroCeldas::Anotar(int32_t fila, int32_t columna, const t_celda& antes) {
  if (!abierto_) return;
  const int64_t k = int64_t(fila) * columnas_ + columna;
  // A cell already noted keeps its first value, so a drag crossing it twice still undoes to the
  // state before the drag.
  if (k < 0 || std::size_t(k) >= anotada_.size() || anotada_[k]) return;
  anotada_[k] = true;
  indices_.push_back(k);
  antes_.push_back(antes);
}

std::vector<t_cambio_celda> TRegistroCeldas::Terminar(const t_tablero& mapa) {
  std::vector<t_cambio_celda> cambios;
  if (!abierto_) return cambios;
  abierto_ = false;
  for (std::size_t n = 0; n < indices_.size(); ++n) {
    // Reverses the row-by-row index from Anotar: with 3 columns, cell (2, 1) is stored as 7, and 7
    // / 3 = 2, 7 % 3 = 1. The map must still have the size given to Empezar.
    const int32_t fila = static_cast<int32_t>(indices_[n] / columnas_);
    const int32_t columna = static_cast<int32_t>(indices_[n] % columnas_);
    const t_celda& ahora = mapa[fila][columna];
    if (!MismaCelda(antes_[n], ahora)) cambios.push_back({fila, columna, antes_[n], ahora});
  }
  indices_.clear();
  antes_.clear();
  anotada_.clear();
  return cambios;
}

// --- the window's side ---

void TfrmMapaKOLV::EmpezarCambioCeldas(const QString& texto) {
  // Closes any step still open, since Empezar would discard its notes and leave those edits
  // without undo.
  TerminarCambioCeldas();
  registro_.Empezar(texto, doc_.mapa_filas, doc_.mapa_columnas);
}

void TfrmMapaKOLV::AnotarCelda(int32_t fila, int32_t columna) {
  registro_.Anotar(fila, columna, doc_.mapa[fila][columna]);
}

void TfrmMapaKOLV::TerminarCambioCeldas() {
  if (!registro_.Abierto()) return;
  const QString texto = registro_.Texto();
  std::vector<t_cambio_celda> cambios = registro_.Terminar(doc_.mapa);
  if (!cambios.empty()) doc_.historial.push(new TCambioCeldas(*this, texto, std::move(cambios)));
}

t_estado_mapa TfrmMapaKOLV::EstadoMapa() const {
  return {doc_.mapa_filas, doc_.mapa_columnas, doc_.radio_hex, doc_.mapa};
}

void TfrmMapaKOLV::RegistrarCambioMapa(const QString& texto, t_estado_mapa antes) {
  t_estado_mapa despues = EstadoMapa();
  // Pushing would also delete the steps waiting to be redone, so a change that altered nothing is
  // dropped.
  if (MismoEstado(antes, despues)) return;
  doc_.historial.push(new TCambioMapa(*this, texto, std::move(antes), std::move(despues)));
}

void TfrmMapaKOLV::RestaurarEstado(const t_estado_mapa& e) {
  // On a grid of the same size the zoom is the user's view, not part of the change undone.
  const bool otra_rejilla = e.filas != doc_.mapa_filas || e.columnas != doc_.mapa_columnas;
  // The sizes are overwritten only after the comparison above, which needs the old ones.
  doc_.mapa_filas = e.filas;
  doc_.mapa_columnas = e.columnas;
  if (otra_rejilla) doc_.radio_hex = e.radio;
  doc_.mapa = e.mapa;
  if (otra_rejilla) {
    MarcarBotonDeTamano();
    SalirDeImagenSiOtraRejilla();
    PrepararRejilla(false);
    TextoDimensiones();
  }
  RepintarTodo();
}

void TfrmMapaKOLV::RestaurarCeldas(const std::vector<t_cambio_celda>& cambios, bool despues) {
  for (const t_cambio_celda& c : cambios)
    if (c.fila < doc_.mapa_filas && c.columna < doc_.mapa_columnas)
      doc_.mapa[c.fila][c.columna] = despues ? c.despues : c.antes;
  RepintarTodo();
}

void TfrmMapaKOLV::EmpezarHistorialNuevo() {
  registro_.Terminar(doc_.mapa);
  // Qt accepts a new undo limit only while the stack is empty, so clearing comes first.
  doc_.historial.clear();
  // Cost of one whole-map step, at least 1 to avoid dividing by zero on an empty map. At 4 MiB a
  // step the limit is 256 / 4 = 64; at 64 MiB the quotient 4 is raised to 10.
  const std::size_t bytes =
      std::max<std::size_t>(1, 2 * std::size_t(doc_.mapa_filas) * std::size_t(doc_.mapa_columnas) * sizeof(t_celda));
  doc_.historial.setUndoLimit(
      static_cast<int>(std::clamp<std::size_t>(MEMORIA_HISTORIAL / bytes, PASOS_MINIMOS, PASOS_MAXIMOS)));
}
