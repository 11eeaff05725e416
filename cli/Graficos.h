// The commands whose work needs Qt Gui. kolv itself loads no Qt: it parses their options like any
// other command and then hands the whole command line to its companion kolv-grafico (Delegar.cpp),
// which runs the same parser with these functions implemented (grafico/). A new such command
// declares its work here, implements it in grafico/ and adds one line to Delegar.cpp.
#pragma once

#include <cstdint>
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

// kolv analizar: a finished campaign's statistics and tables, and the plots that need Qt Gui.
struct OpcionesAnalizar {
  std::string campana;
  std::string salida;  // empty: the campaign file's
};

int Dibujar(const OpcionesDibujar& o);
int Frente(const OpcionesFrente& o);
int Analizar(const OpcionesAnalizar& o);
