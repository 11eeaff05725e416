// One drawing, three files: the same painting code runs on a QImage (PNG marked 300 dpi), on a
// QSvgGenerator (SVG, one unit per CSS pixel) and on a QPdfWriter (PDF, vector, for print).
#pragma once

#include <functional>
#include <string>

#include <QSize>

class QPainter;

using t_pintura = std::function<void(QPainter&)>;

// The extensions of the files of one drawing.
inline constexpr const char* EXTENSIONES_GRAFICO[] = {".png", ".svg", ".pdf"};
// The PNG's pixels per drawing unit. It is marked 300 dpi, so a drawing laid out 800 units wide
// prints 13.5 cm wide, a page's width, and sharp at any smaller size.
inline constexpr double ESCALA_PNG = 2;
QSize TamanoPng(QSize tamano);

// Writes <base>.png, <base>.svg and <base>.pdf of a drawing laid out in `tamano` units (CSS pixels)
// on a white background; throws ErrorES when a file cannot be written. Nothing in the files depends
// on when they were written.
void GuardarGrafico(const std::string& base, QSize tamano, const std::string& titulo, const t_pintura& pintar);
