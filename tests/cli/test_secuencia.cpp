// kolv secuencia: several presses in one program, against the reference outputs of three presses.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "tests/cli/ProcesoKolv.h"
#include "tests/comun/Auxiliar.h"
#include "tests/comun/LocaleNumerico.h"
#include "tests/comun/ReferenciaPrueba.h"

namespace {

// The press without its " --mapa FILE" (the sequence names the map once).
std::string SinMapa(std::string linea) {
  // An option at the very end, with no blank after --mapa, is not matched and the line is returned
  // whole.
  const std::size_t i = linea.find(" --mapa ");
  if (i == std::string::npos) return linea;
  // The 8 skips " --mapa " itself, so the search finds the blank that ends the file name; the name
  // must have no spaces. That blank is kept: "KOLV --mapa f.mpc --hormigas 3" becomes "KOLV
  // --hormigas 3". With no blank left, everything from --mapa on goes.
  const std::size_t fin = linea.find(' ', i + 8);
  return linea.erase(i, fin == std::string::npos ? std::string::npos : fin - i);
}

// A row of the table of solutions: digits, then a tab.
bool EsFila(const std::string& l) {
  // The cast matters because the output holds UTF-8 text, and isdigit is undefined for negative
  // char values.
  std::size_t i = 0;
  while (i < l.size() && std::isdigit(static_cast<unsigned char>(l[i]))) ++i;
  // At least one digit is needed, and the size test guards the index: "12\t3" is a row, "12" and
  // "\t3" are not.
  return i > 0 && i < l.size() && l[i] == '\t';
}

}  // namespace

TEST(Secuencia, TresPulsacionesEnUnProgramaComoLaReferencia) {
  const std::string dir_mapa = kReferencia + "/g3_30x30";
  const std::string dir_caso = dir_mapa + "/secuencia";
  DirectorioTemporal dir;
  EscribirBytes(dir / "g3_30x30.mpc", LeerBytes(dir_mapa + "/g3_30x30.mpc"));
  // The reference's presses, one per line, joined by "--" after the common map.
  std::string args = "secuencia --mapa g3_30x30.mpc";
  // The first press follows the map after a plain space; only later ones get the separator, giving
  // "P1 -- P2 -- P3".
  bool primera = true;
  for (const std::string& linea : LineasDe(LeerBytes(dir_caso + "/parametros.txt"))) {
    if (linea.empty()) continue;
    args += (primera ? " " : " -- ") + SinMapa(linea);
    primera = false;
  }
  // Kolv leaves this untouched if the process cannot be started, so -1 keeps that from passing as
  // success.
  int estado = -1;
  const std::string salida = Kolv(dir.Ruta(), args, estado);
  ASSERT_EQ(estado, 0) << salida;
  std::vector<std::string> resultados, mensajes;
  const std::string resultado = "Resultado: ";
  // Headings and table lines are dropped, and whatever is not a result counts as a message.
  // Standard error is merged into the output, so an unexpected warning also breaks the comparison.
  for (const std::string& l : LineasDe(salida)) {
    if (l.rfind(resultado, 0) == 0)
      resultados.push_back(l.substr(resultado.size()));
    else if (l.rfind("Pulsación ", 0) != 0 && l.rfind("Nº\t", 0) != 0 && !EsFila(l))
      mensajes.push_back(l);
  }
  EXPECT_EQ(resultados, LineasDe(LeerBytes(dir_caso + "/resultado.txt")));
  EXPECT_EQ(mensajes, LineasDe(LeerBytes(dir_caso + "/mensajes.txt")));
  CompararFicheros(dir_caso, dir, "g3_30x30.mpc");
}

TEST(Secuencia, CadaPulsacionSeCompruebaAntesDeEmpezar) {
  DirectorioTemporal dir;
  EscribirBytes(dir / "m.mpc", LeerBytes(std::string(KOLV_TEST_DATA) + "/g1_10x10.mpc"));
  const struct {
    const char* args;
    const char* texto;
  } casos[] = {
      {"secuencia --mapa m.mpc KOLV --iteraciones 2 -- BiAnt --hormigas 1 --orden pLBD", "al menos 2 hormigas"},
      {"secuencia --mapa m.mpc KOLV --iteraciones 2 -- KOLV --salud nan", "no es un número entero válido"},
      {"secuencia --mapa m.mpc KOLV --iteraciones 2 -- --hormigas 3", "sin algoritmo"},
      {"secuencia --mapa m.mpc --iteraciones 2", "falta el algoritmo"},
      {"secuencia KOLV --iteraciones 2", "--mapa"},
  };
  // In the first three cases the first press is valid and the second is wrong, which shows that
  // the whole sequence is checked beforehand.
  for (const auto& c : casos) {
    int estado = -1;
    const std::string salida = Kolv(dir.Ruta(), c.args, estado);
    EXPECT_NE(estado, 0) << c.args;
    EXPECT_NE(salida.find(c.texto), std::string::npos) << c.args << ": " << salida;
    EXPECT_EQ(salida.find("Pulsación"), std::string::npos) << c.args << ": nothing runs";
  }
  // Not even the valid first press has left a file.
  EXPECT_EQ(dir.Entradas(), std::vector<std::string>{"m.mpc"});
}

TEST(Secuencia, CadaPulsacionConSuConfiguracion) {
  DirectorioTemporal dir;
  EscribirBytes(dir / "m.mpc", LeerBytes(std::string(KOLV_TEST_DATA) + "/g1_10x10.mpc"));
  EscribirBytes(dir / "a.ini", "[AlgoritmoKOLV]\nALPHA=3\n");
  EscribirBytes(dir / "b.ini", "[AlgoritmoKOLV]\nALPHA=5\n");
  int estado = -1;
  // The iterations differ so that each press writes a report with its own name. --hormigas 2
  // stands before the first algorithm and applies to all three, hence 2h in each name.
  const std::string salida = Kolv(dir.Ruta(),
                                  "secuencia --mapa m.mpc --hormigas 2 KOLV --iteraciones 1 --config a.ini -- "
                                  "KOLV --iteraciones 2 --config b.ini -- KOLV --iteraciones 3",
                                  estado);
  ASSERT_EQ(estado, 0) << salida;
  // The blank after the value keeps ALPHA=30 from matching.
  EXPECT_NE(LeerBytes(dir / "[m] MejoresF_KOLV_RT_aLBD_1it2h_rs.txt").find("ALPHA=3 "), std::string::npos);
  EXPECT_NE(LeerBytes(dir / "[m] MejoresF_KOLV_RT_aLBD_2it2h_rs.txt").find("ALPHA=5 "), std::string::npos);
  // Without --config the third press uses ALPHA=1 and does not inherit the 5 of the press before.
  EXPECT_NE(LeerBytes(dir / "[m] MejoresF_KOLV_RT_aLBD_3it2h_rs.txt").find("ALPHA=1 "), std::string::npos);
}
