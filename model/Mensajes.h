// The one message interface: what a run or a command tells the user (a modal box in the GUI,
// a line on standard output in the command-line tool, a list in tests).
#pragma once

#include <string>

class IMensajes {
 public:
  virtual ~IMensajes() = default;
  virtual void Mostrar(const std::string& texto) = 0;
};

// Swallows every message.
class MensajesMudos : public IMensajes {
 public:
  void Mostrar(const std::string&) override {}
};
