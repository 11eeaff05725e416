/*
 * Turns cell numbers into pixels and pixels back into cell numbers for a grid of flat-topped
 * hexagons. DeRadio derives the lengths once from an even radius, and the other methods only
 * combine them, so the four fields must change together. Products that could pass the int range
 * are computed in 64 bits and narrowed at the end by AEntero, which stops at the int limits
 * instead of wrapping.
 */
#include "render/Geometria.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "model/Numeros.h"

namespace {

int AEntero(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, INT_MIN, INT_MAX)); }

}  // namespace

int GeometriaHex::RadioValido(int radio) {
  // The limits come before the rounding up, and the maximum is itself even, so the step up cannot
  // pass it: 31 becomes 32.
  radio = std::clamp(radio, RADIO_MINIMO, RADIO_MAXIMO);
  return radio % 2 == 0 ? radio : radio + 1;
}

int GeometriaHex::Apotema(int radio) {
  const long double r = radio;
  // For r = 30: sqrt(900 - 225) = 25.98, stored as 26.
  return static_cast<int>(Round(std::sqrt(r * r - (r / 2) * (r / 2))));
}

GeometriaHex GeometriaHex::DeRadio(int radio) {
  GeometriaHex g;
  g.r = RadioValido(radio);
  g.h = Apotema(g.r);
  g.medio = static_cast<int>(Round(static_cast<long double>(g.r) / 2));
  g.paso = static_cast<int>(Round(1.5L * g.r));
  return g;
}

QPoint GeometriaHex::CentroCelda(QPoint celda) const {
  const int64_t c = celda.x(), n = celda.y();
  const int64_t cx = r + (c - 1) * paso;
  // Even columns hang half a cell lower: with r = 30, cell (1, 1) is at (30, 26) and (2, 1) at
  // (75, 52).
  const int64_t cy = (c & 1) ? (2 * n - 1) * h : 2 * h * n;
  return {AEntero(cx), AEntero(cy)};
}

QPoint GeometriaHex::CeldaEnPixel(QPoint pixel, int columnas, int filas) const {
  const long double x = pixel.x(), y = pixel.y();
  // The nearest column comes first, because its parity decides the row formula.
  const int64_t c = Round((x + r / 2.0L) / (1.5L * r));
  const int64_t n = (c & 1) ? Round((y + h) / (2.0L * h)) : Round(y / (2.0L * h));
  if (c < 1 || n < 1) return {0, 0};
  if (n > filas || c > columnas) return {0, 0};
  return {static_cast<int>(c), static_cast<int>(n)};
}

std::array<QPoint, 6> GeometriaHex::Vertices(QPoint centro) const {
  const int cx = centro.x(), cy = centro.y();
  return {QPoint(cx - medio, cy - h), QPoint(cx + medio, cy - h), QPoint(cx + r, cy),
          QPoint(cx + medio, cy + h), QPoint(cx - medio, cy + h), QPoint(cx - r, cy)};
}

QSize GeometriaHex::TamanoMapa(int columnas, int filas) const {
  const int64_t ancho = int64_t{paso} * (int64_t{columnas} - 1) + 2 * int64_t{r};
  // The extra h is the half cell by which even columns hang lower.
  const int64_t alto = 2 * int64_t{h} * filas + h;
  return {std::max(0, AEntero(ancho)), std::max(0, AEntero(alto))};
}

TamanoRejilla GeometriaHex::RejillaDeImagen(QSize imagen) const {
  return {static_cast<int>(Trunc(imagen.width() / (1.5L * r))), static_cast<int>(Trunc(imagen.height() / (2.0L * h)))};
}

RangoCeldas GeometriaHex::CeldasEnZona(QRect zona, int columnas, int filas, int margen) const {
  if (zona.isEmpty()) return {};
  // Floor division, so that zones left of or above the map give no negative rounding surprises.
  const auto abajo = [](int64_t a, int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); };
  const int64_t izq = zona.left(), der = zona.right(), arr = zona.top(), aba = zona.bottom();
  RangoCeldas r_;
  // Both ends lean outwards: a cell too many costs little, a missing one would leave a hole.
  r_.c0 = AEntero(std::max<int64_t>(1, abajo(izq - 2 * int64_t{r} - margen, paso) + 1));
  r_.c1 = AEntero(std::min<int64_t>(columnas, abajo(der + margen, paso) + 2));
  r_.n0 = AEntero(std::max<int64_t>(1, abajo(arr - 2 * int64_t{h} - margen, 2 * int64_t{h})));
  r_.n1 = AEntero(std::min<int64_t>(filas, abajo(aba + 2 * int64_t{h} + margen, 2 * int64_t{h}) + 1));
  return r_;
}
