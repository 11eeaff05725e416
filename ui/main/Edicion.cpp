// Editing the map: the paint style and its sample, writing cells with the mouse, the whole-map
// commands and the attack zone of a placed enemy.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <algorithm>

#include "drawing/ColoresMapa.h"
#include "model/Formato.h"
#include "ui/main/FrmMapaKOLV.h"
#include "model/Numeros.h"

namespace {

// Turns the editing controls into changes of the map. The radio buttons and sliders set a paint
// style in CeldaMuestra_, and ColocarCelda reads the same controls to fill a cell of doc_.mapa, so
// a handler calls PaintCellMuestra for the screen and ColocarCelda for the data. Cells are written
// between EmpezarCambioCeldas and TerminarCambioCeldas, which makes a stroke or a whole-map fill
// one undo step; clearing and resizing register the state taken beforehand instead. Placing an
// enemy can also stamp the attack zone, for which OrientarPlantilla derives plantilla from
// plantilla_sur and MarcarZonaAtaque lays it over the map.
void DesmarcarRadio(QRadioButton* r) {
  // Qt ignores setChecked(false) on the checked button of an auto-exclusive group, so exclusivity
  // is lifted for the call and then restored.
  r->setAutoExclusive(false);
  r->setChecked(false);
  r->setAutoExclusive(true);
}

// Only stores the three values; callers follow it with PintarMuestra to show them.
void Estilo(TCeldaMuestra* m, TColor relleno, TColor pluma, int ancho) {
  m->BrushColor = relleno;
  m->PenColor = pluma;
  m->PenWidth = ancho;
}

// Compares with 0 and not with 1 because in C++ -1 % 2 is -1; MarcarZonaAtaque passes columns that
// may be negative.
bool Impar(int64_t n) { return n % 2 != 0; }

constexpr const char* TEXTO_MODO_INFO = "En Modo Info no se puede editar el mapa";
constexpr const char* TEXTO_YA_HAY_ORIGEN = "Ya hay una celda ORIGEN definida";
constexpr const char* TEXTO_YA_HAY_DESTINO = "Ya hay una celda DESTINO definida";

}  // namespace

// Positions are shown zero-based, column first: column 4 of row 7 starts with "[4,7]". A terrain
// or mark outside the cases adds no text, and the lethality appears only for an impact mark.
std::string TextoInfoCelda(const t_celda& c) {
  std::string t = "[" + std::to_string(c.x) + "," + std::to_string(c.y) + "] ";
  switch (c.tipo) {
    case TIPO_AGUA: t += " AGUA"; break;
    case TIPO_NORMAL: t += " NORMAL (TIERRA)"; break;
    case TIPO_BOSQUE: t += " BOSQUE"; break;
    case TIPO_OBSTACULO: t += " OBSTÁCULO"; break;
    default: break;
  }
  t += "  ,  Alt = " + std::to_string(c.altura);
  switch (c.marca) {
    case MARCA_ORIGEN: t += "  ,  [Punto de ORIGEN de Unidad]"; break;
    case MARCA_DESTINO: t += "  ,  [Punto de DESTINO]"; break;
    case MARCA_ENEMIGO: t += "  ,  [ENEMIGO]"; break;
    case MARCA_LETALIDAD: t += "  ,  [IMPACTO ARMA (" + FormatoGeneral(c.letalidad, 15) + ")]"; break;
    default: break;
  }
  t += "  |  (d0=" + FormatoGeneral(c.coste_salud, 2) + "-r0=" + FormatoGeneral(c.coste_recursos, 2) + ")";
  return t;
}

// --- paint style ---

void TfrmMapaKOLV::DesmarcarUnidades() {
  for (QRadioButton* r : {rbtnSituacionEnemigo_, rbtnLetalidad_, rbtnCIADestino_, rbtnCIAOrigen_}) DesmarcarRadio(r);
}

// Starts the terrain at height 0 and clears the unit buttons, so the next cell painted carries no
// mark until a unit is chosen again. It also enables the height and unit controls that an obstacle
// disables.
void TfrmMapaKOLV::TerrenoElegido(uint8_t tipo) {
  const TColor relleno = ColorTerreno(tipo, 0);
  Estilo(CeldaMuestra_, relleno, clGray, 1);
  PintarMuestra();
  trAltura_->setEnabled(true);
  lblAltura_->setEnabled(true);
  trAltura_->setValue(0);
  DesmarcarUnidades();
  grbxUnidadesBatalla_->setEnabled(true);
  // Kept apart from the sample because choosing an enemy, origin or destination later reuses this
  // fill under its own thick border.
  color_muestra = relleno;
  lblLetalidad_->setText("[ ]");
}

void TfrmMapaKOLV::rbtnCeldaNormalClick() { TerrenoElegido(TIPO_NORMAL); }
void TfrmMapaKOLV::rbtnCeldaAguaClick() { TerrenoElegido(TIPO_AGUA); }
void TfrmMapaKOLV::rbtnCeldaBosqueClick() { TerrenoElegido(TIPO_BOSQUE); }

// An obstacle takes neither height nor unit: with the slider at 0 and the unit buttons cleared,
// ColocarCelda writes height 0 and MARCA_NINGUNA.
void TfrmMapaKOLV::rbtnCeldaOBSTACULOClick() {
  Estilo(CeldaMuestra_, clBlack, clGray, 1);
  PintarMuestra();
  trAltura_->setEnabled(false);
  lblAltura_->setEnabled(false);
  trAltura_->setValue(0);
  DesmarcarUnidades();
  // Disabled, its texts show greyed by the platform's own palette.
  grbxUnidadesBatalla_->setEnabled(false);
  lblLetalidad_->setText("[ ]");
}

void TfrmMapaKOLV::rbtnSituacionEnemigoClick() {
  Estilo(CeldaMuestra_, color_muestra, clRed, 4);
  PintarMuestra();
  lblLetalidad_->setText("[ ]");
  if (chkMarcarZonaAtaque_->isChecked()) rbtn_dir_S_->setChecked(true);
}

void TfrmMapaKOLV::rbtnCIAOrigenClick() {
  Estilo(CeldaMuestra_, color_muestra, clBlack, 4);
  PintarMuestra();
  lblLetalidad_->setText("[ ]");
}

void TfrmMapaKOLV::rbtnCIADestinoClick() {
  Estilo(CeldaMuestra_, color_muestra, clYellow, 4);
  PintarMuestra();
  lblLetalidad_->setText("[ ]");
}

// Replaces the terrain fill in the sample but leaves color_muestra alone, so choosing a unit
// afterwards brings the terrain colour back.
void TfrmMapaKOLV::rbtnLetalidadClick() {
  const int v = trLetalidad_->value();
  CeldaMuestra_->BrushColor = ColorLetalidad(v);
  lblLetalidad_->setText(QString("[%1]").arg(v));
  CeldaMuestra_->PenColor = clGray;
  CeldaMuestra_->PenWidth = 1;
  PintarMuestra();
}

void TfrmMapaKOLV::trAlturaChange() {
  // The slider holds the height with its sign reversed: a value of -3 is height 3. ColocarCelda
  // makes the same change of sign, and both must agree or the colour would not match the stored
  // height.
  const int h = -trAltura_->value();
  if (rbtnCeldaNormal_->isChecked())
    CeldaMuestra_->BrushColor = ColorTerreno(TIPO_NORMAL, h);
  else if (rbtnCeldaAgua_->isChecked())
    CeldaMuestra_->BrushColor = ColorTerreno(TIPO_AGUA, h);
  else if (rbtnCeldaBosque_->isChecked())
    CeldaMuestra_->BrushColor = ColorTerreno(TIPO_BOSQUE, h);
  lblValAltura_->setText(QString("[%1]").arg(h));
  color_muestra = CeldaMuestra_->BrushColor;
  PintarMuestra();
}

void TfrmMapaKOLV::trLetalidadChange() {
  // Moving this slider while another style is chosen must not repaint the sample;
  // rbtnLetalidadClick reads the value when impacts are chosen.
  if (!rbtnLetalidad_->isChecked()) return;
  const int v = trLetalidad_->value();
  CeldaMuestra_->BrushColor = ColorLetalidad(v);
  lblLetalidad_->setText(QString("[%1]").arg(v));
  PintarMuestra();
}

// --- writing cells ---

uint8_t TfrmMapaKOLV::TipoElegido() const {
  // Normal terrain is also the answer when no terrain button is checked.
  if (rbtnCeldaAgua_->isChecked()) return TIPO_AGUA;
  if (rbtnCeldaBosque_->isChecked()) return TIPO_BOSQUE;
  if (rbtnCeldaOBSTACULO_->isChecked()) return TIPO_OBSTACULO;
  return TIPO_NORMAL;
}

// Writes one cell from the controls; the indices are zero-based and must lie inside the map, and a
// cell change must be open. AnotarCelda comes first because undo needs the cell as it was. With
// the slider at -4, water and origin checked, the cell gets height 4, TIPO_AGUA, MARCA_ORIGEN and
// lethality 0.
void TfrmMapaKOLV::ColocarCelda(int32_t fila, int32_t columna) {
  AnotarCelda(fila, columna);
  t_celda& c = doc_.mapa[fila][columna];
  c.x = columna;
  c.y = fila;
  c.altura = -trAltura_->value();
  c.tipo = TipoElegido();
  c.coste_salud = CosteSaludTerreno(c.tipo);
  c.coste_recursos = CosteRecursosTerreno(c.tipo);
  if (rbtnCIAOrigen_->isChecked())
    c.marca = MARCA_ORIGEN;
  else if (rbtnCIADestino_->isChecked())
    c.marca = MARCA_DESTINO;
  else if (rbtnLetalidad_->isChecked())
    c.marca = MARCA_LETALIDAD;
  else if (rbtnSituacionEnemigo_->isChecked())
    c.marca = MARCA_ENEMIGO;
  else
    c.marca = MARCA_NINGUNA;
  // Zeroed for the other styles, so painting over an impact leaves no lethality behind.
  c.letalidad = rbtnLetalidad_->isChecked() ? trLetalidad_->value() : 0;
}

void TfrmMapaKOLV::PanelMapaMouseDown(Qt::MouseButton boton, Qt::MouseButtons, Qt::KeyboardModifiers, int x, int y) {
  if (chkModoInfo_->isChecked()) return;
  const QPoint kn = MapaHEX_->ConvertCoords({x, y}, hcPixelToCell);
  // ConvertCoords counts cells from 1 and the map from 0: cell (5,3) is column 4, row 2. A
  // negative result lies before the first column or row and is dropped.
  int32_t columna = kn.x() - 1;
  int32_t fila = kn.y() - 1;
  if (columna < 0 || fila < 0) return;
  // A point past the right or bottom edge counts as the last column or row: with 30 columns,
  // column 31 becomes 29.
  columna = std::min(columna, doc_.mapa_columnas - 1);
  fila = std::min(fila, doc_.mapa_filas - 1);
  if (rbtnCIAOrigen_->isChecked()) {
    const auto o = BuscarCelda('O');
    // Keeps the origin unique while still letting its own cell be painted again. The check runs
    // before the change is opened, so a refused press leaves no undo step.
    if (o && (o->x != columna || o->y != fila)) {
      mensajes_->Mostrar(TEXTO_YA_HAY_ORIGEN);
      return;
    }
  }
  if (rbtnCIADestino_->isChecked()) {
    const auto d = BuscarCelda('D');
    if (d && (d->x != columna || d->y != fila)) {
      mensajes_->Mostrar(TEXTO_YA_HAY_DESTINO);
      return;
    }
  }
  // A press and the drag that follows it are one step of the history.
  TerminarCambioCeldas();
  EmpezarCambioCeldas("Dibujar");
  PaintCellMuestra(kn, true);
  ColocarCelda(fila, columna);
  if (rbtnSituacionEnemigo_->isChecked() && chkMarcarZonaAtaque_->isChecked()) MarcarZonaAtaque(fila, columna);
  // PanelMapaMouseUp closes the change only for the left button, so a press of another one has to
  // close it here.
  if (boton != Qt::LeftButton) TerminarCambioCeldas();
}

void TfrmMapaKOLV::PanelMapaMouseMove(Qt::MouseButtons botones, Qt::KeyboardModifiers, int x, int y) {
  const QPoint kn = MapaHEX_->ConvertCoords({x, y}, hcPixelToCell);
  int32_t columna = kn.x() - 1;
  int32_t fila = kn.y() - 1;
  if (columna < 0 || fila < 0) return;
  columna = std::min(columna, doc_.mapa_columnas - 1);
  fila = std::min(fila, doc_.mapa_filas - 1);
  const bool izquierdo = botones.testFlag(Qt::LeftButton);
  // A move without the left button means that the stroke is over, even if its release was not
  // delivered here.
  if (!izquierdo) {
    TerminarCambioCeldas();
    txtInfoCelda_->setText(QString::fromStdString(TextoInfoCelda(doc_.mapa[fila][columna])));
    txtInfoCelda_->setCursorPosition(0);
  }
  if (izquierdo && !chkModoInfo_->isChecked()) {
    // Unlike the press, the drag stops at any existing origin, so the one just placed by the press
    // is not repeated along the way.
    if (rbtnCIAOrigen_->isChecked() && BuscarCelda('O')) {
      mensajes_->Mostrar(TEXTO_YA_HAY_ORIGEN);
      return;
    }
    if (rbtnCIADestino_->isChecked() && BuscarCelda('D')) {
      mensajes_->Mostrar(TEXTO_YA_HAY_DESTINO);
      return;
    }
    // Within the part of the map in the window.
    const QRect vista = AreaMapa_->Vista();
    // Drawing stays 3 pixels inside the left and top edges and 10 inside the others: a view from 0
    // with width 500 allows 3 to 490. The inner max keeps the upper limit from falling below the
    // lower one in a tiny view, which std::clamp does not allow.
    const int xl = std::clamp(x, vista.left() + 3, std::max(vista.left() + 3, vista.left() + vista.width() - 10));
    const int yl = std::clamp(y, vista.top() + 3, std::max(vista.top() + 3, vista.top() + vista.height() - 10));
    // Usually the press has opened the change; if it was closed since, the drag opens its own so
    // that its cells can still be undone.
    if (!registro_.Abierto()) EmpezarCambioCeldas("Dibujar");
    PaintCellMuestra(MapaHEX_->ConvertCoords({xl, yl}, hcPixelToCell), true);
    ColocarCelda(fila, columna);
  }
  // Replaces the text set above, which for an unedited cell would show the marker value as its
  // height.
  if (doc_.mapa[fila][columna].altura == ALTURA_SIN_EDITAR) txtInfoCelda_->setText("VACIA");
}

void TfrmMapaKOLV::PanelMapaMouseUp(Qt::MouseButton boton, Qt::MouseButtons, Qt::KeyboardModifiers, int, int) {
  if (boton == Qt::LeftButton) TerminarCambioCeldas();
}

// --- whole-map commands ---

void TfrmMapaKOLV::btnTodoMapaIgualClick() {
  if (chkModoInfo_->isChecked()) {
    mensajes_->Mostrar(TEXTO_MODO_INFO);
    return;
  }
  if (rbtnCIAOrigen_->isChecked()) {
    mensajes_->Mostrar("Solo puede haber una Celda ORIGEN");
    return;
  }
  if (rbtnCIADestino_->isChecked()) {
    mensajes_->Mostrar("Solo puede haber una Celda DESTINO");
    return;
  }
  // Origin and destination were refused above because the fill would repeat them in each cell.
  // Cells are drawn without refreshing, and the map is refreshed once after the loop.
  EmpezarCambioCeldas("Todo Mapa Igual");
  for (int32_t i = 0; i < doc_.mapa_filas; ++i) {
    for (int32_t j = 0; j < doc_.mapa_columnas; ++j) {
      PaintCellMuestra({j + 1, i + 1}, false);
      ColocarCelda(i, j);
    }
  }
  TerminarCambioCeldas();
  MapaHEX_->RefreshMap();
}

void TfrmMapaKOLV::btnLimpiarMapaClick() {
  if (chkModoInfo_->isChecked()) {
    mensajes_->Mostrar(TEXTO_MODO_INFO);
    return;
  }
  if (!ConfirmarDescarte()) return;
  t_estado_mapa antes = EstadoMapa();
  LimpiarMapa();
  RegistrarCambioMapa("LIMPIAR MAPA", std::move(antes));
}

void TfrmMapaKOLV::btnRedimensionarMapaClick() {
  if (!ConfirmarDescarte()) return;
  // Taken before the size changes, since undo has to return to the old grid. If no size button is
  // checked, the map keeps its size and is only emptied.
  t_estado_mapa antes = EstadoMapa();
  for (const t_tamano_mapa& t : TamanosMapa()) {
    if (t.boton->isChecked()) {
      doc_.mapa_filas = doc_.mapa_columnas = t.lado;
      doc_.radio_hex = t.radio;
    }
  }
  PrepararMapa();
  TextoDimensiones();
  RegistrarCambioMapa("Limpiar y Redimensionar Mapa", std::move(antes));
}

// --- attack zone ---

bool TfrmMapaKOLV::PonerPlantilla(const t_tablero& leida) {
  int32_t fe = -1, ce = -1;
  for (int32_t i = 0; i < static_cast<int32_t>(leida.size()); ++i)
    for (int32_t j = 0; j < static_cast<int32_t>(leida[i].size()); ++j)
      if (leida[i][j].marca == MARCA_ENEMIGO) {
        fe = i;
        ce = j;
      }
  return PonerPlantilla(leida, fe, ce);
}

bool TfrmMapaKOLV::PonerPlantilla(const t_tablero& leida, int32_t fila_enemigo, int32_t columna_enemigo) {
  doc_.plantilla_filas = static_cast<int32_t>(leida.size());
  doc_.plantilla_columnas = doc_.plantilla_filas ? static_cast<int32_t>(leida[0].size()) : 0;
  doc_.plantilla = leida;
  doc_.plantilla_fila_enemigo = fila_enemigo;
  doc_.plantilla_columna_enemigo = columna_enemigo;
  // One missing coordinate makes both -1, the value for which MarcarZonaAtaque does nothing.
  if (fila_enemigo < 0 || columna_enemigo < 0) {
    doc_.plantilla_fila_enemigo = doc_.plantilla_columna_enemigo = -1;
    return false;
  }
  doc_.plantilla_sur = doc_.plantilla;
  return true;
}

// Starts from plantilla_sur each time, so successive turns do not add up. 'N' is a half turn: in a
// 5 x 7 template, cell (1,2) goes to (3,4). 'E' moves row 3 to row 4 and drops row 4, which has no
// place below. The enemy position follows its cell.
void TfrmMapaKOLV::OrientarPlantilla(char orientacion) {
  // The size of the template as loaded: a rejected template leaves plantilla_sur as it was.
  const int32_t R = static_cast<int32_t>(doc_.plantilla_sur.size());
  const int32_t C = R ? static_cast<int32_t>(doc_.plantilla_sur[0].size()) : 0;
  doc_.plantilla = NuevoTablero(R, C);
  for (int32_t i = 0; i < R; ++i) {
    for (int32_t j = 0; j < C; ++j) {
      int32_t fi = i, cj = j;
      if (orientacion == 'N') {
        fi = R - 1 - i;
        cj = C - 1 - j;
      } else if (orientacion == 'E') {  // south-east: one row down
        if (i > R - 2) continue;
        fi = i + 1;
      }
      doc_.plantilla[fi][cj] = doc_.plantilla_sur[i][j];
      if (doc_.plantilla_sur[i][j].marca == MARCA_ENEMIGO) {
        doc_.plantilla_fila_enemigo = fi;
        doc_.plantilla_columna_enemigo = cj;
      }
    }
  }
}

void TfrmMapaKOLV::rbtn_dir_SClick() { OrientarPlantilla('S'); }
void TfrmMapaKOLV::rbtn_dir_NClick() { OrientarPlantilla('N'); }
void TfrmMapaKOLV::rbtn_dir_SEClick() { OrientarPlantilla('E'); }

// Lays the template so that its enemy falls on the given cell, and needs an open cell change
// because it calls AnotarCelda. Without a template enemy there is no reference point and it
// returns.
void TfrmMapaKOLV::MarcarZonaAtaque(int32_t fila, int32_t columna) {
  const int32_t ef = doc_.plantilla_fila_enemigo;
  const int32_t ec = doc_.plantilla_columna_enemigo;
  if (ef == -1 || ec == -1) return;
  for (int32_t i = 0; i < static_cast<int32_t>(doc_.plantilla.size()); ++i) {
    for (int32_t j = 0; j < static_cast<int32_t>(doc_.plantilla[i].size()); ++j) {
      const int64_t tc = int64_t(columna) + j - ec;
      int64_t tf = int64_t(fila) + i - ef;
      // Neighbouring columns of a hex grid are offset by half a cell, so moving the template
      // between odd and even columns needs a row correction. With ec = 3 and columna = 4, a cell
      // landing in column 5 goes up one row; with ec = 2 and columna = 5, one landing in column 6
      // goes down one. Equal parities need none.
      if (Impar(ec) && !Impar(columna) && Impar(tc)) tf -= 1;
      if (!Impar(ec) && Impar(columna) && !Impar(tc)) tf += 1;
      if (tf < 0 || tf >= doc_.mapa_filas || tc < 0 || tc >= doc_.mapa_columnas) continue;
      const t_celda& p = doc_.plantilla[i][j];
      // Written as a negation so that a NaN lethality is skipped too.
      if (p.altura == ALTURA_SIN_EDITAR || !(p.letalidad >= 1)) continue;
      const int32_t f = static_cast<int32_t>(tf), c = static_cast<int32_t>(tc);
      // Obstacles keep their cell unchanged inside the zone. Elsewhere only mark, lethality and
      // position are written, so terrain and height stay.
      if (doc_.mapa[f][c].tipo == TIPO_OBSTACULO) continue;
      DibujarImpacto(f, c, static_cast<float>(p.letalidad));
      AnotarCelda(f, c);
      t_celda& t = doc_.mapa[f][c];
      t.marca = MARCA_LETALIDAD;
      t.letalidad = p.letalidad;
      // The editor writes the position of every cell it edits, an empty one included.
      t.x = c;
      t.y = f;
    }
  }
  // Comes after the impacts, which may have been painted over units already drawn.
  DibujarUnidades();
  MapaHEX_->RefreshMap();
}
