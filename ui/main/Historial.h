// Undo and redo of the changes to the map. Cell edits (a click, a drag, a whole-map paint, an
// attack zone) keep the cells they changed, before and after; changes of the whole map (clearing,
// resizing, fitting to an image) keep the map before and after.
#pragma once

#include <QString>
#include <QUndoCommand>
#include <cstdint>
#include <vector>

#include "model/Simulador.h"

class TfrmMapaKOLV;

// Everything a map change can alter.
struct t_estado_mapa {
  int32_t filas = 0;
  int32_t columnas = 0;
  int32_t radio = 0;
  t_tablero mapa;
};
bool MismoEstado(const t_estado_mapa& a, const t_estado_mapa& b);

struct t_cambio_celda {
  int32_t fila;
  int32_t columna;
  t_celda antes;
  t_celda despues;
};

// Cells changed by one step. Pushing it does not apply it again: the window has already done so.
class TCambioCeldas : public QUndoCommand {
 public:
  TCambioCeldas(TfrmMapaKOLV& ventana, const QString& texto, std::vector<t_cambio_celda> cambios);
  void undo() override;
  void redo() override;

 private:
  TfrmMapaKOLV& ventana_;
  std::vector<t_cambio_celda> cambios_;
  bool aplicado_ = true;
};

// The whole map before and after one step.
class TCambioMapa : public QUndoCommand {
 public:
  TCambioMapa(TfrmMapaKOLV& ventana, const QString& texto, t_estado_mapa antes, t_estado_mapa despues);
  void undo() override;
  void redo() override;

 private:
  TfrmMapaKOLV& ventana_;
  t_estado_mapa antes_;
  t_estado_mapa despues_;
  bool aplicado_ = true;
};

// Collects the cells that one step changes: the first value seen of each cell is its value before.
class TRegistroCeldas {
 public:
  void Empezar(const QString& texto, int32_t filas, int32_t columnas);
  bool Abierto() const { return abierto_; }
  // Called before a cell is written.
  void Anotar(int32_t fila, int32_t columna, const t_celda& antes);
  // The changes against the map as it is now (cells written back to their old value left out).
  std::vector<t_cambio_celda> Terminar(const t_tablero& mapa);
  const QString& Texto() const { return texto_; }

 private:
  bool abierto_ = false;
  QString texto_;
  int32_t columnas_ = 0;
  std::vector<int64_t> indices_;  // in the order first written
  std::vector<t_celda> antes_;
  std::vector<bool> anotada_;  // one per cell of the map
};
