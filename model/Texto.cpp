/*
 * Converts text between UTF-8 and Windows-1252 one character at a time. Both directions share one
 * table for bytes 0x80 to 0x9F; other bytes equal their code points. Malformed or unmappable input
 * becomes '?' instead of raising an error.
 */
#include "model/Texto.h"

#include <cstdint>

namespace {

// Code points of bytes 0x80..0x9F; 0 where the code page leaves the byte undefined.
constexpr char32_t kAltos[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
                                 0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                                 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The lead byte takes the top bits and each following byte six more: 0x20AC becomes E2 82 AC.
void AnadirUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

char ACp1252(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
  for (int i = 0; i < 32; ++i)
    if (kAltos[i] == c && c != 0) return static_cast<char>(0x80 + i);
  // Reached by code points missing from the table, so byte 0x81, which the code page leaves
  // undefined, survives a round trip.
  if (c >= 0x80 && c <= 0x9F) return static_cast<char>(c);
  return '?';
}

}  // namespace

std::string Utf8ACp1252(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  std::size_t i = 0;
  while (i < s.size()) {
    const auto b = static_cast<unsigned char>(s[i]);
    // The lead byte's top bits tell how many bytes follow: 110 one, 1110 two, 11110 three. -1
    // stands for a stray continuation byte or an impossible lead.
    const int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
    // Also catches a sequence cut short by the end of the text, so the loop below never reads past
    // it.
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size()) {
      out += extra == 0 ? static_cast<char>(b) : '?';
      ++i;
      continue;
    }
    // The mask keeps the lead byte's payload: for 0xE2 two bytes follow, the mask is 0x0F and 2
    // remains.
    char32_t c = extra == 0 ? b : (b & (0x3F >> extra));
    bool valido = true;
    for (int k = 1; k <= extra && valido; ++k) {
      const auto t = static_cast<unsigned char>(s[i + k]);
      valido = (t & 0xC0) == 0x80;
      c = (c << 6) | (t & 0x3F);
    }
    // Only the lead byte is skipped, so the byte that broke the sequence is read again on its own:
    // C3 41 gives "?A".
    if (!valido) {
      out += '?';
      ++i;
      continue;
    }
    out += ACp1252(c);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

std::string Cp1252AUtf8(std::string_view s) {
  std::string out;
  out.reserve(s.size() + s.size() / 4);
  for (char ch : s) {
    const auto b = static_cast<unsigned char>(ch);
    char32_t c = b;
    // Bytes with a 0 in the table keep their own value as code point.
    if (b >= 0x80 && b <= 0x9F && kAltos[b - 0x80] != 0) c = kAltos[b - 0x80];
    AnadirUtf8(out, c);
  }
  return out;
}

std::string LineasWindows(const std::vector<std::string>& lineas) {
  std::string out;
  for (const auto& l : lineas) {
    out += Utf8ACp1252(l);
    // The last line gets its CR LF too; an empty list gives an empty text.
    out += "\r\n";
  }
  return out;
}
