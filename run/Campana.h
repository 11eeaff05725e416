// A campaign file: maps × configurations × seeds, read whole and checked before any run.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/Configuracion.h"
#include "model/ErrorUsuario.h"
#include "run/Algoritmos.h"
#include "run/OpcionesEjecucion.h"

// A fault of the campaign file: "FICHERO:LÍNEA: motivo".
class ErrorCampana : public ErrorUsuario {
 public:
  using ErrorUsuario::ErrorUsuario;
};

struct t_configuracion_campana {
  std::string nombre;
  t_algoritmo algoritmo = t_algoritmo::KOLV;
  t_opciones_ejecucion opciones;
  std::string config;          // its own configuration file, empty: the campaign's
  t_configuracion constantes;  // what its runs use: its keys over its file over the campaign's
};

struct t_campana {
  std::string fichero;             // as given
  std::string texto;               // its bytes
  std::vector<std::string> mapas;  // paths, in glob order then sorted within each glob
  std::vector<int32_t> semillas;
  std::string salida;  // output folder
  std::string config;  // configuration file, empty: the program's
  double salud = 1000, recursos = 2000;
  t_configuracion constantes;  // of `config`, or of the program's file
  std::vector<t_configuracion_campana> configuraciones;
};

// The most runs one campaign file may plan.
inline constexpr uint64_t kMaximoEjecuciones = 1000000;

// Reads and checks a campaign file; throws ErrorCampana (or ErrorES when it cannot be read).
t_campana LeerCampana(const std::string& fichero);

// The same from its text, `fichero` naming it in messages and anchoring relative paths.
t_campana CampanaDeTexto(const std::string& fichero, const std::string& texto);
