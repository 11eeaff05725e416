/*
 * Builds the settings of a run from an INI file, handing each read the built-in default as its
 * fallback. Integers are read one by one, while the reals go through kReales, so that a single
 * loop converts, reports and stores them.
 */
#include "model/Configuracion.h"

#include <cstdio>

#include "model/Formato.h"
#include "model/Ini.h"
#include "model/Proceso.h"

namespace {

// Pairs a key with a pointer to member, so the same entry reads the default from one record and
// writes the value to another.
struct ClaveReal {
  const char* clave;
  float t_configuracion::*campo;
};

// A new real setting needs an entry here, or the file's value for it is never read.
const ClaveReal kReales[] = {
    {"RHO", &t_configuracion::RHO},
    {"q0", &t_configuracion::q0},
    {"PHI", &t_configuracion::PHI},
    {"CTEPOND_N1_RECURSOS", &t_configuracion::CTEPOND_N1_RECURSOS},
    {"CTEPOND_N1_VO", &t_configuracion::CTEPOND_N1_VO},
    {"CTEPOND_N1_DISTANCIA_OBJ", &t_configuracion::CTEPOND_N1_DISTANCIA_OBJ},
    {"CTEPOND_N2_DANIO", &t_configuracion::CTEPOND_N2_DANIO},
    {"CTEPOND_N2_VO", &t_configuracion::CTEPOND_N2_VO},
    {"CTEPOND_N2_DISTANCIA_OBJ", &t_configuracion::CTEPOND_N2_DISTANCIA_OBJ},
    {"CTEPOND_EV1_ZVO", &t_configuracion::CTEPOND_EV1_ZVO},
    {"CTEPOND_EV2_ZVO", &t_configuracion::CTEPOND_EV2_ZVO},
};

}  // namespace

t_configuracion ConfiguracionPorDefecto() { return {}; }

t_configuracion LeerFicheroConfiguracion(const std::string& ruta) {
  const FicheroIni ini = FicheroIni::Cargar(ruta);
  const t_configuracion d;
  t_configuracion c;
  c.capacidad_adquisicion_unidad = ini.LeerEntero("Unidad", "Capacidad_Adquisicion", d.capacidad_adquisicion_unidad);
  c.maxima_diferencia_altura =
      ini.LeerEntero("Unidad", "Maxima_Diferencia_Altura_Puede_Atravesar", d.maxima_diferencia_altura);
  c.capacidad_adquisicion_enemigos =
      ini.LeerEntero("Enemigos", "Capacidad_Adquisicion", d.capacidad_adquisicion_enemigos);
  c.ALPHA = static_cast<uint8_t>(ini.LeerEntero("AlgoritmoKOLV", "ALPHA", d.ALPHA));
  c.BETA = static_cast<uint8_t>(ini.LeerEntero("AlgoritmoKOLV", "BETA", d.BETA));
  for (const auto& r : kReales) {
    const auto texto = ini.Valor("AlgoritmoKOLV", r.clave);
    // Empty both when the key is absent and when its text is no number; `texto` tells the two
    // apart, so only the second is reported.
    const auto v = texto ? ConvertirRealFloat(*texto) : std::nullopt;
    if (texto && !v)
      std::fprintf(stderr, "%s: el valor de %s no es un número; se usa %s\n", ruta.c_str(), r.clave,
                   FormatoGeneral(d.*r.campo, 7).c_str());
    c.*r.campo = v.value_or(d.*r.campo);
  }
  return c;
}

std::string RutaConfiguracionPrograma() { return CarpetaPrograma() + "/qtv_VIZI.ini"; }
