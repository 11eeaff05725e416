// Every length of the hexagon grid, derived once from the radius. Cells are (column, row), both
// from 1, (0, 0) meaning no cell; pixels are the control's client coordinates.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <array>

struct TamanoRejilla {
  int columnas = 0;
  int filas = 0;
  bool operator==(const TamanoRejilla&) const = default;
};

// A block of cells, columns c0..c1 and rows n0..n1 (empty when c0 > c1 or n0 > n1).
struct RangoCeldas {
  int c0 = 1, c1 = 0, n0 = 1, n1 = 0;
};

struct GeometriaHex {
  // The smallest and largest radius the map accepts: below 2 the apothem is 0 and the hit test
  // would divide by zero; above the largest, pixel positions of a large grid overflow.
  static constexpr int RADIO_MINIMO = 2;
  static constexpr int RADIO_MAXIMO = 32766;

  int r = 30;      // centre to the left and right vertices
  int h = 26;      // centre to the flat top and bottom edges
  int medio = 15;  // Round(r/2): centre to the ends of the top and bottom edges
  int paso = 45;   // Round(1.5·r): between centres of neighbouring columns

  // The radius actually stored for a written one: odd values go to the next even value.
  static int RadioValido(int radio);
  static int Apotema(int radio);
  static GeometriaHex DeRadio(int radio);

  // Centre of a cell; cells outside any map extrapolate.
  QPoint CentroCelda(QPoint celda) const;
  // Cell of a grid of the given size under a pixel, (0, 0) when none.
  QPoint CeldaEnPixel(QPoint pixel, int columnas, int filas) const;
  // P1..P6: top left, top right, right, bottom right, bottom left, left.
  std::array<QPoint, 6> Vertices(QPoint centro) const;
  // Pixel size of the plain map (never negative).
  QSize TamanoMapa(int columnas, int filas) const;
  // The cells of a grid of the given size that a drawing of pixels `zona` can touch, with outlines
  // reaching up to `margen` pixels beyond a hexagon.
  RangoCeldas CeldasEnZona(QRect zona, int columnas, int filas, int margen) const;
  // Columns and rows that fit an image of that size.
  TamanoRejilla RejillaDeImagen(QSize imagen) const;
};
