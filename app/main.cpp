#include <QApplication>
#include <cstdio>
#include <cstring>
#include <exception>

#include "Dialogos.h"
#include "FrmMapaKOLV.h"
#include "ParamsKOLV.h"
#include "Version.h"

namespace {

// Every command of the windows handles its own failures; one that still escapes an event is
// shown here and the program goes on.
class TAplicacion : public QApplication {
 public:
  using QApplication::QApplication;
  bool notify(QObject* receptor, QEvent* evento) override {
    try {
      return QApplication::notify(receptor, evento);
    } catch (const std::exception& e) {
      MensajesQt(activeWindow()).Mostrar(TextoError(e));
    }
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
  TAplicacion aplicacion(argc, argv);
  QApplication::setApplicationName("qTV_VIZI");
  QApplication::setApplicationVersion(QString::fromStdString(VersionPrograma()));
  QApplication::setApplicationDisplayName("qTV_VIZI (v1.5)");

  TfrmMapaKOLV frmMapaKOLV;
  TfmrParametrosKOLV fmrParametrosKOLV(&frmMapaKOLV);
  frmMapaKOLV.show();
  return aplicacion.exec();
}
