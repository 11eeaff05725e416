/*
 * Searches for paths by repeated greedy attempts that step back out of dead ends, with no
 * pheromone update. ColoniaGreedyMO runs the attempts and offers each path that arrives to the
 * Pareto set. Within an attempt, the path stamps and the tabu list together decide which cells
 * stay open, and ElegirGreedy picks among them on the two heuristic tables.
 */
#include "colony/GreedyMO.h"

#include <array>

#include "colony/Colonia.h"
#include "colony/Construccion.h"
#include "model/Costes.h"
#include "colony/Driver.h"
#include "colony/EjecucionComun.h"
#include "colony/Frente.h"

using ld = long double;

namespace {

// Looks at the first t entries, or at the whole list when t is larger than it.
bool EnTabu(const t_lista_tabu& tabu, int32_t t, const t_celda& c) {
  for (int32_t i = 0; i < t && i < static_cast<int32_t>(tabu.size()); ++i)
    if (tabu[i].x == c.x && tabu[i].y == c.y) return true;
  return false;
}

}  // namespace

bool IntentoGreedyMO(t_estado_KOLV& st, t_intento_greedy& intento) {
  const t_escenario& e = st.escenario;
  t_camino& camino = intento.solucion.camino;
  t_lista_tabu& tabu = intento.tabu;
  t_alcanzables& candidatos = intento.candidatos;
  double& salud = intento.salud;
  double& recursos = intento.recursos;
  EmpezarCamino(st, camino);
  camino.push_back(e.origen);
  MarcarEnCamino(st, e.origen);
  t_celda actual = e.origen;
  salud = st.salud_unidad;
  recursos = st.recursos_unidad;
  tabu.clear();
  // Each step back adds one entry and the attempt ends at GREEDY_MAX_RETROCESOS of them, so the
  // list does not reallocate while walking.
  if (tabu.capacity() < GREEDY_MAX_RETROCESOS) tabu.reserve(GREEDY_MAX_RETROCESOS);
  int32_t& retrocesos = intento.retrocesos;
  retrocesos = 0;
  uint8_t avances = 1;
  for (;;) {
    const int32_t n = static_cast<int32_t>(camino.size());
    const int32_t t = static_cast<int32_t>(tabu.size());
    const int32_t m = AlcanzablesSi(
        static_cast<const t_estado_KOLV&>(st), actual, salud, recursos,
        [&](const t_celda& c) { return !EstaEnCamino(st, c, camino, n) && !EnTabu(tabu, t, c); }, candidatos);
    if (m == 0) {
      // Stuck at the origin: there is no cell to go back to.
      if (n < 2) return false;
      // Once its stamp is gone, the tabu list is what keeps the ant from walking straight back
      // into this dead end.
      tabu.push_back(actual);
      camino.pop_back();
      DesmarcarEnCamino(st, actual);
      const t_celda& anterior = camino.back();
      // Gives back what the step into this cell cost, so the costs are taken in the forward
      // direction, anterior to actual, and before actual changes.
      salud = static_cast<double>(ld(salud) + ld(CosteSalud(anterior, actual)));
      recursos = static_cast<double>(ld(recursos) + ld(CosteRecursos(anterior, actual)));
      actual = anterior;
      if (++retrocesos >= GREEDY_MAX_RETROCESOS) return false;
      continue;
    }
    const t_celda siguiente = ElegirGreedy(st, actual, candidatos, m);
    // Steps back do not reset avances. If GREEDY_AVANCES_TABU were 3, three moves would take
    // avances from 1 to 4 and the fourth would clear the list and start again at 1.
    if (avances > GREEDY_AVANCES_TABU) {
      tabu.clear();
      avances = 1;
    } else {
      ++avances;
    }
    camino.push_back(siguiente);
    MarcarEnCamino(st, siguiente);
    salud = static_cast<double>(ld(salud) - ld(CosteSalud(actual, siguiente)));
    recursos = static_cast<double>(ld(recursos) - ld(CosteRecursos(actual, siguiente)));
    actual = siguiente;
    if (actual.x == e.destino.x && actual.y == e.destino.y) return true;
  }
}

// Works from the scenario and a scan of camino, without the stamps or the table of fixed moves
// that IntentoGreedyMO's own listing can use.
int32_t AlcanzablesTabu(const t_estado_KOLV& st, const t_celda& actual, bool comprobar_camino, const t_camino& camino,
                        int32_t n, const t_lista_tabu& tabu, int32_t t, double salud, double recursos,
                        t_alcanzables& lista) {
  return AlcanzablesSi(
      st.escenario, actual, salud, recursos,
      [&](const t_celda& c) {
        return (!comprobar_camino || PosicionEnCamino(c, camino, n) == -1) && !EnTabu(tabu, t, c);
      },
      lista);
}

t_celda ElegirGreedy(t_estado_KOLV& st, const t_celda& actual, const t_alcanzables& candidatos, int32_t m) {
  // Room for six candidates, so m must not exceed 6; it must also be at least 1, or there is
  // nothing to return.
  std::array<double, 6> hr{}, hs{};
  // Must come before the tables are read: in a paged table the entries of these moves may not have
  // been made yet.
  AsegurarMovimientos(st, actual);
  // The moves out of actual are made: both tables are read in place, at the same index.
  const double* const tr = st.heuristica_r.Datos();
  const double* const ts = st.heuristica_s.Datos();
  for (int32_t j = 0; j < m; ++j) {
    const std::size_t i = st.heuristica_r.IndiceMov(actual, candidatos[j]);
    hr[j] = tr[i];
    hs[j] = ts[i];
  }
  std::array<int32_t, 6> empatados{};
  int32_t num_empatados = 0;
  int32_t maximo = -1;
  for (int32_t j = 0; j < m; ++j) {
    int32_t cuenta = 0;
    for (int32_t l = 0; l < m; ++l) {
      if (l == j) continue;
      // Counts the candidates that j dominates. With (hr, hs) of (3,1), (2,2) and (2,1), the first
      // two each dominate the third and count 1, the third counts 0, so the draw is between the
      // first two. Equal pairs do not dominate each other.
      if ((hr[j] >= hr[l] && hs[j] > hs[l]) || (hr[j] > hr[l] && hs[j] >= hs[l])) ++cuenta;
    }
    // Starting from -1, the first candidate always enters the list, even when nobody dominates
    // anybody.
    if (cuenta > maximo) {
      maximo = cuenta;
      num_empatados = 0;
    }
    if (cuenta == maximo) empatados[num_empatados++] = j;
  }
  const uint32_t i = st.rnd.Random(static_cast<uint32_t>(num_empatados));
  return candidatos[empatados[i]];
}

void ColoniaGreedyMO(t_estado_KOLV& st) {
  // Shared by all the attempts so that its storage is reused; IntentoGreedyMO resets the path,
  // budgets and tabu list at its start.
  t_intento_greedy trabajo;
  // EjecutarColonia reads this flag afterwards, so a stop left by an earlier run must not survive.
  st.detenida = false;
  for (int32_t intento = 1; intento <= st.num_iteraciones; ++intento) {
    st.iteracion_actual = intento - 1;
    // A failed attempt leaves a partial path in trabajo, which must not be evaluated; it still
    // counts as an iteration.
    if (IntentoGreedyMO(st, trabajo)) {
      t_solucion& s = trabajo.solucion;
      Evaluar(st.escenario, s);
      if (NoDominada(st, s)) InsertarEnFrente(st, s);
    }
    if (Detener(st, intento)) break;
  }
}

int32_t EjecutarGreedyMO(t_estado_KOLV& st, const t_parametros_ejecucion& p) {
  st.escenario.modo_mono = false;
  // IniciarColonia is not called, so the colony parameters in st stay as they were.
  IniciarEjecucion(st, p);

  t_liberar_tablas liberar{st};
  if (!EjecutarColonia(st, p, ColoniaGreedyMO, "_lGreedy")) return 0;
  // Taken before the output steps; the three outcomes without a set return 0 above.
  const int32_t resultado = st.frente.num;
  SalidaDoble(st, p, "_GreedyMO");
  return resultado;
}
