/*
 * Draws a hexagon map into a bitmap that may cover only a zone of it, and keeps enough notes to
 * draw any other zone later. Setters lead through Rebuild to a plain or image background, which
 * erases painted cells; PaintCell and PaintCellEdges then draw on top and note what they drew,
 * numbered by FOrden. When the zone or the radius changes, DibujarFondo lays the background and
 * RepetirPintado replays those notes in number order. FMapBitmap and FZona describe the same
 * rectangle and have to change together.
 */
#include "render/Hexmap.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <algorithm>
#include <optional>
#include <stdexcept>

#include "model/Fichero.h"

namespace {

// Where the edges of a cell and its raised edge are drawn: one pixel inside the outline.
struct PuntosBorde {
  // Clockwise from the bottom left vertex, so that neighbouring fields are the two ends of one
  // side.
  QPoint so_ini, no_ini, n_ini, ne_ini, se_ini, s_ini;
};

// The left and right vertices lie at the height of the centre and move only sideways; the other
// four move one pixel on both axes, so (15, 0) at the top left becomes (16, 1).
PuntosBorde BordeInterior(const std::array<QPoint, 6>& v) {
  return {QPoint(v[4].x() + 1, v[4].y() - 1), QPoint(v[5].x() + 1, v[5].y()), QPoint(v[0].x() + 1, v[0].y() + 1),
          QPoint(v[1].x() - 1, v[1].y() + 1), QPoint(v[2].x() - 1, v[2].y()), QPoint(v[3].x() - 1, v[3].y() - 1)};
}

bool HayAplicacionGrafica() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr; }

}  // namespace

// ---------------------------------------------------------------------------------------------
// THexMapRenderer

THexMapRenderer::THexMapRenderer() {
  // Drawing the background reads no cell style, so the table can get its size afterwards.
  Rebuild();
  ResizeCellStyles(FHexColumns, FHexRows);
}

QFont THexMapRenderer::LabelFont() {
  QFont fuente(QStringLiteral("Sans Serif"));
  fuente.setStyleHint(QFont::SansSerif);
  fuente.setPixelSize(11);
  // Plain pixels: the same label reads the same on every screen and in every rendering.
  fuente.setStyleStrategy(QFont::NoAntialias);
  return fuente;
}

// Measuring and drawing text needs a QGuiApplication. Callers check before they touch the geometry
// or the bitmap, so the exception leaves those two as they were.
void THexMapRenderer::CheckLabelFont() const {
  if (!HayAplicacionGrafica()) throw std::logic_error("Las etiquetas del mapa hexagonal necesitan una QGuiApplication");
}

// The argument is true after painting cells or RefreshMap and false after a changed property.
// LimitarZona and SetVista redraw the bitmap without calling this.
void THexMapRenderer::Repaint(bool inmediato) {
  if (OnRepaint) OnRepaint(inmediato);
}

// Both branches return at once while FUseSavedMap is set, so a setter then stores its value and
// leaves the picture alone.
void THexMapRenderer::Rebuild() {
  if (FNoMapImage)
    DrawPlainMap();
  else
    DrawImageMap();
}

// --- properties ---

void THexMapRenderer::SetUseSavedMap(bool valor) {
  if (valor == FUseSavedMap) return;
  // The bitmap is not redrawn in either direction; values stored while the flag was on show at the
  // next rebuild.
  FUseSavedMap = valor;
  Repaint(false);
}

void THexMapRenderer::SetMapGridOn(bool valor) {
  if (valor == FMapGridOn) return;
  FMapGridOn = valor;
  // As with the other setters that rebuild, cells painted so far vanish from the picture, while
  // their styles stay in the table.
  Rebuild();
  Repaint(false);
}

void THexMapRenderer::SetMapImageName(const QString& valor) {
  if (valor == FMapImageName) return;
  FMapImageName = valor;
  // In plain mode the name is only kept; SetNoMapImage(false) loads the file when the image is
  // wanted.
  if (!FNoMapImage && !FUseSavedMap) {
    LoadImageBitmap();
    DrawImageMap();
    Repaint(false);
  }
}

void THexMapRenderer::SetNoMapImage(bool valor) {
  if (valor == FNoMapImage) return;
  FNoMapImage = valor;
  if (!valor) {
    // The image has to be loaded first, since DrawImageMap takes both the bitmap size and the grid
    // from it.
    LoadImageBitmap();
    DrawImageMap();
  } else {
    DrawPlainMap();
  }
  Repaint(false);
}

void THexMapRenderer::SetHexColumns(int valor) {
  if (valor == FHexColumns) return;
  FHexColumns = valor;
  // The table is resized before the rebuild. In image mode the rebuild then replaces the column
  // and row counts with those that fit the image, while the table keeps the size given here, so
  // grid and table can differ.
  ResizeCellStyles(FHexColumns, FHexRows);
  Rebuild();
  Repaint(false);
}

void THexMapRenderer::SetHexRows(int valor) {
  if (valor == FHexRows) return;
  FHexRows = valor;
  ResizeCellStyles(FHexColumns, FHexRows);
  Rebuild();
  Repaint(false);
}

void THexMapRenderer::SetHexRadius(int valor) {
  if (valor == FGeometria.r) return;
  // The rebuild forgets painted edges and layers; CambiarRadioConservando is the way to change the
  // radius and keep them.
  FGeometria = GeometriaHex::DeRadio(valor);
  Rebuild();
  Repaint(false);
}

void THexMapRenderer::SetHexShowLabels(bool valor) {
  if (valor == FHexShowLabels) return;
  FHexShowLabels = valor;
  Rebuild();
  Repaint(false);
}

void THexMapRenderer::SetHex3d(bool valor) {
  if (valor == FHex3d) return;
  FHex3d = valor;
  Rebuild();
  Repaint(false);
}

void THexMapRenderer::SetHexColor(TColor valor) {
  if (valor == FHexColor) return;
  FHexColor = valor;
  Rebuild();
  Repaint(false);
}

void THexMapRenderer::SetBackColor(TColor valor) {
  if (valor == FBackColor) return;
  FBackColor = valor;
  Rebuild();
  Repaint(false);
}

void THexMapRenderer::SetLineColor(TColor valor) {
  if (valor == FLineColor) return;
  FLineColor = valor;
  Rebuild();
  Repaint(false);
}

// --- style table ---

void THexMapRenderer::ResizeCellStyles(int columnas, int filas) {
  columnas = std::max(columnas, 0);
  filas = std::max(filas, 0);
  std::vector<THexCellStyle> nuevos(static_cast<size_t>(columnas) * static_cast<size_t>(filas));
  // The block common to both sizes is copied row by row. The old width is still needed to find the
  // old cells, so the size fields change only at the end.
  const int comunes_c = std::min(columnas, FEstilosColumnas), comunes_f = std::min(filas, FEstilosFilas);
  for (int n = 0; n < comunes_f; ++n)
    for (int c = 0; c < comunes_c; ++c)
      nuevos[static_cast<size_t>(n) * columnas + c] = FCellStyles[static_cast<size_t>(n) * FEstilosColumnas + c];
  FCellStyles = std::move(nuevos);
  // Number 0 marks the kept styles as not painted since the last rebuild, so they are not
  // replayed. Edges and layers are keyed by table index, which means another cell once the width
  // changes: (1, 2) is index 10 in a table 10 wide and 12 in one 12 wide.
  FOrdenEstilos.assign(FCellStyles.size(), 0);
  FBordes.clear();
  FCapas.clear();
  FEstilosColumnas = columnas;
  FEstilosFilas = filas;
}

// Null outside the table. The pointer leads into the vector, so it dies when the table is resized,
// and writing through it changes neither the picture nor the paint order.
THexCellStyle* THexMapRenderer::CellStyle(int columna, int fila) {
  const auto k = Indice(columna, fila);
  return k ? &FCellStyles[*k] : nullptr;
}

THexCellStyle THexMapRenderer::GetCellStyle(int columna, int fila) const {
  // The cast only reuses the lookup; nothing is modified, and a cell outside the table gives a
  // default style.
  const THexCellStyle* estilo = const_cast<THexMapRenderer*>(this)->CellStyle(columna, fila);
  return estilo ? *estilo : THexCellStyle{};
}

// --- geometry ---

QPoint THexMapRenderer::ConvertCoords(QPoint punto, std::uint8_t modo) const {
  switch (modo) {
    case hcCellToPixel: return FGeometria.CentroCelda(punto);
    // A pixel outside the grid gives (0, 0), whereas the opposite direction accepts cells beyond
    // the grid.
    case hcPixelToCell: return FGeometria.CeldaEnPixel(punto, FHexColumns, FHexRows);
    default: return punto;
  }
}

// --- drawing primitives ---

void THexMapRenderer::Draw3dEdge(QPainter& p, const std::array<QPoint, 6>& v, int ancho) {
  const PuntosBorde b = BordeInterior(v);
  // Light runs along the lower left, upper left and top sides, dark along the other three. The
  // dark line starts where the light one ends and finishes where it began, which closes the ring.
  const QPoint claro[] = {b.so_ini, b.no_ini, b.n_ini, b.ne_ini};
  const QPoint oscuro[] = {b.ne_ini, b.se_ini, b.s_ini, b.so_ini};
  p.setPen(PlumaQt(clWhite, psSolid, ancho));
  p.drawPolyline(claro, 4);
  p.setPen(PlumaQt(clBlack, psSolid, ancho));
  p.drawPolyline(oscuro, 4);
}

void THexMapRenderer::DrawHexagon(QPainter& p, TBrushStyle estilo_brocha, TColor color_brocha, TPenStyle estilo_pluma,
                                  TColor color_pluma, QPoint centro, bool tres_d) {
  const auto v = FGeometria.Vertices(centro);
  p.setPen(PlumaQt(color_pluma, estilo_pluma, 1));
  p.setBrush(BrochaQt(color_brocha, estilo_brocha));
  p.drawPolygon(v.data(), 6);
  if (tres_d) Draw3dEdge(p, v, 1);
}

void THexMapRenderer::DrawCellHexagon(QPainter* p, TBrushStyle estilo_brocha, TColor color_brocha,
                                      TPenStyle estilo_pluma, TColor color_pluma, int ancho_pluma, QPoint centro,
                                      bool tres_d) {
  if (p != nullptr) {
    const auto v = FGeometria.Vertices(centro);
    p->setPen(PlumaQt(color_pluma, estilo_pluma, ancho_pluma));
    p->setBrush(BrochaQt(color_brocha, estilo_brocha));
    p->drawPolygon(v.data(), 6);
    // The raised edge takes the width of the outline, unlike in the background, where both are one
    // pixel.
    if (tres_d) Draw3dEdge(*p, v, ancho_pluma);
  }
}

// The limits are those of the style table, not of the visible grid. Rows follow one another: in a
// table 10 wide, cell (3, 2) is 1 * 10 + 2 = 12.
std::optional<std::size_t> THexMapRenderer::Indice(int columna, int fila) const {
  if (columna < 1 || fila < 1 || columna > FEstilosColumnas || fila > FEstilosFilas) return std::nullopt;
  return static_cast<std::size_t>(fila - 1) * FEstilosColumnas + (columna - 1);
}

void THexMapRenderer::DrawHexEdges(QPainter& p, QPoint centro, const THexEdges& bordes) {
  const PuntosBorde b = BordeInterior(FGeometria.Vertices(centro));
  struct Tramo {
    int borde;
    QPoint desde, hasta;
  };
  // The numbers are positions in THexEdges, which starts at the upper left side and goes
  // clockwise. Drawing starts one side earlier, at the lower left, and this order decides which
  // colour a shared corner ends up with.
  const Tramo tramos[] = {{5, b.so_ini, b.no_ini}, {0, b.no_ini, b.n_ini}, {1, b.n_ini, b.ne_ini},
                          {2, b.ne_ini, b.se_ini}, {3, b.se_ini, b.s_ini}, {4, b.s_ini, b.so_ini}};
  for (const Tramo& t : tramos) {
    const THexEdge& borde = bordes[t.borde];
    if (borde.Width <= 0) continue;
    QPen pluma = PlumaQt(borde.Color, psSolid, borde.Width);
    // Both ends drawn, so that a later edge covers the corner it shares with an earlier one.
    if (borde.Width == 1) pluma.setCapStyle(Qt::SquareCap);
    p.setPen(pluma);
    p.drawLine(t.desde, t.hasta);
  }
}

// An open line has no fill, so the background image stays visible inside the cell.
void THexMapRenderer::DrawHexOutline(QPainter& p, TPenStyle estilo_pluma, TColor color_pluma, QPoint centro,
                                     bool tres_d) {
  const auto v = FGeometria.Vertices(centro);
  p.setPen(PlumaQt(color_pluma, estilo_pluma, 1));
  p.drawPolyline(v.data(), 6);
  if (tres_d) Draw3dEdge(p, v, 1);
}

void THexMapRenderer::DrawLabel(QPainter& p, QPoint celda, QPoint centro, TColor fondo) {
  // At least two digits each: column 3, row 12 reads 0312. The box ends at the height of the
  // centre, so the text lies in the upper half of the cell.
  const QString texto = QString::asprintf("%.2d%.2d", celda.x(), celda.y());
  p.setFont(LabelFont());
  const QFontMetrics medidas = p.fontMetrics();
  const int ancho = medidas.horizontalAdvance(texto), alto = medidas.height();
  const QRect caja(centro.x() - ancho / 2, centro.y() - alto, ancho, alto);
  p.fillRect(caja, ColorQt(fondo));
  p.setPen(ColorQt(clBlack));
  p.drawText(caja, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, texto);
}

// --- rebuilds and zones ---

QRect THexMapRenderer::ZonaPara(QSize mapa, QRect vista) const {
  // Small maps, and all maps while the zone is not limited, are drawn whole. Otherwise the zone is
  // the view plus a quarter of its size on each side, cut to the map: a view of 800 × 600 far from
  // the borders gives 1200 × 900. A view outside the map gives an empty zone.
  const QRect todo(QPoint(0, 0), mapa);
  if (!FLimitarZona || int64_t{mapa.width()} * mapa.height() <= PIXELES_ZONA_COMPLETA) return todo;
  // Until the view is known, the corner a scroll area shows first.
  const QRect v = vista.isEmpty() ? QRect(0, 0, 1024, 1024) : vista;
  // A margin, so that small scrolls find the cells already drawn.
  const int mx = std::max(v.width() / 4, 32), my = std::max(v.height() / 4, 32);
  return v.adjusted(-mx, -my, mx, my) & todo;
}

bool THexMapRenderer::EnZona(QPoint centro, int ancho) const {
  // Compares the box around the hexagon, widened by the pen and two spare pixels, with the zone.
  // It may accept a cell that only comes close, which is harmless because the painter clips.
  const int a = std::max(ancho, 1) + 2;
  const int64_t x = centro.x(), y = centro.y(), rx = FGeometria.r + a, ry = FGeometria.h + a;
  return x + rx >= FZona.left() && x - rx <= FZona.right() && y + ry >= FZona.top() && y - ry <= FZona.bottom();
}

void THexMapRenderer::NewMapBitmap(QSize tamano) {
  // An empty zone gives a null image, which the drawing methods skip. The limit of 2^29 pixels is
  // 2 GiB at four bytes each.
  const auto reservar = [](QRect zona) {
    QImage nuevo;
    if (zona.isEmpty()) return nuevo;
    // Every map of at most a million cells fits at the usual radii; beyond that the bitmap alone
    // would take gigabytes.
    constexpr int64_t MAXIMO_PIXELES = int64_t{1} << 29;
    if (int64_t{zona.width()} * zona.height() <= MAXIMO_PIXELES) nuevo = QImage(zona.size(), QImage::Format_RGB32);
    if (nuevo.isNull())
      throw ErrorES("No hay memoria suficiente para un mapa de " + std::to_string(zona.width()) + " × " +
                    std::to_string(zona.height()) + " píxeles");
    return nuevo;
  };
  QRect zona = ZonaPara(tamano, FVista);
  // If the allocation throws, neither field has been assigned yet and the old bitmap still matches
  // its zone.
  FMapBitmap = reservar(zona);
  FZona = zona;
  if (tamano != FSize) {
    FSize = tamano;
    // The owner may scroll in answer: the view it gives is taken once the picture is whole.
    const QRect vista = FVista;
    // While this is set, SetVista only notes the view. Redrawing from inside OnResize would run
    // before the caller has updated the grid and cleared the old notes.
    FCambiandoTamano = true;
    if (OnResize) OnResize(FSize);
    FCambiandoTamano = false;
    if (FVista != vista && (zona = ZonaPara(tamano, FVista)) != FZona) {
      FMapBitmap = reservar(zona);
      FZona = zona;
    }
  }
}

void THexMapRenderer::DibujarFondo() {
  FCeldasDibujadas = 0;
  if (FMapBitmap.isNull()) return;
  FMapBitmap.fill(ColorQt(FBackColor));
  QPainter p(&FMapBitmap);
  // Drawing uses map pixels throughout; this shift turns them into bitmap pixels when the zone
  // does not start at the corner of the map.
  if (Origen() != QPoint(0, 0)) p.translate(-Origen());
  TColor fondo_etiqueta = FBackColor;
  if (FNoMapImage) {
    // On a plain map with a grid the label box takes the fill of the hexagon and blends into it.
    if (FMapGridOn) fondo_etiqueta = FHexColor;
  } else {
    // Source copies the image pixels without blending; the usual mode returns before the grid is
    // drawn over them.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(FZona.topLeft(), FImageBitmap, FZona);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  }
  const RangoCeldas k = FGeometria.CeldasEnZona(FZona, FHexColumns, FHexRows, 2);
  for (int n = k.n0; n <= k.n1; ++n) {
    for (int c = k.c0; c <= k.c1; ++c) {
      const QPoint centro = FGeometria.CentroCelda({c, n});
      if (FMapGridOn) {
        if (FNoMapImage)
          DrawHexagon(p, bsSolid, FHexColor, psSolid, FLineColor, centro, FHex3d);
        else
          DrawHexOutline(p, psSolid, FLineColor, centro, FHex3d);
      }
      if (FHexShowLabels) DrawLabel(p, {c, n}, centro, fondo_etiqueta);
      ++FCeldasDibujadas;
    }
  }
}

// Draws again what was painted since the last rebuild. It expects a fresh background, because
// hatches and outlines would otherwise fall on top of themselves.
void THexMapRenderer::RepetirPintado() {
  if (FMapBitmap.isNull()) return;
  struct t_paso {
    int64_t orden;
    int c, n;
    const THexEdges* bordes;  // or
    const THexCellStyle* estilo;
  };
  std::vector<t_paso> pasos;
  // Wide outlines reach past their cell.
  const RangoCeldas k = FGeometria.CeldasEnZona(FZona, std::min(FHexColumns, FEstilosColumnas),
                                                std::min(FHexRows, FEstilosFilas), FGeometria.r);
  for (int n = k.n0; n <= k.n1; ++n)
    for (int c = k.c0; c <= k.c1; ++c) {
      // The block is limited to the table as well as the grid, so the index exists.
      const std::size_t i = *Indice(c, n);
      // Only numbers above FOrdenBase belong to the current picture: after a rebuild at 7, styles
      // up to 7 stay in the table but are not drawn, and the next painted cell gets 8.
      if (FOrdenEstilos[i] > FOrdenBase) pasos.push_back({FOrdenEstilos[i], c, n, nullptr, &FCellStyles[i]});
      if (!FBordes.empty())
        if (const auto b = FBordes.find(i); b != FBordes.end())
          pasos.push_back({b->second.orden, c, n, &b->second.bordes, nullptr});
      if (!FCapas.empty())
        if (const auto capas = FCapas.find(i); capas != FCapas.end())
          for (const t_capa& capa : capas->second) pasos.push_back({capa.orden, c, n, nullptr, &capa.estilo});
    }
  // Wide outlines and hatches overlap, so the original sequence has to be restored across cells.
  // Each number was handed out once, so there are no ties to settle.
  std::sort(pasos.begin(), pasos.end(), [](const t_paso& a, const t_paso& b) { return a.orden < b.orden; });
  QPainter p(&FMapBitmap);
  if (Origen() != QPoint(0, 0)) p.translate(-Origen());
  for (const t_paso& paso : pasos) {
    const QPoint centro = FGeometria.CentroCelda({paso.c, paso.n});
    if (paso.bordes) {
      DrawHexEdges(p, centro, *paso.bordes);
    } else {
      const THexCellStyle& e = *paso.estilo;
      DrawCellHexagon(&p, e.BrushStyle, e.BrushColor, e.PenStyle, e.PenColor, e.PenWidth, centro, FHex3d);
    }
    ++FCeldasDibujadas;
  }
}

void THexMapRenderer::CambiarZona(QRect zona) {
  // The old bitmap is released first, so that two are not held at once. A failed allocation leaves
  // a null image, and both drawing steps then do nothing.
  FMapBitmap = QImage();
  if (!zona.isEmpty()) FMapBitmap = QImage(zona.size(), QImage::Format_RGB32);
  FZona = zona;
  DibujarFondo();
  RepetirPintado();
}

void THexMapRenderer::LimitarZona(bool limitar) {
  if (limitar == FLimitarZona) return;
  FLimitarZona = limitar;
  // The painted cells survive, because the notes are replayed instead of the map being rebuilt.
  CambiarZona(ZonaPara(FSize, FVista));
}

void THexMapRenderer::SetVista(QRect vista) {
  // The view is noted even when it causes no redraw, because later calls to ZonaPara use it.
  FVista = vista;
  if (!FLimitarZona || FCambiandoTamano) return;
  const QRect visible = vista & QRect(QPoint(0, 0), FSize);
  // Only the part of the view inside the map counts. A view 800 wide has 200 spare pixels on each
  // side, so in a wide map a scroll of 200 finds its cells drawn and one of 201 moves the zone.
  if (visible.isEmpty() || FZona.contains(visible)) return;
  CambiarZona(ZonaPara(FSize, vista));
}

void THexMapRenderer::CambiarRadioConservando(int radio) {
  // Compared after rounding, so asking for 31 when 32 is in force does nothing.
  if (GeometriaHex::RadioValido(radio) == FGeometria.r) return;
  if (FHexShowLabels) CheckLabelFont();
  // Rebuild is avoided here because it would discard the edges and layers. Those are noted by
  // cell, not by pixel, so the replay puts them in place at the new radius.
  FGeometria = GeometriaHex::DeRadio(radio);
  if (FNoMapImage) {
    NewMapBitmap(FGeometria.TamanoMapa(FHexColumns, FHexRows));
  } else {
    // The image keeps its size, so a new radius changes how many cells fit. Painted cells that
    // fall outside the new grid are not drawn, but their notes remain.
    const TamanoRejilla rejilla = FGeometria.RejillaDeImagen(FImageBitmap.size());
    NewMapBitmap(FImageBitmap.size());
    FHexColumns = rejilla.columnas;
    FHexRows = rejilla.filas;
  }
  DibujarFondo();
  RepetirPintado();
  Repaint(false);
}

void THexMapRenderer::DrawPlainMap() {
  if (FUseSavedMap) return;
  if (FHexShowLabels) CheckLabelFont();
  NewMapBitmap(FGeometria.TamanoMapa(FHexColumns, FHexRows));
  // A rebuild erases what was painted; the style table keeps it.
  FOrdenBase = FOrden;
  // Raising FOrdenBase to the current number retires the styles painted so far; edges and layers
  // exist only for the replay, so they are dropped.
  FBordes.clear();
  FCapas.clear();
  DibujarFondo();
}

void THexMapRenderer::DrawImageMap() {
  if (FUseSavedMap) return;
  if (FHexShowLabels) CheckLabelFont();
  // The image dictates the grid: 465 × 286 pixels at radius 30 hold 10 columns and 5 rows. The
  // style table is not resized to match.
  const TamanoRejilla rejilla = FGeometria.RejillaDeImagen(FImageBitmap.size());
  NewMapBitmap(FImageBitmap.size());
  FHexColumns = rejilla.columnas;
  FHexRows = rejilla.filas;
  FOrdenBase = FOrden;
  FBordes.clear();
  FCapas.clear();
  DibujarFondo();
}

void THexMapRenderer::LoadImageBitmap() {
  const std::string nombre = FMapImageName.toStdString();
  if (FMapImageName.isEmpty()) throw ErrorES("No se ha indicado el fichero de la imagen de fondo");
  if (!QFileInfo(FMapImageName).isFile())
    throw ErrorES("No se encuentra el fichero de la imagen de fondo \"" + nombre + "\"");
  QImage imagen;
  if (!imagen.load(FMapImageName, "BMP") || imagen.isNull())
    throw ErrorES("El fichero \"" + nombre + "\" no es un mapa de bits de Windows válido");
  // Assigned last, so a failed load keeps the previous image. The format is the one the map bitmap
  // uses.
  FImageBitmap = imagen.convertToFormat(QImage::Format_RGB32);
}

// --- cell painting ---

void THexMapRenderer::PaintCell(TColor color_relleno, TBrushStyle estilo_brocha, QPoint celda, TPenStyle estilo_pluma,
                                TColor color_pluma, int ancho_pluma, bool pintar, bool refrescar) {
  if (!FMapGridOn || FUseSavedMap || !pintar) return;
  // A cell outside the table is ignored completely, without even a repaint request.
  if (CellStyle(celda.x(), celda.y()) == nullptr) return;
  const QPoint centro = FGeometria.CentroCelda(celda);
  // Outside the zone nothing is drawn, but the style is still noted below, and the cell appears
  // once the zone reaches it.
  if (!FMapBitmap.isNull() && EnZona(centro, ancho_pluma)) {
    QPainter p(&FMapBitmap);
    if (Origen() != QPoint(0, 0)) p.translate(-Origen());
    DrawCellHexagon(&p, estilo_brocha, color_relleno, estilo_pluma, color_pluma, ancho_pluma, centro, FHex3d);
    ++FCeldasDibujadas;
  }
  // The style goes to the cell under the centre: a cell of the grid is under its own centre.
  const bool en_rejilla = celda.x() >= 1 && celda.y() >= 1 && celda.x() <= FHexColumns && celda.y() <= FHexRows;
  // A cell inside the table but beyond the grid becomes (0, 0) here, so its style is not noted.
  const QPoint bajo = en_rejilla ? celda : FGeometria.CeldaEnPixel(centro, FHexColumns, FHexRows);
  if (const auto i = Indice(bajo.x(), bajo.y())) {
    if (estilo_brocha == bsSolid) {
      // A solid fill hides what the cell showed.
      FBordes.erase(*i);
      FCapas.erase(*i);
    } else if (FOrdenEstilos[*i] > FOrdenBase) {
      // A fill that is not solid lets the earlier painting show, so the style being replaced
      // becomes a layer with its own number. Solid at 1, then hatches at 2 and 3, leave layers 1
      // and 2 and the current style 3.
      std::vector<t_capa>& capas = FCapas[*i];
      // Hatch upon hatch: the few last ones are what can still be told apart.
      if (capas.size() >= 8) capas.erase(capas.begin());
      capas.push_back({FOrdenEstilos[*i], FCellStyles[*i]});
    }
    // This must follow the layer step, which still reads the old style and its number.
    FCellStyles[*i] = {color_relleno, estilo_brocha, color_pluma, estilo_pluma, ancho_pluma};
    FOrdenEstilos[*i] = ++FOrden;
  }
  if (refrescar) Repaint(true);
}

void THexMapRenderer::PaintCellEdges(QPoint celda, const THexEdges& bordes, bool refrescar) {
  if (!FMapGridOn || FUseSavedMap) return;
  const QPoint centro = FGeometria.CentroCelda(celda);
  int ancho = 0;
  // The widest edge decides whether the zone is touched. When no width is positive, nothing is
  // drawn or noted.
  for (const THexEdge& b : bordes) ancho = std::max(ancho, b.Width);
  if (!FMapBitmap.isNull() && ancho > 0 && EnZona(centro, ancho)) {
    QPainter p(&FMapBitmap);
    if (Origen() != QPoint(0, 0)) p.translate(-Origen());
    DrawHexEdges(p, centro, bordes);
  }
  if (const auto i = Indice(celda.x(), celda.y()); i && ancho > 0) {
    t_bordes_celda& anotados = FBordes[*i];
    anotados.orden = ++FOrden;
    // A cell has one edge record: sides with a width replace their earlier values and the others
    // stay, so a top edge survives a later call that gives only the bottom one. The whole record
    // takes the newest number.
    for (std::size_t k = 0; k < bordes.size(); ++k)
      if (bordes[k].Width > 0) anotados.bordes[k] = bordes[k];
  }
  if (refrescar) Repaint(true);
}

void THexMapRenderer::PaintCellEdges(QPoint celda, TColor color_no, int ancho_no, TColor color_n, int ancho_n,
                                     TColor color_ne, int ancho_ne, TColor color_se, int ancho_se, TColor color_s,
                                     int ancho_s, TColor color_so, int ancho_so, bool refrescar) {
  // The order of this list fixes the positions that DrawHexEdges looks up.
  PaintCellEdges(celda,
                 THexEdges{THexEdge{color_no, ancho_no}, THexEdge{color_n, ancho_n}, THexEdge{color_ne, ancho_ne},
                           THexEdge{color_se, ancho_se}, THexEdge{color_s, ancho_s}, THexEdge{color_so, ancho_so}},
                 refrescar);
}

// Only asks the owner to show the bitmap again; nothing is redrawn into it.
void THexMapRenderer::RefreshMap() { Repaint(true); }
