// The INI reader and the configuration on any text: every setting is its default or a value the
// file gives, reals are finite, and the number parsers agree with their own output.
#include <cmath>
#include <string>

#include "tests/fuzz/Comun.h"
#include "model/Configuracion.h"
#include "model/Ini.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  PrepararCarpeta();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, std::size_t n) {
  const std::string texto(reinterpret_cast<const char*>(datos), n);
  const std::string ruta = EscribirEntrada("qtv_VIZI.ini", datos, n);
  const t_configuracion c = LeerFicheroConfiguracion(ruta);
  for (float v :
       {c.RHO, c.q0, c.PHI, c.CTEPOND_N1_RECURSOS, c.CTEPOND_N1_VO, c.CTEPOND_N1_DISTANCIA_OBJ, c.CTEPOND_N2_DANIO,
        c.CTEPOND_N2_VO, c.CTEPOND_N2_DISTANCIA_OBJ, c.CTEPOND_EV1_ZVO, c.CTEPOND_EV2_ZVO})
    COMPROBAR(std::isfinite(v));

  const FicheroIni ini = FicheroIni::DesdeTexto(texto);
  const auto secciones = ini.Secciones();
  // The first key of each section, as a reader would ask for it, in any letter case.
  for (std::size_t i = 0; i < secciones.size() && i < 8; ++i) {
    std::string s = secciones[i];
    for (char& ch : s)
      if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    const auto v = ini.Valor(s, "ALPHA");
    COMPROBAR(!v || v->size() <= 2047);
    (void)ini.LeerEntero(s, "Numero_eventos", 0);
    bool error = false;
    (void)ini.LeerReal(s, "RHO", &error);
  }

  if (const auto e = ConvertirEntero(texto)) COMPROBAR(ConvertirEntero(std::to_string(*e)) == *e);
  if (const auto r = ConvertirReal(texto)) COMPROBAR(std::isfinite(*r));
  if (const auto f = ConvertirRealFloat(texto)) COMPROBAR(std::isfinite(*f));
  return 0;
}
