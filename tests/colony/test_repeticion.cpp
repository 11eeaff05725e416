// Whole runs of every comparison driver: the same seed gives the same files, byte for byte, however
// the run state was used before; a stopped run and a map without an end leave no file.
#include <gtest/gtest.h>

#include "tests/comun/Auxiliar.h"
#include "colony/BiAnt.h"
#include "colony/Driver.h"
#include "tests/comun/EstadoPrueba.h"
#include "model/Generador.h"
#include "colony/GreedyMO.h"
#include "tests/comun/LocaleNumerico.h"
#include "colony/MOACS.h"
#include "model/Mapa.h"
#include "colony/Mono.h"
#include "colony/PreparacionKOLV.h"
#include "tests/comun/ReferenciaPrueba.h"

namespace {

using t_driver = int32_t (*)(t_estado_KOLV&, const t_parametros_ejecucion&);

// One row of the table that closes the file. `SetUp` copies `orden` and `busqueda` into the
// parameters and the tests call `driver`. `nombre` becomes the suffix of the test name, so it must
// be unique and hold just letters, digits and underscores.
struct t_caso {
  const char* nombre;
  t_driver driver;
  const char* orden;
  bool busqueda;
};

class Repeticion : public ::testing::TestWithParam<t_caso> {
 protected:
  // Runs before each test on a new fixture object, so a test may change `p_` without affecting the
  // next. The "C" locale matters because the report writes numbers with the locale's decimal mark.
  void SetUp() override {
    locale_.Poner("C");
    t_parametros_generador g;
    g.filas = 13;
    g.columnas = 11;
    g.semilla = 12;
    g.enemigos = 3;
    g.zonas_ataque = true;
    mapa_ = GenerarMapa(g);
    p_.fichero_mapa = "m.mpc";
    p_.fichero_soluciones = "m.sol";
    p_.num_iteraciones = 12;
    p_.num_hormigas = 5;
    p_.semilla = 4242;
    p_.estadisticas = true;
    p_.orden_lambda = GetParam().orden;
    p_.busqueda_local = GetParam().busqueda;
    p_.iteraciones_bl = 4;
  }
  // Runs the case's driver on `st` in a fresh folder, twice (the report gets two lines).
  void Ejecutar(t_estado_KOLV& st, const DirectorioTemporal& dir) {
    DirectorioDeTrabajo dentro(dir.Ruta());
    EscribirMapa("m.mpc", mapa_);
    st.mensajes = &mensajes_;
    // A positive result means the run finished with solutions; the two tests below expect 0 from a
    // run that was stopped or refused. A failed ASSERT leaves only this helper, and the calling
    // test goes on.
    ASSERT_GT(GetParam().driver(st, p_), 0);
    ASSERT_GT(GetParam().driver(st, p_), 0);
  }

  ConfiguracionDePrueba config_;
  LocaleNumerico locale_;
  t_tablero mapa_;
  MensajesRegistrados mensajes_;
  t_parametros_ejecucion p_;
};

TEST_P(Repeticion, LaMismaSemillaDaLosMismosBytes) {
  DirectorioTemporal a, b;
  t_estado_KOLV fresco;
  Ejecutar(fresco, a);
  // A state that a run of every other algorithm of the unit went through first (on another map
  // size and other settings), but whose name fields end up as the fresh one's.
  t_estado_KOLV usado;
  {
    CarpetaDeTrabajoTemporal otro;
    t_parametros_generador g;
    // The shape differs from the fixture's map, 9 by 16 against 13 by 11, as do the ants, 9
    // against 5, so tables left over from these runs have the wrong dimensions for the next one.
    g.filas = 9;
    g.columnas = 16;
    EscribirMapa("o.mpc", GenerarMapa(g));
    t_parametros_ejecucion q;
    q.fichero_mapa = "o.mpc";
    q.fichero_soluciones = "o.sol";
    q.num_iteraciones = 6;
    q.num_hormigas = 9;
    q.orden_lambda = "pLBD";
    usado.mensajes = &mensajes_;
    for (t_driver d : {EjecutarKOLVmono, EjecutarBiAnt, EjecutarGreedyMO, EjecutarMOACS}) d(usado, q);
  }
  // Copied after `fresco` has run, so these are the values its runs left behind. The rule, lambda
  // order, ant count and local search mark are parts of the report's name; a difference would make
  // the two folders list different files.
  usado.regla = fresco.regla;
  usado.orden_lambda = fresco.orden_lambda;
  usado.num_hormigas = fresco.num_hormigas;
  usado.busqueda_local = fresco.busqueda_local;
  usado.escenario.enemigos_conocidos = fresco.escenario.enemigos_conocidos;
  Ejecutar(usado, b);
  const std::vector<std::string> fa = EntradasOrdenadas(a.Ruta()), fb = EntradasOrdenadas(b.Ruta());
  ASSERT_EQ(fa, fb);
  // The map that `Ejecutar` writes is one entry, so at least two more must come from the driver;
  // otherwise the comparison below would prove little.
  ASSERT_GE(fa.size(), 3u);
  for (const std::string& f : fa) EXPECT_TRUE(LeerBytes(a / f) == LeerBytes(b / f)) << f;
}

TEST_P(Repeticion, DetenidaNoDejaFicherosYLiberaLasTablas) {
  CarpetaDeTrabajoTemporal dir;
  EscribirMapa("m.mpc", mapa_);
  t_estado_KOLV st;
  st.mensajes = &mensajes_;
  int llamadas = 0;
  // Expects the count of finished iterations to arrive as 1, 2, 3 without gaps. The third answer
  // is false, so the driver must stop there, well short of the 12 iterations asked for, and not
  // call again.
  st.continuar = [&](int32_t hechas) {
    EXPECT_EQ(hechas, ++llamadas);
    return hechas < 3;
  };
  EXPECT_EQ(GetParam().driver(st, p_), 0);
  EXPECT_EQ(llamadas, 3);
  EXPECT_TRUE(st.detenida);
  EXPECT_EQ(dir.Entradas(), std::vector<std::string>{"m.mpc"});
  EXPECT_TRUE(mensajes_.textos.empty());
  EXPECT_TRUE(st.escenario.tablero.empty());
  EXPECT_TRUE(st.feromona_r.Vacia());
}

TEST_P(Repeticion, SinDestinoAvisaAunEnSerieYNoEscribeNada) {
  CarpetaDeTrabajoTemporal dir;
  t_tablero t = mapa_;
  // Works on a copy of the map and clears the destination mark wherever it appears, leaving the
  // rest of the board as generated.
  for (auto& fila : t)
    for (auto& c : fila)
      if (c.marca == MARCA_DESTINO) c.marca = MARCA_NINGUNA;
  EscribirMapa("m.mpc", t);
  t_estado_KOLV st;
  st.mensajes = &mensajes_;
  // This flag silences the notice of saved solutions, but the warning about the map must still
  // come through, exactly once.
  p_.varias_ejecuciones = true;
  EXPECT_EQ(GetParam().driver(st, p_), 0);
  EXPECT_EQ(mensajes_.textos, std::vector<std::string>{
                                  "No se ha definido un punto de Origen y Destino en el mapa guardado en el fichero"});
  EXPECT_EQ(dir.Entradas(), std::vector<std::string>{"m.mpc"});
  EXPECT_TRUE(st.escenario.tablero.empty());
}

INSTANTIATE_TEST_SUITE_P(Algoritmos, Repeticion,
                         ::testing::Values(t_caso{"GreedyMO", EjecutarGreedyMO, "aLBD", false},
                                           t_caso{"MOACS_a", EjecutarMOACS, "aLBD", false},
                                           t_caso{"MOACS_p_bl", EjecutarMOACS, "pLBD", true},
                                           t_caso{"BiAnt_a_bl", EjecutarBiAnt, "aLBD", true},
                                           t_caso{"BiAnt_p", EjecutarBiAnt, "pLBD", false},
                                           t_caso{"mono", EjecutarKOLVmono, "aLBD", false},
                                           t_caso{"mono_bl", EjecutarKOLVmono, "aLBD", true}),
                         [](const ::testing::TestParamInfo<t_caso>& i) { return std::string(i.param.nombre); });

}  // namespace
