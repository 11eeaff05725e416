// The analysis of the committed fixture campaign (tests/data/campana): its tests and Friedman
// table against scipy's (esperado/), its tables, surfaces and convergence files, and the refusals.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "tests/comun/Auxiliar.h"
#include "tests/comun/MensajesPrueba.h"
#include "analysis/AnalisisCampana.h"
#include "analysis/Referencia.h"
#include "analysis/Superficies.h"
#include "model/Fichero.h"
#include "model/Formato.h"

namespace fs = std::filesystem;

namespace {

const std::string kFixture = std::string(KOLV_TEST_DATA) + "/campana";

// Splits on bare commas and knows nothing of quotes, so it suits tables whose names hold no comma.
// An empty line gives a row without fields.
std::vector<std::vector<std::string>> Csv(const std::string& fichero) {
  std::ifstream in(fichero);
  EXPECT_TRUE(in) << fichero;
  std::vector<std::vector<std::string>> filas;
  std::string l;
  while (std::getline(in, l)) {
    std::vector<std::string> c;
    std::string campo;
    std::istringstream s(l);
    while (std::getline(s, campo, ',')) c.push_back(campo);
    // getline yields no field after a final comma: "a,b," would give two fields, and this adds the
    // empty third.
    if (!l.empty() && l.back() == ',') c.push_back("");
    filas.push_back(c);
  }
  return filas;
}

double Numero(const std::string& s) {
  if (s == "nan") return std::nan("");
  double v = 0;
  const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // The parse must also reach the end of the text: "1x" reads as 1 but stops early, which fails
  // the test. from_chars ignores the locale, so the decimal sign is a point everywhere.
  EXPECT_TRUE(ec == std::errc() && p == s.data() + s.size()) << s;
  return v;
}

// Same header and rows; numbers within 1e-9 (relative above 1), other fields equal.
void MismaTabla(const std::string& obtenido, const std::string& esperado) {
  const auto a = Csv(obtenido), b = Csv(esperado);
  // The loops below index both tables by the same row and column, so a difference in size has to
  // end the function first. The ASSERT leaves only this function; the calling test goes on.
  ASSERT_EQ(a.size(), b.size()) << obtenido;
  ASSERT_FALSE(a.empty());
  EXPECT_EQ(a[0], b[0]);
  for (std::size_t i = 1; i < a.size(); ++i) {
    ASSERT_EQ(a[i].size(), b[i].size()) << obtenido << ":" << i + 1;
    for (std::size_t j = 0; j < a[i].size(); ++j) {
      // The expected cell alone decides how a column entry is compared, so an obtained text where
      // a number was due fails in Numero instead of passing as text.
      const bool numero =
          !b[i][j].empty() && (std::isdigit(static_cast<unsigned char>(b[i][j][0])) || b[i][j] == "nan");
      // Columns a and b hold configuration names, which are compared as text even when one starts
      // with a digit.
      if (!numero || a[0][j] == "a" || a[0][j] == "b") {
        EXPECT_EQ(a[i][j], b[i][j]) << obtenido << ":" << i + 1 << " " << a[0][j];
        continue;
      }
      const double x = Numero(a[i][j]), y = Numero(b[i][j]);
      // NaN is not near anything, itself included, so an expected nan needs its own check.
      // Otherwise the tolerance is 1e-9 up to magnitude 1 and grows with it: 2.5e-7 for 250.
      if (std::isnan(y))
        EXPECT_TRUE(std::isnan(x)) << obtenido << ":" << i + 1 << " " << a[0][j];
      else
        EXPECT_NEAR(x, y, 1e-9 * std::max(1.0, std::fabs(y))) << obtenido << ":" << i + 1 << " " << a[0][j];
    }
  }
}

// Gives every test its own copy of the campaign in a temporary folder, so a test may delete,
// rewrite or append to files without touching the fixture or another test. Messages of the
// analysis gather in mensajes_, where the tests count them.
class Campana : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::copy(kFixture, dir_.Ruta(), fs::copy_options::recursive);
    campana_ = dir_ / "campana.ini";
    // The copy already holds the campaign's output in this folder: result and time tables, runs
    // and references. The analysis reads them from here and writes its own files to the analisis
    // folder beneath.
    salida_ = dir_ / "salida";
  }
  t_analisis_campana Analizar() { return AnalizarCampana(campana_, salida_, mensajes_); }
  std::string Analisis(const std::string& f) const { return salida_ + "/analisis/" + f; }

  DirectorioTemporal dir_;
  std::string campana_, salida_;
  MensajesRegistrados mensajes_;
};

TEST_F(Campana, PruebasYFriedmanComoScipy) {
  const t_analisis_campana a = Analizar();
  // The untouched fixture has its exact fronts, traces and times, so the analysis has nothing to
  // report.
  EXPECT_TRUE(mensajes_.textos.empty());
  MismaTabla(Analisis("pruebas.csv"), kFixture + "/esperado/pruebas.csv");
  MismaTabla(Analisis("friedman.csv"), kFixture + "/esperado/friedman.csv");
  // The fixture must exercise the winner column, else the comparison above proves little.
  bool hay_ganador = false;
  for (const t_prueba_pareada& p : a.pruebas) hay_ganador |= !p.ganador.empty();
  EXPECT_TRUE(hay_ganador);
}

TEST_F(Campana, TablasConNegritaDagaYRangos) {
  const t_analisis_campana a = Analizar();
  for (const std::string& ind : a.resultados.indicadores) {
    EXPECT_TRUE(ExisteFichero(Analisis("tablas/" + ind + ".md"))) << ind;
    EXPECT_TRUE(ExisteFichero(Analisis("tablas/" + ind + ".tex"))) << ind;
  }
  // m20x20, hv: KOLV-RT is best and MOACS significantly worse (see pruebas.csv).
  const std::string md = LeerFicheroTexto(Analisis("tablas/hv.md"));
  EXPECT_NE(md.find("| mapa | KOLV (RT) | KOLV (RD) | MOACS |"), std::string::npos) << md;
  std::istringstream in(md);
  std::string l, fila, rangos;
  while (std::getline(in, l)) {
    // rfind with position 0 can only match at the start of the line, so this is a prefix test that
    // does not scan the rest.
    if (l.rfind("| m20x20 |", 0) == 0) fila = l;
    if (l.rfind("| rango medio |", 0) == 0) rangos = l;
  }
  ASSERT_FALSE(fila.empty()) << md;
  EXPECT_NE(fila.find("| **"), std::string::npos) << fila;
  // MOACS: worse than the best, with a large effect.
  EXPECT_NE(fila.find(" †g |"), std::string::npos) << fila;
  // The three ranks on a map add up to 6, and so do their means over the two maps: 2 + 1.5 + 2.5.
  EXPECT_EQ(rangos, "| rango medio | 2 | 1.5 | 2.5 |");

  const std::string tex = LeerFicheroTexto(Analisis("tablas/hv.tex"));
  for (const char* parte :
       {"\\begin{table}", "\\caption{Mediana (RIC) de HV (mayor es mejor)", "\\label{tab:hv}", "\\toprule", "\\midrule",
        "\\bottomrule", "\\textbf{", "$^{\\dagger\\mathrm{g}}$", "rango medio & 2 & 1.5 & 2.5", "\\end{table}"})
    EXPECT_NE(tex.find(parte), std::string::npos) << parte;
  EXPECT_EQ(tex.find("\\usepackage"), std::string::npos);
}

TEST_F(Campana, SuperficiesYConvergencia) {
  const t_analisis_campana a = Analizar();
  for (const std::string mapa : {"m10x10", "m20x20"}) {
    const auto filas = Csv(Analisis("superficies/" + mapa + ".csv"));
    ASSERT_GT(filas.size(), 3u);
    EXPECT_EQ(filas[0], (std::vector<std::string>{"configuracion", "nivel", "fr", "fs"}));
    std::map<std::string, std::set<int>> niveles;
    // Collects the distinct levels per configuration, since a surface takes one row per point and
    // repeats its level on each.
    for (std::size_t i = 1; i < filas.size(); ++i) niveles[filas[i][0]].insert(std::stoi(filas[i][1]));
    // With 8 runs the levels are the first, the middle and the last: 1, 4 and 8.
    for (const std::string c : {"KOLV-RT", "KOLV-RD", "MOACS"})
      EXPECT_EQ(niveles[c], (std::set<int>{1, 4, 8})) << mapa << c;

    const auto conv = Csv(Analisis("convergencia/" + mapa + ".csv"));
    EXPECT_EQ(conv[0], (std::vector<std::string>{"configuracion", "iteracion", "mediana", "q1", "q3"}));
    std::map<std::string, int> ultima;
    for (std::size_t i = 1; i < conv.size(); ++i) {
      // The median must lie between its quartiles and all three within 0 and 1. The small slack on
      // top absorbs rounding when a run's hypervolume equals that of the exact front.
      const double med = Numero(conv[i][2]), q1 = Numero(conv[i][3]), q3 = Numero(conv[i][4]);
      EXPECT_LE(q1, med);
      EXPECT_LE(med, q3);
      EXPECT_GE(q1, 0.0);
      EXPECT_LE(q3, 1.0 + 1e-12);
      // Later rows overwrite earlier ones, so what remains is the last iteration written for the
      // configuration. The lengths differ, which shows that a curve is not stretched to that of
      // another configuration.
      ultima[conv[i][0]] = std::stoi(conv[i][1]);
    }
    EXPECT_EQ(ultima["KOLV-RT"], 15);
    EXPECT_EQ(ultima["MOACS"], 4);
  }
  // Attainment differences of each pair, as shares of runs.
  const auto dif = Csv(Analisis("diferencias/m20x20.csv"));
  EXPECT_EQ(dif[0], (std::vector<std::string>{"a", "b", "fr0", "fs0", "fr1", "fs1", "diferencia"}));
  std::set<std::string> pares;
  for (std::size_t i = 1; i < dif.size(); ++i) {
    pares.insert(dif[i][0] + "/" + dif[i][1]);
    const double d = Numero(dif[i][6]);
    // A difference is a share of 8 runs, so 8 times it must be a whole number: 0.375 gives 3.
    // Regions without a difference are not written, hence no zero.
    EXPECT_TRUE(d != 0 && std::fabs(d) <= 1 && std::fabs(d * 8 - std::round(d * 8)) < 1e-12) << d;
  }
  // Three configurations give three pairs, each in one direction only; the sign of the difference
  // tells which side is ahead.
  EXPECT_EQ(pares, (std::set<std::string>{"KOLV-RT/KOLV-RD", "KOLV-RT/MOACS", "KOLV-RD/MOACS"}));
  // The best surface of a configuration is no worse than its worst anywhere.
  for (const auto& [mapa, sups] : a.superficies)
    for (const t_superficie& peor : sups)
      for (const t_superficie& mejor : sups)
        if (mejor.configuracion == peor.configuracion && mejor.nivel < peor.nivel)
          for (const t_punto_frente& p : peor.puntos) {
            // Both objectives are minimised: a point of the worse surface is covered when some
            // point of the better one is no larger in fr and in fs. Equal points count as covered.
            bool dominado = false;
            for (const t_punto_frente& q : mejor.puntos) dominado |= q.fr <= p.fr && q.fs <= p.fs;
            EXPECT_TRUE(dominado) << mapa << " " << peor.configuracion;
          }
}

TEST_F(Campana, SinTrazasNiReferenciaAvisaYSigue) {
  // The two maps lose their curves for different reasons: m10x10 has no exact front to measure
  // against, and m20x20 has no traces. Surfaces need only the solutions files, so both maps keep
  // theirs.
  fs::remove(salida_ + "/referencias/m10x10.exacto.sol");
  for (const auto& e : fs::recursive_directory_iterator(salida_ + "/ejecuciones/m20x20"))
    if (e.path().filename() == "traza.csv") fs::remove(e.path());
  const t_analisis_campana a = Analizar();
  EXPECT_EQ(a.convergencia.size(), 0u);
  EXPECT_EQ(a.superficies.size(), 2u);
  // Only the absent exact front is reported; absent traces are passed over in silence.
  ASSERT_EQ(mensajes_.textos.size(), 1u);
  EXPECT_NE(mensajes_.textos[0].find("m10x10.exacto.sol"), std::string::npos);
}

TEST_F(Campana, LatexEscapaLosNombresMostrados) {
  std::string ini = LeerFicheroTexto(campana_);
  const std::string antes = "nombres = KOLV-RT:KOLV (RT)";
  // The replace below needs a valid position: with npos it would throw and hide the real cause, a
  // changed fixture.
  ASSERT_NE(ini.find(antes), std::string::npos);
  // After C++ unescaping the file holds one backslash, between c and d. The name brings together
  // the ten characters LaTeX treats specially.
  ini.replace(ini.find(antes), antes.size(), "nombres = KOLV-RT:a~b^c\\d_e&f%g#h$i{j}");
  EscribirBytes(campana_, ini);
  Analizar();
  const std::string tex = LeerFicheroTexto(Analisis("tablas/hv.tex"));
  // The empty braces end the command name, so that \textbackslash does not run into the d after
  // it. They must come out unescaped while the name's own braces are escaped, which rules out
  // escaping the finished text a second time.
  EXPECT_NE(tex.find("a\\textasciitilde{}b\\textasciicircum{}c\\textbackslash{}d\\_e\\&f\\%g\\#h\\$i\\{j\\}"),
            std::string::npos)
      << tex;
}

TEST_F(Campana, CadaConfiguracionConSuPropioFrenteExacto) {
  // Configurations with limits of their own get references named after them, which the analysis
  // must find: no message, and a convergence curve for each.
  const std::string ref = salida_ + "/referencias/m20x20.exacto.sol";
  // The same front is stored once per configuration and the shared file is then removed, so the
  // curves can only come from the files named after a configuration.
  for (const std::string c : {"KOLV-RT", "KOLV-RD", "MOACS"})
    fs::copy_file(ref, salida_ + "/referencias/m20x20." + c + ".exacto.sol");
  fs::remove(ref);
  const t_analisis_campana a = Analizar();
  // gtest evaluates the streamed part only when the check fails, and then there is a first message
  // to read. On success textos is empty and the index is not touched.
  EXPECT_TRUE(mensajes_.textos.empty()) << mensajes_.textos[0];
  ASSERT_EQ(a.convergencia.count("m20x20"), 1u);
  EXPECT_EQ(a.convergencia.at("m20x20").size(), 3u);
  // The exact front stays filed under the map alone, whereas the references here are filed under
  // map and configuration, as in "m20x20/MOACS".
  EXPECT_EQ(a.exactos.count("m20x20"), 1u);
  for (const std::string c : {"KOLV-RT", "KOLV-RD", "MOACS"}) EXPECT_EQ(a.referencias.count("m20x20/" + c), 1u) << c;
  EXPECT_NE(LeerFicheroTexto(Analisis("referencias.csv")).find("\nm20x20,MOACS,"), std::string::npos);
}

TEST_F(Campana, UnaEjecucionSinSolucionesNoTieneFichero) {
  // s3 of MOACS on m20x20 found nothing: no solutions file, its rows say so.
  const std::string sol = salida_ + "/ejecuciones/m20x20/MOACS/s3/m20x20.sol";
  fs::remove(sol);
  std::string t = LeerFicheroTexto(salida_ + "/resultados.csv");
  const std::string fila = "m20x20,MOACS,MOACS,3,soluciones,";
  const std::size_t i = t.find(fila);
  ASSERT_NE(i, std::string::npos);
  // Swaps the value, up to the end of its line, for 0. With a count of 0 the absent file is
  // expected; with the old count the analysis would refuse it, as the "solucion" case of
  // RechazaFicherosMalos shows.
  t.replace(i + fila.size(), t.find('\n', i) - i - fila.size(), "0");
  EscribirBytes(salida_ + "/resultados.csv", t);
  const t_analisis_campana a = Analizar();
  // The worst surface of MOACS is now what no run fails to reach: nothing.
  int vistas = 0;
  for (const t_superficie& s : a.superficies.at("m20x20")) {
    // Level 8 is what all 8 runs attain. One run without points attains nothing, so this surface
    // has to be empty however good the other seven are.
    if (s.configuracion != "MOACS" || s.nivel != 8) continue;
    EXPECT_TRUE(s.puntos.empty());
    ++vistas;
  }
  // Without this count the test would also pass if the surface of level 8 were left out
  // altogether.
  EXPECT_EQ(vistas, 1);
}

// The [Análisis] section's keys appended to the fixture's.
void AnadirAnalisis(const std::string& campana, const std::string& claves) {
  // Plain appending works because [Análisis] is the last section of the fixture's file. Repeated
  // calls add up, so a test can build on the keys it added before.
  EscribirBytes(campana, LeerFicheroTexto(campana) + claves);
}

// Turns a results table into a map from "map/configuration/seed/indicator" to the value, for
// example "m20x20/MOACS/3/hv". The algorithm, column 2, is left out of the key.
std::map<std::string, double> Indicadores(const std::string& fichero) {
  std::map<std::string, double> v;
  const auto filas = Csv(fichero);
  for (std::size_t i = 1; i < filas.size(); ++i)
    v[filas[i][0] + "/" + filas[i][1] + "/" + filas[i][3] + "/" + filas[i][4]] = Numero(filas[i][5]);
  return v;
}

TEST_F(Campana, UnaReglaDePuntoDeReferenciaParaTablaYConvergencia) {
  // Today's rule gives the campaign's own table back, computed again from the fronts.
  const t_analisis_campana exacto = Analizar();
  const auto propia = Indicadores(salida_ + "/resultados.csv"), nueva = Indicadores(Analisis("indicadores.csv"));
  // Equal sizes here and at() in the loop, which throws on an unknown key, together show that both
  // tables have the same keys. The entries skipped below are covered by the size alone.
  ASSERT_EQ(propia.size(), nueva.size());
  for (const auto& [k, v] : propia) {
    // The fixture's table came from kolv comparar, whose exactas is the share of the exact front
    // found; a campaign's (and the analysis's) is the share of the run's points that are exact.
    if (std::isnan(v) || k.ends_with("/exactas")) continue;
    EXPECT_NEAR(nueva.at(k), v, 1e-12 * std::max(1.0, std::fabs(v))) << k;
  }

  // campana: the point covers every run of the map, so no run of the fixture scores 0.
  AnadirAnalisis(campana_, "punto_referencia = campana\n");
  const t_analisis_campana campana = Analizar();
  const t_punto_frente p = campana.referencias.at("m20x20").punto;
  // The exact front cannot be dominated by a run, but runs can reach further out, so a point that
  // covers them lies at least as far as the one taken from the exact front.
  EXPECT_GE(p.fr, exacto.referencias.at("m20x20").punto.fr);
  for (const std::string& c : campana.resultados.configuraciones)
    for (const auto& [s, v] : campana.resultados.Valores("m20x20", c, "hv")) EXPECT_GT(v, 0) << c << s;
  // The configuration column is empty because this reference serves the whole map.
  EXPECT_NE(LeerFicheroTexto(Analisis("referencias.csv")).find("m20x20,," + FormatoExacto(p.fr) + ","),
            std::string::npos);

  // Normalised, the ratio stays and the hypervolume lies in [0, 1]; a fixed point is taken as given.
  AnadirAnalisis(campana_, "normalizar = si\n");
  // The appended key joins the campana rule added above, so this analysis differs from the
  // previous one only in the scaling.
  const t_analisis_campana normal = Analizar();
  for (const std::string& c : normal.resultados.configuraciones) {
    const auto& hv = normal.resultados.Valores("m20x20", c, "hv");
    const auto& ratio = normal.resultados.Valores("m20x20", c, "hv_ratio");
    // Scaling the axes multiplies the hypervolume of the run and that of the exact front by the
    // same factor, so their quotient must stay as it was without normalising.
    const auto& ratio_sin = campana.resultados.Valores("m20x20", c, "hv_ratio");
    for (std::size_t i = 0; i < hv.size(); ++i) {
      EXPECT_LE(hv[i].second, 1.0);
      EXPECT_NEAR(ratio[i].second, ratio_sin[i].second, 1e-12);
    }
  }
  // Starts again from the fixture's own file, so that neither the campana rule nor the normalising
  // is still in force.
  EscribirBytes(campana_, LeerFicheroTexto(kFixture + "/campana.ini") + "punto_referencia = 500, 400.5\n");
  // 500 and 400.5 are exact in binary, so the point can be compared with plain equality.
  EXPECT_EQ(Analizar().referencias.at("m10x10").punto, (t_punto_frente{500, 400.5}));
}

TEST(Convergencia, LaDeUnaTrazaQueAcabaEnElFrenteEsSuRatioDeLaTabla) {
  // An early iteration far beyond the point used to widen the curves' own point; no longer.
  const t_puntos exacto = {{1, 4}, {2, 2}, {4, 1}}, frente = {{2, 5}, {5, 2}};
  // Two iterations: first the single point (10, 10), then the front the run ends with.
  const t_traza traza{{1, 2}, {{{10, 10}}, frente}};
  // The three rules put the point at (4.4, 4.4), (5.5, 5.5) and (6, 7). Under the first, both
  // points of frente fall outside, so its ratio is 0 and the curve must agree on that as well.
  for (const char* regla : {"exacto", "campana", "6,7"})
    for (bool normalizar : {false, true}) {
      t_regla_referencia r = *LeerReglaReferencia(regla);
      r.normalizar = normalizar;
      const t_referencia_mapa ref = ReferenciaMapa(r, exacto, {frente});
      const auto c = Convergencia({traza}, exacto, ref);
      ASSERT_EQ(c.size(), 2u);
      // (10, 10) lies beyond the reference point under all three rules and so encloses no area.
      EXPECT_EQ(c[0].mediana, 0);
      EXPECT_NEAR(c[1].mediana, IndicadoresMapa(frente, exacto, ref).ratio_hipervolumen, 1e-15) << regla;
    }
  // Time to target: one of two runs reaches the exact front itself at iteration 2, both reach half of it.
  const t_referencia_mapa ref = ReferenciaMapa(*LeerReglaReferencia("campana"), exacto, {frente});
  // Reaches frente at iteration 1 and the exact front at 2, one step ahead of traza, which has
  // frente only at iteration 2.
  const t_traza llega{{1, 2}, {frente, exacto}};
  const auto uno = TiempoHastaObjetivo({traza, llega}, exacto, ref, 1.0);
  ASSERT_EQ(uno.size(), 1u);
  EXPECT_EQ(uno[0].iteracion, 2);
  EXPECT_EQ(uno[0].proporcion, 0.5);
  // With the point (5.5, 5.5) frente covers 1.75 + 1.75 - 0.25 = 3.25 and the exact front 1.5 + 7
  // + 6.75 = 15.25, so the target is about 0.213. Reaching it exactly has to count, because frente
  // is what defines it.
  const double medio = IndicadoresMapa(frente, exacto, ref).ratio_hipervolumen;
  const auto mitad = TiempoHastaObjetivo({traza, llega}, exacto, ref, medio);
  ASSERT_EQ(mitad.size(), 2u);
  EXPECT_EQ(mitad[0].iteracion, 1);
  EXPECT_EQ(mitad[0].proporcion, 0.5);
  EXPECT_EQ(mitad[1].iteracion, 2);
  EXPECT_EQ(mitad[1].proporcion, 1.0);
  // The point is the largest coordinate per axis times 1.1: 5 over frente and the exact front
  // gives 5.5, while the exact front alone has 4 and gives 4.4. The next line also shows that
  // spaces around the rule are ignored.
  EXPECT_EQ(ReferenciaMapa(*LeerReglaReferencia("campana"), exacto, {frente}).punto, (t_punto_frente{5.5, 5.5}));
  EXPECT_EQ(ReferenciaMapa(*LeerReglaReferencia(" exacto "), exacto, {frente}).punto, (t_punto_frente{4.4, 4.4}));
  // Rejected rules give an empty optional and do not throw: no text, an unknown word, one number,
  // a part that is no number, an infinity, and three numbers.
  for (const char* malo : {"", "campaña", "1", "1,x", "inf,2", "1,2,3"})
    EXPECT_FALSE(LeerReglaReferencia(malo)) << malo;
}

TEST(Convergencia, SegundosHastaObjetivoRepartenElTiempoDeCadaEjecucionEnSusIteraciones) {
  // The late run in iterations is the early one in seconds: 8 iterations in 4 s, against 2 in 8 s.
  const t_puntos exacto = {{1, 4}, {2, 2}, {4, 1}}, frente = {{2, 5}, {5, 2}};
  const t_referencia_mapa ref = ReferenciaMapa(*LeerReglaReferencia("campana"), exacto, {frente});
  const double medio = IndicadoresMapa(frente, exacto, ref).ratio_hipervolumen;
  // The last iteration of a trace is taken as the length of its run: 8 for larga and 2 for corta.
  // vacia has no iterations, so it reaches no target, but it still counts among the runs.
  const t_traza larga{{1, 2, 8}, {{{10, 10}}, frente, frente}}, corta{{1, 2}, {frente, exacto}}, vacia{};
  const auto it = TiempoHastaObjetivo({larga, corta, vacia}, exacto, ref, medio);
  ASSERT_EQ(it.size(), 2u);
  EXPECT_EQ(it[0].iteracion, 1);
  EXPECT_EQ(it[1].iteracion, 2);
  // Seconds are the run's total times the iteration over its last one: larga 4 * 2 / 8 = 1 and
  // corta 8 * 1 / 2 = 4. The order is thus the reverse of that in iterations, and vacia keeps the
  // shares at thirds.
  const auto s = SegundosHastaObjetivo({larga, corta, vacia}, {4, 8, 1}, exacto, ref, medio);
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(s[0].segundos, 1.0);  // iteration 2 of 8 in 4 s
  EXPECT_DOUBLE_EQ(s[0].proporcion, 1.0 / 3);
  EXPECT_EQ(s[1].segundos, 4.0);  // iteration 1 of 2 in 8 s
  EXPECT_DOUBLE_EQ(s[1].proporcion, 2.0 / 3);
  // Runs reaching the target at the same second share one step.
  const auto juntas = SegundosHastaObjetivo({larga, corta}, {16, 8}, exacto, ref, medio);
  // larga now takes 16 * 2 / 8 = 4 s and corta again 8 * 1 / 2 = 4 s, so a single step goes
  // straight to 1.
  ASSERT_EQ(juntas.size(), 1u);
  EXPECT_EQ(juntas[0].segundos, 4.0);
  EXPECT_EQ(juntas[0].proporcion, 1.0);
  // larga ends at frente, short of the exact front, and a target no run reaches gives a curve
  // without steps.
  EXPECT_TRUE(SegundosHastaObjetivo({larga}, {4}, exacto, ref, 1.0).empty());
}

TEST_F(Campana, TiempoHastaObjetivoEnSegundosEsElDeIteracionesPorSuCoste) {
  // The fixture's CPU times cost 0.25, 0.5 and 0.125 s per iteration (see generar.sh).
  const std::map<std::string, double> coste = {{"KOLV-RT", 0.25}, {"KOLV-RD", 0.5}, {"MOACS", 0.125}};
  // A far point, so that the runs reach the lower targets at different iterations; under the
  // exact front's none does here.
  AnadirAnalisis(campana_, "punto_referencia = 500, 400.5\n");
  Analizar();
  EXPECT_TRUE(mensajes_.textos.empty());
  // Counts the data rows of both maps, so that the check after the loop catches files that hold
  // little more than a header and would make the comparisons pass by default.
  std::size_t filas = 0;
  for (const std::string mapa : {"m10x10", "m20x20"}) {
    const auto it = Csv(Analisis("objetivos/" + mapa + ".csv")),
               s = Csv(Analisis("objetivos_segundos/" + mapa + ".csv"));
    EXPECT_EQ(s[0], (std::vector<std::string>{"configuracion", "objetivo", "segundos_cpu_estimados", "proporcion"}));
    ASSERT_EQ(it.size(), s.size()) << mapa;
    filas += it.size() - 1;
    for (std::size_t i = 1; i < it.size(); ++i) {
      EXPECT_EQ(s[i][0], it[i][0]);
      EXPECT_EQ(s[i][1], it[i][1]);
      // The costs are powers of two, so the products carry no rounding and plain equality is fair.
      EXPECT_EQ(Numero(s[i][2]), Numero(it[i][2]) * coste.at(it[i][0])) << mapa << ":" << i + 1;
      EXPECT_EQ(s[i][3], it[i][3]);
    }
  }
  EXPECT_GT(filas, 4u);
  // A traced run without its CPU time leaves its configuration's curves in seconds out, and says so.
  const std::string t = LeerFicheroTexto(salida_ + "/tiempos.csv");
  // MOACS's traces end at iteration 4, and 4 iterations at 0.125 s make the 0.5 s of CPU time in
  // the last column.
  const std::string fila = "m10x10,MOACS,3,0.5,0.5\n";
  ASSERT_NE(t.find(fila), std::string::npos);
  // Joins the text before and after the row, which drops that one run and leaves the other seven
  // of MOACS on m10x10 with their times.
  EscribirBytes(salida_ + "/tiempos.csv", t.substr(0, t.find(fila)) + t.substr(t.find(fila) + fila.size()));
  const t_analisis_campana a = Analizar();
  ASSERT_EQ(mensajes_.textos.size(), 1u);
  EXPECT_NE(mensajes_.textos[0].find("1 de 8 ejecuciones trazadas de MOACS en m10x10"), std::string::npos);
  // One absent time is enough to drop the whole configuration from the curves in seconds: a share
  // over seven runs would not compare with the curve in iterations, which counts eight. The other
  // configurations keep theirs.
  for (const t_curva_objetivo& c : a.objetivos.at("m10x10")) EXPECT_EQ(c.con_segundos, c.configuracion != "MOACS");
  EXPECT_EQ(LeerFicheroTexto(Analisis("objetivos_segundos/m10x10.csv")).find("MOACS"), std::string::npos);
  // A table of before CPU times were kept gives none.
  EscribirBytes(salida_ + "/tiempos.csv", "mapa,configuracion,semilla,segundos\nm10x10,MOACS,1,2\n");
  // The old four-column header, without segundos_cpu, is still accepted. It gives wall-clock
  // seconds only, and these do not stand in for CPU time.
  const t_analisis_campana sin_cpu = Analizar();
  for (const t_curva_objetivo& c : sin_cpu.objetivos.at("m20x20")) EXPECT_FALSE(c.con_segundos);
}

TEST_F(Campana, SinSolucionCuentaAparteYTomaElPeorValor) {
  // s3 and s5 of MOACS on m20x20 found nothing: no solutions file, their rows say so.
  std::string t = LeerFicheroTexto(salida_ + "/resultados.csv");
  for (const char* s : {"3", "5"}) {
    fs::remove(salida_ + "/ejecuciones/m20x20/MOACS/s" + s + "/m20x20.sol");
    const std::string fila = std::string("m20x20,MOACS,MOACS,") + s + ",soluciones,";
    const std::size_t i = t.find(fila);
    ASSERT_NE(i, std::string::npos);
    t.replace(i + fila.size(), t.find('\n', i) - i - fila.size(), "0");
  }
  EscribirBytes(salida_ + "/resultados.csv", t);
  const t_analisis_campana a = Analizar();
  EXPECT_EQ(a.SinSolucion("m20x20", "MOACS"), 2);
  // Columns 0 to 2 are map, indicator and configuration, column 4 counts the runs without a
  // solution and the statistics follow from column 5. igd_plus and epsilon have no finite worst
  // value, so infinity enters their statistics, and a difference of two infinities would give nan;
  // none may show up in the table.
  for (const auto& f : Csv(Analisis("resumen.csv")))
    if (f[0] == "m20x20" && f[2] == "MOACS") {
      EXPECT_EQ(f[4], "2") << f[1];
      if (f[1] == "igd_plus" || f[1] == "epsilon") { EXPECT_EQ(f[9], "inf") << f[1]; }
      for (std::size_t j = 5; j < f.size(); ++j) EXPECT_NE(f[j], "nan") << f[1];
    }
  // For a share of exact points the worst value is 0, so the two empty runs stay in the sample
  // with 0 and do not become gaps.
  for (const auto& [s, v] : a.resultados.Valores("m20x20", "MOACS", "exactas"))
    if (s == 3 || s == 5) { EXPECT_EQ(v, 0); }
  // Every test on m20x20 has its p: no pair is dropped for an infinity.
  for (const t_prueba_pareada& p : a.pruebas)
    if (p.mapa == "m20x20") { EXPECT_EQ(p.semillas, 8) << p.indicador << p.a << p.b; }
  // The note gives the count over all runs, 2/8, so a reader of the table can tell that the
  // statistics include values assigned to empty runs.
  const std::string md = LeerFicheroTexto(Analisis("tablas/igd_plus.md"));
  EXPECT_NE(md.find("Ejecuciones sin solución, con el peor valor del indicador: m20x20 MOACS 2/8."), std::string::npos)
      << md;
  EXPECT_EQ(md.find("nan"), std::string::npos) << md;
}

TEST_F(Campana, TablasEnInglesConDecimalesYFriedmanQueNoEsPrueba) {
  AnadirAnalisis(campana_, "idioma = en\ndecimales = 2\n");
  Analizar();
  const std::string md = LeerFicheroTexto(Analisis("tablas/hv_ratio.md"));
  // Both the labels and the sentences under the table must change language; the search for "mapa"
  // afterwards catches a label left in Spanish.
  for (const char* parte : {"| map | KOLV (RT) |", "| mean rank |", "Median (IQR) of HV ratio (higher is better)",
                            "(p < 0.05)", "Nemenyi's critical difference (α = 0.05)"})
    EXPECT_NE(md.find(parte), std::string::npos) << parte << "\n" << md;
  EXPECT_EQ(md.find("mapa"), std::string::npos) << md;
  // Two decimals in every cell.
  std::istringstream in(md);
  std::string l;
  while (std::getline(in, l))
    if (l.rfind("| m10x10 |", 0) == 0) { EXPECT_NE(l.find("| **0.22 (0.39)** |"), std::string::npos) << l; }
  EXPECT_NE(LeerFicheroTexto(Analisis("tablas/hv_ratio.tex")).find("\\caption{Median (IQR) of HV ratio"),
            std::string::npos);

  // One map only: mean ranks, no test.
  std::string t, r = LeerFicheroTexto(salida_ + "/resultados.csv");
  std::istringstream filas(r);
  // Keeps the header and the rows of m10x10, so the results now hold a single map.
  while (std::getline(filas, l))
    if (l.rfind("m20x20,", 0) != 0) t += l + "\n";
  EscribirBytes(salida_ + "/resultados.csv", t);
  const t_analisis_campana a = Analizar();
  // Friedman's test compares rankings across maps, and one map offers nothing to compare. The
  // entry still exists for its mean ranks, but p is NaN and the table says that no test was made.
  EXPECT_FALSE(a.friedman.at("hv").Prueba());
  EXPECT_TRUE(std::isnan(a.friedman.at("hv").f.p));
  EXPECT_NE(LeerFicheroTexto(Analisis("tablas/hv.md")).find("Mean ranks without Friedman's test"), std::string::npos);
}

// Each case damages one thing in a fresh copy and gives a piece of the message it must cause.
// Where a file and line are named, the piece includes them, since that is what leads a user to the
// bad row.
TEST_F(Campana, RechazaFicherosMalos) {
  struct Caso {
    const char* nombre;
    std::function<void(const std::string& dir)> estropear;
    const char* mensaje;
  } casos[] = {
      {"cabecera", [](const std::string& d) { EscribirBytes(d + "/salida/resultados.csv", "mapa,conf\n"); },
       "resultados.csv:1:"},
      {"valor",
       [](const std::string& d) {
         EscribirBytes(d + "/salida/resultados.csv",
                       "mapa,configuracion,algoritmo,semilla,indicador,valor\nm,c,KOLV,1,hv,x1\n");
       },
       "resultados.csv:2: valor no válido"},
      {"repetida",
       [](const std::string& d) {
         EscribirBytes(d + "/salida/resultados.csv",
                       "mapa,configuracion,algoritmo,semilla,indicador,valor\nm,c,KOLV,1,hv,1\nm,c,KOLV,2,hv,1\nm,c,"
                       "KOLV,1,hv,2\n");
       },
       "resultados.csv:4: la ejecución m c s1 ya tiene una fila de hv"},
      {"mapa_fuera",
       [](const std::string& d) {
         // Map names become parts of file paths, as in superficies/<map>.csv, so a name that
         // climbs out of the folder has to be refused before anything is written.
         EscribirBytes(d + "/salida/resultados.csv",
                       "mapa,configuracion,algoritmo,semilla,indicador,valor\n../../x,c,KOLV,1,hv,1\n");
       },
       "resultados.csv:2: nombre de mapa no válido"},
      {"configuracion_rara",
       [](const std::string& d) {
         // A configuration names a folder under ejecuciones/<map>, where a slash would add a
         // level.
         EscribirBytes(d + "/salida/resultados.csv",
                       "mapa,configuracion,algoritmo,semilla,indicador,valor\nm,a/b,KOLV,1,hv,1\n");
       },
       "resultados.csv:2: nombre de configuración no válido"},
      {"indicador_raro",
       [](const std::string& d) {
         // The indicator becomes the name of its table files, and a space is not accepted in it.
         EscribirBytes(d + "/salida/resultados.csv",
                       "mapa,configuracion,algoritmo,semilla,indicador,valor\nm,c,KOLV,1,h v,1\n");
       },
       "resultados.csv:2: nombre de indicador no válido"},
      {"comillas",
       [](const std::string& d) {
         // The quote opened before m is not closed by the end of the text, so the commas after it
         // would all belong to the first field.
         EscribirBytes(d + "/salida/resultados.csv",
                       "mapa,configuracion,algoritmo,semilla,indicador,valor\n\"m,c,KOLV,1,hv,1\n");
       },
       "resultados.csv:2: comillas sin cerrar"},
      {"vacia",
       [](const std::string& d) {
         EscribirBytes(d + "/salida/resultados.csv", "mapa,configuracion,algoritmo,semilla,indicador,valor\n");
       },
       "no tiene ninguna fila"},
      {"nombres",
       [](const std::string& d) {
         std::string t = LeerFicheroTexto(d + "/campana.ini");
         EscribirBytes(d + "/campana.ini", t.substr(0, t.find("nombres = ")) + "nombres = KOLV-RT\n");
       },
       "campana.ini:31: cada entrada"},
      {"punto_referencia", [](const std::string& d) { AnadirAnalisis(d + "/campana.ini", "punto_referencia = 3\n"); },
       "campana.ini:32: punto_referencia debe ser exacto, campana o FR,FS"},
      {"idioma", [](const std::string& d) { AnadirAnalisis(d + "/campana.ini", "idioma = fr\n"); },
       "campana.ini:32: idioma debe ser es o en"},
      {"decimales", [](const std::string& d) { AnadirAnalisis(d + "/campana.ini", "decimales = 2.5\n"); },
       "campana.ini:32: decimales debe ser"},
      {"normalizar", [](const std::string& d) { AnadirAnalisis(d + "/campana.ini", "normalizar = quizá\n"); },
       "campana.ini:32: normalizar debe ser si o no"},
      {"solucion", [](const std::string& d) { fs::remove(d + "/salida/ejecuciones/m20x20/MOACS/s3/m20x20.sol"); },
       "s3/m20x20.sol"},
      {"traza",
       [](const std::string& d) {
         // The row has fr but no fs; a short row must be refused and not read as a point with a
         // default value.
         EscribirBytes(d + "/salida/ejecuciones/m10x10/MOACS/s1/traza.csv", "iteracion,fr,fs\n1,2\n");
       },
       "traza.csv:2:"},
      {"tiempos_cabecera", [](const std::string& d) { EscribirBytes(d + "/salida/tiempos.csv", "mapa,segundos\n"); },
       "tiempos.csv:1: la cabecera debe ser"},
      {"tiempos_cpu",
       [](const std::string& d) {
         EscribirBytes(d + "/salida/tiempos.csv",
                       "mapa,configuracion,semilla,segundos,segundos_cpu\nm10x10,MOACS,1,1,1\nm10x10,MOACS,2,1,-1\n");
       },
       "tiempos.csv:3: segundos_cpu no válido"},
  };
  for (const Caso& c : casos) {
    DirectorioTemporal d;
    fs::copy(kFixture, d.Ruta(), fs::copy_options::recursive);
    c.estropear(d.Ruta());
    try {
      AnalizarCampana(d / "campana.ini", d / "salida", mensajes_);
      // Reached only when the analysis accepts the damaged campaign. An exception of another type
      // is not caught here and fails the test as well.
      ADD_FAILURE() << c.nombre;
    } catch (const ErrorES& e) {
      // A search inside the text, because the message may have the path of the temporary folder
      // before the file name.
      EXPECT_NE(std::string(e.what()).find(c.mensaje), std::string::npos) << c.nombre << ": " << e.what();
    }
  }
}

TEST(SuperficieAlcance, TresFrentesANivelesUnoDosYTres) {
  const std::vector<t_puntos> f = {{{1, 5}, {3, 2}}, {{2, 4}, {4, 1}}, {{2, 6}, {5, 3}}};
  // Level k holds the minimal points that at least k fronts reach. At level 1 these are the
  // non-dominated points of all fronts together: (2, 6) drops out behind (1, 5), and (5, 3) behind
  // (3, 2).
  EXPECT_EQ(SuperficieAlcance(f, 1), (t_puntos{{1, 5}, {2, 4}, {3, 2}, {4, 1}}));
  // (2, 5) is reached by the first front through (1, 5) and by the second through (2, 4). (2, 4)
  // itself is not in the surface, since only the second front gets there.
  EXPECT_EQ(SuperficieAlcance(f, 2), (t_puntos{{2, 5}, {3, 4}, {4, 2}}));
  EXPECT_EQ(SuperficieAlcance(f, 3), (t_puntos{{2, 6}, {5, 3}}));
  // A level above the number of fronts, or below 1, gives an empty surface and no error.
  EXPECT_TRUE(SuperficieAlcance(f, 4).empty());
  EXPECT_TRUE(SuperficieAlcance(f, 0).empty());
  EXPECT_EQ(NivelesAlcance(1), std::vector<int32_t>{1});
  // The middle level of two runs is 1, which is already there; levels are listed once, so two
  // remain.
  EXPECT_EQ(NivelesAlcance(2), (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(NivelesAlcance(30), (std::vector<int32_t>{1, 15, 30}));
}

}  // namespace

namespace {

TEST(ResultadosCampana, UnMapaConComaLlegaEntreComillas) {
  // The campaign quotes a map name with a comma or a quote; the analysis reads it back whole.
  DirectorioTemporal d;
  // Inside a quoted field a doubled quote stands for one, so the second name reads m "b" once the
  // outer quotes are gone.
  EscribirBytes(d / "r.csv",
                "mapa,configuracion,algoritmo,semilla,indicador,valor\n\"m,1\",A,KOLV,1,hv,2\n"
                "\"m \"\"b\"\"\",A,KOLV,1,hv,3\n");
  const t_resultados_campana r = LeerResultadosCampana(d / "r.csv");
  EXPECT_EQ(r.mapas, (std::vector<std::string>{"m,1", "m \"b\""}));
  EXPECT_EQ(r.Valores("m,1", "A", "hv").size(), 1u);
}

TEST(OpcionesAnalisis, RotulosNombresYCarpetaDeSalida) {
  DirectorioTemporal d;
  // A semicolon starts a comment only after a space. The label therefore keeps "Cost; of
  // resources" and loses "; nota", and the shown name B;2 stays whole.
  EscribirBytes(d / "c.ini",
                "[Campaña]\nsalida = res   ; carpeta\n[A]\nalgoritmo = KOLV\n[Análisis]\netiqueta_fr = Cost; of "
                "resources  ; nota\n"
                "titulo = Fig. 3\nnombres = A:Ant colony (RT) , B:B;2\n");
  const t_opciones_analisis o = LeerOpcionesAnalisis(d / "c.ini");
  EXPECT_EQ(o.etiqueta_fr, "Cost; of resources");
  EXPECT_EQ(o.etiqueta_fs, "Fs");
  EXPECT_EQ(o.titulo, "Fig. 3");
  // Entries are split at commas and then at the colon, and the spaces around each part are
  // dropped, so the one before the comma is not part of the name.
  EXPECT_EQ(o.Nombre("A"), "Ant colony (RT)");
  EXPECT_EQ(o.Nombre("B"), "B;2");
  // A configuration without an entry in nombres is shown under its own name.
  EXPECT_EQ(o.Nombre("C"), "C");
  // A relative salida counts from the folder of the campaign file, not from the working directory.
  EXPECT_EQ(CarpetaSalidaCampana(d / "c.ini"), d / "res");

  EscribirBytes(d / "sin.ini", "[A]\nalgoritmo = KOLV\n");
  EXPECT_EQ(LeerOpcionesAnalisis(d / "sin.ini").etiqueta_fr, "Fr");
  // Without a salida key the output folder is the campaign file's path less its extension.
  EXPECT_EQ(CarpetaSalidaCampana(d / "sin.ini"), d / "sin");
  // A ";" glued to the value is part of it, as the campaign reader keeps it.
  EscribirBytes(d / "pegado.ini", "[Campaña]\nsalida = res;otra\n");
  EXPECT_EQ(CarpetaSalidaCampana(d / "pegado.ini"), d / "res;otra");
  EscribirBytes(d / "sin_tilde.ini", "[Campana]\nsalida = res\n[Analisis]\netiqueta_fr = Cost\n");
  // Section names must carry their accents: [Campana] and [Analisis] are not taken for the two
  // known sections, so the folder and the label fall back to their defaults.
  EXPECT_EQ(CarpetaSalidaCampana(d / "sin_tilde.ini"), d / "sin_tilde");
  EXPECT_EQ(LeerOpcionesAnalisis(d / "sin_tilde.ini").etiqueta_fr, "Fr");
  EXPECT_THROW(LeerOpcionesAnalisis(d / "falta.ini"), ErrorES);
  // However the section is spelt, as the campaign reader takes it.
  for (const std::string seccion : {"Análisis", "análisis", "ANáLISIS"}) {
    EscribirBytes(d / "mal.ini", "[A]\nalgoritmo = KOLV\n[" + seccion + "]\netiqueta_fx = Cost\n");
    try {
      LeerOpcionesAnalisis(d / "mal.ini");
      ADD_FAILURE() << "una clave desconocida de [" << seccion << "] no se rechaza";
    } catch (const ErrorES& e) {
      EXPECT_NE(std::string(e.what()).find("mal.ini:4: clave desconocida \"etiqueta_fx\""), std::string::npos)
          << e.what();
    }
  }
}

}  // namespace
