// The parameters form: the dialog in which runs are set up and started, singly or as a series of
// seeds. The main window creates one for each use, sets HayEnemigos, Legado and the map file name
// in edFicheroMapa, shows it modally and reads NumSoluciones, FicheroSoluciones and Legado
// afterwards.
#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>
#include <map>
#include <memory>

#include "run/Algoritmos.h"
#include "run/Ejecucion.h"
#include "run/OpcionesEjecucion.h"
#include "ui/comun/Dialogos.h"
#include "ants/Parametros.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;

class TfmrParametrosKOLV : public QDialog {
  Q_OBJECT
 public:
  // Messages and file dialogs go through `mensajes` and `dialogos`; null means the real modal ones.
  explicit TfmrParametrosKOLV(QWidget* padre = nullptr, IMensajes* mensajes = nullptr,
                              IDialogosFichero* dialogos = nullptr);
  ~TfmrParametrosKOLV() override;

  // Number of solutions returned by the last run.
  int32_t NumSoluciones = 0;
  // Solutions file of a single run and, after any run, the file the main window loads.
  QString FicheroSoluciones;
  // The map holds at least one enemy; set by the main window before showing the form.
  bool HayEnemigos = false;
  // Runs of a series computed at a time: 0, one per core; 1, one after another.
  int32_t HilosSerie = 0;
  // What the program's last run left to the next press; every run of the form carries it on.
  t_legado Legado;

  // Controls, top to bottom.
  QPushButton* btnCerrar;
  QGroupBox* GroupBox2;
  QLabel* lblFicheroMapa;
  QLineEdit* edFicheroMapa;
  QPushButton* btnFicheroMapa;
  QLabel* lblFicheroSoluciones;
  QLineEdit* edFicheroSoluciones;
  QPushButton* btnFicheroSoluciones;
  QLabel* lblRecursosCIA;
  QLineEdit* edRecursosCIA;
  QLabel* lblSaludCIA;
  QLineEdit* edSaludCIA;
  QGroupBox* GroupBox1;
  QLabel* lblNumIteraciones;
  QLineEdit* edNumIteraciones;
  QLabel* lblNumHormigas;
  QLineEdit* edNumHormigas;
  QLabel* lblBusquedaCamino;
  QLabel* lblRapido;
  QLabel* lblSeguro;
  QSlider* trLH;
  QLabel* lblRapidoSeguro;
  QGroupBox* GroupBox3;
  QRadioButton* rbtnANTLBD;
  QRadioButton* rbtnPOSLBD;
  QLabel* lblTipoSeleccion;
  QRadioButton* rbtnRT;
  QRadioButton* rbtnRD;
  QLabel* lblMejoraSoluciones;
  QCheckBox* chkBL;
  QLineEdit* edIteracsBL;
  QLabel* lblIteracionesBL;
  QCheckBox* chkRefinarSols;
  QLabel* lblTmpoLimite;
  QLineEdit* edTmpoLimite;
  QLabel* lblSegs;
  QLabel* lblZVO;
  QLineEdit* edDistanciaZVO;
  QLabel* lblRadioZVO;
  QLabel* lblRadioZVO2;
  QLabel* lblSemilla;
  QLineEdit* edSemilla;
  QGroupBox* grboxDinamismo;
  QRadioButton* rbtnEnemConocido;
  QRadioButton* rbtnBuscarEnemigo;
  QLabel* lblCada;
  QLineEdit* edPasosBusquedaEnemigos;
  QLabel* lblPasos;
  QCheckBox* chkVariasEjecuciones;
  QGroupBox* grboxVariasEjecuciones;
  QLabel* lblInicial;
  QLineEdit* edSemillaIni;
  QLabel* lblFinal;
  QLineEdit* edSemillaFin;
  QLabel* lblIncremento;
  QLineEdit* edSemillaInc;
  QPushButton* btnEjecutarKOLV;
  QPushButton* btnEjecutarKOLVmono;
  QPushButton* btnEjecutarMOACS;
  QCheckBox* chkDatosEstadisticas;
  QPushButton* btnEjecutarKOLV4;
  QPushButton* btnEjecutarGreedy;
  QPushButton* btnEjecutarBiAnt;
  QPushButton* btnVariasItKOLV;

  // The two file dialogs.
  static t_dialogo_fichero dlgAbrirMapa();
  static t_dialogo_fichero dlgAbrirSoluciones();

  // Event handlers.
  void FormCreate();
  void FormActivate();
  void trLHChange();
  void chkBLClick();
  void chkVariasEjecucionesClick();
  void btnFicheroMapaClick();
  void btnFicheroSolucionesClick();
  void btnCerrarClick();
  void btnEjecutarKOLVClick();
  void btnEjecutarKOLV4Click();
  void btnEjecutarKOLVmonoClick();
  void btnEjecutarGreedyClick();
  void btnEjecutarMOACSClick();
  void btnEjecutarBiAntClick();

  // The form's values as the options of one campaign configuration; throws std::runtime_error
  // with the form's message on an edit without a whole number.
  t_opciones_ejecucion OpcionesFormulario() const;

  // True while a run or a series is in progress.
  bool Ejecutando() const { return ejecutando_; }

 protected:
  bool event(QEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

 private:
  void CrearControles();
  // The run button of every algorithm.
  std::map<t_algoritmo, QPushButton*> botones_;

  // One builder per group box, top to bottom.
  void CrearCerrar();
  void CrearParametrosGenerales();
  void CrearParametrosKOLV();
  void CrearDinamismo();
  void CrearVariasEjecuciones();
  void CrearBotonesEjecucion();
  void Ejecutar(t_algoritmo a, QPushButton* boton);
  // The run parameters of driver `a` read from the form; throws on an edit without a whole number.
  t_parametros_ejecucion LeerParametros(t_algoritmo a, bool semilla_del_formulario);

  std::unique_ptr<MensajesQt> mensajes_qt_;
  std::unique_ptr<DialogosFicheroQt> dialogos_qt_;
  IMensajes* mensajes_;
  IDialogosFichero* dialogos_;
  bool ejecutando_ = false;
};
