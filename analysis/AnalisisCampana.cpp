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

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double ALFA = 0.05;

std::string Clave(const std::string& m, const std::string& c, const std::string& i) { return m + "/" + c + "/" + i; }

t_puntos FrenteDe(const std::string& fichero) { return NoDominados(PuntosDe(LeerSoluciones(fichero).frente)); }

void Pruebas(t_analisis_campana& a) {
  const t_resultados_campana& r = a.resultados;
  for (const std::string& mapa : r.mapas)
    for (const std::string& ind : r.indicadores) {
      const std::size_t desde = a.pruebas.size();
      for (std::size_t i = 0; i < r.configuraciones.size(); ++i)
        for (std::size_t j = i + 1; j < r.configuraciones.size(); ++j) {
          const std::string &ca = r.configuraciones[i], &cb = r.configuraciones[j];
          const auto& va = r.Valores(mapa, ca, ind);
          const auto& vb = r.Valores(mapa, cb, ind);
          if (va.empty() || vb.empty()) continue;
          // Paired by seed; a pair whose difference is not a number (two infinities) says nothing.
          std::vector<double> x, y;
          for (const auto& [s, v] : va)
            for (const auto& [s2, v2] : vb)
              if (s == s2 && !std::isnan(v - v2)) {
                x.push_back(v);
                y.push_back(v2);
                break;
              }
          t_prueba_pareada p{mapa,
                             ind,
                             ca,
                             cb,
                             Wilcoxon(x, y),
                             NaN,
                             a.Resumen(mapa, ca, ind).mediana,
                             a.Resumen(mapa, cb, ind).mediana,
                             ""};
          a.pruebas.push_back(p);
        }
      std::vector<double> ps;
      for (std::size_t k = desde; k < a.pruebas.size(); ++k) ps.push_back(a.pruebas[k].w.p);
      const std::vector<double> holm = AjusteHolm(ps);
      const bool mayor = carpeta_campana::MayorEsMejor(ind);
      for (std::size_t k = desde; k < a.pruebas.size(); ++k) {
        t_prueba_pareada& p = a.pruebas[k];
        p.p_holm = holm[k - desde];
        if (p.p_holm < ALFA) p.ganador = (p.w.suma_positiva > p.w.suma_negativa) == mayor ? p.a : p.b;
      }
    }
}

void Friedmans(t_analisis_campana& a) {
  const t_resultados_campana& r = a.resultados;
  for (const std::string& ind : r.indicadores) {
    const double signo = carpeta_campana::MayorEsMejor(ind) ? -1 : 1;
    std::vector<std::vector<double>> bloques;
    for (const std::string& mapa : r.mapas) {
      std::vector<double> b;
      for (const std::string& c : r.configuraciones) b.push_back(signo * a.Resumen(mapa, c, ind).mediana);
      if (std::none_of(b.begin(), b.end(), [](double v) { return std::isnan(v); })) bloques.push_back(b);
    }
    if (!bloques.empty()) a.friedman[ind] = Friedman(bloques);
  }
}

bool SinSoluciones(const t_resultados_campana& r, const std::string& mapa, const std::string& conf, int32_t semilla) {
  for (const auto& [s, v] : r.Valores(mapa, conf, "soluciones"))
    if (s == semilla) return v == 0;
  return false;
}

// The exact front a configuration's runs are measured against: its own when the campaign wrote one
// (limits of its own), else the map's. A whole pass removes the references it no longer needs.
std::string ReferenciaDe(const std::string& salida, const std::string& mapa, const std::string& conf) {
  const std::string propia = (fs::path(salida) / carpeta_campana::Referencia(mapa, conf)).string();
  return ExisteFichero(propia) ? propia : (fs::path(salida) / carpeta_campana::Referencia(mapa)).string();
}

void Frentes(t_analisis_campana& a, const std::string& salida, IMensajes& mensajes) {
  const t_resultados_campana& r = a.resultados;
  for (const std::string& mapa : r.mapas) {
    // The exact fronts the map's configurations are measured against, each read once.
    std::map<std::string, std::optional<t_puntos>> exactos;
    std::vector<std::pair<std::string, std::vector<t_traza>>> trazadas;
    for (const std::string& c : r.configuraciones) {
      const std::string ref = ReferenciaDe(salida, mapa, c);
      if (!exactos.count(ref)) {
        if (ExisteFichero(ref))
          exactos[ref] = FrenteDe(ref);
        else
          mensajes.Mostrar("Falta el frente exacto \"" + ref + "\": las superficies de " + mapa +
                           " se dibujan sin él y no hay convergencia");
        exactos.emplace(ref, std::nullopt);
      }
      const std::vector<int32_t> semillas = r.Semillas(mapa, c);
      if (semillas.empty()) continue;
      std::vector<t_puntos> frentes;
      std::vector<t_traza> trazas;
      for (int32_t s : semillas) {
        const fs::path dir = fs::path(salida) / carpeta_campana::CarpetaEjecucion(mapa, c, s);
        const std::string sol = (dir / carpeta_campana::SolucionesEjecucion(mapa)).string();
        if (ExisteFichero(sol)) frentes.push_back(FrenteDe(sol));
        // A run that found nothing writes no solutions file.
        else if (SinSoluciones(r, mapa, c, s))
          frentes.emplace_back();
        else
          throw ErrorES("Falta el fichero de soluciones \"" + sol + "\" de una ejecución de la tabla de resultados");
        const std::string traza = (dir / FICHERO_TRAZA).string();
        if (ExisteFichero(traza)) trazas.push_back(LeerTraza(traza));
      }
      for (int32_t nivel : NivelesAlcance(static_cast<int32_t>(frentes.size())))
        a.superficies[mapa].push_back({c, nivel, SuperficieAlcance(frentes, nivel)});
      if (trazas.empty()) continue;
      if (trazas.size() != frentes.size())
        mensajes.Mostrar("Solo " + std::to_string(trazas.size()) + " de " + std::to_string(frentes.size()) +
                         " ejecuciones de " + c + " en " + mapa + " tienen traza: la convergencia es la de esas");
      trazadas.emplace_back(c, std::move(trazas));
    }
    // One reference point per exact front, from the traces measured against it.
    std::map<std::string, t_punto_frente> puntos;
    for (const auto& [ref, exacto] : exactos) {
      if (!exacto) continue;
      std::vector<const t_traza*> todas;
      for (const auto& [c, t] : trazadas)
        if (ReferenciaDe(salida, mapa, c) == ref)
          for (const t_traza& x : t) todas.push_back(&x);
      if (!todas.empty()) puntos[ref] = PuntoReferenciaTrazas(*exacto, todas);
    }
    // The plots draw the map's own front, or the first there is.
    const auto comun = exactos.find((fs::path(salida) / carpeta_campana::Referencia(mapa)).string());
    if (comun != exactos.end() && comun->second) a.exactos[mapa] = *comun->second;
    for (const auto& [ref, exacto] : exactos)
      if (exacto && !a.exactos.count(mapa)) a.exactos[mapa] = *exacto;
    for (const auto& [c, t] : trazadas) {
      const std::string ref = ReferenciaDe(salida, mapa, c);
      if (exactos[ref]) a.convergencia[mapa].push_back({c, Convergencia(t, *exactos[ref], puntos[ref])});
    }
  }
}

std::string Celda(double v) { return std::isnan(v) ? "nan" : FormatoExacto(v); }

void Escribir(const fs::path& f, const std::string& texto) {
  fs::create_directories(f.parent_path());
  EscribirFicheroSeguro(f.string(), texto);
}

void EscribirTodo(const t_analisis_campana& a) {
  const fs::path dir(a.carpeta);
  const t_resultados_campana& r = a.resultados;
  std::string t = "mapa,indicador,a,b,n,estadistico,p,p_holm,mediana_a,mediana_b,ganador\n";
  for (const t_prueba_pareada& p : a.pruebas)
    t += CampoCsv(p.mapa) + "," + p.indicador + "," + p.a + "," + p.b + "," + std::to_string(p.w.n) + "," +
         Celda(p.w.estadistico) + "," + Celda(p.w.p) + "," + Celda(p.p_holm) + "," + Celda(p.mediana_a) + "," +
         Celda(p.mediana_b) + "," + p.ganador + "\n";
  Escribir(dir / "pruebas.csv", t);

  t = "indicador,configuracion,rango_medio,n,k,estadistico,p,diferencia_critica\n";
  for (const std::string& ind : r.indicadores) {
    const auto f = a.friedman.find(ind);
    if (f == a.friedman.end()) continue;
    for (std::size_t j = 0; j < r.configuraciones.size(); ++j)
      t += ind + "," + r.configuraciones[j] + "," + Celda(f->second.rangos_medios[j]) + "," +
           std::to_string(f->second.n) + "," + std::to_string(f->second.k) + "," + Celda(f->second.estadistico) + "," +
           Celda(f->second.p) + "," + Celda(f->second.diferencia_critica) + "\n";
  }
  Escribir(dir / "friedman.csv", t);

  t = "mapa,indicador,configuracion,n,mediana,q1,q3,minimo,maximo\n";
  for (const std::string& m : r.mapas)
    for (const std::string& ind : r.indicadores)
      for (const std::string& c : r.configuraciones) {
        if (r.Valores(m, c, ind).empty()) continue;
        const t_resumen& s = a.Resumen(m, c, ind);
        t += CampoCsv(m) + "," + ind + "," + c + "," + std::to_string(s.n) + "," + Celda(s.mediana) + "," +
             Celda(s.q1) + "," + Celda(s.q3) + "," + Celda(s.minimo) + "," + Celda(s.maximo) + "\n";
      }
  Escribir(dir / "resumen.csv", t);

  for (const std::string& ind : r.indicadores) {
    Escribir(dir / "tablas" / (ind + ".md"), TablaMarkdown(a, ind));
    Escribir(dir / "tablas" / (ind + ".tex"), TablaLatex(a, ind));
  }
  for (const auto& [mapa, sups] : a.superficies) {
    t = "configuracion,nivel,fr,fs\n";
    for (const t_superficie& s : sups)
      for (const t_punto_frente& p : s.puntos)
        t += s.configuracion + "," + std::to_string(s.nivel) + "," + Celda(p.fr) + "," + Celda(p.fs) + "\n";
    Escribir(dir / "superficies" / (mapa + ".csv"), t);
  }
  for (const auto& [mapa, curvas] : a.convergencia) {
    t = "configuracion,iteracion,mediana,q1,q3\n";
    for (const t_curva_convergencia& c : curvas)
      for (const t_punto_convergencia& p : c.puntos)
        t += c.configuracion + "," + std::to_string(p.iteracion) + "," + Celda(p.mediana) + "," + Celda(p.q1) + "," +
             Celda(p.q3) + "\n";
    Escribir(dir / "convergencia" / (mapa + ".csv"), t);
  }
}

}  // namespace

const t_resumen& t_analisis_campana::Resumen(const std::string& mapa, const std::string& conf,
                                             const std::string& ind) const {
  static const t_resumen vacio{NaN, NaN, NaN, 0, NaN, NaN, NaN, NaN};
  const auto it = resumen.find(Clave(mapa, conf, ind));
  return it == resumen.end() ? vacio : it->second;
}

const t_prueba_pareada* t_analisis_campana::Prueba(const std::string& mapa, const std::string& ind,
                                                   const std::string& a, const std::string& b) const {
  for (const t_prueba_pareada& p : pruebas)
    if (p.mapa == mapa && p.indicador == ind && ((p.a == a && p.b == b) || (p.a == b && p.b == a))) return &p;
  return nullptr;
}

t_analisis_campana AnalizarCampana(const std::string& campana, const std::string& salida, IMensajes& mensajes) {
  t_analisis_campana a;
  a.carpeta = (fs::path(salida) / carpeta_campana::ANALISIS).string();
  a.opciones = LeerOpcionesAnalisis(campana);
  a.resultados = LeerResultadosCampana((fs::path(salida) / carpeta_campana::RESULTADOS).string());
  const t_resultados_campana& r = a.resultados;
  for (const std::string& m : r.mapas)
    for (const std::string& c : r.configuraciones)
      for (const std::string& ind : r.indicadores) {
        std::vector<double> v;
        for (const auto& [s, x] : r.Valores(m, c, ind)) v.push_back(x);
        if (!v.empty()) a.resumen[Clave(m, c, ind)] = Resumir(v);
      }
  Pruebas(a);
  Friedmans(a);
  Frentes(a, salida, mensajes);
  EscribirTodo(a);
  return a;
}
