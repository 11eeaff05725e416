// A short run of any algorithm (5 iterations, 4 ants) on a fuzzed map of at most 12 x 12 cells.
// Input: four bytes of settings, then a map file whose size record is folded into 1..12 x 1..12.
// The run must end with a count and readable files, or refuse the map; every path it saves walks
// between neighbouring cells of the map from the origin.
#include <cstring>
#include <string>
#include <vector>

#include "run/Algoritmos.h"
#include "run/Ejecucion.h"
#include "tests/fuzz/Comun.h"
#include "model/Configuracion.h"
#include "model/Fichero.h"
#include "colony/KOLV.h"
#include "colony4/KOLV4.h"
#include "model/Mapa.h"
#include "model/Mensajes.h"
#include "ants/Soluciones.h"
#include "model/Tipos.h"

namespace {

class Contados : public IMensajes {
 public:
  void Mostrar(const std::string& t) override {
    COMPROBAR(!t.empty());
    ++n;
  }
  int n = 0;
};

constexpr t_algoritmo kAlgoritmos[] = {t_algoritmo::KOLV,     t_algoritmo::KOLV4, t_algoritmo::monoKOLV,
                                       t_algoritmo::GreedyMO, t_algoritmo::MOACS, t_algoritmo::BiAnt};

t_configuracion ConfiguracionDe(uint8_t b) {
  t_configuracion c = ConfiguracionPorDefecto();
  switch (b % 8) {
    case 1:
      c.RHO = 0.5f;
      c.PHI = 0.9f;
      break;  // penalties below zero
    case 2:
      c.ALPHA = 0;
      c.BETA = 255;
      break;
    case 3:
      c.maxima_diferencia_altura = 0;
      c.capacidad_adquisicion_enemigos = 0;
      break;
    case 4:
      c.maxima_diferencia_altura = INT32_MAX;
      c.capacidad_adquisicion_unidad = 1000;
      break;
    case 5:
      c.q0 = 1.0f;
      c.CTEPOND_EV1_ZVO = 0;
      c.CTEPOND_EV2_ZVO = 0;
      break;
    case 6:
      c.q0 = 0;
      c.CTEPOND_N1_DISTANCIA_OBJ = 0;
      c.CTEPOND_N2_DANIO = 1e30f;
      break;
    default: break;
  }
  return c;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  PrepararCarpeta();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, std::size_t n) {
  if (n < 4) return 0;
  const uint8_t a = datos[0], b = datos[1], c = datos[2], d = datos[3];
  std::vector<uint8_t> mapa(datos + 4, datos + n);
  if (mapa.size() >= 8) {
    int32_t columnas, filas;
    std::memcpy(&columnas, mapa.data(), 4);
    std::memcpy(&filas, mapa.data() + 4, 4);
    // Small grids only (1..12 stay as they are); with the top bit of d a size that the readers
    // refuse stays as it is, to be refused.
    if (!(d & 0x80) || DimensionesValidas(filas, columnas)) {
      columnas = 1 + int32_t((uint32_t(columnas) - 1) % 12);
      filas = 1 + int32_t((uint32_t(filas) - 1) % 12);
    }
    std::memcpy(mapa.data(), &columnas, 4);
    std::memcpy(mapa.data() + 4, &filas, 4);
  }
  // Surplus records beyond a few wraps only slow the run down.
  if (mapa.size() > TAM_REGISTRO * 400) mapa.resize(TAM_REGISTRO * 400);
  VaciarCarpeta();
  EscribirEntrada("m.mpc", mapa.data(), mapa.size());

  // Each input on fresh run states, so that a finding replays on its own.

  t_parametros_ejecucion p;
  p.fichero_mapa = "m.mpc";
  p.fichero_soluciones = "m.sol";
  p.num_iteraciones = 5;
  p.num_hormigas = 4;
  p.regla = b & 1 ? "RD" : "RT";
  p.orden_lambda = b & 2 ? "pLBD" : "aLBD";
  p.enemigos_conocidos = b & 4;
  p.busqueda_local = b & 8;
  p.iteraciones_bl = 3;
  p.refinar = !(b & 16);
  p.estadisticas = b & 32;
  p.varias_ejecuciones = b & 64;
  p.lambda = LambdaDeBarra((c >> 3) % 101);
  p.radio_zvo = d & 0x1F;
  p.semilla = a;
  p.salud_unidad = b & 128 ? 5 : 1000;
  p.recursos_unidad = b & 128 ? 1e300 : 2000;
  const t_algoritmo algoritmo = kAlgoritmos[a % 6];

  Contados mensajes;
  int32_t resultado = 0;
  try {
    resultado = EjecutarAlgoritmo(algoritmo, ConfiguracionDe(c), p, t_legado{}, mensajes).resultado;
  } catch (const MapaNoValido&) {
    COMPROBAR(!ExisteFichero("m.sol"));
    return 0;
  }
  COMPROBAR(resultado >= 0);
  if (resultado == 0) return 0;
  COMPROBAR(ExisteFichero("m.sol"));
  const t_soluciones_leidas s = LeerSoluciones("m.sol");
  COMPROBAR(s.frente.num == resultado);
  const t_tablero t = LeerTablero("m.mpc");
  const int32_t filas = int32_t(t.size()), columnas = int32_t(t[0].size());
  for (const t_solucion& sol : s.frente.soluciones) {
    COMPROBAR(!sol.camino.empty());
    COMPROBAR(sol.camino[0].marca == MARCA_ORIGEN);
    for (std::size_t k = 1; k < sol.camino.size(); ++k) {
      const t_celda& x = sol.camino[k - 1];
      const t_celda& y = sol.camino[k];
      COMPROBAR(x.x != y.x || x.y != y.y);
      COMPROBAR(SonVecinas(x.y, x.x, y.y, y.x, filas, columnas));
      COMPROBAR(std::memcmp(&t[std::size_t(y.y)][std::size_t(y.x)], &y, sizeof y) == 0);
    }
  }
  return 0;
}
