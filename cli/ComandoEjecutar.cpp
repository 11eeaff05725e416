// kolv ejecutar / kolv serie / kolv secuencia: one press of an algorithm's button on the parameters
// form, a series of seeds, or several presses, in one process (the run state carries over from run
// to run as in the program).
#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "run/Algoritmos.h"
#include "cli/Comandos.h"
#include "model/Configuracion.h"
#include "model/Fichero.h"
#include "model/Formato.h"
#include "model/Mensajes.h"
#include "ants/Parametros.h"
#include "run/Serie.h"
#include "ants/Soluciones.h"
#include "model/Ini.h"
#include "run/Ejecucion.h"
#include "run/Traza.h"
#include "model/Escenario.h"
#include "run/OpcionesEjecucion.h"

namespace {

// Messages of a run, one per line on standard output, as they are shown.
class MensajesSalida : public IMensajes {
 public:
  void Mostrar(const std::string& texto) override {
    std::printf("%s\n", texto.c_str());
    // Standard output is usually buffered in blocks when it goes to a pipe or a file; flushing
    // makes each message appear when it is shown.
    std::fflush(stdout);
  }
};

// One set of options for `ejecutar`, `serie` and each press of `secuencia`. A field whose option a
// command does not offer keeps its default, and the shared checks rely on that default being
// valid.
struct OpcionesEjecucion {
  std::string algoritmo;
  std::string mapa;
  std::string soluciones;
  // Position of the form's slider, turned into a weight by LAMBDA = 1 - P/100: 50 gives 0.5 and 80
  // gives 0.2.
  int32_t barra = 50;
  std::string regla = "RT";
  std::string orden = "aLBD";
  // Whole numbers as typed, read as the form reads its edits; the names of a series keep the text.
  std::string salud = "1000";
  std::string recursos = "2000";
  std::string iteraciones = "500";
  std::string hormigas = "20";
  std::optional<std::string> busqueda_local;  // attempts; absent: off
  bool sin_refinar = false;
  std::string semilla = "7777";
  std::optional<std::string> radio_zvo;  // absent: the unit's acquisition capacity
  bool estadisticas = false;
  std::string config;
  std::string traza;  // one run only; empty: none
  // Series only.
  std::string semilla_inicial = "1";
  std::string semilla_final = "1";
  std::string incremento = "1";
  int32_t hilos = 0;  // 0: one per core
  // The settings of --config, read once when the options are checked.
  t_configuracion configuracion;
};

// A whole number as the parameters form takes it: decimal, optional sign, within 32 bits, blanks
// around it ignored, the same in every locale.
int32_t Entero(const std::string& texto, const char* opcion) {
  // An empty result covers text that is not a number as well as one beyond 32 bits; the option's
  // name goes into the error so that the user knows which value to correct.
  const auto v = EnteroDelFormulario(texto);
  if (!v) throw ErrorUso(std::string(opcion) + ": \"" + texto + "\" no es un número entero válido");
  return *v;
}

// Binds the options common to the three commands to the fields of o, which must therefore outlive
// the reading; the callers hold it in a shared pointer. The seed is left out because `serie` takes
// a first, a last and an increment, while the others take a single --semilla.
void AnadirOpciones(t_orden sub, OpcionesEjecucion& o) {
  sub.Opcion("algoritmo", o.algoritmo, ListaAlgoritmos()).Obligatoria();
  sub.Opcion("--mapa", o.mapa, "Fichero de mapa (.mpc)").Obligatoria();
  sub.Opcion("--soluciones", o.soluciones, "Fichero de soluciones (por defecto, el del mapa con extensión .sol)");
  sub.Opcion("--barra", o.barra, "Posición de la barra + Rápido (0) .. + Seguro (100); LAMBDA = 1 - P/100 (50)");
  sub.Opcion("--regla", o.regla, "Regla de selección: RT (Regla de Transición) o RD (Ruleta de Dominancia)");
  sub.Opcion("--orden", o.orden, "Opción LBD: aLBD (fijo) o pLBD (variable)");
  sub.Opcion("--salud", o.salud, "Límite de salud de la unidad (1000)").Tipo("ENTERO");
  sub.Opcion("--recursos", o.recursos, "Límite de recursos de la unidad (2000)").Tipo("ENTERO");
  sub.Opcion("--iteraciones", o.iteraciones, "Número de iteraciones (500)").Tipo("ENTERO");
  sub.Opcion("--hormigas", o.hormigas, "Número de hormigas (20)").Tipo("ENTERO");
  sub.Opcion("--busqueda-local", o.busqueda_local, "Activa la búsqueda local con N intentos por solución")
      .Tipo("ENTERO");
  sub.Bandera("--sin-refinar", o.sin_refinar, "No refina las soluciones finales");
  sub.Opcion("--radio-zvo", o.radio_zvo, "Radio en celdas de la zona vista/oculta (capacidad de la unidad)")
      .Tipo("ENTERO");
  sub.Bandera("--estadisticas", o.estadisticas, "Escribe la línea de estadísticas en el informe");
  sub.Opcion("--config", o.config, "Fichero de configuración (qtv_VIZI.ini junto al programa)");
}

// Options that are not words of the form.
// The options that are words of the form, before any number is read.
t_opciones_ejecucion Textos(const OpcionesEjecucion& o) {
  // The numeric fields stay at the defaults of t_opciones_ejecucion; Parametros fills them
  // afterwards.
  t_opciones_ejecucion e;
  e.barra = o.barra;
  e.regla = o.regla;
  e.orden = o.orden;
  e.sin_refinar = o.sin_refinar;
  e.estadisticas = o.estadisticas;
  return e;
}

// An empty reason means the words are accepted. It runs before any number is read, so a wrong rule
// is reported ahead of a wrong count of ants.
void ValidarTextos(const OpcionesEjecucion& o) {
  if (const std::string motivo = MotivoOpciones(Textos(o)); !motivo.empty()) throw ErrorUso(motivo);
}

// Builds the run's parameters anew from the typed text on each call, and throws ErrorUso on a bad
// number. o.configuracion must already be loaded, which Preparar does before its own call.
t_parametros_ejecucion Parametros(const OpcionesEjecucion& o) {
  t_opciones_ejecucion e = Textos(o);
  e.salud = Entero(o.salud, "--salud");
  e.recursos = Entero(o.recursos, "--recursos");
  e.iteraciones = Entero(o.iteraciones, "--iteraciones");
  e.hormigas = Entero(o.hormigas, "--hormigas");
  // Set only when the option was given; otherwise the field keeps its default and the local search
  // stays off.
  if (o.busqueda_local) e.busqueda_local = Entero(*o.busqueda_local, "--busqueda-local");
  if (o.radio_zvo) e.radio_zvo = Entero(*o.radio_zvo, "--radio-zvo");
  return ParametrosEjecucion(e, o.configuracion, o.mapa,
                             o.soluciones.empty() ? CambiarExtension(o.mapa, ".sol") : o.soluciones,
                             Entero(o.semilla, "--semilla"));
}

// Prints the table from the solutions file just written, not from the run state, so it shows what
// was saved. The first column counts from 0, the numbering that `dibujar --solucion` uses.
void ImprimirSoluciones(const std::string& fichero) {
  const t_soluciones_leidas s = LeerSoluciones(fichero);
  std::printf("Nº\tFit. Recursos\tFit. Salud\n");
  for (int32_t k = 0; k < s.frente.num; ++k)
    std::printf("%d\t%s\t%s\n", k, FormatoGeneral(s.frente.soluciones[k].Fr, 7).c_str(),
                FormatoGeneral(s.frente.soluciones[k].Fs, 7).c_str());
}

// The files a run reads: the map and the settings file, the program's own one if --config is
// absent. Outputs are compared with this list so that a run does not overwrite its input.
std::vector<std::string> Entradas(const OpcionesEjecucion& o) {
  return {o.mapa, o.config.empty() ? RutaConfiguracionPrograma() : o.config};
}

// Checks everything that can be refused before a run, and stores the settings in o. The order
// matters: the words come before the numbers, and the settings are loaded before Parametros uses
// them. The callers run nothing until it has returned.
t_algoritmo Preparar(OpcionesEjecucion& o) {
  const auto a = AlgoritmoDeNombre(o.algoritmo);
  if (!a) throw ErrorUso("algoritmo desconocido \"" + o.algoritmo + "\" (" + ListaAlgoritmos() + ")");
  ValidarTextos(o);
  o.configuracion = ConfiguracionDeOrden(o.config);
  // Read only for their errors; the values are dropped. In `ejecutar` and `secuencia`, which lack
  // these options, the fields still hold "1" and pass.
  for (const auto& [texto, opcion] :
       {std::pair{o.semilla_inicial, "--semilla-inicial"}, std::pair{o.semilla_final, "--semilla-final"},
        std::pair{o.incremento, "--incremento"}})
    Entero(texto, opcion);
  if (const std::string motivo = MotivoRechazo(*a, Parametros(o)); !motivo.empty()) throw ErrorUso(motivo);
  ComprobarMapa(o.mapa);
  return *a;
}

// One press from what the press before left; returns what it leaves.
t_legado EjecutarUna(const OpcionesEjecucion& o, t_algoritmo a, const t_legado& antes) {
  const t_parametros_ejecucion p = Parametros(o);
  MensajesSalida mensajes;
  // The run starts from what `antes` carries, and Legado is read after Ejecutar so that the next
  // press receives the state this one leaves.
  t_ejecucion x(a, o.configuracion, antes, mensajes);
  std::optional<TrazaEjecucion> traza;
  // Attached to both run states before Ejecutar, since it has to follow the iterations as they
  // happen. Being declared after x, it is destroyed before the states it was given.
  if (!o.traza.empty()) traza.emplace(a, x.Kolv(), x.Kolv4());
  const int32_t n = x.Ejecutar(p);
  if (traza) EscribirFicheroSeguro(o.traza, traza->Texto());
  std::printf("Resultado: %d\n", n);
  // A run with no solutions writes no file, so reading it back would fail or show the results of
  // an older run.
  if (n > 0) ImprimirSoluciones(p.fichero_soluciones);
  return x.Legado();
}

// Runs one algorithm for a series of seeds, each with its own solutions file. All the output names
// are checked first; then EjecutarSerie calls `parametros` for each run and `terminada` as runs
// end.
int EjecutarSerieSemillas(const OpcionesEjecucion& o, t_algoritmo a) {
  // These texts go into the file names as typed: --busqueda-local 10 adds ",BL(10)", and without
  // the option that part is empty.
  t_textos_serie t;
  t.regla = o.regla;
  t.busqueda = o.busqueda_local ? ",BL(" + *o.busqueda_local + ")" : "";
  t.iteraciones = o.iteraciones;
  t.hormigas = o.hormigas;
  t.peso = EtiquetaPeso(o.barra);
  t.orden = o.orden;
  MensajesSalida mensajes;
  const std::string base = o.soluciones.empty() ? CambiarExtension(o.mapa, ".sol") : o.soluciones;
  const t_parametros_ejecucion comunes = Parametros(o);
  const int32_t semilla_inicial = Entero(o.semilla_inicial, "--semilla-inicial");
  const int32_t semilla_final = Entero(o.semilla_final, "--semilla-final");
  const int32_t incremento = Entero(o.incremento, "--incremento");
  // Parameters of run k, counted from 0. It changes only its own copy of `comunes`, so the result
  // depends on k alone, and the names checked beforehand are the ones the runs use.
  auto parametros = [&](int64_t k) {
    t_parametros_ejecucion p = comunes;
    p.semilla = SemillaSerie(semilla_inicial, incremento, k);
    p.varias_ejecuciones = true;
    p.fichero_soluciones = FicheroSerie(base, EtiquetaSerie(a, t, p.semilla));
    return p;
  };
  // The count comes from the first and last seeds; the increment is not part of it and enters only
  // through each run's seed.
  const int64_t ejecuciones = NumeroEjecucionesSerie(semilla_inicial, semilla_final);
  // Every name is compared with the inputs before the first run, so a clash in the last seed stops
  // the series before it has written anything.
  for (int64_t k = 0; k < ejecuciones; ++k) ComprobarSalidaDistinta(parametros(k).fichero_soluciones, Entradas(o));
  t_avisos_serie avisos;
  avisos.terminada = [](int64_t, const t_parametros_ejecucion& p, int32_t n) {
    // A run without solutions writes no solutions file.
    if (n > 0)
      std::printf("Semilla %d: %d soluciones -> %s\n", p.semilla, n, p.fichero_soluciones.c_str());
    else
      std::printf("Semilla %d: %d soluciones\n", p.semilla, n);
    std::fflush(stdout);
  };
  const t_resultado_serie r =
      EjecutarSerie(a, o.configuracion, t_legado{}, ejecuciones, parametros, o.hilos, mensajes, avisos);
  // A failure inside the series comes back stored in the result. Rethrowing it here gives it the
  // same treatment as a failure of a single run, and the closing message is not shown.
  if (r.error) std::rethrow_exception(r.error);
  mensajes.Mostrar("FIN de Ejecuciones");
  return SALIDA_OK;
}

// One press of a sequence: its algorithm and options, read by the options of `ejecutar`, after the
// options common to every press (a press's own option wins).
std::pair<std::shared_ptr<OpcionesEjecucion>, t_algoritmo> LeerPulsacion(const std::vector<std::string>& comunes,
                                                                         const std::vector<std::string>& propias) {
  // Each press gets its own options and its own reader, so a value given to one press does not
  // leak into the next.
  auto o = std::make_shared<OpcionesEjecucion>();
  t_lector_opciones lector;
  t_orden pulsacion = lector.Raiz();
  AnadirOpciones(pulsacion, *o);
  // --traza is not offered here, so o->traza stays empty and a press of a sequence writes no
  // trace.
  pulsacion.Opcion("--semilla", o->semilla).Tipo("ENTERO");
  std::vector<std::string> args = propias;
  // `propias` must not be empty, which the caller checks. With common options "--mapa a.mpc" and
  // the press "KOLV --hormigas 30", the reader gets "KOLV --mapa a.mpc --hormigas 30"; the press's
  // own options come last and so prevail.
  args.insert(args.begin() + 1, comunes.begin(), comunes.end());  // after the algorithm's name
  lector.Leer(args);
  return {o, Preparar(*o)};
}

int EjecutarSecuencia(const std::vector<std::pair<std::shared_ptr<OpcionesEjecucion>, t_algoritmo>>& pulsaciones) {
  // Each press runs with its own configuration, from what the press before left.
  t_legado legado;
  for (std::size_t k = 0; k < pulsaciones.size(); ++k) {
    std::printf("Pulsación %zu: %s\n", k + 1, NombreAlgoritmo(pulsaciones[k].second));
    // The presses must run in order: each one's legacy replaces the previous one and is the start
    // of the next. The first begins from an empty t_legado, like a lone `ejecutar`.
    legado = EjecutarUna(*pulsaciones[k].first, pulsaciones[k].second, legado);
  }
  return SALIDA_OK;
}

}  // namespace

// Takes its arguments raw and splits them itself, because the same options can appear once per
// press. Every press is read and checked while the command line is handled; the stored action only
// runs them.
void RegistrarSecuencia(t_orden& app, Accion& accion) {
  t_orden sub = app.Orden(
      "secuencia",
      "Ejecuta varios algoritmos seguidos en un mismo programa, como varias pulsaciones de los botones del "
      "formulario: lo que una ejecución deja a la siguiente (las etiquetas de regla y de orden, los enemigos "
      "conocidos...) pasa de una a otra, mientras que cada «ejecutar» es una pulsación en un programa recién abierto");
  sub.ConResto(true,
               "Argumentos: [OPCIONES COMUNES] ALGORITMO [OPCIONES] [-- ALGORITMO [OPCIONES] ...]\n"
               "Las opciones son las de «kolv ejecutar»; las comunes (p. ej. --mapa) valen para todas las pulsaciones\n"
               "y las de una pulsación mandan sobre ellas. Todas se comprueban antes de empezar.");
  // `sub` is captured by copy, since the local variable is gone by the time this callback runs.
  sub.AlElegir([sub, &accion] {
    const std::vector<std::string> args = sub.Resto();
    std::vector<std::string> comunes;
    std::size_t i = 0;
    // Words before the first algorithm name are the common options. In "--mapa a.mpc KOLV --
    // MOACS", the first two words are common and there are two presses.
    for (; i < args.size() && !AlgoritmoDeNombre(args[i]); ++i) comunes.push_back(args[i]);
    if (i == args.size()) throw ErrorUso("secuencia: falta el algoritmo de la primera pulsación");
    std::vector<std::pair<std::shared_ptr<OpcionesEjecucion>, t_algoritmo>> pulsaciones;
    while (i < args.size()) {
      std::vector<std::string> propias;
      for (; i < args.size() && args[i] != "--"; ++i) propias.push_back(args[i]);
      // After the last press i goes one past the size, and the loop still ends because it compares
      // with <. A single "--" at the very end is therefore accepted, while two in a row leave an
      // empty press and are refused below.
      ++i;  // the separator
      if (propias.empty() || !AlgoritmoDeNombre(propias[0]))
        throw ErrorUso("secuencia: una pulsación sin algoritmo" +
                       (propias.empty() ? std::string() : " (" + propias[0] + ")"));
      // Checked here and not when it runs, so a fault in the third press is reported before the
      // first has started.
      pulsaciones.push_back(LeerPulsacion(comunes, propias));
    }
    accion = [pulsaciones] { return EjecutarSecuencia(pulsaciones); };
  });
}

void RegistrarEjecutar(t_orden& app, Accion& accion) {
  auto o = std::make_shared<OpcionesEjecucion>();
  t_orden sub = app.Orden("ejecutar", "Ejecuta un algoritmo sobre un mapa, como un botón del formulario de parámetros");
  AnadirOpciones(sub, *o);
  sub.Opcion("--semilla", o->semilla, "Semilla del generador aleatorio (7777)").Tipo("ENTERO");
  sub.Opcion("--traza", o->traza,
             "Escribe en este CSV los puntos del conjunto de Pareto tras cada iteración (iteracion,fr,fs)");
  sub.AlElegir([o, &accion] {
    const t_algoritmo a = Preparar(*o);
    // Runs after Preparar, which loads the settings Parametros needs, and before the action is
    // stored, so a clash between output and input is a fault of the command line.
    ComprobarSalidaDistinta(Parametros(*o).fichero_soluciones, Entradas(*o));
    // The trace is one more output: neither an input nor the solutions file.
    std::vector<std::string> otras = Entradas(*o);
    otras.push_back(Parametros(*o).fichero_soluciones);
    ComprobarSalidaDistinta(o->traza, otras);
    accion = [o, a] {
      // An empty legacy makes this a press in a freshly opened program. The legacy it returns is
      // dropped, and the exit code is SALIDA_OK even when no solution was found.
      EjecutarUna(*o, a, t_legado{});
      return SALIDA_OK;
    };
  });
}

// Differs from `ejecutar` in its seeds, which are a first, a last and an increment, and in
// --hilos; it offers no trace, which belongs to a single run.
void RegistrarSerie(t_orden& app, Accion& accion) {
  auto o = std::make_shared<OpcionesEjecucion>();
  t_orden sub = app.Orden("serie", "Ejecuta un algoritmo para una serie de semillas");
  AnadirOpciones(sub, *o);
  sub.Opcion("--semilla-inicial", o->semilla_inicial, "Primera semilla").Obligatoria().Tipo("ENTERO");
  sub.Opcion("--semilla-final", o->semilla_final, "Última semilla").Obligatoria().Tipo("ENTERO");
  sub.Opcion("--incremento", o->incremento, "Incremento de la semilla (1)").Tipo("ENTERO");
  sub.Opcion("--hilos", o->hilos, "Ejecuciones a la vez (por defecto, una por núcleo; 1: una tras otra)")
      .Entre(0, 4096);
  sub.AlElegir([o, &accion] {
    // Preparar also stores the settings in the shared options, so the action finds them loaded
    // when it runs. The output names are checked later, in EjecutarSerieSemillas, where the seeds
    // are known.
    const t_algoritmo a = Preparar(*o);
    accion = [o, a] { return EjecutarSerieSemillas(*o, a); };
  });
}
