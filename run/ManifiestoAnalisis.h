// The manifest of a campaign's analysis, analisis/manifiesto.json: the options it used, each map's
// reference point, the hash of the table it read and of every file it wrote. Nothing in it
// depends on when it ran, so that the same campaign gives the same manifest.
#pragma once

#include <string>
#include <vector>

struct t_analisis_campana;

// `otros`: files written besides the analysis's own tables (the figures), as paths under the
// analysis folder or relative to it. Throws ErrorES when a file cannot be read or written.
void EscribirManifiestoAnalisis(const t_analisis_campana& a, const std::string& salida,
                                const std::vector<std::string>& otros);
