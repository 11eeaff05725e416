// The reference outputs of GreedyMO, MOACS, BiAnt and monoKOLV, run in-process on a fresh run
// state each, and the sequence of three presses in one program that shows what each driver keeps
// from the run before it.
#include <gtest/gtest.h>

#include "tests/comun/Auxiliar.h"
#include "colony/BiAnt.h"
#include "model/Configuracion.h"
#include "colony/Driver.h"
#include "tests/comun/EstadoPrueba.h"
#include "colony/GreedyMO.h"
#include "tests/comun/LocaleNumerico.h"
#include "colony/MOACS.h"
#include "colony/Mono.h"
#include "tests/comun/ReferenciaPrueba.h"

namespace {

int32_t Ejecutar(t_estado_KOLV& st, const t_pulsacion& x) {
  switch (x.algoritmo) {
    case t_algoritmo::KOLV: return EjecutarKOLV(st, x.p);
    case t_algoritmo::GreedyMO: return EjecutarGreedyMO(st, x.p);
    case t_algoritmo::MOACS: return EjecutarMOACS(st, x.p);
    case t_algoritmo::BiAnt: return EjecutarBiAnt(st, x.p);
    case t_algoritmo::monoKOLV: return EjecutarKOLVmono(st, x.p);
    default: ADD_FAILURE() << "not an algorithm of unit KOLV";
  }
  return -1;
}

class Referencia : public ::testing::Test {
 protected:
  void SetUp() override { locale_.Poner("C"); }

  // Runs every line of the case's parametros.txt, in order, on one fresh run state, in a folder
  // holding only the map, and compares what it leaves.
  void Caso(const std::string& mapa, const std::string& caso) {
    SCOPED_TRACE(mapa + "/" + caso);
    const std::string dir_mapa = kReferencia + "/" + mapa;
    const std::string dir_caso = dir_mapa + "/" + caso;
    const std::string fichero_mapa = mapa + ".mpc";
    DirectorioTemporal dir;
    EscribirBytes(dir / fichero_mapa, LeerBytes(dir_mapa + "/" + fichero_mapa));
    t_estado_KOLV st;
    MensajesRegistrados mensajes;
    st.mensajes = &mensajes;
    std::vector<std::string> resultados;
    {
      DirectorioDeTrabajo dentro(dir.Ruta());
      for (const std::string& linea : LineasDe(LeerBytes(dir_caso + "/parametros.txt"))) {
        if (linea.empty()) continue;
        resultados.push_back(std::to_string(Ejecutar(st, Pulsacion(linea, fichero_mapa))));
      }
    }
    EXPECT_EQ(resultados, LineasDe(LeerBytes(dir_caso + "/resultado.txt")));
    EXPECT_EQ(mensajes.textos, LineasDe(LeerBytes(dir_caso + "/mensajes.txt")));
    CompararFicheros(dir_caso, dir, fichero_mapa);
  }

  LocaleNumerico locale_;
};

TEST_F(Referencia, CadaAlgoritmoComparativoDejaLosMismosFicheros) {
  int casos = 0;
  for (const std::string& mapa : EntradasOrdenadas(kReferencia)) {
    for (const std::string& caso : EntradasOrdenadas(kReferencia + "/" + mapa)) {
      for (const char* a : {"GreedyMO-", "MOACS-", "BiAnt-", "monoKOLV-"}) {
        if (caso.rfind(a, 0) != 0) continue;
        Caso(mapa, caso);
        ++casos;
      }
    }
  }
  EXPECT_EQ(casos, 24);
}

// KOLV with rule RD and 30 ants, then GreedyMO, then MOACS in one program: GreedyMO's report names
// keep "RD", "aLBD" and "30h"; MOACS sets its ants (20) but keeps the rule "RD".
TEST_F(Referencia, TresPulsacionesEnUnPrograma) { Caso("g3_30x30", "secuencia"); }

}  // namespace
