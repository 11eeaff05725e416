/*
 * Turns a finished campaign's results into summaries, tests and curves, and writes them as tables.
 * One t_analisis_campana is handed from step to step: AnalizarCampana loads the options and the
 * results table, Frentes reads fronts and traces and overwrites indicator values in place, the
 * summaries are taken from those values, and Pruebas and Friedmans compare configurations with
 * them. The order matters: a summary taken before Frentes would describe the values as read, and
 * both tests look up medians. EscribirTodo comes last and writes what the structure holds by then.
 */
#include "analysis/AnalisisCampana.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <map>
#include <optional>

#include "analysis/CarpetaCampana.h"
#include "analysis/Holm.h"
#include "analysis/Superficies.h"
#include "analysis/TablasCampana.h"
#include "ants/Soluciones.h"
#include "model/Fichero.h"
#include "model/Formato.h"

namespace fs = std::filesystem;

namespace {

// Stands for "no value": comparisons with it are false, so code that cares must ask std::isnan.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double INF = std::numeric_limits<double>::infinity();
// Compared with the p already adjusted by Holm, and strictly: an adjusted p of exactly 0.05 names
// no winner.
constexpr double ALFA = 0.05;

// The key of `resumen`. AnalizarCampana stores under it and Resumen looks up with it, so both must
// keep the order map, configuration, indicator.
std::string Clave(const std::string& m, const std::string& c, const std::string& i) { return m + "/" + c + "/" + i; }

// An exact front is reduced to its non-dominated points here, while a run's points are kept as
// they are.
t_puntos FrenteDe(const std::string& fichero) { return NoDominados(PuntosDe(LeerSoluciones(fichero).frente)); }
// A run's points as its file holds them: its count of solutions and share of exact ones are of those.
t_puntos PuntosEjecucion(const std::string& fichero) { return PuntosDe(LeerSoluciones(fichero).frente); }

// Tests each pair of configurations on each map and indicator. The pairs of one map and one
// indicator form a family that Holm adjusts together: three configurations with values give three
// tests, a-b, a-c and b-c. Needs `resumen` filled, for the medians.
void Pruebas(t_analisis_campana& a) {
  const t_resultados_campana& r = a.resultados;
  for (const std::string& mapa : r.mapas)
    for (const std::string& ind : r.indicadores) {
      // Where this family begins in the shared vector. The adjustment below starts here, so tests
      // of earlier maps and indicators neither change nor count.
      const std::size_t desde = a.pruebas.size();
      const bool mayor = carpeta_campana::MayorEsMejor(ind);
      for (std::size_t i = 0; i < r.configuraciones.size(); ++i)
        for (std::size_t j = i + 1; j < r.configuraciones.size(); ++j) {
          const std::string &ca = r.configuraciones[i], &cb = r.configuraciones[j];
          const auto& va = r.Valores(mapa, ca, ind);
          const auto& vb = r.Valores(mapa, cb, ind);
          // A pair with no values on one side adds no test, so it does not enlarge the Holm family
          // and Prueba returns null for it.
          if (va.empty() || vb.empty()) continue;
          // Paired by seed; a value that is not a number says nothing.
          std::vector<double> x, y;
          // The two lists are matched by seed and not by position, so they may differ in order or
          // length. A seed found on one side alone is dropped. Infinity, the mark of a run without
          // solutions, is not NaN and stays in the pair.
          for (const auto& [s, v] : va)
            for (const auto& [s2, v2] : vb)
              if (s == s2 && !std::isnan(v) && !std::isnan(v2)) {
                x.push_back(v);
                y.push_back(v2);
                break;
              }
          t_prueba_pareada p;
          p.mapa = mapa, p.indicador = ind, p.a = ca, p.b = cb;
          p.semillas = static_cast<int32_t>(x.size());
          p.w = Wilcoxon(x, y);
          // Unknown until the family's last p is in; the second pass below fills it.
          p.p_holm = NaN;
          // The medians cover all of a configuration's values, while the test and the effect use
          // the paired seeds, so they can rest on different runs when seeds are missing.
          p.mediana_a = a.Resumen(mapa, ca, ind).mediana;
          p.mediana_b = a.Resumen(mapa, cb, ind).mediana;
          p.efecto = Efecto(x, y, mayor);
          a.pruebas.push_back(p);
        }
      std::vector<double> ps;
      // Same order as the tests from `desde` on, which is what lets holm[k - desde] belong to test
      // k.
      for (std::size_t k = desde; k < a.pruebas.size(); ++k) ps.push_back(a.pruebas[k].w.p);
      const std::vector<double> holm = AjusteHolm(ps);
      for (std::size_t k = desde; k < a.pruebas.size(); ++k) {
        t_prueba_pareada& p = a.pruebas[k];
        p.p_holm = holm[k - desde];
        // A NaN p fails the comparison and leaves the winner empty. A larger positive sum is read
        // as larger values for a. For hv (larger is better) that gives true == true and a wins;
        // for igd_plus it gives true == false and b wins.
        if (p.p_holm < ALFA) p.ganador = (p.w.suma_positiva > p.w.suma_negativa) == mayor ? p.a : p.b;
      }
    }
}

// Compares all configurations at once for each indicator. A map is a block, and its row holds one
// median per configuration, in the order of r.configuraciones.
void Friedmans(t_analisis_campana& a) {
  const t_resultados_campana& r = a.resultados;
  for (const std::string& ind : r.indicadores) {
    // Turns every indicator into "smaller is better", so that rank 1 is the best. Medians of hv
    // 0.8 and 0.6 become -0.8 and -0.6, and 0.8 comes first.
    const double signo = carpeta_campana::MayorEsMejor(ind) ? -1 : 1;
    std::vector<std::vector<double>> bloques;
    t_friedman_indicador fi;
    for (const std::string& mapa : r.mapas) {
      std::vector<double> b;
      for (const std::string& c : r.configuraciones) b.push_back(signo * a.Resumen(mapa, c, ind).mediana);
      // A block must be complete, so one configuration without a median takes the whole map out
      // and its name goes to `fuera`. An infinite median is kept, as it can still be ranked.
      if (std::none_of(b.begin(), b.end(), [](double v) { return std::isnan(v); }))
        bloques.push_back(b);
      else
        fi.fuera.push_back(mapa);
    }
    // With no complete map the indicator gets no entry at all, and EscribirTodo then writes no
    // rows for it.
    if (bloques.empty()) continue;
    fi.f = Friedman(bloques);
    // The mean ranks are kept because they still describe the data; the figures that would read as
    // a test result are blanked.
    if (!fi.Prueba()) fi.f.estadistico = fi.f.p = fi.f.diferencia_critica = NaN;
    a.friedman[ind] = fi;
  }
}

// Tells a run that found nothing from one whose file is lost: true only if the table has a
// "soluciones" value of 0 for the seed. Without such a row the answer is false, and Frentes then
// throws.
bool SinSoluciones(const t_resultados_campana& r, const std::string& mapa, const std::string& conf, int32_t semilla) {
  for (const auto& [s, v] : r.Valores(mapa, conf, "soluciones"))
    if (s == semilla) return v == 0;
  return false;
}

// The value of an indicator for a run that found no path (see AnalizarCampana).
double ValorSinSolucion(const std::string& ind, double v) {
  if (ind == "hv" || ind == "hv_ratio" || ind == "exactas" || ind == "soluciones") return 0;
  if (ind == "igd_plus" || ind == "epsilon") return INF;
  // Other indicators keep a value they have. A NaN becomes the worst infinity for the indicator's
  // direction, so the run still counts in the tests instead of dropping out of the pairing.
  return std::isnan(v) ? (carpeta_campana::MayorEsMejor(ind) ? -INF : INF) : v;
}

// A configuration's runs measured again against its exact front (when there is one) under its
// reference, and the rule for runs without solutions applied.
void Recalcular(t_analisis_campana& a, const std::string& mapa, const std::string& c,
                const std::vector<std::pair<int32_t, t_puntos>>& frentes, const t_puntos* exacto,
                const t_referencia_mapa* ref) {
  // A reference into the analysis itself: the assignments below replace the values read from the
  // table, and later steps see the new ones.
  t_resultados_campana& r = a.resultados;
  for (const auto& [s, f] : frentes) {
    // Counted even when the map has no exact front. The key must match the one SinSolucion builds.
    if (f.empty()) ++a.sin_solucion[mapa + "/" + c];
    std::map<std::string, double> nuevos;
    // Without an exact front `nuevos` stays empty and the table's values remain. `ref` must point
    // to a reference whenever `exacto` is given.
    if (exacto) {
      const t_indicadores i = IndicadoresMapa(f, *exacto, *ref);
      nuevos = {{"soluciones", double(i.num)}, {"hv", i.hipervolumen}, {"hv_ratio", i.ratio_hipervolumen},
                {"igd_plus", i.igd_mas},       {"epsilon", i.epsilon}, {"exactas", i.exactos}};
    }
    for (const std::string& ind : r.indicadores) {
      auto it = r.valores.find({mapa, c, ind});
      // Values are replaced, not added: a combination missing from the table stays missing.
      if (it == r.valores.end()) continue;
      for (auto& [semilla, v] : it->second) {
        if (semilla != s) continue;
        // The measured value goes first and the rule for empty runs second, so the rule has the
        // last word on a run without points.
        if (const auto n = nuevos.find(ind); n != nuevos.end()) v = n->second;
        if (f.empty()) v = ValorSinSolucion(ind, v);
      }
    }
  }
}

// The exact front a configuration's runs are measured against: its own when the campaign wrote one
// (limits of its own), else the map's. A whole pass removes the references it no longer needs.
std::string ReferenciaDe(const std::string& salida, const std::string& mapa, const std::string& conf) {
  const std::string propia = (fs::path(salida) / carpeta_campana::Referencia(mapa, conf)).string();
  // The map's path is returned whether or not the file exists; Frentes checks that.
  return ExisteFichero(propia) ? propia : (fs::path(salida) / carpeta_campana::Referencia(mapa)).string();
}

// Works map by map in a fixed order. All runs are loaded first, because a reference is computed
// from every run measured against its front. Only then can the values be recalculated and the
// traces turned into curves, as both need that reference.
void Frentes(t_analisis_campana& a, const std::string& salida, IMensajes& mensajes) {
  const t_resultados_campana& r = a.resultados;
  const std::string fichero_tiempos = (fs::path(salida) / carpeta_campana::TIEMPOS).string();
  const bool hay_tiempos = ExisteFichero(fichero_tiempos);
  // The decltype names the reader's return type without calling it, so a folder without the file
  // gets an empty table of the same type and the lookups below need no special case.
  const auto tiempos = hay_tiempos ? LeerTiemposCpu(fichero_tiempos) : decltype(LeerTiemposCpu("")){};
  for (const std::string& mapa : r.mapas) {
    const std::string comun = (fs::path(salida) / carpeta_campana::Referencia(mapa)).string();
    // The exact fronts the map's configurations are measured against, each read once.
    std::map<std::string, std::optional<t_puntos>> exactos;
    std::map<std::string, std::string> ref_de;  // configuration -> its exact front's file
    // For each configuration with runs, its list of seed and points. A vector keeps the order of
    // r.configuraciones, which the pairs and curves below inherit.
    std::vector<std::pair<std::string, std::vector<std::pair<int32_t, t_puntos>>>> frentes;
    struct t_trazadas {
      std::string configuracion;
      std::vector<t_traza> trazas;
      std::vector<double> cpu;  // of each trace's run; NaN where tiempos.csv has none
    };
    std::vector<t_trazadas> trazadas;
    for (const std::string& c : r.configuraciones) {
      const std::string ref = ReferenciaDe(salida, mapa, c);
      ref_de[c] = ref;
      // The path is the key, so configurations sharing the map's front read it once and a missing
      // file is reported once.
      if (!exactos.count(ref)) {
        if (ExisteFichero(ref))
          exactos[ref] = FrenteDe(ref);
        else
          mensajes.Mostrar("Falta el frente exacto \"" + ref + "\": los indicadores de " + mapa +
                           " son los de resultados.csv, las superficies se dibujan sin él y no hay convergencia");
        // Does nothing when the front was just stored. For a missing file it stores an empty
        // optional, which marks the path as already looked up.
        exactos.emplace(ref, std::nullopt);
      }
      const std::vector<int32_t> semillas = r.Semillas(mapa, c);
      // Must come before the entry is added: a configuration without runs on this map gets no
      // surfaces, differences or curves.
      if (semillas.empty()) continue;
      frentes.emplace_back(c, std::vector<std::pair<int32_t, t_puntos>>{});
      std::vector<t_traza> trazas;
      std::vector<double> cpu;
      for (int32_t s : semillas) {
        const fs::path dir = fs::path(salida) / carpeta_campana::CarpetaEjecucion(mapa, c, s);
        const std::string sol = (dir / carpeta_campana::SolucionesEjecucion(mapa)).string();
        // A solutions file is used whenever it exists; the table is asked only when there is none.
        if (ExisteFichero(sol)) frentes.back().second.emplace_back(s, PuntosEjecucion(sol));
        // A run that found nothing writes no solutions file.
        else if (SinSoluciones(r, mapa, c, s))
          frentes.back().second.emplace_back(s, t_puntos{});
        else
          throw ErrorES("Falta el fichero de soluciones \"" + sol + "\" de una ejecución de la tabla de resultados");
        // A trace is optional, unlike the solutions: a run without one is left out of the curves
        // alone.
        const std::string traza = (dir / FICHERO_TRAZA).string();
        if (ExisteFichero(traza)) {
          trazas.push_back(LeerTraza(traza));
          const auto t = tiempos.find({mapa, c, s});
          // Pushed together with the trace, so that cpu[k] is the time of trazas[k].
          // SegundosHastaObjetivo pairs them by index.
          cpu.push_back(t == tiempos.end() ? std::numeric_limits<double>::quiet_NaN() : t->second);
        }
      }
      // A run that found nothing takes part as an empty set, so the attainment levels are chosen
      // from the full number of runs. With ten runs, one of them empty, the number is still ten.
      std::vector<t_puntos> solo;
      for (const auto& [s, f] : frentes.back().second) solo.push_back(f);
      for (int32_t nivel : NivelesAlcance(static_cast<int32_t>(solo.size())))
        a.superficies[mapa].push_back({c, nivel, SuperficieAlcance(solo, nivel)});
      if (trazas.empty()) continue;
      if (trazas.size() != solo.size())
        mensajes.Mostrar("Solo " + std::to_string(trazas.size()) + " de " + std::to_string(solo.size()) +
                         " ejecuciones de " + c + " en " + mapa + " tienen traza: la convergencia es la de esas");
      trazadas.push_back({c, std::move(trazas), std::move(cpu)});
    }
    // Each unordered pair appears once, with the configuration that comes first in the table as
    // the first of the two.
    for (std::size_t i = 0; i < frentes.size(); ++i)
      for (std::size_t j = i + 1; j < frentes.size(); ++j) {
        std::vector<t_puntos> fa, fb;
        for (const auto& [s, f] : frentes[i].second) fa.push_back(f);
        for (const auto& [s, f] : frentes[j].second) fb.push_back(f);
        a.diferencias[mapa].push_back({frentes[i].first, frentes[j].first, DiferenciaAlcance(fa, fb)});
      }
    // One reference per exact front, from the runs measured against it: the map's own under the
    // map's name, a configuration's own under "mapa/configuracion".
    std::map<std::string, t_referencia_mapa> referencias;
    for (const auto& [ref, exacto] : exactos) {
      // A front that could not be read gives no reference, so its configurations keep the table's
      // values and get no convergence.
      if (!exacto) continue;
      std::vector<t_puntos> medidas;
      std::string propia;
      for (const auto& [c, lista] : frentes)
        if (ref_de[c] == ref) {
          // Read only for a front that is not the map's own. The path of such a front carries one
          // configuration's name, as in "referencias/m1.c2.exacto.sol", which gives the key
          // "m1/c2".
          propia = c;
          for (const auto& [s, f] : lista) medidas.push_back(f);
        }
      referencias[ref] = ReferenciaMapa(a.opciones.referencia, *exacto, medidas);
      a.referencias[ref == comun ? mapa : mapa + "/" + propia] = referencias[ref];
    }
    // The plots draw the map's own front, or the first there is.
    if (const auto e = exactos.find(comun); e != exactos.end() && e->second) a.exactos[mapa] = *e->second;
    // Runs in the sorted order of the paths; once one front is stored, the count check keeps the
    // rest from replacing it.
    for (const auto& [ref, exacto] : exactos)
      if (exacto && !a.exactos.count(mapa)) a.exactos[mapa] = *exacto;
    for (const auto& [c, lista] : frentes) {
      const auto& exacto = exactos[ref_de[c]];
      // Called without an exact front too, with both pointers null, so runs without solutions are
      // still counted and given their worst values.
      Recalcular(a, mapa, c, lista, exacto ? &*exacto : nullptr, exacto ? &referencias[ref_de[c]] : nullptr);
    }
    for (const auto& [c, t, cpu] : trazadas) {
      const auto& exacto = exactos[ref_de[c]];
      if (!exacto) continue;
      const t_referencia_mapa& ref = referencias[ref_de[c]];
      a.convergencia[mapa].push_back({c, Convergencia(t, *exacto, ref)});
      const auto sin_cpu = std::count_if(cpu.begin(), cpu.end(), [](double x) { return std::isnan(x); });
      // A campaign always writes tiempos.csv; a folder put together by hand may have none.
      if (sin_cpu > 0 && hay_tiempos)
        mensajes.Mostrar("tiempos.csv no da el tiempo de CPU de " + std::to_string(sin_cpu) + " de " +
                         std::to_string(cpu.size()) + " ejecuciones trazadas de " + c + " en " + mapa +
                         ": no hay tiempo hasta el objetivo en segundos");
      for (double objetivo : OBJETIVOS_HV) {
        t_curva_objetivo curva{c, objetivo, TiempoHastaObjetivo(t, *exacto, ref, objetivo)};
        // One missing time is enough to leave the seconds out: a NaN among the times could not be
        // sorted, and dropping that run would change the proportion. The iteration curve does not
        // depend on it.
        if (sin_cpu == 0) {
          curva.con_segundos = true;
          curva.segundos = SegundosHastaObjetivo(t, cpu, *exacto, ref, objetivo);
        }
        a.objetivos[mapa].push_back(std::move(curva));
      }
    }
  }
}

std::string Celda(double v) { return FormatoExacto(v); }

// The words of the "efecto" column in pruebas.csv. A new magnitude needs its own case, or its cell
// comes out empty.
const char* NombreEfecto(t_efecto::t_magnitud m) {
  switch (m) {
    case t_efecto::Despreciable: return "despreciable";
    case t_efecto::Pequeno: return "pequeno";
    case t_efecto::Mediano: return "mediano";
    case t_efecto::Grande: return "grande";
  }
  return "";
}

// Writes the tables one after another, reusing `t` as the buffer. Each header and the row built
// under it must keep the same columns in the same order.
void EscribirTodo(t_analisis_campana& a) {
  const fs::path dir(a.carpeta);
  // The subfolder is created first, since paths such as "tablas/hv.md" need it. The name is listed
  // after the write, so a write that throws leaves no entry in `ficheros`.
  const auto escribir = [&](const std::string& relativo, const std::string& texto) {
    const fs::path f = dir / relativo;
    fs::create_directories(f.parent_path());
    EscribirFicheroSeguro(f.string(), texto);
    a.ficheros.push_back(relativo);
  };
  const t_resultados_campana& r = a.resultados;
  std::string t = std::string(carpeta_campana::CABECERA_RESULTADOS) + "\n";
  for (const std::string& m : r.mapas)
    for (const std::string& c : r.configuraciones) {
      const auto alg = r.algoritmo.find(c);
      // Values are stored per indicator but written run by run, so each list is searched for the
      // seed. Seeds 1 and 2 give all indicators of 1 and then all of 2. The header is that of
      // resultados.csv, with the recalculated values below it.
      for (int32_t s : r.Semillas(m, c))
        for (const std::string& ind : r.indicadores)
          for (const auto& [semilla, v] : r.Valores(m, c, ind))
            if (semilla == s)
              t += CampoCsv(m) + "," + c + "," + (alg == r.algoritmo.end() ? "" : alg->second) + "," +
                   std::to_string(s) + "," + ind + "," + FormatoExacto(v) + "\n";
    }
  escribir("indicadores.csv", t);

  t = "mapa,indicador,a,b,semillas,n,metodo,estadistico,p,p_holm,mediana_a,mediana_b,a12,delta_cliff,efecto,ganador,"
      "aviso\n";
  for (const t_prueba_pareada& p : a.pruebas) {
    // Without a p there was no method to name, so that cell stays empty.
    const bool hay_p = !std::isnan(p.w.p);
    // "semillas" counts the pairs and "n" is the count the test itself reports, so they can
    // differ. The warning text "n<6" is written out by hand and must change along with
    // MIN_DIFERENCIAS.
    t += CampoCsv(p.mapa) + "," + p.indicador + "," + p.a + "," + p.b + "," + std::to_string(p.semillas) + "," +
         std::to_string(p.w.n) + "," + (hay_p ? (p.w.exacto ? "exacto" : "normal") : "") + "," +
         Celda(p.w.estadistico) + "," + Celda(p.w.p) + "," + Celda(p.p_holm) + "," + Celda(p.mediana_a) + "," +
         Celda(p.mediana_b) + "," + Celda(p.efecto.a12) + "," + Celda(p.efecto.delta) + "," +
         (std::isnan(p.efecto.a12) ? "" : NombreEfecto(p.efecto.magnitud)) + "," + p.ganador + "," +
         (p.w.n < MIN_DIFERENCIAS ? "n<6" : "") + "\n";
  }
  escribir("pruebas.csv", t);

  t = "indicador,configuracion,rango_medio,n,k,estadistico,p,diferencia_critica,mapas_fuera\n";
  for (const std::string& ind : r.indicadores) {
    const auto it = a.friedman.find(ind);
    if (it == a.friedman.end()) continue;
    const t_friedman& f = it->second.f;
    std::string fuera;
    // Joined with semicolons to stay in one cell: maps m1 and m3 give "m1;m3".
    for (const std::string& m : it->second.fuera) fuera += (fuera.empty() ? "" : ";") + m;
    // Mean rank j belongs to configuration j because Friedmans built its blocks in this same
    // order. The remaining figures belong to the indicator and repeat on each row.
    for (std::size_t j = 0; j < r.configuraciones.size(); ++j)
      t += ind + "," + r.configuraciones[j] + "," + Celda(f.rangos_medios[j]) + "," + std::to_string(f.n) + "," +
           std::to_string(f.k) + "," + Celda(f.estadistico) + "," + Celda(f.p) + "," + Celda(f.diferencia_critica) +
           "," + CampoCsv(fuera) + "\n";
  }
  escribir("friedman.csv", t);

  t = "mapa,indicador,configuracion,n,sin_solucion,mediana,q1,q3,minimo,maximo\n";
  for (const std::string& m : r.mapas)
    for (const std::string& ind : r.indicadores)
      for (const std::string& c : r.configuraciones) {
        if (r.Valores(m, c, ind).empty()) continue;
        const t_resumen& s = a.Resumen(m, c, ind);
        // The count of runs without solutions belongs to the map and configuration, so it is the
        // same for each indicator.
        t += CampoCsv(m) + "," + ind + "," + c + "," + std::to_string(s.n) + "," + std::to_string(a.SinSolucion(m, c)) +
             "," + Celda(s.mediana) + "," + Celda(s.q1) + "," + Celda(s.q3) + "," + Celda(s.minimo) + "," +
             Celda(s.maximo) + "\n";
      }
  escribir("resumen.csv", t);

  for (const std::string& ind : r.indicadores) {
    escribir("tablas/" + ind + ".md", TablaMarkdown(a, ind));
    escribir("tablas/" + ind + ".tex", TablaLatex(a, ind));
  }
  // From here to the references, a map without data has no entry and so gets no file, where the
  // tables above are written even if they hold just a header.
  for (const auto& [mapa, sups] : a.superficies) {
    t = "configuracion,nivel,fr,fs\n";
    for (const t_superficie& s : sups)
      for (const t_punto_frente& p : s.puntos)
        t += s.configuracion + "," + std::to_string(s.nivel) + "," + Celda(p.fr) + "," + Celda(p.fs) + "\n";
    escribir("superficies/" + mapa + ".csv", t);
  }
  for (const auto& [mapa, pares] : a.diferencias) {
    t = "a,b,fr0,fs0,fr1,fs1,diferencia\n";
    for (const t_diferencia_alcance& d : pares)
      for (const t_celda_alcance& c : d.celdas)
        t += d.a + "," + d.b + "," + Celda(c.fr0) + "," + Celda(c.fs0) + "," + Celda(c.fr1) + "," + Celda(c.fs1) + "," +
             Celda(c.diferencia) + "\n";
    escribir("diferencias/" + mapa + ".csv", t);
  }
  for (const auto& [mapa, curvas] : a.convergencia) {
    t = "configuracion,iteracion,mediana,q1,q3\n";
    for (const t_curva_convergencia& c : curvas)
      for (const t_punto_convergencia& p : c.puntos)
        t += c.configuracion + "," + std::to_string(p.iteracion) + "," + Celda(p.mediana) + "," + Celda(p.q1) + "," +
             Celda(p.q3) + "\n";
    escribir("convergencia/" + mapa + ".csv", t);
  }
  for (const auto& [mapa, curvas] : a.objetivos) {
    t = "configuracion,objetivo,iteracion,proporcion\n";
    for (const t_curva_objetivo& c : curvas)
      for (const t_punto_objetivo& p : c.puntos)
        t += c.configuracion + "," + Celda(c.objetivo) + "," + std::to_string(p.iteracion) + "," + Celda(p.proporcion) +
             "\n";
    escribir("objetivos/" + mapa + ".csv", t);
    // Estimated from each run's CPU time (SegundosHastaObjetivo), hence the column's name.
    t = "configuracion,objetivo,segundos_cpu_estimados,proporcion\n";
    bool hay = false;
    for (const t_curva_objetivo& c : curvas) {
      // Follows the flag and not the rows: when the times are known but no run reached a target,
      // the file is still written with its header, which differs from having no times.
      hay |= c.con_segundos;
      for (const t_punto_objetivo_segundos& p : c.segundos)
        t += c.configuracion + "," + Celda(c.objetivo) + "," + Celda(p.segundos) + "," + Celda(p.proporcion) + "\n";
    }
    if (hay) escribir("objetivos_segundos/" + mapa + ".csv", t);
  }
  t = "mapa,configuracion,punto_fr,punto_fs,ideal_fr,ideal_fs,normalizado\n";
  for (const auto& [clave, ref] : a.referencias) {
    // "mapa" or "mapa/configuracion": a map's name has no slash.
    const std::size_t barra = clave.find('/');
    // "m1" gives the cells m1 and empty; "m1/c2" gives m1 and c2. The npos test is needed because
    // npos + 1 wraps to 0 and would repeat the map's name as a configuration.
    t += CampoCsv(clave.substr(0, barra)) + "," + (barra == std::string::npos ? "" : clave.substr(barra + 1)) + "," +
         Celda(ref.punto.fr) + "," + Celda(ref.punto.fs) + "," + Celda(ref.ideal.fr) + "," + Celda(ref.ideal.fs) + "," +
         (ref.normalizar ? "si" : "no") + "\n";
  }
  escribir("referencias.csv", t);
}

}  // namespace

const t_resumen& t_analisis_campana::Resumen(const std::string& mapa, const std::string& conf,
                                             const std::string& ind) const {
  // Static because the method returns a reference, which must outlive the call. Its NaN medians
  // are what Friedmans looks for to leave a map out.
  static const t_resumen vacio{NaN, NaN, NaN, 0, NaN, NaN, NaN, NaN};
  const auto it = resumen.find(Clave(mapa, conf, ind));
  return it == resumen.end() ? vacio : it->second;
}

// The test keeps its own orientation: asked for (b, a), it may return the one stored as (a, b).
// Check p.a before reading the effect or the medians. The pointer goes into `pruebas` and is lost
// if that vector grows.
const t_prueba_pareada* t_analisis_campana::Prueba(const std::string& mapa, const std::string& ind,
                                                   const std::string& a, const std::string& b) const {
  for (const t_prueba_pareada& p : pruebas)
    if (p.mapa == mapa && p.indicador == ind && ((p.a == a && p.b == b) || (p.a == b && p.b == a))) return &p;
  return nullptr;
}

// Zero also for a map or configuration that is not known, as entries are made only when a run
// without solutions turns up.
int32_t t_analisis_campana::SinSolucion(const std::string& mapa, const std::string& conf) const {
  const auto it = sin_solucion.find(mapa + "/" + conf);
  return it == sin_solucion.end() ? 0 : it->second;
}

t_analisis_campana AnalizarCampana(const std::string& campana, const std::string& salida, IMensajes& mensajes) {
  t_analisis_campana a;
  a.carpeta = (fs::path(salida) / carpeta_campana::ANALISIS).string();
  a.opciones = LeerOpcionesAnalisis(campana);
  a.resultados = LeerResultadosCampana((fs::path(salida) / carpeta_campana::RESULTADOS).string());
  // Has to precede the summaries, because it rewrites the values they are made from.
  Frentes(a, salida, mensajes);
  const t_resultados_campana& r = a.resultados;
  for (const std::string& m : r.mapas)
    for (const std::string& c : r.configuraciones)
      for (const std::string& ind : r.indicadores) {
        std::vector<double> v;
        for (const auto& [s, x] : r.Valores(m, c, ind)) v.push_back(x);
        // No entry is stored for an empty list, so Resumen answers with NaN for it.
        if (!v.empty()) a.resumen[Clave(m, c, ind)] = Resumir(v);
      }
  Pruebas(a);
  Friedmans(a);
  EscribirTodo(a);
  return a;
}
