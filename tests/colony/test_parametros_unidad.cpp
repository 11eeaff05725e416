// The parameters record of the unit states: each field flag stores its own field and no other, so
// that a driver keeps exactly what the previous run left in the fields it does not take.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ants/ParametrosUnidad.h"

namespace {

// Names of the fields in which a and b differ.
std::vector<std::string> Distintos(const t_parametros_unidad& a, const t_parametros_unidad& b) {
  // The names come out in the order of the checks below. A new field needs a check here, a value
  // in Pulsacion, a row in the table of cases and a higher count in the final size check; without
  // the check here, a stray write to it would go unnoticed.
  std::vector<std::string> d;
  auto mirar = [&](bool igual, const char* nombre) {
    if (!igual) d.push_back(nombre);
  };
  mirar(a.fichero_mapa == b.fichero_mapa, "fichero_mapa");
  mirar(a.orden_lambda == b.orden_lambda, "orden_lambda");
  mirar(a.lambda == b.lambda, "lambda");
  mirar(a.regla == b.regla, "regla");
  mirar(a.salud_unidad == b.salud_unidad, "salud_unidad");
  mirar(a.recursos_unidad == b.recursos_unidad, "recursos_unidad");
  mirar(a.num_iteraciones == b.num_iteraciones, "num_iteraciones");
  mirar(a.num_hormigas == b.num_hormigas, "num_hormigas");
  mirar(a.busqueda_local == b.busqueda_local, "busqueda_local");
  mirar(a.iteraciones_bl == b.iteraciones_bl, "iteraciones_bl");
  mirar(a.refinar == b.refinar, "refinar");
  mirar(a.semilla == b.semilla, "semilla");
  mirar(a.pasos_busqueda_enemigos == b.pasos_busqueda_enemigos, "pasos_busqueda_enemigos");
  mirar(a.fichero_soluciones == b.fichero_soluciones, "fichero_soluciones");
  mirar(a.varias_ejecuciones == b.varias_ejecuciones, "varias_ejecuciones");
  mirar(a.estadisticas == b.estadisticas, "estadisticas");
  return d;
}

// Every value has to differ from the default of the unit record. A field set to its default would
// look as if it had not been stored, and its case would fail with an empty list.
t_parametros_ejecucion Pulsacion() {
  t_parametros_ejecucion p;
  p.fichero_mapa = "m.mpc";
  p.orden_lambda = "pLBD";
  p.lambda = 0.3;
  p.regla = "RD";
  p.salud_unidad = 900;
  p.recursos_unidad = 1900;
  p.num_iteraciones = 40;
  p.num_hormigas = 9;
  p.busqueda_local = true;
  p.iteraciones_bl = 4;
  p.refinar = true;
  p.semilla = 321;
  p.pasos_busqueda_enemigos = 3;
  p.fichero_soluciones = "m.sol";
  p.varias_ejecuciones = true;
  p.estadisticas = true;
  return p;
}

}  // namespace

TEST(ParametrosUnidad, CadaCampoGuardaElSuyoYNingunOtro) {
  const struct {
    uint32_t campo;
    const char* nombre;
  } casos[] = {
      {P_FICHERO_MAPA, "fichero_mapa"},
      {P_ORDEN_LAMBDA, "orden_lambda"},
      {P_LAMBDA, "lambda"},
      {P_REGLA, "regla"},
      {P_SALUD, "salud_unidad"},
      {P_RECURSOS, "recursos_unidad"},
      {P_ITERACIONES, "num_iteraciones"},
      {P_HORMIGAS, "num_hormigas"},
      {P_BUSQUEDA_LOCAL, "busqueda_local"},
      {P_ITERACIONES_BL, "iteraciones_bl"},
      {P_REFINAR, "refinar"},
      {P_SEMILLA, "semilla"},
      {P_PASOS_ENEMIGOS, "pasos_busqueda_enemigos"},
      {P_FICHERO_SOLUCIONES, "fichero_soluciones"},
      {P_VARIAS_EJECUCIONES, "varias_ejecuciones"},
      {P_ESTADISTICAS, "estadisticas"},
  };
  const t_parametros_ejecucion p = Pulsacion();
  uint32_t todos = 0;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // A new record for each flag, so the only differences from the defaults are those made by this
    // one call.
    t_parametros_unidad u;
    GuardarParametros(u, p, c.campo);
    // The exact list covers both halves of the rule: the field of the flag has changed, and none
    // of the others has.
    EXPECT_EQ(Distintos(u, t_parametros_unidad{}), std::vector<std::string>{c.nombre});
    // Collects the union of the flags, used below to store all the fields in one call.
    todos |= c.campo;
  }
  t_parametros_unidad u;
  GuardarParametros(u, p, todos);
  EXPECT_EQ(u.lambda, 0.3f) << "LAMBDA is kept as the float the reports print";
  t_parametros_unidad esperado;
  // Only LAMBDA is set in the expected record, so of the 16 fields it alone matches and 15 differ.
  // That shows the combined mask stored all the others too.
  esperado.lambda = 0.3f;
  EXPECT_EQ(Distintos(u, esperado).size(), 15u);
  // Nothing stored: what the previous run left stays.
  t_parametros_unidad previo = u;
  GuardarParametros(u, Pulsacion(), 0);
  EXPECT_TRUE(Distintos(u, previo).empty());
}
