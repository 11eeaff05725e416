// The solutions files that commands show, read with the same warning everywhere.
#include <cstdio>

#include "cli/Comandos.h"

t_soluciones_leidas LeerSolucionesAvisando(const std::string& fichero) {
  t_soluciones_leidas leidas = LeerSoluciones(fichero);
  if (const std::string aviso = QuitarSolucionCortada(leidas); !aviso.empty())
    std::fprintf(stderr, "kolv: aviso: %s: %s\n", fichero.c_str(), aviso.c_str());
  return leidas;
}
