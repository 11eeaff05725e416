/*
 * Connects the names of the configuration constants with the fields of t_configuracion, both to
 * set one from text and to list them all as JSON. A single table, kConstantes, drives both
 * directions, so a constant added there can be set by AplicarConstante and is recorded by
 * ConstantesJson. Numbers are read and written with the charconv functions or as JSON values,
 * which keeps the locale's decimal separator out.
 */
#include "run/ConstantesCampana.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <variant>

#include "analysis/CarpetaCampana.h"
#include "model/Ini.h"

namespace {

using t_campo = std::variant<int32_t t_configuracion::*, uint8_t t_configuracion::*, float t_configuracion::*>;

// The field is a pointer to member, so a row applies to whichever t_configuracion is at hand; the
// variant remembers its type.
struct t_constante {
  const char* seccion;
  const char* clave;
  t_campo campo;
};

// The order here is the order of the keys in ConstantesJson. Capacidad_Adquisicion appears under
// two sections, so it needs its section to be told apart.
const t_constante kConstantes[] = {
    {"Unidad", "Capacidad_Adquisicion", &t_configuracion::capacidad_adquisicion_unidad},
    {"Unidad", "Maxima_Diferencia_Altura_Puede_Atravesar", &t_configuracion::maxima_diferencia_altura},
    {"Enemigos", "Capacidad_Adquisicion", &t_configuracion::capacidad_adquisicion_enemigos},
    {"AlgoritmoKOLV", "ALPHA", &t_configuracion::ALPHA},
    {"AlgoritmoKOLV", "BETA", &t_configuracion::BETA},
    {"AlgoritmoKOLV", "RHO", &t_configuracion::RHO},
    {"AlgoritmoKOLV", "q0", &t_configuracion::q0},
    {"AlgoritmoKOLV", "PHI", &t_configuracion::PHI},
    {"AlgoritmoKOLV", "CTEPOND_N1_RECURSOS", &t_configuracion::CTEPOND_N1_RECURSOS},
    {"AlgoritmoKOLV", "CTEPOND_N1_VO", &t_configuracion::CTEPOND_N1_VO},
    {"AlgoritmoKOLV", "CTEPOND_N1_DISTANCIA_OBJ", &t_configuracion::CTEPOND_N1_DISTANCIA_OBJ},
    {"AlgoritmoKOLV", "CTEPOND_N2_DANIO", &t_configuracion::CTEPOND_N2_DANIO},
    {"AlgoritmoKOLV", "CTEPOND_N2_VO", &t_configuracion::CTEPOND_N2_VO},
    {"AlgoritmoKOLV", "CTEPOND_N2_DISTANCIA_OBJ", &t_configuracion::CTEPOND_N2_DISTANCIA_OBJ},
    {"AlgoritmoKOLV", "CTEPOND_EV1_ZVO", &t_configuracion::CTEPOND_EV1_ZVO},
    {"AlgoritmoKOLV", "CTEPOND_EV2_ZVO", &t_configuracion::CTEPOND_EV2_ZVO},
};

// Keys compare as the INI reader compares section names.
using carpeta_campana::MismaSeccion;

// Text to long double to float, the two roundings of the configuration file, with a point.
std::optional<float> RealConPunto(const std::string& t) {
  if (t.empty()) return std::nullopt;
  long double v = 0;
  const char* fin = t.data() + t.size();
  const auto r = std::from_chars(t.data(), fin, v, std::chars_format::general);
  // The whole text must be consumed: "0,5" stops at the comma and is rejected. from_chars also
  // accepts "inf" and "nan", hence the finite test.
  if (r.ec != std::errc() || r.ptr != fin || !std::isfinite(v)) return std::nullopt;
  // Checked before the cast, because converting a value beyond float's range is undefined.
  if (std::fabs(v) > std::numeric_limits<float>::max()) return std::nullopt;
  return static_cast<float>(v);
}

// The constants are floats: their own shortest form, not that of the double they widen to.
std::string Float(float v) {
  // 0.1f gives "0.1"; widened to double it would give 0.10000000149011612.
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

}  // namespace

// Returns an error message, or an empty string both on success and when the key is no constant;
// `es_constante` tells those two apart. The field is left as it was when there is an error.
std::string AplicarConstante(t_configuracion& c, const std::string& clave, const std::string& valor,
                             bool& es_constante) {
  // Without a point the section stays empty and the name is looked up in all of them: "RHO" finds
  // one row, "Capacidad_Adquisicion" two, which is an error.
  const auto punto = clave.find('.');
  const std::string seccion = punto == std::string::npos ? "" : clave.substr(0, punto);
  const std::string nombre = punto == std::string::npos ? clave : clave.substr(punto + 1);
  const t_constante* encontrada = nullptr;
  int32_t coinciden = 0;
  for (const t_constante& k : kConstantes)
    if (MismaSeccion(nombre, k.clave) && (seccion.empty() || MismaSeccion(seccion, k.seccion))) {
      encontrada = &k;
      ++coinciden;
    }
  es_constante = coinciden > 0;
  if (!encontrada) return {};
  if (coinciden > 1)
    return "la clave está en dos secciones del fichero de configuración: escriba Unidad." + nombre + " o Enemigos." +
           nombre;
  // The lambda is compiled once per field type, and the type of the field decides whether the text
  // is read as a real or as an integer.
  return std::visit(
      [&](auto campo) -> std::string {
        using T = std::remove_cvref_t<decltype(c.*campo)>;
        if constexpr (std::is_same_v<T, float>) {
          const auto v = RealConPunto(valor);
          if (!v) return "se esperaba un número real (con punto decimal) y no \"" + valor + "\"";
          c.*campo = *v;
        } else {
          const auto v = ConvertirEntero(valor);
          if (!v) return "se esperaba un número entero y no \"" + valor + "\"";
          // A value outside a narrower field wraps: 300 stored in 8 bits becomes 44.
          c.*campo = static_cast<T>(*v);  // ALPHA and BETA keep 8 bits, as the configuration file does
        }
        return {};
      },
      encontrada->campo);
}

// Floats are stored as text in their shortest form and integers as JSON numbers, so equal settings
// give equal objects.
nlohmann::ordered_json ConstantesJson(const t_configuracion& c) {
  nlohmann::ordered_json j = nlohmann::ordered_json::object();
  for (const t_constante& k : kConstantes) {
    const std::string nombre = std::string(k.seccion) + "." + k.clave;
    std::visit(
        [&](auto campo) {
          using T = std::remove_cvref_t<decltype(c.*campo)>;
          if constexpr (std::is_same_v<T, float>)
            j[nombre] = Float(c.*campo);
          else
            j[nombre] = c.*campo;
        },
        k.campo);
  }
  return j;
}

// Cuts at the last point, so "Unidad.Capacidad_Adquisicion" becomes "Capacidad_Adquisicion", and a
// key without a point comes back unchanged.
std::string NombreCorto(const std::string& clave) {
  const auto punto = clave.rfind('.');
  return punto == std::string::npos ? clave : clave.substr(punto + 1);
}
