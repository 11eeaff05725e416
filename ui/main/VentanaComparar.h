// "Comparar algoritmos": the algorithms and configurations chosen for the saved map become a
// campaign file beside it, run by the campaign runner in the background as `kolv campana` runs it
// (the same folders and files), then analysed on the same thread so that a large campaign does not
// freeze the window; the window shows the indicators, the boxplots and
// the attainment surfaces of the map and opens the campaign's page or folder.
#pragma once

#include <QDialog>
#include <QImage>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <thread>
#include <utility>
#include <vector>

#include "analysis/AnalisisCampana.h"
#include "run/Algoritmos.h"
#include "run/Campana.h"
#include "run/OpcionesEjecucion.h"

class IMensajes;
class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class QVBoxLayout;

class TfrmCompararAlgoritmos : public QDialog {
  Q_OBJECT
 public:
  // `mapa`: the saved map; `base`: the parameters form's values, the first configuration.
  TfrmCompararAlgoritmos(QWidget* padre, const QString& mapa, const t_opciones_ejecucion& base, IMensajes& mensajes);
  ~TfrmCompararAlgoritmos() override;

  QLabel* lblMapa;
  std::map<t_algoritmo, QCheckBox*> chkAlgoritmos;  // object names "chk" + the algorithm's name
  QTableWidget* tblConfiguraciones;
  QPushButton* btnAnadirConfiguracion;
  QPushButton* btnQuitarConfiguracion;
  QLineEdit* edSemillas;
  QSpinBox* spHilos;
  QPushButton* btnEjecutarComparacion;
  QPushButton* btnCancelarComparacion;
  QProgressBar* pbProgreso;
  QLabel* lblEstado;
  QTabWidget* tabResultados;
  QTableWidget* tblIndicadores;
  QWidget* panelCajas;
  QLabel* lblSuperficies;
  QPushButton* btnAbrirInforme;
  QPushButton* btnCerrarComparacion;

  // The campaign file written beside the map, and its output folder.
  QString FicheroCampana() const { return fichero_campana_; }
  QString CarpetaSalida() const { return carpeta_salida_; }
  bool Ejecutando() const { return hilo_.joinable(); }
  // The runs are done and their analysis is being written; it cannot be cancelled.
  bool Analizando() const { return analizando_; }
  // The last comparison ended with its results shown.
  bool Terminada() const { return terminada_; }
  // Opens the campaign's page or folder; the desktop's opener unless replaced.
  std::function<void(const QUrl&)> Abrir;
  // Called on the worker thread as the analysis starts, when set (a test holds it there).
  std::function<void()> AlEmpezarAnalisis;

  void Ejecutar();
  void Cancelar();
  void AbrirInforme();

 signals:
  // The comparison ended: results shown, cancelled or failed.
  void comparacionAcabada();

 protected:
  void closeEvent(QCloseEvent* e) override;
  void reject() override;

 private:
  void CrearControles();
  void AnadirConfiguracion(const QString& nombre, const t_opciones_ejecucion& o);
  // The campaign's configurations: each chosen algorithm with each row. Throws on a bad cell.
  std::vector<t_configuracion_campana> Configuraciones() const;
  void Vigilar();
  void Terminar();
  // On the worker thread: the analysis, its plots and manifest, and the pictures to show.
  void Analizar(const std::string& campana, const std::string& salida, const std::string& mapa);
  void MostrarResultados();
  void Habilitar(bool ejecutando);

  IMensajes& mensajes_;
  QString mapa_;
  QString fichero_campana_, carpeta_salida_;
  std::thread hilo_;
  std::atomic<bool> seguir_{true};
  std::atomic<bool> acabado_{false};
  std::atomic<bool> analizando_{false};
  std::atomic<int64_t> hechas_{0}, total_{0};
  bool completa_ = false;
  std::exception_ptr error_;
  bool terminada_ = false;
  // Written by the worker, read once it has been joined.
  t_analisis_campana analisis_;
  std::vector<std::string> avisos_;
  std::vector<std::pair<QString, QImage>> cajas_;  // object name suffix, picture
  QImage superficies_;
  QTimer reloj_;
};
