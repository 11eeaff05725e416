// Colours, brush and pen styles as the map data stores them, and their conversion to Qt.
// Every part of the GUI converts through here, so a cell looks the same wherever it is drawn.
#pragma once

#include <QBrush>
#include <QColor>
#include <QPen>
#include <cstdint>

// $00BBGGRR, or a system colour ($FF0000nn, nn the Windows colour index).
using TColor = std::uint32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;

constexpr TColor clSystemColor = 0xFF000000;
constexpr TColor clWindow = clSystemColor | 5;
constexpr TColor clWindowText = clSystemColor | 8;
constexpr TColor clInactiveBorder = clSystemColor | 11;
constexpr TColor clHighlight = clSystemColor | 13;
constexpr TColor clHighlightText = clSystemColor | 14;
constexpr TColor clBtnFace = clSystemColor | 15;
constexpr TColor clBtnShadow = clSystemColor | 16;
constexpr TColor clGrayText = clSystemColor | 17;
constexpr TColor clBtnText = clSystemColor | 18;
constexpr TColor clBtnHighlight = clSystemColor | 20;
constexpr TColor clInfoText = clSystemColor | 23;
constexpr TColor clInfoBk = clSystemColor | 24;

// Stored numbers are the data's; never renumber.
enum TBrushStyle : std::uint8_t {
  bsSolid = 0,
  bsClear = 1,
  bsHorizontal = 2,
  bsVertical = 3,
  bsFDiagonal = 4,
  bsBDiagonal = 5,
  bsCross = 6,
  bsDiagCross = 7,
};

enum TPenStyle : std::uint8_t {
  psSolid = 0,
  psDash = 1,
  psDot = 2,
  psDashDot = 3,
  psDashDotDot = 4,
  psClear = 5,
  psInsideFrame = 6,
};

// System colours take the application palette's values (fixed Windows defaults when there is
// no application, as in a command-line rendering).
QColor ColorQt(TColor color);
// The nearest TColor of a Qt colour (alpha dropped).
TColor TColorDe(const QColor& color);

// Unknown numbers draw as solid.
Qt::BrushStyle PatronQt(TBrushStyle estilo);
Qt::PenStyle EstiloLineaQt(TPenStyle estilo);

// A brush as the map canvas uses it: hatches carry only their lines, in the brush colour.
QBrush BrochaQt(TColor color, TBrushStyle estilo);
// A pen as the map canvas uses it: widths of 1 or less are one-pixel lines that leave out their
// last pixel; wider pens have round ends and joins.
QPen PlumaQt(TColor color, TPenStyle estilo, int ancho);
