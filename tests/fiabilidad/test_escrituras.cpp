// Writes that fail: a folder that does not exist, a folder where the file should be, a disk that
// fills up part-way (a file size limit, which binds root too, and /dev/full). Every whole-file
// writer must leave the previous file byte for byte and say what failed; a run whose report cannot
// be appended ends with the error and keeps the files it had already written.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <functional>
#include <string>
#include <vector>

#include "tests/comun/Auxiliar.h"
#include "model/Configuracion.h"
#include "colony/Driver.h"
#include "model/Fichero.h"
#include "model/Generador.h"
#include "tests/comun/MensajesPrueba.h"
#include "model/Mapa.h"
#include "model/PlantillaEventos.h"
#include "ants/Soluciones.h"

namespace {

// A limit on the size of any file this process writes: a write past it fails (EFBIG) as on a full
// disk, also for root.
class LimiteTamanoFichero {
 public:
  explicit LimiteTamanoFichero(rlim_t bytes) {
    anterior_senal_ = std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &anterior_);
    rlimit nuevo = anterior_;
    nuevo.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &nuevo);
  }
  ~LimiteTamanoFichero() {
    ::setrlimit(RLIMIT_FSIZE, &anterior_);
    std::signal(SIGXFSZ, anterior_senal_);
  }
  LimiteTamanoFichero(const LimiteTamanoFichero&) = delete;
  LimiteTamanoFichero& operator=(const LimiteTamanoFichero&) = delete;

 private:
  rlimit anterior_{};
  void (*anterior_senal_)(int) = nullptr;
};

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
  } catch (const ErrorES& e) {
    return e.what();
  }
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
  EXPECT_NE(error.find("No se puede escribir el fichero"), std::string::npos) << w.nombre << ": " << error;
  EXPECT_NE(error.find(f), std::string::npos) << error;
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

INSTANTIATE_TEST_SUITE_P(Escritores, Escritura, ::testing::ValuesIn(kEscritores),
                         [](const ::testing::TestParamInfo<t_escritor>& i) { return "Escritor" + std::to_string(i.index); });

TEST(AnadirAFichero, UnDiscoLlenoEsUnError) {
  const std::string error = Fallo([] { AnadirAFichero("/dev/full", "línea\r\n"); });
  EXPECT_NE(error.find("No se puede escribir en el fichero \"/dev/full\""), std::string::npos) << error;
}

namespace {

// A run of KOLV on a small map in a scratch folder, whose report can be pointed at a full disk.
class EscrituraDeEjecucion : public ::testing::Test {
 protected:
  void SetUp() override {
    EstablecerConfiguracion(ConfiguracionPorDefecto());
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
  EXPECT_EQ(mensajes_.textos, std::vector<std::string>{std::to_string(s.frente.num) + " Soluciones Encontradas y Guardadas"});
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
