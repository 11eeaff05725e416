/*
 * Shows the map renderer FMapa as a Qt widget: its callbacks resize and repaint the widget, and
 * mouse events leave as signals in widget pixels. The renderer holds the picture of one zone,
 * which paintEvent moves when the area to paint lies outside it.
 */
#include "hexmap/ControlHex.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

THexMap::THexMap(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  // Qt does not clear the background for this widget, so paintEvent has to cover the area itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  FMapa.LimitarZona(true);
  resize(FMapa.Size());
  FMapa.OnResize = [this](QSize tamano) {
    resize(tamano);
    updateGeometry();
  };
  FMapa.OnRepaint = [this](bool inmediato) {
    if (inmediato)
      repaint();
    else
      update();
  };
}

THexMap::~THexMap() = default;

QSize THexMap::sizeHint() const { return FMapa.Size(); }

QSize THexMap::minimumSizeHint() const { return FMapa.Size(); }

void THexMap::paintEvent(QPaintEvent* evento) {
  // A large map is drawn only where it shows (a scroll area moves this control under its window).
  if (!FMapa.Zona().contains(evento->rect())) {
    const QRect visible = visibleRegion().boundingRect();
    // Taking the whole visible area spares a redraw for later paints inside it; the event's
    // rectangle serves when nothing is visible.
    FMapa.SetVista(visible.isEmpty() ? evento->rect() : visible);
  }
  QPainter p(this);
  // Source mode copies the pixels instead of blending them with what is there.
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.drawImage(FMapa.Zona().topLeft(), FMapa.MapBitmap());
}

void THexMap::mousePressEvent(QMouseEvent* evento) {
  const QPoint punto = evento->position().toPoint();
  if (evento->button() == Qt::LeftButton) FPulsadoIzquierdo = true;
  emit MouseDown(evento->button(), evento->buttons(), evento->modifiers(), punto.x(), punto.y());
}

void THexMap::mouseMoveEvent(QMouseEvent* evento) {
  const QPoint punto = evento->position().toPoint();
  emit MouseMove(evento->buttons(), evento->modifiers(), punto.x(), punto.y());
}

void THexMap::mouseReleaseEvent(QMouseEvent* evento) {
  const QPoint punto = evento->position().toPoint();
  emit MouseUp(evento->button(), evento->buttons(), evento->modifiers(), punto.x(), punto.y());
  if (evento->button() == Qt::LeftButton) {
    // A click needs a left press noted earlier and a release inside the control; MouseUp goes out
    // before Click.
    const bool click = FPulsadoIzquierdo && rect().contains(punto);
    FPulsadoIzquierdo = false;
    if (click) emit Click();
  }
}

void THexMap::mouseDoubleClickEvent(QMouseEvent* evento) {
  // The second press of a double click is a press too, but does not make a second click.
  const QPoint punto = evento->position().toPoint();
  // FPulsadoIzquierdo stays unset here, so the release that follows sends MouseUp without Click.
  if (evento->button() == Qt::LeftButton) emit DblClick();
  emit MouseDown(evento->button(), evento->buttons(), evento->modifiers(), punto.x(), punto.y());
}
