// The output files of a run: solutions file, run report, ordering and statistics, series names.
#include <gtest/gtest.h>

#include <cstring>

#include "tests/comun/Auxiliar.h"
#include "model/Configuracion.h"
#include "colony/Estadisticas.h"
#include "ants/Informe.h"
#include "colony/KOLV.h"
#include "tests/comun/LocaleNumerico.h"
#include "tests/comun/MensajesPrueba.h"
#include "colony/Salida.h"
#include "run/Serie.h"
#include "ants/Soluciones.h"
#include "model/Fichero.h"

namespace {

// The braces zero the fields not set here, which matters because LeerDevuelveLoEscrito compares
// whole cells with memcmp. An unset field would otherwise hold an indeterminate value.
t_celda Celda(int32_t x, int32_t y) {
  t_celda c{};
  c.x = x;
  c.y = y;
  c.altura = 1;
  c.tipo = 1;
  c.coste_salud = 0.1f;
  c.coste_recursos = 1;
  return c;
}

// The costs are stored as given and never worked out from the cells, so a test can pair any Fr and
// Fs with any path length. Cells run (0,0), (1,1), (2,2), (3,0) and so on, so no two in a path are
// equal.
t_solucion Solucion(double fr, double fs, int celdas) {
  t_solucion s;
  s.Fr = fr;
  s.Fs = fs;
  for (int i = 0; i < celdas; ++i) s.camino.push_back(Celda(i, i % 3));
  return s;
}

// num is taken before v is moved from, since the moved vector can no longer be relied on for its
// size. Both must agree, as the front carries its count apart from the vector.
t_frente_pareto Frente(std::vector<t_solucion> v) {
  t_frente_pareto f;
  f.num = static_cast<int32_t>(v.size());
  f.soluciones = std::move(v);
  return f;
}

// Copies the bytes out because the offset need not be aligned for a double. The caller must make
// sure that offset + 8 does not pass the end of bytes.
double DoubleEn(const std::string& bytes, std::size_t offset) {
  double d;
  std::memcpy(&d, bytes.data() + offset, sizeof d);
  return d;
}

// Runs a test inside a scratch folder, as the report lands in the current directory.
class EnDirectorio : public ::testing::Test {
 protected:
  // Each test starts with a decimal point in its numbers, whatever the machine's locale. A test
  // that wants the comma sets it afterwards.
  void SetUp() override { locale_.Poner("C"); }
  CarpetaDeTrabajoTemporal dir_;
  LocaleNumerico locale_;
};

}  // namespace

// The file is a run of 40-byte records: one for the file, then for each solution one of its own
// followed by one per cell. Here that is 1 + (1 + 5) + (1 + 7) = 15 records, or 600 bytes.
TEST(FicheroSoluciones, DosSolucionesDeCincoYSieteCeldasOcupan600Bytes) {
  const t_frente_pareto f = Frente({Solucion(10.5, 3.25, 5), Solucion(7, 9, 7)});
  const std::string b = BytesSoluciones(f, 0.5f);
  // Fatal on purpose: the reads below use fixed offsets and would run past a shorter buffer.
  ASSERT_EQ(b.size(), 600u);
  int32_t n;
  std::memcpy(&n, b.data(), 4);
  EXPECT_EQ(n, 2);
  EXPECT_EQ(DoubleEn(b, 16), 0.5);
  // First solution record: cell count, LAMBDA, Fs at 24, Fr at 32; zeros in between.
  std::memcpy(&n, b.data() + 40, 4);
  EXPECT_EQ(n, 5);
  EXPECT_EQ(std::string(b.data() + 44, 12), std::string(12, '\0'));
  EXPECT_EQ(DoubleEn(b, 40 + 16), 0.5);
  EXPECT_EQ(DoubleEn(b, 40 + 24), 3.25);
  EXPECT_EQ(DoubleEn(b, 40 + 32), 10.5);
  // The second solution starts at record 7, after the file record, the first solution's record and
  // its five cells.
  std::memcpy(&n, b.data() + 40 * 7, 4);
  EXPECT_EQ(n, 7);
}

TEST(FicheroSoluciones, LeerDevuelveLoEscrito) {
  DirectorioTemporal dir;
  const t_frente_pareto f = Frente({Solucion(10.5, 3.25, 5), Solucion(7, 9, 7)});
  EscribirSoluciones(dir / "a.sol", f, 0.3f);
  const t_soluciones_leidas r = LeerSoluciones(dir / "a.sol");
  ASSERT_EQ(r.frente.num, 2);
  // 0.3f widened to double is not the double 0.3, so the expected value goes through the same
  // widening.
  EXPECT_EQ(r.lambda, static_cast<double>(0.3f));
  for (int k = 0; k < 2; ++k) {
    EXPECT_EQ(r.frente.soluciones[k].Fr, f.soluciones[k].Fr);
    EXPECT_EQ(r.frente.soluciones[k].Fs, f.soluciones[k].Fs);
    ASSERT_EQ(r.frente.soluciones[k].camino.size(), f.soluciones[k].camino.size());
    // Compares every byte of the path, so a cell field lost or changed on the way fails here even
    // if no test names it. The 40 is the size of a cell record in the file.
    EXPECT_EQ(0, std::memcmp(r.frente.soluciones[k].camino.data(), f.soluciones[k].camino.data(),
                             40 * f.soluciones[k].camino.size()));
  }
}

TEST(FicheroSoluciones, LambdaFueraDe01a09SeLeeComoCero) {
  DirectorioTemporal dir;
  for (float l : {1.0f, 0.0f, 0.95f}) {
    EscribirSoluciones(dir / "a.sol", Frente({Solucion(1, 2, 2)}), l);
    EXPECT_EQ(LeerSoluciones(dir / "a.sol").lambda, 0.0) << l;
  }
  // Both ends widened from single precision stay inside the range.
  for (float l : {0.9f, 0.1f}) {
    // 0.1f widens to slightly more than 0.1 and 0.9f to slightly less than 0.9, so a check made in
    // double precision accepts both.
    EscribirSoluciones(dir / "a.sol", Frente({Solucion(1, 2, 2)}), l);
    EXPECT_EQ(LeerSoluciones(dir / "a.sol").lambda, static_cast<double>(l)) << l;
  }
  EscribirSoluciones(dir / "a.sol", Frente({Solucion(1, 2, 2)}), 0.5f);
  EXPECT_EQ(LeerSoluciones(dir / "a.sol").lambda, 0.5);
}

TEST(FicheroSoluciones, CuentasQueElFicheroNoPuedeContenerSeRecortan) {
  DirectorioTemporal dir;
  // Overwrites the first four bytes of a record, where the file record keeps its number of
  // solutions and a solution record its number of cells.
  auto cuenta = [](std::string& bytes, std::size_t registro, int32_t n) {
    std::memcpy(bytes.data() + 40 * registro, &n, 4);
  };
  // Three solutions announced, one held: it reads as one.
  std::string una = BytesSoluciones(Frente({Solucion(1, 2, 3)}), 0.5f);
  cuenta(una, 0, 3);
  EscribirBytes(dir / "una.sol", una);
  const t_soluciones_leidas u = LeerSoluciones(dir / "una.sol");
  ASSERT_EQ(u.frente.num, 1);
  ASSERT_EQ(u.frente.soluciones.size(), 1u);
  EXPECT_EQ(u.frente.soluciones[0].camino.size(), 3u);
  EXPECT_EQ(u.frente.soluciones[0].Fr, 1);

  // A huge announced count and path length, in a file of a few records.
  const std::string b = BytesSoluciones(Frente({Solucion(1, 2, 3), Solucion(3, 1, 2)}), 0.5f);
  std::string enorme = b;
  cuenta(enorme, 0, 2147483647);
  // The first solution takes records 1 to 4, its own and three cells, so the second one's record
  // is number 5 and only two cells follow it.
  cuenta(enorme, 5, 2147483647);  // second solution's cell count
  EscribirBytes(dir / "enorme.sol", enorme);
  const t_soluciones_leidas r = LeerSoluciones(dir / "enorme.sol");
  ASSERT_EQ(r.frente.num, 2);
  EXPECT_EQ(r.frente.soluciones[0].camino.size(), 3u);
  EXPECT_EQ(r.frente.soluciones[1].camino.size(), 2u);  // cut to the records that remain

  // Cut mid-path: the path holds the cells present, the solutions the file never reached are not there.
  EscribirBytes(dir / "corto.sol", b.substr(0, 40 * 3));
  // The three records left are the file's, the first solution's and one cell. The path shrinks
  // from 3 cells to 1, and the second solution is dropped although the file still announces two.
  const t_soluciones_leidas c = LeerSoluciones(dir / "corto.sol");
  ASSERT_EQ(c.frente.num, 1);
  EXPECT_EQ(c.frente.soluciones[0].camino.size(), 1u);

  // An empty file is not an error: it reads as a front with no solutions.
  EscribirBytes(dir / "vacio.sol", "");
  EXPECT_EQ(LeerSoluciones(dir / "vacio.sol").frente.num, 0);
}

// Damage that cutting a count cannot explain must throw ErrorES, unlike the short files of the
// previous test. Each case breaks one thing in a valid file of 8 records or supplies foreign
// bytes, and motivo is a piece of text that the message must contain.
TEST(FicheroSoluciones, UnFicheroQueNoEsDeSolucionesSeRechaza) {
  DirectorioTemporal dir;
  const std::string b = BytesSoluciones(Frente({Solucion(1, 2, 3), Solucion(3, 1, 2)}), 0.5f);
  // Returns a damaged copy and leaves b whole for the other cases.
  auto con = [&](std::size_t desde, int32_t v) {
    std::string x = b;
    std::memcpy(x.data() + desde, &v, 4);
    return x;
  };
  std::string aleatorio(40 * 50, '\0');
  uint32_t semilla = 12345;
  // A fixed seed and wrapping unsigned arithmetic give the same bytes on every run. They fill
  // exactly 50 records, so the size alone cannot get the file rejected; its empty motivo accepts
  // whichever reason is found first.
  for (char& ch : aleatorio) ch = static_cast<char>((semilla = semilla * 1103515245u + 12345u) >> 24);
  const struct {
    const char* nombre;
    std::string bytes;
    const char* motivo;
  } casos[] = {
      {"sobrante", b + BytesSoluciones(Frente({Solucion(9, 9, 1)}), 0.5f).substr(40), "registros de más"},
      {"registro a medias", b + std::string(17, '\0'), "múltiplo de 40"},
      {"cuenta negativa", con(0, -5), "negativo"},
      {"camino negativo", con(40, -1), "negativa"},
      {"mapa", LeerBytes(std::string(KOLV_TEST_DATA) + "/g1_10x10.mpc"), "primer registro"},
      {"aleatorio", aleatorio, ""},
      {"celda donde va una solución", con(40 * 5 + 8, 2), "registro 5"},  // the second solution's altura
  };
  for (const auto& c : casos) {
    EscribirBytes(dir / "x.sol", c.bytes);
    try {
      LeerSoluciones(dir / "x.sol");
      ADD_FAILURE() << c.nombre << ": leído como fichero de soluciones";
    } catch (const ErrorES& e) {
      const std::string m = e.what();
      // rfind from position 0 tests for a prefix. The / binds tighter than +, so the path is
      // joined before the message is put together around it.
      EXPECT_EQ(m.rfind("El fichero \"" + dir / "x.sol" + "\" no es un fichero de soluciones: ", 0), 0u)
          << c.nombre << ": " << m;
      EXPECT_NE(m.find(c.motivo), std::string::npos) << c.nombre << ": " << m;
    }
  }
}

TEST(NombreInforme, Piezas) {
  t_datos_informe d;
  d.regla = "RT";
  d.orden_lambda = "aLBD";
  d.num_iteraciones = 500;
  d.num_hormigas = 20;
  d.busqueda_local = true;
  d.lambda = 0.3f;
  // The name keeps only the map's base name, without folder or extension, and "_bl" appears only
  // with local search. The ending depends on LAMBDA: below 0.5 "+s", exactly 0.5 "rs", above it
  // "+r".
  EXPECT_EQ(NombreInforme("/mapas/valle.mpc", "_KOLV", d), "[valle] MejoresF_KOLV_RT_aLBD_500it20h_bl_+s.txt");
  d.busqueda_local = false;
  const struct {
    float lambda;
    const char* fin;
  } casos[] = {{0.5f, "_rs.txt"}, {0.49f, "_+s.txt"}, {0.51f, "_+r.txt"}, {1.0f, "_+r.txt"}, {0.0f, "_+s.txt"}};
  for (const auto& c : casos) {
    d.lambda = c.lambda;
    const std::string n = NombreInforme("m.mpc", "_KOLV", d);
    EXPECT_EQ(n.substr(n.size() - std::strlen(c.fin)), c.fin) << c.lambda;
  }
  d.lambda = 0.5f;
  // A dot in the folder is not taken for an extension, and in the next case only the last
  // extension goes, leaving "b.c.d".
  EXPECT_EQ(NombreInforme("dir.x/mapa", "_MOACS", d), "[mapa] MejoresF_MOACS_RT_aLBD_500it20h_rs.txt");
  EXPECT_EQ(NombreInforme("a/b.c.d.mpc", "_KOLV_(+r)", d), "[b.c.d] MejoresF_KOLV_(+r)_RT_aLBD_500it20h_rs.txt");
}

TEST_F(EnDirectorio, InformeCabeceraUnaVezYLineasDebajo) {
  t_estado_KOLV st;
  MensajesRegistrados m;
  st.mensajes = &m;
  st.regla = "RT";
  st.orden_lambda = "aLBD";
  st.num_iteraciones = 50;
  st.num_hormigas = 10;
  st.lambda = 0.5f;
  st.salud_unidad = 1000;
  st.recursos_unidad = 2000;
  st.escenario.num_enemigos = 2;
  st.elegida_Fr = 17.5;
  st.elegida_Fs = 81.2;
  EscribirMejoresF(st, "x/g.mpc", "_KOLV", "1", 0);
  st.elegida_Fr = 3;
  // The second call appends to the same file, since nothing in the name depends on the seed. Its
  // last argument, 1, asks for the statistics, so the chosen cost of 3 set just above does not
  // appear in the line.
  EscribirMejoresF(st, "x/g.mpc", "_KOLV", "2", 1);  // statistics line under the plain header
  const std::string t = LeerBytes("[g] MejoresF_KOLV_RT_aLBD_50it10h_rs.txt");
  // Accented letters are single bytes and lines end in CR LF, so the comparison is byte by byte.
  // RHO and q0 are single precision values shown with fifteen significant digits, hence
  // 0.100000001490116 for 0.1f.
  const std::string esperado =
      "Par\xE1metros\r\n----------\r\nALPHA=1  BETA=2  LAMBDA=0.5(aLBD)\r\n"
      "RHO=0.100000001490116  q0=0.400000005960464\r\n------------------------------------\r\nUNIDAD:\r\n"
      "recursos = 2000  salud = 1000  cap. Adquisici\xF3n =18\r\n------------------------------------\r\n"
      "ENEMIGOS:\r\ncap. Adquisici\xF3n = 18  num. enemigos conocidos = 2\r\n---\r\n---\r\n"
      "Semilla\tCoste Fr\tCoste Fs\r\n1\t17.5\t81.2\r\n2\t0\t0\t0\t0\t0\t0\t0\r\n";
  EXPECT_EQ(t, esperado);
}

TEST_F(EnDirectorio, InformeSinSolucionYMonoKOLV) {
  t_estado_KOLV st;
  st.regla = "RD";
  st.orden_lambda = "pLBD";
  st.lambda = 0.7f;
  // Without a solution the six cost columns become -1 and the number of solutions 0, which keeps
  // the seed's line in the table.
  ResultadosSinSolucion(st);
  EscribirMejoresF(st, "g.mpc", "_KOLV", "7", 1);
  std::string t = LeerBytes("[g] MejoresF_KOLV_RD_pLBD_0it0h_+r.txt");
  EXPECT_NE(t.find("Num Sols FP\r\n7\t-1\t-1\t-1\t-1\t-1\t-1\t0\r\n"), std::string::npos) << t;

  st.elegida_Fr = 12.25;
  st.min_r_Fr = 30;
  st.min_r_Fs = 4.5;
  // The "_KOLVmono" tag selects another set of columns: the chosen pair, then the min_r pair. The
  // second value is not set again after ResultadosSinSolucion, so it is still -1.
  EscribirMejoresF(st, "g.mpc", "_KOLVmono", "8", 1);
  t = LeerBytes("[g] MejoresF_KOLVmono_RD_pLBD_0it0h_+r.txt");
  EXPECT_NE(t.find("Semilla\tCoste Fr (+r)"), std::string::npos);
  EXPECT_NE(t.find("\r\n8\t12.25\t-1\t30\t4.5\r\n"), std::string::npos) << t;
}

TEST_F(EnDirectorio, NumerosConLaComaDelLocale) {
  if (!locale_.PonerConComa()) GTEST_SKIP() << "no comma locale on this machine";
  t_estado_KOLV st;
  st.regla = "RT";
  st.orden_lambda = "aLBD";
  st.lambda = 0.5f;
  st.elegida_Fr = 17.5;
  st.elegida_Fs = 2;
  EscribirMejoresF(st, "g.mpc", "_KOLV", "1", 0);
  const std::string t = LeerBytes("[g] MejoresF_KOLV_RT_aLBD_0it0h_rs.txt");
  EXPECT_NE(t.find("LAMBDA=0,5(aLBD)"), std::string::npos);
  EXPECT_NE(t.find("RHO=0,100000001490116"), std::string::npos);
  EXPECT_NE(t.find("\r\n1\t17,5\t2\r\n"), std::string::npos);
}

TEST_F(EnDirectorio, GuardarSolucionesAvisaSalvoEnSerie) {
  t_estado_KOLV st;
  MensajesRegistrados m;
  st.mensajes = &m;
  st.frente = Frente({Solucion(1, 2, 2), Solucion(2, 1, 3), Solucion(3, 0.5, 2)});
  st.lambda = 0.5f;
  GuardarSoluciones(st, "a.sol");
  ASSERT_EQ(m.textos, std::vector<std::string>{"3 Soluciones Encontradas y Guardadas"});
  // The flag silences the message only: the count of texts stays at 1, yet b.sol is written with
  // the same bytes as a.sol.
  st.varias_ejecuciones = true;
  GuardarSoluciones(st, "b.sol");
  EXPECT_EQ(m.textos.size(), 1u);
  EXPECT_EQ(LeerBytes("a.sol"), LeerBytes("b.sol"));
}

// Sorting by Fr turns (5,1), (5,2), (1,3) into (1,3), (5,2), (5,1), and the first becomes the
// chosen one. The order of equal keys is part of what is expected, so a stable sort would fail
// here.
TEST(ElegirSolucion, ClavesIgualesNoConservanSuOrden) {
  t_estado_KOLV st;
  st.frente = Frente({Solucion(5, 1, 2), Solucion(5, 2, 2), Solucion(1, 3, 2)});
  ElegirSolucion(st, "+r");
  EXPECT_EQ(st.frente.soluciones[0].Fr, 1);
  EXPECT_EQ(st.frente.soluciones[1].Fs, 2);  // the two with Fr 5 changed places
  EXPECT_EQ(st.frente.soluciones[2].Fs, 1);
  EXPECT_EQ(st.elegida_Fr, 1);
  EXPECT_EQ(st.elegida_Fs, 3);
  ElegirSolucion(st, "+s");
  EXPECT_EQ(st.frente.soluciones[0].Fs, 1);
  EXPECT_EQ(st.frente.soluciones[2].Fs, 3);
}

// Each minimum is a pair from a single solution: the lowest Fr, 1, comes first with Fs 6, although
// a later one has Fs 1. The means are 8 / 4 = 2 and 8.5 / 4 = 2.125, exact in binary, so plain
// equality works.
TEST(CalcularEstadisticas, MinimosPrimerosYMedias) {
  t_estado_KOLV st;
  st.frente = Frente({Solucion(4, 1, 2), Solucion(1, 6, 2), Solucion(1, 1, 2), Solucion(2, 0.5, 2)});
  CalcularEstadisticas(st);
  EXPECT_EQ(st.min_r_Fr, 1);
  EXPECT_EQ(st.min_r_Fs, 6);  // the first with the lowest Fr
  EXPECT_EQ(st.min_s_Fr, 2);
  EXPECT_EQ(st.min_s_Fs, 0.5);
  EXPECT_EQ(st.media_Fr, 2);
  EXPECT_EQ(st.media_Fs, 2.125);
}

// The first two arguments bound the number of runs, last - first + 1, and do not limit the seeds.
// Seeds start at the first argument and grow by the third: from 1 to 30 in steps of 2 there are 30
// seeds, ending at 1 + 29 * 2 = 59.
TEST(Serie, Semillas) {
  EXPECT_EQ(SemillasSerie(1, 3, 10), (std::vector<int32_t>{1, 11, 21}));
  EXPECT_TRUE(SemillasSerie(5, 4, 1).empty());
  const auto s = SemillasSerie(1, 30, 2);
  ASSERT_EQ(s.size(), 30u);
  EXPECT_EQ(s.back(), 59);
  EXPECT_EQ(SemillasSerie(3, 3, -7), (std::vector<int32_t>{3}));
}

// The label goes in place of the extension and brings its own ".sol". Only KOLV shows the LAMBDA
// order, KOLV and KOLV4 begin with the rule, and GreedyMO leaves out ants and weight.
TEST(Serie, NombresDeFichero) {
  t_textos_serie t{"RT", ",BL(10)", "500", "20", EtiquetaPeso(50), "aLBD"};
  EXPECT_EQ(FicheroSerie("/m/m1.sol", EtiquetaSerie(t_algoritmo::KOLV, t, 3)),
            "/m/m1 [RT,BL(10),s3,500it,20h,rs_aLBD].sol");
  EXPECT_EQ(FicheroSerie("/m/m1.sol", EtiquetaSerie(t_algoritmo::GreedyMO, t, 3)), "/m/m1 [GRDYMO,s3,500it].sol");
  // A weight of 49 gives "+r" and 51 gives "+s", the opposite direction to LAMBDA in the report
  // names, where values above 0.5 give "+r".
  t = {"RD", "", "500", "20", EtiquetaPeso(49), "pLBD"};
  EXPECT_EQ(EtiquetaSerie(t_algoritmo::KOLV, t, 1), " [RD,s1,500it,20h,+r_pLBD].sol");
  EXPECT_EQ(EtiquetaSerie(t_algoritmo::KOLV4, t, 1), " [RD,s1,500it,20h,+r].sol");
  EXPECT_EQ(EtiquetaSerie(t_algoritmo::BiAnt, t, 2), " [BiAnt,s2,500it,20h,+r].sol");
  EXPECT_EQ(EtiquetaSerie(t_algoritmo::MOACS, t, 2), " [MOACS,s2,500it,20h,+r].sol");
  EXPECT_EQ(EtiquetaSerie(t_algoritmo::monoKOLV, t, 2), " [monoKOLV,s2,500it,20h,+r].sol");
  EXPECT_EQ(EtiquetaPeso(51), "+s");
  // With no extension to replace, the label is simply added at the end, even when the folder's
  // name has a dot.
  EXPECT_EQ(FicheroSerie("sinext", " [X].sol"), "sinext [X].sol");
  EXPECT_EQ(FicheroSerie("dir.d/sinext", " [X].sol"), "dir.d/sinext [X].sol");
}
