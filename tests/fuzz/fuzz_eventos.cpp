// The events reader on any text, for a map whose size comes from the first two bytes: no more
// events than the text has sections, every one on the map or refused as a whole with a message;
// applying them all and undoing them in reverse never leaves the map.
#include <string>

#include "tests/fuzz/Comun.h"
#include "model/Eventos.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  PrepararCarpeta();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, std::size_t n) {
  if (n < 2) return 0;
  const int32_t filas = 1 + datos[0] % 50, columnas = 1 + datos[1] % 50;
  const std::string ruta = EscribirEntrada("m.eve", datos + 2, n - 2);
  t_lista_eventos eventos;
  try {
    eventos = LeerEventos(ruta, filas, columnas);
  } catch (const EventosNoValidos& e) {
    COMPROBAR(std::string(e.what()).find("se ha cargado ningún evento") != std::string::npos);
    return 0;
  }
  const std::string texto(reinterpret_cast<const char*>(datos + 2), n - 2);
  COMPROBAR(eventos.size() <= FicheroIni::DesdeTexto(texto).Secciones().size());
  t_tablero t = NuevoTablero(filas, columnas);
  for (const t_evento& e : eventos) {
    COMPROBAR(e.iteracion >= -1);
    COMPROBAR(EventoDentro(e, filas, columnas));
    COMPROBAR(AplicarEvento(t, e) == EventoValido(e));
  }
  for (auto e = eventos.rbegin(); e != eventos.rend(); ++e) COMPROBAR(DeshacerEvento(t, *e) == EventoValido(*e));
  return 0;
}
