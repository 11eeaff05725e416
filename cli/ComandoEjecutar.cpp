// kolv ejecutar / kolv serie: one press of an algorithm's button on the parameters form, or a
// series of seeds, in one process (the run state carries over from run to run as in the program).
#include <cstdio>
#include <memory>
#include <string>

#include "Algoritmos.h"
#include "Comandos.h"
#include "Configuracion.h"
#include "Fichero.h"
#include "Formato.h"
#include "Mensajes.h"
#include "OpcionesEjecucion.h"
#include "Parametros.h"
#include "Serie.h"
#include "Soluciones.h"

namespace {

// Messages of a run, one per line on standard output, as they are shown.
class MensajesSalida : public IMensajes {
 public:
  void Mostrar(const std::string& texto) override {
    std::printf("%s\n", texto.c_str());
    std::fflush(stdout);
  }
};

struct OpcionesEjecucion : t_opciones_ejecucion {
  std::string algoritmo;
  std::string mapa;
  std::string soluciones;
  int32_t semilla = 7777;
  std::string config;
  // Series only.
  int32_t semilla_inicial = 1;
  int32_t semilla_final = 1;
  int32_t incremento = 1;
  int32_t hilos = 0;  // 0: one per core
};

void AnadirOpciones(CLI::App* sub, OpcionesEjecucion& o) {
  sub->add_option("algoritmo", o.algoritmo, "KOLV, KOLV4, monoKOLV, GreedyMO, MOACS o BiAnt")->required();
  sub->add_option("--mapa", o.mapa, "Fichero de mapa (.mpc)")->required();
  sub->add_option("--soluciones", o.soluciones, "Fichero de soluciones (por defecto, el del mapa con extensión .sol)");
  sub->add_option("--barra", o.barra, "Posición de la barra + Rápido (0) .. + Seguro (100); LAMBDA = 1 - P/100 (50)");
  sub->add_option("--regla", o.regla, "Regla de selección: RT (Regla de Transición) o RD (Ruleta de Dominancia)");
  sub->add_option("--orden", o.orden, "Opción LBD: aLBD (fijo) o pLBD (variable)");
  sub->add_option("--salud", o.salud, "Límite de salud de la unidad (1000)");
  sub->add_option("--recursos", o.recursos, "Límite de recursos de la unidad (2000)");
  sub->add_option("--iteraciones", o.iteraciones, "Número de iteraciones (500)");
  sub->add_option("--hormigas", o.hormigas, "Número de hormigas (20)");
  sub->add_option("--busqueda-local", o.busqueda_local, "Activa la búsqueda local con N intentos por solución");
  sub->add_flag("--sin-refinar", o.sin_refinar, "No refina las soluciones finales");
  sub->add_option("--radio-zvo", o.radio_zvo, "Radio en celdas de la zona vista/oculta (capacidad de la unidad)");
  sub->add_flag("--estadisticas", o.estadisticas, "Escribe la línea de estadísticas en el informe");
  sub->add_option("--config", o.config, "Fichero de configuración (qtv_VIZI.ini junto al programa)");
}

t_parametros_ejecucion Parametros(const OpcionesEjecucion& o) {
  return ParametrosEjecucion(o, o.mapa, o.soluciones.empty() ? CambiarExtension(o.mapa, ".sol") : o.soluciones, o.semilla);
}

void ImprimirSoluciones(const std::string& fichero) {
  const t_soluciones_leidas s = LeerSoluciones(fichero);
  std::printf("Nº\tFit. Recursos\tFit. Salud\n");
  for (int32_t k = 0; k < s.frente.num; ++k)
    std::printf("%d\t%s\t%s\n", k, FormatoGeneral(s.frente.soluciones[k].Fr, 7).c_str(),
                FormatoGeneral(s.frente.soluciones[k].Fs, 7).c_str());
}

t_algoritmo Preparar(const OpcionesEjecucion& o) {
  const auto a = AlgoritmoDeNombre(o.algoritmo);
  if (!a) throw CLI::ValidationError("algoritmo desconocido \"" + o.algoritmo + "\" (KOLV, KOLV4, monoKOLV, GreedyMO, MOACS o BiAnt)");
  if (const std::string motivo = MotivoOpciones(o); !motivo.empty()) throw CLI::ValidationError(motivo);
  // A file named on the command line must exist; only the default one may be missing.
  if (!o.config.empty() && !ExisteFichero(o.config)) throw ErrorES("No se encuentra el fichero de configuración \"" + o.config + "\"");
  LeerConfiguracion(o.config.empty() ? RutaConfiguracionPrograma() : o.config);
  if (const std::string motivo = MotivoRechazo(*a, Parametros(o)); !motivo.empty()) throw CLI::ValidationError(motivo);
  if (!ExisteFichero(o.mapa)) throw ErrorES("No se puede abrir el fichero de mapa \"" + o.mapa + "\"");
  return *a;
}

int EjecutarUna(const OpcionesEjecucion& o, t_algoritmo a) {
  const t_parametros_ejecucion p = Parametros(o);
  MensajesSalida mensajes;
  const int32_t n = EjecutarAlgoritmo(a, p, mensajes);
  std::printf("Resultado: %d\n", n);
  if (n > 0) ImprimirSoluciones(p.fichero_soluciones);
  return SALIDA_OK;
}

int EjecutarSerieSemillas(const OpcionesEjecucion& o, t_algoritmo a) {
  t_textos_serie t;
  t.regla = o.regla;
  t.busqueda = o.busqueda_local >= 0 ? ",BL(" + std::to_string(o.busqueda_local) + ")" : "";
  t.iteraciones = std::to_string(o.iteraciones);
  t.hormigas = std::to_string(o.hormigas);
  t.peso = EtiquetaPeso(o.barra);
  t.orden = o.orden;
  MensajesSalida mensajes;
  const std::string base = o.soluciones.empty() ? CambiarExtension(o.mapa, ".sol") : o.soluciones;
  const t_parametros_ejecucion comunes = Parametros(o);
  auto parametros = [&](int64_t k) {
    t_parametros_ejecucion p = comunes;
    p.semilla = SemillaSerie(o.semilla_inicial, o.incremento, k);
    p.varias_ejecuciones = true;
    p.fichero_soluciones = FicheroSerie(base, EtiquetaSerie(a, t, p.semilla));
    return p;
  };
  t_avisos_serie avisos;
  avisos.terminada = [](int64_t, const t_parametros_ejecucion& p, int32_t n) {
    std::printf("Semilla %d: %d soluciones -> %s\n", p.semilla, n, p.fichero_soluciones.c_str());
    std::fflush(stdout);
  };
  const t_resultado_serie r = EjecutarSerie(a, NumeroEjecucionesSerie(o.semilla_inicial, o.semilla_final), parametros,
                                            o.hilos, mensajes, avisos);
  if (r.error) std::rethrow_exception(r.error);
  mensajes.Mostrar("FIN de Ejecuciones");
  return SALIDA_OK;
}

}  // namespace

void RegistrarEjecutar(CLI::App& app, Accion& accion) {
  auto o = std::make_shared<OpcionesEjecucion>();
  CLI::App* sub = app.add_subcommand("ejecutar", "Ejecuta un algoritmo sobre un mapa, como un botón del formulario de parámetros");
  AnadirOpciones(sub, *o);
  sub->add_option("--semilla", o->semilla, "Semilla del generador aleatorio (7777)");
  sub->callback([o, &accion] {
    const t_algoritmo a = Preparar(*o);
    accion = [o, a] { return EjecutarUna(*o, a); };
  });
}

void RegistrarSerie(CLI::App& app, Accion& accion) {
  auto o = std::make_shared<OpcionesEjecucion>();
  CLI::App* sub = app.add_subcommand("serie", "Ejecuta un algoritmo para una serie de semillas");
  AnadirOpciones(sub, *o);
  sub->add_option("--semilla-inicial", o->semilla_inicial, "Primera semilla")->required();
  sub->add_option("--semilla-final", o->semilla_final, "Última semilla")->required();
  sub->add_option("--incremento", o->incremento, "Incremento de la semilla (1)");
  sub->add_option("--hilos", o->hilos, "Ejecuciones a la vez (por defecto, una por núcleo; 1: una tras otra)")
      ->check(CLI::Range(0, 4096));
  sub->callback([o, &accion] {
    const t_algoritmo a = Preparar(*o);
    accion = [o, a] { return EjecutarSerieSemillas(*o, a); };
  });
}
