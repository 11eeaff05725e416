#include "colony/Driver.h"

#include <string>

#include "colony/Colonia.h"
#include "colony/EjecucionComun.h"
#include "colony/Estadisticas.h"
#include "colony/Salida.h"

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

void IniciarColonia(t_estado_KOLV& st, const t_parametros_ejecucion& p) {
  st.num_hormigas = p.num_hormigas;
  st.orden_lambda = p.orden_lambda;
  st.busqueda_local = p.busqueda_local;
  st.iteraciones_bl = p.iteraciones_bl;
  st.escenario.enemigos_conocidos = p.enemigos_conocidos;
  st.pasos_busqueda_enemigos = p.pasos_busqueda_enemigos;
}

int32_t EjecutarKOLV(t_estado_KOLV& st, const t_parametros_ejecucion& p) {
  st.escenario.modo_mono = false;
  IniciarEjecucion(st, p);
  IniciarColonia(st, p);
  st.regla = p.regla;

  t_liberar_tablas liberar{st};
  if (!EjecutarColonia(st, p, Colonia, "_KOLV")) return 0;
  const int32_t resultado = st.frente.num;
  if (st.regla == "RT") {
    const uint8_t estadisticas = p.estadisticas ? 1 : 0;
    ElegirSolucion(st, st.lambda > 0.5f ? "+r" : "+s");
    if (estadisticas) CalcularEstadisticas(st);
    GuardarSoluciones(st, p.fichero_soluciones);
    EscribirMejoresF(st, p.fichero_mapa, "_KOLV", std::to_string(p.semilla), estadisticas);
  } else {
    SalidaDoble(st, p, "_KOLV");
  }
  return resultado;
}
