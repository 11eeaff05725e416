// kolv ajustar: races the configurations of a tuning file against each map's exact front.
#include <cstdio>
#include <memory>
#include <string>

#include "cli/Comandos.h"
#include "cli/Graficos.h"
#include "model/Version.h"
#include "run/AjusteEjecucion.h"

namespace {

// Registers the `ajustar` command and runs it in two stages. While the command line is read, the
// options land in a shared struct and a deferred action is stored; when that action runs, it loads
// the tuning file and starts the race. With --grafico the same race is handed as a callback to the
// drawing step. Stop signals and output handling come from PrepararSalidas and SenalRecibida,
// shared with `campana`.
struct OpcionesAjustar {
  std::string fichero;
  int32_t hilos = 0;
  bool silencio = false;
  bool grafico = false;
};

int Ajustar(const t_ajuste& a, const OpcionesAjustar& o) {
  t_opciones_ajuste op;
  op.hilos = o.hilos;
  op.silencio = o.silencio;
  op.version = "kolv " + VersionPrograma();
  op.orden = LineaDeOrdenes("kolv ajustar");
  // Must precede the race: it installs the handlers that SenalRecibida reports. Without them
  // SIGINT would end the process at once, with no message about what is kept.
  PrepararSalidas();
  op.seguir = [] { return SenalRecibida() == 0; };
  const t_resultado_carrera r = EjecutarAjuste(a, op);
  if (r.interrumpida) {
    std::fprintf(stderr, "kolv: ajuste interrumpido; lo hecho está en %s y se aprovecha al ejecutarlo de nuevo\n",
                 a.campana.salida.c_str());
    // The shell's convention for a signal: SIGINT (2) gives 130 and SIGTERM (15) gives 143. An
    // interruption without a signal gives SALIDA_ERROR.
    return SenalRecibida() ? 128 + SenalRecibida() : SALIDA_ERROR;
  }
  if (!o.silencio) {
    std::fprintf(stderr, "Ajuste terminado: %lld ejecuciones en %d etapas; élites en %s/elites.ini\n",
                 static_cast<long long>(r.usado), r.etapas, CarpetaAjuste(a).c_str());
    // r.elites holds indices into r.candidatos, so its first element is looked up there; the test
    // covers a race that leaves no elite.
    if (!r.elites.empty())
      std::fprintf(stderr, "La mejor:\n%s", SeccionCandidato(a, r.candidatos[r.elites[0]]).c_str());
  }
  return SALIDA_OK;
}

}  // namespace

void RegistrarAjustar(t_orden& app, Accion& accion) {
  auto o = std::make_shared<OpcionesAjustar>();
  t_orden sub = app.Orden(
      "ajustar",
      "Busca los mejores valores de los parámetros de un algoritmo por carreras (F-race iterada) frente al frente "
      "exacto de cada mapa");
  sub.Opcion("fichero", o->fichero, "Fichero de ajuste (.ini): [Campaña] y [Ajuste]").Obligatoria();
  sub.Opcion("--hilos", o->hilos, "Ejecuciones a la vez (por defecto, una por núcleo)").Entre(0, 4096);
  sub.Bandera("--silencio", o->silencio, "No muestra el progreso, solo los errores");
  sub.Bandera("--grafico", o->grafico,
              "Después dibuja el valor medio de cada candidato en cada etapa en ajuste/carrera.png y .svg");
  // o is captured by value: the shared pointer keeps the options alive after this function
  // returns, until the action has run.
  sub.AlElegir([o, &accion] {
    accion = [o] {
      const t_ajuste a = LeerAjuste(o->fichero);
      if (!o->grafico) return Ajustar(a, *o);
      return AjusteDibujado(CarpetaAjuste(a), a.indicador, o->silencio, [&] { return Ajustar(a, *o); });
    };
  });
}
