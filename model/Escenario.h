// The battlefield part of a run state: what the preparation of a search reads from the map file
// and computes before any ant moves. Each algorithm unit's run state holds one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/Configuracion.h"
#include "model/Paginas.h"
#include "model/Simulador.h"

struct t_escenario {
  // The settings of the run, which every cost, heuristic and line of sight reads.
  t_configuracion configuracion;

  // Parameters the run driver sets before the preparation.
  bool enemigos_conocidos = false;
  int32_t radio_zvo = 0;
  bool modo_mono = false;

  // Filled by LeerMapa.
  int32_t filas = 0;
  int32_t columnas = 0;
  t_tablero tablero;
  t_celda origen{};
  t_celda destino{};
  t_lista_enemigos enemigos;
  int32_t num_enemigos = 0;

  // Per-cell tables, [fila * columnas + columna]. After PrepararZona they are calculated a page of
  // cells at a time when first read (the accessors below); filled lazily by const reads, as a
  // scenario belongs to one run state and so to one thread.
  mutable std::vector<double> zvo;
  mutable std::vector<double> peligro;
  mutable t_paginas<t_paginas_celdas> zona;  // the pages of cells of both made (default: every one)

  double& Zvo(int32_t fila, int32_t columna) { return zvo[Zona(fila, columna)]; }
  double Zvo(int32_t fila, int32_t columna) const { return zvo[Zona(fila, columna)]; }
  double& Peligro(int32_t fila, int32_t columna) { return peligro[Zona(fila, columna)]; }
  double Peligro(int32_t fila, int32_t columna) const { return peligro[Zona(fila, columna)]; }

 private:
  // The place of a cell in zvo and peligro, its page calculated.
  std::size_t Zona(int32_t fila, int32_t columna) const {
    if (zona.PorPaginas())
      zona.Asegurar(zona.Forma().Pagina(fila, columna), [this](std::size_t p) { CalcularPaginaZona(p); });
    return std::size_t(fila) * std::size_t(columnas) + std::size_t(columna);
  }
  void CalcularPaginaZona(std::size_t pagina) const;
};

// Marks origen and destino as undefined, as a driver does before reading the map.
void MarcarExtremosIndefinidos(t_escenario& e);
bool ExtremosDefinidos(const t_escenario& e);
// What every run and command says of a map that lacks its origin or its destination.
inline const char* const TEXTO_SIN_EXTREMOS =
    "No se ha definido un punto de Origen y Destino en el mapa guardado en el fichero";

// Why a run would stop on the map read into e (the message it gives), or empty when it would start:
// no origin or destination, or an origin outside the grid (the map is then not valid).
std::string MotivoRechazoMapa(const t_escenario& e);

// The run's map reader: size, grid (zero-filled, then read with wrap-around), origen, destino, and
// the known enemies when enemigos_conocidos is set; allocates the per-cell tables of the scenario.
// Throws ErrorES (or MapaNoValido) without touching `e` when the file cannot be read or is invalid.
void LeerMapa(const std::string& fichero, t_escenario& e);

// The walk starts from the x and y of the origin's record and indexes the move tables with them:
// an origin whose record lies off the grid makes the map invalid (MapaNoValido).
void ComprobarOrigenEnRejilla(const t_escenario& e);

// Releases the tables of the scenario.
void LiberarEscenario(t_escenario& e);
