// Battlefield types: the cell record and the lists built from cell copies.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Terrain types (tipo).
enum : uint8_t { TIPO_AGUA = 0, TIPO_NORMAL = 1, TIPO_BOSQUE = 2, TIPO_OBSTACULO = 3 };
// Marks (marca).
enum : uint8_t { MARCA_NINGUNA = 0, MARCA_ORIGEN = 1, MARCA_DESTINO = 2, MARCA_ENEMIGO = 3, MARCA_LETALIDAD = 4 };

// Height of a cell the editor never touched.
constexpr int32_t ALTURA_SIN_EDITAR = -10000;
// Height that marks an undefined origin or destination copy before the map is read.
constexpr int32_t ALTURA_INDEFINIDA = 2147483647;

// One cell: the element of the grid, of every path and list, and the record of the map and
// solutions files, byte for byte.
struct t_celda {
  int32_t x;
  int32_t y;
  int32_t altura;
  uint8_t tipo;
  uint8_t marca;
  uint8_t reservado[2];
  double letalidad;
  double coste_salud;
  double coste_recursos;
};
static_assert(sizeof(t_celda) == 40);
static_assert(offsetof(t_celda, x) == 0 && offsetof(t_celda, y) == 4 && offsetof(t_celda, altura) == 8);
static_assert(offsetof(t_celda, tipo) == 12 && offsetof(t_celda, marca) == 13 && offsetof(t_celda, reservado) == 14);
static_assert(offsetof(t_celda, letalidad) == 16 && offsetof(t_celda, coste_salud) == 24 &&
              offsetof(t_celda, coste_recursos) == 32);

constexpr std::size_t TAM_REGISTRO = sizeof(t_celda);

using t_tablero = std::vector<std::vector<t_celda>>;  // [y][x]
using t_camino = std::vector<t_celda>;
using t_lista_enemigos = std::vector<t_celda>;
using t_alt_max_VO = std::vector<int32_t>;

enum : uint8_t { ACCION_IE = 0, ACCION_DE = 1, ACCION_ME = 2, ACCION_MD = 3 };

struct t_evento {
  int32_t iteracion;  // -1: disabled
  uint8_t accion;
  int32_t x_actual;
  int32_t y_actual;
  int32_t x_siguiente;
  int32_t y_siguiente;
};
using t_lista_eventos = std::vector<t_evento>;

// A zero-filled grid of filas rows by columnas columns.
t_tablero NuevoTablero(int32_t filas, int32_t columnas);
