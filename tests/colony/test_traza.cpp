// The trace of a run: the same run with and without it (files and messages byte for byte), and
// what it records for every algorithm.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>

#include "run/Algoritmos.h"
#include "tests/comun/Auxiliar.h"
#include "tests/comun/EstadoPrueba.h"
#include "colony4/KOLV4.h"
#include "tests/comun/LocaleNumerico.h"
#include "tests/comun/MensajesPrueba.h"
#include "tests/comun/ReferenciaPrueba.h"
#include "ants/Soluciones.h"
#include "run/Traza.h"

namespace {

class Traza : public ::testing::TestWithParam<t_algoritmo> {
 protected:
  // One run in a fresh folder on fresh states; the trace's text when `trazar`.
  std::string Ejecutar(const DirectorioTemporal& dir, MensajesRegistrados& mensajes, bool trazar) {
    DirectorioDeTrabajo dentro(dir.Ruta());
    t_parametros_ejecucion p = EscribirMapaGenerado(11, 5, 9, 6);
    p.semilla = 31;
    p.estadisticas = true;
    p.busqueda_local = true;
    p.iteraciones_bl = 3;
    t_estado_KOLV st;
    t_estado_KOLV4 st4;
    st.mensajes = &mensajes;
    st4.mensajes = &mensajes;
    std::optional<TrazaEjecucion> traza;
    if (trazar) traza.emplace(GetParam(), st, st4);
    EXPECT_GT(EjecutarAlgoritmo(GetParam(), p, st, st4), 0);
    return traza ? traza->Texto() : "";
  }

  ConfiguracionDePrueba config_;
  LocaleNumerico locale_;
};

TEST_P(Traza, NoCambiaFicherosNiMensajes) {
  // A decimal comma in force must not reach the trace.
  locale_.PonerConComa();
  DirectorioTemporal sin, con;
  MensajesRegistrados m_sin, m_con;
  Ejecutar(sin, m_sin, false);
  const std::string texto = Ejecutar(con, m_con, true);
  EXPECT_EQ(m_sin.textos, m_con.textos);
  const std::vector<std::string> fa = EntradasOrdenadas(sin.Ruta()), fb = EntradasOrdenadas(con.Ruta());
  ASSERT_EQ(fa, fb);
  ASSERT_GE(fa.size(), 3u);
  for (const std::string& f : fa) EXPECT_TRUE(LeerBytes(sin / f) == LeerBytes(con / f)) << f;

  // Every iteration in order, C-locale numbers, and the last iteration's points are the
  // unrefined run's set, so each final solution is no worse than some traced point.
  std::istringstream in(texto);
  std::string l;
  std::getline(in, l);
  EXPECT_EQ(l, "iteracion,fr,fs");
  int32_t ultima = 0;
  std::vector<std::pair<double, double>> finales;
  while (std::getline(in, l)) {
    int32_t it = 0;
    double fr = 0, fs = 0;
    char c1 = 0, c2 = 0;
    std::istringstream campos(l);
    campos.imbue(std::locale::classic());
    ASSERT_TRUE(campos >> it >> c1 >> fr >> c2 >> fs) << l;
    ASSERT_EQ(c1, ',');
    ASSERT_EQ(c2, ',');
    ASSERT_GE(it, ultima);
    ASSERT_LE(it, 9);
    if (it != ultima) finales.clear();
    ultima = it;
    finales.emplace_back(fr, fs);
  }
  EXPECT_GE(ultima, GetParam() == t_algoritmo::GreedyMO ? 1 : 9);
  ASSERT_FALSE(finales.empty());
  const t_soluciones_leidas sol = LeerSoluciones(con / "m.sol");
  for (int32_t k = 0; k < sol.frente.num; ++k) {
    const t_solucion& s = sol.frente.soluciones[k];
    bool cubierta = false;
    for (const auto& [fr, fs] : finales) cubierta |= s.Fr <= fr + 1e-9 && s.Fs <= fs + 1e-9;
    EXPECT_TRUE(cubierta) << k;
  }
}

TEST_P(Traza, DevuelveElAvisoQueHabiaYLoRespeta) {
  t_estado_KOLV st;
  t_estado_KOLV4 st4;
  auto& continuar = GetParam() == t_algoritmo::KOLV4 ? st4.continuar : st.continuar;
  int llamadas = 0;
  continuar = [&](int32_t) { return ++llamadas < 2; };
  {
    TrazaEjecucion t(GetParam(), st, st4);
    EXPECT_TRUE(continuar(1));
    EXPECT_FALSE(continuar(2));
    EXPECT_EQ(llamadas, 2);
  }
  continuar(3);
  EXPECT_EQ(llamadas, 3);
}

INSTANTIATE_TEST_SUITE_P(Algoritmos, Traza,
                         ::testing::Values(t_algoritmo::KOLV, t_algoritmo::KOLV4, t_algoritmo::monoKOLV,
                                           t_algoritmo::GreedyMO, t_algoritmo::MOACS, t_algoritmo::BiAnt),
                         [](const auto& info) { return std::string(NombreAlgoritmo(info.param)); });

}  // namespace
