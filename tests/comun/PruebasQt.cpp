// The main of tests_qt: runs the registered Qt Test class named first on the command line, with
// the QApplication that QTEST_MAIN sets up for a widgets test.
#include <QApplication>
#include <QTest>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "tests/comun/PruebaQt.h"

namespace {

std::map<std::string, std::function<std::unique_ptr<QObject>()>>& Registro() {
  static std::map<std::string, std::function<std::unique_ptr<QObject>()>> r;
  return r;
}

}  // namespace

bool RegistrarPruebaQt(const char* clase, std::function<std::unique_ptr<QObject>()> crear) {
  return Registro().emplace(clase, std::move(crear)).second;
}

int main(int argc, char** argv) {
  const auto prueba = argc > 1 ? Registro().find(argv[1]) : Registro().end();
  if (prueba == Registro().end()) {
    std::fprintf(stderr, "uso: %s CLASE [opciones de Qt Test]; las clases son:\n", argv[0]);
    for (const auto& [clase, crear] : Registro()) std::fprintf(stderr, "  %s\n", clase.c_str());
    return 2;
  }
  // Qt Test reads the rest of the line as its own options.
  std::vector<char*> args{argv[0]};
  args.insert(args.end(), argv + 2, argv + argc);
  int n = static_cast<int>(args.size());
  QApplication app(n, args.data());
  app.setAttribute(Qt::AA_Use96Dpi, true);
  const std::unique_ptr<QObject> objeto = prueba->second();
  return QTest::qExec(objeto.get(), n, args.data());
}
