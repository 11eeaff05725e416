// The Qt Test classes of the window tests share one executable, tests_qt: a file registers its
// class with KOLV_PRUEBA_QT(Clase) where it would write QTEST_MAIN(Clase), and `tests_qt Clase
// [opciones de Qt Test]` runs that class alone, as its own QTEST_MAIN would (PruebasQt.cpp).
#pragma once

#include <QObject>
#include <functional>
#include <memory>

bool RegistrarPruebaQt(const char* clase, std::function<std::unique_ptr<QObject>()> crear);

#define KOLV_PRUEBA_QT(Clase)                                                                          \
  namespace {                                                                                          \
  const bool kRegistrada##Clase = RegistrarPruebaQt(#Clase, [] { return std::make_unique<Clase>(); }); \
  }
