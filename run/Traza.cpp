/*
 * Splices a recorder into the run state's per-iteration callback: the constructor saves the
 * callback it finds and installs a lambda that appends the current points as text, then lets the
 * saved callback decide whether the run goes on.
 */
#include "run/Traza.h"

#include "colony/KOLV.h"
#include "colony4/KOLV4.h"
#include "colony/Mono.h"
#include "model/Formato.h"

TrazaEjecucion::TrazaEjecucion(t_algoritmo a, t_estado_KOLV& st, t_estado_KOLV4& st4) : a_(a), st_(st), st4_(st4) {
  auto& continuar = a == t_algoritmo::KOLV4 ? st4.continuar : st.continuar;
  antes_ = continuar;
  continuar = [this](int32_t hechas) {
    Anotar(hechas);
    // With no saved callback the run goes on.
    return !antes_ || antes_(hechas);
  };
}

// The installed lambda holds `this`, so the run state must still exist here to have it taken out.
TrazaEjecucion::~TrazaEjecucion() { (a_ == t_algoritmo::KOLV4 ? st4_.continuar : st_.continuar) = antes_; }

void TrazaEjecucion::Anotar(int32_t iteracion) {
  const std::string it = std::to_string(iteracion) + ",";
  const auto punto = [&](double fr, double fs) { texto_ += it + FormatoExacto(fr) + "," + FormatoExacto(fs) + "\n"; };
  if (a_ == t_algoritmo::KOLV4) {
    for (int32_t k = 0; k < st4_.frente4.num; ++k) punto(st4_.frente4.soluciones[k].Fr, st4_.frente4.soluciones[k].Fs);
  } else if (a_ == t_algoritmo::monoKOLV) {
    // Its set is the best path so far, which joins the front only when the run ends.
    if (st_.mejor_mono.Fr != SIN_MEJOR) punto(st_.mejor_mono.Fr, st_.mejor_mono.Fs);
  } else {
    for (int32_t k = 0; k < st_.frente.num; ++k) punto(st_.frente.soluciones[k].Fr, st_.frente.soluciones[k].Fs);
  }
}
