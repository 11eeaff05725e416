// INI files with Windows profile semantics (configuration and events files).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class FicheroIni {
 public:
  // One key line, with its 1-based line number in the file.
  struct t_entrada {
    std::string seccion, clave, valor;
    int32_t linea = 0;
  };
  // One section heading as it appears (a section may be opened more than once).
  struct t_cabecera {
    std::string seccion;
    int32_t linea = 0;
  };

  // A missing or unreadable file reads as empty.
  static FicheroIni Cargar(const std::string& ruta);
  static FicheroIni DesdeTexto(const std::string& texto);
  // From headings and key lines given in file order, as a reader that rewrites a file sees them.
  static FicheroIni DesdePartes(const std::vector<t_cabecera>& cabeceras, const std::vector<t_entrada>& entradas);

  // The value of the first matching line in file order; names compared without regard to ASCII case.
  std::optional<std::string> Valor(const std::string& seccion, const std::string& clave) const;
  // Names of the sections in file order, each once.
  std::vector<std::string> Secciones() const;
  // Every key line and every heading in file order, for readers that report where a fault is.
  const std::vector<t_entrada>& Entradas() const { return entradas_; }
  const std::vector<t_cabecera>& Cabeceras() const { return cabeceras_; }

  // Integer rules: "0x" and 1..8 hex digits as a 32-bit pattern, else a signed decimal within 32 bits,
  // else `defecto`.
  int32_t LeerEntero(const std::string& seccion, const std::string& clave, int32_t defecto) const;
  // A real in the locale's format; nullopt when the key is missing, `error` set when present but not a number.
  std::optional<double> LeerReal(const std::string& seccion, const std::string& clave, bool* error = nullptr) const;

 private:
  std::vector<t_entrada> entradas_;
  std::vector<t_cabecera> cabeceras_;
  std::vector<std::string> secciones_;
  // The first entry of each section and key, and the sections seen, by their names in lower case:
  // a large file is read and looked up in linear time.
  std::unordered_map<std::string, std::size_t> primera_;
  std::unordered_set<std::string> vistas_;
};

// Parses an integer with the rules above; nullopt when it is not one.
std::optional<int32_t> ConvertirEntero(const std::string& texto);
// Parses a real in the locale's format (whole text); nullopt when it is not one.
std::optional<double> ConvertirReal(const std::string& texto);
// The same, converted to an extended (long double) number and then rounded to the nearest float;
// a value beyond the float range is not a number.
std::optional<float> ConvertirRealFloat(const std::string& texto);

// The text without its leading and trailing blanks.
std::string Recortar(const std::string& texto);
// A value of a file we define ourselves (campaigns) without its trailing comment: a ';' opens one only
// at the start or after a blank, so a value such as "res;x" is kept whole.
std::string ValorSinComentario(const std::string& valor);
// The sections of a campaign file that are not configurations, as both its readers spell them.
inline constexpr const char* kSeccionCampana = "Campaña";
inline constexpr const char* kSeccionAnalisis = "Análisis";
inline constexpr const char* kSeccionAjuste = "Ajuste";
