/*
 * Runs a race by turning each batch of evaluations it asks for into a small campaign on disk.
 * EjecutarAjuste hands Carrera two callbacks: evaluar runs the requested pairs of candidate and
 * instance through EjecutarCampana, reads their solution files back and returns one indicator
 * value per pair, and progreso shows the progress line. When the race ends or is interrupted, the
 * text builders turn its result into the files of the ajuste folder. Candidates and instances are
 * passed around as indexes into r.candidatos and a.instancias.
 */
#include "run/AjusteEjecucion.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <tuple>

#include "model/Fichero.h"
#include "model/Formato.h"
#include "run/CampanaEjecucion.h"
#include "run/CampanaPlan.h"
#include "run/CampanaProgreso.h"
#include "run/CampanaResultados.h"

namespace fs = std::filesystem;

namespace {

// The campaign `c` serves just to name the maps. Instances count from 0 in memory and from 1 in
// the file.
std::string TextoCarrera(const t_ajuste& a, const t_campana& c, const t_resultado_carrera& r) {
  std::string t = "etapa,instancia,mapa,semilla,candidato,valor,eliminado\n";
  for (const t_fila_carrera& f : r.registro) {
    const auto& [mapa, semilla] = a.instancias[f.instancia];
    t += std::to_string(f.etapa) + "," + std::to_string(f.instancia + 1) + "," + CampoCsv(NombreMapa(c, mapa)) + "," +
         std::to_string(semilla) + "," + r.candidatos[f.candidato].nombre + "," + FormatoExacto(f.valor) + "," +
         (f.eliminado ? "1" : "0") + "\n";
  }
  return t;
}

// The header has one column per parameter, and the values of each candidate follow the same order.
// The parent is stored as an index and written as a name, or left empty when there is none.
std::string TextoCandidatos(const t_ajuste& a, const t_resultado_carrera& r) {
  std::string t = "candidato,etapa,padre";
  for (const t_parametro& p : a.carrera.parametros) t += "," + CampoCsv(p.clave);
  t += "\n";
  for (const t_candidato& c : r.candidatos) {
    t += c.nombre + "," + std::to_string(c.etapa) + "," + (c.padre ? r.candidatos[*c.padre].nombre : "");
    for (const std::string& v : c.valores) t += "," + CampoCsv(v);
    t += "\n";
  }
  return t;
}

// The remarks start with a semicolon so that the text can still be read as an ini file.
// rango_medio runs parallel to elites, whose items are indexes into r.candidatos.
std::string TextoElites(const t_ajuste& a, const t_resultado_carrera& r) {
  std::string t = "; Élites del ajuste " + NombreSinDirectorio(a.fichero) + ", la mejor primero (indicador " +
                  a.indicador + ", " + std::to_string(r.usado) + " ejecuciones)\n";
  for (std::size_t k = 0; k < r.elites.size(); ++k)
    t += "\n; rango medio " + FormatoExacto(r.rango_medio[k]) + "\n" + SeccionCandidato(a, r.candidatos[r.elites[k]]);
  return t;
}

}  // namespace

std::string CarpetaAjuste(const t_ajuste& a) { return a.campana.salida + "/ajuste"; }

t_resultado_carrera EjecutarAjuste(const t_ajuste& a, const t_opciones_ajuste& o) {
  const std::string& salida = a.campana.salida;
  int32_t tanda = 0;
  // Reference sets by path, kept across batches so that each file is read and filtered once per
  // race; a later change to such a file is not seen.
  std::map<std::string, t_puntos> referencias;
  // Starts as the tuning file's own campaign so that carrera.csv can name its maps even if no
  // batch completes.
  t_campana ultima = a.campana;
  t_linea_progreso linea_progreso;

  auto evaluar =
      [&](const std::vector<t_candidato>& candidatos,
          const std::vector<std::pair<std::size_t, std::size_t>>& pares) -> std::optional<std::vector<double>> {
    // The batch's campaign holds only its own candidates, in order of first request: the runs'
    // folders and records go by the candidates' names, and the smaller file is quicker to read back.
    std::map<std::size_t, std::size_t> lugar;  // candidate -> the batch's configuration
    std::vector<t_candidato> tanda_candidatos;
    // emplace succeeds just for a candidate's first appearance, and the size before the push is
    // its index in the batch. Pairs (4,0), (7,0), (4,1) place candidate 4 at 0 and candidate 7 at
    // 1.
    for (const auto& par : pares)
      if (lugar.emplace(par.first, tanda_candidatos.size()).second) tanda_candidatos.push_back(candidatos[par.first]);
    std::set<std::tuple<std::size_t, std::size_t, int32_t>> pedidas;  // configuration, map, seed
    // A campaign is a product of configurations, maps and seeds, while the race asks for single
    // pairs; this set lets the filter below drop the rest. Two candidates, two maps and two seeds
    // make 8 runs, of which perhaps 2 were requested.
    for (const auto& [k, i] : pares) pedidas.emplace(lugar[k], a.instancias[i].first, a.instancias[i].second);
    t_campana c = CampanaAjuste(a, tanda_candidatos);
    // And only the batch's seeds, so that its product stays small however many instances there are.
    c.semillas.clear();
    for (const auto& par : pares)
      if (std::find(c.semillas.begin(), c.semillas.end(), a.instancias[par.second].second) == c.semillas.end())
        c.semillas.push_back(a.instancias[par.second].second);
    t_opciones_campana oc;
    oc.hilos = o.hilos;
    // Each batch its own part file: a race run again makes the same batches and finds them all.
    oc.parte = oc.partes = 1;
    char nombre[32];
    // Numbers start at 1, giving "ajuste-00001". They depend on the order of the batches alone, so
    // a repeated race arrives at the same names.
    std::snprintf(nombre, sizeof nombre, "ajuste-%05d", ++tanda);
    oc.nombre_parte = nombre;
    oc.silencio = true;
    oc.version = o.version;
    oc.orden = o.orden;
    oc.seguir = o.seguir;
    oc.filtro = [&](const t_ejecucion_campana& e) { return pedidas.count({e.configuracion, e.mapa, e.semilla}) > 0; };
    // An incomplete batch yields no values at all, since some solution files might be missing.
    if (EjecutarCampana(c, oc) != t_fin_campana::completa) return std::nullopt;
    std::vector<double> v;
    for (const auto& [k, i] : pares) {
      // Rebuilt from the pair to derive the run's paths. Here the map comes before the
      // configuration, the reverse of the tuples in `pedidas`.
      const t_ejecucion_campana e{0, a.instancias[i].first, lugar[k], a.instancias[i].second};
      const std::string ref = salida + "/" + FicheroReferencia(c, e.mapa, e.configuracion);
      auto r = referencias.find(ref);
      if (r == referencias.end()) r = referencias.emplace(ref, NoDominados(PuntosFichero(ref))).first;
      const t_puntos puntos = PuntosFichero(salida + "/" + CarpetaEjecucion(c, e) + "/" + SolucionesEjecucion(c, e));
      // Values are returned without keys, so each pair must add exactly one, in the order of
      // `pares`.
      for (const auto& [nombre, valor] : IndicadoresEjecucion(puntos, r->second))
        if (nombre == a.indicador) v.push_back(valor);
    }
    ultima = c;
    return v;
  };
  auto progreso = [&](const t_progreso_carrera& p) {
    if (o.silencio) return;
    char linea[256];
    // The instance is shown counting from 1. With a budget of 200 and 150 runs used, the line says
    // that 50 remain.
    std::snprintf(linea, sizeof linea,
                  "Etapa %d/%d · instancia %zu/%zu · %zu supervivientes · quedan %lld de %lld ejecuciones", p.etapa,
                  p.etapas, p.instancia + 1, a.instancias.size(), p.supervivientes,
                  static_cast<long long>(p.presupuesto - p.usado), static_cast<long long>(p.presupuesto));
    linea_progreso.Mostrar(linea);
  };
  const t_resultado_carrera r = Carrera(a.carrera, evaluar, progreso);
  linea_progreso.Fin();
  const std::string carpeta = CarpetaAjuste(a);
  fs::create_directories(carpeta);
  EscribirFicheroSeguro(carpeta + "/carrera.csv", TextoCarrera(a, ultima, r));
  EscribirFicheroSeguro(carpeta + "/candidatos.csv", TextoCandidatos(a, r));
  // An interrupted race still leaves its two tables, but its elites are not final and are not
  // written.
  if (!r.interrumpida) EscribirFicheroSeguro(carpeta + "/elites.ini", TextoElites(a, r));
  return r;
}
