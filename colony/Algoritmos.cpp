/*
 * Links algorithm values to their names and starts the run of a chosen one. Both name lookups scan
 * the same table, so a name and its value cannot disagree between directions. A run first stores
 * the message sink in the engine's state and then calls the engine, which returns the result.
 */
#include "Algoritmos.h"

#include <stdexcept>

#include "Driver.h"
#include "Driver4.h"
#include "KOLV.h"
#include "KOLV4.h"
#include "Mensajes.h"

namespace {
struct t_nombre {
  t_algoritmo algoritmo;
  const char* nombre;
};
constexpr t_nombre kNombres[] = {
    {t_algoritmo::KOLV, "KOLV"},         {t_algoritmo::KOLV4, "KOLV4"}, {t_algoritmo::monoKOLV, "monoKOLV"},
    {t_algoritmo::GreedyMO, "GreedyMO"}, {t_algoritmo::MOACS, "MOACS"}, {t_algoritmo::BiAnt, "BiAnt"},
};
}  // namespace

const char* NombreAlgoritmo(t_algoritmo a) {
  for (const auto& n : kNombres)
    if (n.algoritmo == a) return n.nombre;
  return "";
}

// The match is exact, case included; an unknown name gives nullopt.
std::optional<t_algoritmo> AlgoritmoDeNombre(const std::string& nombre) {
  for (const auto& n : kNombres)
    if (nombre == n.nombre) return n.algoritmo;
  return std::nullopt;
}

int32_t EjecutarAlgoritmo(t_algoritmo a, const t_parametros_ejecucion& p, IMensajes& mensajes) {
  t_estado_KOLV& st = EstadoKOLV();
  st.mensajes = &mensajes;
  switch (a) {
    case t_algoritmo::KOLV: return EjecutarKOLV(st, p);
    case t_algoritmo::KOLV4: {
      t_estado_KOLV4& st4 = EstadoKOLV4();
      // KOLV4 has its own state, which needs the sink too. Just the address is stored, so mensajes
      // must outlive the run.
      st4.mensajes = &mensajes;
      return EjecutarKOLV4(st4, p);
    }
    default: break;
  }
  throw std::invalid_argument(std::string("algoritmo no disponible todavía: ") + NombreAlgoritmo(a));
}
