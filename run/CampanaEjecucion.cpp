#include "run/CampanaEjecucion.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "analysis/CarpetaCampana.h"
#include "run/BloqueoCampana.h"
#include "run/CampanaPlan.h"
#include "run/CampanaProgreso.h"
#include "run/CampanaResultados.h"
#include "run/DiarioCampana.h"
#include "ants/Contexto.h"
#include "run/Ejecucion.h"
#include "run/EscenarioMapa.h"
#include "run/Hilos.h"
#include "model/Configuracion.h"
#include "model/Escenario.h"
#include "analysis/Exacto.h"
#include "model/Fichero.h"
#include "run/Huella.h"
#include "run/Traza.h"
#include "analysis/AnalisisCampana.h"
#include "model/Mensajes.h"
#include "ants/SalidaDiferida.h"
#include "ants/Soluciones.h"

namespace fs = std::filesystem;
namespace cc = carpeta_campana;

namespace {

// CPU time of the calling thread: a run's own cost, whatever else the machine runs beside it.
double SegundosCpuHilo() {
  timespec t{};
  if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t) != 0) return std::numeric_limits<double>::quiet_NaN();
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

class MensajesNulos : public IMensajes {
 public:
  void Mostrar(const std::string&) override {}
};

// UTC, so times from parts run on machines in different zones can be compared; the text takes 20
// characters, within the buffer of 32.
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

// Refuses, before anything is written, an output folder that is a system folder or that holds
// something else than a campaign's files: clearing half-written runs there would destroy them.
void ComprobarCarpetaSalida(const std::string& salida) {
  std::error_code ec;
  const fs::path real = fs::weakly_canonical(fs::absolute(salida, ec), ec);
  static const char* const kSistema[] = {"/",      "/bin",   "/boot", "/dev", "/etc",  "/home", "/lib",
                                         "/lib64", "/media", "/mnt",  "/opt", "/proc", "/root", "/run",
                                         "/sbin",  "/srv",   "/sys",  "/tmp", "/usr",  "/var"};
  const char* casa = std::getenv("HOME");
  for (const char* d : kSistema)
    if (real == fs::path(d))
      throw ErrorES("La carpeta de salida \"" + salida +
                    "\" es una carpeta del sistema: elija otra en [Campaña] salida");
  if (casa && *casa && real == fs::weakly_canonical(casa, ec))
    throw ErrorES("La carpeta de salida \"" + salida + "\" es la carpeta personal: elija otra en [Campaña] salida");
  if (!fs::is_directory(salida, ec) || fs::is_empty(salida, ec)) return;
  for (const char* propio : {cc::MANIFIESTO, cc::DIARIO, cc::PARTES, cc::EJECUCIONES, cc::REFERENCIAS, ".en-curso"})
    if (fs::exists(fs::symlink_status(salida + "/" + propio, ec))) return;
  throw ErrorES("La carpeta de salida \"" + salida +
                "\" no está vacía y no es la de una campaña: elija otra en [Campaña] salida o vacíela");
}

// Every map read and checked before any run, each fault naming its map.
void ComprobarMapas(const t_campana& c) {
  for (const std::string& m : c.mapas) {
    try {
      t_escenario e;
      MarcarExtremosIndefinidos(e);
      LeerMapa(m, e);
      const std::string motivo = MotivoRechazoMapa(e);
      if (!motivo.empty()) throw ErrorES(motivo);
    } catch (const ErrorES& e) {
      const std::string texto = e.what();
      // Reader messages already name the file.
      throw ErrorES(texto.find(m) != std::string::npos ? texto : "El mapa \"" + m + "\": " + texto);
    }
  }
}

// The hashes of the files of a folder, by name; empty when it does not exist.
t_json HuellasCarpeta(const std::string& carpeta) {
  // Only regular files directly in the folder count. Directory order is unspecified, so the names
  // are sorted first.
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
std::string BytesReferencia(const t_campana& c, const t_configuracion& k, std::size_t mapa, std::size_t conf) {
  const t_parametros_ejecucion p = ParametrosEjecucion(c.configuraciones[conf].opciones, k, c.mapas[mapa], "", 0);
  const std::optional<t_escenario> e = EscenarioDeMapa(k, c.mapas[mapa], p.radio_zvo, p.enemigos_conocidos);
  if (!e) throw ErrorES(c.mapas[mapa] + ": " + TEXTO_SIN_EXTREMOS);
  try {
    return BytesSoluciones(FrenteExacto(*e, p.salud_unidad, p.recursos_unidad), 0.0f);
  } catch (const ExactoNoAplicable& e) { throw ExactoNoAplicable(c.mapas[mapa] + ": " + e.what()); }
}

// Runs fn(i) for i in 0..n-1 on the pool while seguir() holds; the first failure stops the rest and
// is thrown once every thread is done.
void EnParalelo(std::size_t n, int32_t hilos, const std::function<bool()>& seguir,
                const std::function<void(std::size_t)>& fn) {
  t_reparto reparto(n, hilos, [&](std::size_t i) {
    if (seguir && !seguir()) return false;
    fn(i);
    return true;
  });
  reparto.Esperar();
}

struct t_contexto {
  const t_campana& c;
  t_configuracion configuracion;
  std::vector<t_ejecucion_campana> todas;
  std::vector<std::string> huellas_mapas;
  t_json constantes;
  // The record of each map × configuration, seed aside: a run's record is a copy with its seed.
  std::vector<t_json> bases;
};

t_json RegistroCompleto(const t_campana& c, const t_configuracion& k, const t_ejecucion_campana& e,
                        const std::vector<std::string>& huellas, const t_json& constantes) {
  return t_json{{"indice", e.indice},
                {"mapa", NombreMapa(c, e.mapa)},
                {"configuracion", c.configuraciones[e.configuracion].nombre},
                {"algoritmo", NombreAlgoritmo(c.configuraciones[e.configuracion].algoritmo)},
                {"semilla", e.semilla},
                {"carpeta", CarpetaEjecucion(c, e)},
                {"clave", ClaveEjecucion(c, k, e, huellas[e.mapa], constantes)}};
}

t_contexto Contexto(const t_campana& c) {
  // The reader's verdict on a folder, a device or a FIFO first: the configuration reader would
  // take them for an empty file.
  if (!c.config.empty()) LeerFicheroTexto(c.config);
  const t_configuracion k = LeerFicheroConfiguracion(c.config.empty() ? RutaConfiguracionPrograma() : c.config);
  t_contexto x{c, k, EjecucionesCampana(c), {}, ConstantesConfiguracion(k), {}};
  for (const std::string& m : c.mapas) x.huellas_mapas.push_back(Sha256Fichero(m));
  ComprobarMapas(c);
  for (std::size_t m = 0; m < c.mapas.size(); ++m)
    for (std::size_t f = 0; f < c.configuraciones.size(); ++f)
      x.bases.push_back(RegistroCompleto(c, c.configuraciones[f].constantes, {0, m, f, 0}, x.huellas_mapas,
                                         ConstantesConfiguracion(c.configuraciones[f].constantes)));
  return x;
}

t_json Registro(const t_contexto& x, const t_ejecucion_campana& e) {
  t_json r = x.bases[e.mapa * x.c.configuraciones.size() + e.configuracion];
  r["indice"] = e.indice;
  r["semilla"] = e.semilla;
  r["carpeta"] = CarpetaEjecucion(x.c, e);
  r["clave"]["semilla"] = e.semilla;
  return r;
}

// Appends to an object a key known to be new: the ordered object's own insert searches every key
// first, which made the manifest of a large campaign quadratic to write.
void AnadirNueva(t_json& objeto, std::string clave, const t_json& valor) {
  using t_base = std::vector<std::pair<const std::string, t_json>>;
  static_cast<t_base&>(objeto.get_ref<t_json::object_t&>()).emplace_back(std::move(clave), valor);
}

// A manifest or part file without its table of every file's hash, which the runs' records repeat
// and whose ordered object would take quadratic time to read back.
t_json SinFicheros(const std::string& texto) {
  return t_json::parse(
      texto,
      [](int profundidad, t_json::parse_event_t evento, t_json& leido) {
        return !(evento == t_json::parse_event_t::key && profundidad == 1 && leido == "ficheros");
      },
      false);
}

// Records of runs already done in `carpeta`: those of its manifest, of its part files and of the
// journals of passes that did not end, by folder; the latest wins.
std::map<std::string, t_json> RegistrosGuardados(const std::string& carpeta, std::vector<std::string>& avisos) {
  std::map<std::string, t_json> r;
  std::vector<std::string> ficheros{carpeta + "/" + cc::MANIFIESTO}, diarios{carpeta + "/" + cc::DIARIO};
  std::error_code ec;
  for (const auto& f : fs::directory_iterator(carpeta + "/" + cc::PARTES, ec)) {
    const std::string n = f.path().filename().string();
    if (n.size() > 14 && n.compare(n.size() - 14, 14, ".diario.jsonl") == 0)
      diarios.push_back(f.path().string());
    else if (f.path().extension() == ".json")
      ficheros.push_back(f.path().string());
  }
  std::sort(ficheros.begin() + 1, ficheros.end());
  std::sort(diarios.begin() + 1, diarios.end());
  auto anadir = [&](const t_json& e) {
    if (e.is_object() && e.contains("carpeta") && e["carpeta"].is_string()) r[e["carpeta"].get<std::string>()] = e;
  };
  for (const std::string& f : ficheros) {
    if (!fs::exists(fs::symlink_status(f))) continue;
    std::string texto;
    try {
      texto = LeerFicheroTexto(f);
    } catch (const ErrorES& e) {
      avisos.push_back(std::string(e.what()) + ": sus ejecuciones se rehacen");
      continue;
    }
    const t_json j = SinFicheros(texto);
    if (j.is_discarded() || !j.is_object() || !j.contains("ejecuciones") || !j["ejecuciones"].is_array()) {
      avisos.push_back("\"" + f + "\" está dañado: se rehacen las ejecuciones que no estén en un diario");
      continue;
    }
    for (const t_json& e : j["ejecuciones"]) anadir(e);
  }
  for (const std::string& d : diarios)
    for (const t_json& e : LeerDiario(d)) anadir(e);
  return r;
}

// True when the run's folder holds exactly the files of its record, unchanged, for the same run.
bool Vigente(const t_json& guardado, const t_json& registro, const std::string& carpeta) {
  // The key is compared before any file is hashed, the cheap test first. Hash objects must be
  // equal as a whole, so a missing, extra or altered file fails.
  if (!guardado.contains("clave") || guardado["clave"] != registro["clave"] || !guardado.contains("ficheros"))
    return false;
  if (!guardado.contains("segundos") || !guardado["segundos"].is_number()) return false;
  return fs::is_directory(carpeta) && HuellasCarpeta(carpeta) == guardado["ficheros"];
}

// One run in an empty folder of its own, written whole or not at all. False when it was cancelled.
// Runs write their folders side by side: nothing but this run touches its temporary folder, and its
// files are made durable by the journal's sync, not one by one.
bool EjecutarUna(const t_campana& c, const t_configuracion& k, const t_ejecucion_campana& e, const std::string& salida,
                 const std::function<bool()>& seguir, t_json& registro) {
  const std::string carpeta = salida + "/" + CarpetaEjecucion(c, e);
  const std::string temporal = carpeta + cc::TEMPORAL;
  fs::remove_all(temporal);
  // Its parents were made before the runs: an output folder deleted under the campaign is not
  // made again here, piece by piece.
  std::error_code ec;
  if (!fs::create_directory(temporal, ec))
    throw ErrorES("No se puede crear la carpeta \"" + temporal + "\": " + MotivoErrno(ec ? ec.value() : EEXIST));
  t_salida_diferida diferida;
  const t_configuracion_campana& conf = c.configuraciones[e.configuracion];
  // Each run of a campaign starts from nothing left by another.
  t_ejecucion x(conf.algoritmo, k, t_legado{}, diferida);
  x.Contexto().salida = &diferida;
  x.Contexto().continuar = [&](int32_t) { return !seguir || seguir(); };
  std::optional<TrazaEjecucion> traza;
  if (conf.opciones.traza) traza.emplace(conf.algoritmo, x.Kolv(), x.Kolv4());
  const auto t0 = std::chrono::steady_clock::now();
  const double cpu0 = SegundosCpuHilo();
  x.Ejecutar(ParametrosCampana(c, k, e));
  const double segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  const double segundos_cpu = SegundosCpuHilo() - cpu0;
  if (x.Detenida()) {
    fs::remove_all(temporal);
    return false;
  }
  MensajesNulos nulos;
  diferida.Reproducir(nulos, temporal, true);
  if (traza) EscribirFicheroNuevo(temporal + "/" + FICHERO_TRAZA, traza->Texto());
  registro["segundos"] = std::round(segundos * 1000) / 1000;
  registro["segundos_cpu"] = std::round(segundos_cpu * 1000) / 1000;
  registro["ficheros"] = HuellasCarpeta(temporal);
  fs::remove_all(carpeta);
  fs::rename(temporal, carpeta);
  return true;
}

// Writes the reference files the given runs need (only when their bytes change); their hashes by name.
// `todas`: these are the whole campaign's runs, and a reference none of them needs (left by an
// earlier version of the campaign file) is removed, so that what the folder holds is what it uses.
t_json EscribirReferencias(const t_campana& c, const std::vector<t_ejecucion_campana>& ejecuciones,
                           const std::string& salida, int32_t hilos, const std::function<bool()>& seguir, bool todas) {
  std::mutex escritura;
  std::map<std::string, std::pair<std::size_t, std::size_t>> necesarias;
  for (const t_ejecucion_campana& e : ejecuciones)
    necesarias.emplace(FicheroReferencia(c, e.mapa, e.configuracion), std::make_pair(e.mapa, e.configuracion));
  std::vector<std::pair<std::string, std::pair<std::size_t, std::size_t>>> lista(necesarias.begin(), necesarias.end());
  fs::create_directories(salida + "/" + cc::REFERENCIAS);
  if (todas) {
    std::error_code ec;
    for (const auto& f : fs::directory_iterator(salida + "/" + cc::REFERENCIAS, ec)) {
      const std::string n = std::string(cc::REFERENCIAS) + "/" + f.path().filename().string();
      if (n.size() > 11 && n.compare(n.size() - 11, 11, ".exacto.sol") == 0 && !necesarias.count(n))
        fs::remove(f.path(), ec);
    }
  }
  std::vector<std::string> huellas(lista.size());
  EnParalelo(lista.size(), hilos, seguir, [&](std::size_t i) {
    const auto [mapa, conf] = lista[i].second;
    const std::string bytes = BytesReferencia(c, c.configuraciones[conf].constantes, mapa, conf);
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
  for (const t_configuracion_campana& conf : c.configuraciones)
    r[conf.nombre] = ConstantesConfiguracion(conf.constantes);
  return r;
}

t_json Cabecera(const t_contexto& x, const t_opciones_campana& o, const std::string& inicio) {
  const t_campana& c = x.c;
  return t_json{{"version", o.version},         {"orden", o.orden},
                {"campana_fichero", c.fichero}, {"campana_sha256", Sha256(c.texto)},
                {"campana", c.texto},           {"constantes", x.constantes},
                {"anfitrion", Anfitrion()},     {"inicio", inicio}};
}

// The decimal separator a record was written with, when it is not the one this process writes
// with and nothing else tells them apart; empty otherwise.
std::string SeparadorDe(const t_json& guardado, const t_json& registro) {
  if (!guardado.contains("clave") || !guardado["clave"].is_object()) return {};
  t_json clave = guardado["clave"];
  const std::string suyo =
      clave.contains("decimal") && clave["decimal"].is_string() ? clave["decimal"].get<std::string>() : ".";
  const std::string mio = SeparadorDecimal();
  if (suyo == mio) return {};
  clave.erase("decimal");
  if (mio != ".") clave["decimal"] = mio;
  return clave == registro["clave"] ? suyo : std::string();
}

ErrorES ErrorSeparador(const std::string& salida, const std::string& suyo) {
  const auto nombre = [](const std::string& d) {
    return d == "." ? "el punto (\".\")" : d == "," ? "la coma (\",\")" : "\"" + d + "\"";
  };
  return ErrorES("Las ejecuciones hechas en \"" + salida + "\" escriben los decimales con " + nombre(suyo) +
                 " y este proceso los escribiría con " + nombre(SeparadorDecimal()) +
                 ": ejecute la campaña con el idioma de entonces (LC_ALL o LC_NUMERIC) o con --rehacer");
}

// Drops the records whose run folder no longer holds the files they list (deleted or changed
// under the running campaign); what is wrong with each, for the message. A signal stops the check
// (its files are hashed): `detenida` says so, and what is left stays unchecked.
std::vector<std::string> DescartarAlterados(std::vector<t_json>& registros, const std::string& salida,
                                            const std::function<bool()>& seguir, bool& detenida) {
  std::vector<std::string> alterados;
  detenida = false;
  for (t_json& r : registros) {
    if (r.is_null()) continue;
    if (seguir && !seguir()) {
      detenida = true;
      break;
    }
    const std::string carpeta = r["carpeta"].get<std::string>();
    if (!fs::is_directory(salida + "/" + carpeta))
      alterados.push_back(carpeta + ": su carpeta ya no existe");
    else if (HuellasCarpeta(salida + "/" + carpeta) != r["ficheros"])
      alterados.push_back(carpeta + ": sus ficheros han cambiado o faltan");
    else
      continue;
    r = nullptr;
  }
  return alterados;
}

ErrorES ErrorAlterados(const std::vector<std::string>& alterados) {
  std::string lista;
  for (std::size_t i = 0; i < alterados.size() && i < 10; ++i) lista += "\n  " + alterados[i];
  if (alterados.size() > 10) lista += "\n  ... y " + std::to_string(alterados.size() - 10) + " más";
  return ErrorES(std::to_string(alterados.size()) +
                 " ejecuciones terminadas ya no tienen sus ficheros; no se escriben las tablas y se rehacen al "
                 "ejecutar la campaña de nuevo:" +
                 lista);
}

// The whole campaign's files from the records of every run, in order. Complete, every run's files
// are checked first: a run whose files are gone is an error, never a row of the tables. Returns
// whether it wrote the campaign complete.
bool EscribirFinal(const t_contexto& x, const std::string& salida, t_json manifiesto, std::vector<t_json> registros,
                   const t_json& referencias, bool completa, const std::function<bool()>& seguir) {
  std::vector<std::string> alterados;
  if (completa) {
    bool detenida = false;
    alterados = DescartarAlterados(registros, salida, seguir, detenida);
    completa = alterados.empty() && !detenida;
  }
  t_json ficheros = referencias;
  t_json ejecuciones = t_json::array();
  for (const t_json& r : registros) {
    if (r.is_null()) continue;
    ejecuciones.push_back(r);
    for (const auto& [nombre, huella] : r["ficheros"].items())
      AnadirNueva(ficheros, r["carpeta"].get<std::string>() + "/" + nombre, huella);
  }
  const std::string resultados = salida + "/" + cc::RESULTADOS, tiempos = salida + "/" + cc::TIEMPOS;
  // Tables of an earlier, complete pass would not describe these files any more.
  auto sin_tablas = [&] {
    std::error_code ec;
    fs::remove(resultados, ec);
    fs::remove(tiempos, ec);
  };
  manifiesto["configuraciones"] = ConstantesPorConfiguracion(x.c);
  manifiesto["fin"] = Hora();
  manifiesto["completa"] = completa;
  manifiesto["ejecuciones"] = std::move(ejecuciones);
  try {
    if (completa) {
      const t_textos_resultados t = TextosResultados(x.c, x.todas, registros, salida);
      EscribirFicheroSeguro(resultados, t.resultados);
      EscribirFicheroSeguro(tiempos, t.tiempos);
      ficheros[cc::RESULTADOS] = Sha256(t.resultados);
      ficheros[cc::TIEMPOS] = Sha256(t.tiempos);
    } else {
      sin_tablas();
    }
    manifiesto["ficheros"] = std::move(ficheros);
    EscribirFicheroSeguro(salida + "/" + cc::MANIFIESTO, manifiesto.dump(2) + "\n");
  } catch (...) {
    // Tables beside a manifest that does not vouch for them would pass for the campaign's.
    sin_tablas();
    throw;
  }
  if (!alterados.empty()) throw ErrorAlterados(alterados);
  return completa;
}

// A part's name: "k-de-n", or the name a race gives each batch of its runs.
std::string NombreDeParte(const t_opciones_campana& o) {
  return o.nombre_parte.empty() ? cc::NombreParte(o.parte, o.partes) : o.nombre_parte;
}

// The file of a part, from the records of its runs; whether it wrote the part complete.
bool EscribirParte(const std::string& salida, const t_opciones_campana& o, t_json manifiesto,
                   std::vector<t_json> registros, const t_json& referencias, bool completa) {
  std::vector<std::string> alterados;
  if (completa) {
    bool detenida = false;
    alterados = DescartarAlterados(registros, salida, o.seguir, detenida);
    completa = alterados.empty() && !detenida;
  }
  manifiesto["parte"] = o.parte;
  manifiesto["partes"] = o.partes;
  manifiesto["referencias"] = referencias;
  manifiesto["fin"] = Hora();
  manifiesto["completa"] = completa;
  t_json ejecuciones = t_json::array();
  for (const t_json& r : registros)
    if (!r.is_null()) ejecuciones.push_back(r);
  manifiesto["ejecuciones"] = std::move(ejecuciones);
  fs::create_directories(salida + "/" + cc::PARTES);
  EscribirFicheroSeguro(salida + "/" + cc::FicheroParte(NombreDeParte(o)), manifiesto.dump(2) + "\n");
  if (!alterados.empty()) throw ErrorAlterados(alterados);
  return completa;
}

}  // namespace

t_fin_campana EjecutarCampana(const t_campana& c, const t_opciones_campana& o) {
  const std::string inicio = Hora();
  const t_contexto x = Contexto(c);
  const std::string& salida = c.salida;
  const int32_t hilos = HilosEfectivos(o.hilos);
  ComprobarCarpetaSalida(salida);
  fs::create_directories(salida);
  const t_bloqueo_campana bloqueo(salida, o.parte, o.partes);

  std::vector<t_ejecucion_campana> mias;
  for (const t_ejecucion_campana& e : x.todas)
    if (EnParte(e, o.parte, o.partes) && (!o.filtro || o.filtro(e))) mias.push_back(e);

  const t_json referencias = EscribirReferencias(c, mias, salida, hilos, o.seguir, o.partes <= 0);

  std::vector<std::string> avisos;
  const auto guardados = o.rehacer ? std::map<std::string, t_json>{} : RegistrosGuardados(salida, avisos);
  for (const std::string& a : avisos) std::fprintf(stderr, "kolv: %s\n", a.c_str());
  std::vector<t_json> registros(x.todas.size());
  std::vector<t_ejecucion_campana> pendientes;
  // A large plan is checked against the folder run by run (their files hashed): it shows how far
  // it got every second, and a signal stops it at once.
  auto aviso = std::chrono::steady_clock::now() + std::chrono::seconds(1);
  std::string otro_separador;
  for (const t_ejecucion_campana& e : mias) {
    if (o.seguir && !o.seguir()) return t_fin_campana::interrumpida;
    if (!o.silencio && std::chrono::steady_clock::now() >= aviso) {
      std::fprintf(stderr, "Comprobando lo ya hecho: %lld de %zu ejecuciones\n",
                   static_cast<long long>(&e - mias.data()), mias.size());
      aviso += std::chrono::seconds(1);
    }
    t_json r = Registro(x, e);
    // What an interrupted process left half-written.
    fs::remove_all(salida + "/" + r["carpeta"].get<std::string>() + cc::TEMPORAL);
    const auto g = guardados.find(r["carpeta"].get<std::string>());
    if (g != guardados.end() && Vigente(g->second, r, salida + "/" + r["carpeta"].get<std::string>())) {
      r["segundos"] = g->second["segundos"];
      if (g->second.contains("segundos_cpu")) r["segundos_cpu"] = g->second["segundos_cpu"];
      r["ficheros"] = g->second["ficheros"];
      registros[std::size_t(e.indice)] = std::move(r);
    } else {
      if (g != guardados.end() && !SeparadorDe(g->second, r).empty()) otro_separador = SeparadorDe(g->second, r);
      pendientes.push_back(e);
    }
  }

  if (!otro_separador.empty()) throw ErrorSeparador(salida, otro_separador);
  const std::string diario = salida + "/" + (o.partes > 0 ? cc::DiarioParte(NombreDeParte(o)) : cc::DIARIO);
  auto escribir = [&](bool completa) {
    if (o.partes > 0) return EscribirParte(salida, o, Cabecera(x, o, inicio), registros, referencias, completa);
    return EscribirFinal(x, salida, Cabecera(x, o, inicio), registros, referencias, completa, o.seguir);
  };
  if (!pendientes.empty()) {
    // A pass that changes results: first the old tables go and the manifest says it is incomplete,
    // holding what is still valid, so the journal starts empty.
    escribir(false);
    std::error_code ec;
    fs::remove(diario, ec);
  }

  {
    std::set<std::pair<std::size_t, std::size_t>> hechas;
    for (const t_ejecucion_campana& e : pendientes)
      if (hechas.emplace(e.mapa, e.configuracion).second)
        fs::create_directories(fs::path(salida + "/" + CarpetaEjecucion(c, e)).parent_path());
  }
  t_progreso_campana progreso(o.silencio, static_cast<int64_t>(mias.size()),
                              static_cast<int64_t>(mias.size() - pendientes.size()));
  std::mutex m;
  bool cancelada = false;
  std::exception_ptr error;
  int64_t hechas = static_cast<int64_t>(mias.size() - pendientes.size());
  if (o.avance) o.avance(hechas, static_cast<int64_t>(mias.size()));
  {
    std::optional<t_diario_campana> d;
    if (!pendientes.empty()) d.emplace(diario);
    try {
      EnParalelo(pendientes.size(), hilos, o.seguir, [&](std::size_t i) {
        const t_ejecucion_campana& e = pendientes[i];
        t_json r = Registro(x, e);
        const bool hecha = EjecutarUna(c, c.configuraciones[e.configuracion].constantes, e, salida, o.seguir, r);
        if (hecha) d->Anotar(r);
        std::lock_guard<std::mutex> l(m);
        if (!hecha) {
          cancelada = true;
          return;
        }
        registros[std::size_t(e.indice)] = std::move(r);
        progreso.Terminada(c.configuraciones[e.configuracion].nombre, NombreMapa(c, e.mapa), e.semilla);
        if (o.avance) o.avance(++hechas, static_cast<int64_t>(mias.size()));
      });
      if (d) d->Sincronizar();
    } catch (...) { error = std::current_exception(); }
  }
  progreso.Fin();
  const bool completa = !error && !cancelada && std::all_of(mias.begin(), mias.end(), [&](const auto& e) {
    return !registros[std::size_t(e.indice)].is_null();
  });
  if (error && !fs::is_directory(salida)) {
    // Every run fails then, each with a path inside it: what happened is said once.
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& e) {
      throw ErrorES("La carpeta de salida \"" + salida + "\" ha desaparecido mientras la campaña corría (" + e.what() +
                    ")");
    }
  }
  bool escrita = false;
  try {
    escrita = escribir(completa);
  } catch (...) {
    // The failure that stopped the runs is the one to tell; the journal keeps what they did.
    if (!error) throw;
  }
  if (error) std::rethrow_exception(error);
  // Folded into the file just written.
  std::error_code ec;
  fs::remove(diario, ec);
  return escrita ? t_fin_campana::completa : t_fin_campana::interrumpida;
}

bool CampanaTerminada(const t_campana& c) {
  const std::string fichero = c.salida + "/" + cc::MANIFIESTO;
  if (!ExisteFichero(fichero)) return false;
  const std::string texto = LeerFicheroTexto(fichero);
  // The table of every file's hash into a sorted map: lookups in the ordered object are linear.
  const nlohmann::json todo = nlohmann::json::parse(texto, nullptr, false);
  if (todo.is_discarded() || !todo.is_object() || !todo.contains("completa") || todo["completa"] != true) return false;
  if (!todo.contains("ejecuciones") || !todo["ejecuciones"].is_array() || !todo.contains("ficheros") ||
      !todo["ficheros"].is_object())
    return false;
  const nlohmann::json& ficheros = todo["ficheros"];
  if (!ficheros.contains(cc::RESULTADOS)) return false;
  // The runs' files are checked with their records below.
  for (const auto& [nombre, huella] : ficheros.items())
    if (nombre.rfind("ejecuciones/", 0) != 0 && (!huella.is_string() || !ExisteFichero(c.salida + "/" + nombre) ||
                                                 Sha256Fichero(c.salida + "/" + nombre) != huella))
      return false;
  const t_contexto x = Contexto(c);
  const t_json j = SinFicheros(texto);
  if (!j.is_object() || !j.contains("ejecuciones") || !j["ejecuciones"].is_array()) return false;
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

namespace {

// Where a merged run comes from: its record, the folder that holds it, and the part that made it.
struct t_hecha {
  t_json registro;
  std::string carpeta;
  std::string parte;  // "K/N en ANFITRIÓN", for messages
};

// Why a part's record of a run does not stand for this run, in words; empty when it does.
std::string MotivoDistinta(const t_json& g, const t_json& r, const t_hecha& h, const t_campana& c,
                           const t_ejecucion_campana& e) {
  if (!g.contains("clave") || !g["clave"].is_object()) return "su registro no tiene clave";
  if (g["clave"] == r["clave"]) return {};
  const std::string de =
      "La ejecución " + r["carpeta"].get<std::string>() + " (parte " + h.parte + ", en \"" + h.carpeta + "\") ";
  t_json clave = g["clave"];
  if (clave.value("mapa_sha256", "") != r["clave"]["mapa_sha256"]) {
    clave["mapa_sha256"] = r["clave"]["mapa_sha256"];
    if (clave == r["clave"])
      return de + "se hizo con otra copia del mapa: la suya no es igual que \"" + c.mapas[e.mapa] + "\"";
  }
  if (!SeparadorDe(g, r).empty())
    return de + "escribe los decimales con \"" + SeparadorDe(g, r) + "\" y este proceso con \"" + SeparadorDecimal() +
           "\": una con el idioma de la otra (LC_ALL o LC_NUMERIC)";
  return de + "se hizo con otros parámetros, mapa o configuración";
}

// The parts that the missing runs belong to, and the commands that run just those.
std::string PartesQueFaltan(const t_campana& c, const std::vector<t_ejecucion_campana>& faltan,
                            const std::set<int32_t>& repartos) {
  if (repartos.size() != 1 || *repartos.begin() <= 0) return {};
  const int32_t n = *repartos.begin();
  std::set<int32_t> partes;
  for (const t_ejecucion_campana& e : faltan) partes.insert(int32_t(e.indice % n) + 1);
  std::string t = "\nSon de las partes";
  for (const int32_t k : partes) t += " " + std::to_string(k) + "/" + std::to_string(n);
  t += "; se hacen solo ellas con:";
  for (const int32_t k : partes)
    t += "\n  kolv campana " + c.fichero + " --parte " + std::to_string(k) + "/" + std::to_string(n);
  return t;
}

}  // namespace

void UnirCampana(const t_campana& c, const std::vector<std::string>& carpetas_dadas, const t_opciones_campana& o) {
  const std::string inicio = Hora();
  const t_contexto x = Contexto(c);
  const std::string& salida = c.salida;
  const std::vector<std::string> carpetas = carpetas_dadas.empty() ? std::vector<std::string>{salida} : carpetas_dadas;
  const std::string huella_campana = Sha256(c.texto);
  ComprobarCarpetaSalida(salida);
  fs::create_directories(salida);
  const t_bloqueo_campana bloqueo(salida, 0, 0);
  const auto seguir = [&] {
    if (o.seguir && !o.seguir()) throw ErrorES("Unión interrumpida: no se ha escrito nada de la campaña entera");
  };

  // Every run recorded by some part, with the folder that holds its files.
  std::map<std::string, t_hecha> hechas;
  std::set<int32_t> repartos;
  t_json partes = t_json::array();
  for (const std::string& carpeta : carpetas) {
    std::vector<std::string> ficheros;
    std::error_code ec;
    for (const auto& f : fs::directory_iterator(carpeta + "/" + cc::PARTES, ec))
      if (f.path().extension() == ".json") ficheros.push_back(f.path().string());
    std::sort(ficheros.begin(), ficheros.end());
    if (ficheros.empty()) throw ErrorES("No hay ninguna parte en \"" + carpeta + "/" + cc::PARTES + "\"");
    for (const std::string& f : ficheros) {
      seguir();
      const t_json j = SinFicheros(LeerFicheroTexto(f));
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
      repartos.insert(j.value("partes", 0));
      const std::string parte = std::to_string(j.value("parte", 0)) + "/" + std::to_string(j.value("partes", 0)) +
                                " en " + j.value("anfitrion", "?");
      for (const t_json& e : j["ejecuciones"])
        if (e.is_object() && e.contains("carpeta") && e["carpeta"].is_string())
          hechas[e["carpeta"].get<std::string>()] = {e, carpeta, parte};
    }
  }

  std::vector<t_json> registros(x.todas.size());
  std::vector<t_ejecucion_campana> faltan;
  for (const t_ejecucion_campana& e : x.todas) {
    seguir();
    t_json r = Registro(x, e);
    const std::string rel = r["carpeta"].get<std::string>();
    const auto h = hechas.find(rel);
    if (h == hechas.end()) {
      faltan.push_back(e);
      continue;
    }
    const t_json& g = h->second.registro;
    if (const std::string motivo = MotivoDistinta(g, r, h->second, c, e); !motivo.empty()) throw ErrorES(motivo);
    const std::string origen = h->second.carpeta + "/" + rel;
    if (!g.contains("ficheros") || !fs::is_directory(origen) || HuellasCarpeta(origen) != g["ficheros"])
      throw ErrorES("Los ficheros de " + origen + " no coinciden con las huellas SHA-256 de su parte (" +
                    h->second.parte + ")");
    if (fs::weakly_canonical(origen) != fs::weakly_canonical(salida + "/" + rel)) {
      fs::remove_all(salida + "/" + rel);
      fs::create_directories(salida + "/" + rel);
      fs::copy(origen, salida + "/" + rel, fs::copy_options::overwrite_existing | fs::copy_options::recursive);
    }
    r["segundos"] = g.value("segundos", 0.0);
    if (g.contains("segundos_cpu")) r["segundos_cpu"] = g["segundos_cpu"];
    r["ficheros"] = g["ficheros"];
    registros[std::size_t(e.indice)] = std::move(r);
  }
  if (!faltan.empty()) {
    std::string lista;
    for (std::size_t i = 0; i < faltan.size() && i < 5; ++i) lista += "\n  " + CarpetaEjecucion(c, faltan[i]);
    if (faltan.size() > 5) lista += "\n  ...";
    throw ErrorES("Faltan " + std::to_string(faltan.size()) + " ejecuciones de la campaña:" + lista +
                  PartesQueFaltan(c, faltan, repartos));
  }
  // Folders of runs that were being written where the parts ran, brought back with the rest: no
  // part runs in this folder now (the merge holds it alone), so none is anyone's work.
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(salida + "/" + cc::EJECUCIONES, ec);
       it != fs::recursive_directory_iterator(); it.increment(ec)) {
    if (it.depth() == 2 && it->is_directory(ec)) {
      const std::string n = it->path().filename().string();
      if (n.size() > 4 && n.compare(n.size() - 4, 4, cc::TEMPORAL) == 0) {
        fs::remove_all(it->path(), ec);
        it.disable_recursion_pending();
      }
    }
    if (it.depth() >= 2) it.disable_recursion_pending();
  }
  const t_json referencias = EscribirReferencias(c, x.todas, salida, HilosEfectivos(o.hilos), o.seguir, true);
  seguir();
  t_json manifiesto = Cabecera(x, o, inicio);
  manifiesto["partes_unidas"] = std::move(partes);
  if (!EscribirFinal(x, salida, std::move(manifiesto), registros, referencias, true, o.seguir))
    throw ErrorES("Unión interrumpida: el manifiesto de \"" + salida + "\" dice que la campaña está incompleta");
}

std::vector<std::string> ComprobarCampana(const t_campana& c, int64_t& ejecuciones, int64_t& ficheros_vistos) {
  std::vector<std::string> faltas;
  ejecuciones = ficheros_vistos = 0;
  const std::string fichero = c.salida + "/" + cc::MANIFIESTO;
  if (!fs::exists(fs::symlink_status(fichero)))
    return {"no hay manifiesto en \"" + c.salida + "\": la campaña no se ha hecho"};
  // A sorted map, not the ordered object, whose lookups are linear: a large campaign records
  // millions of files.
  const nlohmann::json j = nlohmann::json::parse(LeerFicheroTexto(fichero), nullptr, false);
  if (j.is_discarded() || !j.is_object() || !j.contains("ficheros") || !j["ficheros"].is_object() ||
      !j.contains("ejecuciones") || !j["ejecuciones"].is_array())
    return {"\"" + fichero + "\" está dañado"};
  if (j.value("completa", false) != true) faltas.push_back("el manifiesto dice que la campaña está incompleta");
  if (j.value("campana_sha256", "") != Sha256(c.texto))
    faltas.push_back("el manifiesto es de otra versión del fichero de campaña \"" + c.fichero + "\"");
  ejecuciones = static_cast<int64_t>(j["ejecuciones"].size());
  const int64_t esperadas = static_cast<int64_t>(c.mapas.size() * c.configuraciones.size() * c.semillas.size());
  if (ejecuciones != esperadas)
    faltas.push_back("el manifiesto registra " + std::to_string(ejecuciones) + " ejecuciones y la campaña tiene " +
                     std::to_string(esperadas));
  for (const auto& [nombre, huella] : j["ficheros"].items()) {
    ++ficheros_vistos;
    const std::string ruta = c.salida + "/" + nombre;
    struct stat st {};
    if (::lstat(ruta.c_str(), &st) != 0)
      faltas.push_back(nombre + ": falta");
    else if (!S_ISREG(st.st_mode))
      faltas.push_back(nombre + ": no es un fichero normal");
    else if (!huella.is_string() || Sha256Fichero(ruta) != huella.get<std::string>())
      faltas.push_back(nombre + ": su huella SHA-256 no es la del manifiesto");
  }
  return faltas;
}
