// kolv campana: every map × configuration × seed of a campaign file, on this machine or in parts.
#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "run/Campana.h"
#include "run/CampanaEjecucion.h"
#include "analysis/ResultadosCampana.h"

#include "run/OpcionesEjecucion.h"
#include "cli/Comandos.h"
#include "cli/Graficos.h"
#include "model/Fichero.h"
#include "model/Proceso.h"
#include "model/Version.h"

namespace {

// Registers the `campana` command and turns its options into one of four jobs: check a finished
// campaign, run it or one part of it, join parts, or run or join it and then analyse it.
// Contradictory options are refused while the command line is read; the campaign file is read
// later, inside the stored action. A signal handler sets one global flag, which the running
// campaign consults through op.seguir and which also decides the exit code. The signal, output and
// command-line helpers outside the anonymous namespace serve `ajustar` too.
struct OpcionesCampana {
  std::string fichero;
  std::vector<std::string> carpetas;
  std::string parte;
  int32_t hilos = 0;
  bool silencio = false;
  bool rehacer = false;
  bool unir = false;
  bool analizar = false;
  bool comprobar = false;
};

// The signal that asked the campaign to stop; the handler may only set it.
volatile std::sig_atomic_t g_senal = 0;

// The last signal wins: a SIGTERM after a SIGINT turns the exit code from 130 into 143.
void AlRecibirSenal(int s) { g_senal = s; }

// "K/N" with 1 <= K <= N.
std::pair<int32_t, int32_t> LeerParte(const std::string& t) {
  // Whole numbers read as every other option's, so that a number beyond 32 bits is refused.
  const auto barra = t.find('/');
  // The test for a missing slash is needed: with npos, both substr calls would return the whole
  // text, and "3" would pass as 3/3.
  const auto k = barra == std::string::npos ? std::nullopt : EnteroDelFormulario(t.substr(0, barra));
  const auto n = barra == std::string::npos ? std::nullopt : EnteroDelFormulario(t.substr(barra + 1));
  // The range is checked after both numbers are known to exist: "3/8" passes, while "0/8", "9/8"
  // and "1/0" are refused.
  if (!k || !n || *n < 1 || *k < 1 || *k > *n)
    throw ErrorUso("--parte espera K/N con 1 <= K <= N (p. ej. 3/8), no \"" + t + "\"");
  return {*k, *n};
}

int Comprobar(const t_campana& c, bool silencio) {
  int64_t ejecuciones = 0, ficheros = 0;
  // The two counts are filled by reference and are shown only on success; an empty list of faults
  // means the campaign is complete.
  const std::vector<std::string> faltas = ComprobarCampana(c, ejecuciones, ficheros);
  // At most 50 faults are listed, then a count of the rest: 53 faults give 50 lines and "... y 3
  // faltas más".
  for (std::size_t i = 0; i < faltas.size() && i < 50; ++i) std::fprintf(stderr, "kolv: %s\n", faltas[i].c_str());
  if (faltas.size() > 50) std::fprintf(stderr, "kolv: ... y %zu faltas más\n", faltas.size() - 50);
  if (!faltas.empty()) {
    std::fprintf(stderr, "kolv: la campaña de %s no está completa o no es la que registra su manifiesto\n",
                 c.salida.c_str());
    return SALIDA_ERROR;
  }
  if (!silencio)
    std::fprintf(stderr, "Campaña completa en %s: %lld ejecuciones y %lld ficheros comprobados\n", c.salida.c_str(),
                 static_cast<long long>(ejecuciones), static_cast<long long>(ficheros));
  return SALIDA_OK;
}

// Joins or runs the campaign and returns the process's exit code. `analizar` does not start the
// analysis here; it only allows the early return for a campaign already done.
int Campana(const t_campana& c, const OpcionesCampana& o) {
  t_opciones_campana op;
  op.hilos = o.hilos;
  // Without --parte, op keeps its own defaults for both fields. The text was already parsed when
  // the options were checked, so a malformed one does not get this far.
  if (!o.parte.empty()) std::tie(op.parte, op.partes) = LeerParte(o.parte);
  op.rehacer = o.rehacer;
  op.silencio = o.silencio;
  op.version = "kolv " + VersionPrograma();
  op.orden = LineaDeOrdenes("kolv campana");
  // Installs the handlers before op.seguir is used; without them a signal would kill the process
  // and g_senal would stay 0.
  PrepararSalidas();
  op.seguir = [] { return g_senal == 0; };
  if (o.unir) {
    UnirCampana(c, o.carpetas, op);
    if (!o.silencio) std::fprintf(stderr, "Campaña unida en %s\n", c.salida.c_str());
    return SALIDA_OK;
  }
  // Returning SALIDA_OK without running lets the analysis be requested alone on a finished
  // campaign. --rehacer skips this shortcut, because it asks for the runs again.
  if (o.analizar && !o.rehacer && CampanaTerminada(c)) {
    if (!o.silencio)
      std::fprintf(stderr, "Campaña ya hecha en %s: no hay ninguna ejecución que hacer\n", c.salida.c_str());
    return SALIDA_OK;
  }
  const t_fin_campana fin = EjecutarCampana(c, op);
  if (fin == t_fin_campana::interrumpida) {
    std::fprintf(stderr, "kolv: campaña interrumpida; lo hecho está en %s y se completa al ejecutarla de nuevo\n",
                 c.salida.c_str());
    // 128 plus the signal, as shells report it: SIGHUP (1) gives 129. A stop that came from no
    // signal gives SALIDA_ERROR.
    return g_senal ? 128 + int(g_senal) : SALIDA_ERROR;
  }
  if (!o.silencio) std::fprintf(stderr, "Campaña terminada en %s\n", c.salida.c_str());
  return SALIDA_OK;
}

}  // namespace

// Long work outlives its terminal: a dropped ssh connection (SIGHUP) stops it as SIGTERM does, and
// a closed standard error or output (SIGPIPE, EPIPE, a closed descriptor) only loses the progress.
void PrepararSalidas() {
  // F_GETFD fails on a descriptor that is not open, which is how a closed standard output or error
  // is found.
  for (int fd : {1, 2})
    if (::fcntl(fd, F_GETFD) < 0) {
      // A file opened later must not take the number and receive the progress.
      const int nulo = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
      // open returns the lowest free number. With only 1 closed it returns 1 itself, and closing
      // it would undo the repair; with 0 closed too it returns 0, which is copied onto 1 and then
      // released.
      if (nulo >= 0 && nulo != fd) {
        ::dup2(nulo, fd);
        ::close(nulo);
      }
    }
  // A write to a broken pipe now fails with EPIPE instead of ending the process.
  std::signal(SIGPIPE, SIG_IGN);
  // Value-initialised, so sa_flags is 0: the handler stays installed after the first signal, and a
  // second Ctrl-C only sets the flag again.
  struct sigaction sa {};
  sa.sa_handler = AlRecibirSenal;
  sigemptyset(&sa.sa_mask);
  for (int s : {SIGINT, SIGTERM, SIGHUP}) ::sigaction(s, &sa, nullptr);
}

// Zero means that no stop has been asked for, so callers can use the result as a condition as well
// as a number.
int SenalRecibida() { return int(g_senal); }

// Joins the program's arguments with single blanks and trims blanks at the end. si_falla is
// returned when nothing remains, so the recorded command is empty only if si_falla is.
std::string LineaDeOrdenes(const std::string& si_falla) {
  const std::vector<std::string> args = ArgumentosPrograma();
  std::string texto;
  for (std::size_t i = 0; i < args.size(); ++i) texto += (i ? " " : "") + args[i];
  while (!texto.empty() && texto.back() == ' ') texto.pop_back();
  return texto.empty() ? si_falla : texto;
}

void RegistrarCampana(t_orden& app, Accion& accion) {
  auto o = std::make_shared<OpcionesCampana>();
  t_orden sub = app.Orden(
      "campana", "Ejecuta una campaña de experimentos: cada mapa × configuración × semilla de un fichero de campaña");
  sub.Opcion("fichero", o->fichero, "Fichero de campaña (.ini)").Obligatoria();
  sub.Opcion("carpetas", o->carpetas, "Con --unir: carpetas con partes hechas en otras máquinas");
  sub.Opcion("--hilos", o->hilos, "Ejecuciones a la vez (por defecto, una por núcleo)").Entre(0, 4096);
  sub.Opcion("--parte", o->parte, "Hace solo la parte K de N (K/N): las ejecuciones de índice K-1 módulo N");
  sub.Bandera("--unir", o->unir, "Une las partes hechas y escribe resultados.csv y el manifiesto");
  sub.Bandera("--rehacer", o->rehacer, "Rehace también las ejecuciones ya hechas");
  sub.Bandera("--silencio", o->silencio, "No muestra el progreso, solo los errores");
  sub.Bandera("--comprobar", o->comprobar,
              "No ejecuta nada: comprueba que la carpeta de la campaña está completa y que cada fichero que "
              "registra su manifiesto está y no ha cambiado");
  sub.Bandera("--analizar", o->analizar,
              "Después (o sola, si la campaña ya está hecha) analiza la campaña en la carpeta analisis/ de su salida: "
              "pruebas, tablas y gráficos");
  // These checks run while the command line is read, before the campaign file is opened. --unir
  // with --analizar stays allowed: the parts are joined and then analysed.
  sub.AlElegir([o, &accion] {
    if (!o->carpetas.empty() && !o->unir) throw ErrorUso("las carpetas solo se aceptan con --unir");
    if (o->unir && !o->parte.empty()) throw ErrorUso("--unir no se puede usar con --parte");
    if (o->analizar && !o->parte.empty())
      throw ErrorUso("--analizar no se puede usar con --parte: se analiza la campaña entera, tras --unir");
    if (o->comprobar && (o->unir || o->analizar || o->rehacer || !o->parte.empty()))
      throw ErrorUso("--comprobar no se puede usar con --unir, --analizar, --rehacer ni --parte");
    // The result is dropped: the call is made for its exception, so that a bad K/N is reported
    // before any work starts.
    if (!o->parte.empty()) LeerParte(o->parte);
    accion = [o] {
      const t_campana c = LeerCampana(o->fichero);
      // Checking comes first and returns, so this path neither runs the campaign nor installs the
      // signal handlers.
      if (o->comprobar) return Comprobar(c, o->silencio);
      if (!o->analizar) return Campana(c, *o);
      LeerOpcionesAnalisis(c.fichero);  // its faults before any run
      // The whole campaign goes in as a callback, so the analysis step decides when it runs and
      // receives its exit code.
      return CampanaAnalizada(c.fichero, c.salida, o->silencio, [&] { return Campana(c, *o); });
    };
  });
}
