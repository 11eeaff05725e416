/*
 * Checks how INI text becomes settings, from single numbers up to the whole configuration. The
 * lower tests feed strings to ConvertirEntero, ConvertirReal and FicheroIni; the upper ones write
 * a qtv_VIZI.ini in a temporary directory and read it back through LeerFicheroConfiguracion. A
 * missing or unusable value must leave the default, and for reals also a warning on stderr that
 * names the key. Reals depend on the numeric locale of the process, so tests that rely on a
 * decimal separator set the locale before reading.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/comun/Auxiliar.h"
#include "model/Configuracion.h"
#include "model/Ini.h"
#include "tests/comun/LocaleNumerico.h"

namespace {

// Goes through a real file, so the tests cover loading as well as parsing. The result is built
// before dir is destroyed, while the file is still in place.
t_configuracion ConfiguracionDeTexto(const std::string& texto) {
  DirectorioTemporal dir;
  EscribirBytes(dir / "qtv_VIZI.ini", texto);
  return LeerFicheroConfiguracion(dir / "qtv_VIZI.ini");
}

// The expected reals carry the f suffix because the comparison is exact: 0.1f widened to double
// differs from 0.1, so a plain literal would fail.
void EsperarPorDefecto(const t_configuracion& c) {
  EXPECT_EQ(c.capacidad_adquisicion_unidad, 18);
  EXPECT_EQ(c.maxima_diferencia_altura, 2);
  EXPECT_EQ(c.capacidad_adquisicion_enemigos, 18);
  EXPECT_EQ(c.ALPHA, 1);
  EXPECT_EQ(c.BETA, 2);
  EXPECT_EQ(c.RHO, 0.1f);
  EXPECT_EQ(c.q0, 0.4f);
  EXPECT_EQ(c.PHI, 0.1f);
  EXPECT_EQ(c.CTEPOND_N1_RECURSOS, 0.1f);
  EXPECT_EQ(c.CTEPOND_N1_VO, 0.05f);
  EXPECT_EQ(c.CTEPOND_N1_DISTANCIA_OBJ, 0.85f);
  EXPECT_EQ(c.CTEPOND_N2_DANIO, 0.1f);
  EXPECT_EQ(c.CTEPOND_N2_VO, 0.85f);
  EXPECT_EQ(c.CTEPOND_N2_DISTANCIA_OBJ, 0.05f);
  EXPECT_EQ(c.CTEPOND_EV1_ZVO, 0.5f);
  EXPECT_EQ(c.CTEPOND_EV2_ZVO, 10.0f);
}

}  // namespace

TEST(ConvertirEntero, ReglasDeLosEnteros) {
  struct Caso {
    const char* texto;
    bool valido;
    int32_t valor;
  };
  // Hexadecimal text is taken as a 32-bit pattern, so 0xFFFFFFFF is -1 and 0x80000000 is
  // INT32_MIN, while the same quantity in decimal, 2147483648, is out of range and rejected.
  // Nothing may follow the digits, not even a comment. In the rejected rows valor is a filler that
  // is not compared.
  const Caso casos[] = {
      {"0x3", true, 3},
      {"0X1f", true, 31},
      {"0xFFFFFFFF", true, -1},
      {"0x80000000", true, INT32_MIN},
      {"0x123456789", false, 0},
      {"0x", false, 0},
      {"0xG", false, 0},
      {"0x-1", false, 0},
      {"25", true, 25},
      {"+5", true, 5},
      {"-1", true, -1},
      {"007", true, 7},
      {"2147483647", true, INT32_MAX},
      {"2147483648", false, 0},
      {"-2147483648", true, INT32_MIN},
      {"-2147483649", false, 0},
      {"99999999999999999999", false, 0},
      {"", false, 0},
      {"-", false, 0},
      {"abc", false, 0},
      {"12abc", false, 0},
      {"1.5", false, 0},
      {"\"3\"", false, 0},
      {"3 ; comentario", false, 0},
  };
  for (const auto& k : casos) {
    const auto v = ConvertirEntero(k.texto);
    EXPECT_EQ(v.has_value(), k.valido) << "\"" << k.texto << "\"";
    if (v && k.valido) { EXPECT_EQ(*v, k.valor) << "\"" << k.texto << "\""; }
  }
}

// The text mixes line endings, indentation, a repeated section and a last line without a newline.
// Names match whatever their case, blanks around names and values are dropped, and the first
// equals sign splits the line, so Igualdad holds a=b. Quotes and a semicolon after the value stay
// part of it.
TEST(FicheroIni, SemanticaDeLosPerfilesDeWindows) {
  const FicheroIni ini = FicheroIni::DesdeTexto(
      "Clave=antes de toda seccion\r\n"
      "; [Falsa]\r\n"
      "  [ Primera ]  \r\n"
      "  Nombre  =  valor con espacios  \r\n"
      "sin igual\r\n"
      ";Nombre=comentario\r\n"
      "Igualdad=a=b\r\n"
      "Vacia=\r\n"
      "Comillas=\"x\"\r\n"
      "Comentario=5 ; no es un comentario\r\n"
      "[segunda]\n"
      "nombre=de la segunda\n"
      "[PRIMERA]\n"
      "NOMBRE=repetida\n"
      "Otra=solo aqui");
  EXPECT_EQ(ini.Valor("Primera", "Nombre"), "valor con espacios");
  EXPECT_EQ(ini.Valor("primera", "NOMBRE"), "valor con espacios");  // the first occurrence wins
  EXPECT_EQ(ini.Valor("Primera", "Otra"), "solo aqui");             // a repeated section adds keys
  EXPECT_EQ(ini.Valor("Segunda", "Nombre"), "de la segunda");
  EXPECT_EQ(ini.Valor("Primera", "Igualdad"), "a=b");
  // A key with nothing after the equals sign is present with an empty value, unlike a missing key,
  // which gives no value at all.
  EXPECT_EQ(ini.Valor("Primera", "Vacia"), "");
  EXPECT_EQ(ini.Valor("Primera", "Comillas"), "\"x\"");
  EXPECT_EQ(ini.Valor("Primera", "Comentario"), "5 ; no es un comentario");
  // A key ahead of the first heading belongs to no section, and asking for the empty section name
  // does not find it either.
  EXPECT_FALSE(ini.Valor("Primera", "Clave").has_value());
  EXPECT_FALSE(ini.Valor("", "Clave").has_value());
  EXPECT_FALSE(ini.Valor("Falsa", "Nombre").has_value());
  // A reopened section is listed once, in the spelling of its first heading.
  EXPECT_EQ(ini.Secciones(), (std::vector<std::string>{"Primera", "segunda"}));
}

TEST(FicheroIni, UnaMarcaDeOrdenDeBytesNoEscondeLaPrimeraSeccion) {
  // If the mark were taken as part of the line, the heading would not be recognised, the key would
  // be left outside any section and the read would give 18.
  const FicheroIni ini = FicheroIni::DesdeTexto("\xEF\xBB\xBF[Unidad]\r\nCapacidad_Adquisicion=25\r\n");
  EXPECT_EQ(ini.LeerEntero("Unidad", "Capacidad_Adquisicion", 18), 25);
}

// Readers that point at a fault need the line of every key and heading, counted as an editor does:
// from 1, blank and comment lines included, a byte order mark or CR LF changing nothing.
TEST(FicheroIni, CadaClaveYCabeceraConSuLinea) {
  for (const std::string fin : {"\n", "\r\n"})
    for (const std::string bom : {"", "\xEF\xBB\xBF"}) {
      const std::string texto = bom + "[A]" + fin + "; nota" + fin + fin + "x = 1" + fin + "basura" + fin + "[B]" +
                                fin + "y=2" + fin + "[a]" + fin + "x = 3";
      const FicheroIni ini = FicheroIni::DesdeTexto(texto);
      ASSERT_EQ(ini.Entradas().size(), 3u);
      EXPECT_EQ(ini.Entradas()[0].linea, 4);
      EXPECT_EQ(ini.Entradas()[1].linea, 7);
      EXPECT_EQ(ini.Entradas()[2].linea, 9);
      // Entries keep the section name as written in their own heading, although lookups treat A
      // and a as the same section.
      EXPECT_EQ(ini.Entradas()[2].seccion, "a");
      EXPECT_EQ(ini.Entradas()[2].valor, "3");
      ASSERT_EQ(ini.Cabeceras().size(), 3u);  // a section opened twice is two headings
      EXPECT_EQ(ini.Cabeceras()[0].linea, 1);
      EXPECT_EQ(ini.Cabeceras()[1].linea, 6);
      EXPECT_EQ(ini.Cabeceras()[2].linea, 8);
      EXPECT_EQ(ini.Valor("A", "x"), "1");  // lookups keep the first line
    }
}

TEST(FicheroIni, UnValorSeCortaA2047Caracteres) {
  // The value is 2048 characters long, one over the limit: the cut drops the final 5, leaving 2046
  // zeros and a 2, which reads as 2 and not 25.
  const std::string largo = std::string(2046, '0') + "25";
  const FicheroIni ini = FicheroIni::DesdeTexto("[Unidad]\nCapacidad_Adquisicion=" + largo + "\n");
  ASSERT_TRUE(ini.Valor("Unidad", "Capacidad_Adquisicion").has_value());
  EXPECT_EQ(ini.Valor("Unidad", "Capacidad_Adquisicion")->size(), 2047u);
  EXPECT_EQ(ini.LeerEntero("Unidad", "Capacidad_Adquisicion", 18), 2);
}

TEST(FicheroIni, UnFicheroQueFaltaSeLeeVacio) {
  DirectorioTemporal dir;
  const FicheroIni ini = FicheroIni::Cargar(dir / "no.ini");
  EXPECT_TRUE(ini.Secciones().empty());
  // With no file behind it, a lookup returns the default passed by the caller.
  EXPECT_EQ(ini.LeerEntero("Unidad", "x", 42), 42);
}

// A missing file is a normal case and must print nothing. An empty file, or one whose ALPHA sits
// under another section, gives the same defaults.
TEST(Configuracion, SinFicheroValenLosValoresPorDefecto) {
  DirectorioTemporal dir;
  testing::internal::CaptureStderr();
  const t_configuracion c = LeerFicheroConfiguracion(dir / "qtv_VIZI.ini");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EsperarPorDefecto(c);
  EsperarPorDefecto(ConfiguracionPorDefecto());
  EsperarPorDefecto(ConfiguracionDeTexto(""));
  EsperarPorDefecto(ConfiguracionDeTexto("[Otra]\nALPHA=9\n"));
}

TEST(Configuracion, EnterosDeAlphaYBeta) {
  struct Caso {
    const char* alpha;
    const char* beta;
    int esperado_alpha, esperado_beta;
  };
  // Integers that fit in 32 bits keep their low eight bits: 300 gives 44, -1 gives 255, 0x100
  // gives 0. Text that is no integer, or overflows 32 bits like 2147483648, takes the default
  // instead, 1 for ALPHA and 2 for BETA.
  const Caso casos[] = {
      {"0x3", "letras", 3, 2},   {"257", "", 1, 2},         {"300", "-1", 44, 255},
      {"0xFF", "0x100", 255, 0}, {"2147483648", "0", 1, 0}, {"-256", "511", 0, 255},
  };
  for (const auto& k : casos) {
    const t_configuracion c =
        ConfiguracionDeTexto(std::string("[AlgoritmoKOLV]\nALPHA=") + k.alpha + "\nBETA=" + k.beta + "\n");
    EXPECT_EQ(c.ALPHA, k.esperado_alpha) << "ALPHA=" << k.alpha;
    EXPECT_EQ(c.BETA, k.esperado_beta) << "BETA=" << k.beta;
  }
}

TEST(Configuracion, SoloLaSeccionUnidad) {
  const t_configuracion c = ConfiguracionDeTexto("[Unidad]\r\nCapacidad_Adquisicion=25\r\n");
  EXPECT_EQ(c.capacidad_adquisicion_unidad, 25);
  EXPECT_EQ(c.capacidad_adquisicion_enemigos, 18);
  EXPECT_EQ(c.maxima_diferencia_altura, 2);
}

// Both capacities use the same key name and differ by section alone. The second Unidad block
// repeats the key with 99, which loses to the earlier 0x0000000A, that is 10.
TEST(Configuracion, LasDosCapacidadesSonAjustesDistintos) {
  const t_configuracion c = ConfiguracionDeTexto(
      "[Enemigos]\nCapacidad_Adquisicion=7\n[Unidad]\nMaxima_Diferencia_Altura_Puede_Atravesar=0x1\n"
      "Capacidad_Adquisicion=0x0000000A\n[Unidad]\nCapacidad_Adquisicion=99\n");
  EXPECT_EQ(c.capacidad_adquisicion_unidad, 10);
  EXPECT_EQ(c.capacidad_adquisicion_enemigos, 7);
  EXPECT_EQ(c.maxima_diferencia_altura, 1);
}

// Section and key names are written in the wrong case on purpose. The PHI line is a comment
// because it starts with a semicolon, so PHI keeps 0.1.
TEST(Configuracion, NombresEnMinusculasYRealesEnFloat) {
  LocaleNumerico l;
  ASSERT_TRUE(l.Poner("C"));
  const t_configuracion c =
      ConfiguracionDeTexto("[algoritmokolv]\nrho=0.3\nQ0 = 0.75\nctepond_ev2_zvo=1e1\nCTEPOND_N1_VO=-0.5\n;PHI=0.9\n");
  EXPECT_EQ(c.RHO, 0.3f);
  EXPECT_EQ(static_cast<double>(c.RHO), static_cast<double>(0.3f));
  EXPECT_EQ(c.q0, 0.75f);
  EXPECT_EQ(c.CTEPOND_EV2_ZVO, 10.0f);
  EXPECT_EQ(c.CTEPOND_N1_VO, -0.5f);
  EXPECT_EQ(c.PHI, 0.1f);
}

// The midpoint is 1 + 2^-24. The first text exceeds it by 1e-25, below the extended half step of
// 2^-64 (about 5.4e-20); the second exceeds it by about 4.6e-18.
TEST(Configuracion, RealesDeConfiguracion) {
  LocaleNumerico l;
  ASSERT_TRUE(l.Poner("C"));
  // Text, then extended, then float. Just above the midpoint between 1 and the next float by less
  // than an extended's half step: the extended is the midpoint itself, which ties down to 1 (one
  // rounding straight to float would go up).
  EXPECT_EQ(ConfiguracionDeTexto("[AlgoritmoKOLV]\nRHO=1.0000000596046447753906251\n").RHO, 1.0f);
  // Above it by more than that half step: up, either way.
  EXPECT_EQ(ConfiguracionDeTexto("[AlgoritmoKOLV]\nRHO=1.00000005960464478\n").RHO, 1.00000011920928955078125f);
  // Beyond the float range: not a number, the default and the warning.
  testing::internal::CaptureStderr();
  EXPECT_EQ(ConfiguracionDeTexto("[AlgoritmoKOLV]\nq0=3.5e38\n").q0, 0.4f);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("q0"), std::string::npos);
}

TEST(Configuracion, UnRealQueNoEsNumeroTomaSuDefectoYLoDice) {
  LocaleNumerico l;
  ASSERT_TRUE(l.Poner("C"));
  // The list includes forms that C's strtod accepts but a setting must not: hexadecimal floats,
  // inf and nan. 1e999 overflows a double, while 1e39 fits one and overflows a float.
  for (const char* valor : {"abc", "", "0,3", "0x1p-3", "inf", "nan", "1e999", "1e39", "0.3 ;x"}) {
    // Capture starts anew for each value and is closed before the checks, since gtest allows one
    // stderr capture at a time. The valid q0 after the bad RHO shows that reading goes on past a
    // fault.
    testing::internal::CaptureStderr();
    const t_configuracion c = ConfiguracionDeTexto(std::string("[AlgoritmoKOLV]\nRHO=") + valor + "\nq0=0.5\n");
    const std::string aviso = testing::internal::GetCapturedStderr();
    EXPECT_EQ(c.RHO, 0.1f) << "RHO=" << valor;
    EXPECT_EQ(c.q0, 0.5f);
    EXPECT_NE(aviso.find("RHO"), std::string::npos) << "RHO=" << valor << ": " << aviso;
  }
}

TEST(Configuracion, RealesConComaEnUnLocaleQueLaUsa) {
  LocaleNumerico l;
  // Depends on the locales installed on the machine, so the test is skipped rather than failed
  // when none uses a decimal comma.
  if (!l.PonerConComa()) GTEST_SKIP() << "no hay instalado ningún locale con coma decimal (p. ej. es_ES.UTF-8)";
  const t_configuracion c = ConfiguracionDeTexto("[AlgoritmoKOLV]\nRHO=0,3\nq0=0.5\n");
  EXPECT_EQ(c.RHO, 0.3f);
  EXPECT_EQ(c.q0, 0.4f);  // a point where the locale expects a comma is not a number
}

TEST(Configuracion, ElFicheroEstaJuntoAlEjecutable) {
  char buf[4096];
  const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  ASSERT_GT(n, 0);
  // readlink does not end its result with a null character, so the string is built from the
  // returned length. The expected path swaps whatever follows the last slash for the file name.
  std::string exe(buf, static_cast<std::size_t>(n));
  EXPECT_EQ(RutaConfiguracionPrograma(), exe.substr(0, exe.rfind('/')) + "/qtv_VIZI.ini");
}

// Blanks around the number are accepted. For floats the largest value is about 3.4028e38, hence
// 3.4e38 passes and 3.5e38 does not; 1e-40 lies below the smallest normal float and must be kept
// as a subnormal, not refused as an underflow.
TEST(ConvertirReal, NumerosDecimalesSolamente) {
  LocaleNumerico l;
  ASSERT_TRUE(l.Poner("C"));
  EXPECT_EQ(ConvertirReal(" 1e3 "), 1000.0);
  EXPECT_EQ(ConvertirReal("-0.25"), -0.25);
  EXPECT_FALSE(ConvertirReal("0x10").has_value());
  EXPECT_FALSE(ConvertirReal("1,5").has_value());
  EXPECT_FALSE(ConvertirReal("").has_value());
  EXPECT_EQ(ConvertirRealFloat("3.4e38"), 3.4e38f);
  EXPECT_FALSE(ConvertirRealFloat("3.5e38").has_value());  // beyond the float range
  EXPECT_EQ(ConvertirRealFloat("1e-40"), 1e-40f);          // tiny, still a number
  EXPECT_FALSE(ConvertirRealFloat("infinity").has_value());
}
