#include "analysis/Exacto.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <queue>
#include <vector>

#include "model/Configuracion.h"
#include "ants/Movimiento.h"
#include "ants/Paso.h"
#include "model/Costes.h"

// Why the search is exact.
//
// Labels are walks from the origin: a grid cell, Fr and Fs accumulated step by step exactly as
// Evaluar does, and (when the budgets count) what is left of each budget, reduced exactly as
// ConstruirCamino reduces it. Every step term is non-negative (checked before searching), and each
// per-step update, x' = double((x + r) + t) or double(x - s), is monotone in x. Hence:
//  1. A walk that repeats a cell is weakly dominated by the walk with that cycle cut out: at the
//     second visit it has no lower Fr or Fs and no more budget than at the first, and monotonicity
//     carries that through the common remainder, whose steps stay allowed (the step rules look only
//     at the two cells and the budget, which is no smaller). So the simple paths and the walks have
//     the same Pareto values, and the "no cell twice" rule can be dropped from the search.
//  2. A label weakly dominated, at the same cell, by a label already expanded can be dropped: the
//     same remainder after the other label is no worse. Ties drop the later one, which also keeps
//     every surviving walk simple (its own earlier visit of a cell dominates a later one).
//  3. A label is also dropped when a solution already found weakly dominates a lower bound of every
//     completion of it: single-objective costs to the destination from backward Dijkstra searches,
//     shrunk by a relative margin far above the rounding a completion of at most one step per cell
//     can lose (each step loses at most 2^-53 of its value).
// Induction on the number of steps of a simple path P still to be covered shows that some label
// along a walk weakly dominating P reaches the destination or is dropped by rule 3 against a
// solution that dominates P, whatever order the labels come off the queue in; the A* order only
// makes it fast. The budgets first stay out of the dominance test; if a path of that front breaks a
// budget, the search runs again with both budgets as two more dimensions of the test (and lower
// bounds of what each costs to reach the destination), where 1 and 2 still hold.

using ld = long double;

namespace {

constexpr ld INFINITO = std::numeric_limits<ld>::infinity();
constexpr ld MARGEN = 1e-9L;

struct t_arco {
  int32_t a;    // node entered
  double r, s;  // CosteRecursos and CosteSalud of the step
  ld t1, t2;    // exposure terms of Evaluar: (1 - zvo) x EV1 and (1 - zvo) x EV2
};

struct t_grafo {
  int32_t origen = -1, destino = -1;
  std::vector<int32_t> inicio;  // arcs of node u: [inicio[u], inicio[u + 1])
  std::vector<t_arco> arcos;
};

std::string Posicion(int32_t x, int32_t y) { return "(x = " + std::to_string(x) + ", y = " + std::to_string(y) + ")"; }

bool Finito(ld v) { return std::isfinite(v); }

// The moves Alcanzables allows from every cell an ant can reach, budgets aside; refuses maps on which
// the argument above does not hold.
t_grafo ConstruirGrafo(const t_escenario& e) {
  const t_configuracion& cf = e.configuracion;
  const ld ev1 = cf.CTEPOND_EV1_ZVO;
  const ld ev2 = cf.CTEPOND_EV2_ZVO;
  if (!(Finito(ev1) && Finito(ev2) && ev1 >= 0 && ev2 >= 0))
    throw ExactoNoAplicable("El frente exacto necesita pesos CTEPOND_EV1_ZVO y CTEPOND_EV2_ZVO no negativos");

  const int32_t filas = e.filas, columnas = e.columnas;
  const std::size_t n = std::size_t(filas) * std::size_t(columnas);
  auto dentro = [&](int32_t x, int32_t y) { return x >= 0 && x < columnas && y >= 0 && y < filas; };
  const t_celda& o = e.origen;
  const t_celda& d = e.destino;
  if (!dentro(o.x, o.y) || std::memcmp(&e.tablero[o.y][o.x], &o, sizeof o) != 0)
    throw ExactoNoAplicable("El frente exacto necesita que la celda ORIGEN guarde su propia posición " +
                            Posicion(o.x, o.y));
  if (!dentro(d.x, d.y) || std::memcmp(&e.tablero[d.y][d.x], &d, sizeof d) != 0)
    throw ExactoNoAplicable("El frente exacto necesita que la celda DESTINO guarde su propia posición " +
                            Posicion(d.x, d.y));

  t_grafo g;
  g.origen = o.y * columnas + o.x;
  g.destino = d.y * columnas + d.x;

  // Arcs per node in window order, for the nodes reached from the origin.
  std::vector<std::vector<t_arco>> salida(n);
  std::vector<char> visto(n, 0);
  std::vector<int32_t> cola{g.origen};
  visto[std::size_t(g.origen)] = 1;
  for (std::size_t k = 0; k < cola.size(); ++k) {
    const int32_t u = cola[k];
    if (u == g.destino) continue;  // the walk ends there
    const t_celda& actual = e.tablero[u / columnas][u % columnas];
    PorCadaPaso(e, actual, actual.y, actual.x, [&](const t_celda& c, int32_t fila, int32_t columna) {
      if (c.x != columna || c.y != fila)
        throw ExactoNoAplicable(
            "El frente exacto necesita que cada celda alcanzable guarde su propia posición: la celda " +
            Posicion(columna, fila) + " dice " + Posicion(c.x, c.y));
      t_arco arco;
      arco.a = fila * columnas + columna;
      arco.r = CosteRecursos(actual, c);
      arco.s = CosteSalud(actual, c);
      const ld exposicion = 1.0L - ld(e.Zvo(fila, columna));
      arco.t1 = exposicion * ev1;
      arco.t2 = exposicion * ev2;
      if (!(Finito(arco.r) && Finito(arco.s) && Finito(arco.t1) && Finito(arco.t2) && arco.r >= 0 && arco.s >= 0 &&
            arco.t1 >= 0 && arco.t2 >= 0))
        throw ExactoNoAplicable("El frente exacto necesita costes de paso finitos y no negativos: entrar en la celda " +
                                Posicion(columna, fila) + " no los tiene");
      salida[std::size_t(u)].push_back(arco);
      if (!visto[std::size_t(arco.a)]) {
        visto[std::size_t(arco.a)] = 1;
        cola.push_back(arco.a);
      }
    });
  }
  g.inicio.assign(n + 1, 0);
  for (std::size_t u = 0; u < n; ++u) g.inicio[u + 1] = g.inicio[u] + static_cast<int32_t>(salida[u].size());
  g.arcos.reserve(std::size_t(g.inicio[n]));
  for (const auto& s : salida) g.arcos.insert(g.arcos.end(), s.begin(), s.end());
  return g;
}

// Least cost from every node to the destination (infinite where it cannot be reached), over the
// reversed arcs, with the step cost coste(arco) in long double.
template <class Coste>
std::vector<ld> CotaHastaDestino(const t_grafo& g, Coste&& coste) {
  const std::size_t n = g.inicio.size() - 1;
  std::vector<int32_t> inicio(n + 1, 0);
  for (std::size_t u = 0; u < n; ++u)
    for (int32_t k = g.inicio[u]; k < g.inicio[u + 1]; ++k) ++inicio[std::size_t(g.arcos[std::size_t(k)].a) + 1];
  for (std::size_t v = 0; v < n; ++v) inicio[v + 1] += inicio[v];
  std::vector<std::pair<int32_t, ld>> inversos(g.arcos.size());
  std::vector<int32_t> lleno(inicio.begin(), inicio.end() - 1);
  for (std::size_t u = 0; u < n; ++u)
    for (int32_t k = g.inicio[u]; k < g.inicio[u + 1]; ++k) {
      const t_arco& a = g.arcos[std::size_t(k)];
      inversos[std::size_t(lleno[std::size_t(a.a)]++)] = {int32_t(u), coste(a)};
    }

  std::vector<ld> h(n, INFINITO);
  using t_par = std::pair<ld, int32_t>;
  std::priority_queue<t_par, std::vector<t_par>, std::greater<t_par>> cola;
  h[std::size_t(g.destino)] = 0;
  cola.push({0, g.destino});
  while (!cola.empty()) {
    const auto [dist, v] = cola.top();
    cola.pop();
    if (dist > h[std::size_t(v)]) continue;
    for (int32_t k = inicio[std::size_t(v)]; k < inicio[std::size_t(v) + 1]; ++k) {
      const auto [u, c] = inversos[std::size_t(k)];
      const ld nd = dist + c;
      if (nd < h[std::size_t(u)]) {
        h[std::size_t(u)] = nd;
        cola.push({nd, u});
      }
    }
  }
  return h;
}

struct t_cotas {
  std::vector<ld> r, s;             // Fr and Fs still to come
  std::vector<ld> salud, recursos;  // plain health and resources still to spend (budget search)
};

// Pairs (a, b) of which none weakly dominates another, a ascending and b strictly descending.
class t_escalera {
 public:
  struct t_punto {
    double a, b;
    int32_t id;
  };

  // True when some member has a <= qa and b <= qb.
  bool Domina(ld qa, ld qb) const {
    auto it = std::upper_bound(v_.begin(), v_.end(), qa, [](ld q, const t_punto& p) { return q < ld(p.a); });
    return it != v_.begin() && ld(std::prev(it)->b) <= qb;
  }
  // Adds a pair that no member dominates and drops the members it dominates.
  void Insertar(double a, double b, int32_t id) {
    auto it = std::lower_bound(v_.begin(), v_.end(), a, [](const t_punto& p, double q) { return p.a < q; });
    auto fin = it;
    while (fin != v_.end() && fin->b >= b) ++fin;
    it = v_.erase(it, fin);
    v_.insert(it, t_punto{a, b, id});
  }
  const std::vector<t_punto>& Puntos() const { return v_; }

 private:
  std::vector<t_punto> v_;
};

struct t_etiqueta {
  double fr, fs;
  double salud, recursos;
  int32_t nodo, padre;
};

// Labels expanded at one cell, for the search with budgets: four values, two to keep low and two to
// keep high.
class t_cerrados4 {
 public:
  bool Domina(const t_etiqueta& q) const {
    for (const t_etiqueta& p : v_)
      if (p.fr <= q.fr && p.fs <= q.fs && p.salud >= q.salud && p.recursos >= q.recursos) return true;
    return false;
  }
  void Insertar(const t_etiqueta& q) {
    std::erase_if(v_, [&](const t_etiqueta& p) {
      return q.fr <= p.fr && q.fs <= p.fs && q.salud >= p.salud && q.recursos >= p.recursos;
    });
    v_.push_back(q);
  }

 private:
  std::vector<t_etiqueta> v_;
};

struct t_busqueda {
  std::vector<t_etiqueta> etiquetas;
  t_escalera soluciones;  // labels at the destination
};

template <bool Presupuestos>
t_busqueda Buscar(const t_grafo& g, const t_cotas& h, double salud, double recursos, t_estadisticas_exacto& est) {
  const std::size_t n = g.inicio.size() - 1;
  t_busqueda b;
  std::vector<t_escalera> cerrados2(Presupuestos ? 0 : n);
  std::vector<t_cerrados4> cerrados4(Presupuestos ? n : 0);

  struct t_entrada {
    ld f1, f2;
    int32_t id;
    bool operator>(const t_entrada& o) const {
      if (f1 != o.f1) return f1 > o.f1;
      if (f2 != o.f2) return f2 > o.f2;
      return id > o.id;
    }
  };
  std::vector<t_entrada> cola;
  auto meter = [&](const t_etiqueta& l) {
    b.etiquetas.push_back(l);
    const int32_t id = static_cast<int32_t>(b.etiquetas.size() - 1);
    cola.push_back({ld(l.fr) + h.r[std::size_t(l.nodo)], ld(l.fs) + h.s[std::size_t(l.nodo)], id});
    std::push_heap(cola.begin(), cola.end(), std::greater<t_entrada>());
  };
  // Rule 3, and for the budgets, a label that cannot pay its way to the destination.
  auto sin_futuro = [&](const t_etiqueta& l) {
    const std::size_t v = std::size_t(l.nodo);
    if (h.r[v] == INFINITO) return true;
    if (b.soluciones.Domina((ld(l.fr) + h.r[v]) * (1 - MARGEN), (ld(l.fs) + h.s[v]) * (1 - MARGEN))) return true;
    if constexpr (Presupuestos) {
      if (l.nodo != g.destino && (!(l.salud > 0) || !(l.recursos > 0))) return true;
      if (ld(l.salud) * (1 + MARGEN) < h.salud[v] * (1 - MARGEN)) return true;
      if (ld(l.recursos) * (1 + MARGEN) < h.recursos[v] * (1 - MARGEN)) return true;
    }
    return false;
  };
  auto dominada = [&](const t_etiqueta& l) {
    if (l.nodo == g.destino) return b.soluciones.Domina(l.fr, l.fs);
    if constexpr (Presupuestos)
      return cerrados4[std::size_t(l.nodo)].Domina(l);
    else
      return cerrados2[std::size_t(l.nodo)].Domina(l.fr, l.fs);
  };

  meter(t_etiqueta{0, 0, salud, recursos, g.origen, -1});
  while (!cola.empty()) {
    std::pop_heap(cola.begin(), cola.end(), std::greater<t_entrada>());
    const int32_t id = cola.back().id;
    cola.pop_back();
    const t_etiqueta l = b.etiquetas[std::size_t(id)];
    if (dominada(l)) continue;
    if (l.nodo == g.destino) {
      b.soluciones.Insertar(l.fr, l.fs, id);
      continue;
    }
    if (sin_futuro(l)) continue;
    if constexpr (Presupuestos)
      cerrados4[std::size_t(l.nodo)].Insertar(l);
    else
      cerrados2[std::size_t(l.nodo)].Insertar(l.fr, l.fs, id);
    ++est.expandidas;
    for (int32_t k = g.inicio[std::size_t(l.nodo)]; k < g.inicio[std::size_t(l.nodo) + 1]; ++k) {
      const t_arco& a = g.arcos[std::size_t(k)];
      t_etiqueta hijo;
      if constexpr (Presupuestos) {
        if (!(l.salud > a.s) || !(l.recursos > a.r)) continue;
        hijo.salud = static_cast<double>(ld(l.salud) - ld(a.s));
        hijo.recursos = static_cast<double>(ld(l.recursos) - ld(a.r));
      } else {
        hijo.salud = l.salud;
        hijo.recursos = l.recursos;
      }
      hijo.fr = static_cast<double>((ld(l.fr) + ld(a.r)) + a.t1);
      hijo.fs = static_cast<double>((ld(l.fs) + ld(a.s)) + a.t2);
      hijo.nodo = a.a;
      hijo.padre = id;
      if (dominada(hijo) || sin_futuro(hijo)) continue;
      meter(hijo);
    }
  }
  est.etiquetas += static_cast<int64_t>(b.etiquetas.size());
  return b;
}

t_frente_pareto Frente(const t_escenario& e, const t_busqueda& b) {
  t_frente_pareto f;
  for (const t_escalera::t_punto& p : b.soluciones.Puntos()) {
    t_solucion s;
    for (int32_t id = p.id; id >= 0; id = b.etiquetas[std::size_t(id)].padre) {
      const int32_t nodo = b.etiquetas[std::size_t(id)].nodo;
      s.camino.push_back(e.tablero[nodo / e.columnas][nodo % e.columnas]);
    }
    std::reverse(s.camino.begin(), s.camino.end());
    Evaluar(e, s);
    // The labels followed Evaluar step by step; anything else is a fault of this search.
    if (s.Fr != p.a || s.Fs != p.b) throw std::logic_error("Frente exacto: un camino no vale lo que su etiqueta");
    f.soluciones.push_back(std::move(s));
  }
  f.num = static_cast<int32_t>(f.soluciones.size());
  return f;
}

}  // namespace

t_frente_pareto FrenteExacto(const t_escenario& e, double salud, double recursos, t_estadisticas_exacto* estadisticas) {
  t_estadisticas_exacto est;
  t_frente_pareto frente;
  if (ExtremosDefinidos(e)) {
    const t_grafo g = ConstruirGrafo(e);
    // The walk checks for the destination only after a move, and the origin is already on the path.
    if (g.origen != g.destino) {
      t_cotas h;
      h.r = CotaHastaDestino(g, [](const t_arco& a) { return ld(a.r) + a.t1; });
      h.s = CotaHastaDestino(g, [](const t_arco& a) { return ld(a.s) + a.t2; });
      frente = Frente(e, Buscar<false>(g, h, salud, recursos, est));
      const bool cumplen = std::all_of(frente.soluciones.begin(), frente.soluciones.end(), [&](const t_solucion& s) {
        return CaminoTransitable(e, s.camino, salud, recursos);
      });
      if (!cumplen) {
        est.con_presupuestos = true;
        h.salud = CotaHastaDestino(g, [](const t_arco& a) { return ld(a.s); });
        h.recursos = CotaHastaDestino(g, [](const t_arco& a) { return ld(a.r); });
        frente = Frente(e, Buscar<true>(g, h, salud, recursos, est));
        for (const t_solucion& s : frente.soluciones)
          if (!CaminoTransitable(e, s.camino, salud, recursos))
            throw std::logic_error("Frente exacto: un camino no respeta los límites de la unidad");
      }
    }
  }
  if (estadisticas) *estadisticas = est;
  return frente;
}

bool CaminoTransitable(const t_escenario& e, const t_camino& camino, double salud, double recursos) {
  using ldd = long double;
  if (camino.empty() || !ExtremosDefinidos(e)) return false;
  if (camino[0].x != e.origen.x || camino[0].y != e.origen.y) return false;
  t_celda actual = e.origen;
  t_alcanzables lista;
  for (std::size_t k = 1; k < camino.size(); ++k) {
    if (actual.x == e.destino.x && actual.y == e.destino.y) return false;  // the ant stopped there
    const int32_t n = static_cast<int32_t>(k);
    AlcanzablesSi(
        e, actual, salud, recursos, [&](const t_celda& c) { return PosicionEnCamino(c, camino, n) == -1; }, lista);
    const t_celda* siguiente = nullptr;
    for (const t_celda& c : lista)
      if (c.x == camino[k].x && c.y == camino[k].y) siguiente = &c;
    if (!siguiente) return false;
    salud = static_cast<double>(ldd(salud) - ldd(CosteSalud(actual, *siguiente)));
    recursos = static_cast<double>(ldd(recursos) - ldd(CosteRecursos(actual, *siguiente)));
    actual = *siguiente;
  }
  return actual.x == e.destino.x && actual.y == e.destino.y && camino.size() > 1;
}
