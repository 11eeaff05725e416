// monoKOLV: the single cost in the solutions file, the five-field report line, PHI, and what the
// track bar does and does not change.
#include <gtest/gtest.h>

#include <cstring>

#include "tests/comun/Auxiliar.h"
#include "colony/Construccion.h"
#include "colony/Driver.h"
#include "tests/comun/EstadoPrueba.h"
#include "model/Formato.h"
#include "model/Generador.h"
#include "tests/comun/LocaleNumerico.h"
#include "model/Mapa.h"
#include "colony/Mono.h"
#include "colony/PreparacionKOLV.h"
#include "ants/Soluciones.h"

namespace {

using ld = long double;

// Splits at tabs and keeps empty fields, so a missing value still shows up as a field:
// "7777\t\t-1" gives three, the middle one empty. A line without tabs comes back as one field.
std::vector<std::string> Campos(const std::string& linea) {
  std::vector<std::string> v;
  std::size_t i = 0;
  for (;;) {
    const std::size_t j = linea.find('\t', i);
    v.push_back(linea.substr(i, j == std::string::npos ? std::string::npos : j - i));
    if (j == std::string::npos) return v;
    i = j + 1;
  }
}

std::string UltimaLinea(const std::string& t) {
  // The search starts at size - 3, just before the closing "\r\n", and so finds the break that
  // ends the line before. For "a\r\nbc\r\n", of size 7, it finds 1 and returns the 2 characters
  // from 3 on, "bc". The text must end in "\r\n" and hold at least two lines.
  const auto fin = t.rfind("\r\n", t.size() - 3);
  return t.substr(fin + 2, t.size() - fin - 4);
}

class EjecucionMono : public ::testing::Test {
 protected:
  void SetUp() override {
    locale_.Poner("C");
    p_ = EscribirMapaGenerado(12, 6, 15, 6);
    st_.mensajes = &mensajes_;
  }

  // Fr and Fs that KOLV gives the path, on the same map prepared the way KOLV prepares it.
  std::pair<double, double> DosObjetivos(const t_camino& camino) {
    t_estado_KOLV k;
    k.escenario.enemigos_conocidos = true;
    k.escenario.radio_zvo = p_.radio_zvo;
    MarcarExtremosIndefinidos(k.escenario);
    PrepararBusqueda(k, "m.mpc");
    t_solucion s;
    s.camino = camino;
    Evaluar(k.escenario, s);
    // A copy, so that the single cost does not overwrite the two objectives returned below. The
    // single cost goes out through mono_, which therefore holds the value of a path only after
    // this method has been called for it.
    t_solucion mono = s;
    EvaluarMono(k.escenario, mono);
    mono_ = mono.Fr;
    return {s.Fr, s.Fs};
  }

  CarpetaDeTrabajoTemporal dir_;
  LocaleNumerico locale_;
  ConfiguracionDePrueba config_;
  t_estado_KOLV st_;
  MensajesRegistrados mensajes_;
  t_parametros_ejecucion p_;
  double mono_ = 0;
};

TEST_F(EjecucionMono, ElFicheroLlevaElCosteUnicoYLaLineaCincoCampos) {
  // Both passes write to the same report, so the last line is the one of the pass being checked.
  // The line has its five fields with the statistics on or off.
  for (bool estadisticas : {false, true}) {
    SCOPED_TRACE(estadisticas);
    p_.estadisticas = estadisticas;
    ASSERT_EQ(EjecutarKOLVmono(st_, p_), 1);
    const t_soluciones_leidas s = LeerSoluciones("m.sol");
    ASSERT_EQ(s.frente.num, 1);
    const t_solucion& sol = s.frente.soluciones[0];
    EXPECT_EQ(sol.Fs, -1.0);
    // Must come before mono_ is read, since this call fills it.
    const auto [fr, fs] = DosObjetivos(sol.camino);
    EXPECT_EQ(sol.Fr, mono_);
    const std::vector<std::string> c = Campos(UltimaLinea(LeerBytes("[m] MejoresF_KOLVmono___15it6h_rs.txt")));
    EXPECT_EQ(c,
              (std::vector<std::string>{"7777", FormatoGeneral(mono_), "-1", FormatoGeneral(fr), FormatoGeneral(fs)}));
  }
  // The header follows the flag of the run that created the file: off.
  EXPECT_NE(LeerBytes("[m] MejoresF_KOLVmono___15it6h_rs.txt").find("Semilla\tCoste Fr\tCoste Fs\r\n"),
            std::string::npos);
  EXPECT_TRUE(st_.escenario.modo_mono) << "until the next driver of the unit";
  t_parametros_ejecucion k = p_;
  // A name of its own, so that the KOLV run does not write over m.sol.
  k.fichero_soluciones = "k.sol";
  ASSERT_GT(EjecutarKOLV(st_, k), 0);
  EXPECT_FALSE(st_.escenario.modo_mono);
}

TEST_F(EjecucionMono, LaBarraSoloCambiaElNombreYLaLambdaDelFichero) {
  ASSERT_EQ(EjecutarKOLVmono(st_, p_), 1);
  std::string medio = LeerBytes("m.sol");
  p_.lambda = LambdaDeBarra(20);
  // A fresh state, so that nothing kept from the first run can explain a difference or hide one.
  // The first m.sol is already in memory, as this run writes the same name.
  t_estado_KOLV otro;
  otro.mensajes = &mensajes_;
  ASSERT_EQ(EjecutarKOLVmono(otro, p_), 1);
  std::string veinte = LeerBytes("m.sol");
  // Narrowed to float and widened again, as the file holds the λ after it has passed through a
  // float; the plain double could differ in its last bits.
  ASSERT_EQ(medio.size(), veinte.size());
  // Only the LAMBDA field (offset 16) of the set record and of the solution record differ.
  const double l = static_cast<float>(LambdaDeBarra(20));
  // The set record starts at 0 and the solution record at 40, so the two λ fields lie at 16 and
  // 56. Each is checked and then overwritten with the bytes of the first file, after which the
  // files must match whole.
  for (std::size_t r : {std::size_t(0), std::size_t(40)}) {
    double v;
    std::memcpy(&v, veinte.data() + r + 16, 8);
    EXPECT_EQ(v, l);
    veinte.replace(r + 16, 8, medio, r + 16, 8);
  }
  EXPECT_EQ(veinte, medio);
  EXPECT_EQ(UltimaLinea(LeerBytes("[m] MejoresF_KOLVmono___15it6h_+r.txt")),
            UltimaLinea(LeerBytes("[m] MejoresF_KOLVmono___15it6h_rs.txt")));
}

TEST_F(EjecucionMono, SinSolucionLaSemillaYCuatroMenosUno) {
  p_.recursos_unidad = 0.5;
  p_.estadisticas = true;
  EXPECT_EQ(EjecutarKOLVmono(st_, p_), 0);
  EXPECT_EQ(mensajes_.textos, std::vector<std::string>{"No se ha encontrado solución"});
  EXPECT_FALSE(ExisteFichero("m.sol"));
  // The report line is written even without a solution, and keeps its five fields so that the
  // columns stay aligned.
  EXPECT_EQ(UltimaLinea(LeerBytes("[m] MejoresF_KOLVmono___15it6h_rs.txt")), "7777\t-1\t-1\t-1\t-1");
}

TEST_F(EjecucionMono, GuardaElOrdenYLaReglaDeLaEjecucionAnterior) {
  t_parametros_ejecucion k = p_;
  k.regla = "RD";
  k.orden_lambda = "pLBD";
  k.fichero_soluciones = "k.sol";
  ASSERT_GT(EjecutarKOLV(st_, k), 0);
  p_.regla = "RT";
  p_.orden_lambda = "aLBD";
  p_.busqueda_local = true;
  p_.iteraciones_bl = 4;
  ASSERT_EQ(EjecutarKOLVmono(st_, p_), 1);
  // RD and pLBD come from the KOLV run, not from the RT and aLBD asked for here, while the "bl"
  // comes from this run's own parameters: the local search is taken from them, the rule and the
  // order are not.
  EXPECT_TRUE(ExisteFichero("[m] MejoresF_KOLVmono_RD_pLBD_15it6h_bl_rs.txt"));
}

// The ant walk of monoKOLV on a level board, in the single-objective mode.
class CaminoMono : public ::testing::Test {
 protected:
  void SetUp() override {
    st_.escenario.modo_mono = true;
    t_tablero t = TableroLlano(8, 8);
    t[0][0].marca = MARCA_ORIGEN;
    t[7][7].marca = MARCA_DESTINO;
    PrepararEstado(st_, t, m_);
    const ld c = 64;
    // With 64 cells this is 1/416, about 0.0024. The tests start from this known value in every
    // resource entry, and from -1 in every health entry, which shows up any write to the health
    // table.
    st_.tau0_unica = static_cast<float>(1.0L / (6.5L * c));
    std::fill(st_.feromona_r.Valores().begin(), st_.feromona_r.Valores().end(), st_.tau0_unica);
    std::fill(st_.feromona_s.Valores().begin(), st_.feromona_s.Valores().end(), -1.0);
    st_.rnd.Semilla(17);
  }
  ConfiguracionDePrueba config_;
  t_estado_KOLV st_;
  MensajesRegistrados m_;
};

TEST_F(CaminoMono, ConPhiCeroNiLaActualizacionLocalNiElFracasoCambianNada) {
  config_.c.PHI = 0;
  config_.Aplicar(st_);
  // A few steps affordable, not the whole way: the ant gets stuck and "penalises" by 1.
  t_hormiga h;
  h.salud = 1000;
  h.recursos = 4.5;
  const std::vector<double> antes = st_.feromona_r.Copia();
  EXPECT_FALSE(ConstruirCaminoMono(st_, h, st_.escenario.origen, st_.escenario.destino));
  // Four cells are at least three moves, so the comparison below covers moves that were really
  // walked.
  EXPECT_GE(h.solucion.camino.size(), 4u);
  EXPECT_EQ(st_.feromona_r.Copia(), antes);
}

TEST_F(CaminoMono, ConPhiElFracasoMultiplicaPorUnoMenosNuevePhi) {
  config_.c.PHI = 0.05f;
  config_.Aplicar(st_);
  t_hormiga h;
  h.salud = 1000;
  h.recursos = 4.5;
  EXPECT_FALSE(ConstruirCaminoMono(st_, h, st_.escenario.origen, st_.escenario.destino));
  const t_camino& p = h.solucion.camino;
  const ld phi = 0.05f;
  // Mixing tau0 with itself gives tau0 back but for rounding; it is still computed, and rounded to
  // double, because the comparison is exact. The factor is 1 - 9 · 0.05 = 0.55, so each move of
  // the failed path ends near 0.55 · 0.0024 = 0.0013.
  const double local = static_cast<double>((1.0L - phi) * ld(st_.tau0_unica) + phi * ld(st_.tau0_unica));
  const double factor = static_cast<double>(1.0L - 9.0L * phi);
  for (std::size_t k = 0; k + 1 < p.size(); ++k)
    EXPECT_EQ(st_.feromona_r.Mov(p[k], p[k + 1]), static_cast<double>(ld(factor) * ld(local))) << k;
}

TEST_F(CaminoMono, LaActualizacionGlobalSoloDejaElMejor) {
  t_solucion s;
  s.camino = {st_.escenario.tablero[0][0], st_.escenario.tablero[1][0], st_.escenario.tablero[2][0]};
  EvaluarMono(st_.escenario, s);
  st_.mejor_mono = s;
  ActualizacionGlobalMono(st_);
  const ld rho = t_configuracion{}.RHO;
  const ld F = s.Fr;
  // Works out at about 0.595 F, so a cheaper path leaves more pheromone through rho / f: a cost of
  // 2 would give f = 0.190 + 1 = 1.190.
  const double f = static_cast<double>(F / (0.5L + 10.0L) + F / 2.0L);
  const double esperado = static_cast<double>((1.0L - rho) * ld(st_.tau0_unica) + rho / ld(f));
  EXPECT_EQ(st_.feromona_r.Mov(s.camino[0], s.camino[1]), esperado);
  EXPECT_EQ(st_.feromona_r.Mov(s.camino[1], s.camino[2]), esperado);
  // A move off the best path keeps tau0 exactly: the global update does not evaporate the rest of
  // the table.
  EXPECT_EQ(st_.feromona_r(3, 3, 1, 2), st_.tau0_unica);
  EXPECT_EQ(st_.feromona_s.Mov(s.camino[0], s.camino[1]), -1.0);
}

TEST_F(CaminoMono, LaColoniaDejaSoloElMejorEnElFrente) {
  st_.num_iteraciones = 10;
  st_.num_hormigas = 5;
  st_.hormigas.assign(5, t_hormiga{});
  std::vector<double> mejores;
  st_.continuar = [&](int32_t) {
    mejores.push_back(st_.mejor_mono.Fr);
    return true;
  };
  ColoniaMono(st_);
  ASSERT_EQ(st_.frente.num, 1);
  EXPECT_EQ(st_.frente.soluciones[0].Fr, st_.mejor_mono.Fr);
  EXPECT_EQ(st_.frente.soluciones[0].Fs, -1.0);
  // The best cost may stay the same from one iteration to the next but must not rise.
  for (std::size_t i = 1; i < mejores.size(); ++i) EXPECT_LE(mejores[i], mejores[i - 1]);
}

}  // namespace
