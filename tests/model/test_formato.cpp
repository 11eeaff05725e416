/*
 * Compares number texts and CSV fields with literal expectations, and reads written text back to
 * see that nothing was lost. The general format follows the decimal separator of the locale, so it
 * is checked once under C and once under a comma locale. The exact format must give the same text
 * under both. The number tests set the locale through a local LocaleNumerico before they format
 * anything.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>

#include "model/Formato.h"
#include "tests/comun/LocaleNumerico.h"

TEST(FormatoGeneral, QuinceSieteYDosCifrasConPunto) {
  LocaleNumerico l;
  ASSERT_TRUE(l.Poner("C"));
  struct Caso {
    double v;
    int cifras;
    const char* texto;
  };
  // Exponent form appears once the decimal exponent reaches the digit count or falls below -4.
  // With 7 digits, 1234567 (exponent 6) stays plain and 12345678 (exponent 7) becomes
  // 1.234568e+07; 0.0001 stays plain and 0.00001 becomes 1e-05.
  const Caso casos[] = {
      {0.1, 15, "0.1"},
      {static_cast<double>(0.1f), 15, "0.100000001490116"},
      {static_cast<double>(0.1f), 7, "0.1"},
      {2000, 15, "2000"},
      {-1, 15, "-1"},
      {0, 15, "0"},
      {1.0 / 3, 15, "0.333333333333333"},
      {1.0 / 3, 7, "0.3333333"},
      {1.0 / 3, 2, "0.33"},
      {2.0 / 3, 2, "0.67"},
      {123456789012345.0, 15, "123456789012345"},
      {1234567890123456.0, 15, "1.23456789012346e+15"},
      {12345678.0, 7, "1.234568e+07"},
      {1234567.0, 7, "1234567"},
      {150, 2, "1.5e+02"},
      {0.0001, 15, "0.0001"},
      {0.00001, 15, "1e-05"},
      {-3.25e-7, 15, "-3.25e-07"},
      {1e300, 15, "1e+300"},
  };
  for (const auto& k : casos) EXPECT_EQ(FormatoGeneral(k.v, k.cifras), k.texto) << k.cifras << " cifras";
  EXPECT_EQ(FormatoGeneral(0.25), "0.25");  // 15 digits unless told
}

TEST(FormatoGeneral, ComaDecimalEnUnLocaleQueLaUsa) {
  LocaleNumerico l;
  if (!l.PonerConComa()) GTEST_SKIP() << "no hay instalado ningún locale con coma decimal (p. ej. es_ES.UTF-8)";
  EXPECT_EQ(FormatoGeneral(0.5), "0,5");
  EXPECT_EQ(FormatoGeneral(static_cast<double>(0.1f)), "0,100000001490116");
  EXPECT_EQ(FormatoGeneral(2000), "2000");  // no digit grouping
  EXPECT_EQ(FormatoGeneral(1234567890123456.0), "1,23456789012346e+15");
}

// Files that scripts read: the shortest text that reads back to the very same double, with '.'
// whatever the locale.
TEST(FormatoExacto, VuelveAlMismoDoubleConPuntoEnCualquierIdioma) {
  const double casos[] = {
      0.1, 1.0 / 3, 2000, -1, 0, 5e-324, 1.7976931348623157e308, 123456.789, static_cast<double>(0.1f)};
  for (const bool con_coma : {false, true}) {
    LocaleNumerico l;
    // A locale that cannot be set skips its pass without failing the test.
    if (con_coma ? !l.PonerConComa() : !l.Poner("C")) continue;
    for (const double v : casos) {
      const std::string t = FormatoExacto(v);
      EXPECT_EQ(t.find(','), std::string::npos) << t;
      double leido = 0;
      // from_chars ignores the locale, so it is an independent reader here. The end pointer must
      // reach the end of the text, or a half-read number could pass.
      const auto r = std::from_chars(t.data(), t.data() + t.size(), leido);
      EXPECT_TRUE(r.ec == std::errc() && r.ptr == t.data() + t.size()) << t;
      EXPECT_EQ(leido, v) << t;
    }
    EXPECT_EQ(FormatoExacto(0.1), "0.1");
    EXPECT_EQ(FormatoExacto(2000), "2000");
    EXPECT_EQ(FormatoExacto(std::numeric_limits<double>::quiet_NaN()), "nan");
    EXPECT_EQ(FormatoExacto(-std::numeric_limits<double>::infinity()), "-inf");
  }
}

TEST(CamposCsv, LeeLoQueCampoCsvEscribe) {
  // Every field CampoCsv writes reads back as it was, beside plain ones.
  for (const std::string& campo : {std::string("m,1"), std::string("a\"b"), std::string("\""), std::string(""),
                                   std::string("x, \"y\""), std::string("llano")}) {
    // The field stands both first and last, so its end must be found before a comma and at the end
    // of the text.
    const auto c = CamposCsv(CampoCsv(campo) + ",A," + CampoCsv(campo));
    ASSERT_TRUE(c) << campo;
    EXPECT_EQ(*c, (std::vector<std::string>{campo, "A", campo})) << campo;
  }
  EXPECT_EQ(*CamposCsv(",,"), (std::vector<std::string>{"", "", ""}));
  // In order: a quote never closed, text after a closing quote, and an unclosed quote in the last
  // field.
  for (const char* malo : {"\"abierta,b", "\"a\"b,c", "x,\"y"}) EXPECT_FALSE(CamposCsv(malo)) << malo;
}
