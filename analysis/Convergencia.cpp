#include "analysis/Convergencia.h"

#include <algorithm>
#include <map>
#include <sstream>

#include "model/Fichero.h"
#include "model/Formato.h"

t_traza LeerTraza(const std::string& fichero) {
  // Through the regular-file check: a FIFO or a device in a campaign folder must not block the analysis.
  std::istringstream in(LeerFicheroTexto(fichero));
  std::string l;
  if (!std::getline(in, l) || (l != "iteracion,fr,fs" && l != "iteracion,fr,fs\r"))
    throw ErrorES(fichero + ":1: la cabecera debe ser iteracion,fr,fs");
  t_traza t;
  for (int n = 2; std::getline(in, l); ++n) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    if (l.empty()) continue;
    const std::size_t a = l.find(','), b = a == std::string::npos ? a : l.find(',', a + 1);
    int64_t it = 0;
    t_punto_frente p;
    if (b == std::string::npos || !ConvertirC(l.substr(0, a), it) || !ConvertirC(l.substr(a + 1, b - a - 1), p.fr) ||
        !ConvertirC(l.substr(b + 1), p.fs))
      throw ErrorES(fichero + ":" + std::to_string(n) + ": se esperaba iteracion,fr,fs con números");
    if (t.iteraciones.empty() || t.iteraciones.back() != it) {
      if (!t.iteraciones.empty() && it < t.iteraciones.back())
        throw ErrorES(fichero + ":" + std::to_string(n) + ": las iteraciones deben ir en orden creciente");
      t.iteraciones.push_back(it);
      t.puntos.emplace_back();
    }
    t.puntos.back().push_back(p);
  }
  return t;
}

t_punto_frente PuntoReferenciaTrazas(const t_puntos& exacto, const std::vector<const t_traza*>& trazas) {
  t_puntos todos = exacto;
  for (const t_traza* t : trazas)
    for (const t_puntos& p : t->puntos) todos.insert(todos.end(), p.begin(), p.end());
  return PuntoReferencia(todos);
}

std::vector<t_punto_convergencia> Convergencia(const std::vector<t_traza>& trazas, const t_puntos& exacto,
                                               t_punto_frente ref) {
  const double hv_exacto = Hipervolumen(exacto, ref);
  std::vector<std::map<int64_t, double>> ratios(trazas.size());
  std::vector<int64_t> todas;
  for (std::size_t s = 0; s < trazas.size(); ++s)
    for (std::size_t i = 0; i < trazas[s].iteraciones.size(); ++i) {
      ratios[s][trazas[s].iteraciones[i]] = Hipervolumen(NoDominados(trazas[s].puntos[i]), ref) / hv_exacto;
      todas.push_back(trazas[s].iteraciones[i]);
    }
  std::sort(todas.begin(), todas.end());
  todas.erase(std::unique(todas.begin(), todas.end()), todas.end());
  std::vector<t_punto_convergencia> c;
  for (int64_t it : todas) {
    std::vector<double> v;
    for (const auto& r : ratios) {
      const auto p = r.upper_bound(it);
      v.push_back(p == r.begin() ? 0.0 : std::prev(p)->second);
    }
    const t_resumen res = Resumir(v);
    c.push_back({it, res.mediana, res.q1, res.q3});
  }
  return c;
}
