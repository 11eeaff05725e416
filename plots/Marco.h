// The frame every campaign plot shares: title, axes with ticks and labels, and a legend placed to
// the right of the data area and sized to its longest name, so it never covers data nor cuts a name.
#pragma once

#include <string>
#include <vector>

#include <QColor>
#include <QList>
#include <QFont>
#include <QRectF>
#include <QSize>

class QPainter;

struct t_entrada_leyenda {
  std::string texto;
  QColor color;
  enum t_muestra { Linea, Caja, Banda } muestra = Linea;
  Qt::PenStyle estilo = Qt::SolidLine;
  double grosor = 2;
  QList<qreal> patron = {};  // a dash pattern, in pen widths, instead of `estilo`
};

struct t_marco {
  QSize tamano;
  QRectF area;                            // where data is drawn
  QRectF leyenda;                         // empty when there is no legend
  double x0 = 0, x1 = 1, y0 = 0, y1 = 1;  // data ranges of the area
  QPointF A(double x, double y) const;
};

// The font of every text of the plots.
QFont FuentePlots();

// Lays out a frame for data within [x0, x1] x [y0, y1] (widened a little, and around a single value).
t_marco DisponerMarco(const std::vector<t_entrada_leyenda>& leyenda, double x0, double x1, double y0, double y1);

// Paints the title, the axes (x ticks unless `marcas_x` is false), their labels and the legend.
void PintarMarco(QPainter& p, const t_marco& m, const std::string& titulo, const std::string& etiqueta_x,
                 const std::string& etiqueta_y, const std::vector<t_entrada_leyenda>& leyenda, bool marcas_x = true);
