#include "analysis/TablasCampana.h"

#include <cmath>

#include "analysis/AnalisisCampana.h"
#include "analysis/Textos.h"
#include "model/Formato.h"

namespace {

constexpr double ALFA = 0.05;

struct t_celda_tabla {
  double mediana = 0, iqr = 0;
  bool vacia = true, mejor = false, peor = false;
  t_efecto::t_magnitud efecto = t_efecto::Despreciable;  // of the row's best against this one
};

// The cells of one map's row: the best median (ties all best), the configurations the
// Holm-adjusted test finds worse than the first best, and the effect size of that best on each.
std::vector<t_celda_tabla> Fila(const t_analisis_campana& a, const std::string& mapa, const std::string& ind) {
  const std::vector<std::string>& confs = a.resultados.configuraciones;
  const bool mayor = MayorEsMejor(ind);
  std::vector<t_celda_tabla> fila(confs.size());
  double mejor = std::nan("");
  for (std::size_t j = 0; j < confs.size(); ++j) {
    const t_resumen& r = a.Resumen(mapa, confs[j], ind);
    if (r.n == 0) continue;
    fila[j] = {r.mediana, r.iqr, false, false, false, t_efecto::Despreciable};
    if (!std::isnan(r.mediana) && (std::isnan(mejor) || (mayor ? r.mediana > mejor : r.mediana < mejor)))
      mejor = r.mediana;
  }
  std::string primero;
  for (std::size_t j = 0; j < confs.size(); ++j)
    if (!fila[j].vacia && fila[j].mediana == mejor) {
      fila[j].mejor = true;
      if (primero.empty()) primero = confs[j];
    }
  for (std::size_t j = 0; j < confs.size(); ++j) {
    if (fila[j].mejor || fila[j].vacia || primero.empty()) continue;
    const t_prueba_pareada* p = a.Prueba(mapa, ind, primero, confs[j]);
    if (!p) continue;
    fila[j].peor = p->p_holm < ALFA && p->ganador == primero;
    fila[j].efecto = p->efecto.magnitud;
  }
  return fila;
}

const char* MarcaEfecto(t_efecto::t_magnitud m, t_idioma i) {
  switch (m) {
    case t_efecto::Despreciable: return "";
    case t_efecto::Pequeno: return Tr(i, "p", "s");
    case t_efecto::Mediano: return "m";
    case t_efecto::Grande: return Tr(i, "g", "l");
  }
  return "";
}

// The caption, the same words in both formats; `latex` escapes and sets the marks as LaTeX does.
std::string Pie(const t_analisis_campana& a, const std::string& ind, bool latex) {
  const t_idioma i = a.opciones.idioma;
  const int32_t d = a.opciones.decimales;
  const std::string alfa = Tr(i, "0,05", "0.05");
  const std::string daga = latex ? "$^\\dagger$" : "†";
  const auto sup = [&](const char* m) { return latex ? std::string("\\textsuperscript{") + m + "}" : std::string(m); };
  std::string t = std::string(Tr(i, "Mediana (RIC) de ", "Median (IQR) of ")) + NombreIndicador(ind, i) +
                  Tr(i, MayorEsMejor(ind) ? " (mayor es mejor)" : " (menor es mejor)",
                     MayorEsMejor(ind) ? " (higher is better)" : " (lower is better)") +
                  Tr(i, "; en negrita, la mejor de cada mapa; ", "; in bold, the best of each map; ") + daga +
                  Tr(i, ", peor que ella según Wilcoxon con el ajuste de Holm (p < ",
                     ", worse than it by Wilcoxon's test with Holm's adjustment (p < ") +
                  alfa +
                  Tr(i, "); tamaño del efecto de la mejor (Â12 de Vargha y Delaney): ",
                     "); effect size of the best (Vargha and Delaney's Â12): ") +
                  sup(MarcaEfecto(t_efecto::Pequeno, i)) + Tr(i, " pequeño, ", " small, ") +
                  sup(MarcaEfecto(t_efecto::Mediano, i)) + Tr(i, " mediano, ", " medium, ") +
                  sup(MarcaEfecto(t_efecto::Grande, i)) + Tr(i, " grande.", " large.");
  std::string sin;
  for (const std::string& m : a.resultados.mapas)
    for (const std::string& c : a.resultados.configuraciones)
      if (const int32_t n = a.SinSolucion(m, c); n > 0 && !a.resultados.Valores(m, c, ind).empty())
        sin += (sin.empty() ? "" : ", ") + m + " " + a.opciones.Nombre(c) + " " + std::to_string(n) + "/" +
               std::to_string(a.resultados.Valores(m, c, ind).size());
  if (!sin.empty())
    t += Tr(i, " Ejecuciones sin solución, con el peor valor del indicador: ",
            " Runs without solutions, given the indicator's worst value: ") +
         sin + ".";
  const auto f = a.friedman.find(ind);
  if (f != a.friedman.end()) {
    if (f->second.Prueba())
      t += " Friedman: χ² = " + NumeroTabla(f->second.f.estadistico, d) + ", p = " + NumeroTabla(f->second.f.p, d) +
           Tr(i, ", diferencia crítica de Nemenyi (α = ", ", Nemenyi's critical difference (α = ") + alfa +
           ") = " + NumeroTabla(f->second.f.diferencia_critica, d) + ".";
    else
      t += Tr(i, " Rangos medios sin prueba de Friedman: hacen falta tres configuraciones o más en más de un mapa.",
              " Mean ranks without Friedman's test: it needs three configurations or more over more than one map.");
    if (!f->second.fuera.empty()) {
      std::string m;
      for (const std::string& x : f->second.fuera) m += (m.empty() ? "" : ", ") + x;
      t += Tr(i, " Fuera de los rangos, por no tener mediana alguna configuración: ",
              " Left out of the ranks, as some configuration has no median there: ") +
           m + ".";
    }
  }
  if (latex) {
    std::string o;
    for (char c : t) {
      if (c == '_' || c == '&' || c == '%' || c == '#') o += '\\';
      o += c;
    }
    // χ², α, Â and "<" (which text fonts do not have) in the caption as LaTeX writes them.
    for (const auto& [de, a2] : std::vector<std::pair<std::string, std::string>>{{"χ²", "$\\chi^2$"},
                                                                                 {"(p < ", "($p <$ "},
                                                                                 {"α", "$\\alpha$"},
                                                                                 {"Â12", "$\\hat{A}_{12}$"},
                                                                                 {"ε", "$\\varepsilon$"},
                                                                                 {"∞", "$\\infty$"}})
      for (std::size_t p = o.find(de); p != std::string::npos; p = o.find(de, p + a2.size()))
        o.replace(p, de.size(), a2);
    return o;
  }
  return t;
}

std::string Latex(const std::string& s) {
  std::string o;
  for (char c : s) {
    if (c == '_' || c == '&' || c == '%' || c == '#' || c == '$' || c == '{' || c == '}') o += '\\';
    o += c;
  }
  return o;
}

}  // namespace

std::string TablaMarkdown(const t_analisis_campana& a, const std::string& ind) {
  const std::vector<std::string>& confs = a.resultados.configuraciones;
  const t_idioma i = a.opciones.idioma;
  const int32_t d = a.opciones.decimales;
  std::string t = std::string("| ") + Tr(i, "mapa", "map") + " |";
  for (const std::string& c : confs) t += " " + a.opciones.Nombre(c) + " |";
  t += "\n|---|";
  for (std::size_t j = 0; j < confs.size(); ++j) t += "---|";
  t += "\n";
  for (const std::string& m : a.resultados.mapas) {
    t += "| " + m + " |";
    for (const t_celda_tabla& c : Fila(a, m, ind)) {
      if (c.vacia) {
        t += " – |";
        continue;
      }
      const std::string x = NumeroTabla(c.mediana, d) + " (" + NumeroTabla(c.iqr, d) + ")";
      const std::string marca = std::string(c.peor ? "†" : "") + MarcaEfecto(c.efecto, i);
      t += " " + (c.mejor ? "**" + x + "**" : x) + (marca.empty() ? "" : " " + marca) + " |";
    }
    t += "\n";
  }
  const auto f = a.friedman.find(ind);
  if (f != a.friedman.end()) {
    t += std::string("| ") + Tr(i, "rango medio", "mean rank") + " |";
    for (double r : f->second.f.rangos_medios) t += " " + FormatoCortoC(r, 3) + " |";
    t += "\n";
  }
  t += "\n" + Pie(a, ind, false) + "\n";
  return t;
}

std::string TablaLatex(const t_analisis_campana& a, const std::string& ind) {
  const std::vector<std::string>& confs = a.resultados.configuraciones;
  const t_idioma i = a.opciones.idioma;
  const int32_t d = a.opciones.decimales;
  std::string t = "\\begin{table}\n\\centering\n\\caption{" + Pie(a, ind, true) + "}\n\\label{tab:" + ind +
                  "}\n\\begin{tabular}{l" + std::string(confs.size(), 'r') + "}\n\\toprule\n" + Tr(i, "mapa", "map");
  for (const std::string& c : confs) t += " & " + Latex(a.opciones.Nombre(c));
  t += " \\\\\n\\midrule\n";
  for (const std::string& m : a.resultados.mapas) {
    t += Latex(m);
    for (const t_celda_tabla& c : Fila(a, m, ind)) {
      if (c.vacia) {
        t += " & --";
        continue;
      }
      const std::string x = NumeroTabla(c.mediana, d, true) + " (" + NumeroTabla(c.iqr, d, true) + ")";
      const std::string marca =
          std::string(c.peor ? "\\dagger" : "") +
          (c.efecto == t_efecto::Despreciable ? "" : std::string("\\mathrm{") + MarcaEfecto(c.efecto, i) + "}");
      t += " & " + (c.mejor ? "\\textbf{" + x + "}" : x) + (marca.empty() ? "" : "$^{" + marca + "}$");
    }
    t += " \\\\\n";
  }
  const auto f = a.friedman.find(ind);
  if (f != a.friedman.end()) {
    t += std::string("\\midrule\n") + Tr(i, "rango medio", "mean rank");
    for (double r : f->second.f.rangos_medios) t += " & " + FormatoCortoC(r, 3);
    t += " \\\\\n";
  }
  t += "\\bottomrule\n\\end{tabular}\n\\end{table}\n";
  return t;
}

namespace {

std::string Html(const std::string& s) {
  std::string o;
  for (char c : s) {
    if (c == '<')
      o += "&lt;";
    else if (c == '>')
      o += "&gt;";
    else if (c == '&')
      o += "&amp;";
    else if (c == '"')
      o += "&quot;";
    else
      o += c;
  }
  return o;
}

}  // namespace

std::string TablaHtml(const t_analisis_campana& a, const std::string& ind) {
  const std::vector<std::string>& confs = a.resultados.configuraciones;
  const t_idioma i = a.opciones.idioma;
  const int32_t d = a.opciones.decimales;
  std::string t =
      "<table>\n<caption>" + Html(Pie(a, ind, false)) + "</caption>\n<tr><th>" + Tr(i, "mapa", "map") + "</th>";
  for (const std::string& c : confs) t += "<th>" + Html(a.opciones.Nombre(c)) + "</th>";
  t += "</tr>\n";
  for (const std::string& m : a.resultados.mapas) {
    t += "<tr><th>" + Html(m) + "</th>";
    for (const t_celda_tabla& c : Fila(a, m, ind)) {
      if (c.vacia) {
        t += "<td>–</td>";
        continue;
      }
      const std::string x = NumeroTabla(c.mediana, d) + " (" + NumeroTabla(c.iqr, d) + ")";
      const std::string marca = std::string(c.peor ? "†" : "") + MarcaEfecto(c.efecto, i);
      t += "<td>" + (c.mejor ? "<b>" + x + "</b>" : x) + (marca.empty() ? "" : "<sup>" + marca + "</sup>") + "</td>";
    }
    t += "</tr>\n";
  }
  const auto f = a.friedman.find(ind);
  if (f != a.friedman.end()) {
    t += std::string("<tr><th>") + Tr(i, "rango medio", "mean rank") + "</th>";
    for (double r : f->second.f.rangos_medios) t += "<td>" + FormatoCortoC(r, 3) + "</td>";
    t += "</tr>\n";
  }
  return t + "</table>\n";
}

std::string TextoHtml(const std::string& texto) { return Html(texto); }
