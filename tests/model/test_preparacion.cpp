#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "tests/comun/Auxiliar.h"
#include "tests/comun/CeldaPrueba.h"
#include "model/Configuracion.h"
#include "model/Costes.h"
#include "model/Escenario.h"
#include "model/Fichero.h"
#include "model/Generador.h"
#include "colony/KOLV.h"
#include "model/LineaVision.h"
#include "model/Mapa.h"
#include "model/Numeros.h"
#include "model/Preparacion.h"
#include "colony/PreparacionKOLV.h"
#include "model/Tipos.h"

namespace {

constexpr double kNoPermitida = std::numeric_limits<double>::denorm_min();

// Open, level ground of normal cells, origin and destination in two corners.
t_tablero Llano(int32_t filas, int32_t columnas) {
  t_tablero t = NuevoTablero(filas, columnas);
  for (int32_t y = 0; y < filas; ++y)
    for (int32_t x = 0; x < columnas; ++x) t[y][x] = CeldaEditada(x, y, TIPO_NORMAL);
  if (filas * columnas > 1) {
    t[0][0].marca = MARCA_ORIGEN;
    t[filas - 1][columnas - 1].marca = MARCA_DESTINO;
  }
  return t;
}

// A generated map of that size with that many enemies.
t_tablero Generado(int32_t filas, int32_t columnas, int32_t semilla, int32_t enemigos) {
  t_parametros_generador p;
  p.filas = filas;
  p.columnas = columnas;
  p.semilla = semilla;
  p.enemigos = enemigos;
  return GenerarMapa(p);
}

// A scenario with the grid in place, as LeerMapa leaves it.
t_escenario EscenarioDe(const t_tablero& t, int32_t radio, bool enemigos_conocidos) {
  t_escenario e;
  e.tablero = t;
  e.filas = int32_t(t.size());
  e.columnas = int32_t(t[0].size());
  e.radio_zvo = radio;
  e.enemigos_conocidos = enemigos_conocidos;
  e.zvo.assign(std::size_t(e.filas) * e.columnas, 0.0);
  e.peligro.assign(std::size_t(e.filas) * e.columnas, 0.0);
  for (const auto& fila : t)
    for (const t_celda& c : fila) {
      if (c.marca == MARCA_ORIGEN) e.origen = c;
      if (c.marca == MARCA_DESTINO) e.destino = c;
      if (enemigos_conocidos && c.marca == MARCA_ENEMIGO) e.enemigos.push_back(c);
    }
  e.num_enemigos = int32_t(e.enemigos.size());
  return e;
}

// A run state prepared as a driver prepares it.
void Preparar(t_estado_KOLV& st, const std::string& mapa, int32_t radio, bool enemigos, bool mono = false,
              int32_t hormigas = 20) {
  st.num_hormigas = hormigas;
  st.escenario.radio_zvo = radio;
  st.escenario.enemigos_conocidos = enemigos;
  st.escenario.modo_mono = mono;
  MarcarExtremosIndefinidos(st.escenario);
  PrepararBusqueda(st, mapa);
}

// Every page of the heuristic tables, as walks reaching every cell calculate them.
void CalcularTodas(t_estado_KOLV& st) {
  const t_escenario& e = st.escenario;
  for (int32_t f = 0; f < e.filas; ++f)
    for (int32_t c = 0; c < e.columnas; ++c) AsegurarHeuristicas(e, st.heuristica_r, st.heuristica_s, f, c);
}

// One map row per line, %.17g with '.', as the reference tables are written.
std::string Tabla(const std::vector<double>& v, int32_t filas, int32_t columnas) {
  std::string s;
  for (int32_t f = 0; f < filas; ++f) {
    for (int32_t c = 0; c < columnas; ++c) {
      char buf[32];
      const auto r =
          std::to_chars(buf, buf + sizeof buf, v[std::size_t(f) * columnas + c], std::chars_format::general, 17);
      if (c) s += ' ';
      s.append(buf, r.ptr);
    }
    s += '\n';
  }
  return s;
}

class Preparacion : public ::testing::Test {
 protected:
  DirectorioTemporal dir;
};

TEST_F(Preparacion, TablasDeReferencia) {
  // A run's preparation with the default settings and radius 18, with known enemies and without.
  for (const char* nombre : {"g1_10x10", "g2_20x20", "g3_30x30"}) {
    const std::string carpeta = std::string(KOLV_TEST_DATA) + "/golden/" + nombre;
    for (const bool enemigos : {true, false}) {
      t_estado_KOLV st;
      Preparar(st, carpeta + "/" + nombre + ".mpc", 18, enemigos);
      ASSERT_TRUE(ExtremosDefinidos(st.escenario)) << nombre;
      const std::string esperado = LeerBytes(carpeta + (enemigos ? "/zvo.txt" : "/zvo-sin-enemigos.txt"));
      ASSERT_FALSE(esperado.empty()) << nombre;
      EXPECT_EQ(Tabla(st.escenario.zvo, st.escenario.filas, st.escenario.columnas), esperado)
          << nombre << (enemigos ? " con enemigos" : " sin enemigos");
      LiberarTablas(st);
    }
  }
}

TEST_F(Preparacion, EnemigosConocidosYUnaCresta) {
  // Enemy at (0,2), a ridge of height 2 down column 4, the cell (8,2) behind it.
  t_tablero t = Llano(5, 9);
  t[2][0].marca = MARCA_ENEMIGO;
  for (int32_t y = 0; y < 5; ++y) t[y][4].altura = 2;
  t[1][6] = CeldaEditada(6, 1, TIPO_OBSTACULO, 0);
  t[1][6].letalidad = 30;  // hand-made: danger is computed on obstacles too
  const std::string mapa = dir / "cresta.mpc";
  EscribirMapa(mapa, t);

  t_estado_KOLV st;
  Preparar(st, mapa, 18, true);
  const t_escenario& e = st.escenario;
  EXPECT_EQ(e.Zvo(2, 8), 1.0);
  EXPECT_EQ(e.Zvo(2, 3), 0.0);
  EXPECT_EQ(e.Zvo(2, 0), 0.0);  // the enemy's own cell
  EXPECT_EQ(e.Zvo(1, 6), 0.0);  // obstacle
  EXPECT_EQ(e.Peligro(1, 6), 30.0);
  EXPECT_EQ(e.Peligro(2, 0), static_cast<double>(0.1f));
  EXPECT_EQ(e.num_enemigos, 1);
  EXPECT_TRUE(e.enemigos.empty());  // released once the zone is measured

  for (int32_t y = 0; y < 5; ++y) t[y][4].altura = 1;  // a ridge one level up does not block a level line
  EscribirMapa(mapa, t);
  LiberarTablas(st);
  Preparar(st, mapa, 18, true);
  EXPECT_EQ(st.escenario.Zvo(2, 8), 0.0);
  LiberarTablas(st);
}

TEST_F(Preparacion, LlanoAbiertoSinBosquesNiEnemigos) {
  // Every cell sees all around it; only the origin's own range cuts off the four far corners of
  // its hexagon of 1,026 cells.
  t_tablero t = Llano(45, 45);
  t[0][0].marca = MARCA_NINGUNA;
  t[22][22].marca = MARCA_ORIGEN;
  t_escenario e = EscenarioDe(t, 18, false);
  CalcularZVO(e);
  for (int32_t y = 0; y < 45; ++y)
    for (int32_t x = 0; x < 45; ++x) {
      if (x == 22 && y == 22) continue;
      ASSERT_EQ(e.Zvo(y, x), 0.0) << x << "," << y;
    }
  EXPECT_EQ(e.Zvo(22, 22), static_cast<double>(4.0L / 1026.0L));
}

TEST_F(Preparacion, FraccionOcultaEnElBordeYJuntoAUnBosque) {
  t_tablero t = Llano(10, 10);
  t[0][0].marca = MARCA_NINGUNA;
  t[1][3] = CeldaEditada(3, 1, TIPO_BOSQUE, 0);   // on the rim of the corner's hexagon: hides nothing behind it
  t[4][5] = CeldaEditada(5, 4, TIPO_BOSQUE, -1);  // next to (5,5), too low to block a level line
  const t_escenario e = EscenarioDe(t, 3, false);
  // Corner (0,0), radius 3: 11 other cells of its hexagon lie on the grid; the forest is hidden.
  EXPECT_EQ(FraccionOculta(e, t[0][0], 3), static_cast<double>(1.0L / 11.0L));
  // In the open, the adjacent forest is the one hidden cell of 36.
  EXPECT_EQ(FraccionOculta(e, t[5][5], 3), static_cast<double>(1.0L / 36.0L));
  EXPECT_EQ(FraccionOculta(e, t[1][8], 3), 0.0);
  // Nothing to count: 0.
  EXPECT_EQ(FraccionOculta(e, t[5][5], 0), 0.0);
  EXPECT_EQ(FraccionOculta(e, t[5][5], -2), 0.0);
  const t_escenario una = EscenarioDe(NuevoTablero(1, 1), 18, false);
  EXPECT_EQ(FraccionOculta(una, una.tablero[0][0], 18), 0.0);
}

TEST_F(Preparacion, LaZonaRapidaEsLaDeLaLineaDeVisionLiteral) {
  // CalcularZVO reads the walk from tables; cell by cell it must equal the plain measure.
  const int32_t filas = 26, columnas = 31;
  for (const int32_t enemigos : {0, 6}) {
    const t_tablero t = Generado(filas, columnas, 11 + enemigos, enemigos);
    for (const int32_t radio : {18, 5, 40}) {
      t_escenario e = EscenarioDe(t, radio, true);
      ASSERT_EQ(e.num_enemigos, enemigos);
      const t_lista_enemigos lista = e.enemigos;
      t_escenario en_hilos = e;
      CalcularZVO(e);
      // Rows shared among threads (as on a large map), more threads than some maps have rows.
      CalcularZVO(en_hilos, radio == 40 ? 40 : 3);
      ASSERT_EQ(en_hilos.zvo, e.zvo) << "radio " << radio << " enemigos " << enemigos;
      for (int32_t y = 0; y < filas; ++y)
        for (int32_t x = 0; x < columnas; ++x) {
          const t_celda& c = t[y][x];
          double esperado;
          if (c.tipo == TIPO_OBSTACULO || c.marca == MARCA_ENEMIGO) {
            esperado = 0;
          } else if (enemigos == 0) {
            esperado = FraccionOculta(e, c, radio);
          } else {
            esperado = 1.0;
            for (const t_celda& en : lista)
              if (LineaVision(c, en, t, columnas - 1, filas - 1, t_configuracion{})) esperado = 0;
          }
          ASSERT_EQ(e.Zvo(y, x), esperado) << x << "," << y << " radio " << radio << " enemigos " << enemigos;
        }
    }
  }
}

TEST_F(Preparacion, LaZonaYLasHeuristicasPorPaginasSonLasDeUnaVez) {
  // 37 x 70: short tiles at the bottom and on the right; with and without known enemies, both units.
  for (const int32_t enemigos : {0, 5})
    for (const bool mono : {false, true}) {
      const int32_t filas = 37, columnas = 70;
      const t_tablero t = Generado(filas, columnas, 21 + enemigos, enemigos);
      t_escenario de_una_vez = EscenarioDe(t, 6, true), por_paginas = de_una_vez;
      de_una_vez.modo_mono = por_paginas.modo_mono = mono;
      CalcularZVO(de_una_vez);
      CalcularPeligro(de_una_vez);
      t_tabla_movimientos r, s, pr, ps;
      if (mono)
        CalcularHeuristicaMono(de_una_vez, r);
      else
        CalcularHeuristicas(de_una_vez, r, s);
      PrepararZona(por_paginas);
      ReservarHeuristicas(por_paginas, pr, ps);
      EXPECT_EQ(por_paginas.zona.Hechas(), 0u);
      EXPECT_EQ(pr.PaginasHechas(), 0u);
      // A few cells first: only their pages are made.
      const t_escenario& lectura = por_paginas;
      EXPECT_EQ(lectura.Zvo(36, 69), de_una_vez.Zvo(36, 69));
      EXPECT_EQ(lectura.Peligro(20, 40), de_una_vez.Peligro(20, 40));
      EXPECT_EQ(por_paginas.zona.Hechas(), 2u);
      AsegurarHeuristicas(por_paginas, pr, ps, 36, 69);
      EXPECT_EQ(pr.PaginasHechas(), 1u);
      EXPECT_EQ(std::as_const(pr)(36, 69, 0, 1), r(36, 69, 0, 1));
      for (int32_t y = filas - 1; y >= 0; --y)
        for (int32_t x = columnas - 1; x >= 0; --x) {
          ASSERT_EQ(lectura.Zvo(y, x), de_una_vez.Zvo(y, x)) << x << "," << y;
          ASSERT_EQ(lectura.Peligro(y, x), de_una_vez.Peligro(y, x)) << x << "," << y;
          AsegurarHeuristicas(por_paginas, pr, ps, y, x);
        }
      EXPECT_EQ(pr.Copia(), r.Copia()) << "enemigos " << enemigos << " mono " << mono;
      if (mono) {
        for (double v : ps.Copia()) ASSERT_EQ(v, 0.0);
      } else {
        EXPECT_EQ(ps.Copia(), s.Copia()) << "enemigos " << enemigos;
      }
    }
}

TEST_F(Preparacion, LasHeuristicasDeUnaPasadaSonLasDeCadaMovimiento) {
  const int32_t filas = 23, columnas = 34;
  t_escenario e = EscenarioDe(Generado(filas, columnas, 3, 4), 18, true);
  CalcularZVO(e);
  CalcularPeligro(e);
  t_tabla_movimientos r, s;
  CalcularHeuristicas(e, r, s);
  int permitidos = 0;
  for (int32_t i = 0; i < filas; ++i)
    for (int32_t j = 0; j < columnas; ++j)
      for (int k = 0; k < 3; ++k)
        for (int l = 0; l < 3; ++l) {
          ASSERT_EQ(r(i, j, k, l), HeuristicaRecursos(e, i, j, k, l)) << i << "," << j << " " << k << l;
          ASSERT_EQ(s(i, j, k, l), HeuristicaSalud(e, i, j, k, l)) << i << "," << j << " " << k << l;
          permitidos += r(i, j, k, l) != kNoPermitida;
        }
  EXPECT_GT(permitidos, filas * columnas * 4);
}

TEST_F(Preparacion, HeuristicasEnLaVentanaDeCadaCelda) {
  t_tablero t = Llano(6, 7);
  t[3][4] = CeldaEditada(4, 3, TIPO_OBSTACULO, 0);
  const std::string mapa = dir / "h.mpc";
  EscribirMapa(mapa, t);
  t_estado_KOLV st;
  Preparar(st, mapa, 18, true);
  CalcularTodas(st);
  const t_escenario& e = st.escenario;
  // From (row 2, column 4), an even column: down into the obstacle, the centre and the two lower
  // corners are not moves; up is.
  for (const auto* tabla : {&st.heuristica_r, &st.heuristica_s}) {
    EXPECT_EQ((*tabla)(2, 4, 2, 1), kNoPermitida);
    EXPECT_EQ((*tabla)(2, 4, 1, 1), kNoPermitida);
    EXPECT_EQ((*tabla)(2, 4, 2, 0), kNoPermitida);
    EXPECT_EQ((*tabla)(2, 4, 2, 2), kNoPermitida);
    EXPECT_GT((*tabla)(2, 4, 0, 1), 1e-3);
    EXPECT_GT((*tabla)(2, 4, 0, 0), 1e-3);
    EXPECT_EQ((*tabla)(3, 4, 0, 1), kNoPermitida);  // leaving the obstacle
    EXPECT_EQ((*tabla)(0, 0, 0, 1), kNoPermitida);  // off the grid
  }
  // An odd column loses the two upper corners instead.
  EXPECT_EQ(st.heuristica_r(2, 3, 0, 0), kNoPermitida);
  EXPECT_EQ(st.heuristica_r(2, 3, 0, 2), kNoPermitida);
  EXPECT_GT(st.heuristica_r(2, 3, 2, 0), 1e-3);
  EXPECT_EQ(st.heuristica_r(2, 4, 0, 1), HeuristicaRecursos(e, 2, 4, 0, 1));
  EXPECT_EQ(st.heuristica_s(2, 4, 0, 1), HeuristicaSalud(e, 2, 4, 0, 1));
  EXPECT_NE(st.heuristica_r(2, 4, 0, 1), st.heuristica_s(2, 4, 0, 1));
  LiberarTablas(st);

  // Single-objective mode: the combined heuristic in heuristica_r, heuristica_s left all zero.
  Preparar(st, mapa, 18, true, true);
  CalcularTodas(st);
  EXPECT_EQ(st.heuristica_r(2, 4, 0, 1), HeuristicaMono(st.escenario, 2, 4, 0, 1));
  EXPECT_EQ(st.heuristica_r(2, 4, 2, 1), kNoPermitida);
  ASSERT_EQ(st.heuristica_s.Valores().size(), std::size_t(6 * 7 * 9));
  for (double v : st.heuristica_s.Valores()) ASSERT_EQ(v, 0.0);
  LiberarTablas(st);
}

TEST_F(Preparacion, TablasDeLaEjecucionYSuLiberacion) {
  const std::string mapa = dir / "m.mpc";
  EscribirMapa(mapa, Llano(4, 5));
  t_estado_KOLV st;
  st.frente.num = 3;
  st.frente.soluciones.resize(3);
  Preparar(st, mapa, 18, true, false, 7);
  EXPECT_EQ(st.hormigas.size(), 7u);
  for (const auto* tabla : {&st.feromona_r, &st.feromona_s, &st.heuristica_r, &st.heuristica_s})
    EXPECT_EQ(tabla->Entradas(), std::size_t(4 * 5 * 9));
  for (double v : st.feromona_r.Valores()) ASSERT_EQ(v, 0.0);
  EXPECT_EQ(st.frente.num, 0);
  EXPECT_TRUE(st.frente.soluciones.empty());
  EXPECT_EQ(st.escenario.zvo.size(), 20u);

  LiberarTablas(st);
  EXPECT_TRUE(st.escenario.tablero.empty());
  EXPECT_TRUE(st.escenario.zvo.empty());
  EXPECT_TRUE(st.escenario.peligro.empty());
  EXPECT_TRUE(st.hormigas.empty());
  EXPECT_TRUE(st.feromona_r.Vacia() && st.feromona_s.Vacia() && st.heuristica_r.Vacia() && st.heuristica_s.Vacia());
  EXPECT_EQ(st.frente.num, 0);
}

TEST_F(Preparacion, SinDestinoSeDetieneTrasLeerElMapa) {
  t_tablero t = Llano(4, 5);
  t[3][4].marca = MARCA_NINGUNA;
  t[2][2].tipo = TIPO_BOSQUE;
  const std::string mapa = dir / "sin_destino.mpc";
  EscribirMapa(mapa, t);
  t_estado_KOLV st;
  Preparar(st, mapa, 18, true);
  EXPECT_FALSE(ExtremosDefinidos(st.escenario));
  EXPECT_EQ(st.escenario.destino.altura, ALTURA_INDEFINIDA);
  // Nothing sized by the map beyond the grid read: no move table, no ant.
  EXPECT_TRUE(st.hormigas.empty());
  EXPECT_TRUE(st.heuristica_r.Vacia());
  EXPECT_TRUE(st.feromona_r.Vacia());
  for (double v : st.escenario.zvo) EXPECT_EQ(v, 0.0);
  LiberarTablas(st);
  EXPECT_TRUE(st.escenario.tablero.empty());
}

TEST_F(Preparacion, MapaIlegibleNoDejaTablas) {
  t_estado_KOLV st;
  EXPECT_THROW(Preparar(st, dir / "no_existe.mpc", 18, true), ErrorES);
  EscribirBytes(dir / "vacio.mpc", "");
  EXPECT_THROW(Preparar(st, dir / "vacio.mpc", 18, true), MapaNoValido);
  EXPECT_TRUE(st.hormigas.empty());
  LiberarTablas(st);
  EXPECT_TRUE(st.escenario.tablero.empty());
}

}  // namespace
