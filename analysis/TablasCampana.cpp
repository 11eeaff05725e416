/*
 * Builds one indicator's table of a campaign as Markdown, LaTeX or HTML from an analysis that is
 * already computed. Each public function passes its syntax record to Cuerpo, which takes the cells
 * of each map from the first Fila and joins them with the second, and adds the caption from Pie.
 * Decisions about best, worse and effect size are made once, before any formatting, so the three
 * formats mark the same cells. Columns follow the order of the configurations throughout, and
 * nothing in the analysis is changed.
 */
#include "analysis/TablasCampana.h"

#include <cmath>

#include "analysis/AnalisisCampana.h"
#include "analysis/CarpetaCampana.h"
#include "analysis/Textos.h"
#include "model/Formato.h"

namespace {

// Compared with the Holm-adjusted p-value. Pie writes the same level as text in each language, so
// the two must change together.
constexpr double ALFA = 0.05;

// A cell starts empty and is filled when the summary has at least one value. A filled cell can
// still hold a NaN median, which NumeroTabla shows as a dash.
struct t_celda_tabla {
  double mediana = 0, iqr = 0;
  bool vacia = true, mejor = false, peor = false;
  t_efecto::t_magnitud efecto = t_efecto::Despreciable;  // of the row's best against this one
};

// The cells of one map's row: the best median (ties all best), the configurations the
// Holm-adjusted test finds worse than the first best, and the effect size of that best on each.
std::vector<t_celda_tabla> Fila(const t_analisis_campana& a, const std::string& mapa, const std::string& ind) {
  const std::vector<std::string>& confs = a.resultados.configuraciones;
  const bool mayor = carpeta_campana::MayorEsMejor(ind);
  std::vector<t_celda_tabla> fila(confs.size());
  // NaN stands for "no best yet": the first usable median replaces it, and if it survives no cell
  // of the row is marked.
  double mejor = std::nan("");
  for (std::size_t j = 0; j < confs.size(); ++j) {
    const t_resumen& r = a.Resumen(mapa, confs[j], ind);
    if (r.n == 0) continue;
    fila[j] = {r.mediana, r.iqr, false, false, false, t_efecto::Despreciable};
    // NaN medians are passed over, since a comparison with one is false and it would otherwise
    // stay as the best. Medians 3, NaN and 5 give 5 when higher is better and 3 when lower is.
    if (!std::isnan(r.mediana) && (std::isnan(mejor) || (mayor ? r.mediana > mejor : r.mediana < mejor)))
      mejor = r.mediana;
  }
  // Ties are found by exact equality, which holds because the best was copied from one of these
  // medians. All tied cells go bold, but the first in column order is the one the others are
  // tested against.
  std::string primero;
  for (std::size_t j = 0; j < confs.size(); ++j)
    if (!fila[j].vacia && fila[j].mediana == mejor) {
      fila[j].mejor = true;
      if (primero.empty()) primero = confs[j];
    }
  for (std::size_t j = 0; j < confs.size(); ++j) {
    if (fila[j].mejor || fila[j].vacia || primero.empty()) continue;
    const t_prueba_pareada* p = a.Prueba(mapa, ind, primero, confs[j]);
    // With no paired test for the two configurations the cell keeps its median and gets no mark.
    if (!p) continue;
    // A small p-value alone does not say which side is better, so the winner is checked too.
    fila[j].peor = p->p_holm < ALFA && p->ganador == primero;
    // Kept whether or not the difference is significant, so a cell can show an effect letter
    // without a dagger.
    fila[j].efecto = p->efecto.magnitud;
  }
  return fila;
}

// The letter depends on the language: a large effect is "g" in Spanish and "l" in English. A
// negligible effect gives an empty string, which Cuerpo takes as no mark; the caption explains the
// other three.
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
  // LaTeX commands go into the text before it is escaped below. That works because the caption's
  // escaping leaves backslashes, dollars and braces alone, unlike Latex, which would break them.
  const auto sup = [&](const char* m) { return latex ? std::string("\\textsuperscript{") + m + "}" : std::string(m); };
  std::string t = std::string(Tr(i, "Mediana (RIC) de ", "Median (IQR) of ")) + NombreIndicador(ind, i) +
                  Tr(i, carpeta_campana::MayorEsMejor(ind) ? " (mayor es mejor)" : " (menor es mejor)",
                     carpeta_campana::MayorEsMejor(ind) ? " (higher is better)" : " (lower is better)") +
                  Tr(i, "; en negrita, la mejor de cada mapa; ", "; in bold, the best of each map; ") + daga +
                  Tr(i, ", peor que ella según Wilcoxon con el ajuste de Holm (p < ",
                     ", worse than it by Wilcoxon's test with Holm's adjustment (p < ") +
                  alfa +
                  Tr(i, "); tamaño del efecto de la mejor (Â12 de Vargha y Delaney): ",
                     "); effect size of the best (Vargha and Delaney's Â12): ") +
                  sup(MarcaEfecto(t_efecto::Pequeno, i)) + Tr(i, " pequeño, ", " small, ") +
                  sup(MarcaEfecto(t_efecto::Mediano, i)) + Tr(i, " mediano, ", " medium, ") +
                  sup(MarcaEfecto(t_efecto::Grande, i)) + Tr(i, " grande.", " large.");
  // Lists each map and configuration with runs that found no solution, as "map name 2/30" for 2 of
  // 30 values. Pairs with no value for this indicator are left out, so the divisor is not zero.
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
    // An entry can hold mean ranks without a valid test; the caption then says why no statistic is
    // given, while Cuerpo still prints the ranks.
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
    // Indicator and configuration names can hold underscores, as hv_ratio does, which LaTeX
    // rejects in text. The symbols are replaced after this pass, and each search resumes past the
    // inserted text so it is not scanned again.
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

// For names placed in cells, where no markup is expected, so every special character is escaped.
// Working from input to a separate output keeps the added backslashes from being escaped
// themselves: "a_b" becomes "a\_b".
std::string Latex(const std::string& s) {
  std::string o;
  for (char c : s) {
    // These three have no escaped form: a backslash before them would be another command.
    if (c == '~')
      o += "\\textasciitilde{}";
    else if (c == '^')
      o += "\\textasciicircum{}";
    else if (c == '\\')
      o += "\\textbackslash{}";
    else {
      if (c == '_' || c == '&' || c == '%' || c == '#' || c == '$' || c == '{' || c == '}') o += '\\';
      o += c;
    }
  }
  return o;
}

}  // namespace

namespace {

// One pass over the input, so the ampersand of an entity just written is not escaped again. Bytes
// of accented letters and symbols pass through unchanged.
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

// Fills the escape pointer of the Markdown syntax, so Cuerpo can call it without a special case.
std::string Literal(const std::string& s) { return s; }

// How one format writes a row, a cell's emphasis and its marks.
struct t_fila_sintaxis {
  // The separator after the first cell is apart from the others because HTML closes a row heading
  // there and opens a data cell.
  const char *abre, *tras_primera, *entre, *cierra;
};
// The records below fill these fields by position, so a field added or moved here must be added or
// moved in all three.
struct t_sintaxis {
  bool latex;
  std::string (*escapar)(const std::string&);
  t_fila_sintaxis cabecera, fila;
  const char *tras_cabecera, *antes_rangos, *vacia;
  const char *abre_negrita, *cierra_negrita;
  const char *abre_marca, *cierra_marca, *daga, *abre_efecto, *cierra_efecto;
  bool regla_markdown = false;  // the |---| row under the header
};

const t_sintaxis kMarkdown{false,
                           Literal,
                           {"| ", " | ", " | ", " |\n"},
                           {"| ", " | ", " | ", " |\n"},
                           "",
                           "",
                           "–",
                           "**",
                           "**",
                           " ",
                           "",
                           "†",
                           "",
                           "",
                           true};
// Both marks share one superscript in math mode: a worse cell with a large effect ends in
// "$^{\dagger\mathrm{l}}$" in English. This is why the dagger here has no dollars of its own,
// while the caption's has.
const t_sintaxis kLatex{true,
                        Latex,
                        {"", " & ", " & ", " \\\\\n"},
                        {"", " & ", " & ", " \\\\\n"},
                        "\\midrule\n",
                        "\\midrule\n",
                        "--",
                        "\\textbf{",
                        "}",
                        "$^{",
                        "}$",
                        "\\dagger",
                        "\\mathrm{",
                        "}"};
const t_sintaxis kHtml{false,
                       Html,
                       {"<tr><th>", "</th><th>", "</th><th>", "</th></tr>\n"},
                       {"<tr><th>", "</th><td>", "</td><td>", "</td></tr>\n"},
                       "",
                       "",
                       "–",
                       "<b>",
                       "</b>",
                       "<sup>",
                       "</sup>",
                       "†",
                       "",
                       ""};

// Joins cells that are already escaped and marked; it adds only the row's own syntax.
std::string Fila(const t_fila_sintaxis& f, const std::string& primera, const std::vector<std::string>& celdas) {
  std::string t = f.abre + primera;
  for (std::size_t j = 0; j < celdas.size(); ++j) t += (j ? f.entre : f.tras_primera) + celdas[j];
  return t + f.cierra;
}

// Header, one row per map and the mean ranks, in one format.
std::string Cuerpo(const t_analisis_campana& a, const std::string& ind, const t_sintaxis& s) {
  const std::vector<std::string>& confs = a.resultados.configuraciones;
  const t_idioma i = a.opciones.idioma;
  const int32_t d = a.opciones.decimales;
  std::vector<std::string> celdas;
  // The shown name is used for the heading only; lookups keep the configuration's own name.
  for (const std::string& c : confs) celdas.push_back(s.escapar(a.opciones.Nombre(c)));
  std::string t = Fila(s.cabecera, Tr(i, "mapa", "map"), celdas);
  if (s.regla_markdown) {
    // One group for the map column and one per configuration: two configurations give
    // "|---|---|---|".
    t += "|---|";
    for (std::size_t j = 0; j < confs.size(); ++j) t += "---|";
    t += "\n";
  }
  t += s.tras_cabecera;
  for (const std::string& m : a.resultados.mapas) {
    celdas.clear();
    for (const t_celda_tabla& c : Fila(a, m, ind)) {
      if (c.vacia) {
        celdas.push_back(s.vacia);
        continue;
      }
      const std::string x = NumeroTabla(c.mediana, d, s.latex) + " (" + NumeroTabla(c.iqr, d, s.latex) + ")";
      const std::string efecto = MarcaEfecto(c.efecto, i);
      // The test for an empty mark keeps an unmarked cell from getting an empty superscript or a
      // trailing space.
      const std::string marca = std::string(c.peor ? s.daga : "") +
                                (efecto.empty() ? "" : std::string(s.abre_efecto) + efecto + s.cierra_efecto);
      celdas.push_back((c.mejor ? s.abre_negrita + x + s.cierra_negrita : x) +
                       (marca.empty() ? "" : s.abre_marca + marca + s.cierra_marca));
    }
    t += Fila(s.fila, s.escapar(m), celdas);
  }
  const auto f = a.friedman.find(ind);
  if (f != a.friedman.end()) {
    celdas.clear();
    // Ranks use three significant digits whatever decimals the campaign asks for. They are taken
    // in the order stored, which has to be that of the columns.
    for (double r : f->second.f.rangos_medios) celdas.push_back(FormatoCortoC(r, 3));
    t += s.antes_rangos + Fila(s.fila, Tr(i, "rango medio", "mean rank"), celdas);
  }
  return t;
}

}  // namespace

std::string TablaMarkdown(const t_analisis_campana& a, const std::string& ind) {
  return Cuerpo(a, ind, kMarkdown) + "\n" + Pie(a, ind, false) + "\n";
}

std::string TablaLatex(const t_analisis_campana& a, const std::string& ind) {
  // The column format has one left-aligned column for the maps and one right-aligned per
  // configuration: three configurations give "lrrr".
  return "\\begin{table}\n\\centering\n\\caption{" + Pie(a, ind, true) + "}\n\\label{tab:" + ind +
         "}\n\\begin{tabular}{l" + std::string(a.resultados.configuraciones.size(), 'r') + "}\n\\toprule\n" +
         Cuerpo(a, ind, kLatex) + "\\bottomrule\n\\end{tabular}\n\\end{table}\n";
}

std::string TablaHtml(const t_analisis_campana& a, const std::string& ind) {
  // The caption is escaped whole because it holds plain text with a "<" in it. The body is not,
  // since Cuerpo has already escaped the names and added tags.
  return "<table>\n<caption>" + Html(Pie(a, ind, false)) + "</caption>\n" + Cuerpo(a, ind, kHtml) + "</table>\n";
}

std::string TextoHtml(const std::string& texto) { return Html(texto); }
