// The colony of KOLV: its iterations, the ants' reset and the pheromone tables' start and global update.
#pragma once

#include "ants/Refuerzo.h"
#include "colony/KOLV.h"

// Runs every iteration (or until st.continuar asks to stop) and leaves the result in st.frente.
void Colonia(t_estado_KOLV& st);
// Every entry of feromona_r becomes tau_r and every entry of feromona_s tau_s.
void InicializarFeromona(t_estado_KOLV& st, float tau_r, float tau_s);
// Fresh budgets, zero fitness and an empty path for every ant.
void ReiniciarHormigas(t_estado_KOLV& st, double salud, double recursos);
// Every solution of the Pareto set, in order, reinforces both pheromones of its moves.
void ActualizacionGlobal(t_estado_KOLV& st);

// Enough ants for num_hormigas and a run not stopped yet: what every colony does before its first
// iteration.
void PrepararHormigas(t_estado_KOLV& st);
