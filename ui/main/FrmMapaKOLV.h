// The main window: the battlefield map being edited, the editing controls, the map files and the
// background image, the solutions list with the replay panel and the analysis buttons.
//
// The window's commands are split by concern: FrmMapaKOLV.cpp (start-up, map state, closing),
// Controles.cpp (the controls and their signals), Dibujo.cpp (drawing cells), Edicion.cpp
// (editing), Ficheros.cpp (map files), Imagen.cpp (background image), Historial.cpp (undo),
// CopiaRecuperacion.cpp (recovery copies of unsaved work).
#pragma once

#include <QFrame>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUndoStack>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "Hexmap.h"
#include "Historial.h"
#include "Plataforma.h"
#include "Recuperacion.h"
#include "Simulador.h"
#include "Soluciones.h"
#include "Tipos.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSlider;
class QTableWidget;
class TfrmFrentePareto;

// The panel that holds the map; its mouse events are the map's.
class TPanelMapa : public QFrame {
  Q_OBJECT
 public:
  explicit TPanelMapa(QWidget* padre);

 signals:
  void MouseDown(Qt::MouseButton boton, Qt::MouseButtons botones, Qt::KeyboardModifiers shift, int x, int y);
  void MouseMove(Qt::MouseButtons botones, Qt::KeyboardModifiers shift, int x, int y);
  void MouseUp(Qt::MouseButton boton, Qt::MouseButtons botones, Qt::KeyboardModifiers shift, int x, int y);

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
};

// The hidden shape that holds the paint style of the editor.
class TCeldaMuestra : public QWidget {
 public:
  explicit TCeldaMuestra(QWidget* padre) : QWidget(padre) {}
  TColor BrushColor = clWhite;
  TColor PenColor = clBlack;
  int PenWidth = 1;
};

class TfrmMapaKOLV : public QWidget {
  Q_OBJECT
 public:
  static constexpr const char* CAPTION_BASE = "ORQUIDEAL (VIZI-qTV)";

  explicit TfrmMapaKOLV(QWidget* padre = nullptr, t_plataforma_ventana plataforma = {});
  ~TfrmMapaKOLV() override;

  // --- state kept between commands ---
  int32_t mapa_filas = 30;
  int32_t mapa_columnas = 30;
  int32_t radio_hex = 12;
  t_tablero mapa;
  QString fichero_mapa;
  TColor color_muestra = 0;
  t_frente_pareto frente_cargado;
  double lambda_cargada = 0;
  bool soluciones_cargadas = false;
  int32_t soluciones_dibujadas = 0;
  t_lista_enemigos enemigos_mapa;
  int32_t num_enemigos_mapa = 0;
  t_lista_eventos eventos;
  int32_t num_eventos = 0;
  int32_t evento_actual = 0;

  // The attack-zone template: as loaded (front south) and in the orientation in use.
  t_tablero plantilla_sur;
  t_tablero plantilla;
  int32_t plantilla_filas = 0;
  int32_t plantilla_columnas = 0;
  int32_t plantilla_fila_enemigo = 0;
  int32_t plantilla_columna_enemigo = 0;

  // --- controls ---
  QPushButton* btnImagenFondo;
  QLineEdit* edImagenFondo;
  QCheckBox* chkVerImagen;
  QLineEdit* txtInfoCelda;
  QCheckBox* chkModoInfo;

  TPanelMapa* PanelMapa;
  THexMap* MapaHEX;

  QGroupBox* grbxEdicion;
  TCeldaMuestra* CeldaMuestra;
  QLabel* lblAparienciaCelda;
  THexMap* ViziMuestra;
  QGroupBox* grbxTipoCelda;
  QRadioButton* rbtnCeldaNormal;
  QRadioButton* rbtnCeldaAgua;
  QRadioButton* rbtnCeldaBosque;
  QRadioButton* rbtnCeldaOBSTACULO;
  QGroupBox* grbxAltura;
  QLabel* lblAltura;
  QSlider* trAltura;
  QLabel* lblValAltura;
  QGroupBox* grbxUnidadesBatalla;
  QLabel* lblEnemigo;
  QLabel* lblDirecFrente;
  QLabel* lblPropia;
  QRadioButton* rbtnSituacionEnemigo;
  QRadioButton* rbtnLetalidad;
  QRadioButton* rbtnCIAOrigen;
  QRadioButton* rbtnCIADestino;
  QSlider* trLetalidad;
  QLabel* lblLetalidad;
  QCheckBox* chkMarcarZonaAtaque;
  QGroupBox* grbxDireccionEnemigo;
  QRadioButton* rbtn_dir_N;
  QRadioButton* rbtn_dir_NO;
  QRadioButton* rbtn_dir_NE;
  QRadioButton* rbtn_dir_SO;
  QRadioButton* rbtn_dir_SE;
  QRadioButton* rbtn_dir_S;
  QPushButton* btnTodoMapaIgual;
  QPushButton* btnLimpiarMapa;

  QGroupBox* grbxDimensiones;
  QLineEdit* txtInfoDimensiones;
  QRadioButton* rbtn45x45;
  QRadioButton* rbtn30x30;
  QRadioButton* rbtn15x15;
  QRadioButton* rbtn10x10;
  QPushButton* btnRedimensionarMapa;

  QGroupBox* grbxFicheros;
  QPushButton* btnGuardarMapa;
  QPushButton* btnCargarMapa;

  QPushButton* btnEjecutar;
  QPushButton* btnSalir;
  QLabel* lblVersion;

  QGroupBox* grbxAnalisis;
  QPushButton* btnMarcarVOEnemigos;
  QPushButton* btnMarcarObstaculosNat;
  QPushButton* btnMostrarAreaCA;
  QPushButton* btnLimpiarMarcasMapa;

  QFrame* PanelSeparador;
  QGroupBox* grbxSoluciones;
  QLabel* lblListaSoluciones;
  QPushButton* btnCargarSoluciones;
  QLineEdit* txtInfoLAMBDASol;
  QTableWidget* sgSoluciones;
  QLabel* lblDetalleSolucion;
  QListWidget* lbDetalleSoluciones;
  QPushButton* btnMostrarSolucion;
  QPushButton* btnLimpiarSoluciones;
  // The replay panel; its controls are with the replay commands below.
  QFrame* PanelDinamismo;

  QAction* accDeshacer;
  QAction* accRehacer;

  // --- the file dialogs ---
  static t_dialogo_fichero dlgAbrirMapa();
  static t_dialogo_fichero dlgGuardarMapa();
  static t_dialogo_fichero dlgAbrirImagen();

  // --- operations of the map state ---
  void FormCreate();
  void PrepararMapa();
  void LimpiarMapa();
  void DibujarCelda(const t_celda& c);
  void RedibujarMapa();
  // The first cell with the mark of `tipo` ('O' origin, 'D' destination, 'E' enemy) in row order.
  std::optional<t_celda> BuscarCelda(char tipo) const;
  void TextoDimensiones();
  void chkModoInfoClick();
  void btnSalirClick();

  // --- editing ---
  void rbtnCeldaNormalClick();
  void rbtnCeldaAguaClick();
  void rbtnCeldaBosqueClick();
  void rbtnCeldaOBSTACULOClick();
  void rbtnSituacionEnemigoClick();
  void rbtnCIAOrigenClick();
  void rbtnCIADestinoClick();
  void rbtnLetalidadClick();
  void trAlturaChange();
  void trLetalidadChange();
  void PintarMuestra();
  void ColocarCelda(int32_t fila, int32_t columna);
  void PanelMapaMouseDown(Qt::MouseButton boton, Qt::MouseButtons botones, Qt::KeyboardModifiers shift, int x, int y);
  void PanelMapaMouseMove(Qt::MouseButtons botones, Qt::KeyboardModifiers shift, int x, int y);
  void PanelMapaMouseUp(Qt::MouseButton boton, Qt::MouseButtons botones, Qt::KeyboardModifiers shift, int x, int y);
  void btnTodoMapaIgualClick();
  void btnLimpiarMapaClick();
  void btnRedimensionarMapaClick();
  void rbtn_dir_SClick();
  void rbtn_dir_NClick();
  void rbtn_dir_SEClick();
  void MarcarZonaAtaque(int32_t fila, int32_t columna);
  void DibujarImpacto(int32_t fila, int32_t columna, float letalidad);
  // Takes a template grid as loaded from its file (front south): `plantilla` and `plantilla_sur`
  // become it and the enemy position is that of its last enemy cell (-1 when it has none).
  // Returns whether it has an enemy; without one `plantilla_sur` is left as it was.
  bool PonerPlantilla(const t_tablero& leida);
  // The same with the enemy position as the reader found it (-1, -1 for none).
  bool PonerPlantilla(const t_tablero& leida, int32_t fila_enemigo, int32_t columna_enemigo);

  // --- map files and background image ---
  void CargarMapaEnEditor(const QString& nombre);
  void EscribirMapa(const QString& nombre);
  void btnCargarMapaClick();
  void btnGuardarMapaClick();
  void btnImagenFondoClick();
  void chkVerImagenClick();
  void PonerCaption();

  // --- solutions (Soluciones.cpp) and their front plot (VentanaFrente.cpp) ---
  static t_dialogo_fichero dlgAbrirSoluciones();
  void btnEjecutarClick();
  // Runs read the saved map: offers to save unsaved changes first. False: no run.
  bool GuardarAntesDeEjecutar();
  void btnCargarSolucionesClick();
  void sgSolucionesClick();
  void btnMostrarSolucionClick();
  void btnLimpiarSolucionesClick();
  void RellenarListaSoluciones();
  // Why a solutions file just read cannot be listed; empty when it can.
  static std::string ProblemaSoluciones(const QString& fichero, const t_soluciones_leidas& leidas);
  // Every step of the loaded solutions is a cell of the map shown, of the same terrain and height.
  bool SolucionesDeEsteMapa() const;
  void ReunirEnemigos();
  // The number of the solution in the selected row; none while no solution row is selected.
  std::optional<int32_t> SolucionSeleccionada() const;
  // Selects the row of solution k, which shows its detail.
  void SeleccionarSolucion(int32_t k);
  // "Ver frente de Pareto" on the list's context menu.
  QAction* accVerFrente = nullptr;
  void VerFrentePareto();
  // The open front window, if any.
  TfrmFrentePareto* FrentePareto() const;

  // --- analysis marks and the attack zone template (Analisis.cpp) ---
  static t_dialogo_fichero dlgAbrirPlantilla();
  void chkMarcarZonaAtaqueClick();
  void CargarPlantilla(const QString& nombre);
  void btnMarcarVOEnemigosClick();
  void MarcarOcultas();
  void btnMarcarObstaculosNatClick();
  void MarcarArea(const t_celda& centro, int32_t radio);
  void btnMostrarAreaCAClick();
  void btnLimpiarMarcasMapaClick();

  // --- events and their replay (Dinamismo.cpp) ---
  QPushButton* btnCargarEventos;
  QPushButton* btnDInicio;
  QPushButton* btnDRetroceder;
  QPushButton* btnDAvanzar;
  QPushButton* btnDFin;
  QLineEdit* edNumEvento;
  QLineEdit* edITEvento;
  QLineEdit* edAccionEvento;
  QLabel* lblAccionEvento;
  QLineEdit* edXactEvento;
  QLineEdit* edYactEvento;
  QLineEdit* edXsigEvento;
  QLineEdit* edYsigEvento;
  // Events files loaded so far: an undone replay step of an earlier file leaves the index alone.
  int32_t carga_eventos = 0;
  static t_dialogo_fichero dlgCargarEventos();
  void btnCargarEventosClick();
  void LeerEventos(const QString& nombre);
  bool AplicarEvento(const t_evento& e);
  bool DeshacerEvento(const t_evento& e);
  void MostrarEvento(const t_evento& e);
  void btnDInicioClick();
  void btnDRetrocederClick();
  void btnDAvanzarClick();
  void btnDFinClick();
  // The panel for `evento_actual` (after undo and redo of a replay step).
  void MostrarPasoEventos();

  // --- undo ---
  QUndoStack& Historial() { return historial_; }
  // The map has changes not yet saved.
  bool HayCambiosSinGuardar() const { return !historial_.isClean(); }
  // Every change to `mapa` by a command goes between these two: cells written in between become
  // one undo step. Cell writers call AnotarCelda before writing a cell.
  void EmpezarCambioCeldas(const QString& texto);
  void AnotarCelda(int32_t fila, int32_t columna);
  void TerminarCambioCeldas();
  // A change of the whole map: `antes` is EstadoMapa() taken before it.
  t_estado_mapa EstadoMapa() const;
  void RegistrarCambioMapa(const QString& texto, t_estado_mapa antes);
  // Used by undo and redo: put a state back and draw it.
  void RestaurarEstado(const t_estado_mapa& e);
  void RestaurarCeldas(const std::vector<t_cambio_celda>& cambios, bool despues);
  // Loading and saving: what is on screen is what the file holds.
  void EmpezarHistorialNuevo();
  // Before a command replaces the map: with unsaved changes, the question closing asks. False when
  // the user cancels or the save did not happen. `tambien_eventos`: replay steps count as changes.
  bool ConfirmarDescarte(bool tambien_eventos = true);
  // Undo steps of the replay carry this id.
  static constexpr int ID_PASO_EVENTOS = 0x4556;

  // --- recovery copies (Recuperacion.cpp) ---
  // A minute after a change, and every minute while changes stay unsaved.
  static constexpr int MS_COPIA_RECUPERACION = 60 * 1000;
  const QTimer& RelojRecuperacion() const { return reloj_recuperacion_; }
  const TRecuperacion& Recuperacion() const { return *recuperacion_; }
  // Writes the recovery copy, or removes it when nothing is left unsaved.
  void GuardarCopiaRecuperacion();
  // At start: offers each copy left by a program that did not end; Sí loads it as unsaved changes
  // of its file, No removes it, Cancelar keeps it for another time.
  void OfrecerRecuperacion();

  // The platform's boxes.
  IMensajes& Mensajes() { return *mensajes_; }
  IDialogosFichero& Dialogos() { return *dialogos_; }
  IPreguntas& Preguntas() { return *preguntas_; }
  // Runs a command; a failure that ends it goes to the default error handler.
  void Comando(const std::function<void()>& f);
  // A command of a control other than the map: a stroke of the mouse still open ends first.
  void Orden(const std::function<void()>& f);

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void CrearControles();
  // One builder per group of controls, in the order of the window from top left.
  void CrearLineaSuperior();
  void CrearMapa();
  void CrearEdicion();
  void CrearTipoCelda();
  void CrearAltura();
  void CrearUnidadesBatalla();
  void CrearOrdenesDeMapa();
  void CrearDimensiones();
  void CrearFicheros();
  void CrearBotonesFinales();
  void CrearAnalisis();
  void CrearSoluciones();
  void CrearAcciones();
  void AjustarLineaSuperior();
  void ConectarSenales();
  // The context menu of the solutions list and the signals of the solution commands.
  void ConectarSoluciones();
  void CrearPanelDinamismo();
  void PanelMapaInicial();
  void IrAlMapaInicial();
  // Shows why an event cannot be applied; true when it can.
  bool EventoAplicable(const t_evento& e);
  void RegistrarPaso(const QString& texto, int32_t antes, std::vector<t_cambio_celda> cambios);

  // Writes the size, radius and colours to MapaHEX (forcing a rebuild when asked).
  void PrepararRejilla(bool forzar);
  // Empties the solutions list and the info lines and leaves "Modo Info".
  void VaciarSoluciones();
  // Leaves the background image when the grid asked for is not the image's.
  void SalirDeImagenSiOtraRejilla();
  // Back to the plain map at the map's own grid, every cell drawn (after a failed "Ver Imagen").
  void VolverAMapaLiso();
  // Draws every cell again as the current mode shows it, after rebuilding the grid.
  void RepintarTodo();
  void DibujarUnidades();
  void DibujarBordesUnidades(int ancho);
  // PaintCell of one map cell with the paint style.
  void PaintCellMuestra(QPoint celda, bool refrescar);
  // The size presets: button, rows and columns, radius.
  struct t_tamano_mapa {
    QRadioButton* boton;
    int32_t lado;
    int32_t radio;
  };
  std::array<t_tamano_mapa, 4> TamanosMapa() const;
  // Checks the size button of the current size, when it is one of them.
  void MarcarBotonDeTamano();
  void DesmarcarUnidades();
  // The paint style and controls after choosing one of the three terrains with heights.
  void TerrenoElegido(uint8_t tipo);
  // The terrain of the checked terrain button.
  uint8_t TipoElegido() const;
  void OrientarPlantilla(char orientacion);
  void RellenarTablero(t_tablero& t, int32_t filas, int32_t columnas);

  std::unique_ptr<MensajesQt> mensajes_qt_;
  std::unique_ptr<DialogosFicheroQt> dialogos_qt_;
  std::unique_ptr<PreguntasQt> preguntas_qt_;
  std::unique_ptr<ManejadorErroresMensajes> errores_mensajes_;
  IMensajes* mensajes_;
  IDialogosFichero* dialogos_;
  IPreguntas* preguntas_;
  IManejadorErrores* errores_;

  QPointer<TfrmFrentePareto> frente_pareto_;

  void ConectarRecuperacion(const QString& carpeta);
  std::unique_ptr<TRecuperacion> recuperacion_;
  QTimer reloj_recuperacion_;
  bool aviso_recuperacion_ = false;  // a failed copy is told once

  QUndoStack historial_;
  TRegistroCeldas registro_;
  int profundidad_ = 0;  // commands running, one inside another
};

// The info line of a cell (before the "VACIA" rule for empty cells).
std::string TextoInfoCelda(const t_celda& c);
// An empty cell of the editor: every field zero, height -10000.
t_celda CeldaVacia();
