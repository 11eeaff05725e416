// The commands whose work needs Qt Gui. kolv itself loads no Qt: it parses their options like any
// other command and then hands the whole command line to its companion kolv-grafico (Delegar.cpp),
// which runs the same parser with these functions implemented (grafico/). A new such command
// declares its work here, implements it in grafico/ and adds one line to Delegar.cpp.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct OpcionesDibujar {
  std::string mapa;
  std::string soluciones;
  std::vector<int32_t> elegidas;
  std::optional<int32_t> radio;
  std::string salida;
  std::string config;
};

struct OpcionesFrente {
  std::vector<std::string> ficheros;
  std::string referencia;
  std::string salida;
  std::string titulo = "Frente de Pareto";
  int ancho = 800, alto = 600;
};

int Dibujar(const OpcionesDibujar& o);
int Frente(const OpcionesFrente& o);
// kolv campana --analizar: `campana` does the campaign's own work (the runs still to do, none when
// its folder is finished) and returns its exit status; the analysis of the campaign file `fichero`
// into `salida`/analisis/ follows when that is 0.
int CampanaAnalizada(const std::string& fichero, const std::string& salida, bool silencio,
                     const std::function<int()>& campana);
// kolv ajustar --grafico: `ajuste` runs the race and returns its exit status; when that is 0 the figure
// of the race in `carpeta` (its ajuste/ folder) follows, carrera.png and carrera.svg, `indicador` on y.
int AjusteDibujado(const std::string& carpeta, const std::string& indicador, bool silencio,
                   const std::function<int()>& ajuste);
