// Exacto: the exact bi-objective Pareto set of a prepared map, over the paths an ant could walk.
// The search reads only the scenario (grid, origen, destino, zvo) and the unit's two limits.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "model/ErrorUsuario.h"
#include "model/Escenario.h"
#include "model/Tipos.h"

// A map the exact search cannot treat soundly (negative or non-finite step costs, cells whose
// x and y are not their place in the grid); the text is what the user sees.
class ExactoNoAplicable : public ErrorUsuario {
 public:
  using ErrorUsuario::ErrorUsuario;
};

struct t_estadisticas_exacto {
  int64_t etiquetas = 0;          // labels created
  int64_t expandidas = 0;         // labels whose moves were followed
  bool con_presupuestos = false;  // the budgets had to enter the dominance test
};

// Every non-dominated (Fr, Fs) pair with one path each, ordered by Fr ascending. The paths are those
// that ConstruirCamino could walk from origen to destino with the unit's health and resources
// limits (neighbours, no obstacle or enemy cell, the height limit, no cell twice, each step strictly
// below what is left of each budget), and Fr, Fs, suma_recursos and suma_salud are Evaluar's own.
// Empty when the scenario has no origin or destination, or no path exists. Throws ExactoNoAplicable.
t_frente_pareto FrenteExacto(const t_escenario& e, double salud, double recursos,
                             t_estadisticas_exacto* estadisticas = nullptr);

// True when an ant with these limits could have walked `camino`: it starts at origen, ends at
// destino (and reaches it only there), and every step is one Alcanzables would offer.
bool CaminoTransitable(const t_escenario& e, const t_camino& camino, double salud, double recursos);
