// Drawing battlefield cells on the map control.
#include <QCheckBox>
#include <limits>

#include "drawing/ColoresMapa.h"
#include "drawing/DibujoMapa.h"
#include "ui/main/FrmMapaKOLV.h"

namespace {

// Paints the cells of doc_.mapa on the map control, and the sample cell beside it. The full
// redraws reset the grid, paint the plain cells, then the unit cells so that no neighbour covers
// them, and refresh once at the end. chkVerImagen_ chooses between filled cells and outlines that
// leave the background image visible.
bool EsUnidad(const t_celda& c) {
  return c.marca == MARCA_ORIGEN || c.marca == MARCA_DESTINO || c.marca == MARCA_ENEMIGO;
}

// The map cell of a battlefield cell, from its own position fields; none for positions that
// have no map cell.
std::optional<QPoint> CeldaDelMapa(const t_celda& c) {
  // Battlefield positions count from 0 and map cells from 1, so (0, 4) becomes (1, 5). The largest
  // int32_t is refused because adding 1 would overflow.
  constexpr int32_t maximo = std::numeric_limits<int32_t>::max();
  if (c.x < 0 || c.y < 0 || c.x == maximo || c.y == maximo) return std::nullopt;
  return QPoint(c.x + 1, c.y + 1);
}

THexEdges SeisBordes(TColor color, int ancho) {
  THexEdges b;
  b.fill({color, ancho});
  return b;
}

}  // namespace

void TfrmMapaKOLV::DibujarCelda(const t_celda& c) {
  DibujarCeldaMapa(MapaHEX_->Renderer(), c, chkVerImagen_->isChecked());
}

void TfrmMapaKOLV::DibujarUnidades() {
  for (const auto& fila : doc_.mapa)
    for (const t_celda& c : fila)
      if (EsUnidad(c)) DibujarCelda(c);
}

void TfrmMapaKOLV::RedibujarMapa() {
  if (chkVerImagen_->isChecked()) {
    // Unchecking emits toggled, which runs chkVerImagenClick; drawing on from here would work
    // alongside that handler.
    chkVerImagen_->setChecked(false);
    return;
  }
  // Wide outlines of paths and marks reach past the grid, where no cell paints over them: the
  // grid is drawn afresh first.
  MapaHEX_->SetMapGridOn(false);
  MapaHEX_->SetMapGridOn(true);
  for (const auto& fila : doc_.mapa)
    for (const t_celda& c : fila)
      if (!EsUnidad(c)) DibujarCelda(c);
  DibujarUnidades();
  MapaHEX_->RefreshMap();
}

// Does not refresh: the caller does so after its last painting, as RepintarTodo does.
void TfrmMapaKOLV::DibujarBordesUnidades(int ancho) {
  for (const auto& fila : doc_.mapa) {
    for (const t_celda& c : fila) {
      TColor color;
      switch (c.marca) {
        case MARCA_ENEMIGO: color = clRed; break;
        case MARCA_ORIGEN: color = clBlack; break;
        case MARCA_DESTINO: color = clYellow; break;
        // Leaves the switch and goes on to the next cell, so `color` is set wherever it is used.
        default: continue;
      }
      if (const auto celda = CeldaDelMapa(c)) MapaHEX_->PaintCellEdges(*celda, SeisBordes(color, ancho), false);
    }
  }
}

// Unlike RedibujarMapa, keeps the background image on if it is shown.
void TfrmMapaKOLV::RepintarTodo() {
  MapaHEX_->SetMapGridOn(false);
  MapaHEX_->SetMapGridOn(true);
  // The grid reset has wiped any solutions drawn on the map, so their count starts over.
  soluciones_dibujadas = 0;
  if (chkVerImagen_->isChecked()) {
    for (const auto& fila : doc_.mapa)
      for (const t_celda& c : fila) DibujarCelda(c);
    DibujarBordesUnidades(3);
  } else {
    for (const auto& fila : doc_.mapa)
      for (const t_celda& c : fila)
        if (!EsUnidad(c)) DibujarCelda(c);
    DibujarUnidades();
  }
  MapaHEX_->RefreshMap();
}

void TfrmMapaKOLV::DibujarImpacto(int32_t fila, int32_t columna, float letalidad) {
  // QPoint takes the column first: row 2, column 5 becomes (6, 3).
  const QPoint celda(columna + 1, fila + 1);
  if (chkVerImagen_->isChecked())
    MapaHEX_->PaintCellEdges(celda, SeisBordes(CONTORNO_FINO.color, CONTORNO_FINO.ancho), false);
  else
    MapaHEX_->PaintCell(ColorLetalidad(letalidad), bsSolid, celda, psSolid, CONTORNO_FINO.color, CONTORNO_FINO.ancho,
                        true, false);
}

void TfrmMapaKOLV::PintarMuestra() {
  ViziMuestra_->PaintCell(CeldaMuestra_->BrushColor, bsSolid, {1, 1}, psSolid, CeldaMuestra_->PenColor,
                          CeldaMuestra_->PenWidth, true, true);
}

void TfrmMapaKOLV::PaintCellMuestra(QPoint celda, bool refrescar) {
  MapaHEX_->PaintCell(CeldaMuestra_->BrushColor, bsSolid, celda, psSolid, CeldaMuestra_->PenColor,
                      CeldaMuestra_->PenWidth, !chkVerImagen_->isChecked(), refrescar);
}
