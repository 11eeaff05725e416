/*
 * Copies the chosen run parameters into a unit's state, one bit of campos per field; a clear bit
 * leaves the earlier value.
 */
#include "ants/ParametrosUnidad.h"

// Bits combine with |: P_LAMBDA | P_SEMILLA is 4 + 2048 = 2052 and changes just those two.
void GuardarParametros(t_parametros_unidad& u, const t_parametros_ejecucion& p, uint32_t campos) {
  if (campos & P_FICHERO_MAPA) u.fichero_mapa = p.fichero_mapa;
  if (campos & P_ORDEN_LAMBDA) u.orden_lambda = p.orden_lambda;
  // The narrowing keeps 0.5 exact, which the comparison with 0.5f in NombreInforme relies on.
  if (campos & P_LAMBDA) u.lambda = static_cast<float>(p.lambda);
  if (campos & P_REGLA) u.regla = p.regla;
  if (campos & P_SALUD) u.salud_unidad = p.salud_unidad;
  if (campos & P_RECURSOS) u.recursos_unidad = p.recursos_unidad;
  if (campos & P_ITERACIONES) u.num_iteraciones = p.num_iteraciones;
  if (campos & P_HORMIGAS) u.num_hormigas = p.num_hormigas;
  if (campos & P_BUSQUEDA_LOCAL) u.busqueda_local = p.busqueda_local;
  if (campos & P_ITERACIONES_BL) u.iteraciones_bl = p.iteraciones_bl;
  if (campos & P_REFINAR) u.refinar = p.refinar;
  if (campos & P_SEMILLA) u.semilla = p.semilla;
  if (campos & P_PASOS_ENEMIGOS) u.pasos_busqueda_enemigos = p.pasos_busqueda_enemigos;
  if (campos & P_FICHERO_SOLUCIONES) u.fichero_soluciones = p.fichero_soluciones;
  if (campos & P_VARIAS_EJECUCIONES) u.varias_ejecuciones = p.varias_ejecuciones;
  if (campos & P_ESTADISTICAS) u.estadisticas = p.estadisticas;
}
