// What the main window edits: the battlefield map and its file, the enemies taken with the loaded
// solutions, the events being replayed, the attack-zone template and the undo history. The rest of
// the window's state is how the document is shown.
#pragma once

#include <QString>
#include <QUndoStack>
#include <cstdint>

#include "model/Simulador.h"
#include "model/Tipos.h"

struct t_documento {
  int32_t mapa_filas = 30;
  int32_t mapa_columnas = 30;
  int32_t radio_hex = 12;
  t_tablero mapa;
  QString fichero_mapa;

  // The enemies of the map when the solutions were loaded, against which paths are drawn.
  t_lista_enemigos enemigos_mapa;
  int32_t num_enemigos_mapa = 0;

  t_lista_eventos eventos;
  int32_t num_eventos = 0;
  int32_t evento_actual = 0;
  // Events files loaded so far: an undone replay step of an earlier file leaves the index alone.
  int32_t carga_eventos = 0;

  // The attack-zone template: as loaded (front south) and in the orientation in use.
  t_tablero plantilla_sur;
  t_tablero plantilla;
  int32_t plantilla_filas = 0;
  int32_t plantilla_columnas = 0;
  int32_t plantilla_fila_enemigo = 0;
  int32_t plantilla_columna_enemigo = 0;

  QUndoStack historial;
};
