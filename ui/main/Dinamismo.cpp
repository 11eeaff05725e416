// The replay of an events file: the panel, loading the events, and the steps forward and back.
// A step changes the marks of `mapa`, so it is a change of the map like an edit: it is undone with
// Ctrl+Z (the replay going back with it) and counts as unsaved.
#include <QDir>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUndoCommand>
#include <algorithm>
#include <cstring>
#include <optional>
#include <unordered_set>

#include "model/Eventos.h"
#include "model/Mensajes.h"
#include "ui/main/FrmMapaKOLV.h"

namespace {

constexpr const char* TEXTO_ACCION_INCORRECTA = "El Evento tiene asociada una acción incorrecta";

// One step of the replay: the cells it changed (or the whole map, for a return to the initial
// map) and the event shown before and after it.
class TPasoEventos : public QUndoCommand {
 public:
  TPasoEventos(TfrmMapaKOLV& v, const QString& texto, int32_t antes, int32_t despues)
      : QUndoCommand(texto), v_(v), carga_(v.Documento().carga_eventos), antes_(antes), despues_(despues) {}

  std::vector<t_cambio_celda> celdas;
  std::optional<t_estado_mapa> mapa_antes, mapa_despues;

  int id() const override { return TfrmMapaKOLV::ID_PASO_EVENTOS; }
  void undo() override { Poner(false); }
  void redo() override {
    if (!primera_) Poner(true);
    primera_ = false;
  }

 private:
  void Poner(bool despues) {
    if (mapa_antes)
      v_.RestaurarEstado(despues ? *mapa_despues : *mapa_antes);
    else
      v_.RestaurarCeldas(celdas, despues);
    // After another events file was loaded the index belongs to that file's list.
    if (carga_ != v_.Documento().carga_eventos) return;
    v_.Documento().evento_actual = despues ? despues_ : antes_;
    v_.MostrarPasoEventos();
  }

  TfrmMapaKOLV& v_;
  int32_t carga_;
  int32_t antes_, despues_;
  bool primera_ = true;
};

// The cells a step touches, each with its value before the step.
class TCeldasPaso {
 public:
  explicit TCeldasPaso(const t_tablero& mapa) : mapa_(mapa) {}

  void Anotar(const t_evento& e) {
    Anotar(e.y_actual, e.x_actual);
    if (e.accion == ACCION_ME || e.accion == ACCION_MD) Anotar(e.y_siguiente, e.x_siguiente);
  }

  // The cells that ended different from how they were.
  std::vector<t_cambio_celda> Cambios() const {
    std::vector<t_cambio_celda> c;
    for (t_cambio_celda x : antes_) {
      x.despues = mapa_[std::size_t(x.fila)][std::size_t(x.columna)];
      if (std::memcmp(&x.antes, &x.despues, sizeof(t_celda)) != 0) c.push_back(x);
    }
    return c;
  }

 private:
  void Anotar(int32_t fila, int32_t columna) {
    // Looked up, not searched: ">|" over many events must not take a time that grows with their square.
    const int64_t clave = (int64_t(fila) << 32) | uint32_t(columna);
    if (!vistas_.insert(clave).second) return;
    antes_.push_back({fila, columna, mapa_[std::size_t(fila)][std::size_t(columna)], {}});
  }

  const t_tablero& mapa_;
  std::vector<t_cambio_celda> antes_;
  std::unordered_set<int64_t> vistas_;
};

QLineEdit* Campo(const char* nombre, const QString& texto, QWidget* padre, int x, int y, int w) {
  auto* e = new QLineEdit(texto, padre);
  e->setObjectName(nombre);
  e->setGeometry(x, y, w, 22);
  e->setReadOnly(true);
  e->setAlignment(Qt::AlignCenter);
  return e;
}

QPushButton* BotonPaso(const char* texto, const char* nombre, const char* pista, QWidget* padre, int x) {
  auto* b = new QPushButton(texto, padre);
  b->setObjectName(nombre);
  b->setGeometry(x, 44, 50, 28);
  b->setToolTip(QString::fromUtf8(pista));
  b->setAutoDefault(false);
  b->setEnabled(false);
  return b;
}

}  // namespace

void TfrmMapaKOLV::CrearPanelDinamismo() {
  QWidget* p = PanelDinamismo_;
  btnCargarEventos_ = new QPushButton("Eventos", p);
  btnCargarEventos_->setObjectName("btnCargarEventos");
  btnCargarEventos_->setGeometry(6, 8, 100, 26);
  btnCargarEventos_->setAutoDefault(false);
  edNumEvento_ = new QLineEdit(p);
  edNumEvento_->setObjectName("edNumEvento");
  edNumEvento_->setGeometry(150, 10, 68, 22);
  edNumEvento_->setEnabled(false);
  edNumEvento_->setAlignment(Qt::AlignCenter);
  QFont negrita = edNumEvento_->font();
  negrita.setBold(true);
  edNumEvento_->setFont(negrita);

  btnDInicio_ = BotonPaso("|<", "btnDInicio", "Ir al Mapa Inicial", p, 6);
  btnDRetroceder_ = BotonPaso("<<", "btnDRetroceder", "Retroceder un paso", p, 60);
  btnDAvanzar_ = BotonPaso(">>", "btnDAvanzar", "Avanzar un paso", p, 114);
  btnDFin_ = BotonPaso(">|", "btnDFin", "Ir al Mapa Final (aplicar todos los eventos)", p, 168);

  edITEvento_ = Campo("edITEvento", "IT", p, 6, 84, 60);
  edAccionEvento_ = Campo("edAccionEvento", "ACCION", p, 72, 84, 146);
  edXactEvento_ = Campo("edXactEvento", "X", p, 6, 120, 45);
  edYactEvento_ = Campo("edYactEvento", "Y", p, 54, 120, 45);
  lblAccionEvento_ = new QLabel("X", p);
  lblAccionEvento_->setObjectName("lblAccionEvento");
  lblAccionEvento_->setGeometry(102, 120, 20, 22);
  lblAccionEvento_->setAlignment(Qt::AlignCenter);
  lblAccionEvento_->setFont(negrita);
  edXsigEvento_ = Campo("edXsigEvento", "X", p, 124, 120, 45);
  edYsigEvento_ = Campo("edYsigEvento", "Y", p, 172, 120, 45);
}

t_dialogo_fichero TfrmMapaKOLV::dlgCargarEventos() {
  return DialogoFichero("Seleccione un Fichero de Soluciones para Cargar", "Fichero de Eventos sobre Mapa KOLV",
                        "*.eve", false, true);
}

void TfrmMapaKOLV::LeerEventos(const QString& nombre) {
  try {
    doc_.eventos = ::LeerEventos(nombre.toStdString(), doc_.mapa_filas, doc_.mapa_columnas);
  } catch (...) {
    // The user asked for other events: those of the file before must not go on playing.
    doc_.eventos.clear();
    doc_.num_eventos = 0;
    doc_.evento_actual = -1;
    ++doc_.carga_eventos;
    PanelMapaInicial();
    edNumEvento_->clear();
    throw;
  }
  doc_.num_eventos = static_cast<int32_t>(doc_.eventos.size());
}

void TfrmMapaKOLV::btnCargarEventosClick() {
  if (!ConfirmarDescarte(false)) return;
  t_dialogo_fichero d = dlgCargarEventos();
  d.carpeta = QDir::currentPath();
  const auto elegido = Dialogos().Elegir(this, d);
  if (!elegido) return;
  LeerEventos(*elegido);
  ++doc_.carga_eventos;
  edNumEvento_->setText("I");
  doc_.evento_actual = -1;
  Mensajes().Mostrar("Eventos leidos correctamente");
  for (QPushButton* b : {btnDInicio_, btnDRetroceder_, btnDAvanzar_, btnDFin_}) b->setEnabled(true);
}

bool TfrmMapaKOLV::AplicarEvento(const t_evento& e) { return ::AplicarEvento(doc_.mapa, e); }
bool TfrmMapaKOLV::DeshacerEvento(const t_evento& e) { return ::DeshacerEvento(doc_.mapa, e); }

void TfrmMapaKOLV::MostrarEvento(const t_evento& e) {
  edITEvento_->setText(QString::number(e.iteracion));
  switch (e.accion) {
    case ACCION_IE:
      edAccionEvento_->setText("INS_ENE");
      lblAccionEvento_->setText("+");
      break;
    case ACCION_DE:
      edAccionEvento_->setText("DEL_ENE");
      lblAccionEvento_->setText("-");
      break;
    case ACCION_ME:
      edAccionEvento_->setText("MOV_ENE");
      lblAccionEvento_->setText(">");
      break;
    case ACCION_MD:
      edAccionEvento_->setText("MOV_DES");
      lblAccionEvento_->setText(">");
      break;
    default: break;
  }
  edXactEvento_->setText(QString::number(e.x_actual));
  edYactEvento_->setText(QString::number(e.y_actual));
  edXsigEvento_->setText(QString::number(e.x_siguiente));
  edYsigEvento_->setText(QString::number(e.y_siguiente));
}

void TfrmMapaKOLV::MostrarPasoEventos() {
  if (doc_.evento_actual < 0 || doc_.evento_actual >= doc_.num_eventos) {
    PanelMapaInicial();
    return;
  }
  const t_evento& e = doc_.eventos[std::size_t(doc_.evento_actual)];
  edNumEvento_->setText(doc_.evento_actual == doc_.num_eventos - 1 ? QString("F")
                                                                   : QString::number(doc_.evento_actual));
  if (EventoValido(e)) MostrarEvento(e);
}

void TfrmMapaKOLV::PanelMapaInicial() {
  edNumEvento_->setText("I");
  edITEvento_->setText("IT");
  edAccionEvento_->setText("ACCIÓN");
  edXactEvento_->setText("X");
  edYactEvento_->setText("Y");
  lblAccionEvento_->clear();
  edXsigEvento_->setText("X");
  edYsigEvento_->setText("Y");
}

bool TfrmMapaKOLV::EventoAplicable(const t_evento& e, IMensajes& mensajes) {
  if (!EventoValido(e)) {
    mensajes.Mostrar(TEXTO_ACCION_INCORRECTA);
    return false;
  }
  // The map may have been resized or replaced since the events were loaded.
  if (!EventoDentro(e, doc_.mapa_filas, doc_.mapa_columnas)) {
    mensajes.Mostrar("El Evento tiene una posición fuera del mapa: no se ha aplicado");
    return false;
  }
  return true;
}

void TfrmMapaKOLV::IrAlMapaInicial() {
  const int32_t antes = doc_.evento_actual;
  t_estado_mapa mapa_antes = EstadoMapa();
  const bool hay_fichero = !doc_.fichero_mapa.isEmpty();
  // With no map file there is no initial map to go back to: the map is cleared instead.
  if (hay_fichero)
    CargarMapaEnEditor(doc_.fichero_mapa);
  else
    LimpiarMapa();
  doc_.evento_actual = -1;
  PanelMapaInicial();
  // Loading started a new history; the map that was left can still be brought back.
  if (MismoEstado(mapa_antes, EstadoMapa())) return;
  auto* paso = new TPasoEventos(*this, "Ir al Mapa Inicial", antes, -1);
  paso->mapa_antes = std::move(mapa_antes);
  paso->mapa_despues = EstadoMapa();
  Historial().push(paso);
  if (hay_fichero) Historial().setClean();
}

void TfrmMapaKOLV::RegistrarPaso(const QString& texto, int32_t antes, std::vector<t_cambio_celda> cambios) {
  // A step that changed no cell leaves the history alone; undoing the steps around it still puts
  // the replay where it was.
  if (cambios.empty()) return;
  auto* paso = new TPasoEventos(*this, texto, antes, doc_.evento_actual);
  paso->celdas = std::move(cambios);
  Historial().push(paso);
}

void TfrmMapaKOLV::btnDInicioClick() {
  if (ConfirmarDescarte(false)) IrAlMapaInicial();
}

void TfrmMapaKOLV::btnDAvanzarClick() {
  if (doc_.evento_actual == doc_.num_eventos - 1) {
    Mensajes().Mostrar("No hay eventos posteriores");
    return;
  }
  const int32_t antes = doc_.evento_actual;
  ++doc_.evento_actual;
  const t_evento& e = doc_.eventos[std::size_t(doc_.evento_actual)];
  if (!EventoAplicable(e, Mensajes())) return;
  TCeldasPaso celdas(doc_.mapa);
  celdas.Anotar(e);
  AplicarEvento(e);
  edNumEvento_->setText(doc_.evento_actual == doc_.num_eventos - 1 ? QString("F")
                                                                   : QString::number(doc_.evento_actual));
  MostrarEvento(e);
  RedibujarMapa();
  RegistrarPaso(QString("Evento %1").arg(doc_.evento_actual), antes, celdas.Cambios());
}

void TfrmMapaKOLV::btnDRetrocederClick() {
  if (doc_.evento_actual < 0) {
    Mensajes().Mostrar("No hay eventos anteriores");
    return;
  }
  if (doc_.evento_actual == 0) {
    if (ConfirmarDescarte(false)) IrAlMapaInicial();
    return;
  }
  const int32_t a = doc_.evento_actual;
  TCeldasPaso celdas(doc_.mapa);
  const t_evento& deshecho = doc_.eventos[std::size_t(a)];
  if (EventoValido(deshecho) && EventoDentro(deshecho, doc_.mapa_filas, doc_.mapa_columnas)) {
    celdas.Anotar(deshecho);
    DeshacerEvento(deshecho);
  }
  doc_.evento_actual = a - 1;
  const t_evento& e = doc_.eventos[std::size_t(a - 1)];
  if (EventoAplicable(e, Mensajes())) {
    // Applied again: the undo may have cleared a mark that both events put on the same cell.
    celdas.Anotar(e);
    AplicarEvento(e);
    edNumEvento_->setText(QString::number(doc_.evento_actual));
    MostrarEvento(e);
  }
  RedibujarMapa();
  RegistrarPaso(QString("Evento %1").arg(a - 1), a, celdas.Cambios());
}

void TfrmMapaKOLV::btnDFinClick() {
  if (doc_.evento_actual == doc_.num_eventos - 1) {
    Mensajes().Mostrar("Ya estamos en el mapa final");
    return;
  }
  const int32_t antes = doc_.evento_actual;
  TCeldasPaso celdas(doc_.mapa);
  const t_evento* mostrado = nullptr;
  // Each text once with its count: a file with many bad events does not open a box for each.
  MensajesAgrupados mensajes(Mensajes());
  for (int32_t k = doc_.evento_actual + 1; k < doc_.num_eventos; ++k) {
    const t_evento& e = doc_.eventos[std::size_t(k)];
    if (!EventoAplicable(e, mensajes)) continue;
    celdas.Anotar(e);
    AplicarEvento(e);
    mostrado = &e;
  }
  doc_.evento_actual = doc_.num_eventos - 1;
  edNumEvento_->setText("F");
  if (mostrado) MostrarEvento(*mostrado);
  RedibujarMapa();
  RegistrarPaso("Ir al Mapa Final", antes, celdas.Cambios());
  mensajes.Vaciar();
}
