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
  st.fichero_mapa = p.fichero_mapa;
  st.orden_lambda = p.orden_lambda;
  st.escenario.radio_zvo = p.radio_zvo;
  st.lambda = static_cast<float>(p.lambda);
  st.regla = p.regla;
  st.salud_unidad = p.salud_unidad;
  st.recursos_unidad = p.recursos_unidad;
  st.num_iteraciones = p.num_iteraciones;
  st.num_hormigas = p.num_hormigas;
  st.busqueda_local = p.busqueda_local;
  st.iteraciones_bl = p.iteraciones_bl;
  st.refinar = p.refinar;
  st.semilla = p.semilla;
  st.escenario.enemigos_conocidos = p.enemigos_conocidos;
  st.escenario.modo_mono = false;
  st.pasos_busqueda_enemigos = p.pasos_busqueda_enemigos;
  st.fichero_soluciones = p.fichero_soluciones;
  st.varias_ejecuciones = p.varias_ejecuciones;
  MarcarExtremosIndefinidos(st.escenario);

  t_liberar_al_salir4 liberar{st};
  PrepararBusqueda4(st, p.fichero_mapa);
  if (!ExtremosDefinidos(st.escenario)) {
    st.mensajes->Mostrar(TEXTO_SIN_EXTREMOS);
    return 0;
  }
  Colonia4(st);
  // A run stopped by the user leaves no file behind.
  if (st.detenida) return 0;
  const std::string semilla = std::to_string(p.semilla);
  if (st.frente4.num == 0) {
    if (!st.varias_ejecuciones) st.mensajes->Mostrar("No se ha encontrado solución");
    EscribirMejoresF4(st, p.fichero_mapa, "_KOLV4", semilla, ValoresSinSolucion4());
    return 0;
  }
  if (p.refinar) RefinarSoluciones4(st);
  const int32_t resultado = st.frente4.num;
  auto primera = [&st] { return ValoresInforme4(st.frente4.soluciones.front()); };
  if (st.regla == "RT") {
    ElegirSolucion4(st, st.lambda > 0.5f ? "+r" : "+s");
    GuardarSoluciones4(st, p.fichero_soluciones);
    EscribirMejoresF4(st, p.fichero_mapa, "_KOLV4", semilla, primera());
  } else {
    st.lambda = 0.5f;
    ElegirSolucion4(st, "+r");
    EscribirMejoresF4(st, p.fichero_mapa, "_KOLV4_(+r)", semilla, primera());
    ElegirSolucion4(st, "+s");
    EscribirMejoresF4(st, p.fichero_mapa, "_KOLV4_(+s)", semilla, primera());
    GuardarSoluciones4(st, p.fichero_soluciones);
  }
  return resultado;
}
