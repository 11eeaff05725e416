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
  double lambda = 0;       // 0 unless the file's LAMBDA lies within 0.1..0.9
  int32_t anunciadas = 0;  // the count of the set record
  bool cortada = false;    // the file ends inside the path of its last solution
};

// Reads a solutions file. A solution count or a path length that the file cannot hold is cut to
// what it holds. A file that is not one (a size that is not whole records, a set or solution record
// whose bytes 4 to 15 are not zero, a negative count, records left over after the announced
// solutions) throws ErrorES naming it; an empty file is an empty set.
t_soluciones_leidas LeerSoluciones(const std::string& fichero);

// What the user is told of a file that holds less than it announces, by every command that shows
// solutions: a solution cut short is dropped (its costs are those of a path the file no longer
// holds) and the text is "el fichero anuncia N soluciones y contiene M; se han cargado M", M the
// whole solutions. Empty for a whole file, which is left as it is.
std::string QuitarSolucionCortada(t_soluciones_leidas& leidas);

class IMensajes;
class t_salida_diferida;

// Writes a Pareto set with its LAMBDA to the solutions file, or keeps the bytes in `diferida` when
// there is one; then shows "<n> Soluciones Encontradas y Guardadas" through `aviso` when not null.
void GuardarFrente(const t_frente_pareto& frente, float lambda, const std::string& fichero, t_salida_diferida* diferida,
                   IMensajes* aviso);
