#include "Progreso.h"

#include <QCloseEvent>
#include <algorithm>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <thread>

#include "Dialogos.h"
#include "KOLV.h"
#include "KOLV4.h"

namespace {

// The worker's messages: each one is shown by the windows' thread, and the run waits until its
// box is closed, so order and modality are those of a run on the windows' thread.
class MensajesDelHilo : public IMensajes {
 public:
  MensajesDelHilo(QObject* receptor, IMensajes& destino) : receptor_(receptor), destino_(destino) {}
  void Mostrar(const std::string& texto) override {
    QMetaObject::invokeMethod(receptor_, [this, &texto] { destino_.Mostrar(texto); }, Qt::BlockingQueuedConnection);
  }

 private:
  QObject* receptor_;
  IMensajes& destino_;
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
  const int64_t k = indice.load();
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
  pbIteracion->setRange(0, std::max(total, 1));
  pbIteracion->setValue(std::clamp(it, 0, std::max(total, 1)));
}

void TdlgProgreso::Cancelar() {
  cancelar.store(true);
  btnCancelar->setEnabled(false);
  Actualizar();
}

void TdlgProgreso::Terminar() {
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

t_resultado_ejecuciones EjecutarConProgreso(QWidget* padre, t_algoritmo a, int64_t total, bool serie,
                                            const t_generador_ejecuciones& ejecucion, IMensajes& mensajes) {
  t_resultado_ejecuciones r;
  if (total <= 0) return r;
  TdlgProgreso dlg(padre, a, total, serie);
  MensajesDelHilo puente(&dlg, mensajes);

  std::thread hilo([&] {
    // KOLV4 has a run state of its own; the other five share unit KOLV's.
    t_estado_KOLV& st = EstadoKOLV();
    t_estado_KOLV4& st4 = EstadoKOLV4();
    auto continuar = [&dlg](int32_t it) {
      dlg.iteracion.store(it);
      return !dlg.cancelar.load();
    };
    st.continuar = continuar;
    st4.continuar = continuar;
    try {
      for (int64_t k = 0; k < total; ++k) {
        if (dlg.cancelar.load()) {
          r.cancelada = true;
          break;
        }
        const t_parametros_ejecucion p = ejecucion(k);
        dlg.semilla.store(p.semilla);
        dlg.iteraciones.store(p.num_iteraciones);
        dlg.iteracion.store(0);
        dlg.indice.store(k);
        r.iniciadas = k + 1;
        st.detenida = false;
        st4.detenida = false;
        int32_t n = EjecutarAlgoritmo(a, p, puente);
        if (st.detenida || st4.detenida) {
          // A stopped run counts as one that found nothing.
          n = 0;
          r.cancelada = true;
        }
        r.terminadas = k + 1;
        r.ultimo_resultado = n;
        if (r.cancelada) break;
      }
    } catch (const std::exception& e) {
      r.error = TextoError(e);
    } catch (...) {
      r.error = "Error inesperado durante la ejecución";
    }
    st.continuar = nullptr;
    st.detenida = false;
    st4.continuar = nullptr;
    st4.detenida = false;
    QMetaObject::invokeMethod(&dlg, [&dlg] { dlg.Terminar(); }, Qt::QueuedConnection);
  });

  do dlg.exec();
  while (!dlg.Terminado());
  hilo.join();
  return r;
}
