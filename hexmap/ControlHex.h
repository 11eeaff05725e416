// The hexagonal map control: the widget around one window-less renderer, which only ever copies
// the renderer's map bitmap to the screen and reports the mouse.
#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QWidget>
#include <cstdint>

#include "render/Hexmap.h"

class QMouseEvent;
class QPaintEvent;

// Settings and drawing calls go straight to FMapa, so the widget holds no second copy that could
// drift from the renderer. What the class adds is the Qt side: painting, size hints, and mouse
// events turned into signals.
class THexMap : public QWidget {
  Q_OBJECT
  Q_PROPERTY(bool UseSavedMap READ UseSavedMap WRITE SetUseSavedMap)
  Q_PROPERTY(bool MapGridOn READ MapGridOn WRITE SetMapGridOn)
  Q_PROPERTY(QString MapImageName READ MapImageName WRITE SetMapImageName)
  Q_PROPERTY(bool NoMapImage READ NoMapImage WRITE SetNoMapImage)
  Q_PROPERTY(int HexColumns READ HexColumns WRITE SetHexColumns)
  Q_PROPERTY(int HexRows READ HexRows WRITE SetHexRows)
  Q_PROPERTY(int HexRadius READ HexRadius WRITE SetHexRadius)
  Q_PROPERTY(bool HexShowLabels READ HexShowLabels WRITE SetHexShowLabels)
  Q_PROPERTY(bool Hex3d READ Hex3d WRITE SetHex3d)

 public:
  // With a parent, Qt deletes the control along with it; without one, the control is a top-level
  // window and its creator must delete it.
  explicit THexMap(QWidget* parent = nullptr);
  ~THexMap() override;

  // Getters ask the renderer at every call, so a change made through Renderer() shows here and in
  // the Q_PROPERTY values too.
  bool UseSavedMap() const { return FMapa.UseSavedMap(); }
  void SetUseSavedMap(bool valor) { FMapa.SetUseSavedMap(valor); }
  bool MapGridOn() const { return FMapa.MapGridOn(); }
  void SetMapGridOn(bool valor) { FMapa.SetMapGridOn(valor); }
  QString MapImageName() const { return FMapa.MapImageName(); }
  void SetMapImageName(const QString& valor) { FMapa.SetMapImageName(valor); }
  bool NoMapImage() const { return FMapa.NoMapImage(); }
  void SetNoMapImage(bool valor) { FMapa.SetNoMapImage(valor); }
  int HexColumns() const { return FMapa.HexColumns(); }
  void SetHexColumns(int valor) { FMapa.SetHexColumns(valor); }
  int HexRows() const { return FMapa.HexRows(); }
  void SetHexRows(int valor) { FMapa.SetHexRows(valor); }
  int HexRadius() const { return FMapa.HexRadius(); }
  void SetHexRadius(int valor) { FMapa.SetHexRadius(valor); }
  bool HexShowLabels() const { return FMapa.HexShowLabels(); }
  void SetHexShowLabels(bool valor) { FMapa.SetHexShowLabels(valor); }
  bool Hex3d() const { return FMapa.Hex3d(); }
  void SetHex3d(bool valor) { FMapa.SetHex3d(valor); }
  // The colours have no Q_PROPERTY: setProperty("HexColor", ...) would only add a dynamic property
  // and never reach SetHexColor.
  TColor HexColor() const { return FMapa.HexColor(); }
  void SetHexColor(TColor valor) { FMapa.SetHexColor(valor); }
  TColor BackColor() const { return FMapa.BackColor(); }
  void SetBackColor(TColor valor) { FMapa.SetBackColor(valor); }
  TColor LineColor() const { return FMapa.LineColor(); }
  void SetLineColor(TColor valor) { FMapa.SetLineColor(valor); }
  int HexApothem() const { return FMapa.HexApothem(); }

  QPoint ConvertCoords(QPoint punto, std::uint8_t modo) const { return FMapa.ConvertCoords(punto, modo); }
  void PaintCell(TColor color_relleno, TBrushStyle estilo_brocha, QPoint celda, TPenStyle estilo_pluma,
                 TColor color_pluma, int ancho_pluma, bool pintar, bool refrescar) {
    FMapa.PaintCell(color_relleno, estilo_brocha, celda, estilo_pluma, color_pluma, ancho_pluma, pintar, refrescar);
  }
  // The edges run clockwise from NO to SO, each as colour then width, in the order of LADO_NO (1)
  // to LADO_SO (6). Two edges passed in the wrong order still compile, so keep to that sequence.
  void PaintCellEdges(QPoint celda, TColor color_no, int ancho_no, TColor color_n, int ancho_n, TColor color_ne,
                      int ancho_ne, TColor color_se, int ancho_se, TColor color_s, int ancho_s, TColor color_so,
                      int ancho_so, bool refrescar) {
    FMapa.PaintCellEdges(celda, color_no, ancho_no, color_n, ancho_n, color_ne, ancho_ne, color_se, ancho_se, color_s,
                         ancho_s, color_so, ancho_so, refrescar);
  }
  void PaintCellEdges(QPoint celda, const THexEdges& bordes, bool refrescar) {
    FMapa.PaintCellEdges(celda, bordes, refrescar);
  }
  void RefreshMap() { FMapa.RefreshMap(); }
  THexCellStyle GetCellStyle(int columna, int fila) const { return FMapa.GetCellStyle(columna, fila); }

  // Chosen on a const control. The overload below gives write access to the very object this
  // widget shows; neither reference may outlive the control.
  const THexMapRenderer& Renderer() const { return FMapa; }
  // The drawing of the window-less renderer, shared with the tools that render maps without a window.
  THexMapRenderer& Renderer() { return FMapa; }
  // A reference and not a snapshot: copy the QImage to keep the picture as it is now.
  const QImage& MapBitmap() const { return FMapa.MapBitmap(); }
  // The part of the map that MapBitmap holds, and the part on screen (see THexMapRenderer).
  QRect Zona() const { return FMapa.Zona(); }
  void SetVista(QRect vista) { FMapa.SetVista(vista); }
  void CambiarRadioConservando(int radio) { FMapa.CambiarRadioConservando(radio); }

  // Qt layouts read both hints, and learn that an answer has changed only after updateGeometry().
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 signals:
  // Pixel positions are the control's; `botones` is every button held, `shift` the modifiers.
  void MouseDown(Qt::MouseButton boton, Qt::MouseButtons botones, Qt::KeyboardModifiers shift, int x, int y);
  // Sent with or without a button held.
  void MouseMove(Qt::MouseButtons botones, Qt::KeyboardModifiers shift, int x, int y);
  // In Qt the buttons held at a release no longer include the one let go, so `boton` has to name
  // it.
  void MouseUp(Qt::MouseButton boton, Qt::MouseButtons botones, Qt::KeyboardModifiers shift, int x, int y);
  // A left press and release inside the control.
  void Click();
  // Qt delivers a double click as press, release, double-click, release, so the first click has
  // already been handled when this comes.
  void DblClick();

 protected:
  void paintEvent(QPaintEvent* evento) override;
  void mousePressEvent(QMouseEvent* evento) override;
  // Qt sends moves with no button held only while mouse tracking is on; MouseMove depends on that
  // for its promise.
  void mouseMoveEvent(QMouseEvent* evento) override;
  // Qt keeps the mouse grabbed from press to release, so a release can arrive with the pointer
  // outside the control. That is why a click depends on the position as well.
  void mouseReleaseEvent(QMouseEvent* evento) override;
  // The second press of a double click comes here in place of mousePressEvent.
  void mouseDoubleClickEvent(QMouseEvent* evento) override;

 private:
  // Held by value: it is built before the constructor body runs and lives exactly as long as the
  // widget.
  THexMapRenderer FMapa;
  // Carries a left press over to a later event; false at the start, when no press is pending.
  bool FPulsadoIzquierdo = false;
};
