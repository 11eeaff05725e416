// Writes that fail: a folder that does not exist, a folder where the file should be, a disk that
// fills up part-way (a file size limit, which binds root too, and /dev/full). Every whole-file
// writer must leave the previous file byte for byte and say what failed; a run whose report cannot
// be appended ends with the error and keeps the files it had already written.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <functional>
#include <string>
#include <vector>

#include "tests/comun/Auxiliar.h"
#include "tests/comun/LimiteTamano.h"
#include "model/Configuracion.h"
#include "colony/Driver.h"
#include "model/Fichero.h"
#include "model/Generador.h"
#include "tests/comun/MensajesPrueba.h"
#include "model/Mapa.h"
#include "model/PlantillaEventos.h"
#include "ants/Soluciones.h"

namespace {

t_tablero Mapa() {
  t_parametros_generador g;
  g.filas = 10;
  g.columnas = 10;
  g.semilla = 4;
  g.enemigos = 2;
  g.zonas_ataque = true;
  return GenerarMapa(g);
}

// The whole-file writers, each writing something of a few kilobytes to `ruta`.
struct t_escritor {
  const char* nombre;
  std::function<void(const std::string& ruta)> escribir;
};

const std::vector<t_escritor> kEscritores = {
    {"mapa (EscribirMapa)", [](const std::string& ruta) { EscribirMapa(ruta, Mapa()); }},
    {"soluciones (EscribirSoluciones)",
     [](const std::string& ruta) {
       t_frente_pareto f;
       f.num = 3;
       f.soluciones.resize(3);
       const t_tablero t = Mapa();
       for (auto& s : f.soluciones) s.camino.assign(t[0].begin(), t[0].end());
       EscribirSoluciones(ruta, f, 0.5f);
     }},
    {"plantilla de eventos (EscribirPlantillaEventos)",
     [](const std::string& ruta) { EscribirPlantillaEventos(ruta, "m.mpc", DatosPlantillaEventos(Mapa())); }},
};

std::string Fallo(const std::function<void()>& f) {
  try {
    f();
  } catch (const ErrorES& e) { return e.what(); }
  return {};
}

class Escritura : public ::testing::TestWithParam<t_escritor> {
 protected:
  DirectorioTemporal dir_;
};

}  // namespace

TEST_P(Escritura, UnDiscoLlenoDejaElFicheroAnteriorByteAByte) {
  const t_escritor& w = GetParam();
  const std::string f = dir_ / "fichero";
  const std::string viejo = "contenido anterior\r\n" + std::string(300, 'v');
  EscribirBytes(f, viejo);
  std::string error;
  {
    LimiteTamanoFichero limite(1000);
    error = Fallo([&] { w.escribir(f); });
  }
  EXPECT_EQ(error, "No se puede escribir el fichero \"" + f +
                       "\": fichero demasiado grande (supera el tamaño máximo de fichero permitido)")
      << w.nombre;
  EXPECT_EQ(LeerBytes(f), viejo) << w.nombre;
  // No temporary file is left beside it.
  EXPECT_EQ(dir_.Entradas(), std::vector<std::string>{"fichero"}) << w.nombre;
  // And once there is room again, the same write goes through.
  w.escribir(f);
  EXPECT_NE(LeerBytes(f), viejo) << w.nombre;
}

TEST_P(Escritura, UnaCarpetaQueNoExisteOUnaCarpetaEnSuLugar) {
  const t_escritor& w = GetParam();
  const std::string falta = dir_ / "no-existe/fichero";
  std::string error = Fallo([&] { w.escribir(falta); });
  EXPECT_NE(error.find(falta), std::string::npos) << w.nombre << ": " << error;
  EXPECT_TRUE(dir_.Entradas().empty()) << w.nombre;

  const std::string carpeta = dir_ / "carpeta";
  ASSERT_EQ(::mkdir(carpeta.c_str(), 0755), 0);
  EscribirBytes(carpeta + "/dentro", "x");
  error = Fallo([&] { w.escribir(carpeta); });
  EXPECT_NE(error.find(carpeta), std::string::npos) << w.nombre << ": " << error;
  EXPECT_EQ(LeerBytes(carpeta + "/dentro"), "x");
  EXPECT_EQ(dir_.Entradas(), std::vector<std::string>{"carpeta"}) << w.nombre;
}

TEST_P(Escritura, UnEnlaceSeEscribeAtravesYLoQueNoEsUnFicheroNormalSeRechaza) {
  const t_escritor& w = GetParam();
  // A link, relative or absolute, to a file or to a name still missing: the file it names gets
  // the new content and the link stays a link.
  EscribirBytes(dir_ / "real", "viejo");
  ASSERT_EQ(::symlink("real", (dir_ / "relativo").c_str()), 0);
  ASSERT_EQ(::symlink((dir_ / "relativo").c_str(), (dir_ / "absoluto").c_str()), 0);
  ASSERT_EQ(::symlink("nuevo", (dir_ / "colgante").c_str()), 0);
  for (const char* enlace : {"relativo", "absoluto"}) {
    EscribirBytes(dir_ / "real", "viejo");
    w.escribir(dir_ / enlace);
    EXPECT_NE(LeerBytes(dir_ / "real"), "viejo") << w.nombre << ", " << enlace;
  }
  w.escribir(dir_ / "colgante");
  EXPECT_EQ(LeerBytes(dir_ / "colgante"), LeerBytes(dir_ / "real")) << w.nombre;
  struct stat st {};
  for (const char* enlace : {"relativo", "absoluto", "colgante"}) {
    ASSERT_EQ(::lstat((dir_ / enlace).c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode)) << w.nombre << ", " << enlace;
  }

  // A FIFO, and a device where this user may make one, stay what they are.
  ASSERT_EQ(::mkfifo((dir_ / "fifo").c_str(), 0600), 0);
  std::vector<std::string> especiales = {dir_ / "fifo"};
  if (::mknod((dir_ / "nulo").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0) especiales.push_back(dir_ / "nulo");
  ASSERT_EQ(::symlink("fifo", (dir_ / "a-fifo").c_str()), 0);
  especiales.push_back(dir_ / "a-fifo");
  for (const std::string& f : especiales) {
    const std::string error = Fallo([&] { w.escribir(f); });
    EXPECT_EQ(error, "No se puede escribir el fichero \"" + f + "\": no es un fichero normal") << w.nombre;
    ASSERT_EQ(::stat(f.c_str(), &st), 0);
    EXPECT_FALSE(S_ISREG(st.st_mode)) << w.nombre << ", " << f;
  }
  std::vector<std::string> entradas = dir_.Entradas();
  std::sort(entradas.begin(), entradas.end());
  std::vector<std::string> esperadas = {"a-fifo", "absoluto", "colgante", "fifo", "nuevo", "real", "relativo"};
  if (especiales.size() == 3) esperadas.insert(esperadas.begin() + 5, "nulo");
  EXPECT_EQ(entradas, esperadas) << w.nombre;
}

TEST_P(Escritura, LosTemporalesDeUnProcesoMuertoSeBorranAlEscribirElMismoFichero) {
  const t_escritor& w = GetParam();
  const std::string f = dir_ / "fichero";
  EscribirBytes(dir_ / ".fichero.a1B2c3", "de un proceso muerto");
  EscribirBytes(dir_ / ".otro.a1B2c3", "de otro fichero");
  EscribirBytes(dir_ / ".fichero.a1B2c3d", "otro nombre");
  // One still being written: its writer holds the lock.
  EscribirBytes(dir_ / ".fichero.vIvO99", "vivo");
  const int vivo = ::open((dir_ / ".fichero.vIvO99").c_str(), O_RDONLY);
  ASSERT_GE(vivo, 0);
  ASSERT_EQ(::flock(vivo, LOCK_EX), 0);
  w.escribir(f);
  // Another descriptor of this process takes the lock from another open file, as another process.
  ::close(vivo);
  std::vector<std::string> entradas = dir_.Entradas();
  std::sort(entradas.begin(), entradas.end());
  EXPECT_EQ(entradas, (std::vector<std::string>{".fichero.a1B2c3d", ".fichero.vIvO99", ".otro.a1B2c3", "fichero"}))
      << w.nombre;
}

TEST_P(Escritura, EnUnaCarpetaSinPermisoDeEscrituraSeSobrescribeElFicheroEnSuSitio) {
  const t_escritor& w = GetParam();
  const std::string carpeta = dir_ / "solo-lectura";
  ASSERT_EQ(::chmod(dir_.Ruta().c_str(), 0755), 0);
  ASSERT_EQ(::mkdir(carpeta.c_str(), 0755), 0);
  const std::string f = carpeta + "/fichero";
  EscribirBytes(f, std::string(100000, 'v'));
  ASSERT_EQ(::chmod(f.c_str(), 0666), 0);
  ASSERT_EQ(::chmod(carpeta.c_str(), 0555), 0);
  // Root may write in any folder: the write then runs as a user who may not.
  const pid_t hijo = ::fork();
  ASSERT_GE(hijo, 0);
  if (hijo == 0) {
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
    try {
      w.escribir(f);
    } catch (const ErrorES&) { ::_exit(1); }
    ::_exit(0);
  }
  int estado = 0;
  ASSERT_EQ(::waitpid(hijo, &estado, 0), hijo);
  ::chmod(carpeta.c_str(), 0755);
  ASSERT_TRUE(WIFEXITED(estado));
  EXPECT_EQ(WEXITSTATUS(estado), 0) << w.nombre;
  DirectorioTemporal otro;
  w.escribir(otro / "fichero");
  EXPECT_EQ(LeerBytes(f), LeerBytes(otro / "fichero")) << w.nombre << ": written whole and cut to its length";
  EXPECT_EQ(dir_.Entradas(), std::vector<std::string>{"solo-lectura"});
}

TEST_P(Escritura, UnaSenalDeTerminarNoDejaTemporales) {
  const t_escritor& w = GetParam();
  for (int senal : {SIGINT, SIGTERM}) {
    const pid_t hijo = ::fork();
    ASSERT_GE(hijo, 0);
    if (hijo == 0) {
      for (;;) w.escribir(dir_ / "fichero");
    }
    // Long enough for the signal to land inside a write most of the time.
    ::usleep(200000);
    ::kill(hijo, senal);
    int estado = 0;
    ASSERT_EQ(::waitpid(hijo, &estado, 0), hijo);
    EXPECT_TRUE(WIFSIGNALED(estado) && WTERMSIG(estado) == senal) << w.nombre << ": ends as the signal means";
    for (const std::string& e : dir_.Entradas()) EXPECT_EQ(e, "fichero") << w.nombre << ", señal " << senal;
  }
}

INSTANTIATE_TEST_SUITE_P(Escritores, Escritura, ::testing::ValuesIn(kEscritores),
                         [](const ::testing::TestParamInfo<t_escritor>& i) {
                           return "Escritor" + std::to_string(i.index);
                         });

TEST(AnadirAFichero, UnDiscoLlenoEsUnError) {
  const std::string error = Fallo([] { AnadirAFichero("/dev/full", "línea\r\n"); });
  EXPECT_NE(error.find("No se puede escribir en el fichero \"/dev/full\""), std::string::npos) << error;
}

TEST(AnadirAFichero, UnaLineaQueNoCabeEnteraDejaElInformeComoEstaba) {
  DirectorioTemporal dir;
  const std::string f = dir / "informe.txt";
  const std::string viejo = "Cabecera\r\n" + std::string(490, 'x') + "\r\n";
  EscribirBytes(f, viejo);
  std::string error;
  {
    LimiteTamanoFichero limite(viejo.size() + 100);
    error = Fallo([&] { AnadirAFichero(f, std::string(300, 'y') + "\r\n"); });
  }
  EXPECT_EQ(error, "No se puede escribir en el fichero \"" + f +
                       "\": fichero demasiado grande (supera el tamaño máximo de fichero permitido)");
  EXPECT_EQ(LeerBytes(f), viejo);
  // The next line starts where the old report ended.
  AnadirAFichero(f, "z\r\n");
  EXPECT_EQ(LeerBytes(f), viejo + "z\r\n");
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  EXPECT_EQ(Fallo([&] { AnadirAFichero(dir / "fifo", "z"); }),
            "No se puede escribir en el fichero \"" + dir / "fifo" + "\": no es un fichero normal");
}

namespace {

// A run of KOLV on a small map in a scratch folder, whose report can be pointed at a full disk.
class EscrituraDeEjecucion : public ::testing::Test {
 protected:
  void SetUp() override {
    EscribirMapa("m.mpc", Mapa());
    st_.mensajes = &mensajes_;
    p_.fichero_mapa = "m.mpc";
    p_.fichero_soluciones = "m.sol";
    p_.num_iteraciones = 10;
    p_.num_hormigas = 5;
    EscribirBytes("m.sol", viejo_);
  }
  // The report of that name goes nowhere: every write to it fails with ENOSPC.
  static void ALleno(const std::string& informe) { ASSERT_EQ(::symlink("/dev/full", informe.c_str()), 0); }

  std::string Ejecutar() {
    return Fallo([&] { EjecutarKOLV(st_, p_); });
  }

  CarpetaDeTrabajoTemporal dir_;
  t_estado_KOLV st_;
  MensajesRegistrados mensajes_;
  t_parametros_ejecucion p_;
  const std::string viejo_ = std::string(40, '\0');
};

}  // namespace

TEST_F(EscrituraDeEjecucion, RTConElInformeLlenoTerminaConElErrorYConservaLasSoluciones) {
  const std::string informe = "[m] MejoresF_KOLV_RT_aLBD_10it5h_rs.txt";
  ALleno(informe);
  const std::string error = Ejecutar();
  EXPECT_NE(error.find("No se puede escribir en el fichero \"" + informe + "\""), std::string::npos) << error;
  // The solutions file was written before the report and stays, whole.
  const t_soluciones_leidas s = LeerSoluciones("m.sol");
  ASSERT_GT(s.frente.num, 0);
  EXPECT_NE(LeerBytes("m.sol"), viejo_);
  EXPECT_EQ(mensajes_.textos,
            std::vector<std::string>{std::to_string(s.frente.num) + " Soluciones Encontradas y Guardadas"});
  EXPECT_TRUE(st_.escenario.tablero.empty()) << "the tables are freed on the way out";
}

TEST_F(EscrituraDeEjecucion, RDEscribeLosInformesAntesQueLasSoluciones) {
  p_.regla = "RD";
  // (+r) cannot be written: the run ends there, before the solutions file.
  ALleno("[m] MejoresF_KOLV_(+r)_RD_aLBD_10it5h_rs.txt");
  std::string error = Ejecutar();
  EXPECT_NE(error.find("MejoresF_KOLV_(+r)"), std::string::npos) << error;
  EXPECT_EQ(LeerBytes("m.sol"), viejo_);
  EXPECT_FALSE(ExisteFichero("[m] MejoresF_KOLV_(+s)_RD_aLBD_10it5h_rs.txt"));
  EXPECT_TRUE(mensajes_.textos.empty());

  // (+s) cannot be written: (+r) keeps its line, the solutions file is still the old one.
  ASSERT_EQ(::unlink("[m] MejoresF_KOLV_(+r)_RD_aLBD_10it5h_rs.txt"), 0);
  ALleno("[m] MejoresF_KOLV_(+s)_RD_aLBD_10it5h_rs.txt");
  error = Ejecutar();
  EXPECT_NE(error.find("MejoresF_KOLV_(+s)"), std::string::npos) << error;
  EXPECT_NE(LeerBytes("[m] MejoresF_KOLV_(+r)_RD_aLBD_10it5h_rs.txt").find("Semilla"), std::string::npos);
  EXPECT_EQ(LeerBytes("m.sol"), viejo_);
}

TEST_F(EscrituraDeEjecucion, UnasSolucionesQueNoCabenDejanElFicheroAnteriorYNingunInforme) {
  std::string error;
  {
    // Room for the old file, not for a new one with paths in it.
    LimiteTamanoFichero limite(100);
    error = Ejecutar();
  }
  EXPECT_NE(error.find("No se puede escribir el fichero \"m.sol\""), std::string::npos) << error;
  EXPECT_EQ(LeerBytes("m.sol"), viejo_);
  EXPECT_TRUE(mensajes_.textos.empty()) << "no message says the solutions were saved";
  // RT writes its report after the solutions, so there is none.
  std::vector<std::string> entradas = dir_.Entradas();
  std::sort(entradas.begin(), entradas.end());
  EXPECT_EQ(entradas, (std::vector<std::string>{"m.mpc", "m.sol"}));
}

TEST_F(EscrituraDeEjecucion, RDConLasSolucionesEnUnaCarpetaQueNoExisteYaHaEscritoLosInformes) {
  p_.regla = "RD";
  p_.fichero_soluciones = "no-existe/m.sol";
  const std::string error = Ejecutar();
  EXPECT_NE(error.find("no-existe/m.sol"), std::string::npos) << error;
  EXPECT_TRUE(ExisteFichero("[m] MejoresF_KOLV_(+r)_RD_aLBD_10it5h_rs.txt"));
  EXPECT_TRUE(ExisteFichero("[m] MejoresF_KOLV_(+s)_RD_aLBD_10it5h_rs.txt"));
  EXPECT_TRUE(mensajes_.textos.empty());
}
