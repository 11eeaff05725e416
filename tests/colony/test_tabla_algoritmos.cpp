// The table of the algorithms against what their drivers do: every algorithm has its row, and a
// row's report tag is the one its driver's report files are named after.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "colony4/KOLV4.h"
#include "run/Algoritmos.h"
#include "tests/comun/EjecucionPrueba.h"

namespace {

using EjecucionTabla = EjecucionSobreMapa<10, 4, 15, 6>;

bool HayInformeCon(const std::string& prefijo) {
  for (const auto& f : std::filesystem::directory_iterator("."))
    if (f.path().filename().string().rfind(prefijo, 0) == 0) return true;
  return false;
}

}  // namespace

TEST(TablaAlgoritmos, UnaFilaPorAlgoritmoEnSuOrdenConNombrePropio) {
  std::set<std::string> nombres;
  int i = 0;
  for (const t_fila_algoritmo& f : TablaAlgoritmos()) {
    EXPECT_EQ(static_cast<int>(f.algoritmo), i++);
    EXPECT_EQ(AlgoritmoDeNombre(f.nombre), f.algoritmo);
    EXPECT_TRUE(nombres.insert(f.nombre).second) << f.nombre;
  }
  EXPECT_EQ(i, static_cast<int>(t_algoritmo::BiAnt) + 1);
  EXPECT_EQ(ListaAlgoritmos(), "KOLV, KOLV4, monoKOLV, GreedyMO, MOACS o BiAnt");
}

TEST_F(EjecucionTabla, LaEtiquetaDeInformeEsLaDeLosFicherosDeSuDriver) {
  t_estado_KOLV4 st4;
  st4.mensajes = &mensajes_;
  for (const t_fila_algoritmo& f : TablaAlgoritmos()) {
    SCOPED_TRACE(f.nombre);
    for (const auto& e : std::filesystem::directory_iterator("."))
      if (e.path().filename().string().rfind("[m] MejoresF", 0) == 0) std::filesystem::remove(e.path());
    ASSERT_GT(EjecutarAlgoritmo(f.algoritmo, p_, st_, st4), 0);
    EXPECT_TRUE(HayInformeCon(std::string("[m] MejoresF") + f.etiqueta_informe + "_"));
    // Each run's context is its own unit's state.
    t_estados_unidades e{st_, st4};
    EXPECT_EQ(&f.contexto(e), f.algoritmo == t_algoritmo::KOLV4 ? static_cast<t_contexto_ejecucion*>(&st4)
                                                                : static_cast<t_contexto_ejecucion*>(&st_));
  }
}
