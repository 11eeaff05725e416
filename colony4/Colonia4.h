// The colony of KOLV4: its iterations, the ants' reset and the pheromone tables' start and global update.
#pragma once

#include <array>

#include "colony4/KOLV4.h"

// Runs every iteration (or until st.continuar asks to stop) and leaves the Pareto set in st.frente4.
void Colonia4(t_estado_KOLV4& st);
// The four initial pheromone values of a map of filas x columnas, in single precision.
std::array<float, NUM_OBJETIVOS> Tau0_4(int32_t filas, int32_t columnas);
// Every entry of feromona4[k] becomes tau0[k], valid move or not.
void InicializarFeromona4(t_estado_KOLV4& st, const std::array<float, NUM_OBJETIVOS>& tau0);
// Fresh budgets, zero objectives and costs, and an empty path for every ant.
void ReiniciarHormigas4(t_estado_KOLV4& st, double salud, double recursos);
// Every solution of the Pareto set, in order, reinforces the four pheromones of its moves.
void ActualizacionGlobal4(t_estado_KOLV4& st);
