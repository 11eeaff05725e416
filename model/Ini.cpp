/*
 * Reads INI text in one pass into a list of headings and a list of key lines, and keeps a hash
 * index from section and key to the first matching line. Lookups go through that index and return
 * raw text, which the converters then turn into numbers, rejecting anything that is not wholly a
 * number. Duplicates stay in the lists but do not affect lookups, so code that fills the lists
 * must also fill the index.
 */
#include "model/Ini.h"

#include "model/Fichero.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

std::string Recortar(const std::string& s) {
  const char* blancos = " \t\r\n\f\v";
  const auto a = s.find_first_not_of(blancos);
  if (a == std::string::npos) return {};
  const auto b = s.find_last_not_of(blancos);
  return s.substr(a, b - a + 1);
}

std::string ValorSinComentario(const std::string& valor) {
  // Goes on past a ';' that follows a non-blank, so "res;x ; nota" gives "res;x", while "; nota"
  // gives an empty value.
  for (std::size_t i = 0; (i = valor.find(';', i)) != std::string::npos; ++i)
    if (i == 0 || valor[i - 1] == ' ' || valor[i - 1] == '\t') return Recortar(valor.substr(0, i));
  return Recortar(valor);
}

namespace {

// Counted in bytes and applied after trimming, when text is parsed.
constexpr std::size_t kLongitudMaxima = 2047;

// Names are compared without regard to the case of the ASCII letters only.
std::string Minusculas(const std::string& s) {
  std::string t = s;
  for (char& c : t)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return t;
}

// One text for a section and a key; the length in front keeps any two pairs apart.
std::string ClaveIndice(const std::string& seccion, const std::string& clave) {
  // Section "ab" with key "c" gives "2:abc", and "a" with "bc" gives "1:abc".
  return std::to_string(seccion.size()) + ':' + Minusculas(seccion) + Minusculas(clave);
}

}  // namespace

FicheroIni FicheroIni::Cargar(const std::string& ruta) {
  std::FILE* f = AbrirFicheroNormal(ruta);
  if (!f) return {};
  std::string texto;
  char buf[65536];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) texto.append(buf, n);
  std::fclose(f);
  return DesdeTexto(texto);
}

FicheroIni FicheroIni::DesdeTexto(const std::string& texto) {
  FicheroIni ini;
  std::string seccion;
  bool en_seccion = false;
  // Editors on Windows often save UTF-8 with a byte order mark; it must not hide the first section.
  std::size_t pos = texto.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
  // Counts blank, comment and ignored lines too, so that reported numbers match the file.
  int32_t numero = 0;
  while (pos <= texto.size()) {
    ++numero;
    auto fin = texto.find('\n', pos);
    if (fin == std::string::npos) fin = texto.size();
    // Trimming also drops the carriage return of Windows line ends.
    const std::string linea = Recortar(texto.substr(pos, fin - pos));
    pos = fin + 1;
    // Only a ';' that starts the line makes a comment here. One after a value stays in it, and
    // callers that want it removed use ValorSinComentario.
    if (linea.empty() || linea[0] == ';') continue;
    if (linea.front() == '[') {
      const auto cierre = linea.find(']');
      // Without a closing bracket the rest of the line is the name; text after the bracket is
      // ignored.
      seccion = Recortar(linea.substr(1, cierre == std::string::npos ? std::string::npos : cierre - 1));
      en_seccion = true;
      ini.cabeceras_.push_back({seccion, numero});
      // A reopened section adds a heading but not a second name, and the first spelling is the one
      // listed.
      if (ini.vistas_.insert(Minusculas(seccion)).second) ini.secciones_.push_back(seccion);
      continue;
    }
    const auto igual = linea.find('=');
    // Lines before the first heading, or without '=', are dropped silently.
    if (!en_seccion || igual == std::string::npos) continue;
    // The split is at the first '=', so "a=b=c" gives key "a" and value "b=c".
    std::string valor = Recortar(linea.substr(igual + 1));
    if (valor.size() > kLongitudMaxima) valor.resize(kLongitudMaxima);
    std::string clave = Recortar(linea.substr(0, igual));
    // emplace leaves an existing index alone, which makes the first line win. It must run before
    // the push_back, while the size is still the position of the new entry and the key has not
    // been moved away.
    ini.primera_.emplace(ClaveIndice(seccion, clave), ini.entradas_.size());
    ini.entradas_.push_back({seccion, std::move(clave), std::move(valor), numero});
  }
  return ini;
}

FicheroIni FicheroIni::DesdePartes(const std::vector<t_cabecera>& cabeceras, const std::vector<t_entrada>& entradas) {
  FicheroIni ini;
  ini.cabeceras_ = cabeceras;
  for (const t_cabecera& c : cabeceras)
    if (ini.vistas_.insert(Minusculas(c.seccion)).second) ini.secciones_.push_back(c.seccion);
  // Entries are stored as given, with no trimming or length limit.
  for (const t_entrada& e : entradas) {
    ini.primera_.emplace(ClaveIndice(e.seccion, e.clave), ini.entradas_.size());
    ini.entradas_.push_back(e);
  }
  return ini;
}

std::optional<std::string> FicheroIni::Valor(const std::string& seccion, const std::string& clave) const {
  const auto k = primera_.find(ClaveIndice(seccion, clave));
  if (k == primera_.end()) return std::nullopt;
  return entradas_[k->second].valor;
}

std::vector<std::string> FicheroIni::Secciones() const { return secciones_; }

std::optional<int32_t> ConvertirEntero(const std::string& t) {
  if (t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) {
    // Eight digits after the prefix fill 32 bits; a ninth would push the first ones out of v.
    if (t.size() > 10) return std::nullopt;
    uint32_t v = 0;
    for (std::size_t i = 2; i < t.size(); ++i) {
      const char c = t[i];
      int d;
      if (c >= '0' && c <= '9')
        d = c - '0';
      else if (c >= 'a' && c <= 'f')
        d = c - 'a' + 10;
      else if (c >= 'A' && c <= 'F')
        d = c - 'A' + 10;
      else
        return std::nullopt;
      v = (v << 4) | static_cast<uint32_t>(d);
    }
    // The bits are reinterpreted as signed, so "0xFFFFFFFF" gives -1.
    return static_cast<int32_t>(v);
  }
  std::size_t i = 0;
  bool negativo = false;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) negativo = t[i++] == '-';
  if (i >= t.size()) return std::nullopt;
  int64_t v = 0;
  for (; i < t.size(); ++i) {
    if (t[i] < '0' || t[i] > '9') return std::nullopt;
    v = v * 10 + (t[i] - '0');
    // Lets 2147483648 through because a minus sign makes it the lowest int32; the test after the
    // loop rejects it when positive. Checking at each digit also keeps v from overflowing on long
    // input.
    if (v > 2147483648LL) return std::nullopt;
  }
  if (negativo) v = -v;
  if (v > 2147483647LL) return std::nullopt;
  return static_cast<int32_t>(v);
}

namespace {

// Only plain decimal numbers: no hexadecimal floats, infinities or NaN.
std::optional<std::string> TextoReal(const std::string& texto) {
  std::string t = Recortar(texto);
  if (t.empty()) return std::nullopt;
  // These letters cover the prefix of hexadecimal floats, "inf" and "nan", while exponents such as
  // "1e3" still pass.
  for (char c : t)
    if (c == 'x' || c == 'X' || c == 'n' || c == 'N' || c == 'i' || c == 'I') return std::nullopt;
  return t;
}

}  // namespace

std::optional<double> ConvertirReal(const std::string& texto) {
  const auto t = TextoReal(texto);
  if (!t) return std::nullopt;
  // strtod sets errno on a range error but does not clear it, so an old ERANGE would reject a good
  // number.
  errno = 0;
  char* fin = nullptr;
  const double v = std::strtod(t->c_str(), &fin);
  // The end pointer must reach the end of the text, so "1.5abc" is rejected.
  if (fin != t->c_str() + t->size() || errno == ERANGE) return std::nullopt;
  return v;
}

std::optional<float> ConvertirRealFloat(const std::string& texto) {
  const auto t = TextoReal(texto);
  if (!t) return std::nullopt;
  char* fin = nullptr;
  // Extended first, then float: two roundings, as the configuration reader has always read them.
  const long double extendido = std::strtold(t->c_str(), &fin);
  // Range errors are not tested through errno here, so a tiny value such as 1e-50 becomes 0
  // instead of being rejected.
  if (fin != t->c_str() + t->size()) return std::nullopt;
  const float v = static_cast<float>(extendido);
  if (std::isinf(v)) return std::nullopt;  // beyond the float range
  return v;
}

int32_t FicheroIni::LeerEntero(const std::string& seccion, const std::string& clave, int32_t defecto) const {
  const auto v = Valor(seccion, clave);
  if (!v) return defecto;
  // A malformed value gives the default just as a missing key does, and the caller cannot tell
  // them apart.
  return ConvertirEntero(*v).value_or(defecto);
}

std::optional<double> FicheroIni::LeerReal(const std::string& seccion, const std::string& clave, bool* error) const {
  // Cleared first, so a missing key returns nullopt with the flag false, and a flag reused between
  // calls holds no earlier result.
  if (error) *error = false;
  const auto v = Valor(seccion, clave);
  if (!v) return std::nullopt;
  const auto r = ConvertirReal(*v);
  if (!r && error) *error = true;
  return r;
}
