/*
 * Borrows a colony state just long enough to run the search preparation on a map, then keeps only
 * its scenario.
 */
#include "run/EscenarioMapa.h"

#include <memory>
#include <utility>

#include "colony/KOLV.h"
#include "colony/PreparacionKOLV.h"

std::optional<t_escenario> EscenarioDeMapa(const t_configuracion& k, const std::string& fichero, int32_t radio_zvo,
                                           bool enemigos_conocidos) {
  auto st = std::make_unique<t_estado_KOLV>();
  t_escenario& e = st->escenario;
  e.configuracion = k;
  e.enemigos_conocidos = enemigos_conocidos;
  e.radio_zvo = radio_zvo;
  e.modo_mono = false;
  // Must come before the preparation, so that an end still undefined afterwards is one the map did
  // not give.
  MarcarExtremosIndefinidos(e);
  PrepararBusqueda(*st, fichero);
  if (!ExtremosDefinidos(e)) return std::nullopt;
  // e is a reference into *st, so without the move the whole scenario would be copied.
  return std::move(e);
}
