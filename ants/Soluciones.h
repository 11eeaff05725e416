// Solutions files: a set record, then per solution a solution record and its path cells.
#pragma once

#include <string>

#include "model/Tipos.h"

// The bytes of a solutions file for a Pareto set written with LAMBDA `lambda`.
std::string BytesSoluciones(const t_frente_pareto& frente, float lambda);
// Writes the file whole (temporary file, then renamed over the old one).
void EscribirSoluciones(const std::string& fichero, const t_frente_pareto& frente, float lambda);

struct t_soluciones_leidas {
  t_frente_pareto frente;
  double lambda = 0;  // 0 unless the file's LAMBDA lies within 0.1..0.9
};

// Reads a solutions file. A solution count or a path length that the file cannot hold is cut to
// what it holds. A file that is not one (a size that is not whole records, a set or solution record
// whose bytes 4 to 15 are not zero, a negative count, records left over after the announced
// solutions) throws ErrorES naming it; an empty file is an empty set.
t_soluciones_leidas LeerSoluciones(const std::string& fichero);

class IMensajes;
class t_salida_diferida;

// Writes a Pareto set with its LAMBDA to the solutions file, or keeps the bytes in `diferida` when
// there is one; then shows "<n> Soluciones Encontradas y Guardadas" through `aviso` when not null.
void GuardarFrente(const t_frente_pareto& frente, float lambda, const std::string& fichero, t_salida_diferida* diferida,
                   IMensajes* aviso);
