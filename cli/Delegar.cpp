// kolv's side of the commands that need Qt Gui: the whole command line goes to kolv-grafico, found
// beside kolv, which parses it again and does the work. kolv thus maps no Qt library for any other
// command, and the drawing commands behave exactly as if kolv ran them itself.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "cli/Graficos.h"
#include "model/Fichero.h"
#include "model/Proceso.h"

namespace {

[[noreturn]] void Delegar(const std::string& orden) {
  const std::string companero = CarpetaPrograma() + "/kolv-grafico";
  std::vector<std::string> args = ArgumentosPrograma();
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::fflush(stdout);
  std::fflush(stderr);
  ::execv(companero.c_str(), argv.data());
  if (errno == ENOENT)
    throw ErrorES("Esta versión de kolv se compiló sin Qt: la orden " + orden + " no está disponible");
  throw ErrorES("No se puede ejecutar " + companero + ": " + std::strerror(errno));
}

}  // namespace

int Dibujar(const OpcionesDibujar&) { Delegar("dibujar"); }
int Frente(const OpcionesFrente&) { Delegar("frente"); }
// Handed over before the runs: the process that runs them is the one that analyses them, and a
// kolv without its companion refuses before doing hours of work.
int CampanaAnalizada(const std::string&, const std::string&, bool, const std::function<int()>&) {
  Delegar("campana --analizar");
}
int AjusteDibujado(const std::string&, const std::string&, bool, const std::function<int()>&) {
  Delegar("ajustar --grafico");
}
