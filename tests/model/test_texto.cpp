/*
 * Pins the conversions between UTF-8 and Windows code page 1252, and the joining of lines with CR
 * LF. Text that fits must survive the round trip, while characters outside the page and malformed
 * UTF-8 come out as question marks.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/Texto.h"

TEST(Cp1252, TextosEspanolesDeIdaYVuelta) {
  const std::string utf8 = "OBSTÁCULO · año · ¿Situación? · 5 €";
  const std::string cp = Utf8ACp1252(utf8);
  // The literal is split after \xC1 because a hex escape takes every hex digit that follows, and
  // the C of CULO is one.
  EXPECT_EQ(cp,
            "OBST\xC1"
            "CULO \xB7 a\xF1o \xB7 \xBFSituaci\xF3n? \xB7 5 \x80");
  EXPECT_EQ(Cp1252AUtf8(cp), utf8);
}

TEST(Cp1252, LosDoscientosCincuentaYSeisBytesVuelvenIguales) {
  std::string todos;
  // The int counter lets the loop end at 256, which an unsigned char could never reach; byte 0 is
  // part of the round trip too.
  for (int b = 0; b < 256; ++b) todos += static_cast<char>(b);
  EXPECT_EQ(Utf8ACp1252(Cp1252AUtf8(todos)), todos);
}

TEST(Cp1252, LaZonaAltaSigueLaTablaDeWindows) {
  EXPECT_EQ(Cp1252AUtf8("\x80"), "€");
  EXPECT_EQ(Cp1252AUtf8("\x93"
                        "x"
                        "\x94"),
            "“x”");
  EXPECT_EQ(Cp1252AUtf8("\x96\x97"), "–—");
  EXPECT_EQ(Cp1252AUtf8("\x81"), "\xC2\x81");  // undefined byte kept as its C1 code point
  EXPECT_EQ(Utf8ACp1252("ŒœŠšŽžŸ"), "\x8C\x9C\x8A\x9A\x8E\x9E\x9F");
}

TEST(Cp1252, LoQueNoCabeSeEscribeComoInterrogacion) {
  EXPECT_EQ(Utf8ACp1252("日本"), "??");   // one mark per character, not per byte
  EXPECT_EQ(Utf8ACp1252("a😀b"), "a?b");   // four-byte sequence
  EXPECT_EQ(Utf8ACp1252("a\xC3"), "a?");  // cut sequence at the end
  EXPECT_EQ(Utf8ACp1252("a\xC3"
                        "b"),
            "a?b");  // broken continuation
  EXPECT_EQ(Utf8ACp1252("\xFF"
                        "x"),
            "?x");  // byte that starts nothing
}

TEST(LineasWindows, CadaLineaTerminaEnCrLf) {
  EXPECT_EQ(LineasWindows({}), "");
  EXPECT_EQ(LineasWindows({""}), "\r\n");
  EXPECT_EQ(LineasWindows({"Semilla\tFr", "7777\t1,5", "Días"}),
            "Semilla\tFr\r\n7777\t1,5\r\nD\xED"
            "as\r\n");
}
