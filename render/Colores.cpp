#include "render/Colores.h"

#include <QGuiApplication>
#include <QPalette>

namespace {

struct ColorSistema {
  std::uint8_t indice;
  QPalette::ColorGroup grupo;
  QPalette::ColorRole papel;
  QRgb defecto;  // the Windows value, for renderings without an application
};

constexpr ColorSistema COLORES_SISTEMA[] = {
    {4, QPalette::Active, QPalette::Window, 0xF0F0F0},      // menu
    {5, QPalette::Active, QPalette::Base, 0xFFFFFF},        // window
    {6, QPalette::Active, QPalette::Shadow, 0x646464},      // window frame
    {7, QPalette::Active, QPalette::WindowText, 0x000000},  // menu text
    {8, QPalette::Active, QPalette::Text, 0x000000},        // window text
    {10, QPalette::Active, QPalette::Window, 0xB4B4B4},     // active border
    // Distinct from the window's background, as a border is; the window colour made texts and bands
    // drawn in it vanish.
    {11, QPalette::Inactive, QPalette::Mid, 0xF4F7FC},            // inactive border
    {12, QPalette::Active, QPalette::Dark, 0xABABAB},             // application workspace
    {13, QPalette::Active, QPalette::Highlight, 0x0078D7},        // highlight
    {14, QPalette::Active, QPalette::HighlightedText, 0xFFFFFF},  // highlighted text
    {15, QPalette::Active, QPalette::Button, 0xF0F0F0},           // button face
    {16, QPalette::Active, QPalette::Mid, 0xA0A0A0},              // button shadow
    {17, QPalette::Disabled, QPalette::Text, 0x6D6D6D},           // grey text
    {18, QPalette::Active, QPalette::ButtonText, 0x000000},       // button text
    {20, QPalette::Active, QPalette::Light, 0xFFFFFF},            // button highlight
    {21, QPalette::Active, QPalette::Shadow, 0x696969},           // 3-D dark shadow
    {22, QPalette::Active, QPalette::Midlight, 0xE3E3E3},         // 3-D light
    {23, QPalette::Active, QPalette::ToolTipText, 0x000000},      // info text
    {24, QPalette::Active, QPalette::ToolTipBase, 0xFFFFE1},      // info background
};

QColor ColorDeSistema(std::uint8_t indice) {
  for (const ColorSistema& c : COLORES_SISTEMA) {
    if (c.indice != indice) continue;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr)
      return QGuiApplication::palette().color(c.grupo, c.papel);
    return QColor(c.defecto);
  }
  // An index Windows does not define: the face of the window, like the controls around it.
  return ColorDeSistema(15);
}

}  // namespace

QColor ColorQt(TColor color) {
  if ((color & 0xFF000000u) == clSystemColor) return ColorDeSistema(static_cast<std::uint8_t>(color & 0xFF));
  return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

TColor TColorDe(const QColor& color) {
  const QRgb rgb = color.rgb();
  return static_cast<TColor>(qRed(rgb)) | static_cast<TColor>(qGreen(rgb)) << 8 | static_cast<TColor>(qBlue(rgb)) << 16;
}

Qt::BrushStyle PatronQt(TBrushStyle estilo) {
  switch (estilo) {
    case bsSolid: return Qt::SolidPattern;
    case bsClear: return Qt::NoBrush;
    case bsHorizontal: return Qt::HorPattern;
    case bsVertical: return Qt::VerPattern;
    case bsFDiagonal: return Qt::FDiagPattern;
    case bsBDiagonal: return Qt::BDiagPattern;
    case bsCross: return Qt::CrossPattern;
    case bsDiagCross: return Qt::DiagCrossPattern;
  }
  return Qt::SolidPattern;
}

Qt::PenStyle EstiloLineaQt(TPenStyle estilo) {
  switch (estilo) {
    case psSolid: return Qt::SolidLine;
    case psDash: return Qt::DashLine;
    case psDot: return Qt::DotLine;
    case psDashDot: return Qt::DashDotLine;
    case psDashDotDot: return Qt::DashDotDotLine;
    case psClear: return Qt::NoPen;
    case psInsideFrame: return Qt::SolidLine;
  }
  return Qt::SolidLine;
}

QBrush BrochaQt(TColor color, TBrushStyle estilo) { return QBrush(ColorQt(color), PatronQt(estilo)); }

QPen PlumaQt(TColor color, TPenStyle estilo, int ancho) {
  QPen pluma(ColorQt(color));
  pluma.setStyle(EstiloLineaQt(estilo));
  if (ancho <= 1) {
    pluma.setWidth(0);
    pluma.setCapStyle(Qt::FlatCap);
    pluma.setJoinStyle(Qt::MiterJoin);
  } else {
    pluma.setWidth(ancho);
    pluma.setCapStyle(Qt::RoundCap);
    pluma.setJoinStyle(Qt::RoundJoin);
  }
  return pluma;
}
