// Pins LC_NUMERIC for one test and puts the previous one back.
#pragma once

#include <clocale>
#include <string>

class LocaleNumerico {
 public:
  LocaleNumerico() : anterior_(std::setlocale(LC_NUMERIC, nullptr)) {}
  ~LocaleNumerico() { std::setlocale(LC_NUMERIC, anterior_.c_str()); }
  LocaleNumerico(const LocaleNumerico&) = delete;
  LocaleNumerico& operator=(const LocaleNumerico&) = delete;

  bool Poner(const char* nombre) { return std::setlocale(LC_NUMERIC, nombre) != nullptr; }
  // A locale whose decimal separator is the comma, if the machine has one.
  bool PonerConComa() {
    for (const char* n : {"es_ES.UTF-8", "es_ES.utf8", "es_ES", "es_ES@euro", "de_DE.UTF-8", "fr_FR.UTF-8", "it_IT.UTF-8"})
      if (Poner(n) && std::localeconv()->decimal_point[0] == ',') return true;
    Poner(anterior_.c_str());
    return false;
  }

 private:
  std::string anterior_;
};
