/*
 * Numbers the runs of a campaign and derives from a run's map, configuration and seed its folder,
 * its solutions file, its exact reference and the record that identifies it. A run holds positions
 * in c.mapas and c.configuraciones, not copies, so these functions need the same campaign, in the
 * same order, that EjecucionesCampana was given. The record starts from the parameters
 * ParametrosCampana gives for the run, then adds the map's hash and the constants passed in.
 */
#include "run/CampanaPlan.h"

#include <clocale>

#include <nlohmann/json.hpp>

#include "analysis/CarpetaCampana.h"
#include "model/Configuracion.h"
#include "run/ConstantesCampana.h"
#include "model/Fichero.h"
#include "model/Formato.h"

// The index equals the position in the returned vector. With 2 maps, 3 configurations and 4 seeds
// the last run gets (1*3+2)*4+3 = 23. If one of the three lists is empty there are no runs.
std::vector<t_ejecucion_campana> EjecucionesCampana(const t_campana& c) {
  std::vector<t_ejecucion_campana> r;
  int64_t k = 0;
  for (std::size_t m = 0; m < c.mapas.size(); ++m)
    for (std::size_t f = 0; f < c.configuraciones.size(); ++f)
      for (const int32_t s : c.semillas) r.push_back({k++, m, f, s});
  return r;
}

bool EnParte(const t_ejecucion_campana& e, int32_t parte, int32_t partes) {
  // Zero or fewer parts means no split, and testing that first keeps the modulo from dividing by
  // zero. With 3 parts, index 5 leaves 2 and belongs to part 3.
  return partes <= 0 || e.indice % partes == parte - 1;
}

std::string NombreMapa(const t_campana& c, std::size_t mapa) { return NombreSinExtension(c.mapas[mapa]); }

std::string CarpetaEjecucion(const t_campana& c, const t_ejecucion_campana& e) {
  return carpeta_campana::CarpetaEjecucion(NombreMapa(c, e.mapa), c.configuraciones[e.configuracion].nombre, e.semilla);
}

std::string SolucionesEjecucion(const t_campana& c, const t_ejecucion_campana& e) {
  return carpeta_campana::SolucionesEjecucion(NombreMapa(c, e.mapa));
}

std::string FicheroReferencia(const t_campana& c, std::size_t mapa, std::size_t configuracion) {
  const t_opciones_ejecucion& o = c.configuraciones[configuracion].opciones;
  const t_configuracion& k = c.configuraciones[configuracion].constantes;
  // What the front depends on: the limits, the enemies' reach, the height step and the evaluation weights.
  const bool mismo_frente = k.capacidad_adquisicion_unidad == c.constantes.capacidad_adquisicion_unidad &&
                            k.maxima_diferencia_altura == c.constantes.maxima_diferencia_altura &&
                            k.capacidad_adquisicion_enemigos == c.constantes.capacidad_adquisicion_enemigos &&
                            k.CTEPOND_EV1_ZVO == c.constantes.CTEPOND_EV1_ZVO &&
                            k.CTEPOND_EV2_ZVO == c.constantes.CTEPOND_EV2_ZVO;
  // A radius set in the options is enough, whatever its value. Configurations that differ only in
  // constants not compared above, such as RHO, share the campaign's reference.
  const bool propias = o.salud != c.salud || o.recursos != c.recursos || o.radio_zvo.has_value() || !mismo_frente;
  return carpeta_campana::Referencia(NombreMapa(c, mapa), propias ? c.configuraciones[configuracion].nombre : "");
}

t_parametros_ejecucion ParametrosCampana(const t_campana& c, const t_configuracion& k, const t_ejecucion_campana& e) {
  return ParametrosEjecucion(c.configuraciones[e.configuracion].opciones, k, c.mapas[e.mapa], SolucionesEjecucion(c, e),
                             e.semilla);
}

t_json ClaveEjecucion(const t_campana& c, const t_configuracion& k, const t_ejecucion_campana& e,
                      const std::string& huella_mapa, const t_json& constantes) {
  const t_parametros_ejecucion p = ParametrosCampana(c, k, e);
  // The map goes in without its directory, so moving it to another folder leaves the record equal.
  // An ordered_json keeps insertion order and compares by it: reordering these keys would make
  // records already written differ.
  t_json clave{{"algoritmo", NombreAlgoritmo(c.configuraciones[e.configuracion].algoritmo)},
               {"mapa", NombreSinDirectorio(p.fichero_mapa)},
               {"mapa_sha256", huella_mapa},
               {"semilla", p.semilla},
               {"orden_lambda", p.orden_lambda},
               {"radio_zvo", p.radio_zvo},
               {"lambda", FormatoExacto(p.lambda)},
               {"regla", p.regla},
               {"salud", FormatoExacto(p.salud_unidad)},
               {"recursos", FormatoExacto(p.recursos_unidad)},
               {"iteraciones", p.num_iteraciones},
               {"hormigas", p.num_hormigas},
               {"busqueda_local", p.busqueda_local},
               {"iteraciones_bl", p.iteraciones_bl},
               {"refinar", p.refinar},
               {"estadisticas", p.estadisticas},
               {"constantes", constantes}};
  // Only when asked, so that the runs of folders written before traces existed stay valid.
  if (c.configuraciones[e.configuracion].opciones.traza) clave["traza"] = true;
  // The reports follow the locale's decimal separator; recorded when it is not the point, for the
  // same reason.
  if (const std::string d = SeparadorDecimal(); d != ".") clave["decimal"] = d;
  return clave;
}

// Returned as a string of its own, because a later localeconv or setlocale call may overwrite the
// C buffer.
std::string SeparadorDecimal() { return std::localeconv()->decimal_point; }

t_json ConstantesConfiguracion(const t_configuracion& k) { return ConstantesJson(k); }
