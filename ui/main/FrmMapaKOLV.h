// The main window: the battlefield map being edited, the editing controls, the map files and the
// background image, the solutions list with the replay panel and the analysis buttons.
//
// What it edits is one record, the document (Documento.h); the controls are private, reached from
// outside through accessors named after them. The window's commands are split by concern:
// FrmMapaKOLV.cpp (start-up, map state, closing), Controles.cpp (the controls and their signals),
// Dibujo.cpp (drawing cells), Edicion.cpp (editing), Ficheros.cpp (map files), Imagen.cpp
// (background image), Historial.cpp (undo), CopiaRecuperacion.cpp (recovery copies).
#pragma once

#include <QFrame>
#include <QPointer>
#include <QScrollArea>
#include <QString>
#include <QTimer>
#include <QUndoStack>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "hexmap/ControlHex.h"
#include "ui/main/Historial.h"
#include "ui/main/Plataforma.h"
#include "model/Simulador.h"
#include "model/Tipos.h"
#include "render/Hexmap.h"
#include "ui/main/Recuperacion.h"
#include "ants/Soluciones.h"
#include "run/Ejecucion.h"
#include "ui/main/Documento.h"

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

// The scrolling area around the map. Its mouse events outside the map and Ctrl + wheel anywhere
// are reported in the map's pixels; other wheel turns scroll.
class TAreaMapa : public QScrollArea {
  Q_OBJECT
 public:
  explicit TAreaMapa(QWidget* padre);
  // The part of the map in the window, in the map's pixels.
  QRect Vista() const;

 signals:
  void MouseDown(Qt::MouseButton boton, Qt::MouseButtons botones, Qt::KeyboardModifiers shift, int x, int y);
  void MouseMove(Qt::MouseButtons botones, Qt::KeyboardModifiers shift, int x, int y);
  void MouseUp(Qt::MouseButton boton, Qt::MouseButtons botones, Qt::KeyboardModifiers shift, int x, int y);
  // Steps of zoom (positive: closer) about a point of the window (viewport pixels).
  void Zoom(int pasos, QPoint ancla);

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;

 private:
  QPoint EnMapa(QPointF p) const;
  int resto_rueda_ = 0;  // eighths of a degree not yet a step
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

  // The document being edited.
  t_documento& Documento() { return doc_; }
  const t_documento& Documento() const { return doc_; }

  // --- the controls, by their object names ---
  QPushButton* btnImagenFondo() const { return btnImagenFondo_; }
  QLineEdit* edImagenFondo() const { return edImagenFondo_; }
  QCheckBox* chkVerImagen() const { return chkVerImagen_; }
  QLineEdit* txtInfoCelda() const { return txtInfoCelda_; }
  QCheckBox* chkModoInfo() const { return chkModoInfo_; }
  TPanelMapa* PanelMapa() const { return PanelMapa_; }
  TAreaMapa* AreaMapa() const { return AreaMapa_; }
  QPushButton* btnAcercar() const { return btnAcercar_; }
  QPushButton* btnAlejar() const { return btnAlejar_; }
  THexMap* MapaHEX() const { return MapaHEX_; }
  QGroupBox* grbxEdicion() const { return grbxEdicion_; }
  TCeldaMuestra* CeldaMuestra() const { return CeldaMuestra_; }
  QLabel* lblAparienciaCelda() const { return lblAparienciaCelda_; }
  THexMap* ViziMuestra() const { return ViziMuestra_; }
  QGroupBox* grbxTipoCelda() const { return grbxTipoCelda_; }
  QRadioButton* rbtnCeldaNormal() const { return rbtnCeldaNormal_; }
  QRadioButton* rbtnCeldaAgua() const { return rbtnCeldaAgua_; }
  QRadioButton* rbtnCeldaBosque() const { return rbtnCeldaBosque_; }
  QRadioButton* rbtnCeldaOBSTACULO() const { return rbtnCeldaOBSTACULO_; }
  QGroupBox* grbxAltura() const { return grbxAltura_; }
  QLabel* lblAltura() const { return lblAltura_; }
  QSlider* trAltura() const { return trAltura_; }
  QLabel* lblValAltura() const { return lblValAltura_; }
  QGroupBox* grbxUnidadesBatalla() const { return grbxUnidadesBatalla_; }
  QLabel* lblEnemigo() const { return lblEnemigo_; }
  QLabel* lblDirecFrente() const { return lblDirecFrente_; }
  QLabel* lblPropia() const { return lblPropia_; }
  QRadioButton* rbtnSituacionEnemigo() const { return rbtnSituacionEnemigo_; }
  QRadioButton* rbtnLetalidad() const { return rbtnLetalidad_; }
  QRadioButton* rbtnCIAOrigen() const { return rbtnCIAOrigen_; }
  QRadioButton* rbtnCIADestino() const { return rbtnCIADestino_; }
  QSlider* trLetalidad() const { return trLetalidad_; }
  QLabel* lblLetalidad() const { return lblLetalidad_; }
  QCheckBox* chkMarcarZonaAtaque() const { return chkMarcarZonaAtaque_; }
  QGroupBox* grbxDireccionEnemigo() const { return grbxDireccionEnemigo_; }
  QRadioButton* rbtn_dir_N() const { return rbtn_dir_N_; }
  QRadioButton* rbtn_dir_NO() const { return rbtn_dir_NO_; }
  QRadioButton* rbtn_dir_NE() const { return rbtn_dir_NE_; }
  QRadioButton* rbtn_dir_SO() const { return rbtn_dir_SO_; }
  QRadioButton* rbtn_dir_SE() const { return rbtn_dir_SE_; }
  QRadioButton* rbtn_dir_S() const { return rbtn_dir_S_; }
  QPushButton* btnTodoMapaIgual() const { return btnTodoMapaIgual_; }
  QPushButton* btnLimpiarMapa() const { return btnLimpiarMapa_; }
  QGroupBox* grbxDimensiones() const { return grbxDimensiones_; }
  QLineEdit* txtInfoDimensiones() const { return txtInfoDimensiones_; }
  QRadioButton* rbtn45x45() const { return rbtn45x45_; }
  QRadioButton* rbtn30x30() const { return rbtn30x30_; }
  QRadioButton* rbtn15x15() const { return rbtn15x15_; }
  QRadioButton* rbtn10x10() const { return rbtn10x10_; }
  QPushButton* btnRedimensionarMapa() const { return btnRedimensionarMapa_; }
  QGroupBox* grbxFicheros() const { return grbxFicheros_; }
  QPushButton* btnGuardarMapa() const { return btnGuardarMapa_; }
  QPushButton* btnCargarMapa() const { return btnCargarMapa_; }
  QPushButton* btnEjecutar() const { return btnEjecutar_; }
  QPushButton* btnSalir() const { return btnSalir_; }
  QPushButton* btnCompararAlgoritmos() const { return btnCompararAlgoritmos_; }
  QLabel* lblVersion() const { return lblVersion_; }
  QGroupBox* grbxAnalisis() const { return grbxAnalisis_; }
  QPushButton* btnMarcarVOEnemigos() const { return btnMarcarVOEnemigos_; }
  QPushButton* btnMarcarObstaculosNat() const { return btnMarcarObstaculosNat_; }
  QPushButton* btnMostrarAreaCA() const { return btnMostrarAreaCA_; }
  QPushButton* btnLimpiarMarcasMapa() const { return btnLimpiarMarcasMapa_; }
  QFrame* PanelSeparador() const { return PanelSeparador_; }
  QGroupBox* grbxSoluciones() const { return grbxSoluciones_; }
  QLabel* lblListaSoluciones() const { return lblListaSoluciones_; }
  QPushButton* btnCargarSoluciones() const { return btnCargarSoluciones_; }
  QLineEdit* txtInfoLAMBDASol() const { return txtInfoLAMBDASol_; }
  QTableWidget* sgSoluciones() const { return sgSoluciones_; }
  QLabel* lblDetalleSolucion() const { return lblDetalleSolucion_; }
  QListWidget* lbDetalleSoluciones() const { return lbDetalleSoluciones_; }
  QPushButton* btnMostrarSolucion() const { return btnMostrarSolucion_; }
  QPushButton* btnLimpiarSoluciones() const { return btnLimpiarSoluciones_; }
  QFrame* PanelDinamismo() const { return PanelDinamismo_; }
  QAction* accDeshacer() const { return accDeshacer_; }
  QAction* accRehacer() const { return accRehacer_; }
  QAction* accVerFrente() const { return accVerFrente_; }
  QPushButton* btnCargarEventos() const { return btnCargarEventos_; }
  QPushButton* btnDInicio() const { return btnDInicio_; }
  QPushButton* btnDRetroceder() const { return btnDRetroceder_; }
  QPushButton* btnDAvanzar() const { return btnDAvanzar_; }
  QPushButton* btnDFin() const { return btnDFin_; }
  QLineEdit* edNumEvento() const { return edNumEvento_; }
  QLineEdit* edITEvento() const { return edITEvento_; }
  QLineEdit* edAccionEvento() const { return edAccionEvento_; }
  QLabel* lblAccionEvento() const { return lblAccionEvento_; }
  QLineEdit* edXactEvento() const { return edXactEvento_; }
  QLineEdit* edYactEvento() const { return edYactEvento_; }
  QLineEdit* edXsigEvento() const { return edXsigEvento_; }
  QLineEdit* edYsigEvento() const { return edYsigEvento_; }

  // --- how the document is shown ---
  TColor color_muestra = 0;
  t_frente_pareto frente_cargado;
  double lambda_cargada = 0;
  bool soluciones_cargadas = false;
  int32_t soluciones_dibujadas = 0;
  // What the last run of the program left to the next one.
  t_legado legado_;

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
  // Zoom: the hexagon radius by `pasos` steps of RADIOS_ZOOM (positive: larger), keeping the map
  // point under `ancla` (viewport pixels; the centre when none) where it is. Everything drawn stays.
  void Zoom(int pasos, std::optional<QPoint> ancla = std::nullopt);
  static constexpr std::array<int32_t, 13> RADIOS_ZOOM = {2, 4, 6, 8, 10, 12, 16, 22, 28, 34, 40, 50, 60};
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
  // To the map's own file; a map never saved asks for one.
  void GuardarMapaEnSuFichero();
  void btnImagenFondoClick();
  void chkVerImagenClick();
  void PonerCaption();

  // --- solutions (Soluciones.cpp) and their front plot (VentanaFrente.cpp) ---
  static t_dialogo_fichero dlgAbrirSoluciones();
  void btnEjecutarClick();
  // "Comparar algoritmos": a campaign of several algorithms on the saved map (VentanaComparar.h).
  void btnCompararAlgoritmosClick();
  // Runs read the saved map: offers to save unsaved changes first. False: no run.
  bool GuardarAntesDeEjecutar();
  void btnCargarSolucionesClick();
  // Lists a solutions file read whole (a solution cut short left out, and the user told).
  void MostrarSolucionesLeidas(t_soluciones_leidas leidas, const QString& fichero);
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
  QUndoStack& Historial() { return doc_.historial; }
  // The map has changes not yet saved.
  bool HayCambiosSinGuardar() const { return !doc_.historial.isClean(); }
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
  // Asks whether to save the map: true when it was saved or the user chose not to.
  bool GuardarSiSeQuiere(const std::string& pregunta);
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
  bool EventoAplicable(const t_evento& e, IMensajes& mensajes);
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

  t_documento doc_;
  QPushButton* btnImagenFondo_ = nullptr;
  QLineEdit* edImagenFondo_ = nullptr;
  QCheckBox* chkVerImagen_ = nullptr;
  QLineEdit* txtInfoCelda_ = nullptr;
  QCheckBox* chkModoInfo_ = nullptr;
  TPanelMapa* PanelMapa_ = nullptr;
  TAreaMapa* AreaMapa_ = nullptr;
  QPushButton* btnAcercar_ = nullptr;
  QPushButton* btnAlejar_ = nullptr;
  THexMap* MapaHEX_ = nullptr;
  QGroupBox* grbxEdicion_ = nullptr;
  TCeldaMuestra* CeldaMuestra_ = nullptr;
  QLabel* lblAparienciaCelda_ = nullptr;
  THexMap* ViziMuestra_ = nullptr;
  QGroupBox* grbxTipoCelda_ = nullptr;
  QRadioButton* rbtnCeldaNormal_ = nullptr;
  QRadioButton* rbtnCeldaAgua_ = nullptr;
  QRadioButton* rbtnCeldaBosque_ = nullptr;
  QRadioButton* rbtnCeldaOBSTACULO_ = nullptr;
  QGroupBox* grbxAltura_ = nullptr;
  QLabel* lblAltura_ = nullptr;
  QSlider* trAltura_ = nullptr;
  QLabel* lblValAltura_ = nullptr;
  QGroupBox* grbxUnidadesBatalla_ = nullptr;
  QLabel* lblEnemigo_ = nullptr;
  QLabel* lblDirecFrente_ = nullptr;
  QLabel* lblPropia_ = nullptr;
  QRadioButton* rbtnSituacionEnemigo_ = nullptr;
  QRadioButton* rbtnLetalidad_ = nullptr;
  QRadioButton* rbtnCIAOrigen_ = nullptr;
  QRadioButton* rbtnCIADestino_ = nullptr;
  QSlider* trLetalidad_ = nullptr;
  QLabel* lblLetalidad_ = nullptr;
  QCheckBox* chkMarcarZonaAtaque_ = nullptr;
  QGroupBox* grbxDireccionEnemigo_ = nullptr;
  QRadioButton* rbtn_dir_N_ = nullptr;
  QRadioButton* rbtn_dir_NO_ = nullptr;
  QRadioButton* rbtn_dir_NE_ = nullptr;
  QRadioButton* rbtn_dir_SO_ = nullptr;
  QRadioButton* rbtn_dir_SE_ = nullptr;
  QRadioButton* rbtn_dir_S_ = nullptr;
  QPushButton* btnTodoMapaIgual_ = nullptr;
  QPushButton* btnLimpiarMapa_ = nullptr;
  QGroupBox* grbxDimensiones_ = nullptr;
  QLineEdit* txtInfoDimensiones_ = nullptr;
  QRadioButton* rbtn45x45_ = nullptr;
  QRadioButton* rbtn30x30_ = nullptr;
  QRadioButton* rbtn15x15_ = nullptr;
  QRadioButton* rbtn10x10_ = nullptr;
  QPushButton* btnRedimensionarMapa_ = nullptr;
  QGroupBox* grbxFicheros_ = nullptr;
  QPushButton* btnGuardarMapa_ = nullptr;
  QPushButton* btnCargarMapa_ = nullptr;
  QPushButton* btnEjecutar_ = nullptr;
  QPushButton* btnSalir_ = nullptr;
  QPushButton* btnCompararAlgoritmos_ = nullptr;
  QLabel* lblVersion_ = nullptr;
  QGroupBox* grbxAnalisis_ = nullptr;
  QPushButton* btnMarcarVOEnemigos_ = nullptr;
  QPushButton* btnMarcarObstaculosNat_ = nullptr;
  QPushButton* btnMostrarAreaCA_ = nullptr;
  QPushButton* btnLimpiarMarcasMapa_ = nullptr;
  QFrame* PanelSeparador_ = nullptr;
  QGroupBox* grbxSoluciones_ = nullptr;
  QLabel* lblListaSoluciones_ = nullptr;
  QPushButton* btnCargarSoluciones_ = nullptr;
  QLineEdit* txtInfoLAMBDASol_ = nullptr;
  QTableWidget* sgSoluciones_ = nullptr;
  QLabel* lblDetalleSolucion_ = nullptr;
  QListWidget* lbDetalleSoluciones_ = nullptr;
  QPushButton* btnMostrarSolucion_ = nullptr;
  QPushButton* btnLimpiarSoluciones_ = nullptr;
  QFrame* PanelDinamismo_ = nullptr;
  QAction* accDeshacer_ = nullptr;
  QAction* accRehacer_ = nullptr;
  QAction* accVerFrente_ = nullptr;
  QPushButton* btnCargarEventos_ = nullptr;
  QPushButton* btnDInicio_ = nullptr;
  QPushButton* btnDRetroceder_ = nullptr;
  QPushButton* btnDAvanzar_ = nullptr;
  QPushButton* btnDFin_ = nullptr;
  QLineEdit* edNumEvento_ = nullptr;
  QLineEdit* edITEvento_ = nullptr;
  QLineEdit* edAccionEvento_ = nullptr;
  QLabel* lblAccionEvento_ = nullptr;
  QLineEdit* edXactEvento_ = nullptr;
  QLineEdit* edYactEvento_ = nullptr;
  QLineEdit* edXsigEvento_ = nullptr;
  QLineEdit* edYsigEvento_ = nullptr;
  TRegistroCeldas registro_;
  int profundidad_ = 0;  // commands running, one inside another
};

// The info line of a cell (before the "VACIA" rule for empty cells).
std::string TextoInfoCelda(const t_celda& c);
// An empty cell of the editor: every field zero, height -10000.
t_celda CeldaVacia();
