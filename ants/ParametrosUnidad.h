// The run parameters as the state of a unit holds them, and what a driver stores of a press.
#pragma once

#include <cstdint>
#include <string>

#include "ants/Parametros.h"

// The run parameters as a unit's state holds them. A driver stores those it takes (GuardarParametros
// with its fields); the others keep what the previous run left in them, which the report file
// names rely on.
struct t_parametros_unidad {
  std::string fichero_mapa;
  std::string orden_lambda;  // "aLBD" or "pLBD"
  float lambda = 0;
  std::string regla;  // "RT" or "RD"
  double salud_unidad = 0;
  double recursos_unidad = 0;
  int32_t num_iteraciones = 0;
  int32_t num_hormigas = 0;
  bool busqueda_local = false;
  int32_t iteraciones_bl = 0;
  bool refinar = false;
  int32_t semilla = 0;
  int32_t pasos_busqueda_enemigos = 0;
  std::string fichero_soluciones;
  bool varias_ejecuciones = false;
  bool estadisticas = false;

  bool operator==(const t_parametros_unidad&) const = default;
};

// What a run of a unit leaves to the next run of the unit: the parameters (the report names read
// those a driver does not take) and the battlefield settings (GreedyMO takes the known-enemies one
// from the run before). Nothing else of a run state outlives its run.
struct t_legado_unidad {
  t_parametros_unidad parametros;
  bool enemigos_conocidos = false;
  int32_t radio_zvo = 0;
  bool modo_mono = false;

  bool operator==(const t_legado_unidad&) const = default;
};

// The legacy of the run that left the state `st` of either unit, and the start of a run from one.
template <class Estado>
t_legado_unidad LegadoDe(const Estado& st) {
  return {st, st.escenario.enemigos_conocidos, st.escenario.radio_zvo, st.escenario.modo_mono};
}
template <class Estado>
void RecibirLegado(Estado& st, const t_legado_unidad& l) {
  static_cast<t_parametros_unidad&>(st) = l.parametros;
  st.escenario.enemigos_conocidos = l.enemigos_conocidos;
  st.escenario.radio_zvo = l.radio_zvo;
  st.escenario.modo_mono = l.modo_mono;
}

// The fields of t_parametros_unidad, to say which of them a driver stores.
enum t_campo_parametro : uint32_t {
  P_FICHERO_MAPA = 1u << 0,
  P_ORDEN_LAMBDA = 1u << 1,
  P_LAMBDA = 1u << 2,
  P_REGLA = 1u << 3,
  P_SALUD = 1u << 4,
  P_RECURSOS = 1u << 5,
  P_ITERACIONES = 1u << 6,
  P_HORMIGAS = 1u << 7,
  P_BUSQUEDA_LOCAL = 1u << 8,
  P_ITERACIONES_BL = 1u << 9,
  P_REFINAR = 1u << 10,
  P_SEMILLA = 1u << 11,
  P_PASOS_ENEMIGOS = 1u << 12,
  P_FICHERO_SOLUCIONES = 1u << 13,
  P_VARIAS_EJECUCIONES = 1u << 14,
  P_ESTADISTICAS = 1u << 15,
};

// Copies the given fields of p into u (LAMBDA as the float the state keeps).
void GuardarParametros(t_parametros_unidad& u, const t_parametros_ejecucion& p, uint32_t campos);
