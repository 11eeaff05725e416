// kolv's side of the commands that need Qt Gui: the whole command line goes to kolv-grafico, found
// beside kolv, which parses it again and does the work. kolv thus maps no Qt library for any other
// command, and the drawing commands behave exactly as if kolv ran them itself.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "cli/Graficos.h"
#include "model/Fichero.h"

namespace {

std::string CarpetaPrograma() {
  std::vector<char> buf(4096);
  const ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size() - 1);
  const std::string exe = n > 0 ? std::string(buf.data(), static_cast<std::size_t>(n)) : std::string();
  const auto p = exe.rfind('/');
  return p == std::string::npos ? std::string(".") : exe.substr(0, p);
}

// The arguments as the user gave them, argv[0] included (so messages and help name kolv).
std::vector<std::string> Argumentos() {
  std::ifstream f("/proc/self/cmdline", std::ios::binary);
  const std::string todo((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  std::vector<std::string> args;
  std::size_t i = 0;
  while (i < todo.size()) {
    const std::size_t fin = todo.find('\0', i);
    args.push_back(todo.substr(i, fin == std::string::npos ? std::string::npos : fin - i));
    if (fin == std::string::npos) break;
    i = fin + 1;
  }
  return args;
}

[[noreturn]] void Delegar(const std::string& orden) {
  const std::string companero = CarpetaPrograma() + "/kolv-grafico";
  std::vector<std::string> args = Argumentos();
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
