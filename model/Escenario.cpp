/*
 * Loads a map into a scenario, tells whether a run can start on it, and frees its tables. LeerMapa
 * leaves origen and destino alone when the map has no such cell, so MarcarExtremosIndefinidos must
 * come before it, or the ends of an earlier map would pass for this one's.
 */
#include "model/Escenario.h"

#include "model/Mapa.h"
#include "model/Tipos.h"

void MarcarExtremosIndefinidos(t_escenario& e) {
  e.origen.altura = ALTURA_INDEFINIDA;
  e.destino.altura = ALTURA_INDEFINIDA;
}

bool ExtremosDefinidos(const t_escenario& e) {
  return e.origen.altura != ALTURA_INDEFINIDA && e.destino.altura != ALTURA_INDEFINIDA;
}

void LeerMapa(const std::string& fichero, t_escenario& e) {
  // Opened before anything in `e` changes, so a failure here leaves the old scenario whole.
  LectorMapa lector(fichero);
  e.columnas = lector.Columnas();
  e.filas = lector.Filas();
  e.tablero = NuevoTablero(e.filas, e.columnas);
  const std::size_t celdas = std::size_t(e.filas) * std::size_t(e.columnas);
  e.zona = {};
  e.zvo.assign(celdas, 0.0);
  e.peligro.assign(celdas, 0.0);
  e.num_enemigos = 0;
  e.enemigos.clear();
  t_celda c;
  int32_t fila, columna;
  while (lector.Siguiente(c, fila, columna)) {
    e.tablero[fila][columna] = c;
    if (c.marca == MARCA_ORIGEN) e.origen = c;
    if (c.marca == MARCA_DESTINO) e.destino = c;
    // Otherwise the enemies stay marked in the grid but out of the list.
    if (e.enemigos_conocidos && c.marca == MARCA_ENEMIGO) {
      ++e.num_enemigos;
      e.enemigos.push_back(c);
    }
  }
}

std::string MotivoRechazoMapa(const t_escenario& e) {
  if (!ExtremosDefinidos(e)) return TEXTO_SIN_EXTREMOS;
  if (e.origen.x < 0 || e.origen.x >= e.columnas || e.origen.y < 0 || e.origen.y >= e.filas)
    return TEXTO_MAPA_NO_VALIDO;
  return {};
}

void ComprobarOrigenEnRejilla(const t_escenario& e) {
  if (e.origen.x < 0 || e.origen.x >= e.columnas || e.origen.y < 0 || e.origen.y >= e.filas) throw MapaNoValido();
}

void LiberarEscenario(t_escenario& e) {
  // Assigning new objects gives the memory back; clear() would keep the vectors' capacity.
  e.tablero = t_tablero();
  e.zvo = std::vector<double>();
  e.peligro = std::vector<double>();
  e.zona = {};
  e.enemigos = t_lista_enemigos();
}
