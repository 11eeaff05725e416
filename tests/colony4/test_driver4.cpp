// One complete KOLV4 run: what it leaves behind and what it says.
#include <gtest/gtest.h>

#include <algorithm>

#include "run/Algoritmos.h"
#include "run/Ejecucion.h"
#include "tests/comun/Auxiliar.h"
#include "tests/comun/FrentePrueba.h"
#include "model/Configuracion.h"
#include "colony4/Driver4.h"
#include "tests/comun/EstadoPrueba.h"
#include "model/Formato.h"
#include "model/Generador.h"
#include "colony/KOLV.h"
#include "tests/comun/LocaleNumerico.h"
#include "model/Mapa.h"
#include "ants/Soluciones.h"

namespace {

// Runs the whole KOLV4 algorithm on a small generated map in a temporary folder and checks what a
// caller can see afterwards: the return value, the files, the messages and the freed state. The
// set-up writes the map and fills the parameters. A test then changes a few of them, calls
// EjecutarKOLV4 and reads the solution file and the reports back from disk. State, message log and
// folder are shared by the runs inside one test, so a second run also shows what the first left
// behind.
class Ejecucion4 : public ::testing::Test {
 protected:
  void SetUp() override {
    locale_.Poner("C");
    p_ = EscribirMapaGenerado(10, 4, 15, 6);
    st_.mensajes = &mensajes_;
  }

  // Sorted so that the comparisons don't depend on the order in which the folder is listed. In
  // byte order '[' comes before 'm', so the reports precede "m.mpc" and "m.sol" in the expected
  // lists.
  std::vector<std::string> Ficheros() const {
    std::vector<std::string> f = dir_.Entradas();
    std::sort(f.begin(), f.end());
    return f;
  }

  CarpetaDeTrabajoTemporal dir_;
  LocaleNumerico locale_;
  t_estado_KOLV4 st_;
  MensajesRegistrados mensajes_;
  t_parametros_ejecucion p_;
};

// The eight fields of the last line of a report.
std::vector<std::string> UltimaLinea(const std::string& texto) {
  // The text must end in CRLF and hold at least one earlier CRLF. In "a\r\nb\tc\r\n" fin is 6 and
  // ini is 1, so the line is the 3 characters from position 3, "b\tc". Searching from fin - 1
  // keeps the second search off the final line end.
  const std::size_t fin = texto.rfind("\r\n");
  const std::size_t ini = texto.rfind("\r\n", fin - 1);
  const std::string linea = texto.substr(ini + 2, fin - ini - 2);
  std::vector<std::string> campos;
  std::size_t p = 0;
  for (std::size_t t; (t = linea.find('\t', p)) != std::string::npos; p = t + 1)
    campos.push_back(linea.substr(p, t - p));
  // No tab follows the last field, so the loop leaves it out and it is added here. Empty fields
  // are kept, which lets the callers check the count of 8.
  campos.push_back(linea.substr(p));
  return campos;
}

TEST_F(Ejecucion4, RTConLambdaMedioOrdenaPorSalud) {
  const int32_t n = EjecutarKOLV4(st_, p_);
  ASSERT_GT(n, 0);
  EXPECT_EQ(Ficheros(), (std::vector<std::string>{"[m] MejoresF_KOLV4_RT_aLBD_15it6h_rs.txt", "m.mpc", "m.sol"}));
  const t_soluciones_leidas s = LeerSoluciones("m.sol");
  EXPECT_EQ(s.frente.num, n);
  // The flag picks the sort key: false expects the set ordered by Fs, true by Fr. The end of the
  // report's name goes with it, "_rs" here and "_+r" in the next test.
  EXPECT_TRUE(OrdenadoPor(s.frente, false));
  EXPECT_EQ(mensajes_.textos, std::vector<std::string>{std::to_string(n) + " Soluciones Encontradas y Guardadas"});
  // The line carries the first solution of the file.
  const auto campos = UltimaLinea(LeerBytes("[m] MejoresF_KOLV4_RT_aLBD_15it6h_rs.txt"));
  ASSERT_EQ(campos.size(), 8u);
  EXPECT_EQ(campos[0], "7777");
  EXPECT_EQ(campos[1], FormatoGeneral(s.frente.soluciones[0].Fr));
  EXPECT_EQ(campos[2], FormatoGeneral(s.frente.soluciones[0].Fs));
  EXPECT_EQ(campos[3], "|4objs|");
  // Everything is freed.
  EXPECT_TRUE(st_.escenario.tablero.empty());
  EXPECT_TRUE(st_.feromona4[0].Vacia());
  EXPECT_EQ(st_.frente4.num, 0);
}

TEST_F(Ejecucion4, RTConBarraA30OrdenaPorRecursos) {
  p_.lambda = LambdaDeBarra(30);
  ASSERT_GT(EjecutarKOLV4(st_, p_), 0);
  EXPECT_TRUE(OrdenadoPor(LeerSoluciones("m.sol").frente, true));
  EXPECT_TRUE(ExisteFichero("[m] MejoresF_KOLV4_RT_aLBD_15it6h_+r.txt"));
}

TEST_F(Ejecucion4, RDTerminaEnRsYGuardaPorSalud) {
  p_.regla = "RD";
  p_.lambda = LambdaDeBarra(10);
  const int32_t n = EjecutarKOLV4(st_, p_);
  ASSERT_GT(n, 0);
  EXPECT_EQ(Ficheros(), (std::vector<std::string>{"[m] MejoresF_KOLV4_(+r)_RD_aLBD_15it6h_rs.txt",
                                                  "[m] MejoresF_KOLV4_(+s)_RD_aLBD_15it6h_rs.txt", "m.mpc", "m.sol"}));
  const t_soluciones_leidas s = LeerSoluciones("m.sol");
  EXPECT_TRUE(OrdenadoPor(s.frente, false));
  EXPECT_EQ(s.lambda, 0.5);
  // The run writes its final lambda back into the state: it started from bar position 10 and ends
  // at 0.5, the value also stored in the solution file.
  EXPECT_EQ(st_.lambda, 0.5f);
  // The "(+r)" line shows the lowest Fr, the "(+s)" line the lowest Fs.
  double min_fr = s.frente.soluciones[0].Fr;
  // The file is ordered by Fs, so the lowest Fr can be anywhere and has to be searched for, while
  // the lowest Fs is simply the first solution's.
  for (const auto& x : s.frente.soluciones) min_fr = std::min(min_fr, x.Fr);
  EXPECT_EQ(UltimaLinea(LeerBytes("[m] MejoresF_KOLV4_(+r)_RD_aLBD_15it6h_rs.txt"))[1], FormatoGeneral(min_fr));
  EXPECT_EQ(UltimaLinea(LeerBytes("[m] MejoresF_KOLV4_(+s)_RD_aLBD_15it6h_rs.txt"))[2],
            FormatoGeneral(s.frente.soluciones[0].Fs));
  // The statistics flag changes nothing.
  p_.estadisticas = true;
  // Same state and same seed as before, so an equal count also shows that nothing from the first
  // run leaks into the second.
  EXPECT_EQ(EjecutarKOLV4(st_, p_), n);
  const std::string t = LeerBytes("[m] MejoresF_KOLV4_(+r)_RD_aLBD_15it6h_rs.txt");
  EXPECT_EQ(t.find("Coste Fr (+r)"), std::string::npos);
  EXPECT_EQ(UltimaLinea(t).size(), 8u);
}

TEST_F(Ejecucion4, SinSolucionEscribeLineaDeGuiones) {
  p_.recursos_unidad = 0.5;  // not even one step affordable
  EXPECT_EQ(EjecutarKOLV4(st_, p_), 0);
  EXPECT_EQ(mensajes_.textos, std::vector<std::string>{"No se ha encontrado solución"});
  // No "m.sol" is expected: without a solution only the report is written.
  EXPECT_EQ(Ficheros(), (std::vector<std::string>{"[m] MejoresF_KOLV4_RT_aLBD_15it6h_rs.txt", "m.mpc"}));
  const std::string t = LeerBytes("[m] MejoresF_KOLV4_RT_aLBD_15it6h_rs.txt");
  EXPECT_NE(t.find("Semilla\tCoste Fr\tCoste Fs\r\n7777\t-\t-\t|4objs|\t-\t-\t-\t-\r\n"), std::string::npos) << t;

  // In a series the message is not shown and the line goes under the same header; "RD" too uses
  // the plain tag when nothing was found.
  p_.varias_ejecuciones = true;
  p_.semilla = 8;
  mensajes_.textos.clear();
  EXPECT_EQ(EjecutarKOLV4(st_, p_), 0);
  EXPECT_TRUE(mensajes_.textos.empty());
  const std::string t2 = LeerBytes("[m] MejoresF_KOLV4_RT_aLBD_15it6h_rs.txt");
  // The report is appended to, not rewritten: the old text stays whole and one line for seed 8
  // follows it, with no second header.
  EXPECT_EQ(t2, t + "8\t-\t-\t|4objs|\t-\t-\t-\t-\r\n");
  p_.regla = "RD";
  EXPECT_EQ(EjecutarKOLV4(st_, p_), 0);
  EXPECT_TRUE(ExisteFichero("[m] MejoresF_KOLV4_RD_aLBD_15it6h_rs.txt"));
}

TEST_F(Ejecucion4, MapaSinDestinoAvisaYNoEscribeNada) {
  t_tablero t = LeerTablero("m.mpc");
  for (auto& fila : t)
    for (auto& c : fila)
      if (c.marca == MARCA_DESTINO) c.marca = MARCA_NINGUNA;
  EscribirMapa("m.mpc", t);
  p_.varias_ejecuciones = true;  // shown during a series too
  // A missing end point is reported by a message and a result of 0, unlike the malformed maps in
  // the next two tests, which throw MapaNoValido.
  EXPECT_EQ(EjecutarKOLV4(st_, p_), 0);
  EXPECT_EQ(mensajes_.textos, std::vector<std::string>{
                                  "No se ha definido un punto de Origen y Destino en el mapa guardado en el fichero"});
  EXPECT_EQ(Ficheros(), std::vector<std::string>{"m.mpc"});
  EXPECT_TRUE(st_.escenario.tablero.empty());
}

TEST_F(Ejecucion4, MapaNoValidoLanzaErrorYLiberaLasTablas) {
  EscribirBytes("m.mpc", std::string(40, '\0'));
  EXPECT_THROW(EjecutarKOLV4(st_, p_), MapaNoValido);
  // The state must be empty even though the run left through an exception.
  EXPECT_TRUE(st_.escenario.tablero.empty());
  EXPECT_EQ(Ficheros(), std::vector<std::string>{"m.mpc"});
}

TEST_F(Ejecucion4, OrigenFueraDeLaRejillaSeRechaza) {
  t_tablero t = LeerTablero("m.mpc");
  // The cell keeps its place in the grid and its mark; only the x stored in it becomes wrong.
  for (auto& fila : t)
    for (auto& c : fila)
      if (c.marca == MARCA_ORIGEN) c.x = 99;
  EscribirMapa("m.mpc", t);
  EXPECT_THROW(EjecutarKOLV4(st_, p_), MapaNoValido);
  EXPECT_TRUE(st_.feromona4[0].Vacia());
  EXPECT_EQ(Ficheros(), std::vector<std::string>{"m.mpc"});
}

TEST_F(Ejecucion4, LaMismaSemillaDaLosMismosBytes) {
  p_.regla = "RD";
  p_.busqueda_local = true;
  p_.iteraciones_bl = 4;
  ASSERT_GT(EjecutarKOLV4(st_, p_), 0);
  const std::string sol = LeerBytes("m.sol");
  const std::string informe = LeerBytes("[m] MejoresF_KOLV4_(+s)_RD_aLBD_15it6h_bl_rs.txt");
  // Again on another state after a run with another seed.
  auto de_nuevo = [&](t_estado_KOLV4& st) {
    st.mensajes = &mensajes_;
    auto q = p_;
    q.semilla = 1;
    q.fichero_soluciones = "otra.sol";
    EjecutarKOLV4(st, q);
    q.semilla = 7777;
    q.fichero_soluciones = "m2.sol";
    ASSERT_GT(EjecutarKOLV4(st, q), 0);
    EXPECT_EQ(LeerBytes("m2.sol"), sol);
  };
  t_estado_KOLV4 otro;
  de_nuevo(otro);
  const std::string informe2 = LeerBytes("[m] MejoresF_KOLV4_(+s)_RD_aLBD_15it6h_bl_rs.txt");
  // The same line, four more times (two runs with seed 1 between them).
  const std::string linea = informe.substr(informe.rfind("\r\n", informe.size() - 3) + 2);
  EXPECT_EQ(informe2.substr(informe2.size() - linea.size()), linea);
}

TEST_F(Ejecucion4, UnaEjecucionDetenidaNoDejaFicheros) {
  int llamadas = 0;
  st_.continuar = [&](int32_t iteracion) {
    ++llamadas;
    // Iterations count from 1: calls 1 and 2 return true and call 3 returns false, hence exactly 3
    // calls.
    return iteracion < 3;
  };
  EXPECT_EQ(EjecutarKOLV4(st_, p_), 0);
  EXPECT_EQ(llamadas, 3);
  EXPECT_EQ(Ficheros(), std::vector<std::string>{"m.mpc"});
  // A stopped run also returns 0, but it must not claim that no solution was found.
  EXPECT_TRUE(mensajes_.textos.empty());
  EXPECT_TRUE(st_.escenario.tablero.empty());
}

TEST_F(Ejecucion4, LaTablaDeAlgoritmosUsaElEstadoPropioDeKOLV4) {
  t_legado antes;
  antes.kolv.parametros.num_iteraciones = 33;
  antes.kolv.parametros.regla = "RT";
  p_.num_iteraciones = 7;
  p_.regla = "RD";
  const t_fin_ejecucion f = EjecutarAlgoritmo(t_algoritmo::KOLV4, t_configuracion{}, p_, antes, mensajes_);
  EXPECT_GT(f.resultado, 0);
  EXPECT_EQ(f.legado.kolv4.parametros.num_iteraciones, 7);
  EXPECT_EQ(f.legado.kolv4.parametros.regla, "RD");
  // KOLV's remembered parameters, 33 iterations and "RT", must survive a KOLV4 run that used 7 and
  // "RD".
  EXPECT_TRUE(f.legado.kolv == antes.kolv);
  EXPECT_TRUE(ExisteFichero("[m] MejoresF_KOLV4_(+r)_RD_aLBD_7it6h_rs.txt"));
}

}  // namespace

TEST_F(Ejecucion4, RefinadoNuncaSaltaDondeLaUnidadNoPuedePasar) {
  EscribirMapaEscalonado();
  p_.num_iteraciones = 3;
  p_.num_hormigas = 2;
  ASSERT_GT(EjecutarKOLV4(st_, p_), 0);
  const t_soluciones_leidas s = LeerSoluciones("m.sol");
  // Exactly one solution is required, so the path checked below is the whole result. Its 4 cells
  // mean three moves.
  ASSERT_EQ(s.frente.num, 1);
  const t_camino& c = s.frente.soluciones[0].camino;
  EXPECT_TRUE(CaminoPisable(c, 3, 3));
  EXPECT_EQ(c.size(), 4u);
}
