// The hexagonal map: a grid of flat-topped hexagons, plain or over a bitmap image, whose cells the
// owner paints one by one, all drawn into an off-screen map bitmap.
//
// THexMapRenderer holds the whole state and drawing and needs no window, so the command-line
// tool and tests can render maps on their own; the THexMap widget (hexmap/) wraps one renderer.
// Labels need a QGuiApplication (the offscreen platform will do) for their font.
#pragma once

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include "render/Colores.h"
#include "render/Geometria.h"

class QPainter;

// The style a cell was last painted with. A zero record (black, solid, width 0) is a cell never
// painted since the table was sized.
struct THexCellStyle {
  TColor BrushColor = 0;
  TBrushStyle BrushStyle = bsSolid;
  TColor PenColor = 0;
  TPenStyle PenStyle = psSolid;
  std::int32_t PenWidth = 0;
  bool operator==(const THexCellStyle&) const = default;
};

// One edge of a cell for PaintCellEdges; a width of 0 or less leaves the edge as it is.
struct THexEdge {
  TColor Color = clBlack;
  int Width = 0;
};
// In the order NW, N, NE, SE, S, SW.
using THexEdges = std::array<THexEdge, 6>;

// Modes of ConvertCoords.
constexpr std::uint8_t hcCellToPixel = 0;
constexpr std::uint8_t hcPixelToCell = 1;

class THexMapRenderer {
 public:
  // A new map: 8 × 8 cells of radius 30 on the plain background, 375 × 442 pixels.
  THexMapRenderer();

  // Called whenever the picture should reach the screen: `inmediato` for a repaint at once
  // (RefreshMap, the refresh flags), otherwise a repaint in due course (property writes).
  std::function<void(bool inmediato)> OnRepaint;
  // Called when a rebuild gives the control a new size.
  std::function<void(QSize)> OnResize;

  // Properties. Every write compares first and does nothing for an unchanged value.
  bool UseSavedMap() const { return FUseSavedMap; }
  void SetUseSavedMap(bool valor);
  bool MapGridOn() const { return FMapGridOn; }
  void SetMapGridOn(bool valor);
  const QString& MapImageName() const { return FMapImageName; }
  // Throws ErrorES when the image has to be loaded and cannot be; the name is kept, the picture
  // stays as it was.
  void SetMapImageName(const QString& valor);
  bool NoMapImage() const { return FNoMapImage; }
  // Throws ErrorES as SetMapImageName does when switching to the image.
  void SetNoMapImage(bool valor);
  int HexColumns() const { return FHexColumns; }
  void SetHexColumns(int valor);
  int HexRows() const { return FHexRows; }
  void SetHexRows(int valor);
  int HexRadius() const { return FGeometria.r; }
  // Odd radii are stored as the next even value; radii are kept within
  // GeometriaHex::RADIO_MINIMO..RADIO_MAXIMO.
  void SetHexRadius(int valor);
  bool HexShowLabels() const { return FHexShowLabels; }
  void SetHexShowLabels(bool valor);
  bool Hex3d() const { return FHex3d; }
  void SetHex3d(bool valor);
  TColor HexColor() const { return FHexColor; }
  void SetHexColor(TColor valor);
  TColor BackColor() const { return FBackColor; }
  void SetBackColor(TColor valor);
  TColor LineColor() const { return FLineColor; }
  void SetLineColor(TColor valor);

  // The apothem h of the current radius.
  int HexApothem() const { return FGeometria.h; }
  const GeometriaHex& Geometria() const { return FGeometria; }
  // The control's size: the whole map's.
  QSize Size() const { return FSize; }
  // The drawn part of the map: the whole map, unless the zone is limited (below).
  const QImage& MapBitmap() const { return FMapBitmap; }
  // Where MapBitmap lies on the map.
  QRect Zona() const { return FZona; }

  // A map on screen shows only a window of itself: with the zone limited, a map larger than
  // PIXELES_ZONA_COMPLETA is drawn only around the part last given to SetVista (the top left
  // corner until then), and the rest when it comes into view. Cells keep what was painted on them
  // (PaintCell and PaintCellEdges since the last rebuild), which is drawn again as they appear.
  static constexpr int64_t PIXELES_ZONA_COMPLETA = int64_t{1} << 22;
  void LimitarZona(bool limitar);
  // The part of the map on screen (control pixels).
  void SetVista(QRect vista);
  // A new radius with everything painted since the last rebuild drawn again at it (a zoom):
  // unlike a write of HexRadius, nothing is erased.
  void CambiarRadioConservando(int radio);
  // Cells drawn since the last rebuild or change of zone (its grid, what it drew again, and each
  // cell painted since inside the zone).
  int64_t CeldasDibujadas() const { return FCeldasDibujadas; }
  const QImage& ImageBitmap() const { return FImageBitmap; }
  // Columns and rows of the style table (they differ from the grid after fitting it to an image).
  TamanoRejilla CellStylesSize() const { return {FEstilosColumnas, FEstilosFilas}; }
  // The font of the cell labels.
  static QFont LabelFont();

  // Mode 0: cell -> its pixel centre, no range check. Mode 1: pixel -> the cell under it, or
  // (0, 0). Any other mode returns the point unchanged.
  QPoint ConvertCoords(QPoint punto, std::uint8_t modo) const;

  // Fills one cell and records its style. Does nothing when the grid is off, the map is frozen,
  // the paint flag is off, or the cell lies outside the style table.
  void PaintCell(TColor color_relleno, TBrushStyle estilo_brocha, QPoint celda, TPenStyle estilo_pluma,
                 TColor color_pluma, int ancho_pluma, bool pintar, bool refrescar);
  // Draws the six edges of one cell, each in its own colour and width; records nothing.
  void PaintCellEdges(QPoint celda, TColor color_no, int ancho_no, TColor color_n, int ancho_n, TColor color_ne,
                      int ancho_ne, TColor color_se, int ancho_se, TColor color_s, int ancho_s, TColor color_so,
                      int ancho_so, bool refrescar);
  void PaintCellEdges(QPoint celda, const THexEdges& bordes, bool refrescar);
  // Repaints at once from the map bitmap.
  void RefreshMap();
  // The style last recorded for a cell; a zero record outside the table.
  THexCellStyle GetCellStyle(int columna, int fila) const;

 private:
  void DrawHexagon(QPainter& p, TBrushStyle estilo_brocha, TColor color_brocha, TPenStyle estilo_pluma,
                   TColor color_pluma, QPoint centro, bool tres_d);
  void DrawCellHexagon(QPainter* p, TBrushStyle estilo_brocha, TColor color_brocha, TPenStyle estilo_pluma,
                       TColor color_pluma, int ancho_pluma, QPoint centro, bool tres_d);
  void DrawHexEdges(QPainter& p, QPoint centro, const THexEdges& bordes);
  void DrawHexOutline(QPainter& p, TPenStyle estilo_pluma, TColor color_pluma, QPoint centro, bool tres_d);
  void Draw3dEdge(QPainter& p, const std::array<QPoint, 6>& v, int ancho);
  void DrawLabel(QPainter& p, QPoint celda, QPoint centro, TColor fondo);
  void DrawPlainMap();
  void DrawImageMap();
  void Rebuild();
  // The background, image and grid of the zone.
  // What cells were painted with since the last rebuild, in the order it was painted, in the zone.
  void RepetirPintado();
  QRect ZonaPara(QSize mapa, QRect vista) const;
  void DibujarFondo();
  std::optional<std::size_t> Indice(int columna, int fila) const;
  // Bitmap and zone for `zona`, then its base and what was painted there.
  void CambiarZona(QRect zona);
  QPoint Origen() const { return FZona.topLeft(); }
  // The cell's pixels may reach into the zone (outline of width `ancho` included).
  bool EnZona(QPoint centro, int ancho) const;
  void NewMapBitmap(QSize tamano);
  void LoadImageBitmap();
  void ResizeCellStyles(int columnas, int filas);
  THexCellStyle* CellStyle(int columna, int fila);
  void Repaint(bool inmediato);
  void CheckLabelFont() const;

  bool FUseSavedMap = false;
  bool FMapGridOn = true;
  QString FMapImageName = QStringLiteral("Rome.bmp");
  bool FNoMapImage = true;
  int FHexColumns = 8;
  int FHexRows = 8;
  GeometriaHex FGeometria = GeometriaHex::DeRadio(30);
  bool FHexShowLabels = false;
  bool FHex3d = true;
  TColor FHexColor = clGray;
  TColor FBackColor = clTeal;
  TColor FLineColor = clBlack;
  QSize FSize;
  QImage FMapBitmap;
  QImage FImageBitmap;
  int FEstilosColumnas = 0;
  int FEstilosFilas = 0;
  std::vector<THexCellStyle> FCellStyles;  // row-major, (column, row) from 1
  // When each cell was last painted (a count of paintings); at or below FOrdenBase: not since the
  // last rebuild.
  std::vector<int64_t> FOrdenEstilos;
  int64_t FOrden = 0;
  int64_t FOrdenBase = 0;
  struct t_bordes_celda {
    int64_t orden = 0;
    THexEdges bordes;
  };
  std::unordered_map<std::size_t, t_bordes_celda> FBordes;  // by index in FCellStyles
  struct t_capa {
    int64_t orden = 0;
    THexCellStyle estilo;
  };
  // Styles a hatch or a clear brush was painted over, which still show through it.
  std::unordered_map<std::size_t, std::vector<t_capa>> FCapas;
  bool FLimitarZona = false;
  QRect FVista;
  QRect FZona;
  int64_t FCeldasDibujadas = 0;
  bool FCambiandoTamano = false;
};
