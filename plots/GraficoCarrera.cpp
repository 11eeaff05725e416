/*
 * Turns a race log into a scatter of means. The rows are gathered by stage and candidate, the
 * means fix the y range, and each mean becomes a circle whose position is also returned in puntos.
 * The circles are worked out before the painting callback runs, so the callback only draws them.
 */
#include "plots/GraficoCarrera.h"

#include <cmath>
#include <limits>
#include <map>
#include <set>

#include <QPainter>

#include "model/Fichero.h"
#include "model/Formato.h"
#include "plots/Lienzo.h"
#include "plots/Paleta.h"

namespace {

// Running totals of one candidate in one stage. Only finite values enter suma and n, so n can stay
// 0, and such an entry gets no circle.
struct t_media {
  double suma = 0;
  int32_t n = 0;
  bool eliminado = false;
};

// Empty lines are kept, so that an index plus one is the line number in the file: "a", an empty
// line and "b" give three elements.
std::vector<std::string> Lineas(const std::string& texto) {
  std::vector<std::string> r;
  std::size_t i = 0;
  while (i < texto.size()) {
    auto j = texto.find('\n', i);
    if (j == std::string::npos) j = texto.size();
    r.push_back(texto.substr(i, j - i));
    i = j + 1;
  }
  return r;
}

}  // namespace

t_grafico_campana GraficoCarrera(const std::string& carpeta, const std::string& indicador) {
  const std::string registro = carpeta + "/carrera.csv";
  std::map<std::pair<int32_t, std::string>, t_media> medias;  // (stage, candidate)
  std::vector<std::string> orden;                             // candidates in order of appearance
  const std::vector<std::string> lineas = Lineas(LeerFicheroTexto(registro));
  for (std::size_t l = 1; l < lineas.size(); ++l) {
    if (lineas[l].empty()) continue;
    const auto campos = CamposCsv(lineas[l]);
    int32_t etapa = 0;
    double valor = 0;
    if (!campos || campos->size() != 7 || !ConvertirC((*campos)[0], etapa) || !ConvertirC((*campos)[5], valor))
      throw ErrorES(registro + ":" + std::to_string(l + 1) + ": no es una línea del registro de una carrera");
    const std::string& cand = (*campos)[4];
    // The entry is created before the value is looked at, so a row with an infinite value still
    // counts for the last stage and for the elimination mark.
    t_media& m = medias[{etapa, cand}];
    if (std::isfinite(valor)) m.suma += valor, ++m.n;
    m.eliminado = m.eliminado || (*campos)[6] == "1";
    if (std::find(orden.begin(), orden.end(), cand) == orden.end()) orden.push_back(cand);
  }
  std::set<std::string> elites;
  if (ExisteFichero(carpeta + "/elites.ini"))
    for (const std::string& l : Lineas(LeerFicheroTexto(carpeta + "/elites.ini")))
      if (l.size() > 2 && l.front() == '[' && l.back() == ']') elites.insert(l.substr(1, l.size() - 2));

  int32_t ultima = 1;
  double y0 = std::numeric_limits<double>::infinity(), y1 = -y0;
  for (const auto& [clave, m] : medias) {
    ultima = std::max(ultima, clave.first);
    if (m.n > 0) y0 = std::min(y0, m.suma / m.n), y1 = std::max(y1, m.suma / m.n);
  }
  // Without a finite mean the limits are still inverted.
  if (y0 > y1) y0 = y1 = 0;
  const QColor sigue = ColorConfiguracion(0), elite = ColorConfiguracion(1), fuera(0x999999);
  const std::vector<t_entrada_leyenda> leyenda = {{"Sigue en la carrera", sigue, t_entrada_leyenda::Caja},
                                                  {"Eliminado", fuera, t_entrada_leyenda::Caja},
                                                  {"Élite final", elite, t_entrada_leyenda::Caja}};
  t_grafico_campana g;
  g.base = carpeta + "/carrera";
  g.marco = DisponerMarco(leyenda, 0.5, double(ultima) + 0.5, y0, y1);
  const t_marco& m = g.marco;
  struct t_marca {
    QPointF p;
    QColor c;
    bool relleno;
  };
  std::vector<t_marca> marcas;
  for (const auto& [clave, med] : medias) {
    if (med.n == 0) continue;
    // The place in order of appearance fixes the sideways shift, so a candidate keeps it in all
    // its stages: place 0 gives -0.3, place 6 gives 0, place 12 gives +0.3, and place 13 starts
    // again at -0.3.
    const std::size_t k = std::size_t(std::find(orden.begin(), orden.end(), clave.second) - orden.begin());
    // Spread across the stage's width so that equal values stay visible.
    const double x = clave.first + 0.6 * (double(k % 13) / 12.0 - 0.5);
    // An elite is coloured as such in the last stage alone; its earlier circles look like any
    // other candidate's.
    const bool es_elite = clave.first == ultima && elites.count(clave.second) > 0;
    marcas.push_back({m.A(x, med.suma / med.n), es_elite ? elite : med.eliminado ? fuera : sigue, !med.eliminado});
    g.puntos.push_back(marcas.back().p);
  }
  // A print figure: the title goes into the file's metadata, not onto the page.
  const std::string titulo = "Carrera: " + indicador + " medio de cada candidato por etapa";
  GuardarGrafico(g.base, m.tamano, titulo, [&](QPainter& p) {
    PintarMarco(p, m, "", "Etapa", indicador, leyenda);
    p.setRenderHint(QPainter::Antialiasing);
    for (const t_marca& k : marcas) {
      p.setPen(QPen(k.c, 1.5));
      p.setBrush(k.relleno ? QBrush(k.c) : Qt::NoBrush);
      p.drawEllipse(k.p, 3.5, 3.5);
    }
  });
  return g;
}
