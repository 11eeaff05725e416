#include "Driver.h"

#include <string>

#include "Colonia.h"
#include "Estadisticas.h"
#include "PreparacionKOLV.h"
#include "Refinado.h"
#include "Salida.h"

namespace {

// Frees the run's tables on every way out, errors included.
struct t_liberar_al_salir {
  t_estado_KOLV& st;
  ~t_liberar_al_salir() { LiberarTablas(st); }
};

}  // namespace

void IniciarEjecucion(t_estado_KOLV& st, const t_parametros_ejecucion& p) {
  st.rnd.Semilla(p.semilla);
  st.fichero_mapa = p.fichero_mapa;
  st.semilla = p.semilla;
  st.fichero_soluciones = p.fichero_soluciones;
  st.estadisticas = p.estadisticas;
  st.refinar = p.refinar;
  st.recursos_unidad = p.recursos_unidad;
  st.salud_unidad = p.salud_unidad;
  st.num_iteraciones = p.num_iteraciones;
  st.escenario.radio_zvo = p.radio_zvo;
  st.lambda = static_cast<float>(p.lambda);
  st.varias_ejecuciones = p.varias_ejecuciones;
  MarcarExtremosIndefinidos(st.escenario);
}

int32_t EjecutarKOLV(t_estado_KOLV& st, const t_parametros_ejecucion& p) {
  st.escenario.modo_mono = false;
  IniciarEjecucion(st, p);
  st.num_hormigas = p.num_hormigas;
  st.orden_lambda = p.orden_lambda;
  st.busqueda_local = p.busqueda_local;
  st.iteraciones_bl = p.iteraciones_bl;
  st.regla = p.regla;
  st.escenario.enemigos_conocidos = p.enemigos_conocidos;
  st.pasos_busqueda_enemigos = p.pasos_busqueda_enemigos;

  t_liberar_al_salir liberar{st};
  PrepararBusqueda(st, p.fichero_mapa);
  if (!ExtremosDefinidos(st.escenario)) {
    st.mensajes->Mostrar("No se ha definido un punto de Origen y Destino en el mapa guardado en el fichero");
    return 0;
  }
  Colonia(st);
  // A run stopped by the user leaves no file behind.
  if (st.detenida) return 0;
  const std::string semilla = std::to_string(p.semilla);
  const uint8_t estadisticas = p.estadisticas ? 1 : 0;
  if (st.frente.num == 0) {
    if (!st.varias_ejecuciones) st.mensajes->Mostrar("No se ha encontrado solución");
    ResultadosSinSolucion(st);
    EscribirMejoresF(st, p.fichero_mapa, "_KOLV", semilla, estadisticas);
    return 0;
  }
  if (p.refinar) RefinarSoluciones(st);
  const int32_t resultado = st.frente.num;
  if (st.regla == "RT") {
    ElegirSolucion(st, st.lambda > 0.5f ? "+r" : "+s");
    if (estadisticas) CalcularEstadisticas(st);
    GuardarSoluciones(st, p.fichero_soluciones);
    EscribirMejoresF(st, p.fichero_mapa, "_KOLV", semilla, estadisticas);
  } else {
    st.lambda = 0.5f;
    ElegirSolucion(st, "+r");
    if (estadisticas) CalcularEstadisticas(st);
    EscribirMejoresF(st, p.fichero_mapa, "_KOLV_(+r)", semilla, estadisticas);
    ElegirSolucion(st, "+s");
    EscribirMejoresF(st, p.fichero_mapa, "_KOLV_(+s)", semilla, estadisticas);
    GuardarSoluciones(st, p.fichero_soluciones);
  }
  return resultado;
}
