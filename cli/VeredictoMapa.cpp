// One verdict per condition of a map, the same in every command.
#include <string>

#include "cli/Comandos.h"
#include "model/Configuracion.h"
#include "model/Escenario.h"
#include "model/Fichero.h"
#include "model/Mapa.h"

void ComprobarMapa(const std::string& mapa) {
  t_escenario e;
  MarcarExtremosIndefinidos(e);
  LeerMapa(mapa, e);
  const std::string motivo = MotivoRechazoMapa(e);
  // This one reason has its own exception type; the others travel as the text of an ErrorUsuario,
  // and an empty one accepts the map.
  if (motivo == TEXTO_MAPA_NO_VALIDO) throw MapaNoValido();
  if (!motivo.empty()) throw ErrorUsuario(motivo);
}

t_configuracion ConfiguracionDeOrden(const std::string& config) {
  // The text is discarded: a file named by the user is read first only for the errors that reading
  // raises.
  if (!config.empty()) LeerFicheroTexto(config);
  return LeerFicheroConfiguracion(config.empty() ? RutaConfiguracionPrograma() : config);
}
