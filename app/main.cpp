#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <exception>

#include "model/Proceso.h"
#include "model/Version.h"
#include "ui/comun/Aplicacion.h"
#include "ui/comun/Dialogos.h"
#include "ui/main/FrmMapaKOLV.h"
#include "ui/params/ParamsKOLV.h"

namespace {

// Every command of the windows handles its own failures; one that still escapes an event is
// shown here and the program goes on.
class TAplicacion : public QApplication {
 public:
  using QApplication::QApplication;
  bool notify(QObject* receptor, QEvent* evento) override {
    try {
      return QApplication::notify(receptor, evento);
    } catch (const std::exception& e) { MensajesQt(activeWindow()).Mostrar(TextoError(e)); }
    return false;
  }
};

}  // namespace

int main(int argc, char* argv[]) {
  // Answered before Qt starts, so that it works with no display.
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("qTV_VIZI %s\n", VersionPrograma().c_str());
      return 0;
    }
  ConservarMemoriaLiberada();
  TAplicacion aplicacion(argc, argv);
  PrepararAplicacion(aplicacion);
  QApplication::setApplicationVersion(QString::fromStdString(VersionPrograma()));

  TfrmMapaKOLV frmMapaKOLV;
  TfmrParametrosKOLV fmrParametrosKOLV(&frmMapaKOLV);
  frmMapaKOLV.show();
  // Work left by a program that did not end, offered over the window.
  QTimer::singleShot(0, &frmMapaKOLV, [&frmMapaKOLV] { frmMapaKOLV.OfrecerRecuperacion(); });
  return aplicacion.exec();
}
