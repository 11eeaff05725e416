// Series of seeds: which seeds run, and the name of each run's solutions file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Algoritmos.h"

// The seeds of a series: b - a + 1 runs from a, adding d each time (none when b < a).
std::vector<int32_t> SemillasSerie(int32_t a, int32_t b, int32_t d);

// Weight tag of a track bar position: "+s" above 50, "rs" at 50, "+r" below.
std::string EtiquetaPeso(int32_t posicion_barra);

// The texts a series tag is made of, as the form holds them.
struct t_textos_serie {
  std::string regla;        // "RT" / "RD"
  std::string busqueda;     // ",BL(<attempts>)" with local search, else empty
  std::string iteraciones;  // as typed
  std::string hormigas;     // as typed
  std::string peso;         // EtiquetaPeso
  std::string orden;        // "aLBD" / "pLBD"
};

// " [RT,BL(10),s3,500it,20h,rs_aLBD].sol" and its sister forms for the other algorithms.
std::string EtiquetaSerie(t_algoritmo algoritmo, const t_textos_serie& t, int32_t semilla);

// The solutions file of a series run: the extension of `fichero` replaced by the tag.
std::string FicheroSerie(const std::string& fichero, const std::string& etiqueta);
