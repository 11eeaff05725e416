// The journal of a campaign as a resume reads it back, and the names the folder layout accepts.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "analysis/CarpetaCampana.h"
#include "model/Fichero.h"
#include "run/DiarioCampana.h"
#include "tests/comun/Auxiliar.h"

namespace {

TEST(DiarioCampana, LoAnotadoSeLeeYUnaLineaCortadaNoCuenta) {
  DirectorioTemporal d;
  const std::string ruta = d / "diario.jsonl";
  {
    t_diario_campana diario(ruta);
    diario.Anotar(t_json{{"carpeta", "ejecuciones/m/A/s1"}, {"segundos", 0.5}});
    diario.Anotar(t_json{{"carpeta", "ejecuciones/m/A/s2"}, {"segundos", 1}});
  }
  // A second pass appends; a process killed while writing leaves a damaged line or half of one.
  AnadirAFichero(ruta, "{\"carpeta\": \"roto\n[1, 2]\n");
  {
    t_diario_campana diario(ruta);
    diario.Anotar(t_json{{"carpeta", "ejecuciones/m/B/s1"}});
  }
  AnadirAFichero(ruta, "{\"carpeta\": \"ejecuciones/m/B/s2\", \"segu");
  const auto r = LeerDiario(ruta);
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(r[0]["carpeta"], "ejecuciones/m/A/s1");
  EXPECT_EQ(r[0]["segundos"], 0.5);
  EXPECT_EQ(r[1]["carpeta"], "ejecuciones/m/A/s2");
  EXPECT_EQ(r[2]["carpeta"], "ejecuciones/m/B/s1");
  EXPECT_TRUE(LeerDiario(d / "no-esta.jsonl").empty());
}

TEST(DiarioCampana, UnaCarpetaNoEsUnDiario) {
  DirectorioTemporal d;
  EXPECT_THROW(t_diario_campana(d.Ruta()), ErrorES);
}

TEST(CarpetaCampana, NombresDeMapaQueNombranUnaCarpetaYUnaCelda) {
  for (const char* bueno : {"m10x10", "mapa con espacios", "m,1", "año", ".oculto", "a..b"})
    EXPECT_EQ(carpeta_campana::MotivoNombreMapa(bueno), "") << bueno;
  for (const char* malo : {"", ".", "..", "a/b", "a\\b", "a\tb", "a\nb", "a\rb", "a\x7f"})
    EXPECT_NE(carpeta_campana::MotivoNombreMapa(malo), "") << malo;
}

TEST(CarpetaCampana, SalidaJuntoAlFicheroDeCampana) {
  using carpeta_campana::Salida;
  EXPECT_EQ(Salida("c.ini", ""), "c");
  EXPECT_EQ(Salida("dir/c.ini", "res"), "dir/res");
  EXPECT_EQ(Salida("dir/c.ini", "/abs/res"), "/abs/res");
  EXPECT_EQ(Salida("/c.ini", "res"), "/res");
  EXPECT_TRUE(carpeta_campana::MismaSeccion("análisis", "Análisis"));
  // ASCII letters only, as the INI reader looks sections up.
  EXPECT_TRUE(carpeta_campana::MismaSeccion("CAMPAñA", "Campaña"));
  EXPECT_FALSE(carpeta_campana::MismaSeccion("CAMPAÑA", "Campaña"));
  EXPECT_FALSE(carpeta_campana::MismaSeccion("Analisis", "Análisis"));
}

}  // namespace
