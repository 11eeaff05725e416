// The sixteen process-wide settings of qtv_VIZI.ini, written once at start-up.
#pragma once

#include <cstdint>
#include <string>

struct t_configuracion {
  int32_t capacidad_adquisicion_unidad = 0;    // [Unidad] Capacidad_Adquisicion
  int32_t maxima_diferencia_altura = 0;        // [Unidad] Maxima_Diferencia_Altura_Puede_Atravesar
  int32_t capacidad_adquisicion_enemigos = 0;  // [Enemigos] Capacidad_Adquisicion
  uint8_t ALPHA = 0;
  uint8_t BETA = 0;
  float RHO = 0;
  float q0 = 0;
  float PHI = 0;
  float CTEPOND_N1_RECURSOS = 0;
  float CTEPOND_N1_VO = 0;
  float CTEPOND_N1_DISTANCIA_OBJ = 0;
  float CTEPOND_N2_DANIO = 0;
  float CTEPOND_N2_VO = 0;
  float CTEPOND_N2_DISTANCIA_OBJ = 0;
  float CTEPOND_EV1_ZVO = 0;
  float CTEPOND_EV2_ZVO = 0;
};

// Every setting at its default, as with no configuration file.
t_configuracion ConfiguracionPorDefecto();

// Reads the settings from an INI file; a missing file means defaults, silently. A real value that is
// present but not a number takes its default and is reported on standard error.
t_configuracion LeerFicheroConfiguracion(const std::string& ruta);

// The process-wide settings (all zero before loading).
const t_configuracion& Configuracion();
// Loads the process-wide settings from `ruta`.
void LeerConfiguracion(const std::string& ruta);
// Replaces the process-wide settings (start-up and tests).
void EstablecerConfiguracion(const t_configuracion& c);

// qtv_VIZI.ini in the folder of the running executable.
std::string RutaConfiguracionPrograma();
