/*
 * Creates the Qt application on demand, choosing its platform and filtering its startup messages
 * before construction, then gives ownership to the caller.
 */
#include "cli/grafico/AplicacionGrafica.h"

#include <QGuiApplication>
#include <cstdio>

std::unique_ptr<QGuiApplication> AplicacionGrafica() {
  if (QCoreApplication::instance()) return nullptr;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // QGuiApplication keeps references to argc and argv, so they must outlive it; static storage
  // ensures that.
  static int argc = 1;
  static char nombre[] = "kolv";
  static char* argv[] = {nombre, nullptr};
  // The platform's notice about a missing runtime folder says nothing to the user.
  const QtMessageHandler anterior =
      qInstallMessageHandler([](QtMsgType t, const QMessageLogContext&, const QString& m) {
        // Debug messages are dropped as well; the previous handler returns once construction ends.
        if (t != QtDebugMsg && !m.contains("XDG_RUNTIME_DIR")) std::fprintf(stderr, "%s\n", qPrintable(m));
      });
  auto app = std::make_unique<QGuiApplication>(argc, argv);
  qInstallMessageHandler(anterior);
  return app;
}
