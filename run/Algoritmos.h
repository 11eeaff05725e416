// The algorithms that a run button starts: one row each, with all that the engine and kolv know of
// an algorithm. A new algorithm is its own files, a name in t_algoritmo, one row, and its button
// on the parameters form (ui/params/BotonesAlgoritmos.cpp).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "ants/Parametros.h"

enum class t_algoritmo { KOLV, KOLV4, monoKOLV, GreedyMO, MOACS, BiAnt };

struct t_estado_KOLV;
struct t_estado_KOLV4;
struct t_contexto_ejecucion;
struct t_textos_serie;

// The states a run may take; a driver touches only its own unit's.
struct t_estados_unidades {
  t_estado_KOLV& kolv;
  t_estado_KOLV4& kolv4;
};

struct t_fila_algoritmo {
  t_algoritmo algoritmo;
  const char* nombre;  // as the command line and the progress window name it
  // The driver: one complete run on the unit's state of `e`; returns the size of the final set.
  int32_t (*driver)(t_estados_unidades& e, const t_parametros_ejecucion& p);
  // The run's context in `e` (its unit's state).
  t_contexto_ejecucion& (*contexto)(t_estados_unidades& e);
  // The name tag of a series run's solutions file, " [...].sol".
  std::string (*etiqueta_serie)(const t_textos_serie& t, int32_t semilla);
  // What its report files are named after: "[map] MejoresF<tag>...".
  const char* etiqueta_informe;
  // The refusal rule: whether it takes the colony parameters (ants, rule, lambda order, local
  // search, enemies), and whether these parameters give each ant its own λ = k / (num_hormigas - 1),
  // which needs two ants or more (null: never).
  bool colonia;
  bool (*lambda_por_hormiga)(const t_parametros_ejecucion& p);
};

// Every row, in the order of t_algoritmo.
std::span<const t_fila_algoritmo> TablaAlgoritmos();
const t_fila_algoritmo& FilaAlgoritmo(t_algoritmo a);

// "KOLV", "KOLV4", "monoKOLV", "GreedyMO", "MOACS", "BiAnt".
const char* NombreAlgoritmo(t_algoritmo a);
std::optional<t_algoritmo> AlgoritmoDeNombre(const std::string& nombre);
// "KOLV, KOLV4, monoKOLV, GreedyMO, MOACS o BiAnt".
std::string ListaAlgoritmos();

// Why no run can take these parameters (the per-ant λ of "pLBD" with fewer than two ants, a
// negative number of ants), or empty when they are fine.
std::string MotivoRechazo(t_algoritmo a, const t_parametros_ejecucion& p);

// One driver call of an algorithm on the given run states (KOLV4 runs on st4, the others on st), with
// the settings and the messages they hold. Returns the driver's result. A whole run from its
// settings is t_ejecucion (run/Ejecucion.h).
int32_t EjecutarAlgoritmo(t_algoritmo a, const t_parametros_ejecucion& p, t_estado_KOLV& st, t_estado_KOLV4& st4);
