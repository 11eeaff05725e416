/*
 * Builds a battlefield grid from a seed by layering steps over one random sequence: heights,
 * water, forest clumps, obstacles, the two end points, enemies and their lethality zones. Each
 * layer reads what earlier ones wrote, so terrain can be overwritten while marks decide what is
 * still free. Since all draws come from the same generator, adding, removing or reordering a
 * single draw changes everything after it for a given seed.
 */
#include "model/Generador.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "model/ErrorUsuario.h"
#include "model/Mapa.h"
#include "model/Numeros.h"
#include "model/Tipos.h"

namespace {

// Type and both costs change together, so a cell overwritten by a later layer never keeps the
// costs of its former terrain.
void PonerTerreno(t_celda& c, uint8_t tipo) {
  c.tipo = tipo;
  c.coste_salud = CosteSaludTerreno(tipo);
  c.coste_recursos = CosteRecursosTerreno(tipo);
}

// Heights from a coarse random lattice, interpolated and smoothed so that most neighbouring cells
// differ by at most two levels.
std::vector<double> CampoAlturas(Aleatorio& rnd, int32_t filas, int32_t columnas) {
  const int32_t paso = std::max(3, std::min(filas, columnas) / 5);
  // The two extra nodes let the interpolation read y0 + 1 and x0 + 1 on the last row and column.
  // In a 7 x 7 grid the step is 3 and there are 4 nodes per side; row 6 reads nodes 2 and 3.
  const int32_t nf = filas / paso + 2, nc = columnas / paso + 2;
  std::vector<double> red(std::size_t(nf) * nc);
  for (auto& v : red) v = rnd.Real() * 7.0 - 3.5;
  std::vector<double> h(std::size_t(filas) * columnas);
  for (int32_t y = 0; y < filas; ++y)
    for (int32_t x = 0; x < columnas; ++x) {
      const double fy = double(y) / paso, fx = double(x) / paso;
      const int32_t y0 = int32_t(fy), x0 = int32_t(fx);
      const double ty = fy - y0, tx = fx - x0;
      auto r = [&](int32_t a, int32_t b) { return red[std::size_t(a) * nc + b]; };
      h[std::size_t(y) * columnas + x] = (r(y0, x0) * (1 - tx) + r(y0, x0 + 1) * tx) * (1 - ty) +
                                         (r(y0 + 1, x0) * (1 - tx) + r(y0 + 1, x0 + 1) * tx) * ty;
    }
  // The averages go to a second array so that each one reads only unsmoothed heights.
  std::vector<double> s(h.size());
  for (int32_t y = 0; y < filas; ++y)
    for (int32_t x = 0; x < columnas; ++x) {
      double suma = 0;
      int n = 0;
      for (int32_t dy = -1; dy <= 1; ++dy)
        for (int32_t dx = -1; dx <= 1; ++dx)
          if (SonVecinas(y, x, y + dy, x + dx, filas, columnas)) {
            suma += h[std::size_t(y + dy) * columnas + (x + dx)];
            ++n;
          }
      s[std::size_t(y) * columnas + x] = suma / n;
    }
  return s;
}

// A random cell of the box that is neither obstacle, water nor marked, or the box's first cell.
t_celda* CeldaLibre(Aleatorio& rnd, t_tablero& t, int32_t y0, int32_t y1, int32_t x0, int32_t x1) {
  for (int intento = 0; intento < 200; ++intento) {
    const int32_t y = y0 + int32_t(rnd.Random(uint32_t(y1 - y0 + 1)));
    const int32_t x = x0 + int32_t(rnd.Random(uint32_t(x1 - x0 + 1)));
    t_celda& c = t[y][x];
    if (c.marca == MARCA_NINGUNA && c.tipo != TIPO_OBSTACULO && c.tipo != TIPO_AGUA) return &c;
  }
  // After 200 failed draws the scan accepts water and obstacles too, so callers must reset the
  // terrain of the cell they get. Null means that the whole box is marked.
  for (int32_t y = y0; y <= y1; ++y)
    for (int32_t x = x0; x <= x1; ++x)
      if (t[y][x].marca == MARCA_NINGUNA) return &t[y][x];
  return nullptr;
}

}  // namespace

t_tablero GenerarMapa(const t_parametros_generador& p) {
  if (!DimensionesValidas(p.filas, p.columnas))
    throw ErrorUsuario("Dimensiones de mapa no válidas: " + std::to_string(p.filas) + " filas x " +
                       std::to_string(p.columnas) + " columnas");
  if (int64_t(p.filas) * p.columnas < 2) throw ErrorUsuario("El mapa necesita al menos dos celdas (origen y destino)");
  Aleatorio rnd;
  rnd.Semilla(p.semilla);
  const int32_t F = p.filas, C = p.columnas;
  t_tablero t = NuevoTablero(F, C);
  const std::vector<double> alturas = CampoAlturas(rnd, F, C);
  for (int32_t y = 0; y < F; ++y)
    for (int32_t x = 0; x < C; ++x) {
      t_celda& c = t[y][x];
      c.x = x;
      c.y = y;
      c.altura = static_cast<int32_t>(std::clamp<int64_t>(Round(alturas[std::size_t(y) * C + x]), -3, 3));
      // The draw happens only for heights of -2 or less, so the order of this condition is part of
      // the seeded result.
      PonerTerreno(c, c.altura <= -2 && rnd.Real() < 0.7 ? TIPO_AGUA : TIPO_NORMAL);
    }

  // A 30 x 30 grid gets 15 clumps, and small grids still get one. Clumps may overlap.
  const int32_t bosques = std::max(1, F * C / 60);
  for (int32_t b = 0; b < bosques; ++b) {
    const int32_t cy = int32_t(rnd.Random(uint32_t(F))), cx = int32_t(rnd.Random(uint32_t(C)));
    const int32_t radio = 1 + int32_t(rnd.Random(3));
    for (int32_t y = std::max(0, cy - radio); y <= std::min(F - 1, cy + radio); ++y)
      for (int32_t x = std::max(0, cx - radio); x <= std::min(C - 1, cx + radio); ++x)
        if (DistanciaHex(cx, cy, x, y) <= radio && rnd.Real() < 0.75 && t[y][x].tipo != TIPO_AGUA)
          PonerTerreno(t[y][x], TIPO_BOSQUE);
  }
  // An upper limit, as draws may repeat a cell: 9 for 30 x 30, none below 100 cells.
  const int32_t obstaculos = F * C / 100;
  for (int32_t o = 0; o < obstaculos; ++o)
    PonerTerreno(t[rnd.Random(uint32_t(F))][rnd.Random(uint32_t(C))], TIPO_OBSTACULO);

  // Origin near the top left, destination near the bottom right.
  const int32_t bf = std::max(0, F / 5 - 1), bc = std::max(0, C / 5 - 1);
  // With 30 rows bf is 5, so the origin falls in rows 0 to 5 and the destination in rows 24 to 29.
  t_celda* origen = CeldaLibre(rnd, t, 0, bf, 0, bc);
  origen->marca = MARCA_ORIGEN;
  PonerTerreno(*origen, TIPO_NORMAL);
  t_celda* destino = CeldaLibre(rnd, t, F - 1 - bf, F - 1, C - 1 - bc, C - 1);
  for (int32_t i = F * C - 1; destino == nullptr && i >= 0; --i)
    if (t[i / C][i % C].marca == MARCA_NINGUNA) destino = &t[i / C][i % C];
  destino->marca = MARCA_DESTINO;
  PonerTerreno(*destino, TIPO_NORMAL);

  // These pointers into the grid hold because its rows are not resized after this point.
  std::vector<t_celda*> enemigos;
  for (int32_t n = 0; n < p.enemigos; ++n) {
    // An enemy that finds no place in 100 tries is left out, so a crowded or small grid can hold
    // fewer than requested.
    for (int intento = 0; intento < 100; ++intento) {
      t_celda& c = t[rnd.Random(uint32_t(F))][rnd.Random(uint32_t(C))];
      if (c.marca != MARCA_NINGUNA || c.tipo == TIPO_OBSTACULO) continue;
      if (DistanciaHex(c.x, c.y, origen->x, origen->y) < 4 || DistanciaHex(c.x, c.y, destino->x, destino->y) < 4)
        continue;
      c.marca = MARCA_ENEMIGO;
      enemigos.push_back(&c);
      break;
    }
  }
  // Zones wait until all enemies are placed, because a lethality mark would make a cell
  // unavailable to a later enemy.
  if (p.zonas_ataque) {
    for (t_celda* e : enemigos) {
      const double letalidad = 30 + rnd.Random(61);
      for (int32_t y = std::max(0, e->y - 2); y <= std::min(F - 1, e->y + 2); ++y)
        for (int32_t x = std::max(0, e->x - 2); x <= std::min(C - 1, e->x + 2); ++x) {
          t_celda& c = t[y][x];
          const int32_t d = DistanciaHex(e->x, e->y, x, y);
          // Skips the enemy's own cell, the corners of the square beyond distance 2, and cells
          // with another mark, such as a second enemy.
          if (d < 1 || d > 2 || (c.marca != MARCA_NINGUNA && c.marca != MARCA_LETALIDAD)) continue;
          // A lethality of 75 gives 75 at distance 1 and 38 at distance 2.
          const double valor = d == 1 ? letalidad : std::round(letalidad / 2);
          c.marca = MARCA_LETALIDAD;
          // Where zones overlap the higher lethality stays, whichever enemy is handled first.
          c.letalidad = std::max(c.letalidad, valor);
        }
    }
  }
  return t;
}
