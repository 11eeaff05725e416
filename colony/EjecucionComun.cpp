/*
 * Carries a run from its stored parameters to its written output. EjecutarColonia prepares the
 * tables, runs the colony it is given and leaves the Pareto set in st.frente, which the output
 * steps then order and write. The tables belong to the whole run, so the driver holds a
 * t_liberar_tablas from before the preparation until the last file is written.
 */
#include "colony/EjecucionComun.h"

#include "colony/Driver.h"
#include "colony/Estadisticas.h"
#include "colony/PreparacionKOLV.h"
#include "colony/Refinado.h"
#include "colony/Salida.h"

t_liberar_tablas::~t_liberar_tablas() { LiberarTablas(st); }

bool PrepararEjecucion(t_estado_KOLV& st, const std::string& fichero_mapa) {
  PrepararBusqueda(st, fichero_mapa, !st.forma_literal);
  // The tables are already built when this fails, so the caller's t_liberar_tablas is needed on
  // this path too.
  if (ExtremosDefinidos(st.escenario)) return true;
  st.mensajes->Mostrar(TEXTO_SIN_EXTREMOS);
  return false;
}

void InformarSinSolucion(t_estado_KOLV& st, const t_parametros_ejecucion& p, const std::string& etiqueta) {
  if (!st.varias_ejecuciones) st.mensajes->Mostrar("No se ha encontrado solución");
  ResultadosSinSolucion(st);
  EscribirMejoresF(st, p.fichero_mapa, etiqueta, std::to_string(p.semilla), p.estadisticas ? 1 : 0);
}

bool EjecutarColonia(t_estado_KOLV& st, const t_parametros_ejecucion& p, void (*colonia)(t_estado_KOLV&),
                     const std::string& etiqueta) {
  if (!PrepararEjecucion(st, p.fichero_mapa)) return false;
  colonia(st);
  // A run stopped by the user leaves no file behind.
  if (st.detenida) return false;
  // Unlike a stopped run or a map without ends, an empty set still leaves a report line.
  if (st.frente.num == 0) {
    InformarSinSolucion(st, p, etiqueta);
    return false;
  }
  if (p.refinar) RefinarSoluciones(st);
  return true;
}

void SalidaDoble(t_estado_KOLV& st, const t_parametros_ejecucion& p, const std::string& base) {
  const std::string semilla = std::to_string(p.semilla);
  const uint8_t estadisticas = p.estadisticas ? 1 : 0;
  st.lambda = 0.5f;
  ElegirSolucion(st, "+r");
  // Computed once, on the set ordered by Fr; the second report is written without computing them
  // again.
  if (estadisticas) CalcularEstadisticas(st);
  EscribirMejoresF(st, p.fichero_mapa, base + "_(+r)", semilla, estadisticas);
  ElegirSolucion(st, "+s");
  EscribirMejoresF(st, p.fichero_mapa, base + "_(+s)", semilla, estadisticas);
  GuardarSoluciones(st, p.fichero_soluciones);
}

int32_t EjecutarConOrdenLambda(t_estado_KOLV& st, const t_parametros_ejecucion& p, void (*colonia)(t_estado_KOLV&),
                               const std::string& etiqueta) {
  st.escenario.modo_mono = false;
  IniciarEjecucion(st, p);
  IniciarColonia(st, p);
  // The transition-rule tag is not theirs: it keeps what the run before left.

  t_liberar_tablas liberar{st};
  // Declared above this call, liberar frees the tables after the return value is taken, on the
  // early return as well.
  if (!EjecutarColonia(st, p, colonia, etiqueta)) return 0;
  const int32_t resultado = st.frente.num;
  if (st.orden_lambda == "aLBD") {
    const uint8_t estadisticas = p.estadisticas ? 1 : 0;
    // A lambda of exactly 0.5 goes to "+s": 0.6 orders by Fr, 0.5 and 0.4 by Fs.
    ElegirSolucion(st, st.lambda > 0.5f ? "+r" : "+s");
    if (estadisticas) CalcularEstadisticas(st);
    EscribirMejoresF(st, p.fichero_mapa, etiqueta, std::to_string(p.semilla), estadisticas);
    GuardarSoluciones(st, p.fichero_soluciones);
  } else {
    SalidaDoble(st, p, etiqueta);
  }
  return resultado;
}
