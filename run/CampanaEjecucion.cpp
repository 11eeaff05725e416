#include "run/CampanaEjecucion.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <exception>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "run/BloqueoCampana.h"
#include "run/CampanaPlan.h"
#include "run/CampanaProgreso.h"
#include "run/CampanaResultados.h"
#include "run/ConstantesCampana.h"
#include "model/Configuracion.h"
#include "model/Escenario.h"
#include "analysis/Exacto.h"
#include "model/Fichero.h"
#include "run/Huella.h"
#include "run/Traza.h"
#include "analysis/AnalisisCampana.h"
#include "colony/KOLV.h"
#include "colony4/KOLV4.h"
#include "model/Mensajes.h"
#include "colony/PreparacionKOLV.h"
#include "ants/SalidaDiferida.h"
#include "ants/Soluciones.h"

namespace fs = std::filesystem;

namespace {

class MensajesNulos : public IMensajes {
 public:
  void Mostrar(const std::string&) override {}
};

std::string Hora() {
  const std::time_t t = std::time(nullptr);
  std::tm tm{};
  ::gmtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
  return buf;
}

std::string Anfitrion() {
  char buf[256] = {};
  if (::gethostname(buf, sizeof buf - 1) != 0) return {};
  return buf;
}

std::string NombreParte(int32_t k, int32_t n) {
  return "partes/" + std::to_string(k) + "-de-" + std::to_string(n) + ".json";
}

void CargarConfiguracion(const t_campana& c) {
  LeerConfiguracion(c.config.empty() ? RutaConfiguracionPrograma() : c.config);
}

// The hashes of the files of a folder, by name; empty when it does not exist.
t_json HuellasCarpeta(const std::string& carpeta) {
  std::vector<std::string> nombres;
  std::error_code ec;
  for (const auto& f : fs::directory_iterator(carpeta, ec))
    if (f.is_regular_file()) nombres.push_back(f.path().filename().string());
  std::sort(nombres.begin(), nombres.end());
  t_json h = t_json::object();
  for (const std::string& n : nombres) h[n] = Sha256Fichero(carpeta + "/" + n);
  return h;
}

// The exact front of a map for the limits of one configuration, as the bytes of its solutions file.
std::string BytesReferencia(const t_campana& c, std::size_t mapa, std::size_t conf) {
  const t_parametros_ejecucion p = ParametrosEjecucion(c.configuraciones[conf].opciones, c.mapas[mapa], "", 0);
  auto st = std::make_unique<t_estado_KOLV>();
  st->escenario.enemigos_conocidos = p.enemigos_conocidos;
  st->escenario.radio_zvo = p.radio_zvo;
  st->escenario.modo_mono = false;
  MarcarExtremosIndefinidos(st->escenario);
  PrepararBusqueda(*st, c.mapas[mapa]);
  if (!ExtremosDefinidos(st->escenario)) throw ErrorES(c.mapas[mapa] + ": " + TEXTO_SIN_EXTREMOS);
  try {
    return BytesSoluciones(FrenteExacto(st->escenario, p.salud_unidad, p.recursos_unidad), 0.0f);
  } catch (const ExactoNoAplicable& e) { throw ErrorES(c.mapas[mapa] + ": " + e.what()); }
}

// Runs fn(i) for i in 0..n-1 on up to `hilos` threads while seguir() holds; the first failure
// stops the rest and is thrown once every thread is done.
void EnParalelo(std::size_t n, int32_t hilos, const std::function<bool()>& seguir,
                const std::function<void(std::size_t)>& fn) {
  std::atomic<std::size_t> siguiente{0};
  std::atomic<bool> fallo{false};
  std::exception_ptr error;
  std::mutex m;
  auto trabajador = [&] {
    for (;;) {
      if (fallo.load() || (seguir && !seguir())) return;
      const std::size_t i = siguiente++;
      if (i >= n) return;
      try {
        fn(i);
      } catch (...) {
        std::lock_guard<std::mutex> l(m);
        if (!error) error = std::current_exception();
        fallo.store(true);
      }
    }
  };
  const std::size_t t = std::min<std::size_t>(n, std::size_t(std::max(1, hilos)));
  std::vector<std::thread> hs;
  for (std::size_t i = 1; i < t; ++i) hs.emplace_back(trabajador);
  trabajador();
  for (auto& h : hs) h.join();
  if (error) std::rethrow_exception(error);
}

// The engine still reads the constants process-wide: runs of equal constants go together and the
// settings change between groups, when no run is in flight. Groups in order of first appearance.
void EnParaleloPorConstantes(std::size_t n, const std::function<const t_configuracion&(std::size_t)>& constantes,
                             int32_t hilos, const std::function<bool()>& seguir,
                             const std::function<void(std::size_t)>& fn) {
  std::vector<std::pair<std::string, std::vector<std::size_t>>> grupos;
  for (std::size_t i = 0; i < n; ++i) {
    const std::string k = ConstantesJson(constantes(i)).dump();
    auto g = std::find_if(grupos.begin(), grupos.end(), [&](const auto& x) { return x.first == k; });
    if (g == grupos.end()) g = grupos.insert(grupos.end(), {k, {}});
    g->second.push_back(i);
  }
  const t_configuracion antes = Configuracion();
  try {
    for (const auto& [clave, indices] : grupos) {
      EstablecerConfiguracion(constantes(indices[0]));
      EnParalelo(indices.size(), hilos, seguir, [&](std::size_t k) { fn(indices[k]); });
    }
  } catch (...) {
    EstablecerConfiguracion(antes);
    throw;
  }
  EstablecerConfiguracion(antes);
}

int32_t Hilos(int32_t h) { return h > 0 ? h : static_cast<int32_t>(std::max(1u, std::thread::hardware_concurrency())); }

struct t_contexto {
  const t_campana& c;
  std::vector<t_ejecucion_campana> todas;
  std::vector<std::string> huellas_mapas;
  t_json constantes;
};

t_contexto Contexto(const t_campana& c) {
  CargarConfiguracion(c);
  t_contexto x{c, EjecucionesCampana(c), {}, ConstantesConfiguracion()};
  for (const std::string& m : c.mapas) x.huellas_mapas.push_back(Sha256Fichero(m));
  return x;
}

t_json Registro(const t_contexto& x, const t_ejecucion_campana& e) {
  const t_campana& c = x.c;
  return t_json{{"indice", e.indice},
                {"mapa", NombreMapa(c, e.mapa)},
                {"configuracion", c.configuraciones[e.configuracion].nombre},
                {"algoritmo", NombreAlgoritmo(c.configuraciones[e.configuracion].algoritmo)},
                {"semilla", e.semilla},
                {"carpeta", CarpetaEjecucion(c, e)},
                {"clave", ClaveEjecucion(c, e, x.huellas_mapas[e.mapa],
                                         ConstantesJson(c.configuraciones[e.configuracion].constantes))}};
}

// Records of runs already done in `carpeta`: those of its manifest and of its part files, by folder.
std::map<std::string, t_json> RegistrosGuardados(const std::string& carpeta) {
  std::map<std::string, t_json> r;
  std::vector<std::string> ficheros{carpeta + "/manifiesto.json"};
  std::error_code ec;
  for (const auto& f : fs::directory_iterator(carpeta + "/partes", ec))
    if (f.path().extension() == ".json") ficheros.push_back(f.path().string());
  for (const std::string& f : ficheros) {
    if (!ExisteFichero(f)) continue;
    const t_json j = t_json::parse(LeerFicheroTexto(f), nullptr, false);
    if (j.is_discarded() || !j.contains("ejecuciones") || !j["ejecuciones"].is_array()) continue;
    for (const t_json& e : j["ejecuciones"])
      if (e.is_object() && e.contains("carpeta") && e["carpeta"].is_string()) r[e["carpeta"].get<std::string>()] = e;
  }
  return r;
}

// True when the run's folder holds exactly the files of its record, unchanged, for the same run.
bool Vigente(const t_json& guardado, const t_json& registro, const std::string& carpeta) {
  if (!guardado.contains("clave") || guardado["clave"] != registro["clave"] || !guardado.contains("ficheros"))
    return false;
  if (!guardado.contains("segundos") || !guardado["segundos"].is_number()) return false;
  return fs::is_directory(carpeta) && HuellasCarpeta(carpeta) == guardado["ficheros"];
}

// One run in an empty folder of its own, written whole or not at all. False when it was cancelled.
// Runs compute in parallel but create their folders and files one at a time (`escritura`): the safe
// writer sets the process umask for a moment, which must not leak onto a folder another thread creates.
bool EjecutarUna(const t_campana& c, const t_ejecucion_campana& e, const std::string& salida,
                 const std::function<bool()>& seguir, std::mutex& escritura, t_json& registro) {
  const std::string carpeta = salida + "/" + CarpetaEjecucion(c, e);
  const std::string temporal = carpeta + ".tmp";
  {
    std::lock_guard<std::mutex> l(escritura);
    fs::remove_all(temporal);
    fs::create_directories(temporal);
  }
  auto st = std::make_unique<t_estado_KOLV>();
  auto st4 = std::make_unique<t_estado_KOLV4>();
  t_salida_diferida diferida;
  st->mensajes = st4->mensajes = &diferida;
  st->salida = st4->salida = &diferida;
  auto continuar = [&](int32_t) { return !seguir || seguir(); };
  st->continuar = st4->continuar = continuar;
  const t_configuracion_campana& conf = c.configuraciones[e.configuracion];
  std::optional<TrazaEjecucion> traza;
  if (conf.opciones.traza) traza.emplace(conf.algoritmo, *st, *st4);
  const auto t0 = std::chrono::steady_clock::now();
  EjecutarAlgoritmo(conf.algoritmo, ParametrosCampana(c, e), *st, *st4);
  const double segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  std::lock_guard<std::mutex> l(escritura);
  if (st->detenida || st4->detenida) {
    fs::remove_all(temporal);
    return false;
  }
  MensajesNulos nulos;
  diferida.Reproducir(nulos, temporal);
  if (traza) EscribirFicheroSeguro(temporal + "/" + FICHERO_TRAZA, traza->Texto());
  registro["segundos"] = std::round(segundos * 1000) / 1000;
  registro["ficheros"] = HuellasCarpeta(temporal);
  fs::remove_all(carpeta);
  fs::rename(temporal, carpeta);
  return true;
}

// Writes the reference files the given runs need (only when their bytes change); their hashes by name.
t_json EscribirReferencias(const t_campana& c, const std::vector<t_ejecucion_campana>& ejecuciones,
                           const std::string& salida, int32_t hilos, const std::function<bool()>& seguir) {
  std::mutex escritura;
  std::map<std::string, std::pair<std::size_t, std::size_t>> necesarias;
  for (const t_ejecucion_campana& e : ejecuciones)
    necesarias.emplace(FicheroReferencia(c, e.mapa, e.configuracion), std::make_pair(e.mapa, e.configuracion));
  std::vector<std::pair<std::string, std::pair<std::size_t, std::size_t>>> lista(necesarias.begin(), necesarias.end());
  fs::create_directories(salida + "/referencias");
  std::vector<std::string> huellas(lista.size());
  EnParaleloPorConstantes(
      lista.size(),
      [&](std::size_t i) -> const t_configuracion& { return c.configuraciones[lista[i].second.second].constantes; },
      hilos, seguir,
      [&](std::size_t i) {
        const std::string bytes = BytesReferencia(c, lista[i].second.first, lista[i].second.second);
        const std::string ruta = salida + "/" + lista[i].first;
        std::lock_guard<std::mutex> l(escritura);
        if (!ExisteFichero(ruta) || LeerFicheroTexto(ruta) != bytes) EscribirFicheroSeguro(ruta, bytes);
        huellas[i] = Sha256(bytes);
      });
  t_json r = t_json::object();
  for (std::size_t i = 0; i < lista.size(); ++i)
    if (!huellas[i].empty()) r[lista[i].first] = huellas[i];
  return r;
}

// The constants each configuration ran with.
t_json ConstantesPorConfiguracion(const t_campana& c) {
  t_json r = t_json::object();
  for (const t_configuracion_campana& conf : c.configuraciones) r[conf.nombre] = ConstantesJson(conf.constantes);
  return r;
}

t_json Cabecera(const t_campana& c, const t_opciones_campana& o, const std::string& inicio) {
  return t_json{{"version", o.version},         {"orden", o.orden},
                {"campana_fichero", c.fichero}, {"campana_sha256", Sha256(c.texto)},
                {"campana", c.texto},           {"constantes", ConstantesConfiguracion()},
                {"anfitrion", Anfitrion()},     {"inicio", inicio}};
}

// The whole campaign's files from the records of every run, in order.
void EscribirFinal(const t_contexto& x, const std::string& salida, t_json manifiesto,
                   const std::vector<t_json>& registros, const t_json& referencias, bool completa) {
  t_json ficheros = referencias;
  t_json ejecuciones = t_json::array();
  for (const t_json& r : registros) {
    if (r.is_null()) continue;
    ejecuciones.push_back(r);
    for (const auto& [nombre, huella] : r["ficheros"].items())
      ficheros[r["carpeta"].get<std::string>() + "/" + nombre] = huella;
  }
  if (completa) {
    const t_textos_resultados t = TextosResultados(x.c, x.todas, registros, salida);
    EscribirFicheroSeguro(salida + "/resultados.csv", t.resultados);
    EscribirFicheroSeguro(salida + "/tiempos.csv", t.tiempos);
    ficheros["resultados.csv"] = Sha256(t.resultados);
    ficheros["tiempos.csv"] = Sha256(t.tiempos);
  } else {
    // Tables of an earlier, complete pass would not describe these files any more.
    fs::remove(salida + "/resultados.csv");
    fs::remove(salida + "/tiempos.csv");
  }
  manifiesto["configuraciones"] = ConstantesPorConfiguracion(x.c);
  manifiesto["fin"] = Hora();
  manifiesto["completa"] = completa;
  manifiesto["ejecuciones"] = std::move(ejecuciones);
  manifiesto["ficheros"] = std::move(ficheros);
  EscribirFicheroSeguro(salida + "/manifiesto.json", manifiesto.dump(2) + "\n");
}

}  // namespace

t_fin_campana EjecutarCampana(const t_campana& c, const t_opciones_campana& o) {
  const std::string inicio = Hora();
  const t_contexto x = Contexto(c);
  const std::string& salida = c.salida;
  const int32_t hilos = Hilos(o.hilos);
  fs::create_directories(salida);
  const t_bloqueo_campana bloqueo(salida, o.parte, o.partes);

  std::vector<t_ejecucion_campana> mias;
  for (const t_ejecucion_campana& e : x.todas)
    if (EnParte(e, o.parte, o.partes) && (!o.filtro || o.filtro(e))) mias.push_back(e);

  const t_json referencias = EscribirReferencias(c, mias, salida, hilos, o.seguir);

  const auto guardados = o.rehacer ? std::map<std::string, t_json>{} : RegistrosGuardados(salida);
  std::vector<t_json> registros(x.todas.size());
  std::vector<t_ejecucion_campana> pendientes;
  for (const t_ejecucion_campana& e : mias) {
    t_json r = Registro(x, e);
    // What an interrupted process left half-written.
    fs::remove_all(salida + "/" + r["carpeta"].get<std::string>() + ".tmp");
    const auto g = guardados.find(r["carpeta"].get<std::string>());
    if (g != guardados.end() && Vigente(g->second, r, salida + "/" + r["carpeta"].get<std::string>())) {
      r["segundos"] = g->second["segundos"];
      r["ficheros"] = g->second["ficheros"];
      registros[std::size_t(e.indice)] = std::move(r);
    } else {
      pendientes.push_back(e);
    }
  }

  t_progreso_campana progreso(o.silencio, static_cast<int64_t>(mias.size()),
                              static_cast<int64_t>(mias.size() - pendientes.size()));
  std::mutex m, escritura;
  bool cancelada = false;
  std::exception_ptr error;
  try {
    EnParaleloPorConstantes(
        pendientes.size(),
        [&](std::size_t i) -> const t_configuracion& {
          return c.configuraciones[pendientes[i].configuracion].constantes;
        },
        hilos, o.seguir,
        [&](std::size_t i) {
          const t_ejecucion_campana& e = pendientes[i];
          t_json r = Registro(x, e);
          const bool hecha = EjecutarUna(c, e, salida, o.seguir, escritura, r);
          std::lock_guard<std::mutex> l(m);
          if (!hecha) {
            cancelada = true;
            return;
          }
          registros[std::size_t(e.indice)] = std::move(r);
          progreso.Terminada(c.configuraciones[e.configuracion].nombre, NombreMapa(c, e.mapa), e.semilla);
        });
  } catch (...) { error = std::current_exception(); }
  progreso.Fin();
  const bool completa = !error && !cancelada && std::all_of(mias.begin(), mias.end(), [&](const auto& e) {
    return !registros[std::size_t(e.indice)].is_null();
  });

  t_json manifiesto = Cabecera(c, o, inicio);
  if (o.partes > 0) {
    manifiesto["parte"] = o.parte;
    manifiesto["partes"] = o.partes;
    manifiesto["referencias"] = referencias;
    manifiesto["fin"] = Hora();
    manifiesto["completa"] = completa;
    t_json ejecuciones = t_json::array();
    for (const t_json& r : registros)
      if (!r.is_null()) ejecuciones.push_back(r);
    manifiesto["ejecuciones"] = std::move(ejecuciones);
    fs::create_directories(salida + "/partes");
    EscribirFicheroSeguro(
        salida + "/" + (o.nombre_parte.empty() ? NombreParte(o.parte, o.partes) : "partes/" + o.nombre_parte + ".json"),
        manifiesto.dump(2) + "\n");
  } else {
    EscribirFinal(x, salida, std::move(manifiesto), registros, referencias, completa);
  }
  if (error) std::rethrow_exception(error);
  return completa ? t_fin_campana::completa : t_fin_campana::interrumpida;
}

bool CampanaTerminada(const t_campana& c) {
  const std::string fichero = c.salida + "/manifiesto.json";
  if (!ExisteFichero(fichero)) return false;
  const t_json j = t_json::parse(LeerFicheroTexto(fichero), nullptr, false);
  if (j.is_discarded() || !j.is_object() || !j.contains("completa") || j["completa"] != true) return false;
  if (!j.contains("ejecuciones") || !j["ejecuciones"].is_array() || !j.contains("ficheros") ||
      !j["ficheros"].is_object())
    return false;
  const t_json& ficheros = j["ficheros"];
  if (!ficheros.contains("resultados.csv")) return false;
  // The runs' files are checked with their records below.
  for (const auto& [nombre, huella] : ficheros.items())
    if (nombre.rfind("ejecuciones/", 0) != 0 && (!huella.is_string() || !ExisteFichero(c.salida + "/" + nombre) ||
                                                 Sha256Fichero(c.salida + "/" + nombre) != huella))
      return false;
  const t_contexto x = Contexto(c);
  const t_json& guardadas = j["ejecuciones"];
  if (guardadas.size() != x.todas.size()) return false;
  for (const t_ejecucion_campana& e : x.todas) {
    const t_json r = Registro(x, e);
    const t_json& g = guardadas[std::size_t(e.indice)];
    if (!g.is_object()) return false;
    for (const auto& [clave, valor] : r.items())
      if (!g.contains(clave) || g[clave] != valor) return false;
    if (!Vigente(g, r, c.salida + "/" + r["carpeta"].get<std::string>())) return false;
    if (!ficheros.contains(FicheroReferencia(c, e.mapa, e.configuracion))) return false;
  }
  return true;
}

void UnirCampana(const t_campana& c, const std::vector<std::string>& carpetas_dadas, const t_opciones_campana& o) {
  const std::string inicio = Hora();
  const t_contexto x = Contexto(c);
  const std::string& salida = c.salida;
  const std::vector<std::string> carpetas = carpetas_dadas.empty() ? std::vector<std::string>{salida} : carpetas_dadas;
  const std::string huella_campana = Sha256(c.texto);
  fs::create_directories(salida);
  const t_bloqueo_campana bloqueo(salida, 0, 0);

  // Every run recorded by some part, with the folder that holds its files.
  std::map<std::string, std::pair<t_json, std::string>> hechas;
  t_json partes = t_json::array();
  for (const std::string& carpeta : carpetas) {
    std::vector<std::string> ficheros;
    std::error_code ec;
    for (const auto& f : fs::directory_iterator(carpeta + "/partes", ec))
      if (f.path().extension() == ".json") ficheros.push_back(f.path().string());
    std::sort(ficheros.begin(), ficheros.end());
    if (ficheros.empty()) throw ErrorES("No hay ninguna parte en \"" + carpeta + "/partes\"");
    for (const std::string& f : ficheros) {
      const t_json j = t_json::parse(LeerFicheroTexto(f), nullptr, false);
      if (j.is_discarded() || !j.is_object() || !j.contains("ejecuciones") || !j["ejecuciones"].is_array())
        throw ErrorES("\"" + f + "\" no es el fichero de una parte de campaña");
      if (j.value("campana_sha256", "") != huella_campana)
        throw ErrorES("\"" + f + "\" es de otra campaña (su fichero de campaña no es \"" + c.fichero +
                      "\" tal como está)");
      partes.push_back(t_json{{"fichero", f},
                              {"parte", j.value("parte", 0)},
                              {"partes", j.value("partes", 0)},
                              {"anfitrion", j.value("anfitrion", "")},
                              {"inicio", j.value("inicio", "")},
                              {"fin", j.value("fin", "")}});
      for (const t_json& e : j["ejecuciones"])
        if (e.is_object() && e.contains("carpeta") && e["carpeta"].is_string())
          hechas[e["carpeta"].get<std::string>()] = {e, carpeta};
    }
  }

  std::vector<t_json> registros(x.todas.size());
  std::vector<std::string> faltan;
  for (const t_ejecucion_campana& e : x.todas) {
    t_json r = Registro(x, e);
    const std::string rel = r["carpeta"].get<std::string>();
    const auto h = hechas.find(rel);
    if (h == hechas.end()) {
      faltan.push_back(rel);
      continue;
    }
    const t_json& g = h->second.first;
    if (!g.contains("clave") || g["clave"] != r["clave"])
      throw ErrorES("La ejecución " + rel + " de \"" + h->second.second +
                    "\" se hizo con otros parámetros, mapa o configuración");
    const std::string origen = h->second.second + "/" + rel;
    if (!g.contains("ficheros") || !fs::is_directory(origen) || HuellasCarpeta(origen) != g["ficheros"])
      throw ErrorES("Los ficheros de " + origen + " no coinciden con las huellas SHA-256 de su parte");
    if (fs::weakly_canonical(origen) != fs::weakly_canonical(salida + "/" + rel)) {
      fs::remove_all(salida + "/" + rel);
      fs::create_directories(salida + "/" + rel);
      fs::copy(origen, salida + "/" + rel, fs::copy_options::overwrite_existing | fs::copy_options::recursive);
    }
    r["segundos"] = g.value("segundos", 0.0);
    r["ficheros"] = g["ficheros"];
    registros[std::size_t(e.indice)] = std::move(r);
  }
  if (!faltan.empty()) {
    std::string lista;
    for (std::size_t i = 0; i < faltan.size() && i < 5; ++i) lista += "\n  " + faltan[i];
    if (faltan.size() > 5) lista += "\n  ...";
    throw ErrorES("Faltan " + std::to_string(faltan.size()) + " ejecuciones de la campaña:" + lista);
  }
  const t_json referencias = EscribirReferencias(c, x.todas, salida, Hilos(o.hilos), {});
  t_json manifiesto = Cabecera(c, o, inicio);
  manifiesto["partes_unidas"] = std::move(partes);
  EscribirFinal(x, salida, std::move(manifiesto), registros, referencias, true);
}
