/*
 * Exercises the file helpers on real files, with a fresh temporary folder for each test that
 * touches the disk. The safe write must either replace the whole content or throw ErrorES and
 * leave what was there untouched. Several tests therefore list the folder afterwards, and an exact
 * match of its entries shows that no temporary file stayed behind. The rest covers appending,
 * whole reads, path splitting and reading fixed-size records.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <string>
#include <thread>
#include <vector>

#include "tests/comun/Auxiliar.h"
#include "tests/comun/LimiteTamano.h"
#include "model/Fichero.h"

TEST(EscribirFicheroSeguro, CreaYReemplazaSinDejarTemporales) {
  DirectorioTemporal dir;
  const std::string f = dir / "mapa.mpc";
  EscribirFicheroSeguro(f, "primero");
  EXPECT_EQ(LeerBytes(f), "primero");
  // The explicit length keeps the bytes after the embedded zero; without it the string would end
  // at "dos".
  EscribirFicheroSeguro(f, std::string("dos\0bytes", 9));
  EXPECT_EQ(LeerBytes(f), std::string("dos\0bytes", 9));
  EscribirFicheroSeguro(f, "");
  EXPECT_EQ(LeerBytes(f), "");
  EXPECT_EQ(dir.Entradas(), std::vector<std::string>{"mapa.mpc"});
}

TEST(EscribirFicheroSeguro, UnReemplazoConservaLosPermisosDelFichero) {
  DirectorioTemporal dir;
  const std::string f = dir / "a.sol";
  // 0640 differs from the 0644 a new file gets below, so the check can tell kept permissions from
  // default ones.
  EscribirBytes(f, "viejo");
  ::chmod(f.c_str(), 0640);
  EscribirFicheroSeguro(f, "nuevo");
  struct stat st {};
  ASSERT_EQ(::stat(f.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);

  const std::string g = dir / "b.sol";
  // The mask belongs to the whole process, so it is put back straight after the write. With 022 a
  // new file ends up as 0644.
  const mode_t mascara = ::umask(022);
  EscribirFicheroSeguro(g, "x");
  ::umask(mascara);
  ASSERT_EQ(::stat(g.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0644u);
}

TEST(EscribirFicheroSeguro, UnaEscrituraFallidaDejaElFicheroAnteriorIntacto) {
  DirectorioTemporal dir;
  const std::string f = dir / "mapa.mpc";
  const std::string viejo(100, 'v');
  EscribirBytes(f, viejo);
  // Records that the exception arrived, because a write that ended quietly would skip the checks
  // inside the catch.
  bool fallo = false;
  {
    // The limit lasts until the end of this block; 5000 bytes exceed it, so the write fails
    // partway and the old 100 bytes must survive.
    LimiteTamanoFichero limite(1000);
    try {
      EscribirFicheroSeguro(f, std::string(5000, 'n'));
    } catch (const ErrorES& e) {
      fallo = true;
      EXPECT_NE(std::string(e.what()).find("No se puede escribir el fichero"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(f), std::string::npos) << e.what();
    }
  }
  EXPECT_TRUE(fallo);
  EXPECT_EQ(LeerBytes(f), viejo);
  EXPECT_EQ(dir.Entradas(), std::vector<std::string>{"mapa.mpc"});
}

TEST(EscribirFicheroSeguro, EnUnaCarpetaQueNoExisteFallaSinCrearNada) {
  DirectorioTemporal dir;
  EXPECT_THROW(EscribirFicheroSeguro(dir / "no-existe/mapa.mpc", "x"), ErrorES);
  EXPECT_TRUE(dir.Entradas().empty());
}

TEST(EscribirFicheroSeguro, SiElDestinoEsUnaCarpetaFallaYNoDejaTemporales) {
  DirectorioTemporal dir;
  ASSERT_EQ(::mkdir((dir / "carpeta").c_str(), 0755), 0);
  // With something inside the folder, the test also shows that the failed write does not empty it.
  EscribirBytes(dir / "carpeta/dentro", "d");
  EXPECT_THROW(EscribirFicheroSeguro(dir / "carpeta", "x"), ErrorES);
  EXPECT_EQ(dir.Entradas(), std::vector<std::string>{"carpeta"});
  EXPECT_EQ(LeerBytes(dir / "carpeta/dentro"), "d");
}

// Parts of a campaign on several machines all write the same reference file: each writer cleans up
// the temporaries others left, and must never take one still being written.
TEST(EscribirFicheroSeguro, VariosEscritoresDelMismoFicheroTerminanTodosBien) {
  DirectorioTemporal dir;
  const std::string f = dir / "m30x30.exacto.sol";
  // One slot per thread, so no lock is needed; the main thread reads them only after the joins.
  std::vector<std::string> errores(8);
  std::vector<std::thread> hilos;
  for (std::size_t h = 0; h < errores.size(); ++h)
    hilos.emplace_back([&, h] {
      // A thread stops at its first error. The exception is caught inside it, since one leaving a
      // thread function would end the program. All 800 writes carry the same text, so the final
      // content does not depend on who finishes last.
      for (int i = 0; i < 100 && errores[h].empty(); ++i) {
        try {
          EscribirFicheroSeguro(f, "el mismo frente\n");
        } catch (const ErrorES& e) { errores[h] = e.what(); }
      }
    });
  for (std::thread& t : hilos) t.join();
  for (const std::string& e : errores) EXPECT_EQ(e, "");
  EXPECT_EQ(LeerBytes(f), "el mismo frente\n");
  EXPECT_EQ(dir.Entradas(), std::vector<std::string>{"m30x30.exacto.sol"});
}

TEST(AnadirAFichero, CreaYLuegoAnade) {
  DirectorioTemporal dir;
  const std::string f = dir / "MejoresF.txt";
  AnadirAFichero(f, "uno\r\n");
  AnadirAFichero(f, "dos\r\n");
  EXPECT_EQ(LeerBytes(f), "uno\r\ndos\r\n");
  EXPECT_THROW(AnadirAFichero(dir / "no-existe/x.txt", "x"), ErrorES);
}

TEST(LeerFicheroTexto, LeeTodoOLanzaErrorES) {
  DirectorioTemporal dir;
  // The five bytes include a zero and a CR LF pair, and both must come back unchanged.
  EscribirBytes(dir / "t.eve", std::string("a\0b\r\n", 5));
  EXPECT_EQ(LeerFicheroTexto(dir / "t.eve"), std::string("a\0b\r\n", 5));
  EXPECT_THROW(LeerFicheroTexto(dir / "falta.eve"), ErrorES);
  EXPECT_TRUE(ExisteFichero(dir / "t.eve"));
  EXPECT_FALSE(ExisteFichero(dir / "falta.eve"));
  EXPECT_FALSE(ExisteFichero(dir.Ruta()));
}

TEST(NombresDeFichero, UltimaBarraYUltimoPuntoTrasElla) {
  struct Caso {
    const char* ruta;
    const char* sin_extension;
    const char* sin_directorio;
    const char* con_sol;
  };
  // Only a dot after the last slash starts an extension, so "dir.x/mapa" has none and ".sol" is
  // appended. In ".oculto" the whole name counts as extension, leaving an empty base, and a path
  // ending in a slash has an empty name.
  const Caso casos[] = {
      {"mapas/g1.v2.mpc", "g1.v2", "g1.v2.mpc", "mapas/g1.v2.sol"},
      {"/home/u/mapa.mpc", "mapa", "mapa.mpc", "/home/u/mapa.sol"},
      {"mapa", "mapa", "mapa", "mapa.sol"},
      {"dir.x/mapa", "mapa", "mapa", "dir.x/mapa.sol"},
      {"dir.x/mapa.", "mapa", "mapa.", "dir.x/mapa.sol"},
      {".oculto", "", ".oculto", ".sol"},
      {"a/b/", "", "", "a/b/.sol"},
  };
  for (const auto& k : casos) {
    EXPECT_EQ(NombreSinExtension(k.ruta), k.sin_extension) << k.ruta;
    EXPECT_EQ(NombreSinDirectorio(k.ruta), k.sin_directorio) << k.ruta;
    EXPECT_EQ(CambiarExtension(k.ruta, ".sol"), k.con_sol) << k.ruta;
  }
}

TEST(LectorRegistros, LeeRegistrosEnterosEIgnoraElTrozoFinal) {
  DirectorioTemporal dir;
  std::string datos;
  for (int i = 0; i < 3; ++i) {
    t_celda c{};
    c.x = i;
    c.y = 10 * i;
    datos.append(BytesDe(c));
  }
  // These 17 bytes are less than a record: Total stays at 3 and the fourth Leer returns false.
  datos.append(17, '\x7F');
  EscribirBytes(dir / "r.sol", datos);
  LectorRegistros r(dir / "r.sol");
  EXPECT_EQ(r.Total(), 3u);
  t_celda c{};
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(r.Leer(c));
    EXPECT_EQ(c.x, i);
    EXPECT_EQ(c.y, 10 * i);
  }
  EXPECT_FALSE(r.Leer(c));
  EXPECT_THROW(LectorRegistros(dir / "falta.sol"), ErrorES);
}
