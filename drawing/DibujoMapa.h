// How the battlefield and the solution paths are drawn on a map renderer. The main window draws
// through these functions on its map control, and kolv dibujar on a renderer without a window,
// so that both pictures are the same pixels.
#pragma once

#include <QImage>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/Configuracion.h"
#include "render/Hexmap.h"
#include "model/Simulador.h"
#include "model/Tipos.h"

// The map cell of a battlefield cell, from its own position fields (0-based); none for positions
// that have no map cell.
std::optional<QPoint> CeldaHexDe(const t_celda& c);

// Origin, destination or enemy.
bool EsCeldaDeUnidad(const t_celda& c);

// One cell as the editor shows it, without repainting. Empty cells draw nothing; over a
// background image only the grey edges of impact cells are drawn.
void DibujarCeldaMapa(THexMapRenderer& m, const t_celda& c, bool ver_imagen);

// Every origin, destination and enemy cell again, row by row, so that their thick outlines lie
// above the thin ones of their neighbours.
void DibujarUnidadesMapa(THexMapRenderer& m, const t_tablero& mapa, bool ver_imagen);

// The enemy cells of a map, row by row, as copies.
t_lista_enemigos EnemigosDelMapa(const t_tablero& mapa);

// The hatch of the path drawn `dibujadas`-th since the map was last redrawn (counted from 1):
// vertical, horizontal, forward diagonal, backward diagonal, and again.
TBrushStyle TramaDeCamino(int32_t dibujadas);

// Outline of a drawn step: black when no enemy is listed or one of them sees the cell, magenta
// when it is hidden from every one (within the enemies' acquisition capacity of `cf`).
constexpr TColor COLOR_PASO_OCULTO = 0xFF00FF;
constexpr int ANCHO_CONTORNO_PASO = 2;
TColor ContornoDePaso(const t_celda& paso, const t_tablero& mapa, const t_lista_enemigos& enemigos,
                      const t_configuracion& cf);

// The steps of a path between its two ends, hatched over the terrain (or outlined only, over a
// background image), without repainting. `dibujadas` is the count of drawn paths including this
// one. Steps that lie off the map are left out.
void DibujarCamino(THexMapRenderer& m, const t_camino& camino, int32_t dibujadas, const t_tablero& mapa,
                   const t_lista_enemigos& enemigos, const t_configuracion& cf, bool ver_imagen);

// The radius the editor gives a loaded map by its number of rows; `actual` for other counts.
int32_t RadioPorFilas(int32_t filas, int32_t actual);

// The grid properties of the editor's map for a size and radius, rebuilt even when unchanged.
void PrepararRejillaEditor(THexMapRenderer& m, int32_t filas, int32_t columnas, int32_t radio);

// The editor's radius and map when it starts: 30 x 30 cells of radius 12.
constexpr int32_t RADIO_INICIAL_EDITOR = 12;
constexpr int32_t LADO_INICIAL_EDITOR = 30;

struct t_mapa_dibujado {
  t_tablero mapa;
  int32_t filas = 0;
  int32_t columnas = 0;
  int32_t radio = 0;
};

// A map file drawn as the editor draws it when it is loaded right after start-up: the radius by
// its rows (or `radio` when given), every record drawn as read, then the units. Throws ErrorES
// or MapaNoValido as the map reader does; nothing is drawn then.
t_mapa_dibujado DibujarFicheroMapa(THexMapRenderer& m, const std::string& fichero, std::optional<int32_t> radio = {});

// The map bitmap as PNG bytes.
std::string BytesPng(const QImage& imagen);
