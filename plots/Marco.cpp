/*
 * Works out the pixel layout of a plot and paints all that surrounds its data. DisponerMarco comes
 * first: it widens the data ranges, places the data area and the legend, and derives the total
 * size. PintarMarco then draws from that t_marco, and t_marco::A turns values into pixels with the
 * same widened ranges, so ticks and data agree. Both functions need the same legend entries,
 * because the box measured by one is filled by the other.
 */
#include "plots/Marco.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QPainter>

#include "model/Formato.h"

namespace {

constexpr double ANCHO_AREA = 560, ALTO_AREA = 380;
constexpr double IZQUIERDA = 78, ARRIBA = 44, ABAJO = 58, SEPARACION = 24, DERECHA = 12;
constexpr double MUESTRA = 30, RELLENO = 8;

// Takes the smallest of 1, 2, 5 or 10 times a power of ten that is not below a sixth of the range,
// so about seven ticks at most. For a range of 11, bruto is 1.83 and base is 1, which gives a step
// of 2.
double Paso(double rango) {
  const double bruto = rango / 6;
  const double base = std::pow(10.0, std::floor(std::log10(bruto)));
  for (double f : {1.0, 2.0, 5.0})
    if (f * base >= bruto) return f * base;
  return 10 * base;
}

// Counted in whole steps and never more than a plot shows: far from zero, adding a tiny step to a
// tick no longer moves it.
std::vector<double> Marcas(double a, double b) {
  std::vector<double> m;
  const double paso = Paso(b - a);
  const double primera = std::ceil(a / paso);
  // A zero range gives a step of 0 and a negative one gives NaN; both leave the axis without
  // ticks.
  if (!(paso > 0) || !std::isfinite(paso) || !std::isfinite(primera)) return m;
  for (int i = 0; i <= 20; ++i) {
    const double v = (primera + i) * paso;
    // The tolerance keeps a last tick that rounding has pushed just past b.
    if (!(v <= b + paso * 1e-9)) break;
    m.push_back(std::fabs(v) < paso * 1e-9 ? 0 : v);
  }
  return m;
}

// Values a few ulps apart are widened as a single value is, so that the axis has ticks to show.
void Ampliar(double& a, double& b) {
  // 5 to 5 becomes 4.5 to 5.5 here and 4.45 to 5.55 with the margin below; 0 to 0 needs the fixed
  // 1, as a tenth of zero widens nothing.
  if (!(b - a > std::max(std::fabs(a), std::fabs(b)) * 1e-9)) {
    const double d = a == 0 ? 1 : std::fabs(a) * 0.1;
    a -= d;
    b += d;
  }
  const double m = (b - a) * 0.05;
  a -= m;
  b += m;
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// Sized in pixels, not points, so that text keeps its proportion to the drawing whatever the
// resolution of the device.
QFont FuentePlots() {
  QFont f("DejaVu Sans");
  f.setPixelSize(13);
  return f;
}

// Linear, with y flipped because pixels grow downwards; values outside the ranges land outside the
// area. The ends of a range must differ, or this divides by zero. With 0 to 10 widened to -0.5 to
// 10.5, x = 0 falls at 78 + 0.5 / 11 * 560 = 103.5.
QPointF t_marco::A(double x, double y) const {
  return {area.left() + (x - x0) / (x1 - x0) * area.width(), area.bottom() - (y - y0) / (y1 - y0) * area.height()};
}

t_marco DisponerMarco(const std::vector<t_entrada_leyenda>& leyenda, double x0, double x1, double y0, double y1) {
  t_marco m;
  Ampliar(x0, x1);
  Ampliar(y0, y1);
  m.x0 = x0, m.x1 = x1, m.y0 = y0, m.y1 = y1;
  m.area = QRectF(IZQUIERDA, ARRIBA, ANCHO_AREA, ALTO_AREA);
  double derecha = m.area.right() + DERECHA, abajo = m.area.bottom() + ABAJO;
  if (!leyenda.empty()) {
    const QFontMetricsF fm(FuentePlots());
    double ancho = 0;
    for (const t_entrada_leyenda& e : leyenda) ancho = std::max(ancho, fm.horizontalAdvance(Q(e.texto)));
    const double alto = fm.height() * 1.4 * double(leyenda.size()) + 2 * RELLENO;
    // The three paddings go before the sample, between sample and text, and after the text. A
    // longest name 100 wide gives a box of 154 and a plot 828 wide.
    m.leyenda = QRectF(m.area.right() + SEPARACION, m.area.top(), std::ceil(ancho) + MUESTRA + 3 * RELLENO, alto);
    derecha = m.leyenda.right() + DERECHA;
    abajo = std::max(abajo, m.leyenda.bottom() + DERECHA);
  }
  m.tamano = QSize(int(std::ceil(derecha)), int(std::ceil(abajo)));
  return m;
}

void PintarMarco(QPainter& p, const t_marco& m, const std::string& titulo, const std::string& etiqueta_x,
                 const std::string& etiqueta_y, const std::vector<t_entrada_leyenda>& leyenda, bool marcas_x) {
  p.save();
  QFont f = FuentePlots();
  p.setFont(f);
  const QFontMetricsF fm(f);
  p.setPen(QPen(QColor(0xDDDDDD), 1));
  const std::vector<double> mx = Marcas(m.x0, m.x1), my = Marcas(m.y0, m.y1);
  if (marcas_x)
    for (double v : mx) p.drawLine(QPointF(m.A(v, 0).x(), m.area.top()), QPointF(m.A(v, 0).x(), m.area.bottom()));
  for (double v : my) p.drawLine(QPointF(m.area.left(), m.A(0, v).y()), QPointF(m.area.right(), m.A(0, v).y()));
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(m.area);
  if (marcas_x)
    for (double v : mx) {
      const double x = m.A(v, 0).x();
      p.drawLine(QPointF(x, m.area.bottom()), QPointF(x, m.area.bottom() + 4));
      p.drawText(QRectF(x - 40, m.area.bottom() + 6, 80, fm.height()), Qt::AlignHCenter | Qt::AlignTop,
                 Q(FormatoCortoC(v, 4)));
    }
  for (double v : my) {
    const double y = m.A(0, v).y();
    p.drawLine(QPointF(m.area.left() - 4, y), QPointF(m.area.left(), y));
    p.drawText(QRectF(0, y - fm.height() / 2, m.area.left() - 7, fm.height()), Qt::AlignRight | Qt::AlignVCenter,
               Q(FormatoCortoC(v, 4)));
  }
  p.drawText(QRectF(m.area.left(), m.area.bottom() + 8 + fm.height(), m.area.width(), fm.height() * 1.5),
             Qt::AlignCenter, Q(etiqueta_x));
  p.save();
  // From here to the restore, local x runs up the page, so the text box is as wide as the area is
  // high.
  p.translate(14, m.area.center().y());
  p.rotate(-90);
  p.drawText(QRectF(-m.area.height() / 2, -fm.height() / 2, m.area.height(), fm.height() * 1.3), Qt::AlignCenter,
             Q(etiqueta_y));
  p.restore();
  QFont negrita = f;
  negrita.setBold(true);
  negrita.setPixelSize(15);
  p.setFont(negrita);
  p.drawText(QRectF(m.area.left(), 0, m.area.width(), m.area.top()), Qt::AlignCenter, Q(titulo));
  p.setFont(f);

  if (!leyenda.empty()) {
    p.setPen(QPen(QColor(0x999999), 1));
    p.setBrush(Qt::white);
    p.drawRect(m.leyenda);
    // Has to match the row height used in DisponerMarco, or the rows would not fit their box.
    const double linea = fm.height() * 1.4;
    for (std::size_t i = 0; i < leyenda.size(); ++i) {
      const t_entrada_leyenda& e = leyenda[i];
      const double y = m.leyenda.top() + RELLENO + linea * (double(i) + 0.5);
      const double x = m.leyenda.left() + RELLENO;
      if (e.muestra == t_entrada_leyenda::Linea) {
        QPen pen(e.color, e.grosor, e.estilo);
        if (!e.patron.isEmpty()) pen.setDashPattern(e.patron);
        p.setPen(pen);
        p.drawLine(QPointF(x, y), QPointF(x + MUESTRA, y));
      } else {
        QColor relleno = e.color;
        if (e.muestra == t_entrada_leyenda::Banda) relleno.setAlpha(70);
        p.setPen(QPen(e.color, 1.5));
        p.setBrush(relleno);
        p.drawRect(QRectF(x, y - 6, MUESTRA, 12));
      }
      // The sample left its own colour in the pen, which would otherwise colour the name.
      p.setPen(Qt::black);
      p.drawText(QRectF(x + MUESTRA + RELLENO, y - linea / 2, m.leyenda.right() - x - MUESTRA - RELLENO, linea),
                 Qt::AlignLeft | Qt::AlignVCenter, Q(e.texto));
    }
  }
  p.restore();
}
