/*
 * Runs one painting callback on two devices, encodes both results in memory and then writes them.
 * The PNG is written before the SVG is generated, so a later failure can leave the PNG alone.
 */
#include "plots/Lienzo.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include "model/Fichero.h"

void GuardarPngYSvg(const std::string& base, QSize tamano, const std::string& titulo, const t_pintura& pintar) {
  const auto dibujar = [&](QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    // A new QImage has undefined pixels; this fill covers them all.
    p.fillRect(QRect(QPoint(0, 0), tamano), Qt::white);
    pintar(p);
  };
  QImage imagen(tamano, QImage::Format_ARGB32_Premultiplied);
  {
    // The inner scope ends the painter before the image is encoded.
    QPainter p(&imagen);
    dibujar(p);
  }
  QByteArray png;
  QBuffer bp(&png);
  bp.open(QIODevice::WriteOnly);
  if (!imagen.save(&bp, "PNG")) throw ErrorES("No se puede codificar la imagen \"" + base + ".png\"");
  EscribirFicheroSeguro(base + ".png", std::string_view(png.constData(), std::size_t(png.size())));

  QByteArray svg;
  QBuffer bs(&svg);
  QSvgGenerator gen;
  gen.setOutputDevice(&bs);
  gen.setSize(tamano);
  gen.setViewBox(QRect(QPoint(0, 0), tamano));
  // One SVG unit per CSS pixel, so a browser shows it at the PNG's size.
  gen.setResolution(96);
  gen.setTitle(QString::fromStdString(titulo));
  {
    // Destroying the painter completes the SVG document, so the buffer must not be read earlier.
    QPainter p(&gen);
    dibujar(p);
  }
  EscribirFicheroSeguro(base + ".svg", std::string_view(svg.constData(), std::size_t(svg.size())));
}
