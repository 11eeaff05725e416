// Plot of Pareto fronts, Fr against Fs: one marker and colour per front, a reference front as a step
// line, axes with ticks, Spanish labels and a legend. The layout is made once as a list of shapes in
// pixels; the same list is painted with QPainter (images, widgets) or written as SVG.
#pragma once

#include <string>
#include <vector>

#include <QImage>
#include <QPainter>

struct t_punto_grafico {
  double fr = 0, fs = 0;
};

struct t_serie_grafico {
  std::string nombre;
  std::vector<t_punto_grafico> puntos;
};

struct t_grafico_frente {
  std::string titulo = "Frente de Pareto";
  std::vector<t_serie_grafico> series;
  bool hay_referencia = false;
  t_serie_grafico referencia;
  int ancho = 800, alto = 600;
};

// One shape of the laid-out plot, in pixels from the top left corner.
struct t_forma_grafico {
  enum t_tipo { Linea, Polilinea, Marcador, Texto, Rectangulo } tipo = Linea;
  std::vector<std::pair<double, double>> puntos;  // Linea: 2; Polilinea: n; Marcador, Texto: 1; Rectangulo: 2 corners
  unsigned color = 0x000000;                      // 0xRRGGBB
  double grosor = 1;
  bool discontinua = false;
  int marcador = 0;       // shape of a Marcador: 0 circle, 1 square, 2 triangle, 3 diamond, 4 cross, 5 x
  double tamano = 4;      // marker half size, or text size in pixels
  std::string texto;      // UTF-8
  int alineacion = 0;     // text: -1 left, 0 centre, 1 right of the point; the point is the text's middle
  bool vertical = false;  // text read from bottom to top
  bool relleno = false;   // Rectangulo filled with `color`
};

// The plot as shapes for a canvas of g.ancho x g.alto pixels.
std::vector<t_forma_grafico> FormasGraficoFrente(const t_grafico_frente& g);

// Paints the plot with p into the canvas of g.ancho x g.alto (scale p beforehand for other sizes).
void PintarGraficoFrente(QPainter& p, const t_grafico_frente& g);
QImage ImagenGraficoFrente(const t_grafico_frente& g);
std::string SvgGraficoFrente(const t_grafico_frente& g);

// Writes a ".png" or ".svg" file by its extension; throws ErrorES on failure or another extension.
void GuardarGraficoFrente(const t_grafico_frente& g, const std::string& fichero);
