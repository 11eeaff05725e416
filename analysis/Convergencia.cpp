/*
 * Reads the trace of a run, the points it held at successive iterations, and turns sets of traces
 * into curves of hypervolume relative to the exact front. Ratios does the measuring for all three
 * curves. Convergencia summarises its values by iteration, while the two target functions go
 * through Primeras and Distribucion to get the share of runs that reached a target.
 */
#include "analysis/Convergencia.h"

#include <algorithm>
#include <map>
#include <sstream>

#include "model/Fichero.h"
#include "model/Formato.h"

t_traza LeerTraza(const std::string& fichero) {
  // Through the regular-file check: a FIFO or a device in a campaign folder must not block the analysis.
  std::istringstream in(LeerFicheroTexto(fichero));
  std::string l;
  if (!std::getline(in, l) || (l != "iteracion,fr,fs" && l != "iteracion,fr,fs\r"))
    throw ErrorES(fichero + ":1: la cabecera debe ser iteracion,fr,fs");
  t_traza t;
  for (int n = 2; std::getline(in, l); ++n) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    if (l.empty()) continue;
    // With no first comma, b is npos as well, so one check covers both. In "10,3.5,2" the commas
    // are at 2 and 6, and the middle field is substr(3, 3).
    const std::size_t a = l.find(','), b = a == std::string::npos ? a : l.find(',', a + 1);
    int64_t it = 0;
    t_punto_frente p;
    if (b == std::string::npos || !ConvertirC(l.substr(0, a), it) || !ConvertirC(l.substr(a + 1, b - a - 1), p.fr) ||
        !ConvertirC(l.substr(b + 1), p.fs))
      throw ErrorES(fichero + ":" + std::to_string(n) + ": se esperaba iteracion,fr,fs con números");
    // Rows of one iteration must be together, and they share a group: iterations 5, 5, 8 give
    // iteraciones {5, 8} with groups of two points and one. Both vectors grow at once, so they
    // keep the same length.
    if (t.iteraciones.empty() || t.iteraciones.back() != it) {
      if (!t.iteraciones.empty() && it < t.iteraciones.back())
        throw ErrorES(fichero + ":" + std::to_string(n) + ": las iteraciones deben ir en orden creciente");
      t.iteraciones.push_back(it);
      t.puntos.emplace_back();
    }
    t.puntos.back().push_back(p);
  }
  return t;
}

namespace {

// Each trace's hypervolume ratio at each of its iterations.
std::vector<std::map<int64_t, double>> Ratios(const std::vector<t_traza>& trazas, const t_puntos& exacto,
                                              const t_referencia_mapa& ref) {
  const t_punto_frente punto = ref.PuntoEscalado();
  // The exact front and the traces are scaled and measured from the same reference point;
  // otherwise their ratio would mean nothing.
  const double hv_exacto = Hipervolumen(ref.Escalar(exacto), punto);
  std::vector<std::map<int64_t, double>> ratios(trazas.size());
  for (std::size_t s = 0; s < trazas.size(); ++s)
    for (std::size_t i = 0; i < trazas[s].iteraciones.size(); ++i)
      ratios[s][trazas[s].iteraciones[i]] = Hipervolumen(ref.Escalar(trazas[s].puntos[i]), punto) / hv_exacto;
  return ratios;
}

// Each trace's first iteration whose ratio reaches `objetivo`, or -1 when none does.
std::vector<int64_t> Primeras(const std::vector<t_traza>& trazas, const t_puntos& exacto, const t_referencia_mapa& ref,
                              double objetivo) {
  std::vector<int64_t> primeras;
  for (const auto& r : Ratios(trazas, exacto, ref)) {
    // One entry per trace, reached or not, so positions still match `trazas`;
    // SegundosHastaObjetivo indexes by them. The map is sorted by iteration, so the first hit is
    // the earliest.
    primeras.push_back(-1);
    for (const auto& [it, v] : r)
      if (v >= objetivo) {
        primeras.back() = it;
        break;
      }
  }
  return primeras;
}

// The empirical distribution of the times `x` out of `total` runs: one point per distinct time.
template <class P, class X>
std::vector<P> Distribucion(std::vector<X> x, std::size_t total, X P::*eje) {
  // Sorting puts equal times together, and a repeated time raises the last point instead of adding
  // one. Times 5, 5, 9 out of 4 runs give (5, 0.5) and (9, 0.75): the curve stays below 1 because
  // one run never got there.
  std::sort(x.begin(), x.end());
  std::vector<P> c;
  for (std::size_t k = 0; k < x.size(); ++k) {
    const double p = double(k + 1) / double(total);
    if (!c.empty() && c.back().*eje == x[k])
      c.back().proporcion = p;
    else
      c.push_back({x[k], p});
  }
  return c;
}

}  // namespace

std::vector<t_punto_objetivo> TiempoHastaObjetivo(const std::vector<t_traza>& trazas, const t_puntos& exacto,
                                                  const t_referencia_mapa& ref, double objetivo) {
  std::vector<int64_t> x;
  for (int64_t it : Primeras(trazas, exacto, ref, objetivo))
    if (it >= 0) x.push_back(it);
  // The total is the number of traces, not of those that reached the target.
  return Distribucion(std::move(x), trazas.size(), &t_punto_objetivo::iteracion);
}

std::vector<t_punto_objetivo_segundos> SegundosHastaObjetivo(const std::vector<t_traza>& trazas,
                                                             const std::vector<double>& segundos_cpu,
                                                             const t_puntos& exacto, const t_referencia_mapa& ref,
                                                             double objetivo) {
  const std::vector<int64_t> primeras = Primeras(trazas, exacto, ref, objetivo);
  std::vector<double> x;
  // Assumes that iterations take equal time and that the CPU time ends at the last traced one:
  // reaching the target at 200 of 1000 in 30 s gives 6 s. A first iteration found means the trace
  // is not empty, so back() is valid.
  for (std::size_t s = 0; s < trazas.size(); ++s)
    if (primeras[s] >= 0) x.push_back(double(primeras[s]) * segundos_cpu.at(s) / double(trazas[s].iteraciones.back()));
  return Distribucion(std::move(x), trazas.size(), &t_punto_objetivo_segundos::segundos);
}

std::vector<t_punto_convergencia> Convergencia(const std::vector<t_traza>& trazas, const t_puntos& exacto,
                                               const t_referencia_mapa& ref) {
  const std::vector<std::map<int64_t, double>> ratios = Ratios(trazas, exacto, ref);
  // The union of the iterations of all traces, since runs need not record the same ones.
  std::vector<int64_t> todas;
  for (const auto& r : ratios)
    for (const auto& [it, v] : r) todas.push_back(it);
  std::sort(todas.begin(), todas.end());
  todas.erase(std::unique(todas.begin(), todas.end()), todas.end());
  std::vector<t_punto_convergencia> c;
  for (int64_t it : todas) {
    std::vector<double> v;
    for (const auto& r : ratios) {
      // Takes the last value at or before `it`, or 0 before the trace begins. With ratios 0.4 at
      // 10 and 0.7 at 30, the run counts as 0 at 5, 0.4 at 20 and 0.7 from 30 on. Each run thus
      // has a value at each iteration, and the median covers them all.
      const auto p = r.upper_bound(it);
      v.push_back(p == r.begin() ? 0.0 : std::prev(p)->second);
    }
    const t_resumen res = Resumir(v);
    c.push_back({it, res.mediana, res.q1, res.q3});
  }
  return c;
}
