// The reference point of a map's hypervolume and the scaling of its objectives: one rule for the
// indicator table, the convergence curves and every figure of a campaign's analysis.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analysis/Indicadores.h"

struct t_regla_referencia {
  // exacto: 1.1 times the worst Fr and Fs of the exact front; campana: 1.1 times the worst of the
  // exact front and of every run's final front on the map; fijo: the point given.
  enum t_tipo { Exacto, Campana, Fijo } tipo = Exacto;
  t_punto_frente fijo;
  bool normalizar = false;
};

// "exacto", "campana" or "FR,FS" (two finite numbers); nullopt otherwise.
std::optional<t_regla_referencia> LeerReglaReferencia(const std::string& texto);
// The rule as the campaign file writes it.
std::string TextoReglaReferencia(const t_regla_referencia& r);

// The reference point of one map, and its scaling when normalised: each objective f becomes
// (f - ideal) / (punto - ideal), with the ideal the exact front's best values, so that the ideal is
// (0, 0) and the reference point (1, 1). An objective with no room between them is only shifted.
struct t_referencia_mapa {
  t_punto_frente punto;  // in the objectives' own units
  t_punto_frente ideal;
  bool normalizar = false;

  t_punto_frente Escalar(t_punto_frente p) const;
  t_puntos Escalar(const t_puntos& p) const;
  // The reference point in the scale the indicators are computed in.
  t_punto_frente PuntoEscalado() const { return Escalar(punto); }
};

t_referencia_mapa ReferenciaMapa(const t_regla_referencia& r, const t_puntos& exacto,
                                 const std::vector<t_puntos>& frentes);

// Every indicator of a run against the exact front, under the map's reference.
t_indicadores IndicadoresMapa(const t_puntos& frente, const t_puntos& exacto, const t_referencia_mapa& ref);
