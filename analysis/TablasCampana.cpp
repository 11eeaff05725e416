#include "analysis/TablasCampana.h"

#include <cmath>

#include "analysis/AnalisisCampana.h"
#include "analysis/CarpetaCampana.h"
#include "model/Formato.h"

namespace {

std::string FormatoCorto(double v) { return FormatoCortoC(v, 4); }

constexpr double ALFA = 0.05;

struct t_celda_tabla {
  std::string texto;
  bool mejor = false, peor = false;
};

// The cells of one map's row: the best median (ties all best) and the configurations the
// Holm-adjusted test finds worse than the first best.
std::vector<t_celda_tabla> Fila(const t_analisis_campana& a, const std::string& mapa, const std::string& ind) {
  const std::vector<std::string>& confs = a.resultados.configuraciones;
  const bool mayor = carpeta_campana::MayorEsMejor(ind);
  std::vector<t_celda_tabla> fila(confs.size());
  double mejor = std::nan("");
  for (std::size_t j = 0; j < confs.size(); ++j) {
    const t_resumen& r = a.Resumen(mapa, confs[j], ind);
    if (r.n == 0) {
      fila[j].texto = "–";
      continue;
    }
    fila[j].texto = FormatoCorto(r.mediana) + " (" + FormatoCorto(r.iqr) + ")";
    if (!std::isnan(r.mediana) && (std::isnan(mejor) || (mayor ? r.mediana > mejor : r.mediana < mejor)))
      mejor = r.mediana;
  }
  std::string primero;
  for (std::size_t j = 0; j < confs.size(); ++j)
    if (a.Resumen(mapa, confs[j], ind).n > 0 && a.Resumen(mapa, confs[j], ind).mediana == mejor) {
      fila[j].mejor = true;
      if (primero.empty()) primero = confs[j];
    }
  for (std::size_t j = 0; j < confs.size(); ++j) {
    if (fila[j].mejor || primero.empty()) continue;
    const t_prueba_pareada* p = a.Prueba(mapa, ind, primero, confs[j]);
    fila[j].peor = p && p->p_holm < ALFA && p->ganador == primero;
  }
  return fila;
}

std::string RangosPie(const t_analisis_campana& a, const std::string& ind) {
  const auto f = a.friedman.find(ind);
  if (f == a.friedman.end()) return "";
  return "Friedman: χ² = " + FormatoCorto(f->second.estadistico) + ", p = " + FormatoCorto(f->second.p) +
         ", diferencia crítica de Nemenyi (0,05) = " + FormatoCorto(f->second.diferencia_critica) + ".";
}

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

std::string TablaMarkdown(const t_analisis_campana& a, const std::string& ind) {
  const std::vector<std::string>& confs = a.resultados.configuraciones;
  std::string t = "| mapa |";
  for (const std::string& c : confs) t += " " + a.opciones.Nombre(c) + " |";
  t += "\n|---|";
  for (std::size_t j = 0; j < confs.size(); ++j) t += "---|";
  t += "\n";
  for (const std::string& m : a.resultados.mapas) {
    t += "| " + m + " |";
    for (const t_celda_tabla& c : Fila(a, m, ind))
      t += " " + (c.mejor ? "**" + c.texto + "**" : c.texto) + (c.peor ? " †" : "") + " |";
    t += "\n";
  }
  const auto f = a.friedman.find(ind);
  if (f != a.friedman.end()) {
    t += "| rango medio |";
    for (double r : f->second.rangos_medios) t += " " + FormatoCortoC(r, 3) + " |";
    t += "\n";
  }
  t += "\nMediana (RIC) de " + ind + (carpeta_campana::MayorEsMejor(ind) ? " (mayor es mejor)" : " (menor es mejor)") +
       "; en negrita, la mejor de cada mapa; †, peor que ella según Wilcoxon con Holm (p < 0,05). " +
       RangosPie(a, ind) + "\n";
  return t;
}

std::string TablaLatex(const t_analisis_campana& a, const std::string& ind) {
  const std::vector<std::string>& confs = a.resultados.configuraciones;
  std::string t = "% Mediana (RIC) de " + ind +
                  (carpeta_campana::MayorEsMejor(ind) ? " (mayor es mejor)" : " (menor es mejor)") + ". " +
                  RangosPie(a, ind) + "\n\\begin{tabular}{l" + std::string(confs.size(), 'r') + "}\n\\toprule\nmapa";
  for (const std::string& c : confs) t += " & " + Latex(a.opciones.Nombre(c));
  t += " \\\\\n\\midrule\n";
  for (const std::string& m : a.resultados.mapas) {
    t += Latex(m);
    for (const t_celda_tabla& c : Fila(a, m, ind)) {
      const std::string x = c.texto == "–" ? "--" : c.texto;
      t += " & " + (c.mejor ? "\\textbf{" + x + "}" : x) + (c.peor ? "$^\\dagger$" : "");
    }
    t += " \\\\\n";
  }
  const auto f = a.friedman.find(ind);
  if (f != a.friedman.end()) {
    t += "\\midrule\nrango medio";
    for (double r : f->second.rangos_medios) t += " & " + FormatoCortoC(r, 3);
    t += " \\\\\n";
  }
  t += "\\bottomrule\n\\end{tabular}\n";
  return t;
}
