// The solutions reader on any bytes: it refuses the file with a reason, or what it keeps is bounded
// by the file, and writing it back and reading it again gives the same set. The front read is then
// measured as kolv comparar measures it, each indicator equal bit for bit to its plain definition,
// and laid out as the front chart lays it out, with a bounded number of shapes whatever its values.
#include <algorithm>
#include <cstring>

#include "tests/fuzz/Comun.h"
#include "model/Fichero.h"
#include "analysis/Indicadores.h"
#include "tests/comun/IndicadoresDirectos.h"
#include "ants/Soluciones.h"
#ifdef KOLV_FUZZ_GRAFICO
#include "drawing/GraficoFrente.h"
#endif

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  PrepararCarpeta();
  return 0;
}

namespace {

bool Iguales(const t_frente_pareto& a, const t_frente_pareto& b) {
  if (a.num != b.num || a.soluciones.size() != b.soluciones.size()) return false;
  for (std::size_t i = 0; i < a.soluciones.size(); ++i) {
    const t_solucion& x = a.soluciones[i];
    const t_solucion& y = b.soluciones[i];
    if (std::memcmp(&x.Fr, &y.Fr, sizeof x.Fr) != 0 || std::memcmp(&x.Fs, &y.Fs, sizeof x.Fs) != 0) return false;
    if (x.camino.size() != y.camino.size()) return false;
    if (!x.camino.empty() && std::memcmp(x.camino.data(), y.camino.data(), x.camino.size() * TAM_REGISTRO) != 0)
      return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, std::size_t n) {
  const std::string ruta = EscribirEntrada("s.sol", datos, n);
  t_soluciones_leidas s;
  try {
    s = LeerSoluciones(ruta);
  } catch (const ErrorES& e) {
    // Refused as no solutions file: with a reason, and never an empty file.
    COMPROBAR(n > 0 && std::strstr(e.what(), "no es un fichero de soluciones") != nullptr);
    return 0;
  }
  const std::size_t registros = n / TAM_REGISTRO;
  COMPROBAR(s.frente.num >= 0 && std::size_t(s.frente.num) == s.frente.soluciones.size());
  COMPROBAR(registros == 0 || std::size_t(s.frente.num) <= registros - 1);
  std::size_t celdas = 0;
  for (const auto& sol : s.frente.soluciones) celdas += sol.camino.size();
  COMPROBAR(registros == 0 || celdas <= registros - 1);
  COMPROBAR(s.lambda == 0 || (s.lambda >= 0.1 && s.lambda <= 0.9));

  // A solution cut short by the end of the file is written back with the cells it has.
  t_frente_pareto escrito = s.frente;
  EscribirSoluciones(ruta, escrito, static_cast<float>(s.lambda));
  COMPROBAR(Iguales(LeerSoluciones(ruta).frente, s.frente));

  const t_puntos a = PuntosDe(s.frente);
  const t_puntos b = [&] {
    t_puntos r(a.rbegin(), a.rend());
    r.resize(r.size() / 2);
    return r;
  }();
  for (const auto& [x, y] : {std::pair{&a, &b}, std::pair{&b, &a}, std::pair{&a, &a}}) {
    COMPROBAR(MismosBits(IGDMas(*x, *y), directo::IGDMas(*x, *y)));
    COMPROBAR(MismosBits(EpsilonAditivo(*x, *y), directo::EpsilonAditivo(*x, *y)));
    COMPROBAR(MismosBits(ProporcionExactos(*x, *y), directo::ProporcionExactos(*x, *y)));
    COMPROBAR(MismosBits(Cobertura(*x, *y), directo::Cobertura(*x, *y)));
  }

#ifdef KOLV_FUZZ_GRAFICO
  t_grafico_frente g;
  g.series.push_back({"s.sol", {}});
  for (const t_punto_frente& p : a) g.series[0].puntos.push_back({p.fr, p.fs});
  g.hay_referencia = true;
  g.referencia = g.series[0];
  // Background, frame, titles, legend, each point and step, and at most a hundred ticks a side.
  COMPROBAR(FormasGraficoFrente(g).size() <= 20 + 4 * a.size() + 2 * 3 * 101);
#endif
  return 0;
}
