// The front plot of the loaded solutions, Fr against Fs, in a window of its own beside the main
// window; on request also the exact front of the map file. A click on a point selects the row of
// that solution in the main window's list.
#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "drawing/GraficoFrente.h"

class QLabel;
class QLineEdit;
class QPushButton;
class TfrmMapaKOLV;

// What the plot shows: the picture, the solution number of each point of its first series, and
// the solution to ring.
struct t_datos_frente {
  t_grafico_frente grafico;
  std::vector<int32_t> soluciones;
  std::optional<int32_t> elegida;
};

// The plot itself, laid out for its own size each time it is painted or clicked, from what
// `Datos` gives at that moment.
class TGraficoFrente : public QWidget {
  Q_OBJECT
 public:
  explicit TGraficoFrente(QWidget* padre);
  std::function<t_datos_frente()> Datos;

  // Centre of the point of solution k, in this widget's pixels; none when it is not drawn.
  std::optional<QPointF> CentroDe(int32_t k) const;
  // The solution whose point lies nearest to p, within a few pixels.
  std::optional<int32_t> SolucionEn(QPointF p) const;

 signals:
  void SolucionElegida(int32_t k);

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;

 private:
  t_datos_frente DatosAlTamano() const;
  // Centres of the points of the first series, in the order of `soluciones`.
  std::vector<QPointF> Centros(const t_datos_frente& d) const;
};

class TfrmFrentePareto : public QWidget {
  Q_OBJECT
 public:
  explicit TfrmFrentePareto(TfrmMapaKOLV* principal);

  TGraficoFrente* grfFrente;
  QLabel* lblSaludExacto;
  QLineEdit* edSaludExacto;
  QLabel* lblRecursosExacto;
  QLineEdit* edRecursosExacto;
  QPushButton* btnCalcularExacto;
  QLabel* lblExacto;

  // The exact front of the main window's map file, with the unit limits of the two edits.
  void btnCalcularExactoClick();
  // The exact front drawn, when it belongs to the map file of the main window.
  const std::vector<t_punto_grafico>* FrenteExactoActual() const;
  t_datos_frente Datos() const;

 private:
  TfrmMapaKOLV* principal_;
  QString fichero_exacto_;
  std::vector<t_punto_grafico> exacto_;
  bool hay_exacto_ = false;
};
