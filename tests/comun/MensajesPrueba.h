// A message interface for tests: keeps every message shown, in order.
#pragma once

#include <string>
#include <vector>

#include "model/Mensajes.h"

class MensajesRegistrados : public IMensajes {
 public:
  void Mostrar(const std::string& texto) override { textos.push_back(texto); }
  // The last message, or "" when none was shown.
  std::string Ultimo() const { return textos.empty() ? std::string() : textos.back(); }
  std::vector<std::string> textos;
};
