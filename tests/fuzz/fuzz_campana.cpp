// The campaign analysis on any results table and the trace reader on any bytes: a clear refusal
// or results that hold together (p-values in 0..1, Holm never below the raw value, ranks that sum
// as ranks do), never a crash.
#include <cmath>
#include <filesystem>

#include "tests/fuzz/Comun.h"
#include "model/Fichero.h"
#include "model/Mensajes.h"
#include "analysis/AnalisisCampana.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  PrepararCarpeta();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, std::size_t n) {
  const std::string traza = EscribirEntrada("traza.csv", datos, n);
  try {
    const t_traza t = LeerTraza(traza);
    COMPROBAR(t.iteraciones.size() == t.puntos.size());
    for (std::size_t i = 1; i < t.iteraciones.size(); ++i) COMPROBAR(t.iteraciones[i - 1] < t.iteraciones[i]);
    for (const t_puntos& p : t.puntos) COMPROBAR(!p.empty());
  } catch (const ErrorES&) {}

  namespace fs = std::filesystem;
  fs::create_directories("salida");
  fs::copy_file(traza, "salida/resultados.csv", fs::copy_options::overwrite_existing);
  const std::string campana = EscribirEntrada("c.ini", reinterpret_cast<const uint8_t*>("[A]\n"), 4);
  MensajesMudos mudos;
  try {
    const t_analisis_campana a = AnalizarCampana(campana, "salida", mudos);
    for (const t_prueba_pareada& p : a.pruebas) {
      COMPROBAR(std::isnan(p.w.p) || (p.w.p >= 0 && p.w.p <= 1));
      COMPROBAR(std::isnan(p.w.p) == std::isnan(p.p_holm));
      COMPROBAR(std::isnan(p.w.p) || (p.p_holm >= p.w.p && p.p_holm <= 1));
      COMPROBAR(p.ganador.empty() || p.ganador == p.a || p.ganador == p.b);
    }
    for (const auto& [ind, fi] : a.friedman) {
      const t_friedman& f = fi.f;
      double suma = 0;
      for (double r : f.rangos_medios) suma += r;
      COMPROBAR(std::fabs(suma - f.k * (f.k + 1) / 2.0) < 1e-9 * f.k * f.k);
      COMPROBAR(std::isnan(f.p) || (f.p >= 0 && f.p <= 1));
    }
    // Everything it wrote is under the output folder.
    for (const auto& e : fs::directory_iterator("."))
      COMPROBAR(e.path().filename() == "salida" || e.path().filename() == "traza.csv" ||
                e.path().filename() == "c.ini");
  } catch (const ErrorES&) {}
  fs::remove_all("salida");
  return 0;
}
