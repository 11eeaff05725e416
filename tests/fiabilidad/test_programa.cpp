// kolv itself against hostile files and failing writes: FIFOs and devices where files should be,
// outputs that are inputs, links, a file size limit, stale temporary files, absurd sizes. Each case
// runs the program in a scratch folder with a watchdog (a hang is a failure), checks its exit code
// and message and that every file around it is byte for byte what it was, and records the time and
// peak memory it took (test properties "segundos" and "kb_pico"; not asserted: that is the
// benchmarks' job).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "tests/comun/Auxiliar.h"
#include "model/Fichero.h"
#include "model/Generador.h"
#include "model/Mapa.h"
#include "ants/Soluciones.h"

namespace {

// Outcome of one run. The exit status is the program's own code, or 128 plus the signal number if
// a signal ended it.
struct t_resultado {
  int estado = -1;
  bool colgado = false;
  std::string err;
  double segundos = 0;
  long kb_pico = 0;
};

// Runs kolv with `args` in `dir`, its stderr in `err`, killed after `limite` seconds.
t_resultado Kolv(const std::string& dir, const std::string& err, const std::vector<std::string>& args,
                 rlim_t limite_fichero, int limite = 60) {
  const auto t0 = std::chrono::steady_clock::now();
  const pid_t hijo = ::fork();
  if (hijo == 0) {
    // The relative names in the arguments resolve from here, so KOLV_PROGRAMA must still be valid
    // after the move. Codes 120 and 127 mark a child that never became kolv; no case expects them,
    // so they show up as a wrong status.
    if (::chdir(dir.c_str()) != 0) ::_exit(120);
    const int fd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(fd, 2);
    const int nulo = ::open("/dev/null", O_WRONLY);
    ::dup2(nulo, 1);
    // As a user's shell starts it: no signal ignored, and the limit if the case sets one.
    std::signal(SIGXFSZ, SIG_DFL);
    // The limit applies to every regular file the child writes, its stderr included, so the
    // message a case looks for has to fit within it: 200 bytes in the tightest case. Soft and hard
    // limits are equal, so an ordinary user's process cannot raise it again.
    if (limite_fichero != RLIM_INFINITY) {
      rlimit l{limite_fichero, limite_fichero};
      ::setrlimit(RLIMIT_FSIZE, &l);
    }
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // execv wants pointers to non-const char and a null pointer at the end. The pointers refer to
    // the strings in args, which live until the exec replaces the process.
    std::vector<char*> argv{const_cast<char*>(KOLV_PROGRAMA)};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(KOLV_PROGRAMA, argv.data());
    ::_exit(127);
  }
  t_resultado r;
  int estado = 0;
  rusage uso{};
  for (;;) {
    // Polling without blocking leaves the parent free to watch the clock, and wait4 also hands
    // back the resource use of this one child.
    const pid_t p = ::wait4(hijo, &estado, WNOHANG, &uso);
    if (p == hijo) break;
    // SIGKILL cannot be caught or ignored, so the blocking wait that follows ends; it reaps the
    // child and fills in its resource use. The status then reads 128 + 9 = 137.
    if (std::chrono::steady_clock::now() - t0 > std::chrono::seconds(limite)) {
      r.colgado = true;
      ::kill(hijo, SIGKILL);
      ::wait4(hijo, &estado, 0, &uso);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  r.segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  r.kb_pico = uso.ru_maxrss;
  // A program killed by the file size signal gives a value above 128, so it can't be mistaken for
  // the orderly exit code 2.
  r.estado = WIFEXITED(estado) ? WEXITSTATUS(estado) : 128 + WTERMSIG(estado);
  r.err = LeerBytes(err);
  return r;
}

// What a folder holds: for each entry, its kind and its bytes (a link: where it points).
std::map<std::string, std::string> Contenido(const DirectorioTemporal& d) {
  std::map<std::string, std::string> c;
  for (const std::string& n : d.Entradas()) {
    const std::string ruta = d / n;
    // lstat describes the link itself; stat would follow it, and a link replaced by a copy of its
    // target would go unnoticed.
    struct stat st {};
    ::lstat(ruta.c_str(), &st);
    if (S_ISLNK(st.st_mode)) {
      char destino[4096];
      // readlink adds no terminator and returns -1 on failure, so the string is built from the
      // returned length, with a negative one taken as 0.
      const ssize_t k = ::readlink(ruta.c_str(), destino, sizeof destino);
      c[n] = "enlace " + std::string(destino, std::size_t(std::max<ssize_t>(k, 0)));
    } else if (S_ISREG(st.st_mode)) {
      c[n] = "fichero " + LeerBytes(ruta);
    } else {
      // Only the kind is kept, because reading a FIFO with no writer would block the test.
      // Permission bits are masked out, so a change in them is not seen.
      c[n] = "especial " + std::to_string(st.st_mode & S_IFMT);
    }
  }
  return c;
}

t_tablero Mapa(int32_t filas, int32_t columnas) {
  t_parametros_generador g;
  g.filas = filas;
  g.columnas = columnas;
  g.semilla = 9;
  g.enemigos = 2;
  return GenerarMapa(g);
}

// A staircase of n solutions without paths, Fr from `fr0` upwards.
void EscribirFrente(const std::string& ruta, std::size_t n, double fr0, double paso) {
  t_frente_pareto f;
  f.num = int32_t(n);
  f.soluciones.resize(n);
  for (std::size_t k = 0; k < n; ++k) {
    f.soluciones[k].Fr = fr0 + paso * double(k);
    // The k % 7 term makes Fs uneven. With paso 1 it cancels the fall within each block of seven:
    // k = 0 to 6 all give 1000000 and k = 7 gives 999993. With paso 0.5 Fs climbs to 1000003 at k
    // = 6 and drops to 999996.5 at k = 7.
    f.soluciones[k].Fs = 1e6 - paso * double(k) + double(k % 7);
  }
  EscribirSoluciones(ruta, f, 0.5f);
}

// One row of the table. Rows are filled by position, so a case that wants the final check must
// also spell out the size limit before it. An empty preparation or check is skipped, and an empty
// message means stderr is not examined.
struct t_caso {
  const char* nombre;
  std::function<void(const DirectorioTemporal&)> preparar;
  std::vector<std::string> args;
  int estado;
  std::string mensaje;                // part of what stderr must say
  std::vector<std::string> cambian;   // entries (by prefix) that may appear, change or go
  std::vector<std::string> ausentes;  // entries that must be gone afterwards
  rlim_t limite_fichero = RLIM_INFINITY;
  std::function<void(const DirectorioTemporal&)> comprobar = {};  // what the output must hold
};

// Every case starts from a 10 x 10 map and a FIFO that nobody holds open at the other end, so a
// plain blocking open of it would hang until the watchdog fires.
void Comunes(const DirectorioTemporal& d) {
  EscribirMapa(d / "m.mpc", Mapa(10, 10));
  ASSERT_EQ(::mkfifo((d / "fifo").c_str(), 0600), 0);
}

// The start of the name of a report that a run may leave in the folder; the list of permitted
// changes matches by prefix, so the rest of the name stays open.
const std::string kInforme = "[m] MejoresF";
const std::vector<std::string> kRapida = {"--iteraciones", "3", "--hormigas", "3"};

// The first list is taken by value, so the shared one in the second argument is appended to a
// private copy.
std::vector<std::string> Con(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The rows copy kInforme and kRapida while this table is being initialised, so both must stay
// defined above it in this same source; otherwise they would be read before they are constructed.
const std::vector<t_caso> kCasos = {
    {"frente con dos Fr a un ulp",
     [](const DirectorioTemporal& d) {
       t_frente_pareto f;
       f.num = 2;
       f.soluciones.resize(2);
       f.soluciones[0].Fr = 1.0;
       f.soluciones[0].Fs = 3;
       // The nearest double below 1, about 1.1e-16 away, so the drawing has to scale an Fr range
       // of almost no width without failing.
       f.soluciones[1].Fr = std::nextafter(1.0, 0.0);
       f.soluciones[1].Fs = 4;
       EscribirSoluciones(d / "ulp.sol", f, 0.5f);
     },
     {"frente", "ulp.sol", "-o", "f.svg"},
     0,
     "",
     {"f.svg"},
     {},
     RLIM_INFINITY,
     [](const DirectorioTemporal& d) { EXPECT_EQ(LeerBytes(d / "f.svg").rfind("<?xml", 0), 0u); }},
    {"info de un FIFO", {}, {"info", "fifo"}, 2, "\"fifo\": no es un fichero normal", {}, {}},
    {"info con la configuración en un FIFO", {}, {"info", "m.mpc", "--zvo", "--config", "fifo"}, 2, "fifo", {}, {}},
    {"ejecutar con el mapa en un FIFO", {}, {"ejecutar", "KOLV", "--mapa", "fifo"}, 2, "fifo", {}, {}},
    {"frente de /dev/zero", {}, {"frente", "/dev/zero", "-o", "f.svg"}, 2, "no es un fichero normal", {}, {}},
    {"comparar con la referencia en /dev/urandom",
     [](const DirectorioTemporal& d) { EscribirFrente(d / "a.sol", 3, 1, 1); },
     {"comparar", "--referencia", "/dev/urandom", "a.sol"},
     2,
     "no es un fichero normal",
     {},
     {}},
    {"soluciones a un FIFO",
     {},
     Con({"ejecutar", "KOLV", "--mapa", "m.mpc", "--soluciones", "fifo"}, kRapida),
     2,
     "\"fifo\": no es un fichero normal",
     {},
     {}},
    {"soluciones a un dispositivo",
     [](const DirectorioTemporal& d) {
       // /dev/full's numbers where this user may make a device; a FIFO elsewhere.
       if (::mknod((d / "lleno").c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0) ::mkfifo((d / "lleno").c_str(), 0600);
     },
     Con({"ejecutar", "KOLV", "--mapa", "m.mpc", "--soluciones", "lleno"}, kRapida),
     2,
     "\"lleno\": no es un fichero normal",
     {},
     {}},
    {"soluciones por un enlace",
     [](const DirectorioTemporal& d) {
       // The link is not among the entries that may change. Writing must therefore go through it
       // to real.sol; replacing the link by a regular file would turn its recorded kind from
       // "enlace" to "fichero" and fail the case.
       EscribirBytes(d / "real.sol", "anterior");
       ASSERT_EQ(::symlink("real.sol", (d / "enlace.sol").c_str()), 0);
     },
     Con({"ejecutar", "KOLV", "--mapa", "m.mpc", "--soluciones", "enlace.sol"}, kRapida),
     0,
     "",
     {"real.sol", kInforme},
     {},
     RLIM_INFINITY,
     [](const DirectorioTemporal& d) { EXPECT_GT(LeerSoluciones(d / "real.sol").frente.num, 0); }},
    {"el mapa es el fichero de soluciones por defecto",
     [](const DirectorioTemporal& d) { EscribirMapa(d / "campo.sol", Mapa(10, 10)); },
     Con({"ejecutar", "KOLV", "--mapa", "campo.sol"}, kRapida),
     2,
     "es el mismo que el de entrada \"campo.sol\"",
     {},
     {}},
    {"soluciones sobre el mapa",
     {},
     Con({"ejecutar", "KOLV", "--mapa", "m.mpc", "--soluciones", "./m.mpc"}, kRapida),
     2,
     "es el mismo que el de entrada \"m.mpc\"",
     {},
     {}},
    {"soluciones sobre un enlace duro del mapa",
     [](const DirectorioTemporal& d) { ASSERT_EQ(::link((d / "m.mpc").c_str(), (d / "duro.sol").c_str()), 0); },
     Con({"ejecutar", "KOLV", "--mapa", "m.mpc", "--soluciones", "duro.sol"}, kRapida),
     2,
     "es el mismo que el de entrada",
     {},
     {}},
    {"soluciones por un enlace al mapa",
     [](const DirectorioTemporal& d) { ASSERT_EQ(::symlink("m.mpc", (d / "enlace.sol").c_str()), 0); },
     Con({"ejecutar", "KOLV", "--mapa", "m.mpc", "--soluciones", "enlace.sol"}, kRapida),
     2,
     "es el mismo que el de entrada",
     {},
     {}},
    {"serie sobre el mapa",
     {},
     Con({"serie", "KOLV", "--mapa", "m.mpc", "--soluciones", "m.mpc", "--semilla-inicial", "1", "--semilla-final",
          "2"},
         kRapida),
     0,
     "",
     {"m [", kInforme},
     {}},
    {"exacto sobre el mapa",
     {},
     {"exacto", "--mapa", "m.mpc", "--soluciones", "m.mpc"},
     2,
     "es el mismo que el de entrada \"m.mpc\"",
     {},
     {}},
    {"comparar con el csv sobre la referencia",
     [](const DirectorioTemporal& d) {
       EscribirFrente(d / "ref.sol", 5, 1, 1);
       EscribirFrente(d / "a.sol", 5, 2, 1);
     },
     {"comparar", "--referencia", "ref.sol", "a.sol", "--csv", "ref.sol"},
     2,
     "es el mismo que el de entrada \"ref.sol\"",
     {},
     {}},
    {"comparar con el csv sobre un fichero comparado",
     [](const DirectorioTemporal& d) {
       EscribirFrente(d / "ref.sol", 5, 1, 1);
       EscribirFrente(d / "a.sol", 5, 2, 1);
     },
     {"comparar", "--referencia", "ref.sol", "a.sol", "--csv", "a.sol"},
     2,
     "es el mismo que el de entrada \"a.sol\"",
     {},
     {}},
    {"frente sobre su entrada",
     [](const DirectorioTemporal& d) { EscribirFrente(d / "a.svg", 5, 2, 1); },
     {"frente", "a.svg", "-o", "a.svg"},
     2,
     "es el mismo que el de entrada \"a.svg\"",
     {},
     {}},
    {"dibujar sobre sus soluciones",
     [](const DirectorioTemporal& d) { EscribirFrente(d / "s.png", 1, 2, 1); },
     {"dibujar", "m.mpc", "--soluciones", "s.png", "-o", "s.png"},
     2,
     "es el mismo que el de entrada \"s.png\"",
     {},
     {}},
    {"la traza sobre el mapa",
     {},
     Con({"ejecutar", "KOLV", "--mapa", "m.mpc", "--traza", "m.mpc"}, kRapida),
     2,
     "es el mismo que el de entrada \"m.mpc\"",
     {},
     {}},
    {"la traza sobre las soluciones",
     {},
     Con({"ejecutar", "KOLV", "--mapa", "m.mpc", "--soluciones", "s.sol", "--traza", "./s.sol"}, kRapida),
     2,
     "es el mismo que el de entrada \"s.sol\"",
     {},
     {}},
    {"exportar sobre su entrada",
     [](const DirectorioTemporal& d) { EscribirFrente(d / "a.sol", 5, 2, 1); },
     {"exportar", "a.sol", "--formato", "json", "-o", "a.sol"},
     2,
     "es el mismo que el de entrada \"a.sol\"",
     {},
     {}},
    {"generar con un límite de tamaño de fichero",
     {},
     {"generar", "-o", "m.mpc", "--filas", "60", "--columnas", "60"},
     2,
     "\"m.mpc\": fichero demasiado grande",
     {},
     {},
     20000},
    {"ejecutar con un límite de tamaño de fichero",
     {},
     Con({"ejecutar", "KOLV", "--mapa", "m.mpc", "--soluciones", "g.sol"}, kRapida),
     2,
     "\"g.sol\": fichero demasiado grande",
     {},
     {},
     200},
    {"un temporal de un proceso muerto",
     [](const DirectorioTemporal& d) {
       // The two names differ in the length of the last part: six characters for the leftover that
       // must go, five for a file that merely resembles it. The shorter name does not match the
       // permitted prefix, so it must survive unchanged.
       EscribirBytes(d / ".m.sol.Ab12Cd", "a medias");
       EscribirBytes(d / ".m.sol.Ab12C", "no es un temporal");
     },
     Con({"ejecutar", "KOLV", "--mapa", "m.mpc"}, kRapida),
     0,
     "",
     {"m.sol", kInforme, ".m.sol.Ab12Cd"},
     {".m.sol.Ab12Cd"}},
    {"cien millones de hormigas",
     {},
     {"ejecutar", "KOLV", "--mapa", "m.mpc", "--hormigas", "100000000", "--iteraciones", "1"},
     2,
     "La ejecución necesitaría ",
     {},
     {}},
    {"comparar 100000 soluciones con 100000",
     [](const DirectorioTemporal& d) {
       // The two fronts interleave, with Fr from 1 to 50000.5 and from 1.25 to 50000.75. Comparing
       // every pair would mean 10,000,000,000 steps.
       EscribirFrente(d / "ref.sol", 100000, 1, 0.5);
       EscribirFrente(d / "a.sol", 100000, 1.25, 0.5);
     },
     {"comparar", "--referencia", "ref.sol", "a.sol"},
     0,
     "",
     {},
     {}},
};

class Programa : public ::testing::TestWithParam<t_caso> {};

}  // namespace

TEST_P(Programa, TerminaEnSeguidaConSuMensajeYSinTocarLoDemas) {
  const t_caso& c = GetParam();
  // The stderr file goes in a second folder; in the first it would count as an entry that had
  // appeared.
  DirectorioTemporal d, fuera;
  // The common files come first because some preparations link to the map. The snapshot follows
  // both, so nothing set up here is taken for a change made by kolv.
  Comunes(d);
  if (c.preparar) c.preparar(d);
  const auto antes = Contenido(d);
  const t_resultado r = Kolv(d.Ruta(), fuera / "stderr", c.args, c.limite_fichero);
  ::testing::Test::RecordProperty("segundos", std::to_string(r.segundos));
  ::testing::Test::RecordProperty("kb_pico", std::to_string(r.kb_pico));
  std::printf("medida: %s: %.3f s, %ld kB\n", c.nombre, r.segundos, r.kb_pico);
  // Checked after the measurements are recorded, so a hung run still reports its time. The
  // remaining checks would say nothing useful about a killed process.
  ASSERT_FALSE(r.colgado) << c.nombre;
  EXPECT_EQ(r.estado, c.estado) << c.nombre << ": " << r.err;
  if (!c.mensaje.empty()) { EXPECT_NE(r.err.find(c.mensaje), std::string::npos) << c.nombre << ": " << r.err; }
  const auto despues = Contenido(d);
  // True if the name starts with one of the listed prefixes: "m [" covers each name beginning that
  // way. With an empty list nothing may change.
  auto puede_cambiar = [&](const std::string& n) {
    for (const std::string& p : c.cambian)
      if (n.rfind(p, 0) == 0) return true;
    return false;
  };
  for (const auto& [nombre, contenido] : antes) {
    if (puede_cambiar(nombre)) continue;
    const auto e = despues.find(nombre);
    // This has to stop the test, because the next line dereferences the iterator.
    ASSERT_NE(e, despues.end()) << c.nombre << ": falta " << nombre;
    // Comparing inside EXPECT_TRUE keeps a failure from printing the whole contents of both files.
    EXPECT_TRUE(e->second == contenido) << c.nombre << ": ha cambiado " << nombre;
  }
  for (const auto& [nombre, contenido] : despues)
    EXPECT_TRUE(antes.count(nombre) || puede_cambiar(nombre)) << c.nombre << ": ha aparecido " << nombre;
  // Being allowed to change also allows an entry to stay as it was, so a file that must be deleted
  // is listed here as well.
  for (const std::string& n : c.ausentes) EXPECT_EQ(despues.count(n), 0u) << c.nombre << ": sigue " << n;
  if (c.comprobar) c.comprobar(d);
}

INSTANTIATE_TEST_SUITE_P(Casos, Programa, ::testing::ValuesIn(kCasos), [](const ::testing::TestParamInfo<t_caso>& i) {
  std::string n;
  // Test names may hold only letters, digits and underscores, so "info de un FIFO" becomes
  // "info_de_un_FIFO". Bytes are handled one by one, so an accented letter in UTF-8 gives two
  // underscores in the C locale. Case names must still differ after this.
  for (char ch : std::string(i.param.nombre)) n += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
  return n;
});
