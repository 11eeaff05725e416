// The main window driven as a user would: mouse events at pixel positions of MapaHEX, clicks on
// named controls, and the boxes and file dialogs answered through the window's interfaces.
#pragma once

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPointer>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <clocale>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ui/main/FrmMapaKOLV.h"
#include "model/Mapa.h"
#include "tests/comun/CeldaPrueba.h"
#include "tests/comun/MensajesPrueba.h"
#include "model/Numeros.h"

using MensajesPrueba = MensajesRegistrados;

// Answers file dialogs in order; with no answer left the user cancels. A choice makes the
// file's folder the current directory, as the real dialogs do.
class DialogosPrueba : public IDialogosFichero {
 public:
  std::deque<std::optional<QString>> respuestas;
  std::vector<t_dialogo_fichero> pedidos;
  std::optional<QString> Elegir(QWidget*, const t_dialogo_fichero& d) override {
    pedidos.push_back(d);
    if (respuestas.empty()) return std::nullopt;
    auto r = respuestas.front();
    respuestas.pop_front();
    if (r) {
      *r = QFileInfo(*r).absoluteFilePath();
      QDir::setCurrent(QFileInfo(*r).absolutePath());
    }
    return r;
  }
};

class PreguntasPrueba : public IPreguntas {
 public:
  std::deque<t_respuesta> respuestas;
  std::vector<std::string> preguntas;
  t_respuesta Preguntar(const std::string& texto) override {
    preguntas.push_back(texto);
    if (respuestas.empty()) return t_respuesta::Cancelar;
    const t_respuesta r = respuestas.front();
    respuestas.pop_front();
    return r;
  }
};

struct VentanaPrueba {
  MensajesPrueba mensajes;
  DialogosPrueba dialogos;
  PreguntasPrueba preguntas;
  QTemporaryDir recuperacion;  // each window its own recovery copies, unless it is given a folder
  std::unique_ptr<TfrmMapaKOLV> w;

  explicit VentanaPrueba(const QString& carpeta_recuperacion = {}) {
    w = std::make_unique<TfrmMapaKOLV>(
        nullptr, t_plataforma_ventana{&mensajes, &dialogos, &preguntas, nullptr,
                                      carpeta_recuperacion.isEmpty() ? recuperacion.path() : carpeta_recuperacion});
    w->show();
  }
  ~VentanaPrueba() {
    // Closing would ask about unsaved changes; the tests that care close the window themselves.
    w->hide();
  }

  template <class T>
  T* Hijo(const char* nombre) const {
    return w->findChild<T*>(nombre);
  }

  // Centre of the map cell of a battlefield cell (0-based column and row).
  QPoint Centro(int columna, int fila) const {
    return w->MapaHEX()->ConvertCoords({columna + 1, fila + 1}, hcCellToPixel);
  }

  void Clic(int columna, int fila) { QTest::mouseClick(w->MapaHEX(), Qt::LeftButton, {}, Centro(columna, fila)); }

  // A press on the first cell, moves over the others with the button held, a release on the last.
  void Arrastrar(const std::vector<std::pair<int, int>>& celdas) {
    QTest::mousePress(w->MapaHEX(), Qt::LeftButton, {}, Centro(celdas.front().first, celdas.front().second));
    for (std::size_t k = 1; k < celdas.size(); ++k)
      QTest::mouseMove(w->MapaHEX(), Centro(celdas[k].first, celdas[k].second));
    QTest::mouseRelease(w->MapaHEX(), Qt::LeftButton, {}, Centro(celdas.back().first, celdas.back().second));
  }

  // The pointer moves over a pixel of the map without a button held.
  void Pasar(QPoint p) {
    QMouseEvent e(QEvent::MouseMove, p, w->MapaHEX()->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w->MapaHEX(), &e);
  }
  void Pasar(int columna, int fila) { Pasar(Centro(columna, fila)); }

  // Loads a map file as "Cargar Mapa" does, the dialog answered with it.
  void CargarMapa(const QString& mapa) {
    dialogos.respuestas.push_back(mapa);
    Pulsar("btnCargarMapa");
  }

  void Pulsar(const char* boton) {
    auto* b = Hijo<QAbstractButton>(boton);
    QVERIFY2(b, boton);
    QTest::mouseClick(b, Qt::LeftButton);
  }

  // The style MapaHEX recorded for a battlefield cell.
  THexCellStyle Estilo(int columna, int fila) const { return w->MapaHEX()->GetCellStyle(columna + 1, fila + 1); }
  // The colour of the map bitmap at the centre of a battlefield cell.
  QColor Pixel(int columna, int fila) const {
    return w->MapaHEX()->MapBitmap().pixelColor(Centro(columna, fila) - w->MapaHEX()->Zona().topLeft());
  }
};

// Runs `accion` on the first visible top-level window of type T once it shows (a modal dialog
// opened by the command under test). The timer is returned so that a test can drop it.
template <class T>
QPointer<QTimer> CuandoAbierta(std::function<void(T*)> accion) {
  auto* t = new QTimer;
  t->setInterval(10);
  QObject::connect(t, &QTimer::timeout, [t, accion] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* f = qobject_cast<T*>(w); f && f->isVisible()) {
        t->stop();
        t->deleteLater();
        accion(f);
        return;
      }
  });
  t->start();
  return t;
}

// KOLV_CAPTURAS: a folder for the pictures some tests take, absolute from where the test started;
// empty when not set.
inline QString CarpetaCapturas() {
  const QString capturas = QString::fromLocal8Bit(qgetenv("KOLV_CAPTURAS"));
  return capturas.isEmpty() ? QString() : QDir(capturas).absolutePath();
}

inline bool MismaCelda(const t_celda& a, const t_celda& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

inline bool MismoTablero(const t_tablero& a, const t_tablero& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].size() != b[i].size()) return false;
    for (std::size_t j = 0; j < a[i].size(); ++j)
      if (!MismaCelda(a[i][j], b[i][j])) return false;
  }
  return true;
}

// An editor grid of empty cells.
inline t_tablero TableroVacio(int filas, int columnas) {
  t_tablero t = NuevoTablero(filas, columnas);
  for (auto& f : t)
    for (auto& c : f) c.altura = ALTURA_SIN_EDITAR;
  return t;
}

inline QString Ruta(const QTemporaryDir& dir, const char* nombre) { return dir.filePath(nombre); }
