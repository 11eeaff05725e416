// One drawing, two files: the same painting code runs on a QImage (PNG) and on a QSvgGenerator (SVG).
#pragma once

#include <functional>
#include <string>

#include <QSize>

class QPainter;

using t_pintura = std::function<void(QPainter&)>;

// Writes <base>.png and <base>.svg of `tamano` pixels on a white background; throws ErrorES when a
// file cannot be written.
void GuardarPngYSvg(const std::string& base, QSize tamano, const std::string& titulo, const t_pintura& pintar);
