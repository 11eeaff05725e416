// A run whose tables cannot fit in the machine's memory is refused before anything is allocated,
// and the count it is judged by stays true to what the preparation really allocates.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "run/Algoritmos.h"
#include "run/Ejecucion.h"
#include "tests/comun/Auxiliar.h"
#include "model/Configuracion.h"
#include "colony/Construccion.h"
#include "model/Fichero.h"
#include "model/Generador.h"
#include "colony/KOLV.h"
#include "colony4/KOLV4.h"
#include "tests/fiabilidad/LimiteMemoria.h"
#include "model/Mapa.h"
#include "ants/MemoriaEjecucion.h"
#include "tests/comun/MensajesPrueba.h"
#include "colony4/Preparacion4.h"
#include "colony/PreparacionKOLV.h"

namespace {

// Turns the check's outcome into text: an empty string means the run was accepted, anything else
// is the message of the refusal.
std::string Fallo(uint64_t necesarios, uint64_t disponibles) {
  try {
    ComprobarMemoriaEjecucion(necesarios, disponibles);
  } catch (const ErrorES& e) { return e.what(); }
  return {};
}

// The seed is fixed, so two calls with the same size hand the generator identical parameters.
void EscribirMapaDe(const std::string& ruta, int32_t filas, int32_t columnas) {
  t_parametros_generador g;
  g.filas = filas;
  g.columnas = columnas;
  g.semilla = 5;
  g.enemigos = 2;
  EscribirMapa(ruta, GenerarMapa(g));
}

}  // namespace

TEST(MemoriaEjecucion, SeRechazaLoQueNoCabeYSeDiceCuantoHaria) {
  // Needing exactly what is available is still accepted; the limit is inclusive.
  EXPECT_EQ(Fallo(100, 100), "");
  // The need is rounded up to whole megabytes: 3 MB and one byte is announced as 4 MB.
  EXPECT_EQ(Fallo(3 * 1024 * 1024 + 1, 2 * 1024 * 1024),
            "La ejecución necesitaría 4 MB de memoria para sus tablas y el equipo tiene 2 MB: reduzca el número de "
            "hormigas o el tamaño del mapa");
  // Counts that overflow 64 bits saturate instead of wrapping round to a small figure.
  const t_forma_tablas f = FormaTablas();
  // 2^63 - 1 ants on 2^24 cells is far beyond 64 bits, so the count must stop at the maximum,
  // which no machine can satisfy.
  EXPECT_EQ(BytesTablasEjecucion(f, INT64_MAX, 4096, 4096), UINT64_MAX);
  // The cast comes first so that the expected product is computed in 64 bits; in 32 bits it would
  // overflow.
  EXPECT_GT(BytesTablasEjecucion(f, 2147483647, 10, 10), uint64_t(2147483647) * 100 * sizeof(t_celda));
  EXPECT_EQ(BytesTablasEjecucion(f, -5, 0, 0), 0u);
  EXPECT_GT(MemoriaDelEquipo(), 0u);
}

// The live bytes after the preparation of a run and the first path of every ant, against the count.
TEST(MemoriaEjecucion, LaCuentaEsLaDeLoQueSeReserva) {
  CarpetaDeTrabajoTemporal dir;
  for (const auto& [filas, columnas, hormigas] :
       {std::tuple{10, 10, 5}, std::tuple{30, 20, 40}, std::tuple{64, 64, 3}}) {
    EscribirMapaDe("m.mpc", filas, columnas);
    {
      t_estado_KOLV st;
      st.num_hormigas = hormigas;
      MarcarExtremosIndefinidos(st.escenario);
      // Taken after the state is built, so that only what the preparation and the paths reserve is
      // measured.
      const std::size_t antes = BytesVivos();
      PrepararBusqueda(st, "m.mpc");
      for (t_hormiga& h : st.hormigas) EmpezarCamino(st, h.solucion.camino);
      const double vivos = double(BytesVivos() - antes);
      const double cuenta = double(BytesTablasEjecucion(FormaTablas(), hormigas, filas, columnas));
      // For 1,000,000 live bytes the count may lie between 900,000 and 1,250,000. The margin is
      // narrower below, since a low count would let through a run that does not fit.
      EXPECT_GE(cuenta, vivos * 0.9) << filas << " x " << columnas << ", " << hormigas << " hormigas";
      EXPECT_LE(cuenta, vivos * 1.25) << filas << " x " << columnas << ", " << hormigas << " hormigas";
    }
    {
      t_estado_KOLV4 st;
      st.num_hormigas = hormigas;
      MarcarExtremosIndefinidos(st.escenario);
      const std::size_t antes = BytesVivos();
      PrepararBusqueda4(st, "m.mpc");
      // No ant path is started here, so one cell per ant and map cell is added by hand: 5 ants on
      // 10 x 10 add 500 cells.
      const double vivos = double(BytesVivos() - antes) + double(hormigas) * filas * columnas * sizeof(t_celda);
      const double cuenta = double(BytesTablasEjecucion(FormaTablas4(), hormigas, filas, columnas));
      EXPECT_GE(cuenta, vivos * 0.9) << "KOLV4 " << filas << " x " << columnas;
      EXPECT_LE(cuenta, vivos * 1.25) << "KOLV4 " << filas << " x " << columnas;
    }
  }
}

TEST(MemoriaEjecucion, UnaEjecucionQueNoCabeSeRechazaAntesDeReservarNada) {
  CarpetaDeTrabajoTemporal dir;
  EscribirMapaDe("m.mpc", 10, 10);
  // Known content in the solutions file shows at the end whether the refused run touched it.
  EscribirBytes("m.sol", "anterior");
  for (t_algoritmo a : {t_algoritmo::KOLV, t_algoritmo::KOLV4, t_algoritmo::MOACS}) {
    t_parametros_ejecucion p;
    p.fichero_mapa = "m.mpc";
    p.fichero_soluciones = "m.sol";
    p.num_iteraciones = 1;
    p.num_hormigas = 2147483647;
    MensajesRegistrados mensajes;
    std::string error;
    try {
      EjecutarAlgoritmo(a, t_configuracion{}, p, t_legado{}, mensajes).resultado;
    } catch (const ErrorES& e) { error = e.what(); }
    // If nothing was thrown, error is still empty and this fails too.
    EXPECT_EQ(error.rfind("La ejecución necesitaría ", 0), 0u) << NombreAlgoritmo(a) << ": " << error;
    // Reading the refused block also clears it, so each algorithm is judged on its own.
    EXPECT_EQ(BloqueRechazado(), 0u) << NombreAlgoritmo(a) << ": no table was tried";
    EXPECT_EQ(LeerBytes("m.sol"), "anterior");
  }
}
