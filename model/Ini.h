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
  // A missing or unreadable file reads as empty.
  static FicheroIni Cargar(const std::string& ruta);
  static FicheroIni DesdeTexto(const std::string& texto);

  // The value of the first matching line in file order; names compared without regard to ASCII case.
  std::optional<std::string> Valor(const std::string& seccion, const std::string& clave) const;
  // Names of the sections in file order, each once.
  std::vector<std::string> Secciones() const;

  // Integer rules: "0x" and 1..8 hex digits as a 32-bit pattern, else a signed decimal within 32 bits,
  // else `defecto`.
  int32_t LeerEntero(const std::string& seccion, const std::string& clave, int32_t defecto) const;
  // A real in the locale's format; nullopt when the key is missing, `error` set when present but not a number.
  std::optional<double> LeerReal(const std::string& seccion, const std::string& clave, bool* error = nullptr) const;

 private:
  struct Entrada {
    std::string seccion, clave, valor;
  };
  std::vector<Entrada> entradas_;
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
