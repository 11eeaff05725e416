/*
 * Checks how an events file becomes a list of events and how one event changes the marks of a
 * board. Many reading tests build INI text from string fields and parse it from memory; others go
 * through the template writer or raw bytes on disk. The rules they fix are that disabled sections
 * vanish, unknown actions stay in the list as invalid events, and one applicable event off the map
 * refuses the whole file. The board tests apply an event, undo it and compare the marks or the
 * whole board with what was there before.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "tests/comun/Auxiliar.h"
#include "model/Eventos.h"
#include "model/PlantillaEventos.h"

namespace {

// Fields are text so that a test can write empty, hexadecimal or broken values. The defaults
// describe an enabled event going from (1, 1) to (2, 2), which lies on the 10 x 10 map that Leer
// assumes.
struct t_ev {
  std::string accion;
  std::string it = "0";
  std::string xa = "1", ya = "1", xs = "2", ys = "2";
};

// The event part of an events file, sections EVENTO_1 onwards.
std::string Fichero(const std::vector<t_ev>& evs, const std::string& numero) {
  // The announced count is independent of the number of sections written, so tests can make the
  // two disagree.
  std::string s = "[DATOS_EVENTOS]\r\nNumero_eventos = " + numero + "\r\n\r\n";
  for (std::size_t k = 0; k < evs.size(); ++k) {
    const t_ev& e = evs[k];
    s += "[EVENTO_" + std::to_string(k + 1) + "]\r\nIteracion = " + e.it + "\r\nAccion = " + e.accion +
         "\r\nXactual = " + e.xa + "\r\nYactual = " + e.ya + "\r\nXsiguiente = " + e.xs + "\r\nYsiguiente = " + e.ys +
         "\r\n\r\n";
  }
  return s;
}
std::string Fichero(const std::vector<t_ev>& evs) { return Fichero(evs, std::to_string(evs.size())); }

t_lista_eventos Leer(const std::string& texto, int32_t filas = 10, int32_t columnas = 10) {
  return LeerEventos(FicheroIni::DesdeTexto(texto), filas, columnas);
}

bool Igual(const t_evento& a, const t_evento& b) {
  return a.iteracion == b.iteracion && a.accion == b.accion && a.x_actual == b.x_actual && a.y_actual == b.y_actual &&
         a.x_siguiente == b.x_siguiente && a.y_siguiente == b.y_siguiente;
}

// Heights and lethality vary between cells, so a whole cell copied or cleared by mistake shows up
// in MismoTablero, and not only a wrong mark.
t_tablero Tablero(int32_t filas, int32_t columnas) {
  t_tablero t = NuevoTablero(filas, columnas);
  for (int32_t f = 0; f < filas; ++f)
    for (int32_t c = 0; c < columnas; ++c) {
      t[f][c].x = c;
      t[f][c].y = f;
      t[f][c].tipo = TIPO_NORMAL;
      t[f][c].altura = (f + c) % 3;
      t[f][c].letalidad = f * 100 + c;
    }
  return t;
}

// Compares the raw bytes of each row, so a change in any field of a cell counts, not only in its
// mark.
bool MismoTablero(const t_tablero& a, const t_tablero& b) {
  for (std::size_t f = 0; f < a.size(); ++f)
    if (std::memcmp(a[f].data(), b[f].data(), a[f].size() * sizeof(t_celda)) != 0) return false;
  return a.size() == b.size();
}

}  // namespace

TEST(LeerEventos, LaPlantillaSinTocarNoTieneEventos) {
  DirectorioTemporal dir;
  t_tablero t = Tablero(6, 8);
  // Boards are indexed [row][column], so this enemy is at X = 2, Y = 1 in the file. The origin
  // mark set below does not count as an enemy.
  t[1][2].marca = MARCA_ENEMIGO;
  t[4][5].marca = MARCA_ENEMIGO;
  t[0][0].marca = MARCA_ORIGEN;
  EscribirPlantillaEventos(dir / "m.eve", "m.mpc", DatosPlantillaEventos(t));
  EXPECT_TRUE(LeerEventos(dir / "m.eve", 6, 8).empty());
  // The two enemies have their own sections, numbered from 0.
  const FicheroIni ini = FicheroIni::Cargar(dir / "m.eve");
  // The default of -5 cannot be confused with a written coordinate, so a missing key would fail
  // the check.
  EXPECT_EQ(ini.LeerEntero("ENEMIGO_0", "X", -5), 2);
  EXPECT_EQ(ini.LeerEntero("ENEMIGO_0", "Y", -5), 1);
  EXPECT_EQ(ini.LeerEntero("ENEMIGO_1", "X", -5), 5);
  EXPECT_EQ(ini.LeerEntero("ENEMIGO_1", "Y", -5), 4);
  EXPECT_FALSE(ini.Valor("ENEMIGO_2", "X"));
  EXPECT_EQ(ini.LeerEntero("MAPA_INICIAL", "Enemigos", -5), 2);
}

TEST(LeerEventos, LaPlantillaRellenadaAMano) {
  // The user's way: the template as written, with some of its ten events filled in.
  DirectorioTemporal dir;
  const t_tablero t = Tablero(10, 10);
  EscribirPlantillaEventos(dir / "m.eve", "m.mpc", DatosPlantillaEventos(t));
  std::string texto = LeerBytes(dir / "m.eve");
  const auto rellenar = [&](int n, const std::string& lineas) {
    const std::string cabecera = "[EVENTO_" + std::to_string(n) + "]\r\n";
    const auto p = texto.find(cabecera);
    ASSERT_NE(p, std::string::npos);
    texto.insert(p + cabecera.size(), lineas);
  };
  // Lines put before the template's own keys win: the first line of a key counts.
  rellenar(1, "Iteracion = 5\r\nAccion = IE\r\nXactual = 3\r\nYactual = 4\r\n");
  rellenar(4, "Iteracion = 20\r\nAccion = MD\r\nXactual = 2\r\nYactual = 3\r\nXsiguiente = 4\r\nYsiguiente = 3\r\n");
  EscribirBytes(dir / "m.eve", texto);
  const t_lista_eventos e = LeerEventos(dir / "m.eve", 10, 10);
  ASSERT_EQ(e.size(), 2u);
  // The next position was not filled in and reads as -1, which IE accepts because it uses only the
  // current cell.
  EXPECT_TRUE(Igual(e[0], {5, ACCION_IE, 3, 4, -1, -1}));
  EXPECT_TRUE(Igual(e[1], {20, ACCION_MD, 2, 3, 4, 3}));
}

TEST(LeerEventos, SeccionesEnOrdenSinLasDeshabilitadas) {
  // The second section has iteration -1 and is skipped, so the result holds sections 1 and 3; the
  // 2, 2 in the first event are the defaults of t_ev.
  const auto e = Leer(Fichero({{"IE", "7", "1", "2"}, {"DE", "-1"}, {"ME", "3", "4", "5", "6", "7"}}));
  ASSERT_EQ(e.size(), 2u);
  EXPECT_TRUE(Igual(e[0], {7, ACCION_IE, 1, 2, 2, 2}));
  EXPECT_TRUE(Igual(e[1], {3, ACCION_ME, 4, 5, 6, 7}));
  // Not sorted by iteration, and "Numero_eventos" bounds the sections read.
  EXPECT_EQ(Leer(Fichero({{"IE", "9"}, {"DE", "1"}, {"ME", "5"}}, "2")).size(), 2u);
  EXPECT_EQ(Leer(Fichero({{"IE", "9"}, {"DE", "1"}})).at(0).iteracion, 9);
}

TEST(LeerEventos, AccionDesconocidaQuedaComoEventoNoValido) {
  // Exact codes only: "ie", " IE " is trimmed and valid, quotes are kept.
  struct t_caso {
    const char* accion;
    bool valido;
  };
  for (const t_caso& c :
       {t_caso{"ie", false}, t_caso{"IE", true}, t_caso{"Ie", false}, t_caso{"\"IE\"", false}, t_caso{"XXX", false},
        t_caso{"", false}, t_caso{"MD", true}, t_caso{"ME ", true}, t_caso{"IE;", false}, t_caso{"M", false}}) {
    const auto e = Leer(Fichero({{c.accion, "4"}}));
    ASSERT_EQ(e.size(), 1u) << c.accion;
    EXPECT_EQ(EventoValido(e[0]), c.valido) << c.accion;
    // An invalid event still takes its place in the list, with iteration -1 and ACCION_IE as
    // filler, so code that uses the list must ask EventoValido rather than look at the action.
    if (!c.valido) {
      EXPECT_EQ(e[0].iteracion, -1);
      EXPECT_EQ(e[0].accion, ACCION_IE);
    }
  }
  // A missing "Accion" reads as "XXX".
  const auto sin = Leer("[DATOS_EVENTOS]\nNumero_eventos=1\n[EVENTO_1]\nIteracion=2\n");
  ASSERT_EQ(sin.size(), 1u);
  EXPECT_FALSE(EventoValido(sin[0]));
  // The missing position stays at -1 without a refusal, since an invalid event is not applied.
  EXPECT_EQ(sin[0].x_actual, -1);
}

TEST(LeerEventos, ReglasDelIni) {
  // Names in any letter case, hexadecimal numbers, comments, first line of a key winning, also
  // across a repeated section; a value that is not a number takes its default.
  const std::string texto =
      "; comentario\n[datos_eventos]\n  NUMERO_EVENTOS  =  0x3 \n[Evento_1]\niteracion=0x0A\naccion=DE\nxactual=0x2\n"
      "yactual=3\nYactual=9\n[EVENTO_2]\nIteracion=1\nAccion=ie\nXactual=abc\nYactual=1\n[evento_1]\nIteracion=99\n"
      "[EVENTO_3]\n;Iteracion=5\nAccion=IE\n";
  // EVENTO_1 gives iteration 0x0A = 10 and keeps the first Y, 3, over the later 9; its repeated
  // section with 99 is ignored. EVENTO_2 is invalid because of the lower-case action, and its X
  // falls back to -1. EVENTO_3 has its iteration commented out, so it counts as disabled and two
  // events remain.
  const auto e = Leer(texto);
  ASSERT_EQ(e.size(), 2u);
  EXPECT_TRUE(Igual(e[0], {10, ACCION_DE, 2, 3, -1, -1}));
  EXPECT_TRUE(Igual(e[1], {-1, ACCION_IE, -1, 1, -1, -1}));
}

TEST(LeerEventos, NombresDeSeccionQueNoSonDeEventos) {
  const std::string base = "[DATOS_EVENTOS]\nNumero_eventos=20\n";
  const std::string ev = "]\nIteracion=1\nAccion=IE\nXactual=1\nYactual=1\n";
  // The number must be plain decimal digits without sign, space, suffix or leading zero, and lie
  // between 1 and the announced 20; the last name does not even fit in 32 bits.
  for (const char* nombre : {"EVENTO_01", "EVENTO_+1", "EVENTO_ 1", "EVENTO_1a", "EVENTO_", "EVENTOS_1", "EVENTO_0",
                             "EVENTO_21", "EVENTO_99999999999"})
    EXPECT_TRUE(Leer(base + "[" + nombre + ev).empty()) << nombre;
  // Spaces around the section name and its letter case do not matter, and 20 itself is inside the
  // bound.
  EXPECT_EQ(Leer(base + "[  evento_20  " + ev).size(), 1u);
}

TEST(LeerEventos, CuentasGrandesOImposibles) {
  const std::string dos = Fichero({{"IE"}, {"DE"}}, "");
  // Only the two sections present are read, whatever larger count is announced, so the count must
  // not drive a long loop or a large allocation.
  for (const char* numero : {"2147483647", "0x7FFFFFFF", "1000000"}) {
    std::string t = dos;
    t.replace(t.find("Numero_eventos = ") + 17, 0, numero);
    EXPECT_EQ(Leer(t).size(), 2u) << numero;
  }
  // None of these is accepted as a positive 32-bit count. 2.5 is rejected whole rather than cut to
  // 2, which would have read both sections.
  for (const char* numero : {"0", "-5", "0xFFFFFFFF", "99999999999", "", "dos", "2.5"}) {
    std::string t = dos;
    t.replace(t.find("Numero_eventos = ") + 17, 0, numero);
    EXPECT_TRUE(Leer(t).empty()) << numero;
  }
}

TEST(LeerEventos, TodosLosEventosCuentan) {
  // Far past what a byte counts: every enabled event is read, in section order, the last one too.
  // Disabled sections are left out; invalid ones stay, as in a short file.
  std::vector<t_ev> evs;
  for (int k = 0; k < 300; ++k)
    evs.push_back({"IE", std::to_string(k), std::to_string(k % 10), std::to_string(k / 10 % 10)});
  // Forty disabled sections go in after the tenth: 341 sections are written, and 300 valid events
  // plus the final invalid one are left, 301.
  evs.insert(evs.begin() + 10, 40, t_ev{"IE", "-1"});
  evs.push_back(t_ev{"nada", "7"});
  const t_lista_eventos e = Leer(Fichero(evs));
  ASSERT_EQ(e.size(), 301u);
  for (int k = 0; k < 300; ++k) ASSERT_TRUE(Igual(e[std::size_t(k)], {k, ACCION_IE, k % 10, k / 10 % 10, 2, 2})) << k;
  EXPECT_FALSE(EventoValido(e[300]));
  EXPECT_EQ(Leer(Fichero(std::vector<t_ev>(5000, t_ev{"DE"}))).size(), 5000u);
  // The count only bounds the sections read: 300 announced, 256 in the file, 256 read; 256
  // announced, 300 in the file, 256 read.
  EXPECT_EQ(Leer(Fichero(std::vector<t_ev>(256, t_ev{"DE"}), "300")).size(), 256u);
  EXPECT_EQ(Leer(Fichero(std::vector<t_ev>(300, t_ev{"DE"}), "256")).size(), 256u);
}

TEST(LeerEventos, PosicionesFueraDelMapaSeRechazan) {
  struct t_caso {
    t_ev ev;
    bool aceptado;
  };
  // A 10-row, 8-column map: columns 0..7, rows 0..9.
  const std::vector<t_caso> casos = {
      {{"IE", "0", "7", "9", "-1", "-1"}, true},  // IE and DE use only the current position
      {{"DE", "0", "0", "0", "99", "99"}, true},
      {{"IE", "0", "8", "0"}, false},
      {{"IE", "0", "0", "10"}, false},
      {{"DE", "0", "-1", "0"}, false},
      {{"IE", "0", "", "3"}, false},  // a missing position is -1
      {{"ME", "0", "1", "1", "7", "9"}, true},
      {{"ME", "0", "1", "1", "8", "9"}, false},
      {{"MD", "0", "1", "1", "3", "-1"}, false},
      {{"MD", "0", "0x7FFFFFFF", "1", "3", "3"}, false},
      {{"ME", "0", "1", "1", "1", "1"}, true},
      {{"zz", "0", "-40", "-40", "-40", "-40"}, true},   // never applied
      {{"ME", "-1", "-40", "-40", "-40", "-40"}, true},  // disabled, not loaded
  };
  for (const t_caso& c : casos) {
    // A good event goes first, so a refusal shows that one bad section rejects the whole file.
    const std::string texto = Fichero({{"IE", "0", "0", "0"}, c.ev});
    if (c.aceptado) {
      EXPECT_NO_THROW(Leer(texto, 10, 8)) << c.ev.accion << " " << c.ev.xa << "," << c.ev.ya;
    } else {
      EXPECT_THROW(Leer(texto, 10, 8), EventosNoValidos) << c.ev.accion << " " << c.ev.xa << "," << c.ev.ya;
    }
  }
  try {
    // The current cell (1, 1) is on the map and column 12 is not, as columns end at 7, so the
    // message has to name the next position of the second section.
    Leer(Fichero({{"IE", "0", "0", "0"}, {"ME", "3", "1", "1", "12", "4"}}), 10, 8);
    FAIL();
  } catch (const EventosNoValidos& e) {
    EXPECT_STREQ(
        e.what(),
        "El evento de la sección EVENTO_2 (ME) tiene una posición fuera del mapa: X = 12, Y = 4 (el mapa tiene "
        "8 columnas y 10 filas). No se ha cargado ningún evento");
  }
}

// Files no editor writes: each gives a list or a Spanish refusal, quickly, and every event it
// gives lies on the map.
TEST(LeerEventos, FicherosMalos) {
  DirectorioTemporal dir;
  std::mt19937 g(7);
  std::string basura(200000, '\0');
  for (char& c : basura) c = static_cast<char>(g() & 0xFF);
  // 150000 disabled sections stand before the single enabled one, so the reader has to get through
  // them all in reasonable time and still reach section 150001.
  std::string muchas_secciones = "[DATOS_EVENTOS]\nNumero_eventos=2147483647\n";
  for (int k = 1; k <= 150000; ++k) muchas_secciones += "[EVENTO_" + std::to_string(k) + "]\nIteracion=-1\n";
  muchas_secciones += "[EVENTO_150001]\nIteracion=1\nAccion=IE\nXactual=2\nYactual=2\n";
  const std::string linea_larga = "[EVENTO_1]\nAccion=" + std::string(100000, 'M') +
                                  "\nXactual=" + std::string(5000, '7') + "\n" + Fichero({{"IE"}});
  std::string truncado = Fichero({{"IE"}, {"MD", "3", "1", "1", "4", "4"}});
  // The 20 bytes are "Ysiguiente = 4" (14), the two line ends after it (4) and the one before it
  // (2), so the next row falls back to -1.
  truncado.resize(truncado.size() - 20);  // cut before "Ysiguiente": the move has no next row
  struct t_caso {
    const char* nombre;
    std::string bytes;
    int eventos;  // -1: refused
  };
  const std::vector<t_caso> casos = {
      {"vacío", "", 0},
      {"un byte", "[", 0},
      {"basura", basura, 0},
      {"basura con cabecera", "[DATOS_EVENTOS]\nNumero_eventos=3\n" + basura, 0},
      {"truncado", truncado, -1},
      {"sin saltos de línea", std::string(300000, '='), 0},
      {"línea larga", linea_larga, 1},
      {"muchas secciones", muchas_secciones, 1},
      {"Windows-1252",
       "\xEF\xBB\xBF;\xF1\xE1\xE9 Situaci\xF3n\r\n[DATOS_EVENTOS]\r\nNumero_eventos=1\r\n[EVENTO_1]\r\n"
       "Iteracion=1\r\nAccion=IE\xA0\r\nXactual=1\r\nYactual=1\r\n[\xD1]\r\nX=\xFF\r\n",
       1},
      {"NUL dentro",
       std::string("[DATOS_EVENTOS]\nNumero_eventos=1\n[EVENTO_1]\nIteracion=1\nAccion=IE") + '\0' +
           "x\nXactual=1\nYactual=1\n",
       1},
      {"claves repetidas", Fichero({{"IE"}}) + Fichero({{"DE", "3", "500", "500"}}, "9"), 1},
  };
  for (const t_caso& c : casos) {
    EscribirBytes(dir / "e.eve", c.bytes);
    try {
      const t_lista_eventos e = LeerEventos(dir / "e.eve", 10, 10);
      EXPECT_EQ(static_cast<int>(e.size()), c.eventos) << c.nombre;
      for (const t_evento& x : e) EXPECT_TRUE(EventoDentro(x, 10, 10)) << c.nombre;
    } catch (const EventosNoValidos& e) {
      EXPECT_EQ(c.eventos, -1) << c.nombre << ": " << e.what();
      EXPECT_EQ(std::string(e.what()).rfind("El ", 0), 0u);
    }
  }
  // A file that is not there, or not a file, is an error, not an empty list.
  EXPECT_THROW(LeerEventos(dir / "no_existe.eve", 10, 10), ErrorES);
  EXPECT_THROW(LeerEventos(dir.Ruta(), 10, 10), ErrorES);
}

TEST(AplicarEvento, MoverDestinoYDeshacer) {
  t_tablero t = Tablero(6, 6);
  t[3][2].marca = MARCA_DESTINO;
  const t_tablero antes = t;
  const t_evento md{0, ACCION_MD, 2, 3, 4, 3};
  EXPECT_TRUE(AplicarEvento(t, md));
  EXPECT_EQ(t[3][2].marca, MARCA_NINGUNA);
  EXPECT_EQ(t[3][4].marca, MARCA_DESTINO);
  // Only the marks change.
  t_tablero solo_marcas = t;
  // Putting the two marks back by hand gives a board that equals the original only if no other
  // field was touched.
  solo_marcas[3][2].marca = MARCA_DESTINO;
  solo_marcas[3][4].marca = MARCA_NINGUNA;
  EXPECT_TRUE(MismoTablero(solo_marcas, antes));
  EXPECT_TRUE(DeshacerEvento(t, md));
  EXPECT_TRUE(MismoTablero(t, antes));
}

TEST(AplicarEvento, CadaAccionYSuVuelta) {
  struct t_caso {
    t_evento e;
    // The a_ fields are the marks of the current cell (1, 1) and the s_ fields those of the next
    // cell (2, 2), before and after applying the event.
    uint8_t a_antes, s_antes, a_despues, s_despues;
  };
  const std::vector<t_caso> casos = {
      {{0, ACCION_IE, 1, 1, -1, -1}, MARCA_NINGUNA, MARCA_NINGUNA, MARCA_ENEMIGO, MARCA_NINGUNA},
      {{0, ACCION_DE, 1, 1, -1, -1}, MARCA_ENEMIGO, MARCA_NINGUNA, MARCA_NINGUNA, MARCA_NINGUNA},
      {{0, ACCION_ME, 1, 1, 2, 2}, MARCA_ENEMIGO, MARCA_NINGUNA, MARCA_NINGUNA, MARCA_ENEMIGO},
      {{0, ACCION_MD, 1, 1, 2, 2}, MARCA_DESTINO, MARCA_NINGUNA, MARCA_NINGUNA, MARCA_DESTINO},
  };
  for (const t_caso& c : casos) {
    t_tablero t = Tablero(4, 4);
    t[1][1].marca = c.a_antes;
    t[2][2].marca = c.s_antes;
    ASSERT_TRUE(AplicarEvento(t, c.e));
    EXPECT_EQ(t[1][1].marca, c.a_despues);
    EXPECT_EQ(t[2][2].marca, c.s_despues);
    ASSERT_TRUE(DeshacerEvento(t, c.e));
    EXPECT_EQ(t[1][1].marca, c.a_antes);
    EXPECT_EQ(t[2][2].marca, c.s_antes);
  }
}

TEST(AplicarEvento, MoverASuMismaCeldaVuelveComoEstaba) {
  for (uint8_t accion : {ACCION_ME, ACCION_MD}) {
    t_tablero t = Tablero(4, 4);
    const uint8_t marca = accion == ACCION_ME ? MARCA_ENEMIGO : MARCA_DESTINO;
    t[2][1].marca = marca;
    // Source and target are both row 2, column 1. The old mark has to be cleared before the new
    // one is set; in the other order the move would erase it.
    const t_evento e{0, accion, 1, 2, 1, 2};
    AplicarEvento(t, e);
    EXPECT_EQ(t[2][1].marca, marca);
    DeshacerEvento(t, e);
    EXPECT_EQ(t[2][1].marca, marca);
  }
}

TEST(AplicarEvento, FueraDelMapaONoValidoNoEscribeNada) {
  // Five rows and four columns: X = 4 and Y = 5 are the first values off the map. The last two
  // events lie on the map but are refused for being disabled and for the unknown action 9.
  const t_tablero antes = Tablero(5, 4);
  for (const t_evento& e :
       {t_evento{0, ACCION_IE, 4, 0, 0, 0}, t_evento{0, ACCION_DE, 0, 5, 0, 0}, t_evento{0, ACCION_ME, 1, 1, -1, 0},
        t_evento{0, ACCION_MD, 1, 1, 0, 5}, t_evento{0, ACCION_IE, INT32_MIN, INT32_MAX, 0, 0},
        t_evento{-1, ACCION_IE, 1, 1, 1, 1}, t_evento{0, 9, 1, 1, 1, 1}}) {
    t_tablero t = antes;
    EXPECT_FALSE(AplicarEvento(t, e));
    EXPECT_FALSE(DeshacerEvento(t, e));
    EXPECT_TRUE(MismoTablero(t, antes));
  }
}
