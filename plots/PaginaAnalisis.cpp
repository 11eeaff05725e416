/*
 * Builds the analysis page as one HTML string, in the language of the options, and writes it in a
 * single call at the end. The page runs from links to the CSV files and a note on the reference
 * point, through one table per indicator and the plots tied to no map, to a section per map with
 * its pairwise tests and plots. The SVG files must already be on disk, since their contents are
 * copied into the page; the PDF and CSV files are only linked.
 */
#include "plots/PaginaAnalisis.h"

#include <cmath>
#include <filesystem>

#include "analysis/TablasCampana.h"
#include "analysis/Textos.h"
#include "model/Fichero.h"
#include "model/Formato.h"

namespace fs = std::filesystem;

namespace {

// The <svg> element of a file, without its XML prologue, so that it can sit inside HTML.
std::string SvgEnLinea(const std::string& fichero) {
  const std::string t = LeerFicheroTexto(fichero);
  const std::size_t i = t.find("<svg");
  // The XML declaration and doctype that may precede the element have no place inside an HTML
  // body. Without an <svg> the result is empty, and the figure keeps just its caption and PDF
  // link.
  return i == std::string::npos ? "" : t.substr(i);
}

// Rows keep the order of a.pruebas; a map with no tests still gets the caption and the header row.
std::string Pruebas(const t_analisis_campana& a, const std::string& mapa) {
  const t_idioma i = a.opciones.idioma;
  std::string t = std::string("<table>\n<caption>") +
                  Tr(i,
                     "Wilcoxon de rangos con signo emparejado por semilla, con el ajuste de Holm por indicador; Â12 y "
                     "δ de Cliff de a frente a b (a mejor si Â12 > 0,5)",
                     "Wilcoxon signed-rank test paired by seed, Holm-adjusted per indicator; Â12 and Cliff's δ of a "
                     "against b (a better when Â12 > 0.5)") +
                  "</caption>\n<tr><th>" + Tr(i, "indicador", "indicator") + "</th><th>a</th><th>b</th><th>" +
                  Tr(i, "semillas", "seeds") + "</th><th>n</th><th>" + Tr(i, "método", "method") +
                  "</th><th>p</th><th>p Holm</th><th>Â12</th><th>δ</th><th>" + Tr(i, "ganador", "winner") +
                  "</th><th>" + Tr(i, "aviso", "warning") + "</th></tr>\n";
  const auto n = [](double v) { return NumeroTabla(v, -1); };
  for (const t_prueba_pareada& p : a.pruebas) {
    if (p.mapa != mapa) continue;
    // Names go through TextoHtml, while the Tr literals are inserted as markup, hence the &lt; in
    // the warning. A NaN p leaves the method blank, and an empty winner leaves its cell blank. The
    // warning rests on the smallest two-sided exact p for n differences being 2 / 2^n: 0.0625 for
    // 5, but 0.03125 for 6. The 6 in its text is written out, so it has to change together with
    // MIN_DIFERENCIAS.
    t += "<tr><td>" + TextoHtml(NombreIndicador(p.indicador, i)) + "</td><td>" + TextoHtml(a.opciones.Nombre(p.a)) +
         "</td><td>" + TextoHtml(a.opciones.Nombre(p.b)) + "</td><td>" + std::to_string(p.semillas) + "</td><td>" +
         std::to_string(p.w.n) + "</td><td>" +
         (std::isnan(p.w.p) ? ""
          : p.w.exacto      ? Tr(i, "exacto", "exact")
                            : Tr(i, "normal", "normal")) +
         "</td><td>" + n(p.w.p) + "</td><td>" + n(p.p_holm) + "</td><td>" + n(p.efecto.a12) + "</td><td>" +
         n(p.efecto.delta) + "</td><td>" + TextoHtml(p.ganador.empty() ? "" : a.opciones.Nombre(p.ganador)) +
         "</td><td>" +
         (p.w.n < MIN_DIFERENCIAS
              ? Tr(i, "n &lt; 6: ninguna p &lt; 0,05 es posible", "n &lt; 6: no p &lt; 0.05 is possible")
              : "") +
         "</td></tr>\n";
  }
  return t + "</table>\n";
}

}  // namespace

void EscribirPaginaAnalisis(const t_analisis_campana& a, const std::vector<t_grafico_campana>& graficos) {
  const t_idioma i = a.opciones.idioma;
  const std::string titulo =
      a.opciones.titulo.empty() ? Tr(i, "Análisis de la campaña", "Campaign analysis") : a.opciones.titulo;
  std::string t = std::string("<!DOCTYPE html>\n<html lang=\"") + Tr(i, "es", "en") +
                  "\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + TextoHtml(titulo) +
                  "</title>\n<style>\nbody{font-family:sans-serif;margin:2em;max-width:80em}"
                  "table{border-collapse:collapse;margin:1em 0}td,th{border:1px solid #ccc;padding:.2em .5em;"
                  "text-align:right}caption{caption-side:bottom;text-align:left;font-size:.9em;max-width:60em}"
                  "figure{display:inline-block;margin:.5em;vertical-align:top}figure svg{max-width:40em;height:auto}"
                  "\n</style>\n</head>\n<body>\n<h1>" +
                  TextoHtml(titulo) + "</h1>\n<p>";
  for (const std::string& f : a.ficheros)
    if (f.ends_with(".csv")) t += "<a href=\"" + TextoHtml(f) + "\">" + TextoHtml(f) + "</a> ";
  t += "</p>\n<p>" + std::string(Tr(i, "Punto de referencia: ", "Reference point: ")) +
       TextoHtml(TextoReglaReferencia(a.opciones.referencia)) +
       (a.opciones.referencia.normalizar ? Tr(i, ", objetivos normalizados", ", normalised objectives") : "") + ". " +
       Tr(i, "Cajas: cuartiles y mediana; bigotes hasta el mínimo y el máximo; cada punto, una semilla.",
          "Boxes: quartiles and median; whiskers to the minimum and maximum; each point, one seed.") +
       "</p>\n<h2>" + Tr(i, "Tablas", "Tables") + "</h2>\n";
  for (const std::string& ind : a.resultados.indicadores) t += TablaHtml(a, ind);
  // The base is a path on disk, but the link needs one relative to the page: a base ending in
  // graficos/x gives graficos/x.pdf. This relies on the page being written in a.carpeta, with
  // graficos directly below it. The SVG is inserted unescaped because it is markup.
  const auto figura = [&](const t_grafico_campana& g) {
    const std::string nombre = fs::path(g.base).filename().string();
    return "<figure>" + SvgEnLinea(g.base + ".svg") + "<figcaption>" + TextoHtml(nombre) + " (<a href=\"graficos/" +
           TextoHtml(nombre) + ".pdf\">PDF</a>)</figcaption></figure>\n";
  };
  // Plots with an empty mapa have no section of their own below, so they are placed here, ahead of
  // the maps.
  for (const t_grafico_campana& g : graficos)
    if (g.mapa.empty()) t += figura(g);
  // Each map scans the whole list, so its plots keep the order they have in graficos. A plot whose
  // mapa is not among a.resultados.mapas does not appear on the page.
  for (const std::string& mapa : a.resultados.mapas) {
    t += "<h2>" + TextoHtml(mapa) + "</h2>\n" + Pruebas(a, mapa);
    for (const t_grafico_campana& g : graficos)
      if (g.mapa == mapa) t += figura(g);
  }
  t += "</body>\n</html>\n";
  EscribirFicheroSeguro((fs::path(a.carpeta) / PAGINA_ANALISIS).string(), t);
}
