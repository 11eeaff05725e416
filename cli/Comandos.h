// The commands of the kolv tool; each file registers one.
#pragma once

#include <CLI/CLI.hpp>

#include <functional>
#include <string>

// Exit status of a command: 0 done, 2 bad options or unreadable input.
constexpr int SALIDA_OK = 0;
constexpr int SALIDA_ERROR = 2;

// Reads the map as a run reads it and throws what a run would say when it could not start: the
// reader's error, a map without origin or destination, a map that is not valid.
void ComprobarMapa(const std::string& mapa);

// Loads the configuration of --config, or the program's when it is empty. A file named on the
// command line must be readable (the reader's verdict otherwise); only the program's may be missing.
void CargarConfiguracionDeOrden(const std::string& config);

// Each registration adds its subcommand and stores what to run when it is chosen.
using Accion = std::function<int()>;

void RegistrarInfo(CLI::App& app, Accion& accion);
void RegistrarGenerar(CLI::App& app, Accion& accion);
void RegistrarEjecutar(CLI::App& app, Accion& accion);
void RegistrarSerie(CLI::App& app, Accion& accion);
void RegistrarSecuencia(CLI::App& app, Accion& accion);
void RegistrarExacto(CLI::App& app, Accion& accion);
void RegistrarComparar(CLI::App& app, Accion& accion);
void RegistrarFrente(CLI::App& app, Accion& accion);
void RegistrarDibujar(CLI::App& app, Accion& accion);
void RegistrarCampana(CLI::App& app, Accion& accion);
void RegistrarExportar(CLI::App& app, Accion& accion);
void RegistrarAjustar(CLI::App& app, Accion& accion);

// For long work (campaigns, races): a closed output or terminal loses only the progress, and SIGINT,
// SIGTERM and SIGHUP ask the work to stop; SenalRecibida() tells which came, 0 while none.
void PrepararSalidas();
int SenalRecibida();

// The command line as the process was started, for the records of long work; `si_falla` when unknown.
std::string LineaDeOrdenes(const std::string& si_falla);
