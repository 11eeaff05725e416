// The commands of the kolv tool; each file registers one.
#pragma once

#include <string>

#include "ants/Soluciones.h"
#include "cli/Orden.h"
#include "model/Configuracion.h"
#include "model/ErrorUsuario.h"

// Exit status of a command: 0 done, 2 bad options or unreadable input (an ErrorUsuario).
constexpr int SALIDA_OK = 0;
constexpr int SALIDA_ERROR = ESTADO_ERROR_USUARIO;

// Reads the map as a run reads it and throws what a run would say when it could not start: the
// reader's error, a map without origin or destination, a map that is not valid.
void ComprobarMapa(const std::string& mapa);

// Reads a solutions file for a command that shows its solutions: a damaged one loses its cut
// solution and the command says on stderr what was loaded (QuitarSolucionCortada).
t_soluciones_leidas LeerSolucionesAvisando(const std::string& fichero);

// The settings of --config, or the program's when it is empty. A file named on the command line
// must be readable (the reader's verdict otherwise); only the program's may be missing.
t_configuracion ConfiguracionDeOrden(const std::string& config);

// Each registration adds its subcommand and stores what to run when it is chosen.
void RegistrarInfo(t_orden& app, Accion& accion);
void RegistrarGenerar(t_orden& app, Accion& accion);
void RegistrarEjecutar(t_orden& app, Accion& accion);
void RegistrarSerie(t_orden& app, Accion& accion);
void RegistrarSecuencia(t_orden& app, Accion& accion);
void RegistrarExacto(t_orden& app, Accion& accion);
void RegistrarComparar(t_orden& app, Accion& accion);
void RegistrarFrente(t_orden& app, Accion& accion);
void RegistrarDibujar(t_orden& app, Accion& accion);
void RegistrarCampana(t_orden& app, Accion& accion);
void RegistrarExportar(t_orden& app, Accion& accion);
void RegistrarAjustar(t_orden& app, Accion& accion);

// For long work (campaigns, races): a closed output or terminal loses only the progress, and SIGINT,
// SIGTERM and SIGHUP ask the work to stop; SenalRecibida() tells which came, 0 while none.
void PrepararSalidas();
int SenalRecibida();

// The command line as the process was started, for the records of long work; `si_falla` when unknown.
std::string LineaDeOrdenes(const std::string& si_falla);
