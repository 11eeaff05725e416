/*
 * Runs the bi-criteria colony once for one seed, from storing the parameters to writing the
 * results. The parameters enter the shared state first, because the later steps read them from
 * there. When EjecutarColonia reports no set to write, the driver returns 0 and skips the output
 * branches.
 */
#include "colony/Driver.h"

#include <string>

#include "colony/Colonia.h"
#include "colony/EjecucionComun.h"
#include "colony/Estadisticas.h"
#include "colony/Salida.h"

void IniciarEjecucion(t_estado_KOLV& st, const t_parametros_ejecucion& p) {
  st.rnd.Semilla(p.semilla);
  GuardarParametros(st, p, PARAMETROS_DE_EJECUCION);
  st.escenario.radio_zvo = p.radio_zvo;
  // Clears the ends left by the previous run, so that PrepararEjecucion can notice a map that
  // lacks one.
  MarcarExtremosIndefinidos(st.escenario);
}

void IniciarColonia(t_estado_KOLV& st, const t_parametros_ejecucion& p) {
  GuardarParametros(st, p, PARAMETROS_DE_COLONIA);
  st.escenario.enemigos_conocidos = p.enemigos_conocidos;
}

int32_t EjecutarKOLV(t_estado_KOLV& st, const t_parametros_ejecucion& p) {
  st.escenario.modo_mono = false;
  IniciarEjecucion(st, p);
  IniciarColonia(st, p);
  GuardarParametros(st, p, P_REGLA);

  t_liberar_tablas liberar{st};
  if (!EjecutarColonia(st, p, Colonia, "_KOLV")) return 0;
  const int32_t resultado = st.frente.num;
  if (st.regla == "RT") {
    const uint8_t estadisticas = p.estadisticas ? 1 : 0;
    // A λ of exactly 0.5 falls to "+s".
    ElegirSolucion(st, st.lambda > 0.5f ? "+r" : "+s");
    if (estadisticas) CalcularEstadisticas(st);
    GuardarSoluciones(st, p.fichero_soluciones);
    EscribirMejoresF(st, p.fichero_mapa, "_KOLV", std::to_string(p.semilla), estadisticas);
  } else {
    SalidaDoble(st, p, "_KOLV");
  }
  return resultado;
}
