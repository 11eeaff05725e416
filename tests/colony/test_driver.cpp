// One complete run of the bi-criteria colony: what it leaves behind and what it says.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "tests/comun/Auxiliar.h"
#include "tests/comun/FrentePrueba.h"
#include "model/Configuracion.h"
#include "colony/Driver.h"
#include "model/Generador.h"
#include "tests/comun/LocaleNumerico.h"
#include "model/Mapa.h"
#include "ants/Soluciones.h"
#include "tests/comun/EjecucionPrueba.h"
#include "tests/comun/EstadoPrueba.h"
#include "colony/Construccion.h"
#include "model/Tipos.h"
#include "run/Algoritmos.h"
#include "colony4/KOLV4.h"

namespace {

using Ejecucion = EjecucionSobreMapa<10, 4, 15, 6>;

}  // namespace

// The number returned by EjecutarKOLV has to agree with both the front read back from m.sol and
// the figure in the single message shown, so all three must change together.
TEST_F(Ejecucion, BarraEnMedioConRTOrdenaPorSaludYTerminaEnRs) {
  const int32_t n = EjecutarKOLV(st_, p_);
  ASSERT_GT(n, 0);
  const t_soluciones_leidas s = LeerSoluciones("m.sol");
  EXPECT_EQ(s.frente.num, n);
  EXPECT_TRUE(OrdenadoPor(s.frente, false));
  EXPECT_EQ(s.lambda, 0.5);
  EXPECT_TRUE(ExisteFichero("[m] MejoresF_KOLV_RT_aLBD_15it6h_rs.txt"));
  EXPECT_EQ(mensajes_.textos, std::vector<std::string>{std::to_string(n) + " Soluciones Encontradas y Guardadas"});
  EXPECT_TRUE(st_.escenario.tablero.empty()) << "tables are freed after the run";
  EXPECT_TRUE(st_.feromona_r.Vacia());
}

TEST_F(Ejecucion, BarraA30ConRTOrdenaPorRecursos) {
  // The bar at 30 must arrive in the state as 0.7f. That value also switches the order of the
  // saved front to resources and the ending of the report name from "rs" to "+r".
  p_.lambda = LambdaDeBarra(30);
  ASSERT_GT(EjecutarKOLV(st_, p_), 0);
  EXPECT_EQ(st_.lambda, 0.7f);
  EXPECT_TRUE(OrdenadoPor(LeerSoluciones("m.sol").frente, true));
  EXPECT_TRUE(ExisteFichero("[m] MejoresF_KOLV_RT_aLBD_15it6h_+r.txt"));
}

// The two reports differ only in the "(+r)" or "(+s)" part of their names. Although the bar is
// moved to 10, both names end in "rs" and m.sol carries λ 0.5, so the bar's value must not leak
// into the files of an RD run.
TEST_F(Ejecucion, RDEscribeDosInformesYElFicheroPorSaludConLambdaMedio) {
  p_.regla = "RD";
  p_.lambda = LambdaDeBarra(10);
  ASSERT_GT(EjecutarKOLV(st_, p_), 0);
  EXPECT_TRUE(ExisteFichero("[m] MejoresF_KOLV_(+r)_RD_aLBD_15it6h_rs.txt"));
  EXPECT_TRUE(ExisteFichero("[m] MejoresF_KOLV_(+s)_RD_aLBD_15it6h_rs.txt"));
  const t_soluciones_leidas s = LeerSoluciones("m.sol");
  EXPECT_TRUE(OrdenadoPor(s.frente, false));
  EXPECT_EQ(s.lambda, 0.5);
}

TEST_F(Ejecucion, LaMismaSemillaDaLosMismosBytes) {
  p_.busqueda_local = true;
  p_.iteraciones_bl = 3;
  p_.estadisticas = true;
  ASSERT_GT(EjecutarKOLV(st_, p_), 0);
  // Kept in memory because the second run writes to the same m.sol.
  const std::string primera = LeerBytes("m.sol");
  const std::string informe = "[m] MejoresF_KOLV_RT_aLBD_15it6h_bl_rs.txt";
  // A fresh state, so the second run has only the parameters in common with the first and can't
  // repeat its result thanks to tables or pheromone left behind.
  t_estado_KOLV otro;
  otro.mensajes = &mensajes_;
  ASSERT_GT(EjecutarKOLV(otro, p_), 0);
  EXPECT_EQ(LeerBytes("m.sol"), primera);
  const std::string t = LeerBytes(informe);
  const auto lineas = std::count(t.begin(), t.end(), '\n');
  // m.sol is replaced by the second run, but the report is appended to: 13 + 1 + 1 lines. A header
  // repeated for each run would give 28. Stopping here also keeps the searches below from working
  // on a report that is too short.
  ASSERT_EQ(lineas, 15);  // one header block of 13 lines, then two lines
  // The last line's own "\r\n" begins at size - 2, so searching back from size - 3 skips it and
  // finds the end of the line before. In "a\r\nb\r\nb\r\n" (9 characters) fin2 is 4 and fin1 is 1,
  // and both substrings compared are "b\r\n", line ending included.
  const auto fin2 = t.rfind("\r\n", t.size() - 3);
  const auto fin1 = t.rfind("\r\n", fin2 - 1);
  EXPECT_EQ(t.substr(fin1 + 2, fin2 - fin1), t.substr(fin2 + 2)) << "same seed, same report line";
}

TEST_F(Ejecucion, MapaSinDestinoAvisaYNoEscribeNada) {
  t_tablero t = LeerTablero("m.mpc");
  // Only the destination mark is removed. The origin stays, so one missing end is enough for the
  // run to give up with a message and a return of 0 instead of an exception.
  for (auto& fila : t)
    for (auto& c : fila)
      if (c.marca == MARCA_DESTINO) c.marca = MARCA_NINGUNA;
  EscribirMapa("m.mpc", t);
  p_.varias_ejecuciones = true;  // shown during a series too
  EXPECT_EQ(EjecutarKOLV(st_, p_), 0);
  EXPECT_EQ(mensajes_.textos, std::vector<std::string>{
                                  "No se ha definido un punto de Origen y Destino en el mapa guardado en el fichero"});
  EXPECT_EQ(dir_.Entradas(), std::vector<std::string>{"m.mpc"});
}

TEST_F(Ejecucion, SinSolucionEscribeLineaDeMenosUnoYNingunFichero) {
  p_.recursos_unidad = 0.5;  // not even one step affordable
  EXPECT_EQ(EjecutarKOLV(st_, p_), 0);
  EXPECT_EQ(mensajes_.textos, std::vector<std::string>{"No se ha encontrado solución"});
  EXPECT_FALSE(ExisteFichero("m.sol"));
  const std::string t = LeerBytes("[m] MejoresF_KOLV_RT_aLBD_15it6h_rs.txt");
  // A run without solutions still leaves its line in the report, with -1 in both result columns.
  // The "\r\n" on either side makes the match cover a whole line, not the tail of a longer one.
  EXPECT_NE(t.find("\r\n7777\t-1\t-1\r\n"), std::string::npos) << t;
  EXPECT_EQ(st_.media_Fs, -1.0);
}

TEST_F(Ejecucion, UnaEjecucionDetenidaNoDejaFicheros) {
  int llamadas = 0;
  // Returning false ends the run. Iterations are numbered from 1: calls 1 and 2 return true, call
  // 3 returns false, and the count of 3 below shows that it isn't asked again.
  st_.continuar = [&](int32_t iteracion) {
    ++llamadas;
    return iteracion < 3;
  };
  EXPECT_EQ(EjecutarKOLV(st_, p_), 0);
  EXPECT_EQ(llamadas, 3);
  EXPECT_EQ(dir_.Entradas(), std::vector<std::string>{"m.mpc"});
  // A stopped run also returns 0, yet it must not be reported as one that found no solution.
  EXPECT_TRUE(mensajes_.textos.empty());
}

TEST_F(Ejecucion, MapaNoValidoLanzaErrorYLiberaLasTablas) {
  EscribirBytes("m.mpc", std::string(40, '\0'));
  EXPECT_THROW(EjecutarKOLV(st_, p_), MapaNoValido);
  // The tables must be released on the way out through the exception too, not just at the end of a
  // normal run.
  EXPECT_TRUE(st_.escenario.tablero.empty());
  // The changed parameters are a copy, so p_ still names the real map. A file that can't be opened
  // is a different error type from one whose content is wrong.
  EXPECT_THROW(EjecutarKOLV(st_,
                            [&] {
                              auto q = p_;
                              q.fichero_mapa = "no-existe.mpc";
                              return q;
                            }()),
               ErrorES);
  EXPECT_EQ(dir_.Entradas(), std::vector<std::string>{"m.mpc"});
}

TEST(Alcanzables, UnaCeldaQueNoLlevaSuPosicionNoEsCandidata) {
  // A zero record left by a damaged file claims (0, 0): a step into it would index the move
  // tables from the wrong place.
  t_estado_KOLV st;
  MensajesRegistrados m;
  t_tablero t = TableroLlano(4, 4);
  t[1][2] = t_celda{};
  t[1][2].altura = 0;
  PrepararEstado(st, t, m);
  t_alcanzables lista;
  const t_celda actual = st.escenario.tablero[1][1];
  const int32_t n = Alcanzables(st, actual, false, {}, 1000, 1000, 0, lista);
  EXPECT_EQ(n, 5);
  // The genuine corner cell (0, 0) is a neighbour of (1, 1) and may be in the list, so the
  // position alone proves nothing; the water type tells the zero record apart from it.
  for (const t_celda& c : lista) EXPECT_FALSE(c.x == 0 && c.y == 0 && c.tipo == TIPO_AGUA);
}

TEST_F(Ejecucion, UnOrigenFueraDeLaRejillaHaceElMapaNoValido) {
  t_tablero t = LeerTablero("m.mpc");
  for (auto& fila : t)
    for (auto& c : fila)
      if (c.marca == MARCA_ORIGEN) c.x = -1;
  // The origin mark is still there and only the position stored in the cell is wrong, so this must
  // end in an exception, unlike a map with a missing mark, which gets a message.
  EscribirMapa("m.mpc", t);
  EXPECT_THROW(EjecutarKOLV(st_, p_), MapaNoValido);
  EXPECT_EQ(dir_.Entradas(), std::vector<std::string>{"m.mpc"});
}

TEST_F(Ejecucion, RefinadoNuncaSaltaDondeLaUnidadNoPuedePasar) {
  EscribirMapaEscalonado();
  p_.num_iteraciones = 3;
  p_.num_hormigas = 2;
  ASSERT_GT(EjecutarKOLV(st_, p_), 0);
  const t_soluciones_leidas s = LeerSoluciones("m.sol");
  // Besides fixing the size of the front, this guards the access to soluciones[0] below. The path
  // is checked as read back from the file, after whatever refinement did to it.
  ASSERT_EQ(s.frente.num, 1);
  const t_camino& c = s.frente.soluciones[0].camino;
  EXPECT_TRUE(CaminoPisable(c, 3, 3));
  EXPECT_EQ(c.size(), 4u);
}

TEST(MensajesQueSeRepiten, LaRamaVorazConTodosLosPesosACeroLoDice) {
  // BETA 255 on heuristics of weight 0.01 underflows every weight; with q0 = 1 each step is the
  // greedy branch, which takes the first candidate and says that it found none.
  CarpetaDeTrabajoTemporal dir;
  LocaleNumerico locale;
  locale.Poner("C");
  ConfiguracionDePrueba config;
  config.c.BETA = 255;
  // The roulette is taken only when the draw q is above q0, so with q0 at 1 no draw up to 1 can
  // select it.
  config.c.q0 = 1.0f;
  // 0.01 to the power 255 is 1e-510, while the smallest positive double is about 4.9e-324, so the
  // power becomes 0 as a double.
  for (float* w : {&config.c.CTEPOND_N1_RECURSOS, &config.c.CTEPOND_N1_VO, &config.c.CTEPOND_N1_DISTANCIA_OBJ,
                   &config.c.CTEPOND_N2_DANIO, &config.c.CTEPOND_N2_VO, &config.c.CTEPOND_N2_DISTANCIA_OBJ})
    *w = 0.01f;
  EscribirBytes("m.mpc", LeerBytes(std::string(KOLV_TEST_DATA) + "/g1_10x10.mpc"));
  t_parametros_ejecucion p;
  p.fichero_mapa = "m.mpc";
  p.fichero_soluciones = "m.sol";
  p.num_iteraciones = 2;
  p.num_hormigas = 2;
  for (t_algoritmo a : {t_algoritmo::KOLV, t_algoritmo::monoKOLV, t_algoritmo::MOACS, t_algoritmo::KOLV4}) {
    MensajesRegistrados mensajes;
    t_estado_KOLV st;
    t_estado_KOLV4 st4;
    // EjecutarAlgoritmo receives both states whichever algorithm runs, so both report to the same
    // recorder. It is new for each algorithm, and a text from an earlier one can't satisfy the
    // search below.
    st.mensajes = st4.mensajes = &mensajes;
    config.Aplicar(st);
    config.Aplicar(st4);
    EjecutarAlgoritmo(a, p, st, st4);
    EXPECT_NE(std::find(mensajes.textos.begin(), mensajes.textos.end(), TEXTO_SIN_NODO), mensajes.textos.end())
        << NombreAlgoritmo(a);
  }
}

TEST(ParametrosQueElFormularioAceptaSeEjecutan, SoloSeRechazaLoQueNingunaEjecucionPuedeHacer) {
  const t_algoritmo todos[] = {t_algoritmo::KOLV,     t_algoritmo::KOLV4, t_algoritmo::monoKOLV,
                               t_algoritmo::GreedyMO, t_algoritmo::MOACS, t_algoritmo::BiAnt};
  auto con = [](auto cambio) {
    t_parametros_ejecucion p;
    cambio(p);
    return p;
  };
  // Returns a change for con() to apply. With one ant the divisor num_hormigas - 1 is 0.
  const auto pLBD_1 = [](const char* regla) {
    return [regla](t_parametros_ejecucion& p) {
      p.orden_lambda = "pLBD";
      p.regla = regla;
      p.num_hormigas = 1;
    };
  };
  // Only the per-ant λ of "pLBD" divides by num_hormigas - 1.
  for (t_algoritmo a : todos) {
    // An empty reason means accepted. KOLV appears here but not in divide_rd: it needs the per-ant
    // λ under RT and not under RD, whereas MOACS and BiAnt need it under both rules.
    const bool divide = a == t_algoritmo::MOACS || a == t_algoritmo::BiAnt || a == t_algoritmo::KOLV;
    EXPECT_EQ(MotivoRechazo(a, con(pLBD_1("RT"))).empty(), !divide) << NombreAlgoritmo(a);
    const bool divide_rd = a == t_algoritmo::MOACS || a == t_algoritmo::BiAnt;
    EXPECT_EQ(MotivoRechazo(a, con(pLBD_1("RD"))).empty(), !divide_rd) << NombreAlgoritmo(a);
    EXPECT_EQ(MotivoRechazo(a, con([](auto& p) { p.num_hormigas = -1; })).empty(), a == t_algoritmo::GreedyMO)
        << NombreAlgoritmo(a);
  }

  // The rest runs as the Parts say: no solution, or no attempt of local search.
  CarpetaDeTrabajoTemporal dir;
  LocaleNumerico locale;
  locale.Poner("C");
  ConfiguracionDePrueba config;
  EscribirBytes("m.mpc", LeerBytes(std::string(KOLV_TEST_DATA) + "/g1_10x10.mpc"));
  const struct {
    const char* nombre;
    std::function<void(t_parametros_ejecucion&)> cambio;
    bool soluciones;
  } casos[] = {
      {"cero hormigas", [](auto& p) { p.num_hormigas = 0; }, false},
      {"cero iteraciones", [](auto& p) { p.num_iteraciones = 0; }, false},
      {"iteraciones negativas", [](auto& p) { p.num_iteraciones = -3; }, false},
      {"radio cero", [](auto& p) { p.radio_zvo = 0; }, true},
      {"radio negativo", [](auto& p) { p.radio_zvo = -4; }, true},
      {"intentos de búsqueda local negativos",
       [](auto& p) {
         p.busqueda_local = true;
         p.iteraciones_bl = -2;
       },
       true},
      {"RD y pLBD con una hormiga",
       [](auto& p) {
         p.regla = "RD";
         p.orden_lambda = "pLBD";
         p.num_hormigas = 1;
       },
       true},
  };
  for (const auto& c : casos) {
    for (t_algoritmo a : todos) {
      t_parametros_ejecucion p;
      p.fichero_mapa = "m.mpc";
      p.fichero_soluciones = "m.sol";
      p.num_iteraciones = 3;
      p.num_hormigas = 3;
      // Applied after the defaults of 3 iterations and 3 ants, so that the case's own values win.
      c.cambio(p);
      if (a == t_algoritmo::MOACS || a == t_algoritmo::BiAnt) {
        if (std::string(c.nombre) == "RD y pLBD con una hormiga") continue;  // their λ divides
      }
      // Acceptance is asserted first, so a combination that would be refused is never run.
      ASSERT_EQ(MotivoRechazo(a, p), "") << c.nombre << ", " << NombreAlgoritmo(a);
      MensajesRegistrados mensajes;
      t_estado_KOLV st;
      t_estado_KOLV4 st4;
      st.mensajes = st4.mensajes = &mensajes;
      const int32_t n = EjecutarAlgoritmo(a, p, st, st4);
      // GreedyMO has no ants, and its attempts are its iterations.
      const bool hay = c.soluciones || (a == t_algoritmo::GreedyMO && std::string(c.nombre) == "cero hormigas");
      EXPECT_EQ(n > 0, hay) << c.nombre << ", " << NombreAlgoritmo(a);
      if (!hay) {
        // The whole list is compared: a run without solutions says this once and nothing else.
        EXPECT_EQ(mensajes.textos, std::vector<std::string>{"No se ha encontrado solución"})
            << c.nombre << ", " << NombreAlgoritmo(a);
      }
    }
  }
}

TEST(MensajesQueSeRepiten, LaVentanaMuestraCadaTextoUnaVezConSuCuenta) {
  MensajesRegistrados ventana;
  MensajesAgrupados agrupados(ventana);
  for (const char* t : {TEXTO_SIN_NODO, "1 Soluciones Encontradas y Guardadas", TEXTO_SIN_NODO, TEXTO_SIN_NODO})
    agrupados.Mostrar(t);
  EXPECT_TRUE(ventana.textos.empty()) << "nothing before the run ends";
  agrupados.Vaciar();
  // Texts come out in the order in which they were first shown, so the repeated one leads even
  // though its last call came after the other. A text shown once gets no count.
  EXPECT_EQ(ventana.textos, (std::vector<std::string>{std::string(TEXTO_SIN_NODO) + " (3 veces)",
                                                      "1 Soluciones Encontradas y Guardadas"}));
  agrupados.Mostrar("No se ha encontrado solución");
  agrupados.Vaciar();
  // Emptying forgets what it has shown, so this second call adds nothing: 2 texts from the first
  // round plus 1 make the 3 expected below.
  agrupados.Vaciar();
  EXPECT_EQ(ventana.textos.back(), "No se ha encontrado solución");
  EXPECT_EQ(ventana.textos.size(), 3u);
}
