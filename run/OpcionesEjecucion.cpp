#include "OpcionesEjecucion.h"

#include "Configuracion.h"

std::string MotivoOpciones(const t_opciones_ejecucion& o) {
  if (o.barra < 0 || o.barra > 100) return "--barra debe estar entre 0 y 100";
  if (o.regla != "RT" && o.regla != "RD") return "--regla debe ser RT o RD";
  if (o.orden != "aLBD" && o.orden != "pLBD") return "--orden debe ser aLBD o pLBD";
  if (o.busqueda_local < -1) return "--busqueda-local no puede ser negativo";
  if (o.radio_zvo < -1) return "--radio-zvo no puede ser negativo";
  return {};
}

t_parametros_ejecucion ParametrosEjecucion(const t_opciones_ejecucion& o, const std::string& mapa,
                                           const std::string& soluciones, int32_t semilla) {
  t_parametros_ejecucion p;
  p.fichero_mapa = mapa;
  p.orden_lambda = o.orden;
  p.radio_zvo = o.radio_zvo >= 0 ? o.radio_zvo : Configuracion().capacidad_adquisicion_unidad;
  p.lambda = LambdaDeBarra(o.barra);
  p.regla = o.regla;
  p.salud_unidad = o.salud;
  p.recursos_unidad = o.recursos;
  p.num_iteraciones = o.iteraciones;
  p.num_hormigas = o.hormigas;
  p.busqueda_local = o.busqueda_local >= 0;
  p.iteraciones_bl = o.busqueda_local >= 0 ? o.busqueda_local : 10;
  p.refinar = !o.sin_refinar;
  p.semilla = semilla;
  p.fichero_soluciones = soluciones;
  p.estadisticas = o.estadisticas;
  return p;
}
