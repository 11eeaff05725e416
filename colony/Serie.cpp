/*
 * Plans a series of runs: lists its seeds and composes, from the form's texts, the tag that names
 * each run's solutions file.
 */
#include "Serie.h"

#include "Fichero.h"

std::vector<int32_t> SemillasSerie(int32_t a, int32_t b, int32_t d) {
  std::vector<int32_t> semillas;
  if (b < a) return semillas;
  // Counted in 64 bits because b - a + 1 can exceed the int32_t range.
  const int64_t n = int64_t(b) - a + 1;
  semillas.reserve(static_cast<std::size_t>(n));
  // Unsigned, so a large step wraps around instead of overflowing. The range fixes only the count:
  // a = 3, b = 5, d = 10 gives 3, 13 and 23.
  uint32_t s = static_cast<uint32_t>(a);
  for (int64_t k = 0; k < n; ++k) {
    semillas.push_back(static_cast<int32_t>(s));
    s += static_cast<uint32_t>(d);
  }
  return semillas;
}

std::string EtiquetaPeso(int32_t p) { return p > 50 ? "+s" : p == 50 ? "rs" : "+r"; }

std::string EtiquetaSerie(t_algoritmo algoritmo, const t_textos_serie& t, int32_t semilla) {
  const std::string s = ",s" + std::to_string(semilla);
  const std::string comun = t.busqueda + s + "," + t.iteraciones + "it," + t.hormigas + "h," + t.peso;
  switch (algoritmo) {
    case t_algoritmo::KOLV: return " [" + t.regla + comun + "_" + t.orden + "].sol";
    case t_algoritmo::KOLV4: return " [" + t.regla + comun + "].sol";
    case t_algoritmo::BiAnt: return " [BiAnt" + comun + "].sol";
    case t_algoritmo::MOACS: return " [MOACS" + comun + "].sol";
    case t_algoritmo::monoKOLV: return " [monoKOLV" + comun + "].sol";
    // This tag leaves out the local search, the ants and the weight.
    case t_algoritmo::GreedyMO: return " [GRDYMO" + s + "," + t.iteraciones + "it].sol";
  }
  return {};
}

std::string FicheroSerie(const std::string& fichero, const std::string& etiqueta) {
  return CambiarExtension(fichero, etiqueta);
}
