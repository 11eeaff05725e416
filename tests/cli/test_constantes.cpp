// Runs with different settings at the same time in one process, each against its own kolv process
// with --config: a run's constants are its own, not the process's.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "ants/SalidaDiferida.h"
#include "ants/Contexto.h"
#include "model/Configuracion.h"
#include "run/Ejecucion.h"
#include "run/OpcionesEjecucion.h"
#include "tests/cli/ProcesoKolv.h"
#include "tests/comun/Auxiliar.h"
#include "tests/comun/LocaleNumerico.h"
#include "tests/comun/MensajesPrueba.h"
#include "tests/comun/ReferenciaPrueba.h"

namespace {

// Two files that change every kind of constant: the colony's, the heuristics' and the fitness's
// weights, and the unit's and the enemies' ranges (which set the zone radius and what is seen).
const char* const kFicheros[2] = {
    "[Unidad]\nCapacidad_Adquisicion=9\nMaxima_Diferencia_Altura_Puede_Atravesar=3\n"
    "[Enemigos]\nCapacidad_Adquisicion=7\n"
    "[AlgoritmoKOLV]\nALPHA=2\nBETA=1\nRHO=0.25\nq0=0.7\nPHI=0.3\nCTEPOND_N1_RECURSOS=0.4\n"
    "CTEPOND_N1_DISTANCIA_OBJ=0.5\nCTEPOND_EV1_ZVO=0.9\nCTEPOND_EV2_ZVO=3\n",
    "[Unidad]\nCapacidad_Adquisicion=25\nMaxima_Diferencia_Altura_Puede_Atravesar=1\n"
    "[AlgoritmoKOLV]\nALPHA=1\nBETA=3\nRHO=0.05\nq0=0.15\nPHI=0.02\nCTEPOND_N2_DANIO=0.45\nCTEPOND_N2_VO=0.5\n"
    "CTEPOND_N1_VO=0.2\nCTEPOND_EV2_ZVO=14\n",
};

struct t_salida {
  std::string texto;  // what kolv ejecutar prints: the messages, then "Resultado: n"
  std::vector<std::string> ficheros;
};

// The files of a folder but the map and the settings, by name, with their bytes.
std::vector<std::string> Ficheros(const std::string& carpeta) {
  std::vector<std::string> f;
  for (const std::string& n : EntradasOrdenadas(carpeta))
    if (n != "m.mpc") f.push_back(n + "\n" + LeerBytes(carpeta + "/" + n));
  return f;
}

}  // namespace

TEST(ConstantesPorEjecucion, DosConfiguracionesEnDosHilosComoDosProcesos) {
  LocaleNumerico locale;
  locale.Poner("C");
  DirectorioTemporal dir;
  const std::string mapa = LeerBytes(std::string(KOLV_TEST_DATA) + "/g1_10x10.mpc");
  std::array<t_configuracion, 2> k;
  for (int i = 0; i < 2; ++i) {
    EscribirBytes(dir / ("c" + std::to_string(i) + ".ini"), kFicheros[i]);
    k[std::size_t(i)] = LeerFicheroConfiguracion(dir / ("c" + std::to_string(i) + ".ini"));
  }
  ASSERT_FALSE(k[0] == k[1]);
  ASSERT_FALSE(k[0] == t_configuracion{});
  t_opciones_ejecucion o;
  o.iteraciones = 12;
  o.hormigas = 6;
  o.estadisticas = true;
  for (const t_fila_algoritmo& fila : TablaAlgoritmos()) {
    SCOPED_TRACE(fila.nombre);
    std::array<t_salida, 2> hilo, proceso;
    // Both runs at once, each with its settings, its output kept and written into a folder of its own.
    std::vector<std::thread> hilos;
    for (int i = 0; i < 2; ++i) {
      const std::string carpeta = dir / (std::string(fila.nombre) + "_hilo" + std::to_string(i));
      std::filesystem::create_directories(carpeta);
      EscribirBytes(carpeta + "/m.mpc", mapa);
      hilos.emplace_back([&, i, carpeta] {
        const t_parametros_ejecucion p = ParametrosEjecucion(o, k[std::size_t(i)], carpeta + "/m.mpc", "m.sol", 5);
        t_salida_diferida diferida;
        t_ejecucion x(fila.algoritmo, k[std::size_t(i)], t_legado{}, diferida);
        x.Contexto().salida = &diferida;
        const int32_t n = x.Ejecutar(p);
        MensajesRegistrados mensajes;
        diferida.Reproducir(mensajes, carpeta);
        for (const std::string& m : mensajes.textos) hilo[std::size_t(i)].texto += m + "\n";
        hilo[std::size_t(i)].texto += "Resultado: " + std::to_string(n) + "\n";
      });
    }
    for (std::thread& h : hilos) h.join();
    for (int i = 0; i < 2; ++i) {
      const std::string carpeta = dir / (std::string(fila.nombre) + "_proceso" + std::to_string(i));
      std::filesystem::create_directories(carpeta);
      EscribirBytes(carpeta + "/m.mpc", mapa);
      int estado = -1;
      const std::string salida =
          Kolv(carpeta,
               std::string("ejecutar ") + fila.nombre + " --mapa m.mpc --config ../c" + std::to_string(i) +
                   ".ini --iteraciones 12 --hormigas 6 --semilla 5 --estadisticas",
               estado);
      ASSERT_EQ(estado, 0) << salida;
      // The listing of the solutions after the result is the command's own.
      proceso[std::size_t(i)].texto = salida.substr(0, salida.find('\n', salida.find("Resultado: ")) + 1);
      proceso[std::size_t(i)].ficheros = Ficheros(carpeta);
      hilo[std::size_t(i)].ficheros = Ficheros(dir / (std::string(fila.nombre) + "_hilo" + std::to_string(i)));
    }
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(hilo[std::size_t(i)].texto, proceso[std::size_t(i)].texto) << "configuración " << i;
      EXPECT_EQ(hilo[std::size_t(i)].ficheros, proceso[std::size_t(i)].ficheros) << "configuración " << i;
      EXPECT_GE(proceso[std::size_t(i)].ficheros.size(), 2u) << "solutions and report";
    }
    // The two settings lead to different runs.
    EXPECT_NE(proceso[0].ficheros, proceso[1].ficheros);
  }
}
