// Events files (".eve"): INI text with the number of events in [DATOS_EVENTOS] and one section
// [EVENTO_n] per event, and the marks each event changes on a grid.
#pragma once

#include <cstdint>
#include <string>

#include "model/Fichero.h"
#include "model/Ini.h"
#include "model/Simulador.h"

// An events file whose events cannot be replayed on the map: one of them has a position outside
// it. Nothing of such a file is loaded.
class EventosNoValidos : public ErrorES {
 public:
  using ErrorES::ErrorES;
};

// An event whose action is one of the four codes; the others stay in the list with iteracion -1.
inline bool EventoValido(const t_evento& e) { return e.iteracion != -1; }

// The enabled events of sections EVENTO_1 to EVENTO_N in that order (N from "Numero_eventos"),
// each checked against a map of `filas` x `columnas`: every position a valid event uses must lie
// on it. Every enabled event counts; the list never holds more events than the file has sections,
// whatever N says. Throws EventosNoValidos for a position off the map, and ErrorES when the file
// cannot be read. Text that is no INI file yields no events.
t_lista_eventos LeerEventos(const std::string& ruta, int32_t filas, int32_t columnas);
t_lista_eventos LeerEventos(const FicheroIni& ini, int32_t filas, int32_t columnas);

// True when every position that `e` uses lies on a grid of `filas` x `columnas` (an invalid event
// uses none).
bool EventoDentro(const t_evento& e, int32_t filas, int32_t columnas);

// The marks of the event on the grid, forward and back; only `marca` changes. An event that is
// invalid or does not lie on the grid changes nothing and gives false.
bool AplicarEvento(t_tablero& tablero, const t_evento& e);
bool DeshacerEvento(t_tablero& tablero, const t_evento& e);
