/*
 * Resolves a rule for the hypervolume reference point into one concrete point per map and scores
 * fronts under it. The rule is parsed from text, ReferenciaMapa applies it to the map's fronts and
 * also takes the ideal from the exact front, and IndicadoresMapa passes both fronts and the
 * reference point through the same scaling before computing the indicators. The resolved reference
 * has to be built before any run of that map is scored.
 */
#include "analysis/Referencia.h"

#include <algorithm>
#include <cmath>

#include "model/Formato.h"
#include "model/Ini.h"

std::optional<t_regla_referencia> LeerReglaReferencia(const std::string& texto) {
  const std::string t = Recortar(texto);
  t_regla_referencia r;
  if (t == "exacto") return r;
  if (t == "campana") {
    r.tipo = t_regla_referencia::Campana;
    return r;
  }
  const std::size_t coma = t.find(',');
  if (coma == std::string::npos) return std::nullopt;
  // Both coordinates must be finite: an infinite reference point would make the area of the
  // hypervolume infinite too.
  r.tipo = t_regla_referencia::Fijo;
  if (!ConvertirC(Recortar(t.substr(0, coma)), r.fijo.fr) || !ConvertirC(Recortar(t.substr(coma + 1)), r.fijo.fs) ||
      !std::isfinite(r.fijo.fr) || !std::isfinite(r.fijo.fs))
    return std::nullopt;
  return r;
}

std::string TextoReglaReferencia(const t_regla_referencia& r) {
  switch (r.tipo) {
    case t_regla_referencia::Exacto: return "exacto";
    case t_regla_referencia::Campana: return "campana";
    case t_regla_referencia::Fijo: break;
  }
  return FormatoExacto(r.fijo.fr) + "," + FormatoExacto(r.fijo.fs);
}

namespace {

// With ideal 10 and punto 30, a value of 15 becomes 5 / 20 = 0.25. With punto also 10 the division
// is skipped and 15 becomes 5.
double Escala(double v, double ideal, double punto) {
  const double rango = punto - ideal;
  return rango > 0 ? (v - ideal) / rango : v - ideal;
}

}  // namespace

t_punto_frente t_referencia_mapa::Escalar(t_punto_frente p) const {
  if (!normalizar) return p;
  return {Escala(p.fr, ideal.fr, punto.fr), Escala(p.fs, ideal.fs, punto.fs)};
}

t_puntos t_referencia_mapa::Escalar(const t_puntos& p) const {
  if (!normalizar) return p;
  t_puntos e;
  e.reserve(p.size());
  for (const t_punto_frente& q : p) e.push_back(Escalar(q));
  return e;
}

t_referencia_mapa ReferenciaMapa(const t_regla_referencia& r, const t_puntos& exacto,
                                 const std::vector<t_puntos>& frentes) {
  t_referencia_mapa m;
  m.normalizar = r.normalizar;
  if (r.tipo == t_regla_referencia::Fijo) {
    m.punto = r.fijo;
  } else if (r.tipo == t_regla_referencia::Exacto) {
    m.punto = PuntoReferencia(exacto);
  } else {
    t_puntos todos = exacto;
    for (const t_puntos& f : frentes) todos.insert(todos.end(), f.begin(), f.end());
    // The worst values of every point, dominated ones included.
    m.punto = PuntoReferencia(todos);
  }
  // With an empty exact front the ideal stays at (0, 0), so scaling then divides by the reference
  // point alone.
  if (!exacto.empty()) {
    m.ideal = exacto.front();
    for (const t_punto_frente& p : exacto) m.ideal = {std::min(m.ideal.fr, p.fr), std::min(m.ideal.fs, p.fs)};
  }
  return m;
}

t_indicadores IndicadoresMapa(const t_puntos& frente, const t_puntos& exacto, const t_referencia_mapa& ref) {
  const t_puntos f = ref.Escalar(frente), e = ref.Escalar(exacto);
  // The share of exact points is taken on the unscaled fronts, since it compares values for
  // equality and scaling would add rounding.
  t_indicadores i = CalcularIndicadores(f, e, ref.PuntoEscalado());
  // Share of the run's own points that lie on the exact front; a run with none has none there.
  i.exactos = frente.empty() ? 0.0 : ProporcionExactos(exacto, frente);
  return i;
}
