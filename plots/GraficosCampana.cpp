#include "plots/GraficosCampana.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>

#include <QPainter>
#include <QPainterPath>

#include "plots/Lienzo.h"
#include "plots/Paleta.h"
#include "analysis/Superficies.h"
#include "analysis/Textos.h"

namespace {

constexpr double INF = std::numeric_limits<double>::infinity();

std::string Base(const t_analisis_campana& a, const std::string& nombre) {
  return (std::filesystem::path(a.carpeta) / "graficos" / nombre).string();
}

std::size_t Indice(const t_analisis_campana& a, const std::string& conf) {
  const auto& c = a.resultados.configuraciones;
  return std::size_t(std::find(c.begin(), c.end(), conf) - c.begin());
}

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
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (i > 0) c.lineTo(m.A(s[i].fr, s[i - 1].fs));
    c.lineTo(m.A(s[i].fr, s[i].fs));
  }
  c.lineTo(m.A(m.x1, s.back().fs));
  return c;
}

// Figures for print carry no title unless the section asks for one.
std::string Titulo(const t_analisis_campana& a, const std::string& propio) {
  return a.opciones.titulo.empty() ? "" : a.opciones.titulo + " · " + propio;
}

void Guardar(const t_grafico_campana& g, const std::string& titulo, const t_pintura& pintar) {
  std::filesystem::create_directories(std::filesystem::path(g.base).parent_path());
  GuardarPngYSvg(g.base, g.marco.tamano, titulo, pintar);
}

}  // namespace

t_grafico_campana GraficoCajas(const t_analisis_campana& a, const std::string& mapa, const std::string& ind) {
  const auto& confs = a.resultados.configuraciones;
  t_grafico_campana g;
  g.base = Base(a, "cajas_" + mapa + "_" + ind);
  std::vector<t_entrada_leyenda> leyenda;
  t_rango y;
  for (std::size_t j = 0; j < confs.size(); ++j) {
    leyenda.push_back({a.opciones.Nombre(confs[j]), ColorConfiguracion(j), t_entrada_leyenda::Caja});
    for (const auto& [s, v] : a.resultados.Valores(mapa, confs[j], ind)) y.Ver(v);
  }
  if (y.Vacio()) y.a = y.b = 0;
  g.marco = DisponerMarco(leyenda, 0.5, double(confs.size()) + 0.5, y.a, y.b);
  // Boxes sit at whole x; the frame's widening keeps them off the edges.
  const t_marco& m = g.marco;
  for (std::size_t j = 0; j < confs.size(); ++j)
    for (const auto& [s, v] : a.resultados.Valores(mapa, confs[j], ind))
      if (std::isfinite(v)) g.puntos.push_back(m.A(double(j + 1), v));
  const std::string titulo = Titulo(a, mapa + ": " + ind);
  Guardar(g, titulo, [&](QPainter& p) {
    PintarMarco(p, m, titulo, "", NombreIndicador(ind, a.opciones.idioma), leyenda, false);
    const double media_caja = m.area.width() / (m.x1 - m.x0) * 0.3;
    for (std::size_t j = 0; j < confs.size(); ++j) {
      const t_resumen& r = a.Resumen(mapa, confs[j], ind);
      if (r.n == 0 || !std::isfinite(r.q1) || !std::isfinite(r.q3)) continue;
      const QColor c = ColorConfiguracion(j);
      QColor relleno = c;
      relleno.setAlpha(60);
      const double x = m.A(double(j + 1), 0).x();
      p.setPen(QPen(c, 1.5));
      if (std::isfinite(r.minimo) && std::isfinite(r.maximo)) {
        p.drawLine(QPointF(x, m.A(0, r.minimo).y()), QPointF(x, m.A(0, r.q1).y()));
        p.drawLine(QPointF(x, m.A(0, r.q3).y()), QPointF(x, m.A(0, r.maximo).y()));
        for (double v : {r.minimo, r.maximo})
          p.drawLine(QPointF(x - media_caja / 2, m.A(0, v).y()), QPointF(x + media_caja / 2, m.A(0, v).y()));
      }
      p.setBrush(relleno);
      p.drawRect(QRectF(QPointF(x - media_caja, m.A(0, r.q3).y()), QPointF(x + media_caja, m.A(0, r.q1).y())));
      p.setPen(QPen(c, 3));
      p.drawLine(QPointF(x - media_caja, m.A(0, r.mediana).y()), QPointF(x + media_caja, m.A(0, r.mediana).y()));
    }
    p.setPen(QPen(QColor(0x333333), 1));
    p.setBrush(Qt::NoBrush);
    for (const QPointF& q : g.puntos) p.drawEllipse(q, 2.5, 2.5);
  });
  return g;
}

t_grafico_campana GraficoSuperficies(const t_analisis_campana& a, const std::string& mapa) {
  t_grafico_campana g;
  g.base = Base(a, "superficies_" + mapa);
  const auto sups = a.superficies.find(mapa);
  const auto exacto = a.exactos.find(mapa);
  t_rango x, y;
  if (sups != a.superficies.end())
    for (const t_superficie& s : sups->second)
      for (const t_punto_frente& q : s.puntos) x.Ver(q.fr), y.Ver(q.fs);
  if (exacto != a.exactos.end())
    for (const t_punto_frente& q : exacto->second) x.Ver(q.fr), y.Ver(q.fs);
  if (x.Vacio()) x.a = x.b = y.a = y.b = 0;

  std::vector<t_entrada_leyenda> leyenda;
  if (exacto != a.exactos.end())
    leyenda.push_back({Rotulo(a.opciones.etiqueta_exacto, a.opciones.idioma, "Frente exacto", "Exact front"), Qt::black,
                       t_entrada_leyenda::Linea, Qt::DotLine, 2});
  std::vector<std::string> vistas;
  int32_t ejecuciones = 0;
  if (sups != a.superficies.end())
    for (const t_superficie& s : sups->second) {
      ejecuciones = std::max(ejecuciones, s.nivel);
      if (std::find(vistas.begin(), vistas.end(), s.configuracion) != vistas.end()) continue;
      vistas.push_back(s.configuracion);
      leyenda.push_back({a.opciones.Nombre(s.configuracion), ColorConfiguracion(Indice(a, s.configuracion)),
                         t_entrada_leyenda::Linea});
    }
  // Line styles of the levels, named by their count of runs so the key needs no words.
  const std::vector<int32_t> niveles = NivelesAlcance(ejecuciones);
  const auto estilo = [&](int32_t nivel) {
    return nivel == niveles.front() ? Qt::DashLine : nivel == niveles.back() ? Qt::DashDotLine : Qt::SolidLine;
  };
  for (int32_t n : niveles)
    leyenda.push_back({std::to_string(n) + "/" + std::to_string(ejecuciones), QColor(0x555555),
                       t_entrada_leyenda::Linea, estilo(n), 1.5});
  g.marco = DisponerMarco(leyenda, x.a, x.b, y.a, y.b);
  const t_marco& m = g.marco;
  if (sups != a.superficies.end())
    for (const t_superficie& s : sups->second)
      for (const t_punto_frente& q : s.puntos) g.puntos.push_back(m.A(q.fr, q.fs));
  const std::string titulo = Titulo(a, mapa);
  Guardar(g, titulo, [&](QPainter& p) {
    PintarMarco(p, m, titulo, a.opciones.etiqueta_fr, a.opciones.etiqueta_fs, leyenda);
    p.save();
    p.setClipRect(m.area);
    p.setBrush(Qt::NoBrush);
    if (exacto != a.exactos.end()) {
      p.setPen(QPen(Qt::black, 2, Qt::DotLine));
      p.drawPath(Escalera(m, exacto->second));
      p.setBrush(Qt::black);
      for (const t_punto_frente& q : exacto->second) p.drawEllipse(m.A(q.fr, q.fs), 2.5, 2.5);
      p.setBrush(Qt::NoBrush);
    }
    if (sups != a.superficies.end())
      for (const t_superficie& s : sups->second) {
        const QColor c = ColorConfiguracion(Indice(a, s.configuracion));
        p.setPen(QPen(c, s.nivel == niveles[niveles.size() / 2] ? 2.2 : 1.5, estilo(s.nivel)));
        p.drawPath(Escalera(m, s.puntos));
      }
    p.restore();
  });
  return g;
}

t_grafico_campana GraficoConvergencia(const t_analisis_campana& a, const std::string& mapa) {
  t_grafico_campana g;
  g.base = Base(a, "convergencia_" + mapa);
  const auto curvas = a.convergencia.find(mapa);
  t_rango x, y;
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
      p.setPen(QPen(color, 2));
      p.setBrush(Qt::NoBrush);
      p.drawPath(mediana);
    }
  });
  return g;
}

std::vector<t_grafico_campana> DibujarGraficosCampana(const t_analisis_campana& a, IMensajes&) {
  std::vector<t_grafico_campana> g;
  for (const std::string& mapa : a.resultados.mapas) {
    for (const std::string& ind : a.resultados.indicadores) g.push_back(GraficoCajas(a, mapa, ind));
    if (a.superficies.count(mapa)) g.push_back(GraficoSuperficies(a, mapa));
    if (a.convergencia.count(mapa)) g.push_back(GraficoConvergencia(a, mapa));
  }
  return g;
}
