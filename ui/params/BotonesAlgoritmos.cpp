/*
 * Gives each algorithm's run button its caption, object name, place and weight from a table
 * indexed by the enumerator.
 */
#include "ui/params/BotonesAlgoritmos.h"

#include <stdexcept>

namespace {

// In the order of t_algoritmo.
const t_boton_formulario kBotones[] = {
    {"KOLV", "btnEjecutarKOLV", 8, 636, 68, 25, true},
    {"KOLV 4", "btnEjecutarKOLV4", 8, 666, 68, 25, true},
    {"monoKOLV", "btnEjecutarKOLVmono", 78, 636, 68, 25, false},
    {"GreedyMO", "btnEjecutarGreedy", 78, 666, 68, 25, false},
    {"MOACS", "btnEjecutarMOACS", 148, 636, 66, 25, false},
    {"BiAnt", "btnEjecutarBiAnt", 148, 666, 66, 25, false},
};
// A row added or dropped without its enumerator stops the build, provided that BiAnt stays the
// last enumerator.
static_assert(std::size(kBotones) == static_cast<std::size_t>(t_algoritmo::BiAnt) + 1);

}  // namespace

const t_boton_formulario& BotonAlgoritmo(t_algoritmo a) {
  const auto i = static_cast<std::size_t>(a);
  if (i >= std::size(kBotones)) throw std::invalid_argument("algoritmo sin botón en el formulario");
  return kBotones[i];
}
