// The analysis marks over the map (cells hidden from the enemies, natural obstacles, acquisition
// areas) and the loading of the attack zone template. The marks live in the picture only.
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>

#include "model/Analisis.h"
#include "ui/comun/ConfiguracionPrograma.h"
#include "ui/main/FrmMapaKOLV.h"
#include "model/PlantillaZona.h"

namespace {

constexpr const char* TITULO_PLANTILLA =
    "Seleccione un Fichero con la Plantilla de Zona de Ataque (Frente SUR) para Cargar";

// Document positions count rows and columns from 0, while the hex map takes the column first and
// counts from 1: row 0, column 4 becomes (5, 1).
QPoint CeldaHex(const t_posicion& p) { return {p.columna + 1, p.fila + 1}; }

}  // namespace

t_dialogo_fichero TfrmMapaKOLV::dlgAbrirPlantilla() {
  t_dialogo_fichero d = dlgAbrirMapa();
  d.titulo = TITULO_PLANTILLA;
  return d;
}

// --- the attack zone template ---

void TfrmMapaKOLV::chkMarcarZonaAtaqueClick() {
  // Runs on ticking and on unticking. Unticking just disables the directions; the template already
  // loaded is not touched here.
  if (!chkMarcarZonaAtaque_->isChecked()) {
    grbxDireccionEnemigo_->setEnabled(false);
    return;
  }
  t_dialogo_fichero d = dlgAbrirPlantilla();
  d.carpeta = QDir::currentPath();
  const auto elegido = Dialogos().Elegir(this, d);
  if (!elegido) return;
  grbxDireccionEnemigo_->setEnabled(true);
  CargarPlantilla(*elegido);
}

void TfrmMapaKOLV::CargarPlantilla(const QString& nombre) {
  // Read whole before anything changes: a file that cannot be read leaves the template as it was.
  const t_plantilla_zona leida = LeerPlantillaZona(nombre.toStdString());
  if (PonerPlantilla(leida.celdas, leida.fila_enemigo, leida.columna_enemigo)) {
    Mensajes().Mostrar("Plantilla cargada correctamente");
    return;
  }
  Mensajes().Mostrar("Plantilla Errónea. Posición de Enemigo no definida");
  // Unticking fires the box's toggled signal, so chkMarcarZonaAtaqueClick runs again, takes its
  // unticked branch and opens no dialog.
  chkMarcarZonaAtaque_->setChecked(false);
  grbxDireccionEnemigo_->setEnabled(false);
}

// --- the marks ---

void TfrmMapaKOLV::btnMarcarVOEnemigosClick() {
  // The enemies are gathered anew before the list is tested, since the map may have been edited
  // since the last use.
  ReunirEnemigos();
  if (doc_.enemigos_mapa.empty()) {
    Mensajes().Mostrar("No hay Enemigos definidos");
    return;
  }
  MarcarOcultas();
  Mensajes().Mostrar("Celdas ocultas a los enemigos marcadas. Distancia de Adquisición = " +
                     std::to_string(Configuracion().capacidad_adquisicion_enemigos) + " celdas");
}

void TfrmMapaKOLV::MarcarOcultas() {
  // The hatch lines go over the cell as it looks, its outline drawn again with its own pen.
  for (const t_posicion& p : CeldasOcultas(doc_.mapa, doc_.enemigos_mapa, Configuracion())) {
    const QPoint celda = CeldaHex(p);
    // Read before painting, because PaintCell needs the outline's pen passed back to it.
    const THexCellStyle e = MapaHEX_->GetCellStyle(celda.x(), celda.y());
    MapaHEX_->PaintCell(clBlack, bsDiagCross, celda, e.PenStyle, e.PenColor, e.PenWidth, true, false);
  }
  MapaHEX_->RefreshMap();
}

void TfrmMapaKOLV::btnMarcarObstaculosNatClick() {
  for (const t_borde& b : BordesObstaculo(doc_.mapa, Configuracion())) {
    THexEdges bordes{};
    // Sides count from 1, so side 1 fills bordes[0]; a side of 0 would index far outside the
    // array. The other edges stay zeroed by the initialiser.
    bordes[std::size_t(b.lado - 1)] = {clBlack, 3};
    MapaHEX_->PaintCellEdges(CeldaHex({b.fila, b.columna}), bordes, false);
  }
  MapaHEX_->RefreshMap();
  Mensajes().Mostrar("Obstáculos Naturales (Diferencia de Altura > " +
                     std::to_string(Configuracion().maxima_diferencia_altura) + ") Marcados");
}

// The mark of the centre cell picks the colour: yellow for the origin, red for an enemy. A centre
// with another mark paints nothing.
void TfrmMapaKOLV::MarcarArea(const t_celda& centro, int32_t radio) {
  TColor color;
  if (centro.marca == MARCA_ORIGEN)
    color = clYellow;
  else if (centro.marca == MARCA_ENEMIGO)
    color = clRed;
  else
    return;
  // The positions index the map without a check here, so CeldasArea is given the map's size and
  // must stay inside it.
  for (const t_posicion& p : CeldasArea(centro.x, centro.y, radio, doc_.mapa_filas, doc_.mapa_columnas)) {
    // Cells not yet edited keep their look, leaving gaps in the area.
    if (doc_.mapa[std::size_t(p.fila)][std::size_t(p.columna)].altura == ALTURA_SIN_EDITAR) continue;
    MapaHEX_->PaintCell(color, bsCross, CeldaHex(p), psSolid, clGray, 1, true, false);
  }
  MapaHEX_->RefreshMap();
}

void TfrmMapaKOLV::btnMostrarAreaCAClick() {
  const auto origen = BuscarCelda('O');
  ReunirEnemigos();
  const t_configuracion& cfg = Configuracion();
  // The unit's area goes first, so an enemy's area is painted later where the two overlap. Without
  // an origin just the enemies' areas are drawn.
  if (origen) MarcarArea(*origen, cfg.capacidad_adquisicion_unidad);
  for (const t_celda& e : doc_.enemigos_mapa) MarcarArea(e, cfg.capacidad_adquisicion_enemigos);
  Mensajes().Mostrar(
      "Áreas de Capacidad de Adquisición Marcadas:\nCA Unidad = " + std::to_string(cfg.capacidad_adquisicion_unidad) +
      " celdas" + "\n" + "CA Enemigo = " + std::to_string(cfg.capacidad_adquisicion_enemigos) + " celdas");
}

// Redrawing the map from the document is enough, as the marks were never stored in it.
void TfrmMapaKOLV::btnLimpiarMarcasMapaClick() { RedibujarMapa(); }
