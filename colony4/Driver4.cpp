/*
 * Takes one seed through a complete run: parameters, tables, colony, optional refinement, then the
 * output. The exits differ: without both endpoints, or when stopped, it returns 0 before the
 * output calls, whereas an empty Pareto set still gets its report line.
 */
#include "colony4/Driver4.h"

#include <string>

#include "colony4/Colonia4.h"
#include "colony4/Mejora4.h"
#include "colony4/Preparacion4.h"
#include "colony4/Salida4.h"

namespace {

// Frees the run's tables on every way out, errors included.
struct t_liberar_al_salir4 {
  t_estado_KOLV4& st;
  ~t_liberar_al_salir4() { LiberarTablas4(st); }
};

}  // namespace

int32_t EjecutarKOLV4(t_estado_KOLV4& st, const t_parametros_ejecucion& p) {
  st.rnd.Semilla(p.semilla);
  // Every parameter but the statistics flag, which the unit takes and does not use.
  GuardarParametros(st, p,
                    P_FICHERO_MAPA | P_ORDEN_LAMBDA | P_LAMBDA | P_REGLA | P_SALUD | P_RECURSOS | P_ITERACIONES |
                        P_HORMIGAS | P_BUSQUEDA_LOCAL | P_ITERACIONES_BL | P_REFINAR | P_SEMILLA | P_PASOS_ENEMIGOS |
                        P_FICHERO_SOLUCIONES | P_VARIAS_EJECUCIONES);
  st.escenario.radio_zvo = p.radio_zvo;
  st.escenario.enemigos_conocidos = p.enemigos_conocidos;
  st.escenario.modo_mono = false;
  MarcarExtremosIndefinidos(st.escenario);

  // Declared ahead of the preparation, so an exception thrown halfway through it also frees the
  // tables.
  t_liberar_al_salir4 liberar{st};
  PrepararBusqueda4(st, p.fichero_mapa, !st.forma_literal);
  if (!ExtremosDefinidos(st.escenario)) {
    st.mensajes->Mostrar(TEXTO_SIN_EXTREMOS);
    return 0;
  }
  Colonia4(st);
  // A run stopped by the user leaves no file behind.
  if (st.detenida) return 0;
  const std::string semilla = std::to_string(p.semilla);
  // Leaving here also keeps primera from calling front() on an empty vector.
  if (st.frente4.num == 0) {
    if (!st.varias_ejecuciones) st.mensajes->Mostrar("No se ha encontrado solución");
    EscribirMejoresF4(st, p.fichero_mapa, "_KOLV4", semilla, ValoresSinSolucion4());
    return 0;
  }
  if (p.refinar) RefinarSoluciones4(st);
  const int32_t resultado = st.frente4.num;
  // A lambda, not a stored value, so the first solution is read afresh after each ElegirSolucion4.
  auto primera = [&st] { return ValoresInforme4(st.frente4.soluciones.front()); };
  if (st.regla == "RT") {
    // A lambda of exactly 0.5 falls to "+s"; 0.7 gives "+r".
    ElegirSolucion4(st, st.lambda > 0.5f ? "+r" : "+s");
    GuardarSoluciones4(st, p.fichero_soluciones);
    EscribirMejoresF4(st, p.fichero_mapa, "_KOLV4", semilla, primera());
  } else {
    st.lambda = 0.5f;
    ElegirSolucion4(st, "+r");
    EscribirMejoresF4(st, p.fichero_mapa, "_KOLV4_(+r)", semilla, primera());
    ElegirSolucion4(st, "+s");
    EscribirMejoresF4(st, p.fichero_mapa, "_KOLV4_(+s)", semilla, primera());
    // Saved after both choices, so the file is written from the state the "+s" choice leaves, with
    // lambda at 0.5.
    GuardarSoluciones4(st, p.fichero_soluciones);
  }
  return resultado;
}
