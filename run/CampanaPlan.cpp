#include "run/CampanaPlan.h"

#include <charconv>
#include <clocale>

#include <nlohmann/json.hpp>

#include "analysis/CarpetaCampana.h"
#include "model/Configuracion.h"
#include "model/Fichero.h"
#include "model/Formato.h"

std::vector<t_ejecucion_campana> EjecucionesCampana(const t_campana& c) {
  std::vector<t_ejecucion_campana> r;
  int64_t k = 0;
  for (std::size_t m = 0; m < c.mapas.size(); ++m)
    for (std::size_t f = 0; f < c.configuraciones.size(); ++f)
      for (const int32_t s : c.semillas) r.push_back({k++, m, f, s});
  return r;
}

bool EnParte(const t_ejecucion_campana& e, int32_t parte, int32_t partes) {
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
  const bool propias = o.salud != c.salud || o.recursos != c.recursos || o.radio_zvo.has_value();
  return carpeta_campana::Referencia(NombreMapa(c, mapa), propias ? c.configuraciones[configuracion].nombre : "");
}

t_parametros_ejecucion ParametrosCampana(const t_campana& c, const t_configuracion& k, const t_ejecucion_campana& e) {
  return ParametrosEjecucion(c.configuraciones[e.configuracion].opciones, k, c.mapas[e.mapa], SolucionesEjecucion(c, e),
                             e.semilla);
}

t_json ClaveEjecucion(const t_campana& c, const t_configuracion& k, const t_ejecucion_campana& e,
                      const std::string& huella_mapa, const t_json& constantes) {
  const t_parametros_ejecucion p = ParametrosCampana(c, k, e);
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

std::string SeparadorDecimal() { return std::localeconv()->decimal_point; }

namespace {

// The constants are floats: their own shortest form, not that of the double they widen to.
std::string Float(float v) {
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

}  // namespace

t_json ConstantesConfiguracion(const t_configuracion& k) {
  return t_json{{"Unidad.Capacidad_Adquisicion", k.capacidad_adquisicion_unidad},
                {"Unidad.Maxima_Diferencia_Altura_Puede_Atravesar", k.maxima_diferencia_altura},
                {"Enemigos.Capacidad_Adquisicion", k.capacidad_adquisicion_enemigos},
                {"AlgoritmoKOLV.ALPHA", k.ALPHA},
                {"AlgoritmoKOLV.BETA", k.BETA},
                {"AlgoritmoKOLV.RHO", Float(k.RHO)},
                {"AlgoritmoKOLV.q0", Float(k.q0)},
                {"AlgoritmoKOLV.PHI", Float(k.PHI)},
                {"AlgoritmoKOLV.CTEPOND_N1_RECURSOS", Float(k.CTEPOND_N1_RECURSOS)},
                {"AlgoritmoKOLV.CTEPOND_N1_VO", Float(k.CTEPOND_N1_VO)},
                {"AlgoritmoKOLV.CTEPOND_N1_DISTANCIA_OBJ", Float(k.CTEPOND_N1_DISTANCIA_OBJ)},
                {"AlgoritmoKOLV.CTEPOND_N2_DANIO", Float(k.CTEPOND_N2_DANIO)},
                {"AlgoritmoKOLV.CTEPOND_N2_VO", Float(k.CTEPOND_N2_VO)},
                {"AlgoritmoKOLV.CTEPOND_N2_DISTANCIA_OBJ", Float(k.CTEPOND_N2_DISTANCIA_OBJ)},
                {"AlgoritmoKOLV.CTEPOND_EV1_ZVO", Float(k.CTEPOND_EV1_ZVO)},
                {"AlgoritmoKOLV.CTEPOND_EV2_ZVO", Float(k.CTEPOND_EV2_ZVO)}};
}
