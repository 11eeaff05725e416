// The window's settings: read once at start-up from qtv_VIZI.ini, handed to every run it starts.
#pragma once

#include <string>

#include "model/Configuracion.h"

// The window's settings (the defaults before loading).
const t_configuracion& Configuracion();
// Loads the window's settings from `ruta`.
void LeerConfiguracion(const std::string& ruta);
// Replaces the window's settings (tests).
void EstablecerConfiguracion(const t_configuracion& c);
