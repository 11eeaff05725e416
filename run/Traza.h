// The trace of a run: after each iteration (GreedyMO: each attempt) the points of the current
// Pareto set, as "iteracion,fr,fs" lines in the C locale. It only reads the run state through the
// per-iteration callback, so a traced run is the same run.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "run/Algoritmos.h"

struct t_estado_KOLV;
struct t_estado_KOLV4;

class TrazaEjecucion {
 public:
  // Chains onto the `continuar` of the state that algorithm `a` runs on, keeping what it asked;
  // the destructor puts the old callback back.
  TrazaEjecucion(t_algoritmo a, t_estado_KOLV& st, t_estado_KOLV4& st4);
  ~TrazaEjecucion();
  TrazaEjecucion(const TrazaEjecucion&) = delete;
  TrazaEjecucion& operator=(const TrazaEjecucion&) = delete;

  // Header and every line so far.
  const std::string& Texto() const { return texto_; }

 private:
  void Anotar(int32_t iteracion);

  t_algoritmo a_;
  t_estado_KOLV& st_;
  t_estado_KOLV4& st4_;
  std::function<bool(int32_t)> antes_;
  std::string texto_ = "iteracion,fr,fs\n";
};
