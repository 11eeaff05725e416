// Steps that the drivers of the comparison algorithms of the unit share: preparing the run, the
// no-solution outcome and the two-output report.
#pragma once

#include <cstdint>
#include <string>

#include "colony/KOLV.h"
#include "ants/Parametros.h"

// Frees the run's tables on every way out of a driver, errors included.
struct t_liberar_tablas {
  t_estado_KOLV& st;
  ~t_liberar_tablas();
};

// Reads the map and builds the run's tables; when the map lacks an origin or a destination, says
// so (also during a series) and returns false.
bool PrepararEjecucion(t_estado_KOLV& st, const std::string& fichero_mapa);

// What every driver does once it has stored its parameters, with `liberar` held by the driver so
// that the tables last until its output is written: prepares the run, runs `colonia`, reports a run
// that found nothing under `etiqueta` and refines the set when asked to. Returns whether there is a
// set to write (not when the map lacks an end, the run was stopped or nothing was found).
bool EjecutarColonia(t_estado_KOLV& st, const t_parametros_ejecucion& p, void (*colonia)(t_estado_KOLV&),
                     const std::string& etiqueta);

// A run that found nothing: the message (unless in a series), every result value -1 and one report
// line with `etiqueta`.
void InformarSinSolucion(t_estado_KOLV& st, const t_parametros_ejecucion& p, const std::string& etiqueta);

// The two outputs: LAMBDA 0.5, the set ordered by Fr for "<base>_(+r)" (statistics first when asked
// for), by Fs for "<base>_(+s)", then the solutions file, which keeps the Fs order.
void SalidaDoble(t_estado_KOLV& st, const t_parametros_ejecucion& p, const std::string& base);

// The driver of MOACS and BiAnt, which differ only in their colony and their tag: stores the
// seventeen parameters they take, runs `colonia`, refines and writes one output ("aLBD") or two
// ("pLBD"). Returns the size of the final set (0 when nothing was found, the map lacks an end or
// the run was stopped).
int32_t EjecutarConOrdenLambda(t_estado_KOLV& st, const t_parametros_ejecucion& p, void (*colonia)(t_estado_KOLV&),
                               const std::string& etiqueta);
