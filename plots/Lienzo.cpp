#include "plots/Lienzo.h"

#include <cmath>
#include <cstring>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include "model/Fichero.h"

namespace {

// Qt stamps a PDF with the time it was written; a fixed stamp keeps the bytes, and the offsets
// of the cross-reference table, the same from one analysis to the next.
void SinFecha(QByteArray& pdf) {
  for (const char* clave : {"/CreationDate (D:", "<xmp:CreateDate>", "<xmp:ModifyDate>", "<xmp:MetadataDate>"}) {
    for (qsizetype i = pdf.indexOf(clave); i >= 0; i = pdf.indexOf(clave, i + 1)) {
      const char* fija = "20000101000000";
      std::size_t k = 0;
      for (qsizetype j = i + qsizetype(std::strlen(clave)); j < pdf.size() && pdf[j] != ')' && pdf[j] != '<'; ++j)
        if (pdf[j] >= '0' && pdf[j] <= '9') pdf[j] = k < 14 ? fija[k++] : '0';
    }
  }
}

}  // namespace

QSize TamanoPng(QSize tamano) {
  return {int(std::lround(tamano.width() * ESCALA_PNG)), int(std::lround(tamano.height() * ESCALA_PNG))};
}

void GuardarGrafico(const std::string& base, QSize tamano, const std::string& titulo, const t_pintura& pintar) {
  const auto dibujar = [&](QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRect(QPoint(0, 0), tamano), Qt::white);
    pintar(p);
  };
  QImage imagen(TamanoPng(tamano), QImage::Format_RGB32);
  imagen.setDotsPerMeterX(int(std::lround(300 / 0.0254)));
  imagen.setDotsPerMeterY(int(std::lround(300 / 0.0254)));
  // The scaled drawing may stop short of the last rounded pixel: it must not keep what memory held.
  imagen.fill(Qt::white);
  {
    QPainter p(&imagen);
    p.scale(ESCALA_PNG, ESCALA_PNG);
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
  // One SVG unit per CSS pixel, so a browser shows it at its laid-out size.
  gen.setResolution(96);
  gen.setTitle(QString::fromStdString(titulo));
  {
    QPainter p(&gen);
    dibujar(p);
  }
  EscribirFicheroSeguro(base + ".svg", std::string_view(svg.constData(), std::size_t(svg.size())));

  QByteArray pdf;
  QBuffer bf(&pdf);
  bf.open(QIODevice::WriteOnly);
  {
    QPdfWriter w(&bf);
    w.setResolution(96);
    w.setPageSize(QPageSize(QSizeF(tamano) * 72.0 / 96.0, QPageSize::Point));
    w.setPageMargins(QMarginsF(0, 0, 0, 0));
    w.setTitle(QString::fromStdString(titulo));
    w.setCreator("kolv");
    QPainter p(&w);
    dibujar(p);
  }
  SinFecha(pdf);
  EscribirFicheroSeguro(base + ".pdf", std::string_view(pdf.constData(), std::size_t(pdf.size())));
}
