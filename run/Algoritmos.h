// The six algorithms that a run button starts, by name, and their drivers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "ants/Parametros.h"

enum class t_algoritmo { KOLV, KOLV4, monoKOLV, GreedyMO, MOACS, BiAnt };

// "KOLV", "KOLV4", "monoKOLV", "GreedyMO", "MOACS", "BiAnt".
const char* NombreAlgoritmo(t_algoritmo a);
std::optional<t_algoritmo> AlgoritmoDeNombre(const std::string& nombre);

// Why no run can take these parameters (the per-ant λ of "pLBD" with fewer than two ants, a
// negative number of ants), or empty when they are fine.
std::string MotivoRechazo(t_algoritmo a, const t_parametros_ejecucion& p);

class IMensajes;

// Runs one driver call of an algorithm on the process-wide run state of its unit, with the
// run's messages going to `mensajes`. Returns the driver's result.
int32_t EjecutarAlgoritmo(t_algoritmo a, const t_parametros_ejecucion& p, IMensajes& mensajes);

struct t_estado_KOLV;
struct t_estado_KOLV4;
// The same on the given run states (KOLV4 runs on st4, the others on st); their `mensajes` must be set.
int32_t EjecutarAlgoritmo(t_algoritmo a, const t_parametros_ejecucion& p, t_estado_KOLV& st, t_estado_KOLV4& st4);
