#include "run/Algoritmos.h"

#include <stdexcept>

#include "colony/BiAnt.h"
#include "colony/Driver.h"
#include "colony4/Driver4.h"
#include "colony/GreedyMO.h"
#include "colony/KOLV.h"
#include "colony4/KOLV4.h"
#include "colony/MOACS.h"
#include "model/Mensajes.h"
#include "colony/Mono.h"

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

std::optional<t_algoritmo> AlgoritmoDeNombre(const std::string& nombre) {
  for (const auto& n : kNombres)
    if (nombre == n.nombre) return n.algoritmo;
  return std::nullopt;
}

std::string MotivoRechazo(t_algoritmo a, const t_parametros_ejecucion& p) {
  // GreedyMO takes no ants; every other count, iteration, radius or attempt the form accepts runs.
  if (a == t_algoritmo::GreedyMO) return {};
  if (p.num_hormigas < 0) return "El número de hormigas no puede ser negativo";
  // Only these give each ant its own λ = k / (num_hormigas - 1).
  const bool lambda_por_hormiga =
      p.orden_lambda == "pLBD" &&
      ((a == t_algoritmo::KOLV && p.regla == "RT") || a == t_algoritmo::MOACS || a == t_algoritmo::BiAnt);
  if (lambda_por_hormiga && p.num_hormigas < 2) return "Con \"posponer LBD (VAR)\" hacen falta al menos 2 hormigas";
  return {};
}

int32_t EjecutarAlgoritmo(t_algoritmo a, const t_parametros_ejecucion& p, IMensajes& mensajes) {
  t_estado_KOLV& st = EstadoKOLV();
  t_estado_KOLV4& st4 = EstadoKOLV4();
  st.mensajes = &mensajes;
  if (a == t_algoritmo::KOLV4) st4.mensajes = &mensajes;
  return EjecutarAlgoritmo(a, p, st, st4);
}

int32_t EjecutarAlgoritmo(t_algoritmo a, const t_parametros_ejecucion& p, t_estado_KOLV& st, t_estado_KOLV4& st4) {
  switch (a) {
    case t_algoritmo::KOLV: return EjecutarKOLV(st, p);
    case t_algoritmo::monoKOLV: return EjecutarKOLVmono(st, p);
    case t_algoritmo::GreedyMO: return EjecutarGreedyMO(st, p);
    case t_algoritmo::MOACS: return EjecutarMOACS(st, p);
    case t_algoritmo::BiAnt: return EjecutarBiAnt(st, p);
    case t_algoritmo::KOLV4: return EjecutarKOLV4(st4, p);
    default: break;
  }
  throw std::invalid_argument(std::string("algoritmo no disponible todavía: ") + NombreAlgoritmo(a));
}
