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

#include "model/Eventos.h"
#include "ui/main/FrmMapaKOLV.h"

namespace {

constexpr const char* TEXTO_ACCION_INCORRECTA = "El Evento tiene asociada una acción incorrecta";

// One step of the replay: the cells it changed (or the whole map, for a return to the initial
// map) and the event shown before and after it.
class TPasoEventos : public QUndoCommand {
 public:
  TPasoEventos(TfrmMapaKOLV& v, const QString& texto, int32_t antes, int32_t despues)
      : QUndoCommand(texto), v_(v), carga_(v.carga_eventos), antes_(antes), despues_(despues) {}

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
    if (mapa_antes) v_.RestaurarEstado(despues ? *mapa_despues : *mapa_antes);
    else v_.RestaurarCeldas(celdas, despues);
    // After another events file was loaded the index belongs to that file's list.
    if (carga_ != v_.carga_eventos) return;
    v_.evento_actual = despues ? despues_ : antes_;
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
    for (const t_cambio_celda& x : antes_)
      if (x.fila == fila && x.columna == columna) return;
    antes_.push_back({fila, columna, mapa_[std::size_t(fila)][std::size_t(columna)], {}});
  }

  const t_tablero& mapa_;
  std::vector<t_cambio_celda> antes_;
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
  QWidget* p = PanelDinamismo;
  btnCargarEventos = new QPushButton("Eventos", p);
  btnCargarEventos->setObjectName("btnCargarEventos");
  btnCargarEventos->setGeometry(6, 8, 100, 26);
  btnCargarEventos->setAutoDefault(false);
  edNumEvento = new QLineEdit(p);
  edNumEvento->setObjectName("edNumEvento");
  edNumEvento->setGeometry(150, 10, 68, 22);
  edNumEvento->setEnabled(false);
  edNumEvento->setAlignment(Qt::AlignCenter);
  QFont negrita = edNumEvento->font();
  negrita.setBold(true);
  edNumEvento->setFont(negrita);

  btnDInicio = BotonPaso("|<", "btnDInicio", "Ir al Mapa Inicial", p, 6);
  btnDRetroceder = BotonPaso("<<", "btnDRetroceder", "Retroceder un paso", p, 60);
  btnDAvanzar = BotonPaso(">>", "btnDAvanzar", "Avanzar un paso", p, 114);
  btnDFin = BotonPaso(">|", "btnDFin", "Ir al Mapa Final (aplicar todos los eventos)", p, 168);

  edITEvento = Campo("edITEvento", "IT", p, 6, 84, 60);
  edAccionEvento = Campo("edAccionEvento", "ACCION", p, 72, 84, 146);
  edXactEvento = Campo("edXactEvento", "X", p, 6, 120, 45);
  edYactEvento = Campo("edYactEvento", "Y", p, 54, 120, 45);
  lblAccionEvento = new QLabel("X", p);
  lblAccionEvento->setObjectName("lblAccionEvento");
  lblAccionEvento->setGeometry(102, 120, 20, 22);
  lblAccionEvento->setAlignment(Qt::AlignCenter);
  lblAccionEvento->setFont(negrita);
  edXsigEvento = Campo("edXsigEvento", "X", p, 124, 120, 45);
  edYsigEvento = Campo("edYsigEvento", "Y", p, 172, 120, 45);
}

t_dialogo_fichero TfrmMapaKOLV::dlgCargarEventos() {
  return DialogoFichero("Seleccione un Fichero de Soluciones para Cargar", "Fichero de Eventos sobre Mapa KOLV", "*.eve",
                        false, true);
}

void TfrmMapaKOLV::LeerEventos(const QString& nombre) {
  try {
    eventos = ::LeerEventos(nombre.toStdString(), mapa_filas, mapa_columnas);
  } catch (...) {
    // The user asked for other events: those of the file before must not go on playing.
    eventos.clear();
    num_eventos = 0;
    evento_actual = -1;
    ++carga_eventos;
    PanelMapaInicial();
    edNumEvento->clear();
    throw;
  }
  num_eventos = static_cast<int32_t>(eventos.size());
}

void TfrmMapaKOLV::btnCargarEventosClick() {
  if (!ConfirmarDescarte(false)) return;
  t_dialogo_fichero d = dlgCargarEventos();
  d.carpeta = QDir::currentPath();
  const auto elegido = Dialogos().Elegir(this, d);
  if (!elegido) return;
  LeerEventos(*elegido);
  ++carga_eventos;
  edNumEvento->setText("I");
  evento_actual = -1;
  Mensajes().Mostrar("Eventos leidos correctamente");
  for (QPushButton* b : {btnDInicio, btnDRetroceder, btnDAvanzar, btnDFin}) b->setEnabled(true);
}

bool TfrmMapaKOLV::AplicarEvento(const t_evento& e) { return ::AplicarEvento(mapa, e); }
bool TfrmMapaKOLV::DeshacerEvento(const t_evento& e) { return ::DeshacerEvento(mapa, e); }

void TfrmMapaKOLV::MostrarEvento(const t_evento& e) {
  edITEvento->setText(QString::number(e.iteracion));
  switch (e.accion) {
    case ACCION_IE:
      edAccionEvento->setText("INS_ENE");
      lblAccionEvento->setText("+");
      break;
    case ACCION_DE:
      edAccionEvento->setText("DEL_ENE");
      lblAccionEvento->setText("-");
      break;
    case ACCION_ME:
      edAccionEvento->setText("MOV_ENE");
      lblAccionEvento->setText(">");
      break;
    case ACCION_MD:
      edAccionEvento->setText("MOV_DES");
      lblAccionEvento->setText(">");
      break;
    default: break;
  }
  edXactEvento->setText(QString::number(e.x_actual));
  edYactEvento->setText(QString::number(e.y_actual));
  edXsigEvento->setText(QString::number(e.x_siguiente));
  edYsigEvento->setText(QString::number(e.y_siguiente));
}

void TfrmMapaKOLV::MostrarPasoEventos() {
  if (evento_actual < 0 || evento_actual >= num_eventos) {
    PanelMapaInicial();
    return;
  }
  const t_evento& e = eventos[std::size_t(evento_actual)];
  edNumEvento->setText(evento_actual == num_eventos - 1 ? QString("F") : QString::number(evento_actual));
  if (EventoValido(e)) MostrarEvento(e);
}

void TfrmMapaKOLV::PanelMapaInicial() {
  edNumEvento->setText("I");
  edITEvento->setText("IT");
  edAccionEvento->setText("ACCIÓN");
  edXactEvento->setText("X");
  edYactEvento->setText("Y");
  lblAccionEvento->clear();
  edXsigEvento->setText("X");
  edYsigEvento->setText("Y");
}

bool TfrmMapaKOLV::EventoAplicable(const t_evento& e) {
  if (!EventoValido(e)) {
    Mensajes().Mostrar(TEXTO_ACCION_INCORRECTA);
    return false;
  }
  // The map may have been resized or replaced since the events were loaded.
  if (!EventoDentro(e, mapa_filas, mapa_columnas)) {
    Mensajes().Mostrar("El Evento tiene una posición fuera del mapa: no se ha aplicado");
    return false;
  }
  return true;
}

void TfrmMapaKOLV::IrAlMapaInicial() {
  const int32_t antes = evento_actual;
  t_estado_mapa mapa_antes = EstadoMapa();
  const bool hay_fichero = !fichero_mapa.isEmpty();
  // With no map file there is no initial map to go back to: the map is cleared instead.
  if (hay_fichero) CargarMapaEnEditor(fichero_mapa);
  else LimpiarMapa();
  evento_actual = -1;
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
  auto* paso = new TPasoEventos(*this, texto, antes, evento_actual);
  paso->celdas = std::move(cambios);
  Historial().push(paso);
}

void TfrmMapaKOLV::btnDInicioClick() {
  if (ConfirmarDescarte(false)) IrAlMapaInicial();
}

void TfrmMapaKOLV::btnDAvanzarClick() {
  if (evento_actual == num_eventos - 1) {
    Mensajes().Mostrar("No hay eventos posteriores");
    return;
  }
  const int32_t antes = evento_actual;
  ++evento_actual;
  const t_evento& e = eventos[std::size_t(evento_actual)];
  if (!EventoAplicable(e)) return;
  TCeldasPaso celdas(mapa);
  celdas.Anotar(e);
  AplicarEvento(e);
  edNumEvento->setText(evento_actual == num_eventos - 1 ? QString("F") : QString::number(evento_actual));
  MostrarEvento(e);
  RedibujarMapa();
  RegistrarPaso(QString("Evento %1").arg(evento_actual), antes, celdas.Cambios());
}

void TfrmMapaKOLV::btnDRetrocederClick() {
  if (evento_actual < 0) {
    Mensajes().Mostrar("No hay eventos anteriores");
    return;
  }
  if (evento_actual == 0) {
    if (ConfirmarDescarte(false)) IrAlMapaInicial();
    return;
  }
  const int32_t a = evento_actual;
  TCeldasPaso celdas(mapa);
  const t_evento& deshecho = eventos[std::size_t(a)];
  if (EventoValido(deshecho) && EventoDentro(deshecho, mapa_filas, mapa_columnas)) {
    celdas.Anotar(deshecho);
    DeshacerEvento(deshecho);
  }
  evento_actual = a - 1;
  const t_evento& e = eventos[std::size_t(a - 1)];
  if (EventoAplicable(e)) {
    // Applied again: the undo may have cleared a mark that both events put on the same cell.
    celdas.Anotar(e);
    AplicarEvento(e);
    edNumEvento->setText(QString::number(evento_actual));
    MostrarEvento(e);
  }
  RedibujarMapa();
  RegistrarPaso(QString("Evento %1").arg(a - 1), a, celdas.Cambios());
}

void TfrmMapaKOLV::btnDFinClick() {
  if (evento_actual == num_eventos - 1) {
    Mensajes().Mostrar("Ya estamos en el mapa final");
    return;
  }
  const int32_t antes = evento_actual;
  TCeldasPaso celdas(mapa);
  const t_evento* mostrado = nullptr;
  for (int32_t k = evento_actual + 1; k < num_eventos; ++k) {
    const t_evento& e = eventos[std::size_t(k)];
    if (!EventoAplicable(e)) continue;
    celdas.Anotar(e);
    AplicarEvento(e);
    mostrado = &e;
  }
  evento_actual = num_eventos - 1;
  edNumEvento->setText("F");
  if (mostrado) MostrarEvento(*mostrado);
  RedibujarMapa();
  RegistrarPaso("Ir al Mapa Final", antes, celdas.Cambios());
}
