#include "model/Eventos.h"

#include <algorithm>
#include <vector>

#include "model/PlantillaEventos.h"

namespace {

// n of a section named "EVENTO_" + n (letter case aside) with 1 <= n <= maximo; 0 for any other name.
// "EVENTO_01" is not the section of event 1: the reader looks sections up by the name "EVENTO_1".
int32_t NumeroSeccion(const std::string& nombre, int32_t maximo) {
  const std::string prefijo = PREFIJO_SECCION_EVENTO;
  if (nombre.size() <= prefijo.size() || nombre.size() > prefijo.size() + 10) return 0;
  for (std::size_t i = 0; i < prefijo.size(); ++i) {
    char c = nombre[i];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c != prefijo[i]) return 0;
  }
  if (nombre[prefijo.size()] == '0') return 0;
  int64_t n = 0;
  for (std::size_t i = prefijo.size(); i < nombre.size(); ++i) {
    if (nombre[i] < '0' || nombre[i] > '9') return 0;
    n = n * 10 + (nombre[i] - '0');
  }
  return n <= maximo ? static_cast<int32_t>(n) : 0;
}

bool Dentro(int32_t x, int32_t y, int32_t filas, int32_t columnas) {
  return x >= 0 && y >= 0 && x < columnas && y < filas;
}

bool UsaSiguiente(const t_evento& e) { return e.accion == ACCION_ME || e.accion == ACCION_MD; }

const char* CodigoAccion(uint8_t accion) {
  switch (accion) {
    case ACCION_IE: return "IE";
    case ACCION_DE: return "DE";
    case ACCION_ME: return "ME";
    default: return "MD";
  }
}

bool DentroDe(const t_tablero& t, const t_evento& e) {
  const int32_t filas = static_cast<int32_t>(t.size());
  const int32_t columnas = filas ? static_cast<int32_t>(t[0].size()) : 0;
  return EventoValido(e) && EventoDentro(e, filas, columnas);
}

}  // namespace

bool EventoDentro(const t_evento& e, int32_t filas, int32_t columnas) {
  if (!EventoValido(e)) return true;
  if (!Dentro(e.x_actual, e.y_actual, filas, columnas)) return false;
  return !UsaSiguiente(e) || Dentro(e.x_siguiente, e.y_siguiente, filas, columnas);
}

t_lista_eventos LeerEventos(const FicheroIni& ini, int32_t filas, int32_t columnas) {
  const int32_t N = ini.LeerEntero(SECCION_DATOS_EVENTOS, CLAVE_NUMERO_EVENTOS, 0);
  // Only sections that are in the file can hold an enabled event: a count far beyond them reads
  // no more than the file has.
  std::vector<int32_t> numeros;
  if (N > 0)
    for (const std::string& s : ini.Secciones())
      if (const int32_t n = NumeroSeccion(s, N)) numeros.push_back(n);
  std::sort(numeros.begin(), numeros.end());
  numeros.erase(std::unique(numeros.begin(), numeros.end()), numeros.end());

  t_lista_eventos eventos;
  for (const int32_t n : numeros) {
    const std::string seccion = PREFIJO_SECCION_EVENTO + std::to_string(n);
    const int32_t it = ini.LeerEntero(seccion, CLAVE_ITERACION, -1);
    if (it < 0) continue;
    t_evento e{};
    e.iteracion = it;
    const std::string accion = ini.Valor(seccion, CLAVE_ACCION).value_or("XXX");
    if (accion == "IE")
      e.accion = ACCION_IE;
    else if (accion == "DE")
      e.accion = ACCION_DE;
    else if (accion == "ME")
      e.accion = ACCION_ME;
    else if (accion == "MD")
      e.accion = ACCION_MD;
    else
      e.iteracion = -1;
    e.x_actual = ini.LeerEntero(seccion, CLAVE_X_ACTUAL, -1);
    e.y_actual = ini.LeerEntero(seccion, CLAVE_Y_ACTUAL, -1);
    e.x_siguiente = ini.LeerEntero(seccion, CLAVE_X_SIGUIENTE, -1);
    e.y_siguiente = ini.LeerEntero(seccion, CLAVE_Y_SIGUIENTE, -1);
    if (!EventoDentro(e, filas, columnas)) {
      const bool actual_fuera = !Dentro(e.x_actual, e.y_actual, filas, columnas);
      const int32_t x = actual_fuera ? e.x_actual : e.x_siguiente;
      const int32_t y = actual_fuera ? e.y_actual : e.y_siguiente;
      throw EventosNoValidos("El evento de la sección " + seccion + " (" + CodigoAccion(e.accion) +
                             ") tiene una posición fuera del mapa: X = " + std::to_string(x) +
                             ", Y = " + std::to_string(y) + " (el mapa tiene " + std::to_string(columnas) +
                             " columnas y " + std::to_string(filas) + " filas). No se ha cargado ningún evento");
    }
    eventos.push_back(e);
  }
  return eventos;
}

t_lista_eventos LeerEventos(const std::string& ruta, int32_t filas, int32_t columnas) {
  // Unlike the configuration, a file the user chose and that cannot be read is an error, not an
  // empty list.
  return LeerEventos(FicheroIni::DesdeTexto(LeerFicheroTexto(ruta)), filas, columnas);
}

bool AplicarEvento(t_tablero& t, const t_evento& e) {
  if (!DentroDe(t, e)) return false;
  uint8_t& a = t[std::size_t(e.y_actual)][std::size_t(e.x_actual)].marca;
  switch (e.accion) {
    case ACCION_IE: a = MARCA_ENEMIGO; break;
    case ACCION_DE: a = MARCA_NINGUNA; break;
    case ACCION_ME:
      a = MARCA_NINGUNA;
      t[std::size_t(e.y_siguiente)][std::size_t(e.x_siguiente)].marca = MARCA_ENEMIGO;
      break;
    case ACCION_MD:
      a = MARCA_NINGUNA;
      t[std::size_t(e.y_siguiente)][std::size_t(e.x_siguiente)].marca = MARCA_DESTINO;
      break;
    default: return false;
  }
  return true;
}

bool DeshacerEvento(t_tablero& t, const t_evento& e) {
  if (!DentroDe(t, e)) return false;
  uint8_t& a = t[std::size_t(e.y_actual)][std::size_t(e.x_actual)].marca;
  // The next cell is cleared before the first is marked again, so that a move onto its own cell
  // comes back as it was.
  switch (e.accion) {
    case ACCION_IE: a = MARCA_NINGUNA; break;
    case ACCION_DE: a = MARCA_ENEMIGO; break;
    case ACCION_ME:
      t[std::size_t(e.y_siguiente)][std::size_t(e.x_siguiente)].marca = MARCA_NINGUNA;
      a = MARCA_ENEMIGO;
      break;
    case ACCION_MD:
      t[std::size_t(e.y_siguiente)][std::size_t(e.x_siguiente)].marca = MARCA_NINGUNA;
      a = MARCA_DESTINO;
      break;
    default: return false;
  }
  return true;
}
