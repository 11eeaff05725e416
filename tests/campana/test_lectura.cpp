// The campaign file as the runs receive it: maps, seeds, output folder and each configuration's
// options. Its refusals, with the file and the line, are the shell cases of casos.sh.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run/Campana.h"
#include "tests/comun/Auxiliar.h"

namespace {

// Each test gets its own temporary folder. The campaign text is read as if it were c.ini in that
// folder, so expected paths are built with Ruta.
class LecturaCampana : public ::testing::Test {
 protected:
  void SetUp() override {
    ::mkdir((dir_ / "mapas").c_str(), 0755);
    // The files are empty: these tests only look at names. b.mpc is created before a.mpc so that
    // creation order differs from the sorted order expected of the pattern.
    for (const char* f : {"mapas/b.mpc", "mapas/a.mpc", "otro.mpc"}) EscribirBytes(dir_ / f, "");
  }
  t_campana Leer(const std::string& texto) { return CampanaDeTexto(dir_ / "c.ini", texto); }
  std::string Ruta(const std::string& f) const { return dir_ / f; }

  DirectorioTemporal dir_;
};

TEST_F(LecturaCampana, MapasSemillasSalidaYOpcionesDeCadaConfiguracion) {
  const t_campana c = Leer(
      "[Campaña]\n"
      "mapas = otro.mpc mapas/*.mpc otro.mpc   ; in the order given, each pattern sorted, no repeats\n"
      "semillas = 3-10/3\n"
      "salud = 900\n"
      "\n"
      "[Rapida]\n"
      "algoritmo = MOACS\n"
      "hormigas = 8\n"
      "busqueda-local = 3\n"
      "regla = RD\n"
      "traza = si\n"
      "sin-refinar = sí\n"
      "\n"
      "[propia]\n"
      "algoritmo = KOLV4\n"
      "salud = 500\n"
      "radio-zvo = 4\n"
      "barra = 0\n");
  // otro.mpc is given twice and stays once, at its first place; the pattern then adds a and b.
  EXPECT_EQ(c.mapas, (std::vector<std::string>{Ruta("otro.mpc"), Ruta("mapas/a.mpc"), Ruta("mapas/b.mpc")}));
  // 3-10/3 starts at 3 and steps by 3; the next value, 12, would pass the end.
  EXPECT_EQ(c.semillas, (std::vector<int32_t>{3, 6, 9}));
  // With no salida key the folder takes the campaign file's path without its extension.
  EXPECT_EQ(c.salida, Ruta("c"));
  ASSERT_EQ(c.configuraciones.size(), 2u);

  const t_configuracion_campana& a = c.configuraciones[0];
  EXPECT_EQ(a.nombre, "Rapida");
  EXPECT_EQ(a.algoritmo, t_algoritmo::MOACS);
  EXPECT_EQ(a.opciones.hormigas, 8);
  // Not set in the text: 500 is the default.
  EXPECT_EQ(a.opciones.iteraciones, 500);
  EXPECT_EQ(a.opciones.busqueda_local, 3);
  EXPECT_EQ(a.opciones.regla, "RD");
  EXPECT_TRUE(a.opciones.traza);
  // Both spellings, si and sí, switch an option on.
  EXPECT_TRUE(a.opciones.sin_refinar);
  EXPECT_FALSE(a.opciones.estadisticas);
  EXPECT_EQ(a.opciones.salud, 900);  // the campaign's limits are every configuration's default
  EXPECT_EQ(a.opciones.recursos, 2000);
  EXPECT_FALSE(a.opciones.radio_zvo);

  const t_configuracion_campana& b = c.configuraciones[1];
  EXPECT_EQ(b.algoritmo, t_algoritmo::KOLV4);
  // The section's own value wins over the campaign's 900.
  EXPECT_EQ(b.opciones.salud, 500);
  EXPECT_EQ(b.opciones.radio_zvo, 4);
  EXPECT_EQ(b.opciones.barra, 0);
  // Nothing carries over from the section before, which set busqueda-local to 3 and regla to RD.
  EXPECT_FALSE(b.opciones.busqueda_local);
  EXPECT_EQ(b.opciones.regla, "RT");
}

TEST_F(LecturaCampana, FormasDeLasSemillas) {
  const struct {
    const char* texto;
    std::vector<int32_t> semillas;
  } casos[] = {
      {"7", {7}},   {"1-4", {1, 2, 3, 4}},    {"1-10/4", {1, 5, 9}},
      {"5-5", {5}}, {"-2-1", {-2, -1, 0, 1}}, {"9, 1 ,5", {9, 1, 5}},  // a list keeps its order
  };
  for (const auto& k : casos) {
    const t_campana c =
        Leer(std::string("[Campaña]\nmapas = otro.mpc\nsemillas = ") + k.texto + "\n[A]\nalgoritmo = KOLV\n");
    EXPECT_EQ(c.semillas, k.semillas) << k.texto;
  }
}

TEST_F(LecturaCampana, ComentarioSoloTrasUnBlancoOAlPrincipio) {
  // The line goes before [A], so its key belongs to the campaign section.
  const auto salida = [&](const std::string& linea) {
    return Leer("[Campaña]\nmapas = otro.mpc\nsemillas = 1\n" + linea + "\n[A]\nalgoritmo = KOLV\n").salida;
  };
  // Without a blank before it, the semicolon is part of the value; below, a space or a tab makes
  // it a comment.
  EXPECT_EQ(salida("salida = res;x"), Ruta("res;x"));
  EXPECT_EQ(salida("salida = res ;x"), Ruta("res"));
  EXPECT_EQ(salida("salida = res\t; resultados"), Ruta("res"));
  EXPECT_EQ(salida("salida = /tmp/fuera"), "/tmp/fuera");
}

TEST_F(LecturaCampana, UnFalloEsUnErrorDelUsuarioConFicheroYLinea) {
  try {
    Leer("[Campaña]\nmapas = otro.mpc\nsemillas = 1\n[A]\nalgoritmo = KOLV\nhormigas = muchas\n");
    FAIL() << "se leyó una campaña con hormigas = muchas";
  } catch (const ErrorUsuario& e) {
    EXPECT_EQ(std::string(e.what()), Ruta("c.ini") + ":6: hormigas: se esperaba un número entero y no \"muchas\"");
  }
}

}  // namespace
