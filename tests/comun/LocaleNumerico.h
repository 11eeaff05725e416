// Pins LC_NUMERIC for one test and puts the previous one back.
#pragma once

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

class LocaleNumerico {
 public:
  LocaleNumerico() : anterior_(std::setlocale(LC_NUMERIC, nullptr)) {}
  ~LocaleNumerico() { std::setlocale(LC_NUMERIC, anterior_.c_str()); }
  LocaleNumerico(const LocaleNumerico&) = delete;
  LocaleNumerico& operator=(const LocaleNumerico&) = delete;

  bool Poner(const char* nombre) { return std::setlocale(LC_NUMERIC, nombre) != nullptr; }
  // A locale whose decimal separator is the comma, if the machine has one. When it has none, the
  // test that asked is about to skip: that is noted in the file named by KOLV_SALTOS_LOCALE, so
  // that scripts/probar.sh fails a run whose comma tests did not run.
  bool PonerConComa() {
    for (const char* n :
         {"es_ES.UTF-8", "es_ES.utf8", "es_ES", "es_ES@euro", "de_DE.UTF-8", "fr_FR.UTF-8", "it_IT.UTF-8"})
      if (Poner(n) && std::localeconv()->decimal_point[0] == ',') return true;
    Poner(anterior_.c_str());
    if (const char* f = std::getenv("KOLV_SALTOS_LOCALE"); f && *f)
      if (std::FILE* salida = std::fopen(f, "a")) {
        std::fprintf(salida, "sin configuración regional con coma decimal\n");
        std::fclose(salida);
      }
    return false;
  }

 private:
  std::string anterior_;
};
