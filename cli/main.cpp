// kolv: the engine from the command line, for batch work.
#include <clocale>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <new>

#include "cli/Comandos.h"
#include "model/Fichero.h"
#include "model/Proceso.h"

int main(int argc, char** argv) {
  // Numbers are written with the user's decimal separator, as the program does.
  std::setlocale(LC_ALL, "");
  ConservarMemoriaLiberada();
  // Commands check their files while the options are read, so both steps report errors alike.
  try {
    return LeerOrdenes(argc, argv, [](t_orden& kolv, Accion& accion) {
      RegistrarInfo(kolv, accion);
      RegistrarGenerar(kolv, accion);
      RegistrarEjecutar(kolv, accion);
      RegistrarSerie(kolv, accion);
      RegistrarSecuencia(kolv, accion);
      RegistrarExacto(kolv, accion);
      RegistrarComparar(kolv, accion);
      RegistrarFrente(kolv, accion);
      RegistrarDibujar(kolv, accion);
      RegistrarCampana(kolv, accion);
      RegistrarAjustar(kolv, accion);
      RegistrarExportar(kolv, accion);
    });
  } catch (const ErrorUso& e) {
    std::fprintf(stderr, "kolv: %s\nUse \"kolv --help\" para ver las órdenes y sus opciones.\n", e.what());
    return SALIDA_ERROR;
  } catch (const ErrorUsuario& e) {
    std::fprintf(stderr, "kolv: %s\n", e.what());
    return SALIDA_ERROR;
  } catch (const std::filesystem::filesystem_error& e) {
    // Folders that a campaign creates, lists or renames: the path and the reason in our words.
    std::fprintf(stderr, "kolv: No se puede usar la ruta \"%s\": %s\n", e.path1().c_str(),
                 MotivoErrno(e.code().value()).c_str());
    return SALIDA_ERROR;
  } catch (const std::bad_alloc&) {
    std::fprintf(stderr, "kolv: %s\n", TEXTO_SIN_MEMORIA);
    return SALIDA_ERROR;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kolv: error: %s\n", e.what());
    return SALIDA_ERROR;
  }
}
