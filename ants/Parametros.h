// What one press of a run button hands to an algorithm's driver. Every driver takes this record
// and reads only the parameters it takes (GreedyMO, for one, takes no ants, rule or lambda order).
#pragma once

#include <cstdint>
#include <string>

struct t_parametros_ejecucion {
  std::string fichero_mapa;
  std::string orden_lambda = "aLBD";
  int32_t radio_zvo = 18;
  double lambda = 0.5;
  std::string regla = "RT";
  double salud_unidad = 1000;
  double recursos_unidad = 2000;
  int32_t num_iteraciones = 500;
  int32_t num_hormigas = 20;
  bool busqueda_local = false;
  int32_t iteraciones_bl = 10;
  bool refinar = true;
  int32_t semilla = 7777;
  bool enemigos_conocidos = true;
  int32_t pasos_busqueda_enemigos = 1;
  std::string fichero_soluciones;
  bool varias_ejecuciones = false;
  bool estadisticas = false;
};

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
};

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

// LAMBDA from the track bar position (0 "+ Rápido" .. 100 "+ Seguro"), as the form computes it.
inline double LambdaDeBarra(int32_t posicion) { return static_cast<double>(1.0L - static_cast<long double>(posicion) / 100.0L); }
