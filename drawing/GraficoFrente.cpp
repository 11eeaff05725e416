/*
 * Plots sets of (Fr, Fs) points, with an optional reference front, as a PNG or SVG picture.
 * FormasGraficoFrente does the whole layout and returns a list of simple shapes in pixels, in
 * painting order. PintarGraficoFrente and SvgGraficoFrente only translate that list, one to
 * QPainter calls and the other to SVG text, so a new kind of shape or marker has to be added to
 * both. GuardarGraficoFrente picks the translation by the file extension.
 */
#include "drawing/GraficoFrente.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include <QBuffer>
#include <QFont>
#include <QPainterPath>
#include <QPolygonF>

#include "model/Fichero.h"
#include "model/Formato.h"

namespace {

// Colours as 0xRRGGBB, taken in turn by the series. With ten colours and six markers a pair first
// repeats after 30 series: series 10 has the colour of series 0 but marker 4.
constexpr unsigned kColores[] = {0x1f77b4, 0xff7f0e, 0x2ca02c, 0xd62728, 0x9467bd,
                                 0x8c564b, 0xe377c2, 0x7f7f7f, 0xbcbd22, 0x17becf};
constexpr int kMarcadores = 6;
// The right margin is the widest because the legend is drawn inside it.
constexpr double kMargenIzquierdo = 80, kMargenDerecho = 210, kMargenSuperior = 44, kMargenInferior = 60;

// The default 0..1 is the axis of a chart without a single finite value.
struct t_rango {
  double min = 0, max = 1;
};

// Data range with a little air around it; a single value gets a unit around it.
t_rango Rango(std::vector<double> v) {
  // NaN has no place in an ordering, so it must go before minmax_element; an infinity would leave
  // the axis without a usable width.
  std::erase_if(v, [](double x) { return !std::isfinite(x); });
  if (v.empty()) return {};
  const auto [a, b] = std::minmax_element(v.begin(), v.end());
  t_rango r{*a, *b};
  // Values a few ulps apart, or so far apart that the width overflows, get a width a plot can
  // divide into ticks: the values themselves then share a place or meet the edges.
  const double mayor = std::max(std::abs(r.min), std::abs(r.max));
  // From -1.7e308 to 1.7e308 the difference overflows to infinity. A quarter of the larger
  // magnitude on each side gives a width of half of it, which is finite; points beyond it fall
  // outside the axes.
  if (!std::isfinite(r.max - r.min)) r = {-mayor / 4, mayor / 4};
  const double ancho = r.max - r.min;
  // Values 100 and 200 get 6 of air, so the axis runs from 94 to 206. A single 50 gets a tenth of
  // itself, 45 to 55, and a single 0 gets the minimum of 1, -1 to 1.
  const double aire = ancho > mayor * 1e-9 ? ancho * 0.06 : std::max(mayor * 0.1, 1.0);
  return {r.min - aire, r.max + aire};
}

// The tick values of a range: multiples of the step inside it, never more than a plot can show.
std::vector<double> Marcas(const t_rango& r, double paso) {
  std::vector<double> v;
  // Written as a negation so that a NaN step is refused as well as zero and negative ones.
  if (!(paso > 0) || !std::isfinite(paso)) return v;
  const double primera = std::ceil(r.min / paso), ultima = std::floor(r.max / paso);
  if (!std::isfinite(primera) || !std::isfinite(ultima) || ultima - primera > 100) return v;
  // Each tick is k * paso and not a running sum, so rounding errors do not build up: 45..55 with
  // step 2 gives k from 23 to 27, the ticks 46 to 54. The size test also ends the loop when k is
  // so large that adding 1 no longer changes it.
  for (double k = primera; k * paso <= r.max && v.size() <= 100; k += 1) v.push_back(k * paso);
  return v;
}

// Tick step of 1, 2 or 5 times a power of ten giving about seven intervals.
double Paso(const t_rango& r) {
  // For 45..55 the raw step is 1.43 and the power of ten 1, so the step is 2. A raw step of 7
  // passes 1, 2 and 5 and takes the final 10.
  const double bruto = (r.max - r.min) / 7;
  const double p = std::pow(10.0, std::floor(std::log10(bruto)));
  for (double m : {1.0, 2.0, 5.0})
    if (bruto <= m * p) return m * p;
  return 10 * p;
}

std::string Recortado(const std::string& s, std::size_t maximo) {
  // Counted in code points, cut on one.
  std::size_t n = 0, i = 0;
  // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted. The loop stops at
  // the first byte of the character after the maximum: "ñandú" with maximum 3 stops at the d and
  // gives "ñan…", while a text of exactly the maximum stays whole.
  for (; i < s.size(); ++i)
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80 && n++ == maximo) break;
  return i < s.size() ? s.substr(0, i) + "…" : s;
}

// The point is the anchor of the text, at half its height; alin is negative to start there, 0 to
// centre on it and positive to end there.
t_forma_grafico Texto(double x, double y, const std::string& t, double tam, int alin, unsigned color = 0x000000) {
  t_forma_grafico f;
  f.tipo = t_forma_grafico::Texto;
  f.puntos = {{x, y}};
  f.texto = t;
  f.tamano = tam;
  f.alineacion = alin;
  f.color = color;
  return f;
}

t_forma_grafico Linea(double x1, double y1, double x2, double y2, unsigned color, double grosor,
                      bool discontinua = false) {
  t_forma_grafico f;
  f.tipo = t_forma_grafico::Linea;
  f.puntos = {{x1, y1}, {x2, y2}};
  f.color = color;
  f.grosor = grosor;
  f.discontinua = discontinua;
  return f;
}

// The size is the radius or half side in pixels, before the small factors that stretch triangle
// and diamond.
t_forma_grafico Marcador(double x, double y, int forma, unsigned color, double tam) {
  t_forma_grafico f;
  f.tipo = t_forma_grafico::Marcador;
  f.puntos = {{x, y}};
  f.marcador = forma;
  f.color = color;
  f.tamano = tam;
  f.grosor = 1.5;
  return f;
}

// Keeps the points that no other beats or equals, both values being minimised. After sorting by
// Fr, a point stays only if its Fs is strictly below the last one kept: (1,5), (2,7), (3,4), (3,6)
// leave (1,5) and (3,4), and duplicates leave one. Non-finite points go first because NaN would
// break the order that std::sort requires.
std::vector<t_punto_grafico> Escalera(std::vector<t_punto_grafico> p) {
  std::erase_if(p, [](const t_punto_grafico& a) { return !std::isfinite(a.fr) || !std::isfinite(a.fs); });
  std::sort(p.begin(), p.end(), [](const t_punto_grafico& a, const t_punto_grafico& b) {
    return a.fr != b.fr ? a.fr < b.fr : a.fs < b.fs;
  });
  std::vector<t_punto_grafico> f;
  for (const t_punto_grafico& a : p)
    if (f.empty() || a.fs < f.back().fs) f.push_back(a);
  return f;
}

// Outline of a marker as a polygon (closed shapes) or as strokes (cross and x).
QPainterPath Trazado(const t_forma_grafico& f) {
  // Pixel y grows downwards, so the triangle's tip is at y minus its height. The proportions are
  // repeated in SvgGraficoFrente and have to change together with these.
  const double x = f.puntos[0].first, y = f.puntos[0].second, r = f.tamano;
  QPainterPath p;
  switch (f.marcador) {
    case 0: p.addEllipse(QPointF(x, y), r, r); break;
    case 1: p.addRect(QRectF(x - r, y - r, 2 * r, 2 * r)); break;
    case 2:
      p.addPolygon(
          QPolygonF({QPointF(x, y - r * 1.2), QPointF(x + r * 1.1, y + r * 0.8), QPointF(x - r * 1.1, y + r * 0.8)}));
      p.closeSubpath();
      break;
    case 3:
      p.addPolygon(QPolygonF({QPointF(x, y - r * 1.3), QPointF(x + r, y), QPointF(x, y + r * 1.3), QPointF(x - r, y)}));
      p.closeSubpath();
      break;
    // Cross and x are two separate strokes, hence the second moveTo; they enclose no area to fill.
    case 4:
      p.moveTo(x - r, y);
      p.lineTo(x + r, y);
      p.moveTo(x, y - r);
      p.lineTo(x, y + r);
      break;
    default:
      p.moveTo(x - r, y - r);
      p.lineTo(x + r, y + r);
      p.moveTo(x - r, y + r);
      p.lineTo(x + r, y - r);
      break;
  }
  return p;
}

// Must agree with the marker numbers in Trazado: 4 and above are open strokes.
bool SoloTrazo(const t_forma_grafico& f) { return f.marcador >= 4; }

QColor Color(unsigned c) { return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF); }

// SVG numbers: always a point, whatever the locale.
std::string N(double v) { return FormatoCortoC(std::round(v * 100) / 100, 8); }

std::string HexColor(unsigned c) {
  static const char* d = "0123456789abcdef";
  std::string s = "#";
  // Takes four bits at a time from the top, always six digits, so leading zeros are kept: 0x1f77b4
  // gives "#1f77b4" and 0 gives "#000000".
  for (int k = 20; k >= 0; k -= 4) s += d[(c >> k) & 0xF];
  return s;
}

// Works byte by byte and changes only ASCII characters, so UTF-8 text passes through intact.
std::string Escapar(const std::string& t) {
  std::string s;
  for (char c : t) {
    switch (c) {
      case '&': s += "&amp;"; break;
      case '<': s += "&lt;"; break;
      case '>': s += "&gt;"; break;
      case '"': s += "&quot;"; break;
      default: s += c;
    }
  }
  return s;
}

}  // namespace

// Later shapes cover earlier ones: background, grid, frame, titles, the reference front and last
// the series, so the points of the series stay visible on top.
std::vector<t_forma_grafico> FormasGraficoFrente(const t_grafico_frente& g) {
  std::vector<t_forma_grafico> formas;
  // The same minimum size is applied in ImagenGraficoFrente and SvgGraficoFrente; with different
  // limits the layout would not fit the canvas. At 320 wide, 30 pixels remain for the plot between
  // x 80 and 110.
  const double W = std::max(g.ancho, 320), H = std::max(g.alto, 240);
  const double x0 = kMargenIzquierdo, x1 = W - kMargenDerecho, y0 = kMargenSuperior, y1 = H - kMargenInferior;

  t_forma_grafico fondo;
  fondo.tipo = t_forma_grafico::Rectangulo;
  fondo.puntos = {{0, 0}, {W, H}};
  fondo.color = 0xFFFFFF;
  fondo.relleno = true;
  formas.push_back(fondo);

  std::vector<double> frs, fss;
  auto anadir = [&](const t_serie_grafico& s) {
    // Non-finite values may enter here, since Rango drops them for each axis.
    for (const t_punto_grafico& p : s.puntos) frs.push_back(p.fr), fss.push_back(p.fs);
  };
  for (const t_serie_grafico& s : g.series) anadir(s);
  if (g.hay_referencia) anadir(g.referencia);
  // One range for the reference and the series together, so that they can be compared on the same
  // axes.
  const t_rango rx = Rango(frs), ry = Rango(fss);
  auto X = [&](double v) { return x0 + (v - rx.min) / (rx.max - rx.min) * (x1 - x0); };
  // Runs opposite to X: the smallest Fs lies at y1, the bottom edge, because pixel rows count
  // downwards.
  auto Y = [&](double v) { return y1 - (v - ry.min) / (ry.max - ry.min) * (y1 - y0); };

  // Grid, ticks and their numbers.
  const double px = Paso(rx), py = Paso(ry);
  // Each tick is a light line across the plot, a short black mark outside the axis and its number.
  for (const double v : Marcas(rx, px)) {
    const double x = X(v);
    formas.push_back(Linea(x, y0, x, y1, 0xE0E0E0, 1));
    formas.push_back(Linea(x, y1, x, y1 + 5, 0x000000, 1));
    formas.push_back(Texto(x, y1 + 16, FormatoGeneral(v, 6), 11, 0));
  }
  for (const double v : Marcas(ry, py)) {
    const double y = Y(v);
    formas.push_back(Linea(x0, y, x1, y, 0xE0E0E0, 1));
    formas.push_back(Linea(x0 - 5, y, x0, y, 0x000000, 1));
    formas.push_back(Texto(x0 - 8, y, FormatoGeneral(v, 6), 11, 1));
  }
  t_forma_grafico marco;
  marco.tipo = t_forma_grafico::Rectangulo;
  marco.puntos = {{x0, y0}, {x1, y1}};
  // After the grid, so that the frame lies over the ends of the grid lines.
  formas.push_back(marco);

  formas.push_back(Texto((x0 + x1) / 2, H - 18, "Fr (recursos)", 13, 0));
  t_forma_grafico eje_y = Texto(20, (y0 + y1) / 2, "Fs (salud)", 13, 0);
  eje_y.vertical = true;
  formas.push_back(eje_y);
  formas.push_back(Texto((x0 + x1) / 2, y0 / 2, g.titulo, 16, 0));

  // Legend entries, reference first.
  double ly = y0 + 14;
  const double lx = x1 + 18;
  if (g.hay_referencia) {
    const std::vector<t_punto_grafico> e = Escalera(g.referencia.puntos);
    if (!e.empty()) {
      t_forma_grafico paso;
      paso.tipo = t_forma_grafico::Polilinea;
      paso.color = 0x000000;
      paso.grosor = 1.5;
      // The staircase bounds the region the reference front dominates. For (1,5) and (3,4) it
      // comes down from the top edge at Fr 1 to Fs 5, goes right to Fr 3, drops to Fs 4 and
      // continues to the right edge.
      paso.puntos.push_back({X(e.front().fr), y0});
      for (std::size_t k = 0; k < e.size(); ++k) {
        // The corner keeps the previous Fs up to the new Fr: joining the points directly would
        // suggest solutions between them that the front does not hold.
        if (k > 0) paso.puntos.push_back({X(e[k].fr), Y(e[k - 1].fs)});
        paso.puntos.push_back({X(e[k].fr), Y(e[k].fs)});
      }
      paso.puntos.push_back({x1, Y(e.back().fs)});
      formas.push_back(paso);
      for (const t_punto_grafico& p : e) formas.push_back(Marcador(X(p.fr), Y(p.fs), 0, 0x000000, 2));
    }
    // Outside the test for points, so a reference without finite points is still named in the
    // legend.
    formas.push_back(Linea(lx - 8, ly, lx + 8, ly, 0x000000, 1.5));
    formas.push_back(Texto(lx + 16, ly, Recortado(g.referencia.nombre, 24), 12, -1));
    ly += 22;
  }
  for (std::size_t s = 0; s < g.series.size(); ++s) {
    const unsigned color = kColores[s % std::size(kColores)];
    const int forma = static_cast<int>(s % kMarcadores);
    // All finite points are drawn, dominated ones too; only the reference is reduced to its front.
    for (const t_punto_grafico& p : g.series[s].puntos)
      if (std::isfinite(p.fr) && std::isfinite(p.fs)) formas.push_back(Marcador(X(p.fr), Y(p.fs), forma, color, 4.5));
    // The legend shows the marker even when the series has no points.
    formas.push_back(Marcador(lx, ly, forma, color, 4.5));
    formas.push_back(Texto(lx + 16, ly, Recortado(g.series[s].nombre, 24), 12, -1));
    ly += 22;
  }
  return formas;
}

// Saves the painter on entry and restores it at the end, so a caller may go on painting with its
// own pen, brush and hints.
void PintarGraficoFrente(QPainter& p, const t_grafico_frente& g) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  for (const t_forma_grafico& f : FormasGraficoFrente(g)) {
    QPen pluma(Color(f.color), f.grosor);
    if (f.discontinua) pluma.setStyle(Qt::DashLine);
    p.setPen(pluma);
    // Reset for each shape: a filled marker sets the brush, and a frame or open marker after it
    // would otherwise be filled too.
    p.setBrush(Qt::NoBrush);
    switch (f.tipo) {
      case t_forma_grafico::Linea:
        p.drawLine(QPointF(f.puntos[0].first, f.puntos[0].second), QPointF(f.puntos[1].first, f.puntos[1].second));
        break;
      case t_forma_grafico::Polilinea: {
        QPolygonF l;
        for (const auto& [x, y] : f.puntos) l << QPointF(x, y);
        p.drawPolyline(l);
        break;
      }
      case t_forma_grafico::Marcador:
        if (!SoloTrazo(f)) p.setBrush(Color(f.color));
        p.drawPath(Trazado(f));
        break;
      case t_forma_grafico::Rectangulo: {
        const QRectF r(QPointF(f.puntos[0].first, f.puntos[0].second), QPointF(f.puntos[1].first, f.puntos[1].second));
        // fillRect uses no pen, so the background has no outline.
        if (f.relleno)
          p.fillRect(r, Color(f.color));
        else
          p.drawRect(r);
        break;
      }
      case t_forma_grafico::Texto: {
        QFont fuente("sans-serif");
        fuente.setPixelSize(static_cast<int>(f.tamano));
        p.setFont(fuente);
        p.save();
        // The origin moves to the anchor before turning, so vertical text rotates about its own
        // point and not about the corner of the picture.
        p.translate(f.puntos[0].first, f.puntos[0].second);
        if (f.vertical) p.rotate(-90);
        const double ancho = 2000, alto = f.tamano * 2;
        // The box is far wider than the labels drawn here, so its width does not clip them; only
        // the edge or centre placed at the anchor matters. Right-aligned text uses -2000 to 0 and
        // ends at the anchor.
        const QRectF caja(f.alineacion < 0 ? 0 : f.alineacion > 0 ? -ancho : -ancho / 2, -alto / 2, ancho, alto);
        const int h = f.alineacion < 0 ? Qt::AlignLeft : f.alineacion > 0 ? Qt::AlignRight : Qt::AlignHCenter;
        p.drawText(caja, h | Qt::AlignVCenter, QString::fromStdString(f.texto));
        // Undoes the shift and rotation, which would otherwise move every later shape.
        p.restore();
        break;
      }
    }
  }
  p.restore();
}

QImage ImagenGraficoFrente(const t_grafico_frente& g) {
  QImage img(std::max(g.ancho, 320), std::max(g.alto, 240), QImage::Format_ARGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  PintarGraficoFrente(p, g);
  // The painter must finish before the image it paints on is handed back.
  p.end();
  return img;
}

// Builds the document as text from the same shapes the painter gets, one element for each shape,
// so the order in the file is the painting order.
std::string SvgGraficoFrente(const t_grafico_frente& g) {
  const int W = std::max(g.ancho, 320), H = std::max(g.alto, 240);
  std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                  std::to_string(W) + "\" height=\"" + std::to_string(H) + "\" viewBox=\"0 0 " + std::to_string(W) +
                  " " + std::to_string(H) + "\" font-family=\"sans-serif\">\n";
  for (const t_forma_grafico& f : FormasGraficoFrente(g)) {
    // Stroke attributes shared by lines, markers and the frame; text and the filled background do
    // not use them.
    const std::string trazo = "stroke=\"" + HexColor(f.color) + "\" stroke-width=\"" + N(f.grosor) + "\"" +
                              (f.discontinua ? " stroke-dasharray=\"4 3\"" : "");
    switch (f.tipo) {
      case t_forma_grafico::Linea:
        s += "<line x1=\"" + N(f.puntos[0].first) + "\" y1=\"" + N(f.puntos[0].second) + "\" x2=\"" +
             N(f.puntos[1].first) + "\" y2=\"" + N(f.puntos[1].second) + "\" " + trazo + "/>\n";
        break;
      case t_forma_grafico::Polilinea: {
        s += "<polyline fill=\"none\" " + trazo + " points=\"";
        for (const auto& [x, y] : f.puntos) s += N(x) + "," + N(y) + " ";
        s += "\"/>\n";
        break;
      }
      case t_forma_grafico::Marcador: {
        // Open markers need "none" stated, because SVG fills a path in black by default.
        const std::string relleno = SoloTrazo(f) ? "none" : HexColor(f.color);
        const double x = f.puntos[0].first, y = f.puntos[0].second, r = f.tamano;
        const std::string estilo = "fill=\"" + relleno + "\" " + trazo;
        // The same outlines as Trazado, written as SVG elements; the final case is the x, as it is
        // there.
        switch (f.marcador) {
          case 0: s += "<circle cx=\"" + N(x) + "\" cy=\"" + N(y) + "\" r=\"" + N(r) + "\" " + estilo + "/>\n"; break;
          case 1:
            s += "<rect x=\"" + N(x - r) + "\" y=\"" + N(y - r) + "\" width=\"" + N(2 * r) + "\" height=\"" + N(2 * r) +
                 "\" " + estilo + "/>\n";
            break;
          case 2:
            s += "<polygon points=\"" + N(x) + "," + N(y - r * 1.2) + " " + N(x + r * 1.1) + "," + N(y + r * 0.8) +
                 " " + N(x - r * 1.1) + "," + N(y + r * 0.8) + "\" " + estilo + "/>\n";
            break;
          case 3:
            s += "<polygon points=\"" + N(x) + "," + N(y - r * 1.3) + " " + N(x + r) + "," + N(y) + " " + N(x) + "," +
                 N(y + r * 1.3) + " " + N(x - r) + "," + N(y) + "\" " + estilo + "/>\n";
            break;
          case 4:
            s += "<path d=\"M" + N(x - r) + " " + N(y) + "H" + N(x + r) + "M" + N(x) + " " + N(y - r) + "V" + N(y + r) +
                 "\" " + estilo + "/>\n";
            break;
          default:
            s += "<path d=\"M" + N(x - r) + " " + N(y - r) + "L" + N(x + r) + " " + N(y + r) + "M" + N(x - r) + " " +
                 N(y + r) + "L" + N(x + r) + " " + N(y - r) + "\" " + estilo + "/>\n";
            break;
        }
        break;
      }
      case t_forma_grafico::Rectangulo: {
        const double ax = f.puntos[0].first, ay = f.puntos[0].second;
        // The first point has to be the upper left corner, since SVG does not accept a negative
        // width or height.
        const double w = f.puntos[1].first - ax, h = f.puntos[1].second - ay;
        s += "<rect x=\"" + N(ax) + "\" y=\"" + N(ay) + "\" width=\"" + N(w) + "\" height=\"" + N(h) + "\" " +
             (f.relleno ? "fill=\"" + HexColor(f.color) + "\" stroke=\"none\"" : "fill=\"none\" " + trazo) + "/>\n";
        break;
      }
      case t_forma_grafico::Texto: {
        const double x = f.puntos[0].first, y = f.puntos[0].second;
        // With the central baseline below, these anchors place the text as the aligned box of
        // PintarGraficoFrente does.
        const char* ancla = f.alineacion < 0 ? "start" : f.alineacion > 0 ? "end" : "middle";
        // The rotation names the anchor as its centre; without it SVG would turn the text about
        // the origin. The text itself is escaped so that a title with & or < leaves the document
        // well formed.
        s += "<text x=\"" + N(x) + "\" y=\"" + N(y) + "\" font-size=\"" + N(f.tamano) + "\" text-anchor=\"" + ancla +
             "\" dominant-baseline=\"central\" fill=\"" + HexColor(f.color) + "\"" +
             (f.vertical ? " transform=\"rotate(-90 " + N(x) + " " + N(y) + ")\"" : "") + ">" + Escapar(f.texto) +
             "</text>\n";
        break;
      }
    }
  }
  s += "</svg>\n";
  return s;
}

void GuardarGraficoFrente(const t_grafico_frente& g, const std::string& fichero) {
  std::string ext;
  const std::size_t punto = fichero.find_last_of('.');
  // A dot followed by a slash belongs to a folder: "out.d/plot" has no extension and is refused
  // below, while "plot.v2.PNG" gives ".png" after lowering the case.
  if (punto != std::string::npos && fichero.find('/', punto) == std::string::npos) ext = fichero.substr(punto);
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  if (ext == ".svg") {
    EscribirFicheroSeguro(fichero, SvgGraficoFrente(g));
  } else if (ext == ".png") {
    QByteArray datos;
    QBuffer b(&datos);
    b.open(QIODevice::WriteOnly);
    // The picture is encoded in memory first, so a failed encoding throws before the target file
    // is touched.
    if (!ImagenGraficoFrente(g).save(&b, "PNG")) throw ErrorES("No se ha podido crear la imagen PNG del gráfico");
    // The length is passed explicitly because PNG data contains zero bytes, at which a plain C
    // string would end.
    EscribirFicheroSeguro(fichero, std::string_view(datos.constData(), std::size_t(datos.size())));
  } else {
    throw ErrorES("El fichero del gráfico debe terminar en .png o .svg: \"" + fichero + "\"");
  }
}
