/*
 * Keeps what the engine knows of each algorithm in one constant table and answers questions by
 * scanning it. A row binds the enum value and the name to plain functions: the driver, the choice
 * of run context, the series file tag and the rule for weights per ant. EjecutarAlgoritmo wraps
 * the caller's two states and calls the driver of the matching row, while MotivoRechazo uses the
 * same row to judge the parameters beforehand.
 */
#include "run/Algoritmos.h"

#include <stdexcept>

#include "colony/BiAnt.h"
#include "colony/Driver.h"
#include "colony/GreedyMO.h"
#include "colony/KOLV.h"
#include "colony/MOACS.h"
#include "colony/Mono.h"
#include "colony4/Driver4.h"
#include "colony4/KOLV4.h"
#include "model/Mensajes.h"
#include "run/Serie.h"

namespace {

t_contexto_ejecucion& ContextoKOLV(t_estados_unidades& e) { return e.kolv; }
// KOLV4 has a state of its own; the other rows of the table share the one of KOLV.
t_contexto_ejecucion& ContextoKOLV4(t_estados_unidades& e) { return e.kolv4; }

bool PosponerLBD(const t_parametros_ejecucion& p) { return p.orden_lambda == "pLBD"; }
// KOLV's "RD" rule weighs every ant alike; only "RT" spreads λ over the ants.
bool PosponerLBDEnRT(const t_parametros_ejecucion& p) { return p.orden_lambda == "pLBD" && p.regla == "RT"; }

std::string Semilla(int32_t semilla) { return ",s" + std::to_string(semilla); }
// What the tags of the colony algorithms share: search, seed, iterations, ants, weight.
std::string Comun(const t_textos_serie& t, int32_t semilla) {
  // With search "B", seed 7, 100 iterations, 10 ants and weight "P" this gives "B,s7,100it,10h,P".
  return t.busqueda + Semilla(semilla) + "," + t.iteraciones + "it," + t.hormigas + "h," + t.peso;
}

// The fields are filled by position, so they must follow the order of t_fila_algoritmo. The
// lambdas capture nothing, which is what lets them convert to function pointers. Row order matters
// to ListaAlgoritmos, not to the lookups.
const t_fila_algoritmo kTabla[] = {
    {t_algoritmo::KOLV, "KOLV",
     [](t_estados_unidades& e, const t_parametros_ejecucion& p) { return EjecutarKOLV(e.kolv, p); }, ContextoKOLV,
     [](const t_textos_serie& t, int32_t s) { return " [" + t.regla + Comun(t, s) + "_" + t.orden + "].sol"; }, "_KOLV",
     true, PosponerLBDEnRT},
    {t_algoritmo::KOLV4, "KOLV4",
     [](t_estados_unidades& e, const t_parametros_ejecucion& p) { return EjecutarKOLV4(e.kolv4, p); }, ContextoKOLV4,
     [](const t_textos_serie& t, int32_t s) { return " [" + t.regla + Comun(t, s) + "].sol"; }, "_KOLV4", true,
     nullptr},
    {t_algoritmo::monoKOLV, "monoKOLV",
     [](t_estados_unidades& e, const t_parametros_ejecucion& p) { return EjecutarKOLVmono(e.kolv, p); }, ContextoKOLV,
     [](const t_textos_serie& t, int32_t s) { return " [monoKOLV" + Comun(t, s) + "].sol"; }, "_KOLVmono", true,
     nullptr},
    {t_algoritmo::GreedyMO, "GreedyMO",
     [](t_estados_unidades& e, const t_parametros_ejecucion& p) { return EjecutarGreedyMO(e.kolv, p); }, ContextoKOLV,
     [](const t_textos_serie& t, int32_t s) { return " [GRDYMO" + Semilla(s) + "," + t.iteraciones + "it].sol"; },
     "_GreedyMO", false, nullptr},
    {t_algoritmo::MOACS, "MOACS",
     [](t_estados_unidades& e, const t_parametros_ejecucion& p) { return EjecutarMOACS(e.kolv, p); }, ContextoKOLV,
     [](const t_textos_serie& t, int32_t s) { return " [MOACS" + Comun(t, s) + "].sol"; }, "_MOACS", true, PosponerLBD},
    {t_algoritmo::BiAnt, "BiAnt",
     [](t_estados_unidades& e, const t_parametros_ejecucion& p) { return EjecutarBiAnt(e.kolv, p); }, ContextoKOLV,
     [](const t_textos_serie& t, int32_t s) { return " [BiAnt" + Comun(t, s) + "].sol"; }, "_BiAnt", true, PosponerLBD},
};

}  // namespace

std::span<const t_fila_algoritmo> TablaAlgoritmos() { return kTabla; }

const t_fila_algoritmo& FilaAlgoritmo(t_algoritmo a) {
  for (const t_fila_algoritmo& f : kTabla)
    if (f.algoritmo == a) return f;
  // An enum value without a row is a programming error here, whereas NombreAlgoritmo answers it
  // with an empty text.
  throw std::invalid_argument("algoritmo sin fila en la tabla");
}

const char* NombreAlgoritmo(t_algoritmo a) {
  for (const t_fila_algoritmo& f : kTabla)
    if (f.algoritmo == a) return f.nombre;
  return "";
}

std::optional<t_algoritmo> AlgoritmoDeNombre(const std::string& nombre) {
  // The match is exact, upper and lower case included: "KOLV" is found and "kolv" is not.
  for (const t_fila_algoritmo& f : kTabla)
    if (nombre == f.nombre) return f.algoritmo;
  return std::nullopt;
}

std::string ListaAlgoritmos() {
  std::string s;
  const std::size_t n = std::size(kTabla);
  // The first name has no separator and the last is joined with " o ", so three names read "A, B o
  // C". Testing for the first one beforehand keeps a single name free of the " o ".
  for (std::size_t i = 0; i < n; ++i) s += (i == 0 ? "" : i + 1 == n ? " o " : ", ") + std::string(kTabla[i].nombre);
  return s;
}

std::string MotivoRechazo(t_algoritmo a, const t_parametros_ejecucion& p) {
  const t_fila_algoritmo& f = FilaAlgoritmo(a);
  // GreedyMO takes no ants; every other count, iteration, radius or attempt the form accepts runs.
  if (!f.colonia) return {};
  if (p.num_hormigas < 0) return "El número de hormigas no puede ser negativo";
  // With one ant, k / (num_hormigas - 1) would divide by zero. Under "pLBD" a single ant is
  // therefore refused for MOACS, but accepted for KOLV unless the rule is "RT". The pointer is
  // tested first because rows without such a rule hold null.
  if (f.lambda_por_hormiga && f.lambda_por_hormiga(p) && p.num_hormigas < 2)
    return "Con \"posponer LBD (VAR)\" hacen falta al menos 2 hormigas";
  return {};
}

int32_t EjecutarAlgoritmo(t_algoritmo a, const t_parametros_ejecucion& p, t_estado_KOLV& st, t_estado_KOLV4& st4) {
  // The wrapper holds references, so the driver works directly on the caller's states.
  // MotivoRechazo is not consulted here; callers ask it first.
  t_estados_unidades e{st, st4};
  return FilaAlgoritmo(a).driver(e, p);
}
