/*
 * Shows a modal question and turns the button pressed into a t_respuesta; anything that is neither
 * Sí nor No counts as Cancelar.
 */
#include "ui/main/Plataforma.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "ui/comun/Aplicacion.h"

t_respuesta PreguntasQt::Preguntar(const std::string& texto) {
  QMessageBox caja(QMessageBox::Question, TITULO_APLICACION, QString::fromStdString(texto), QMessageBox::NoButton,
                   padre_.data());
  QPushButton* si = caja.addButton("Sí", QMessageBox::YesRole);
  QPushButton* no = caja.addButton("No", QMessageBox::NoRole);
  QPushButton* cancelar = caja.addButton("Cancelar", QMessageBox::RejectRole);
  caja.setDefaultButton(si);
  caja.setEscapeButton(cancelar);
  // The value exec() returns does not identify custom buttons, so the answer comes from
  // clickedButton().
  caja.exec();
  if (caja.clickedButton() == si) return t_respuesta::Si;
  if (caja.clickedButton() == no) return t_respuesta::No;
  return t_respuesta::Cancelar;
}
