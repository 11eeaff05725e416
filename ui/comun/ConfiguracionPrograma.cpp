/*
 * Keeps one process-wide settings object, read through a const reference and replaced whole by
 * loading or setting.
 */
#include "ui/comun/ConfiguracionPrograma.h"

namespace {

t_configuracion g_configuracion;

}  // namespace

const t_configuracion& Configuracion() { return g_configuracion; }

void LeerConfiguracion(const std::string& ruta) { g_configuracion = LeerFicheroConfiguracion(ruta); }

void EstablecerConfiguracion(const t_configuracion& c) { g_configuracion = c; }
