// The colony of KOLV: its iterations, the ants' reset and the pheromone tables' start and global update.
#pragma once

#include "ants/Iteraciones.h"
#include "ants/Refuerzo.h"
#include "colony/BusquedaLocal.h"
#include "colony/Frente.h"
#include "colony/KOLV.h"
#include "model/Costes.h"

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

// The iterations of the bi-criteria colonies of the unit (KOLV, MOACS, BiAnt), after
// PrepararHormigas: ant k walks with caminar(k) (true when it reached the destination), and a path
// that got there is evaluated, improved by the local search when asked and offered to the Pareto
// set; then tras_iteracion().
template <class Caminar, class TrasIteracion>
void IterarColoniaFrente(t_estado_KOLV& st, Caminar&& caminar, TrasIteracion&& tras_iteracion) {
  PrepararHormigas(st);
  IterarColonia(
      st, [&] { ReiniciarHormigas(st, st.salud_unidad, st.recursos_unidad); }, caminar,
      [&](int32_t k) {
        t_solucion& s = st.hormigas[std::size_t(k)].solucion;
        Evaluar(st.escenario, s);
        if (st.busqueda_local) BusquedaLocal(st, s, st.recursos_unidad, st.salud_unidad);
        if (NoDominada(st, s)) InsertarEnFrente(st, s);
      },
      [&](int32_t) { tras_iteracion(); });
}
