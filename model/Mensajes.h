// The one message interface: what a run or a command tells the user (a modal box in the GUI,
// a line on standard output in the command-line tool, a list in tests).
#pragma once

#include <string>
#include <utility>
#include <vector>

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

// Keeps the messages of one run and hands them on at its end, each distinct text once, in order of
// first appearance, followed by " (N veces)" when it came N > 1 times: a run that repeats a message
// at every step does not open a box at every step.
class MensajesAgrupados : public IMensajes {
 public:
  explicit MensajesAgrupados(IMensajes& destino) : destino_(destino) {}
  void Mostrar(const std::string& texto) override {
    for (auto& [t, n] : vistos_)
      if (t == texto) {
        ++n;
        return;
      }
    vistos_.emplace_back(texto, 1);
  }
  // Hands on what the run showed and starts afresh.
  void Vaciar() {
    const auto vistos = std::move(vistos_);
    vistos_.clear();
    for (const auto& [t, n] : vistos) destino_.Mostrar(n > 1 ? t + " (" + std::to_string(n) + " veces)" : t);
  }

 private:
  IMensajes& destino_;
  std::vector<std::pair<std::string, long long>> vistos_;
};
