/*
 * Runs a list of algorithm runs on a worker thread while a modal dialog shows progress and takes
 * cancel requests. The two sides share atomics: the worker stores its position, a timer reads it
 * every 100 ms, and the cancel flag travels the other way. When the worker is done it queues a
 * call that unlocks and closes the dialog. Only then does the caller join the thread, show the
 * grouped messages and return the result.
 */
#include "ui/params/Progreso.h"

#include <QCloseEvent>
#include <algorithm>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <mutex>
#include <thread>

#include "ui/comun/Dialogos.h"
#include "run/Hilos.h"
#include "run/Hilos.h"
#include "run/Serie.h"

namespace {

// The worker's messages, grouped until the runs end: the worker never waits for a box, and a text
// that the runs repeat (at every step, or in every run of a series) opens one box, with its count.
class MensajesDelHilo : public IMensajes {
 public:
  explicit MensajesDelHilo(IMensajes& destino) : agrupados_(destino) {}
  void Mostrar(const std::string& texto) override {
    // Runs computing at the same time may report together, so the lock keeps the grouping
    // consistent.
    const std::lock_guard<std::mutex> cierre(m_);
    agrupados_.Mostrar(texto);
  }
  // On the windows' thread, once the runs have ended.
  void Vaciar() {
    const std::lock_guard<std::mutex> cierre(m_);
    agrupados_.Vaciar();
  }

 private:
  std::mutex m_;
  MensajesAgrupados agrupados_;
};

}  // namespace

TdlgProgreso::TdlgProgreso(QWidget* padre, t_algoritmo a, int64_t total, bool serie)
    : QDialog(padre), total_(total), serie_(serie) {
  setObjectName("dlgProgreso");
  setWindowTitle("Ejecutando " + QString(NombreAlgoritmo(a)));
  setWindowModality(Qt::ApplicationModal);
  setWindowFlag(Qt::WindowCloseButtonHint, false);

  lblAlgoritmo = new QLabel("Ejecutando " + QString(NombreAlgoritmo(a)), this);
  lblAlgoritmo->setObjectName("lblAlgoritmo");
  QFont negrita = lblAlgoritmo->font();
  negrita.setBold(true);
  lblAlgoritmo->setFont(negrita);
  lblSemilla = new QLabel(this);
  lblSemilla->setObjectName("lblSemilla");
  lblIteracion = new QLabel(this);
  lblIteracion->setObjectName("lblIteracion");
  pbIteracion = new QProgressBar(this);
  pbIteracion->setObjectName("pbIteracion");
  pbIteracion->setTextVisible(false);
  btnCancelar = new QPushButton("Cancelar", this);
  btnCancelar->setObjectName("btnCancelar");
  // Keeps Enter from pressing the button and cancelling by accident.
  btnCancelar->setAutoDefault(false);
  connect(btnCancelar, &QPushButton::clicked, this, &TdlgProgreso::Cancelar);

  auto* capa = new QVBoxLayout(this);
  capa->addWidget(lblAlgoritmo);
  capa->addWidget(lblSemilla);
  capa->addWidget(lblIteracion);
  capa->addWidget(pbIteracion);
  auto* fila = new QHBoxLayout;
  fila->addStretch();
  fila->addWidget(btnCancelar);
  capa->addLayout(fila);
  setMinimumWidth(300);

  reloj_.setInterval(100);
  connect(&reloj_, &QTimer::timeout, this, &TdlgProgreso::Actualizar);
  reloj_.start();
  Actualizar();
}

void TdlgProgreso::Actualizar() {
  if (paralela) {
    const int64_t h = hechas.load();
    lblSemilla->setText(QString("Semillas terminadas: %1 de %2").arg(h).arg(total_));
    lblIteracion->setText(cancelar.load() ? "(cancelando)" : "");
    // The bar takes int values while the count is 64-bit, so progress is scaled to thousandths: 3
    // of 8 gives 375.
    pbIteracion->setRange(0, 1000);
    pbIteracion->setValue(total_ > 0 ? static_cast<int>(h * 1000 / total_) : 0);
    return;
  }
  const int64_t k = indice.load();
  // The index stays at -1 until the first run's values are stored; until then the labels are left
  // alone.
  if (k < 0) return;
  const int32_t total = iteraciones.load();
  const int32_t it = iteracion.load();
  if (serie_)
    lblSemilla->setText(QString("Semilla %1   (ejecución %2 de %3)").arg(semilla.load()).arg(k + 1).arg(total_));
  else
    lblSemilla->setText(QString("Semilla %1").arg(semilla.load()));
  QString texto = QString("Iteración %1 de %2").arg(it).arg(total);
  if (cancelar.load()) texto += "  (cancelando)";
  lblIteracion->setText(texto);
  // A range of 0 to 0 would turn the bar into a busy indicator, hence the minimum of 1.
  pbIteracion->setRange(0, std::max(total, 1));
  pbIteracion->setValue(std::clamp(it, 0, std::max(total, 1)));
}

// Only raises the flag; the dialog stays open until the worker notices it and ends.
void TdlgProgreso::Cancelar() {
  cancelar.store(true);
  btnCancelar->setEnabled(false);
  Actualizar();
}

void TdlgProgreso::Terminar() {
  // Must be set before closing, because done() and closeEvent() refuse to close without it.
  terminado_ = true;
  reloj_.stop();
  QDialog::done(QDialog::Accepted);
}

void TdlgProgreso::reject() { Cancelar(); }

void TdlgProgreso::done(int r) {
  if (terminado_) QDialog::done(r);
}

void TdlgProgreso::closeEvent(QCloseEvent* e) {
  if (!terminado_) {
    Cancelar();
    e->ignore();
    return;
  }
  QDialog::closeEvent(e);
}

t_resultado_ejecuciones EjecutarConProgreso(QWidget* padre, t_algoritmo a, const t_configuracion& c, t_legado& legado,
                                            int64_t total, bool serie, const t_generador_ejecuciones& ejecucion,
                                            IMensajes& mensajes, int32_t hilos) {
  t_resultado_ejecuciones r;
  if (total <= 0) return r;
  hilos = HilosEfectivos(hilos);
  TdlgProgreso dlg(padre, a, total, serie);
  // Set before the thread starts, since it is a plain bool that both threads then read.
  dlg.paralela = serie && hilos > 1 && total > 1;
  MensajesDelHilo puente(mensajes);

  std::thread hilo([&] {
    t_avisos_serie avisos;
    avisos.seguir = [&dlg] { return !dlg.cancelar.load(); };
    avisos.iteracion = [&dlg](int64_t, int32_t it) { dlg.iteracion.store(it); };
    avisos.terminada = [&dlg](int64_t k, const t_parametros_ejecucion&, int32_t) { dlg.hechas.store(k + 1); };
    auto parametros = [&dlg, &ejecucion](int64_t k) {
      const t_parametros_ejecucion p = ejecucion(k);
      // Parallel runs would overwrite each other's values here, so they report only through
      // hechas.
      if (!dlg.paralela) {
        dlg.semilla.store(p.semilla);
        dlg.iteraciones.store(p.num_iteraciones);
        dlg.iteracion.store(0);
        // Stored last, so that once the dialog sees the first index, that run's seed and iteration
        // count are already there.
        dlg.indice.store(k);
      }
      return p;
    };
    try {
      const t_resultado_serie s =
          EjecutarSerie(a, c, legado, total, parametros, dlg.paralela ? hilos : 1, puente, avisos);
      // The results are copied before any rethrow, so a failed series still reports its counts and
      // legacy.
      legado = s.legado;
      r.iniciadas = s.iniciadas;
      r.terminadas = s.terminadas;
      r.ultimo_resultado = s.ultimo_resultado;
      r.cancelada = s.cancelada;
      if (s.error) std::rethrow_exception(s.error);
    } catch (const std::exception& e) { r.error = TextoError(e); } catch (...) {
      r.error = "Error inesperado durante la ejecución";
    }
    // Queued so that the dialog is closed on its own thread; if the worker finishes before exec()
    // starts, the call waits for its event loop.
    QMetaObject::invokeMethod(
        &dlg, [&dlg] { dlg.Terminar(); }, Qt::QueuedConnection);
  });

  // If exec() returns early, for instance because the dialog was hidden, it is shown again: the
  // worker still uses it.
  do dlg.exec();
  while (!dlg.Terminado());
  // After the join, r, legado and the messages are no longer being written.
  hilo.join();
  puente.Vaciar();
  return r;
}
