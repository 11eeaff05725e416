/*
 * Draws the loaded solutions as Fr against Fs, turns a click on a point into a row selection in
 * the main window, and computes the exact front of the map file on request. The plot keeps no
 * data: painting and hit-testing each call Datos, which reads the main window's current front and
 * selection, and lay the picture out again for the widget's present size. Changes in the main
 * window's list only ask for a repaint. The exact front is the one result stored here, with the
 * file it came from, and it is drawn only while that is still the main window's map file.
 */
#include "ui/main/VentanaFrente.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <chrono>
#include <cmath>
#include <memory>
#include <optional>

#include "analysis/Exacto.h"
#include "run/EscenarioMapa.h"
#include "ui/comun/ConfiguracionPrograma.h"
#include "model/Fichero.h"
#include "model/Formato.h"
#include "ui/main/FrmMapaKOLV.h"

namespace {

// How far from a point a click still chooses it, in pixels.
constexpr double kRadioClic = 8;

// One NaN or infinity is enough to reject the pair.
bool Finito(double fr, double fs) { return std::isfinite(fr) && std::isfinite(fs); }

}  // namespace

TGraficoFrente::TGraficoFrente(QWidget* padre) : QWidget(padre) {
  setMinimumSize(320, 240);
  setCursor(Qt::PointingHandCursor);
}

// An unset Datos gives an empty plot, since calling an empty std::function would throw. The size
// is filled in here so that drawing and click search lay out the same picture.
t_datos_frente TGraficoFrente::DatosAlTamano() const {
  t_datos_frente d = Datos ? Datos() : t_datos_frente{};
  d.grafico.ancho = width();
  d.grafico.alto = height();
  return d;
}

std::vector<QPointF> TGraficoFrente::Centros(const t_datos_frente& d) const {
  // The points of the first series are the first coloured markers of the layout: the reference
  // front, laid out before them, is black.
  std::vector<QPointF> centros;
  if (d.grafico.series.empty()) return centros;
  const std::size_t n = d.soluciones.size();
  for (const t_forma_grafico& f : FormasGraficoFrente(d.grafico)) {
    // Stopping at n leaves out the coloured markers of anything laid out later and keeps each
    // index into centros valid in soluciones.
    if (centros.size() == n) break;
    if (f.tipo == t_forma_grafico::Marcador && f.color != 0x000000)
      centros.emplace_back(f.puntos[0].first, f.puntos[0].second);
  }
  return centros;
}

// Searches by number because a solution's number and its place in the plot can differ: if solution
// 1 of 0, 1, 2 is not finite, soluciones is {0, 2} and solution 2 has the centre at index 1.
std::optional<QPointF> TGraficoFrente::CentroDe(int32_t k) const {
  const t_datos_frente d = DatosAlTamano();
  const std::vector<QPointF> centros = Centros(d);
  for (std::size_t i = 0; i < centros.size(); ++i)
    if (d.soluciones[i] == k) return centros[i];
  return std::nullopt;
}

std::optional<int32_t> TGraficoFrente::SolucionEn(QPointF p) const {
  const t_datos_frente d = DatosAlTamano();
  const std::vector<QPointF> centros = Centros(d);
  std::optional<int32_t> mejor;
  // Starting at the radius rather than at infinity is what rejects points more than 8 pixels away.
  double mejor_distancia = kRadioClic;
  for (std::size_t i = 0; i < centros.size(); ++i) {
    const double distancia = std::hypot(centros[i].x() - p.x(), centros[i].y() - p.y());
    // A point exactly 8 pixels away still counts, and of two equally near points the later one
    // wins.
    if (distancia <= mejor_distancia) {
      mejor_distancia = distancia;
      mejor = d.soluciones[i];
    }
  }
  return mejor;
}

void TGraficoFrente::paintEvent(QPaintEvent*) {
  const t_datos_frente d = DatosAlTamano();
  QPainter p(this);
  PintarGraficoFrente(p, d.grafico);
  // The ring goes over the finished plot; a chosen solution that was left out as not finite
  // matches nothing below and gets none.
  if (!d.elegida) return;
  const std::vector<QPointF> centros = Centros(d);
  for (std::size_t i = 0; i < centros.size(); ++i) {
    if (d.soluciones[i] != *d.elegida) continue;
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(0xd6, 0x27, 0x28), 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centros[i], 8.5, 8.5);
  }
}

void TGraficoFrente::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  // A click away from the points emits nothing, so the present selection stays.
  if (const auto k = SolucionEn(e->position())) emit SolucionElegida(*k);
}

TfrmFrentePareto::TfrmFrentePareto(TfrmMapaKOLV* principal) : QWidget(principal, Qt::Window), principal_(principal) {
  setObjectName("frmFrentePareto");
  setWindowTitle("Frente de Pareto");
  // Closing destroys the window together with its exact front, so VerFrentePareto must find
  // frente_pareto_ null afterwards to build a new one.
  setAttribute(Qt::WA_DeleteOnClose);
  resize(820, 660);

  grfFrente = new TGraficoFrente(this);
  grfFrente->setObjectName("grfFrente");
  grfFrente->Datos = [this] { return Datos(); };
  lblSaludExacto = new QLabel("Límite Salud Unidad", this);
  lblSaludExacto->setObjectName("lblSaludExacto");
  edSaludExacto = new QLineEdit("1000", this);
  edSaludExacto->setObjectName("edSaludExacto");
  edSaludExacto->setMaximumWidth(70);
  lblRecursosExacto = new QLabel("Límite Recursos Unidad", this);
  lblRecursosExacto->setObjectName("lblRecursosExacto");
  edRecursosExacto = new QLineEdit("2000", this);
  edRecursosExacto->setObjectName("edRecursosExacto");
  edRecursosExacto->setMaximumWidth(70);
  btnCalcularExacto = new QPushButton("Calcular frente exacto", this);
  btnCalcularExacto->setObjectName("btnCalcularExacto");
  btnCalcularExacto->setAutoDefault(false);
  lblExacto = new QLabel(this);
  lblExacto->setObjectName("lblExacto");

  auto* abajo = new QHBoxLayout;
  abajo->addWidget(lblSaludExacto);
  abajo->addWidget(edSaludExacto);
  abajo->addSpacing(8);
  abajo->addWidget(lblRecursosExacto);
  abajo->addWidget(edRecursosExacto);
  abajo->addSpacing(8);
  abajo->addWidget(btnCalcularExacto);
  abajo->addStretch(1);
  auto* todo = new QVBoxLayout(this);
  todo->addWidget(grfFrente, 1);
  todo->addLayout(abajo);
  todo->addWidget(lblExacto);

  connect(btnCalcularExacto, &QPushButton::clicked, this,
          [this] { principal_->Comando([this] { btnCalcularExactoClick(); }); });
  connect(grfFrente, &TGraficoFrente::SolucionElegida, this,
          [this](int32_t k) { principal_->Orden([this, k] { principal_->SeleccionarSolucion(k); }); });
  // The plot follows the list: new solutions, a cleared map, another row chosen.
  QAbstractItemModel* modelo = principal_->sgSoluciones()->model();
  // update() only schedules the paint, so a burst of inserted rows is merged and the data is read
  // after the change.
  auto repintar = [this] { grfFrente->update(); };
  connect(modelo, &QAbstractItemModel::rowsInserted, this, repintar);
  connect(modelo, &QAbstractItemModel::rowsRemoved, this, repintar);
  connect(modelo, &QAbstractItemModel::dataChanged, this, repintar);
  connect(principal_->sgSoluciones(), &QTableWidget::itemSelectionChanged, this, repintar);
}

// The flag is needed besides the name: before any calculation fichero_exacto_ is empty and would
// equal the empty name of an unsaved map. The pointer is to the member, whose contents the next
// calculation replaces.
const std::vector<t_punto_grafico>* TfrmFrentePareto::FrenteExactoActual() const {
  if (!hay_exacto_ || fichero_exacto_ != principal_->Documento().fichero_mapa) return nullptr;
  return &exacto_;
}

t_datos_frente TfrmFrentePareto::Datos() const {
  t_datos_frente d;
  t_serie_grafico serie;
  serie.nombre = "Soluciones cargadas";
  const t_frente_pareto& f = principal_->frente_cargado;
  // Bounded by num and by the vector's size, so that a num larger than the vector cannot read past
  // its end.
  for (int32_t k = 0; k < f.num && std::size_t(k) < f.soluciones.size(); ++k) {
    const t_solucion& s = f.soluciones[std::size_t(k)];
    // Points the plot cannot place are left out of it, and of the clicks.
    if (!Finito(s.Fr, s.Fs)) continue;
    serie.puntos.push_back({s.Fr, s.Fs});
    d.soluciones.push_back(k);
  }
  // Pushed even when empty, so the loaded solutions are the first series, as Centros expects.
  d.grafico.series.push_back(std::move(serie));
  if (const auto* exacto = FrenteExactoActual()) {
    d.grafico.hay_referencia = true;
    d.grafico.referencia.nombre = "Frente exacto";
    d.grafico.referencia.puntos = *exacto;
  }
  d.elegida = principal_->SolucionSeleccionada();
  return d;
}

void TfrmFrentePareto::btnCalcularExactoClick() {
  const QString fichero = principal_->Documento().fichero_mapa;
  if (fichero.isEmpty()) {
    principal_->Mensajes().Mostrar(
        "El mapa no está en ningún fichero: guárdelo o cárguelo antes de calcular su frente exacto");
    return;
  }
  bool ok_salud = false, ok_recursos = false;
  // An empty text, "10.5" or "3000000000" leaves the flag false.
  const int32_t salud = edSaludExacto->text().trimmed().toInt(&ok_salud);
  const int32_t recursos = edRecursosExacto->text().trimmed().toInt(&ok_recursos);
  if (!ok_salud || !ok_recursos) {
    principal_->Mensajes().Mostrar("Los límites de salud y de recursos deben ser números enteros");
    return;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The destructor undoes the override cursor on every way out below, early returns and exceptions
  // included.
  struct t_cursor {
    ~t_cursor() { QApplication::restoreOverrideCursor(); }
  } cursor;
  // Taken before the map is read, so the time shown includes preparing the battlefield.
  const auto t0 = std::chrono::steady_clock::now();
  // The battlefield of a run with the form's defaults, prepared from the file as a run reads it.
  const t_configuracion& k = Configuracion();
  const std::optional<t_escenario> e = EscenarioDeMapa(k, fichero.toStdString(), k.capacidad_adquisicion_unidad, true);
  if (!e) {
    principal_->Mensajes().Mostrar(TEXTO_SIN_EXTREMOS);
    return;
  }
  t_frente_pareto frente;
  try {
    frente = FrenteExacto(*e, salud, recursos);
  } catch (const ExactoNoAplicable& e) {
    principal_->Mensajes().Mostrar(e.what());
    return;
  }
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  // Replaced only after the calculation has succeeded; the returns above leave the previous front
  // and its label as they were.
  exacto_.clear();
  for (const t_solucion& s : frente.soluciones) exacto_.push_back({s.Fr, s.Fs});
  fichero_exacto_ = fichero;
  hay_exacto_ = true;
  lblExacto->setText(QString::fromStdString(
      "Frente exacto de " + NombreSinDirectorio(fichero.toStdString()) + ": " + std::to_string(frente.num) +
      (frente.num == 1 ? " solución (" : " soluciones (") + FormatoGeneral(ms, 3) + " ms)"));
  // A new exact front changes nothing in the list, so none of the connected signals would repaint
  // the plot.
  grfFrente->update();
  if (frente.num == 0) principal_->Mensajes().Mostrar("No se ha encontrado solución");
}

TfrmFrentePareto* TfrmMapaKOLV::FrentePareto() const { return frente_pareto_; }

void TfrmMapaKOLV::VerFrentePareto() {
  // One window at a time: a second request brings the open one to the front with its exact front
  // kept.
  if (!frente_pareto_) frente_pareto_ = new TfrmFrentePareto(this);
  frente_pareto_->show();
  frente_pareto_->raise();
  frente_pareto_->activateWindow();
  frente_pareto_->grfFrente->update();
}
