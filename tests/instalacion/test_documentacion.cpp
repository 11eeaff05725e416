// The documents that are installed, against the program: the example qtv_VIZI.ini and the README's
// table give every setting its default, the manual page and the README describe every command that
// kolv has, and every relative link between the Markdown pages reaches a file and a heading.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/comun/Auxiliar.h"
#include "model/Configuracion.h"
#include "model/Ini.h"
#include "tests/comun/LocaleNumerico.h"

namespace {

// Section and key go together because a key name alone is not unique: Capacidad_Adquisicion stands
// under both Unidad and Enemigos.
struct t_clave {
  const char* seccion;
  const char* clave;
};

// The 16 settings the tests look for. A new setting needs a row here, a comparison in
// ExpectConfiguracionesIguales and a higher count in the two tests that expect 16; without the
// comparison, a wrong documented value for it would go unnoticed.
const t_clave kClaves[] = {
    {"Unidad", "Capacidad_Adquisicion"},
    {"Unidad", "Maxima_Diferencia_Altura_Puede_Atravesar"},
    {"Enemigos", "Capacidad_Adquisicion"},
    {"AlgoritmoKOLV", "ALPHA"},
    {"AlgoritmoKOLV", "BETA"},
    {"AlgoritmoKOLV", "RHO"},
    {"AlgoritmoKOLV", "q0"},
    {"AlgoritmoKOLV", "PHI"},
    {"AlgoritmoKOLV", "CTEPOND_N1_RECURSOS"},
    {"AlgoritmoKOLV", "CTEPOND_N1_VO"},
    {"AlgoritmoKOLV", "CTEPOND_N1_DISTANCIA_OBJ"},
    {"AlgoritmoKOLV", "CTEPOND_N2_DANIO"},
    {"AlgoritmoKOLV", "CTEPOND_N2_VO"},
    {"AlgoritmoKOLV", "CTEPOND_N2_DISTANCIA_OBJ"},
    {"AlgoritmoKOLV", "CTEPOND_EV1_ZVO"},
    {"AlgoritmoKOLV", "CTEPOND_EV2_ZVO"},
};

std::string LeerTexto(const std::string& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  // A file that cannot be opened marks the test as failed but does not stop it: the caller goes on
  // with an empty string. This is why callers also check how much they found.
  EXPECT_TRUE(f.good()) << ruta;
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

std::vector<std::string> Lineas(const std::string& texto) {
  std::vector<std::string> lineas;
  std::istringstream s(texto);
  for (std::string l; std::getline(s, l);) {
    // The text is read in binary, so a file with CRLF endings keeps its '\r', which getline leaves
    // at the end of the line. Left there, it would become part of a value or of a heading's
    // anchor.
    if (!l.empty() && l.back() == '\r') l.pop_back();
    lineas.push_back(l);
  }
  return lineas;
}

// Compares field by field and without tolerance, so that a failure names the setting that differs.
void ExpectConfiguracionesIguales(const t_configuracion& a, const t_configuracion& b) {
  EXPECT_EQ(a.capacidad_adquisicion_unidad, b.capacidad_adquisicion_unidad);
  EXPECT_EQ(a.maxima_diferencia_altura, b.maxima_diferencia_altura);
  EXPECT_EQ(a.capacidad_adquisicion_enemigos, b.capacidad_adquisicion_enemigos);
  EXPECT_EQ(a.ALPHA, b.ALPHA);
  EXPECT_EQ(a.BETA, b.BETA);
  EXPECT_EQ(a.RHO, b.RHO);
  EXPECT_EQ(a.q0, b.q0);
  EXPECT_EQ(a.PHI, b.PHI);
  EXPECT_EQ(a.CTEPOND_N1_RECURSOS, b.CTEPOND_N1_RECURSOS);
  EXPECT_EQ(a.CTEPOND_N1_VO, b.CTEPOND_N1_VO);
  EXPECT_EQ(a.CTEPOND_N1_DISTANCIA_OBJ, b.CTEPOND_N1_DISTANCIA_OBJ);
  EXPECT_EQ(a.CTEPOND_N2_DANIO, b.CTEPOND_N2_DANIO);
  EXPECT_EQ(a.CTEPOND_N2_VO, b.CTEPOND_N2_VO);
  EXPECT_EQ(a.CTEPOND_N2_DISTANCIA_OBJ, b.CTEPOND_N2_DISTANCIA_OBJ);
  EXPECT_EQ(a.CTEPOND_EV1_ZVO, b.CTEPOND_EV1_ZVO);
  EXPECT_EQ(a.CTEPOND_EV2_ZVO, b.CTEPOND_EV2_ZVO);
}

// Reads an INI text as the programs read their configuration file, checking that it names every
// setting once in its own section; `fuente` names the text in the messages.
t_configuracion LeerComoConfiguracion(const std::string& ini, const std::string& fuente) {
  const FicheroIni f = FicheroIni::DesdeTexto(ini);
  // Asked of the parsed text first, because a missing key could not be told from its default in
  // the final comparison: both would give the same configuration.
  for (const t_clave& c : kClaves)
    EXPECT_TRUE(f.Valor(c.seccion, c.clave).has_value()) << fuente << " no da [" << c.seccion << "] " << c.clave;
  DirectorioTemporal dir;
  EscribirBytes(dir / "qtv_VIZI.ini", ini);
  // The capture covers just the reading of the configuration, and the empty string expected below
  // means that the reader had no complaint about any line.
  testing::internal::CaptureStderr();
  const t_configuracion leida = LeerFicheroConfiguracion(dir / "qtv_VIZI.ini");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << fuente;
  return leida;
}

// ";Clave=valor" lines are the settings of the example, commented out.
bool EsClaveComentada(const std::string& l) {
  const auto igual = l.find('=');
  // With the ';' at 0, an '=' at 1 would leave an empty key, so the first '=' must be at 2 or
  // later. ";a=" is the shortest line accepted.
  if (l.size() < 3 || l[0] != ';' || igual == std::string::npos || igual < 2) return false;
  // One space or other sign before the '=' makes the line prose: "; a = b" stays a comment, while
  // ";q0=x" is a setting.
  for (std::size_t i = 1; i < igual; ++i)
    if (!std::isalnum(static_cast<unsigned char>(l[i])) && l[i] != '_') return false;
  return true;
}

TEST(EjemploConfiguracion, CadaAjusteUnaVezConSuValorPorDefecto) {
  LocaleNumerico locale;
  // The values are written with a decimal point, which the C locale reads as such whatever the
  // user's environment says.
  ASSERT_TRUE(locale.Poner("C"));
  std::string activo;
  int claves = 0;
  for (const std::string& l : Lineas(LeerTexto(KOLV_EJEMPLO_INI))) {
    if (EsClaveComentada(l)) {
      // Dropping the ';' turns ";q0=x" into "q0=x". The other lines are copied as they are, so
      // each key stays below its section header.
      activo += l.substr(1) + "\n";
      ++claves;
    } else {
      activo += l + "\n";
    }
  }
  // The count is what catches repetitions: a key given twice would still be found by
  // LeerComoConfiguracion, but would make 17 here.
  EXPECT_EQ(claves, 16) << "el ejemplo debe listar cada uno de los 16 ajustes una sola vez";
  ExpectConfiguracionesIguales(LeerComoConfiguracion(activo, "qtv_VIZI.ini sin comentarios"),
                               ConfiguracionPorDefecto());
}

// The example is installed with every key commented out: a real value with a decimal point would not
// be a number for a user whose separator is the comma.
TEST(EjemploConfiguracion, TalCualRigenLosValoresPorDefectoConCualquierSeparadorDecimal) {
  const FicheroIni f = FicheroIni::Cargar(KOLV_EJEMPLO_INI);
  // This half needs no special locale, so it is checked even on systems where the rest is skipped.
  for (const t_clave& c : kClaves) EXPECT_FALSE(f.Valor(c.seccion, c.clave).has_value()) << c.clave << " está activa";
  LocaleNumerico locale;
  if (!locale.PonerConComa()) GTEST_SKIP() << "no hay ninguna configuración regional con coma decimal";
  testing::internal::CaptureStderr();
  const t_configuracion leida = LeerFicheroConfiguracion(KOLV_EJEMPLO_INI);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  ExpectConfiguracionesIguales(leida, ConfiguracionPorDefecto());
}

// Trims spaces and backquotes from both ends and leaves the inside alone: in " `ALPHA` ", a is 2
// and b is 6, which gives the five letters. A cell with nothing else in it gives an empty string.
std::string SinComillas(std::string s) {
  const auto a = s.find_first_not_of(" `");
  const auto b = s.find_last_not_of(" `");
  return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

// Rows "| `Sección` | `Clave` | defecto | ..." of the README's table of settings.
TEST(Readme, TablaDeConfiguracionConLosValoresPorDefecto) {
  LocaleNumerico locale;
  ASSERT_TRUE(locale.Poner("C"));
  std::string ini;
  int filas = 0;
  for (const std::string& l : Lineas(LeerTexto(KOLV_README))) {
    if (l.rfind("| `", 0) != 0) continue;
    std::vector<std::string> celdas;
    // The leading bar is removed before splitting; otherwise an empty cell would come first and
    // the section would be at index 1.
    std::istringstream s(l.substr(1));
    for (std::string c; std::getline(s, c, '|');) celdas.push_back(c);
    if (celdas.size() < 3 || celdas[1].find('`') == std::string::npos) continue;
    const std::string seccion = SinComillas(celdas[0]), clave = SinComillas(celdas[1]);
    // Other tables of the README may also start with a cell in backquotes, so a row counts only if
    // its section and key are a known pair. A misspelt key is therefore ignored here and shows up
    // as a count below 16.
    bool es_ajuste = false;
    for (const t_clave& c : kClaves) es_ajuste |= seccion == c.seccion && clave == c.clave;
    if (!es_ajuste) continue;
    // Every row brings its own section header, so the rows need not be grouped by section; the
    // text relies on FicheroIni accepting a section that is opened more than once.
    ini += "[" + seccion + "]\n" + clave + "=" + SinComillas(celdas[2]) + "\n";
    ++filas;
  }
  EXPECT_EQ(filas, 16) << "la tabla del README debe tener una fila por ajuste";
  ExpectConfiguracionesIguales(LeerComoConfiguracion(ini, "la tabla del README"), ConfiguracionPorDefecto());
}

// The commands listed by "kolv --help".
std::vector<std::string> OrdenesDeKolv() {
  std::vector<std::string> ordenes;
  std::FILE* p = ::popen(KOLV_PROGRAMA " --help", "r");
  // The empty list is reported by the caller, which requires at least seven commands.
  if (!p) return ordenes;
  std::string salida;
  char buf[4096];
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) salida.append(buf, n);
  EXPECT_EQ(::pclose(p), 0);
  bool en_ordenes = false;
  for (const std::string& l : Lineas(salida)) {
    if (l.rfind("Órdenes:", 0) == 0) {
      en_ordenes = true;
    } else if (en_ordenes && l.size() > 2 && l[0] == ' ' && l[2] != ' ') {
      ordenes.push_back(l.substr(2, l.find(' ', 2) - 2));
    }
  }
  return ordenes;
}

TEST(Documentacion, ManualYReadmeDescribenCadaOrdenDeKolv) {
  const std::vector<std::string> ordenes = OrdenesDeKolv();
  // Fatal, since with no commands the loop below would check nothing and the test would pass.
  ASSERT_GE(ordenes.size(), 7u) << "no se han leído las órdenes de kolv --help";
  const std::string manual = LeerTexto(KOLV_MANUAL);
  const std::string readme = LeerTexto(KOLV_README);
  for (const std::string& o : ordenes) {
    // The space after the name in both searches keeps a longer command that begins with the same
    // letters from standing in for this one.
    EXPECT_NE(manual.find(".SS \"" + o + " "), std::string::npos) << "kolv.1 no tiene apartado para " << o;
    EXPECT_NE(readme.find("kolv " + o + " "), std::string::npos) << "el README no tiene ningún ejemplo de kolv " << o;
  }
}

// The anchor a Markdown viewer gives a heading: lower case, punctuation dropped, spaces as hyphens.
// Only the accented capitals of Spanish are lowered beyond ASCII (UTF-8 "\xC3\x80".."\xC3\x9E").
std::string Ancla(const std::string& titulo) {
  std::string a;
  for (size_t i = 0; i < titulo.size(); ++i) {
    const auto c = static_cast<unsigned char>(titulo[i]);
    // 0xC3 leads a two-byte character, so its second byte is consumed here as well. The capitals
    // lie 0x20 below their small letters: "É" is C3 89 and becomes C3 A9. 0x97 is left out because
    // it is the multiplication sign, not a letter.
    if (c == 0xC3 && i + 1 < titulo.size()) {
      auto d = static_cast<unsigned char>(titulo[++i]);
      if (d >= 0x80 && d <= 0x9E && d != 0x97) d += 0x20;
      a += static_cast<char>(c);
      a += static_cast<char>(d);
    } else if (c >= 0x80) {
      a += static_cast<char>(c);
    } else if (std::isalnum(c) || c == '_' || c == '-') {
      a += static_cast<char>(std::tolower(c));
    } else if (c == ' ') {
      a += '-';
    }
  }
  return a;
}

// The anchors of a page's headings, outside code blocks.
std::set<std::string> Anclas(const std::string& pagina) {
  std::set<std::string> anclas;
  bool codigo = false;
  for (const std::string& l : Lineas(LeerTexto(pagina))) {
    // Inside a fenced block a line starting with '#' is usually a shell comment, not a heading.
    // Each fence flips the state, so the opening and closing ones are treated alike.
    if (l.rfind("```", 0) == 0) codigo = !codigo;
    if (codigo || l.empty() || l[0] != '#') continue;
    const size_t t = l.find_first_not_of('#');
    // A space must follow the '#' signs: "## Uso" gives "uso", while "#uso" is plain text. A line
    // made of '#' alone has no title and is ignored.
    if (t != std::string::npos && l[t] == ' ') anclas.insert(Ancla(l.substr(t + 1)));
  }
  return anclas;
}

TEST(Documentacion, CadaEnlaceEntrePaginasLlegaASuFicheroYSuApartado) {
  namespace fs = std::filesystem;
  const fs::path raiz = KOLV_FUENTE;
  std::vector<fs::path> paginas = {raiz / "README.md", raiz / "CONTRIBUTING.md", raiz / "CHANGELOG.md"};
  for (const auto& e : fs::directory_iterator(raiz / "docs"))
    if (e.path().extension() == ".md") paginas.push_back(e.path());
  // The three pages of the root plus at least six from docs/, the same minimum that the last test
  // asks for.
  ASSERT_GE(paginas.size(), 9u) << "faltan páginas de docs/";
  int enlaces = 0;
  for (const fs::path& pagina : paginas) {
    const std::string texto = LeerTexto(pagina.string());
    // "](destino)" outside inline code is a link or a picture.
    for (size_t i = texto.find("]("); i != std::string::npos; i = texto.find("](", i + 2)) {
      const size_t fin = texto.find(')', i);
      ASSERT_NE(fin, std::string::npos) << pagina;
      const std::string destino = texto.substr(i + 2, fin - i - 2);
      if (destino.rfind("http", 0) == 0 || destino.rfind("mailto:", 0) == 0) continue;
      const size_t almohadilla = destino.find('#');
      // Without a '#', almohadilla is npos and substr takes the whole target. With "#uso" the file
      // part is empty, and the link points into the page that contains it.
      const std::string fichero = destino.substr(0, almohadilla);
      // Links are relative to the folder of the page, not to the root: from docs/, "../README.md"
      // is what reaches the README.
      const fs::path objetivo = fichero.empty() ? pagina : pagina.parent_path() / fichero;
      ++enlaces;
      // Fatal, because the headings of a file that does not exist cannot be read in the next step.
      ASSERT_TRUE(fs::exists(objetivo)) << pagina.filename() << " enlaza " << destino << ", que no existe";
      if (almohadilla != std::string::npos) {
        const std::string ancla = destino.substr(almohadilla + 1);
        EXPECT_TRUE(Anclas(objetivo.string()).count(ancla))
            << pagina.filename() << " enlaza " << destino << ": " << objetivo.filename() << " no tiene ese apartado";
      }
    }
  }
  // Guards against a search that finds nothing and so passes; external links are not counted.
  EXPECT_GE(enlaces, 20) << "no se han encontrado los enlaces del README";
}

// A page nobody links is a page nobody finds: the README's table names every page of docs/.
TEST(Documentacion, ElReadmeEnlazaCadaPaginaDeDocs) {
  namespace fs = std::filesystem;
  const std::string readme = LeerTexto(KOLV_README);
  int paginas = 0;
  for (const auto& e : fs::directory_iterator(fs::path(KOLV_FUENTE) / "docs")) {
    if (e.path().extension() != ".md") continue;
    ++paginas;
    // The closing parenthesis is part of the search, so a link to one heading of the page, with
    // '#' after the name, does not count as a link to the page.
    const std::string enlace = "](docs/" + e.path().filename().string() + ")";
    EXPECT_NE(readme.find(enlace), std::string::npos) << "el README no enlaza docs/" << e.path().filename().string();
  }
  EXPECT_GE(paginas, 6);
}

}  // namespace
