/*
 * Draws battlefield cells, units and solution paths on a THexMapRenderer, and loads a map file
 * into such a drawing. Model positions count from 0 and renderer cells from 1, so each position is
 * shifted by one on its way to the renderer. Cells are painted one after another and a later one
 * may cover the outline of its neighbour, which is why units get a second pass at the end of a
 * load.
 */
#include "drawing/DibujoMapa.h"

#include <QBuffer>
#include <limits>

#include "drawing/ColoresMapa.h"
#include "model/Fichero.h"
#include "model/LineaVision.h"
#include "model/Mapa.h"

namespace {

THexEdges SeisBordes(TColor color, int ancho) {
  THexEdges b;
  b.fill({color, ancho});
  return b;
}

// The row is checked first because its own length bounds x.
bool DentroDelMapa(const t_celda& c, const t_tablero& mapa) {
  return c.y >= 0 && std::size_t(c.y) < mapa.size() && c.x >= 0 && std::size_t(c.x) < mapa[std::size_t(c.y)].size();
}

}  // namespace

// (0,0) gives (1,1). The largest int32_t is refused because adding 1 would overflow; the size of
// the map is not checked here.
std::optional<QPoint> CeldaHexDe(const t_celda& c) {
  constexpr int32_t maximo = std::numeric_limits<int32_t>::max();
  if (c.x < 0 || c.y < 0 || c.x == maximo || c.y == maximo) return std::nullopt;
  return QPoint(c.x + 1, c.y + 1);
}

bool EsCeldaDeUnidad(const t_celda& c) {
  return c.marca == MARCA_ORIGEN || c.marca == MARCA_DESTINO || c.marca == MARCA_ENEMIGO;
}

void DibujarCeldaMapa(THexMapRenderer& m, const t_celda& c, bool ver_imagen) {
  // This height marks a cell without a record, so it is skipped before its position is used.
  if (c.altura == ALTURA_SIN_EDITAR) return;
  const auto celda = CeldaHexDe(c);
  if (!celda) return;
  // The mark is tested before the type, so an impact cell on an obstacle is drawn as an impact.
  if (c.marca == MARCA_LETALIDAD) {
    if (ver_imagen)
      m.PaintCellEdges(*celda, SeisBordes(CONTORNO_FINO.color, CONTORNO_FINO.ancho), false);
    else
      m.PaintCell(ColorLetalidad(c.letalidad), bsSolid, *celda, psSolid, CONTORNO_FINO.color, CONTORNO_FINO.ancho, true,
                  false);
  } else if (c.tipo == TIPO_OBSTACULO) {
    m.PaintCell(clBlack, bsSolid, *celda, psSolid, CONTORNO_FINO.color, CONTORNO_FINO.ancho, !ver_imagen, false);
  } else {
    const t_contorno contorno = ContornoMarca(c.marca);
    m.PaintCell(ColorTerreno(c.tipo, c.altura), bsSolid, *celda, psSolid, contorno.color, contorno.ancho, !ver_imagen,
                false);
  }
}

void DibujarUnidadesMapa(THexMapRenderer& m, const t_tablero& mapa, bool ver_imagen) {
  for (const auto& fila : mapa)
    for (const t_celda& c : fila)
      if (EsCeldaDeUnidad(c)) DibujarCeldaMapa(m, c, ver_imagen);
}

t_lista_enemigos EnemigosDelMapa(const t_tablero& mapa) {
  t_lista_enemigos enemigos;
  for (const auto& fila : mapa)
    for (const t_celda& c : fila)
      if (c.marca == MARCA_ENEMIGO) enemigos.push_back(c);
  return enemigos;
}

TBrushStyle TramaDeCamino(int32_t dibujadas) {
  // In C++ the remainder takes the sign of the left operand, so 4 is added and the remainder taken
  // again: -1 gives -1, then 3, a forward diagonal. 5 gives 1, vertical, and 4 gives 0, the
  // default.
  switch (((dibujadas % 4) + 4) % 4) {
    case 1: return bsVertical;
    case 2: return bsHorizontal;
    case 3: return bsFDiagonal;
    default: return bsBDiagonal;
  }
}

TColor ContornoDePaso(const t_celda& paso, const t_tablero& mapa, const t_lista_enemigos& enemigos,
                      const t_configuracion& cf) {
  // Leaving here on an empty map also protects mapa.front() below.
  if (enemigos.empty() || mapa.empty()) return clBlack;
  const auto max_y = static_cast<int32_t>(mapa.size()) - 1;
  // The first row gives the width for the sight test, so the map must be rectangular.
  const auto max_x = static_cast<int32_t>(mapa.front().size()) - 1;
  for (const t_celda& enemigo : enemigos)
    if (LineaVision(paso, enemigo, mapa, max_x, max_y, cf)) return clBlack;
  return COLOR_PASO_OCULTO;
}

void DibujarCamino(THexMapRenderer& m, const t_camino& camino, int32_t dibujadas, const t_tablero& mapa,
                   const t_lista_enemigos& enemigos, const t_configuracion& cf, bool ver_imagen) {
  // One hatch serves the whole path. The loop compares i + 1 with the size, as size() - 1 would
  // wrap round on an empty path; paths of up to two cells draw nothing.
  const TBrushStyle trama = TramaDeCamino(dibujadas);
  // The two ends are the units' own cells and stay as they are.
  for (std::size_t i = 1; i + 1 < camino.size(); ++i) {
    const t_celda& c = camino[i];
    // A path of another map may leave this one: such steps have no cell to draw and no sight to test.
    if (!DentroDelMapa(c, mapa)) continue;
    const QPoint celda(c.x + 1, c.y + 1);
    const TColor contorno = ContornoDePaso(c, mapa, enemigos, cf);
    // Over an image only the edges are painted; otherwise the hatch goes on with the pen style the
    // cell already has.
    if (ver_imagen)
      m.PaintCellEdges(celda, SeisBordes(contorno, ANCHO_CONTORNO_PASO), false);
    else
      m.PaintCell(clBlack, trama, celda, m.GetCellStyle(celda.x(), celda.y()).PenStyle, contorno, ANCHO_CONTORNO_PASO,
                  true, false);
  }
}

// 12 rows give 34 and 50 give 8; counts in the gaps, such as 25, keep `actual`.
int32_t RadioPorFilas(int32_t filas, int32_t actual) {
  if (filas >= 10 && filas <= 14) return 34;
  if (filas >= 15 && filas <= 20) return 22;
  if (filas >= 30 && filas <= 35) return 12;
  if (filas >= 45 && filas <= 50) return 8;
  return actual;
}

void PrepararRejillaEditor(THexMapRenderer& m, int32_t filas, int32_t columnas, int32_t radio) {
  // Passing through 1 makes the next call a real change even when the map already has `columnas`
  // columns, if that is not 1.
  m.SetHexColumns(1);
  m.SetHexColumns(columnas);
  m.SetHexRows(filas);
  m.SetHexRadius(radio);
  m.SetHex3d(false);
  m.SetHexColor(clWhite);
  m.SetBackColor(clBtnFace);
  m.SetLineColor(clGray);
}

t_mapa_dibujado DibujarFicheroMapa(THexMapRenderer& m, const std::string& fichero, std::optional<int32_t> radio) {
  LectorMapa lector(fichero);
  t_mapa_dibujado d;
  d.filas = lector.Filas();
  d.columnas = lector.Columnas();
  d.radio = radio ? *radio : RadioPorFilas(d.filas, RADIO_INICIAL_EDITOR);
  d.mapa = NuevoTablero(d.filas, d.columnas);
  // Places that no record fills keep this height, so DibujarCeldaMapa leaves them undrawn.
  for (auto& fila : d.mapa)
    for (t_celda& c : fila) c.altura = ALTURA_SIN_EDITAR;
  // Read whole before drawing, as the editor does: a file that fails half way draws nothing.
  std::vector<std::pair<t_celda, std::pair<int32_t, int32_t>>> registros;
  t_celda c;
  int32_t f, col;
  while (lector.Siguiente(c, f, col)) registros.push_back({c, {f, col}});
  // The renderer is first touched here, after the last read that can fail.
  PrepararRejillaEditor(m, d.filas, d.columnas, d.radio);
  for (const auto& [registro, lugar] : registros) {
    // The reader's row and column choose the place in d.mapa, while the drawing uses the record's
    // own x and y. With two records for one place the later stays in d.mapa, though both are
    // painted.
    d.mapa[std::size_t(lugar.first)][std::size_t(lugar.second)] = registro;
    DibujarCeldaMapa(m, registro, false);
  }
  DibujarUnidadesMapa(m, d.mapa, false);
  return d;
}

std::string BytesPng(const QImage& imagen) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!imagen.save(&buffer, "PNG")) throw ErrorES("No se ha podido codificar la imagen como PNG");
  return bytes.toStdString();
}
