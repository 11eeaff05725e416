// Runs of an algorithm on a worker thread behind a modal progress dialog, so that the windows
// keep repainting while a run computes and the user can cancel it. Only one run at a time: the
// dialog is application-modal and the caller waits for it.
#pragma once

#include <QDialog>
#include <QTimer>
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

#include "run/Algoritmos.h"
#include "run/Ejecucion.h"
#include "model/Mensajes.h"
#include "ants/Parametros.h"

class QLabel;
class QProgressBar;
class QPushButton;

// How a list of runs ended.
struct t_resultado_ejecuciones {
  int64_t iniciadas = 0;         // runs started (the last one may have been cancelled or failed)
  int64_t terminadas = 0;        // runs that returned (a cancelled run returns 0)
  int32_t ultimo_resultado = 0;  // result of the last run that returned
  bool cancelada = false;        // the user cancelled before the list was done
  std::string error;             // text of the failure that ended the runs, if any
};

// The progress dialog: the algorithm, the seed of a series, the iteration reached and "Cancelar".
// It closes only when the worker has ended.
class TdlgProgreso : public QDialog {
  Q_OBJECT
 public:
  TdlgProgreso(QWidget* padre, t_algoritmo a, int64_t total, bool serie);

  // Written by the worker thread.
  std::atomic<bool> cancelar{false};
  std::atomic<int64_t> indice{-1};  // run in progress, from 0
  std::atomic<int32_t> semilla{0};
  std::atomic<int32_t> iteraciones{0};  // of that run
  std::atomic<int32_t> iteracion{0};    // iterations done in that run
  // A series on several threads: runs whose files are out, in seed order.
  std::atomic<int64_t> hechas{0};
  bool paralela = false;

  QLabel* lblAlgoritmo;
  QLabel* lblSemilla;
  QLabel* lblIteracion;
  QProgressBar* pbIteracion;
  QPushButton* btnCancelar;

  void Actualizar();
  void Cancelar();
  // The worker has ended: the dialog closes.
  void Terminar();
  bool Terminado() const { return terminado_; }

 protected:
  void reject() override;  // Esc asks to cancel
  void done(int r) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  int64_t total_;
  bool serie_;
  QTimer reloj_;
  bool terminado_ = false;
};

// The run k (from 0) of a list; called on the worker thread.
using t_generador_ejecuciones = std::function<t_parametros_ejecucion(int64_t k)>;

// Runs `total` runs of driver `a` away from the windows' thread while the progress dialog is shown
// modally over `padre`: one after another with `hilos` 1, else several at a time (0: one per core),
// with exactly the files, report lines and messages of runs one after another. The runs' messages
// are shown through `mensajes` by this (the windows') thread once the runs end, each distinct text
// once in order of first appearance with " (N veces)" when it came N > 1 times. `ejecucion` may be
// called from any thread. Cancelling stops the runs in progress at the end of their current
// iteration (the first of them returns 0) and starts no further one; the runs before it keep their
// files. A failure (input/output error...) ends the runs; its text comes back in `error`, not shown.
t_resultado_ejecuciones EjecutarConProgreso(QWidget* padre, t_algoritmo a, const t_configuracion& c, t_legado& legado,
                                            int64_t total, bool serie, const t_generador_ejecuciones& ejecucion,
                                            IMensajes& mensajes, int32_t hilos = 0);
