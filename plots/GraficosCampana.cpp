/*
 * Draws the figures of an analysed campaign and lists the files they make. A figure function
 * settles its axis ranges, lays out the frame, fills puntos with the position of its data, and
 * then hands Guardar a callback that paints with that same frame. Colours come from a
 * configuration's place in resultados.configuraciones, so it looks the same in all the figures.
 * DibujarGraficosCampana decides which figures the analysis has data for, and writes the page last
 * because the page takes the whole list.
 */
#include "plots/GraficosCampana.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include "plots/Lienzo.h"
#include "plots/PaginaAnalisis.h"
#include "plots/Paleta.h"
#include "analysis/Superficies.h"
#include "analysis/Textos.h"
#include "model/Formato.h"

namespace {

constexpr double INF = std::numeric_limits<double>::infinity();

// The path has no extension: FicherosDibujados adds each one to this same base.
std::string Base(const t_analisis_campana& a, const std::string& nombre) {
  return (std::filesystem::path(a.carpeta) / "graficos" / nombre).string();
}

// A name that is not in the list gives the list's size, not an error, so callers must pass a known
// configuration.
std::size_t Indice(const t_analisis_campana& a, const std::string& conf) {
  const auto& c = a.resultados.configuraciones;
  return std::size_t(std::find(c.begin(), c.end(), conf) - c.begin());
}

// Smallest and largest finite value seen. It starts inverted, so a > b means that nothing was
// seen, while a single value gives a == b and counts as a range. Callers must replace an empty
// range before it reaches DisponerMarco, since its limits are infinite.
struct t_rango {
  double a = INF, b = -INF;
  void Ver(double v) {
    if (std::isfinite(v)) a = std::min(a, v), b = std::max(b, v);
  }
  bool Vacio() const { return a > b; }
};

// A minimisation staircase through points ordered by Fr, from the top of the area down to the
// first point and on to the right edge after the last.
QPainterPath Escalera(const t_marco& m, const t_puntos& s) {
  QPainterPath c;
  if (s.empty()) return c;
  c.moveTo(m.A(s[0].fr, m.y1));
  // Each later point is reached by going right at the previous height and then down. Points (1, 5)
  // and (2, 3) give: top edge at 1, (1, 5), (2, 5), (2, 3), right edge at 3. The order by Fr is
  // what keeps the line from turning back.
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (i > 0) c.lineTo(m.A(s[i].fr, s[i - 1].fs));
    c.lineTo(m.A(s[i].fr, s[i].fs));
  }
  c.lineTo(m.A(m.x1, s.back().fs));
  return c;
}

// Figures for print carry no title unless the section asks for one.
// The runs of a configuration on a map: its worst attainment level.
int32_t ejecucionesDe(const t_analisis_campana& a, const std::string& mapa, const std::string& conf) {
  return static_cast<int32_t>(a.resultados.Semillas(mapa, conf).size());
}

// Without a section title the result is empty, whatever propio holds. With title "T" and propio
// "m1" it is "T · m1".
std::string Titulo(const t_analisis_campana& a, const std::string& propio) {
  return a.opciones.titulo.empty() ? "" : a.opciones.titulo + " · " + propio;
}

void Guardar(const t_grafico_campana& g, const std::string& titulo, const t_pintura& pintar) {
  // The folder must exist before the figure is written; when it is already there this call does
  // nothing, so each figure can make it.
  std::filesystem::create_directories(std::filesystem::path(g.base).parent_path());
  GuardarGrafico(g.base, g.marco.tamano, titulo, pintar);
}

}  // namespace

// Draws one box per configuration, at x = 1, 2, 3 and so on, with its runs as points on top. The y
// range comes from the runs themselves, over all the configurations, and infinite or NaN values
// are left out of both the range and the points.
t_grafico_campana GraficoCajas(const t_analisis_campana& a, const std::string& mapa, const std::string& ind) {
  const auto& confs = a.resultados.configuraciones;
  t_grafico_campana g;
  g.base = Base(a, "cajas_" + mapa + "_" + ind);
  g.mapa = mapa;
  t_rango y;
  for (std::size_t j = 0; j < confs.size(); ++j)
    for (const auto& [s, v] : a.resultados.Valores(mapa, confs[j], ind)) y.Ver(v);
  // A map where no run has a finite value still gets a figure, around zero.
  if (y.Vacio()) y.a = y.b = 0;
  // The configurations name the boxes on the x axis: no legend.
  g.marco = DisponerMarco({}, 0.5, double(confs.size()) + 0.5, y.a, y.b);
  const t_marco& m = g.marco;
  // Half the width of a box, as 0.3 of the distance between two neighbours: with 400 units of
  // width for an x range of 4, neighbours are 100 apart and a box reaches 30 to each side. It is
  // taken from the frame's final limits, not from the ones passed in.
  const double media_caja = m.area.width() / (m.x1 - m.x0) * 0.3;
  // Boxes sit at whole x; the frame's widening keeps them off the edges. The points are spread
  // over the box's width in a fixed low-discrepancy order, so equal values stay visible.
  for (std::size_t j = 0; j < confs.size(); ++j) {
    std::size_t k = 0;
    for (const auto& [s, v] : a.resultados.Valores(mapa, confs[j], ind)) {
      if (!std::isfinite(v)) continue;
      // The golden ratio's multiples, modulo 1, fill the interval evenly: k = 1 gives 0.618 and a
      // shift of +0.118, k = 2 gives 0.236 and a shift of -0.264. Scaled, a point stays within 0.6
      // of the half width. k counts just the finite values, and the result is the same in each run
      // of the program.
      const double desvio = (std::fmod(0.6180339887498949 * double(++k), 1.0) - 0.5) * media_caja * 1.2;
      g.puntos.push_back(m.A(double(j + 1), v) + QPointF(desvio, 0));
    }
  }
  const std::string titulo = Titulo(a, mapa + ": " + ind);
  Guardar(g, titulo, [&](QPainter& p) {
    PintarMarco(p, m, titulo, "", NombreIndicador(ind, a.opciones.idioma), {}, false);
    const QFontMetricsF fm(FuentePlots());
    p.setFont(FuentePlots());
    // The distance between two box centres, used as the width of a label so that neighbouring
    // names wrap instead of overlapping.
    const double hueco = m.area.width() / (m.x1 - m.x0);
    for (std::size_t j = 0; j < confs.size(); ++j) {
      const double x = m.A(double(j + 1), 0).x();
      p.setPen(Qt::black);
      p.drawLine(QPointF(x, m.area.bottom()), QPointF(x, m.area.bottom() + 4));
      p.drawText(QRectF(x - hueco / 2, m.area.bottom() + 6, hueco, fm.height() * 2.6),
                 Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                 QString::fromStdString(a.opciones.Nombre(confs[j])));
      const t_resumen& r = a.Resumen(mapa, confs[j], ind);
      // The tick and the name are already drawn, so a configuration without a usable summary keeps
      // its place on the axis, and its finite points are still painted below.
      if (r.n == 0 || !std::isfinite(r.q1) || !std::isfinite(r.q3)) continue;
      const QColor c = ColorConfiguracion(j);
      QColor relleno = c;
      relleno.setAlpha(60);
      p.setPen(QPen(c, 1.5));
      // Whiskers to the smallest and largest values: every run is also drawn as a point.
      if (std::isfinite(r.minimo) && std::isfinite(r.maximo)) {
        p.drawLine(QPointF(x, m.A(0, r.minimo).y()), QPointF(x, m.A(0, r.q1).y()));
        p.drawLine(QPointF(x, m.A(0, r.q3).y()), QPointF(x, m.A(0, r.maximo).y()));
        for (double v : {r.minimo, r.maximo})
          p.drawLine(QPointF(x - media_caja / 2, m.A(0, v).y()), QPointF(x + media_caja / 2, m.A(0, v).y()));
      }
      p.setBrush(relleno);
      // Qt's y grows downwards, so the upper quartile gives the top corner and the lower quartile
      // the bottom one.
      p.drawRect(QRectF(QPointF(x - media_caja, m.A(0, r.q3).y()), QPointF(x + media_caja, m.A(0, r.q1).y())));
      p.setPen(QPen(c, 3));
      p.drawLine(QPointF(x - media_caja, m.A(0, r.mediana).y()), QPointF(x + media_caja, m.A(0, r.mediana).y()));
    }
    p.setPen(QPen(QColor(0x333333), 1));
    p.setBrush(Qt::NoBrush);
    // Drawn after the boxes, so that the fill does not cover them.
    for (const QPointF& q : g.puntos) p.drawEllipse(q, 2.5, 2.5);
  });
  return g;
}

namespace {

// Dash patterns, in pen widths, that stay apart when a figure is printed at column width.
QPen Trazo(const QColor& c, double grosor, int32_t estilo) {
  QPen pen(c, grosor);
  // Style 0 leaves the line solid. The lengths are multiples of the pen's width: style 1 with a
  // pen of width 2 asks for dashes of 10 and gaps of 5.
  if (estilo == 1) pen.setDashPattern({5, 2.5});
  if (estilo == 2) pen.setDashPattern({1, 2});
  if (estilo == 3) pen.setDashPattern({7, 2, 1.5, 2});
  return pen;
}

void PintarExacto(QPainter& p, const t_marco& m, const t_puntos& exacto) {
  p.setPen(Trazo(Qt::black, 1.5, 2));
  p.setBrush(Qt::NoBrush);
  p.drawPath(Escalera(m, exacto));
  p.setBrush(Qt::black);
  for (const t_punto_frente& q : exacto) p.drawEllipse(m.A(q.fr, q.fs), 2.5, 2.5);
  // The brush is cleared because QPainter also fills open paths, and a staircase painted next
  // would come out as a black area.
  p.setBrush(Qt::NoBrush);
}

t_entrada_leyenda EntradaTrazo(const std::string& texto, const QColor& c, double grosor, int32_t estilo) {
  t_entrada_leyenda e{texto, c, t_entrada_leyenda::Linea, Qt::SolidLine, grosor};
  // The pattern is read back from the pen that paints the curve, so the key and the curve cannot
  // drift apart when Trazo changes.
  if (estilo != 0) e.patron = Trazo(c, grosor, estilo).dashPattern();
  return e;
}

// The data ranges of every surface and the exact front of a map, so that its panels share axes.
void RangoSuperficies(const t_analisis_campana& a, const std::string& mapa, t_rango& x, t_rango& y) {
  // All the levels of all the configurations count, even those a given panel does not draw. This
  // is what makes the median figure, the figures of each configuration and the difference panels
  // of a map comparable by eye.
  if (const auto sups = a.superficies.find(mapa); sups != a.superficies.end())
    for (const t_superficie& s : sups->second)
      for (const t_punto_frente& q : s.puntos) x.Ver(q.fr), y.Ver(q.fs);
  if (const auto exacto = a.exactos.find(mapa); exacto != a.exactos.end())
    for (const t_punto_frente& q : exacto->second) x.Ver(q.fr), y.Ver(q.fs);
  // When either axis has nothing finite both are reset, so that the frame never gets an infinite
  // limit.
  if (x.Vacio() || y.Vacio()) x.a = x.b = y.a = y.b = 0;
}

}  // namespace

// With an empty conf it draws the median surface of each configuration in that configuration's
// colour; otherwise the levels of conf, all in one colour and told apart by their dashes. The mode
// also changes the file name, the legend and the title, so a change to one mode has to be followed
// through each of these choices.
t_grafico_campana GraficoSuperficies(const t_analisis_campana& a, const std::string& mapa, const std::string& conf) {
  t_grafico_campana g;
  g.base = Base(a, conf.empty() ? "superficies_" + mapa : "superficies_" + mapa + "_" + conf);
  g.mapa = mapa;
  const auto sups = a.superficies.find(mapa);
  const auto exacto = a.exactos.find(mapa);
  t_rango x, y;
  RangoSuperficies(a, mapa, x, y);
  const t_idioma idioma = a.opciones.idioma;

  std::vector<t_entrada_leyenda> leyenda;
  if (exacto != a.exactos.end())
    leyenda.push_back(
        EntradaTrazo(Rotulo(a.opciones.etiqueta_exacto, idioma, "Frente exacto", "Exact front"), Qt::black, 1.5, 2));
  // The surfaces drawn: every level of one configuration, or the median level of each.
  std::vector<const t_superficie*> dibujadas;
  // The highest level found stands for the number of runs. It is the denominator in the legend, as
  // in 8/15, and the input from which the levels of the key are chosen.
  int32_t ejecuciones = 0;
  if (sups != a.superficies.end())
    for (const t_superficie& s : sups->second) {
      if (conf.empty() || s.configuracion == conf) ejecuciones = std::max(ejecuciones, s.nivel);
    }
  const std::vector<int32_t> niveles = NivelesAlcance(ejecuciones);
  // The middle element of the list, which must not be empty. It gets the thicker line in both the
  // legend and the drawing.
  const int32_t mediana = niveles[niveles.size() / 2];
  // Line styles of the levels, named by their count of runs so the key needs no words.
  const auto estilo = [&](int32_t nivel) { return nivel == niveles.front() ? 0 : nivel == niveles.back() ? 3 : 1; };
  // The median level depends on the runs of each configuration, not on the largest count: 15 runs
  // give level 8, and 10 runs give level 5, as the division drops the half. A configuration with
  // no surface stored at that level is simply not drawn.
  if (sups != a.superficies.end())
    for (const t_superficie& s : sups->second)
      if (conf.empty() ? s.nivel == (ejecucionesDe(a, mapa, s.configuracion) + 1) / 2 : s.configuracion == conf)
        dibujadas.push_back(&s);
  if (conf.empty()) {
    for (const t_superficie* s : dibujadas)
      leyenda.push_back(
          EntradaTrazo(a.opciones.Nombre(s->configuracion), ColorConfiguracion(Indice(a, s->configuracion)), 2, 0));
  } else {
    // The key follows niveles while the curves follow the stored surfaces; both take their width
    // and dashes from the same median and the same estilo, which is how a curve finds its entry.
    for (int32_t n : niveles)
      leyenda.push_back(EntradaTrazo(std::to_string(n) + "/" + std::to_string(ejecuciones),
                                     ColorConfiguracion(Indice(a, conf)), n == mediana ? 2.2 : 1.5, estilo(n)));
  }
  g.marco = DisponerMarco(leyenda, x.a, x.b, y.a, y.b);
  const t_marco& m = g.marco;
  // Positions are taken from the surfaces drawn, so the exact front adds none.
  for (const t_superficie* s : dibujadas)
    for (const t_punto_frente& q : s->puntos) g.puntos.push_back(m.A(q.fr, q.fs));
  const std::string titulo = Titulo(a, conf.empty() ? mapa : mapa + " · " + a.opciones.Nombre(conf));
  Guardar(g, titulo, [&](QPainter& p) {
    PintarMarco(p, m, titulo, a.opciones.etiqueta_fr, a.opciones.etiqueta_fs, leyenda);
    // Clipping is limited to the curves: the frame and its legend are painted before it, and
    // restore lifts it again.
    p.save();
    p.setClipRect(m.area);
    if (exacto != a.exactos.end()) PintarExacto(p, m, exacto->second);
    for (const t_superficie* s : dibujadas) {
      const QColor c = ColorConfiguracion(Indice(a, s->configuracion));
      p.setPen(conf.empty() ? Trazo(c, 2, 0) : Trazo(c, s->nivel == mediana ? 2.2 : 1.5, estilo(s->nivel)));
      p.drawPath(Escalera(m, s->puntos));
    }
    p.restore();
  });
  return g;
}

// Draws for each configuration the median curve over a band between its quartiles. A map without
// curves still gives a figure with an empty frame.
t_grafico_campana GraficoConvergencia(const t_analisis_campana& a, const std::string& mapa) {
  t_grafico_campana g;
  g.base = Base(a, "convergencia_" + mapa);
  g.mapa = mapa;
  const auto curvas = a.convergencia.find(mapa);
  t_rango x, y;
  // The axis covers at least 0 to 1, so figures of different maps can be compared. Just q3 is
  // looked at later, as the upper edge of the band is the one that can pass 1.
  y.Ver(0);
  y.Ver(1);
  std::vector<t_entrada_leyenda> leyenda;
  if (curvas != a.convergencia.end())
    for (const t_curva_convergencia& c : curvas->second) {
      leyenda.push_back({a.opciones.Nombre(c.configuracion), ColorConfiguracion(Indice(a, c.configuracion)),
                         t_entrada_leyenda::Banda});
      for (const t_punto_convergencia& q : c.puntos) x.Ver(double(q.iteracion)), y.Ver(q.q3);
    }
  if (x.Vacio()) x.a = x.b = 0;
  g.marco = DisponerMarco(leyenda, x.a, x.b, y.a, y.b);
  const t_marco& m = g.marco;
  // The medians alone are recorded, not the edges of the band.
  if (curvas != a.convergencia.end())
    for (const t_curva_convergencia& c : curvas->second)
      for (const t_punto_convergencia& q : c.puntos) g.puntos.push_back(m.A(double(q.iteracion), q.mediana));
  const std::string titulo = Titulo(a, mapa);
  Guardar(g, titulo, [&](QPainter& p) {
    PintarMarco(p, m, titulo, Rotulo(a.opciones.etiqueta_iteracion, a.opciones.idioma, "Iteración", "Iteration"),
                // One quantity, one name: the table's hv_ratio.
                a.opciones.etiqueta_convergencia.empty() ? NombreIndicador("hv_ratio", a.opciones.idioma)
                                                         : a.opciones.etiqueta_convergencia,
                leyenda);
    if (curvas == a.convergencia.end()) return;
    for (const t_curva_convergencia& c : curvas->second) {
      if (c.puntos.empty()) continue;
      const QColor color = ColorConfiguracion(Indice(a, c.configuracion));
      QPainterPath banda, mediana;
      // The outline runs forwards along q3 and back along q1. With iterations 0 and 10 it visits
      // q3 at 0, q3 at 10, q1 at 10 and q1 at 0, and then closes. Walking q1 forwards too would
      // make the outline cross itself.
      banda.moveTo(m.A(double(c.puntos[0].iteracion), c.puntos[0].q3));
      for (const t_punto_convergencia& q : c.puntos) banda.lineTo(m.A(double(q.iteracion), q.q3));
      for (auto it = c.puntos.rbegin(); it != c.puntos.rend(); ++it) banda.lineTo(m.A(double(it->iteracion), it->q1));
      banda.closeSubpath();
      mediana.moveTo(m.A(double(c.puntos[0].iteracion), c.puntos[0].mediana));
      for (const t_punto_convergencia& q : c.puntos) mediana.lineTo(m.A(double(q.iteracion), q.mediana));
      QColor relleno = color;
      relleno.setAlpha(55);
      p.setPen(Qt::NoPen);
      p.setBrush(relleno);
      p.drawPath(banda);
      // The median goes on after its band, so the translucent fill does not dull it.
      p.setPen(QPen(color, 2));
      p.setBrush(Qt::NoBrush);
      p.drawPath(mediana);
    }
  });
  return g;
}

// Shows in two panels where each of two configurations attains more often than the other. The sign
// of a cell's diferencia picks the panel and its size the opacity. The map must have its surfaces
// in the analysis, because the median lookup throws when they are absent.
t_grafico_campana GraficoDiferenciaAlcance(const t_analisis_campana& a, const std::string& mapa,
                                           const t_diferencia_alcance& d) {
  t_grafico_campana g;
  g.base = Base(a, "diferencias_" + mapa + "_" + d.a + "_" + d.b);
  g.mapa = mapa;
  t_rango x, y;
  RangoSuperficies(a, mapa, x, y);
  // Just the lower corners widen the ranges: the upper ones can be infinite, and the painting
  // replaces those by the edge of the frame.
  for (const t_celda_alcance& c : d.celdas) x.Ver(c.fr0), y.Ver(c.fs0);
  const auto exacto = a.exactos.find(mapa);
  const std::vector<t_entrada_leyenda> leyenda = {
      EntradaTrazo(a.opciones.Nombre(d.a), ColorConfiguracion(Indice(a, d.a)), 2, 0),
      EntradaTrazo(a.opciones.Nombre(d.b), ColorConfiguracion(Indice(a, d.b)), 2, 1)};
  // Two panels of one frame side by side: where a attains more often, and where b does; the
  // legend (the two median surfaces) beside the second.
  const t_marco uno = DisponerMarco({}, x.a, x.b, y.a, y.b);
  t_marco dos = DisponerMarco(leyenda, x.a, x.b, y.a, y.b);
  // The second panel is laid out as if it stood alone and then moved right by the first one's
  // width. The area and the legend have to move by the same amount, and before any position is
  // taken from dos.
  const double dx = uno.tamano.width();
  dos.area.translate(dx, 0);
  dos.leyenda.translate(dx, 0);
  g.marco = dos;
  // The whole figure's data area spans both panels.
  g.marco.area = uno.area.united(dos.area);
  // The second panel's height serves for both, and the widths add up.
  g.marco.tamano = QSize(int(dx) + dos.tamano.width(), dos.tamano.height());
  // Finds the surface at level (n + 1) / 2 of the configuration's own n runs. A null result means
  // that no such surface is stored, and the painting then leaves that line out.
  const auto mediana = [&](const std::string& c) -> const t_superficie* {
    const int32_t n = ejecucionesDe(a, mapa, c);
    for (const t_superficie& s : a.superficies.at(mapa))
      if (s.configuracion == c && s.nivel == (n + 1) / 2) return &s;
    return nullptr;
  };
  // The test must agree with the one in the painting: positive cells belong to the first panel,
  // the rest to the second.
  for (const t_celda_alcance& c : d.celdas) g.puntos.push_back((c.diferencia > 0 ? uno : dos).A(c.fr0, c.fs0));
  const t_idioma idioma = a.opciones.idioma;
  const std::string titulo = Titulo(a, mapa + ": " + a.opciones.Nombre(d.a) + " / " + a.opciones.Nombre(d.b));
  Guardar(g, titulo, [&](QPainter& p) {
    for (int panel = 0; panel < 2; ++panel) {
      const t_marco& m = panel == 0 ? uno : dos;
      const std::string& quien = panel == 0 ? d.a : d.b;
      PintarMarco(p, m, "", a.opciones.etiqueta_fr, panel == 0 ? a.opciones.etiqueta_fs : "",
                  panel == 0 ? std::vector<t_entrada_leyenda>{} : leyenda);
      p.setFont(FuentePlots());
      p.setPen(Qt::black);
      p.drawText(QRectF(m.area.left(), m.area.top() - 22, m.area.width(), 20), Qt::AlignCenter,
                 QString::fromStdString(a.opciones.Nombre(quien) +
                                        Tr(idioma, " alcanza más a menudo", " attains more often")));
      p.save();
      p.setClipRect(m.area);
      p.setPen(Qt::NoPen);
      QColor color = ColorConfiguracion(Indice(a, quien));
      for (const t_celda_alcance& c : d.celdas) {
        // A difference of 0.4 passes in panel 0 and is skipped in panel 1; -0.4 does the opposite.
        if ((c.diferencia > 0) != (panel == 0)) continue;
        // Opacity grows with the size of the difference: 0.4 gives 0.34, and 1 or more gives 0.85.
        // A difference of 0 is fully transparent.
        color.setAlphaF(std::min(1.0, std::fabs(c.diferencia)) * 0.85);
        p.setBrush(color);
        // A cell with no upper bound reaches the top or right edge of the frame. The corners are
        // top left (fr0, fs1) and bottom right (fr1, fs0), as fs grows upwards on the figure.
        const QPointF arriba_izquierda = m.A(c.fr0, std::isinf(c.fs1) ? m.y1 : c.fs1);
        const QPointF abajo_derecha = m.A(std::isinf(c.fr1) ? m.x1 : c.fr1, c.fs0);
        p.drawRect(QRectF(arriba_izquierda, abajo_derecha));
      }
      if (exacto != a.exactos.end()) PintarExacto(p, m, exacto->second);
      for (int k = 0; k < 2; ++k)
        if (const t_superficie* s = mediana(k == 0 ? d.a : d.b)) {
          // k doubles as the line style: solid for the first configuration and dashed for the
          // second, as in the legend and in both panels.
          p.setPen(Trazo(ColorConfiguracion(Indice(a, s->configuracion)), 2, k));
          p.setBrush(Qt::NoBrush);
          p.drawPath(Escalera(m, s->puntos));
        }
      p.restore();
    }
  });
  return g;
}

// Plots, for one target, the share of runs that have reached it as time goes by. The map must be
// present in objetivos and, when the time is in iterations, in convergencia too, since both are
// read with at().
t_grafico_campana GraficoObjetivo(const t_analisis_campana& a, const std::string& mapa, double objetivo,
                                  bool segundos) {
  t_grafico_campana g;
  // The target is part of the name, as is the unit of time; otherwise the figures of one map would
  // overwrite each other.
  g.base = Base(a, std::string(segundos ? "tiempo_objetivo_" : "objetivo_") + mapa + "_" + FormatoExacto(objetivo));
  g.mapa = mapa;
  const t_idioma idioma = a.opciones.idioma;
  // Each curve's steps as (time, share), in iterations or in estimated seconds.
  std::vector<std::pair<const t_curva_objetivo*, std::vector<std::pair<double, double>>>> curvas;
  t_rango x;
  std::vector<t_entrada_leyenda> leyenda;
  for (const t_curva_objetivo& c : a.objetivos.at(mapa)) {
    if (segundos) {
      // Seen before the filter on the target below, so that the times of the other targets widen
      // the axis too. Moving it after the filter would give each target its own scale.
      for (const t_punto_objetivo_segundos& q : c.segundos) x.Ver(q.segundos);
      if (!c.con_segundos) continue;
    }
    // The comparison is exact, so objetivo has to be the very double stored in the curve and not a
    // rounded form of it.
    if (c.objetivo != objetivo) continue;
    std::vector<std::pair<double, double>> pasos;
    if (segundos)
      for (const t_punto_objetivo_segundos& q : c.segundos) pasos.emplace_back(q.segundos, q.proporcion);
    else
      for (const t_punto_objetivo& q : c.puntos) pasos.emplace_back(double(q.iteracion), q.proporcion);
    // The pointer refers to a curve inside the analysis, which has to stay unchanged until the
    // painting is done.
    curvas.emplace_back(&c, std::move(pasos));
    leyenda.push_back(
        EntradaTrazo(a.opciones.Nombre(c.configuracion), ColorConfiguracion(Indice(a, c.configuracion)), 2, 0));
  }
  // The x range is that of the traced iterations (of every target's times in seconds, from 0), so
  // that the curves of one map share it.
  if (segundos)
    x.Ver(0);
  else
    for (const t_curva_convergencia& c : a.convergencia.at(mapa))
      for (const t_punto_convergencia& q : c.puntos) x.Ver(double(q.iteracion));
  if (x.Vacio()) x.a = x.b = 0;
  g.marco = DisponerMarco(leyenda, x.a, x.b, 0, 1);
  const t_marco& m = g.marco;
  for (const auto& [c, pasos] : curvas)
    for (const auto& [t, p] : pasos) g.puntos.push_back(m.A(t, p));
  const std::string titulo =
      Titulo(a, mapa + " · " + NombreIndicador("hv_ratio", idioma) + " ≥ " + FormatoCortoC(objetivo, 4));
  const std::string eje = segundos ? Tr(idioma, "Segundos de CPU (estimados)", "CPU seconds (estimated)")
                                   : Rotulo(a.opciones.etiqueta_iteracion, idioma, "Iteración", "Iteration");
  Guardar(g, titulo, [&](QPainter& p) {
    PintarMarco(p, m, titulo, eje,
                std::string(Tr(idioma, "Proporción de ejecuciones con ", "Share of runs with ")) +
                    NombreIndicador("hv_ratio", idioma) + " ≥ " + FormatoCortoC(objetivo, 4),
                leyenda);
    p.save();
    p.setClipRect(m.area);
    for (const auto& [c, pasos] : curvas) {
      // A configuration that has no steps keeps its entry in the legend but gets no line.
      if (pasos.empty()) continue;
      // A step up at each time where runs first reach the target, flat to the right edge.
      QPainterPath camino;
      // Steps (10, 0.2) and (30, 0.5) give: 0 up to time 10, a rise to 0.2, flat to 30, a rise to
      // 0.5, then flat to the right edge. antes holds the height reached so far, which is why each
      // time is visited twice.
      camino.moveTo(m.A(m.x0, 0));
      double antes = 0;
      for (const auto& [t, q] : pasos) {
        camino.lineTo(m.A(t, antes));
        camino.lineTo(m.A(t, q));
        antes = q;
      }
      camino.lineTo(m.A(m.x1, antes));
      p.setPen(Trazo(ColorConfiguracion(Indice(a, c->configuracion)), 2, 0));
      p.setBrush(Qt::NoBrush);
      p.drawPath(camino);
    }
    p.restore();
  });
  return g;
}

// Places the configurations on an axis by mean rank and joins with bars those closer than the
// critical difference. The frame is set by hand here instead of by DisponerMarco, as there is no y
// axis. ind must have an entry in friedman.
t_grafico_campana GraficoDiferenciaCritica(const t_analisis_campana& a, const std::string& ind) {
  t_grafico_campana g;
  g.base = Base(a, "diferencia_critica_" + ind);
  const t_friedman& f = a.friedman.at(ind).f;
  const auto& confs = a.resultados.configuraciones;
  // Holds configuration indices, not ranks: orden[0] is the configuration with the lowest mean
  // rank. The stable sort leaves ties in the order of the configurations, so the figure does not
  // change between runs.
  std::vector<std::size_t> orden(confs.size());
  for (std::size_t j = 0; j < orden.size(); ++j) orden[j] = j;
  std::stable_sort(orden.begin(), orden.end(),
                   [&](std::size_t x, std::size_t y) { return f.rangos_medios[x] < f.rangos_medios[y]; });
  // The axis of ranks, 1 (best) on the left; names hang below it, the better half to the left.
  const QFontMetricsF fm(FuentePlots());
  const auto rotulo = [&](std::size_t j) {
    return QString::fromStdString(a.opciones.Nombre(confs[j]) + " (" + FormatoCortoC(f.rangos_medios[j], 3) + ")");
  };
  double ancho_nombre = 0;
  for (std::size_t j = 0; j < confs.size(); ++j) ancho_nombre = std::max(ancho_nombre, fm.horizontalAdvance(rotulo(j)));
  // Both margins fit the widest name with its rank, so that a label on either side stays within
  // the figure.
  const double margen = std::ceil(ancho_nombre) + 40, eje = 520, arriba = 60, paso = fm.height() * 1.6;
  // With an odd count the left side takes the extra name: 5 configurations give 3 and 2.
  const std::size_t mitad = (orden.size() + 1) / 2;
  // Groups no farther apart than the critical difference: the maximal runs of the rank order.
  std::vector<std::pair<std::size_t, std::size_t>> grupos;
  // Ranks 1.2, 1.8, 2.9 and 3.1 with a critical difference of 1.5: from the first the run ends at
  // 1.8, from the second at 3.1, and from the third also at 3.1. The last is dropped because it
  // ends no further than the group before it, and so lies inside it. A configuration alone makes
  // no group.
  for (std::size_t i = 0; i < orden.size(); ++i) {
    std::size_t j = i;
    while (j + 1 < orden.size() && f.rangos_medios[orden[j + 1]] - f.rangos_medios[orden[i]] < f.diferencia_critica)
      ++j;
    if (j > i && (grupos.empty() || j > grupos.back().second)) grupos.emplace_back(i, j);
  }
  // Leaves half a step for each group bar and a full one for each name of the longer side.
  const double alto = arriba + 30 + paso * (double(grupos.size()) * 0.5 + double(mitad) + 1);
  g.marco.tamano = QSize(int(std::ceil(2 * margen + eje)), int(std::ceil(alto)));
  g.marco.area = QRectF(margen, arriba, eje, alto - arriba);
  // The right end is at least 2, since an axis from 1 to 1 would make X divide by zero.
  g.marco.x0 = 1, g.marco.x1 = std::max(2.0, double(f.k)), g.marco.y0 = 0, g.marco.y1 = 1;
  const t_marco& m = g.marco;
  const auto X = [&](double rango) { return m.area.left() + (rango - m.x0) / (m.x1 - m.x0) * eje; };
  for (std::size_t j : orden) g.puntos.push_back(QPointF(X(f.rangos_medios[j]), arriba));
  const std::string titulo = Titulo(a, NombreIndicador(ind, a.opciones.idioma));
  Guardar(g, titulo, [&](QPainter& p) {
    p.setFont(FuentePlots());
    p.setPen(QPen(Qt::black, 1.2));
    if (!titulo.empty())
      p.drawText(QRectF(0, 0, m.tamano.width(), 20), Qt::AlignCenter, QString::fromStdString(titulo));
    p.drawLine(QPointF(X(m.x0), arriba), QPointF(X(m.x1), arriba));
    for (int r = 1; r <= int(m.x1); ++r) {
      p.drawLine(QPointF(X(r), arriba - 6), QPointF(X(r), arriba));
      p.drawText(QRectF(X(r) - 20, arriba - 8 - fm.height(), 40, fm.height()), Qt::AlignCenter, QString::number(r));
    }
    // The critical difference as a bar of its length above the axis.
    if (std::isfinite(f.diferencia_critica)) {
      // The bar starts at rank 1 and uses the axis's own scale, so its length can be held against
      // the distance between two configurations.
      const double y = arriba - 14 - 2 * fm.height();
      p.drawLine(QPointF(X(1), y), QPointF(X(1 + f.diferencia_critica), y));
      p.drawText(QRectF(X(1 + f.diferencia_critica) + 6, y - fm.height() / 2, 200, fm.height()),
                 Qt::AlignLeft | Qt::AlignVCenter,
                 QString::fromStdString("CD = " + FormatoCortoC(f.diferencia_critica, 3)));
    }
    p.setPen(QPen(Qt::black, 3));
    for (std::size_t k = 0; k < grupos.size(); ++k) {
      // Each bar has its own height, because consecutive groups can share configurations and would
      // otherwise merge into one line.
      const double y = arriba + 12 + paso * 0.5 * double(k);
      p.drawLine(QPointF(X(f.rangos_medios[orden[grupos[k].first]]) - 3, y),
                 QPointF(X(f.rangos_medios[orden[grupos[k].second]]) + 3, y));
    }
    const double base = arriba + 20 + paso * 0.5 * double(grupos.size());
    for (std::size_t i = 0; i < orden.size(); ++i) {
      const std::size_t j = orden[i];
      const bool izquierda = i < mitad;
      // On the left the rows go down from the best rank, on the right from the worst. With 5 names
      // the left side uses rows 0, 1 and 2, the fourth takes row 1 and the fifth row 0. The
      // outermost ranks thus turn off first, and the connecting lines of different ranks do not
      // cross.
      const double y = base + paso * double(izquierda ? i : orden.size() - 1 - i) + paso * 0.5;
      const double x = X(f.rangos_medios[j]);
      const double borde = izquierda ? m.area.left() - 10 : m.area.right() + 10;
      p.setPen(QPen(ColorConfiguracion(j), 1.5));
      p.drawLine(QPointF(x, arriba), QPointF(x, y));
      p.drawLine(QPointF(x, y), QPointF(borde, y));
      p.setPen(Qt::black);
      const QString nombre = rotulo(j);
      const double w = fm.horizontalAdvance(nombre) + 4;
      p.drawText(QRectF(izquierda ? borde - w - 4 : borde + 4, y - fm.height() / 2, w, fm.height()),
                 (izquierda ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, nombre);
    }
  });
  return g;
}

// Goes map by map and skips a kind of figure when the analysis has no entry for it. A map with
// convergence curves must also have its entry in objetivos, which is read without a check.
std::vector<t_grafico_campana> DibujarGraficosCampana(const t_analisis_campana& a, IMensajes&) {
  std::vector<t_grafico_campana> g;
  for (const std::string& mapa : a.resultados.mapas) {
    for (const std::string& ind : a.resultados.indicadores) g.push_back(GraficoCajas(a, mapa, ind));
    if (a.superficies.count(mapa)) {
      g.push_back(GraficoSuperficies(a, mapa));
      // A configuration without runs on this map has no levels to show and gets no figure of its
      // own.
      for (const std::string& c : a.resultados.configuraciones)
        if (!a.resultados.Semillas(mapa, c).empty()) g.push_back(GraficoSuperficies(a, mapa, c));
    }
    if (const auto d = a.diferencias.find(mapa); d != a.diferencias.end())
      for (const t_diferencia_alcance& par : d->second) g.push_back(GraficoDiferenciaAlcance(a, mapa, par));
    if (a.convergencia.count(mapa)) {
      g.push_back(GraficoConvergencia(a, mapa));
      for (double objetivo : OBJETIVOS_HV) g.push_back(GraficoObjetivo(a, mapa, objetivo));
      const auto& curvas = a.objetivos.at(mapa);
      // One curve with seconds is enough to draw these; GraficoObjetivo leaves out the curves that
      // lack them.
      if (std::any_of(curvas.begin(), curvas.end(), [](const t_curva_objetivo& c) { return c.con_segundos; }))
        for (double objetivo : OBJETIVOS_HV) g.push_back(GraficoObjetivo(a, mapa, objetivo, true));
    }
  }
  // The test is on the ranks over the whole campaign, so this figure is drawn once per indicator
  // and not per map. Without a finite critical difference there would be nothing to group by.
  for (const auto& [ind, f] : a.friedman)
    if (f.Prueba() && std::isfinite(f.f.diferencia_critica)) g.push_back(GraficoDiferenciaCritica(a, ind));
  EscribirPaginaAnalisis(a, g);
  return g;
}

// The page comes first, then each figure in each of its extensions. The names are built, not
// looked up on disk, so g must be the list that DibujarGraficosCampana returned for this same
// analysis.
std::vector<std::string> FicherosDibujados(const t_analisis_campana& a, const std::vector<t_grafico_campana>& g) {
  std::vector<std::string> f{(std::filesystem::path(a.carpeta) / PAGINA_ANALISIS).string()};
  for (const t_grafico_campana& x : g)
    for (const char* e : EXTENSIONES_GRAFICO) f.push_back(x.base + e);
  return f;
}
