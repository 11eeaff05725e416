/*
 * Holds the one settings object of the process, read by reference and replaced as a whole. The
 * table kReales drives both the defaults and the file reading of the real settings, while the
 * integer ones are written out in each function. Replacement is a plain assignment, so it must not
 * run alongside readers in other threads.
 */
#include "model/Configuracion.h"

#include <unistd.h>

#include <cstdio>
#include <vector>

#include "model/Formato.h"
#include "model/Ini.h"

namespace {

t_configuracion g_configuracion;

// Links an INI key to its field by member pointer; a new real setting needs its field and one row
// in kReales.
struct ClaveReal {
  const char* clave;
  float t_configuracion::*campo;
  float defecto;
};

const ClaveReal kReales[] = {
    {"RHO", &t_configuracion::RHO, 0.1f},
    {"q0", &t_configuracion::q0, 0.4f},
    {"PHI", &t_configuracion::PHI, 0.1f},
    {"CTEPOND_N1_RECURSOS", &t_configuracion::CTEPOND_N1_RECURSOS, 0.1f},
    {"CTEPOND_N1_VO", &t_configuracion::CTEPOND_N1_VO, 0.05f},
    {"CTEPOND_N1_DISTANCIA_OBJ", &t_configuracion::CTEPOND_N1_DISTANCIA_OBJ, 0.85f},
    {"CTEPOND_N2_DANIO", &t_configuracion::CTEPOND_N2_DANIO, 0.1f},
    {"CTEPOND_N2_VO", &t_configuracion::CTEPOND_N2_VO, 0.85f},
    {"CTEPOND_N2_DISTANCIA_OBJ", &t_configuracion::CTEPOND_N2_DISTANCIA_OBJ, 0.05f},
    {"CTEPOND_EV1_ZVO", &t_configuracion::CTEPOND_EV1_ZVO, 0.5f},
    {"CTEPOND_EV2_ZVO", &t_configuracion::CTEPOND_EV2_ZVO, 10.0f},
};

}  // namespace

t_configuracion ConfiguracionPorDefecto() {
  t_configuracion c;
  // The integer defaults are repeated in LeerFicheroConfiguracion, so both places must change
  // together.
  c.capacidad_adquisicion_unidad = 18;
  c.maxima_diferencia_altura = 2;
  c.capacidad_adquisicion_enemigos = 18;
  c.ALPHA = 1;
  c.BETA = 2;
  for (const auto& r : kReales) c.*r.campo = r.defecto;
  return c;
}

t_configuracion LeerFicheroConfiguracion(const std::string& ruta) {
  const FicheroIni ini = FicheroIni::Cargar(ruta);
  t_configuracion c;
  c.capacidad_adquisicion_unidad = ini.LeerEntero("Unidad", "Capacidad_Adquisicion", 18);
  c.maxima_diferencia_altura = ini.LeerEntero("Unidad", "Maxima_Diferencia_Altura_Puede_Atravesar", 2);
  c.capacidad_adquisicion_enemigos = ini.LeerEntero("Enemigos", "Capacidad_Adquisicion", 18);
  c.ALPHA = static_cast<uint8_t>(ini.LeerEntero("AlgoritmoKOLV", "ALPHA", 1));
  c.BETA = static_cast<uint8_t>(ini.LeerEntero("AlgoritmoKOLV", "BETA", 2));
  for (const auto& r : kReales) {
    // An absent key leaves `texto` empty and takes the default quietly; only text that fails to
    // convert is reported.
    const auto texto = ini.Valor("AlgoritmoKOLV", r.clave);
    const auto v = texto ? ConvertirRealFloat(*texto) : std::nullopt;
    if (texto && !v)
      std::fprintf(stderr, "%s: el valor de %s no es un número; se usa %s\n", ruta.c_str(), r.clave,
                   FormatoGeneral(r.defecto, 7).c_str());
    c.*r.campo = v.value_or(r.defecto);
  }
  return c;
}

// The reference stays valid after a reload and then shows the new values.
const t_configuracion& Configuracion() { return g_configuracion; }

// The file is read completely before the assignment, so an exception while reading leaves the old
// settings in place.
void LeerConfiguracion(const std::string& ruta) { g_configuracion = LeerFicheroConfiguracion(ruta); }

void EstablecerConfiguracion(const t_configuracion& c) { g_configuracion = c; }

std::string RutaConfiguracionPrograma() {
  std::vector<char> buf(4096);
  // readlink adds no terminating zero, hence the string built from the count n. A failure leaves
  // `exe` empty and the folder becomes ".".
  const ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size() - 1);
  std::string exe = n > 0 ? std::string(buf.data(), static_cast<std::size_t>(n)) : std::string();
  const auto p = exe.rfind('/');
  // "/opt/app/prog" gives "/opt/app"; "/prog" gives an empty folder and so "/qtv_VIZI.ini".
  const std::string dir = p == std::string::npos ? std::string(".") : exe.substr(0, p);
  return dir + "/qtv_VIZI.ini";
}
