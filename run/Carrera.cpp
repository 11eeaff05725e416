/*
 * Runs a race between parameter settings in stages. Each stage samples new candidates, puts them
 * together with the elites of the stage before, and has the survivors evaluated one instance at a
 * time until the test, the budget or the instances end it; the best by rank sum become the next
 * elites. The values obtained are kept for the whole race, so an elite is not run again on an
 * instance it already has. All draws come from one seeded generator, so changing their number or
 * order changes the race.
 */
#include "run/Carrera.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <random>
#include <set>

#include "analysis/Friedman.h"
#include "analysis/Rangos.h"

namespace {

// The race's own draws: mt19937_64 is the same sequence everywhere, and so are these conversions.
class t_azar {
 public:
  explicit t_azar(uint64_t semilla) : g_(semilla) {}
  // The top 53 bits fill a double's mantissa exactly, so the largest result is 1 - 2^-53 and never
  // rounds up to 1.
  double Uniforme() { return double(g_() >> 11) * 0x1p-53; }  // [0, 1)
  // Takes the high half of a 128-bit product, which stays below n: for n = 6 a draw of 2^63 gives
  // 3.
  std::size_t Entero(std::size_t n) { return std::size_t((static_cast<unsigned __int128>(g_()) * n) >> 64); }
  // Box-Muller transform. It uses two draws per call, and u is kept above 0 because log(0) would
  // be infinite.
  double Normal() {
    const double u = 1.0 - Uniforme();  // (0, 1]
    return std::sqrt(-2.0 * std::log(u)) * std::cos(2.0 * M_PI * Uniforme());
  }

 private:
  std::mt19937_64 g_;
};

std::string TextoEntero(double v) { return std::to_string(static_cast<int64_t>(v)); }

// The value of a parameter as its section writes it, and as the number the race samples around.
void Fijar(const t_parametro& p, double x, t_candidato& c) {
  switch (p.dominio) {
    case t_dominio::entero:
      c.valores.push_back(TextoEntero(x));
      c.numeros.push_back(x);
      break;
    case t_dominio::real:
    case t_dominio::real_log: {
      const std::string t = TextoReal(x);
      c.valores.push_back(t);
      // The number is read back from the rounded text, so later sampling centres on the value that
      // was really run: 0.12346 is written and kept as 0.1235.
      double v = x;
      std::from_chars(t.data(), t.data() + t.size(), v);
      c.numeros.push_back(v);
      break;
    }
    case t_dominio::lista:
      c.valores.push_back(p.palabras[std::size_t(x)]);
      c.numeros.push_back(x);
      break;
  }
}

double Uniforme(const t_parametro& p, t_azar& azar) {
  switch (p.dominio) {
    // The +1 makes the maximum reachable: for 1 to 10, Entero(10) gives 0 to 9.
    case t_dominio::entero: return p.minimo + double(azar.Entero(std::size_t(p.maximo - p.minimo + 1)));
    case t_dominio::real: return p.minimo + azar.Uniforme() * (p.maximo - p.minimo);
    case t_dominio::real_log:
      // Uniform in the logarithm, so minimo must be above 0. Between 0.01 and 1, a draw of 0.5
      // gives 0.1.
      return std::exp(std::log(p.minimo) + azar.Uniforme() * (std::log(p.maximo) - std::log(p.minimo)));
    case t_dominio::lista: break;
  }
  return double(azar.Entero(p.palabras.size()));
}

// Around `centro`: a normal draw of spread `ancho` (a share of the domain), drawn again up to ten
// times while it falls outside, then held at the nearest end.
double Cerca(const t_parametro& p, double centro, double ancho, double conservar, t_azar& azar) {
  // The fresh draw may pick the same word again: with 4 words and conservar 0.5, the centre stays
  // with probability 0.5 + 0.5/4 = 0.625.
  if (p.dominio == t_dominio::lista)
    return azar.Uniforme() < conservar ? centro : double(azar.Entero(p.palabras.size()));
  const bool log = p.dominio == t_dominio::real_log;
  const double a = log ? std::log(p.minimo) : p.minimo, b = log ? std::log(p.maximo) : p.maximo;
  const double c = log ? std::log(centro) : centro;
  double x = c;
  for (int32_t i = 0; i < 10; ++i) {
    x = c + ancho * (b - a) * azar.Normal();
    // Rounded before the range check, so that what is tested is the value that will be used.
    if (p.dominio == t_dominio::entero) x = std::nearbyint(x);
    if (x >= a && x <= b) break;
  }
  x = std::clamp(x, a, b);
  return log ? std::exp(x) : x;
}

std::string Nombre(std::size_t i) {
  std::string n = std::to_string(i + 1);
  return "c" + std::string(n.size() < 4 ? 4 - n.size() : 0, '0') + n;
}

}  // namespace

std::string TextoReal(double v) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 4);
  return std::string(buf, r.ptr);
}

std::vector<std::size_t> OrdenInstancias(std::size_t n, uint64_t semilla) {
  std::vector<std::size_t> o(n);
  for (std::size_t i = 0; i < n; ++i) o[i] = i;
  // The constant gives this shuffle a stream different from the one Carrera draws with the same
  // seed.
  t_azar azar(semilla ^ 0x9E3779B97F4A7C15ull);
  for (std::size_t i = n; i > 1; --i) std::swap(o[i - 1], o[azar.Entero(i)]);
  return o;
}

t_resultado_carrera Carrera(const t_definicion_carrera& d, const t_evaluador& evaluar,
                            const std::function<void(const t_progreso_carrera&)>& progreso) {
  t_resultado_carrera r;
  t_azar azar(d.semilla);
  const std::size_t np = d.parametros.size();
  // 5 parameters give 2 + floor(2.32) = 4 stages. The max avoids log2(0) when there are none.
  const int32_t etapas = 2 + static_cast<int32_t>(std::floor(std::log2(double(std::max<std::size_t>(np, 1)))));
  const std::size_t minimo = std::size_t(etapas);  // survivors that end a stage's race
  const int32_t bloque = std::max(1, d.primer_bloque);
  r.etapas = 0;

  // Oriented for ranking: rank 1 the best; a value that is not a number is the worst.
  std::map<std::pair<std::size_t, std::size_t>, double> valores;
  // Throws if the pair has no value yet, so it is used only on instances that all the survivors
  // have run.
  auto orientado = [&](std::size_t c, std::size_t i) {
    const double v = valores.at({c, i});
    if (std::isnan(v)) return std::numeric_limits<double>::infinity();
    return d.mayor_es_mejor ? -v : v;
  };
  // Holds the written texts, so two draws that round to the same 4 digits count as one candidate.
  std::set<std::vector<std::string>> vistos;
  std::vector<std::size_t> elites;

  for (int32_t j = 1; j <= etapas && !r.interrumpida; ++j) {
    const int64_t restante = d.presupuesto - r.usado;
    if (restante <= 0) break;
    const int64_t presupuesto_etapa = restante / (etapas - j + 1);
    // With 1000 runs, 4 stages and a block of 5, stage 1 gets 250 runs and 250/6 = 41 candidates.
    // Elites take places out of this number, but at least one new candidate is tried.
    const int64_t n_j = presupuesto_etapa / (bloque + std::min(5, j));
    const std::size_t nuevos = std::size_t(std::max<int64_t>(n_j - int64_t(elites.size()), 1));
    std::vector<std::size_t> vivos = elites;
    // Sampling: stage 1 uniform, later around an elite; a candidate already seen is drawn again.
    const double ancho = 0.5 * std::pow(1.0 / double(nuevos), double(j - 1) / double(std::max<std::size_t>(np, 1)));
    const double conservar = 1.0 - 1.0 / double(j + 1);
    for (std::size_t k = 0; k < nuevos; ++k) {
      // In a small domain the unseen settings can run out; after 100 repeats the place stays
      // empty.
      for (int32_t intento = 0; intento < 100; ++intento) {
        t_candidato c;
        c.nombre = Nombre(r.candidatos.size());
        c.etapa = j;
        if (!elites.empty()) {
          // Weight e - rank + 1 for the elite of rank 1..e.
          const std::size_t e = elites.size();
          // With 3 elites u goes from 0 to 5: 0 to 2 pick the first, 3 and 4 the second, 5 the
          // third.
          std::size_t u = azar.Entero(e * (e + 1) / 2), elegido = 0;
          while (u >= e - elegido) u -= e - elegido++;
          c.padre = elites[elegido];
        }
        for (std::size_t p = 0; p < np; ++p) {
          const t_parametro& par = d.parametros[p];
          Fijar(par,
                c.padre ? Cerca(par, r.candidatos[*c.padre].numeros[p], ancho, conservar, azar) : Uniforme(par, azar),
                c);
        }
        if (!vistos.insert(c.valores).second) continue;
        vivos.push_back(r.candidatos.size());
        r.candidatos.push_back(std::move(c));
        break;
      }
    }
    if (vivos.size() < 2 && elites.size() == vivos.size()) break;  // nothing new to race
    r.etapas = j;

    int64_t usado_etapa = 0;
    std::size_t hechas = 0;  // instances every survivor has a value on
    for (std::size_t i = 0; i < d.instancias; ++i) {
      std::vector<std::pair<std::size_t, std::size_t>> pares;
      for (const std::size_t c : vivos)
        if (!valores.count({c, i})) pares.emplace_back(c, i);
      const int64_t coste = int64_t(pares.size());
      // An instance is run for all the survivors or not at all, since the test compares complete
      // rows. One whose values are all known costs nothing and passes even with the budget spent.
      if (coste > 0 && (usado_etapa + coste > presupuesto_etapa || r.usado + coste > d.presupuesto)) break;
      if (!pares.empty()) {
        const auto v = evaluar(r.candidatos, pares);
        if (!v) {
          // The instances completed before the interruption still count: the ranking below uses
          // them to choose the elites.
          r.interrumpida = true;
          break;
        }
        for (std::size_t k = 0; k < pares.size(); ++k) valores[pares[k]] = (*v)[k];
        usado_etapa += coste;
        r.usado += coste;
      }
      hechas = i + 1;
      std::vector<bool> fuera(vivos.size(), false);
      if (hechas >= std::size_t(bloque) && vivos.size() > 1) {
        // One row per instance and one column per survivor, in the order of `vivos`, so that the
        // flags in `peores` can be read by position.
        std::vector<std::vector<double>> bloques(hechas);
        for (std::size_t b = 0; b < hechas; ++b)
          for (const std::size_t c : vivos) bloques[b].push_back(orientado(c, b));
        const t_eliminacion el = EliminacionCarrera(bloques, d.alfa);
        fuera = el.peores;
      }
      std::vector<std::size_t> quedan;
      for (std::size_t k = 0; k < vivos.size(); ++k) {
        // Logged before the eliminated ones are dropped, so their last value appears too. Values
        // reused from an earlier stage are logged again under this one.
        r.registro.push_back({j, i, vivos[k], valores.at({vivos[k], i}), fuera[k]});
        if (!fuera[k]) quedan.push_back(vivos[k]);
      }
      vivos = std::move(quedan);
      if (progreso) progreso({j, etapas, i, vivos.size(), r.usado, d.presupuesto});
      if (vivos.size() <= minimo) break;
    }
    if (hechas == 0) {
      // Not even one instance fitted: the new candidates were never run.
      if (elites.empty()) break;
      continue;
    }
    // The survivors by their rank sums over the instances they all ran, the first created on a tie.
    std::vector<double> sumas(vivos.size(), 0.0);
    // Ranks are computed afresh among the survivors alone; eliminated candidates no longer
    // influence them.
    for (std::size_t b = 0; b < hechas; ++b) {
      std::vector<double> fila;
      for (const std::size_t c : vivos) fila.push_back(orientado(c, b));
      const std::vector<double> rangos = RangosMedios(fila);
      for (std::size_t k = 0; k < vivos.size(); ++k) sumas[k] += rangos[k];
    }
    std::vector<std::size_t> orden(vivos.size());
    for (std::size_t k = 0; k < orden.size(); ++k) orden[k] = k;
    std::stable_sort(orden.begin(), orden.end(), [&](std::size_t a, std::size_t b) { return sumas[a] < sumas[b]; });
    elites.clear();
    r.rango_medio.clear();
    for (std::size_t k = 0; k < orden.size() && k < minimo; ++k) {
      elites.push_back(vivos[orden[k]]);
      r.rango_medio.push_back(sumas[orden[k]] / double(hechas));
    }
  }
  r.elites = elites;
  return r;
}
