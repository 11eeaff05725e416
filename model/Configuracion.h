// The sixteen settings of qtv_VIZI.ini. A run receives them as a value; a default-built record
// holds every default, as with no configuration file.
#pragma once

#include <cstdint>
#include <string>

struct t_configuracion {
  int32_t capacidad_adquisicion_unidad = 18;    // [Unidad] Capacidad_Adquisicion
  int32_t maxima_diferencia_altura = 2;         // [Unidad] Maxima_Diferencia_Altura_Puede_Atravesar
  int32_t capacidad_adquisicion_enemigos = 18;  // [Enemigos] Capacidad_Adquisicion
  uint8_t ALPHA = 1;
  uint8_t BETA = 2;
  float RHO = 0.1f;
  float q0 = 0.4f;
  float PHI = 0.1f;
  float CTEPOND_N1_RECURSOS = 0.1f;
  float CTEPOND_N1_VO = 0.05f;
  float CTEPOND_N1_DISTANCIA_OBJ = 0.85f;
  float CTEPOND_N2_DANIO = 0.1f;
  float CTEPOND_N2_VO = 0.85f;
  float CTEPOND_N2_DISTANCIA_OBJ = 0.05f;
  float CTEPOND_EV1_ZVO = 0.5f;
  float CTEPOND_EV2_ZVO = 10.0f;

  bool operator==(const t_configuracion&) const = default;
};

// Every setting at its default, as with no configuration file.
t_configuracion ConfiguracionPorDefecto();

// Reads the settings from an INI file; a missing file means defaults, silently. A real value that is
// present but not a number takes its default and is reported on standard error.
t_configuracion LeerFicheroConfiguracion(const std::string& ruta);

// qtv_VIZI.ini in the folder of the running executable.
std::string RutaConfiguracionPrograma();
