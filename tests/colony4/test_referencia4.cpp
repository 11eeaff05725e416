// The reference outputs of KOLV4: each case is one press of the button in a freshly started
// program, in a folder holding only the map; every file it leaves must match byte for byte.
#include <gtest/gtest.h>

#include <sstream>

#include "tests/comun/Auxiliar.h"
#include "model/Configuracion.h"
#include "colony4/Driver4.h"
#include "tests/comun/LocaleNumerico.h"
#include "tests/comun/MensajesPrueba.h"
#include "tests/comun/ReferenciaPrueba.h"

namespace {

// The parameters as the command line turns "KOLV4 --regla RD ..." into a press of the button.
t_parametros_ejecucion Parametros(const std::string& texto, const std::string& mapa) {
  std::istringstream in(texto);
  std::string algoritmo;
  in >> algoritmo;
  EXPECT_EQ(algoritmo, "KOLV4");
  return Pulsacion(texto, mapa).p;
}

TEST(Referencia4, CadaCasoDejaLosMismosFicheros) {
  LocaleNumerico locale;
  locale.Poner("C");
  int casos = 0;
  for (const std::string& mapa : EntradasOrdenadas(kReferencia)) {
    const std::string dir_mapa = kReferencia + "/" + mapa;
    for (const std::string& caso : EntradasOrdenadas(dir_mapa)) {
      if (caso.rfind("KOLV4-", 0) != 0) continue;
      SCOPED_TRACE(mapa + "/" + caso);
      ++casos;
      const std::string dir_caso = dir_mapa + "/" + caso;
      DirectorioTemporal dir;
      const std::string fichero_mapa = mapa + ".mpc";
      EscribirBytes(dir / fichero_mapa, LeerBytes(dir_mapa + "/" + fichero_mapa));
      t_estado_KOLV4 st;  // a freshly started program
      MensajesRegistrados mensajes;
      st.mensajes = &mensajes;
      int32_t n;
      {
        DirectorioDeTrabajo dentro(dir.Ruta());
        n = EjecutarKOLV4(st, Parametros(LeerBytes(dir_caso + "/parametros.txt"), fichero_mapa));
      }

      EXPECT_EQ(std::to_string(n), LineasDe(LeerBytes(dir_caso + "/resultado.txt")).at(0));
      EXPECT_EQ(mensajes.textos, LineasDe(LeerBytes(dir_caso + "/mensajes.txt")));
      CompararFicheros(dir_caso, dir, fichero_mapa);
    }
  }
  EXPECT_EQ(casos, 6);
}

}  // namespace
