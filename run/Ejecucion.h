// One run on a state of its own: it receives its settings and its parameters with what the run
// before left, and gives back what it leaves to the next one.
#pragma once

#include <cstdint>
#include <memory>

#include "ants/Parametros.h"
#include "ants/ParametrosUnidad.h"
#include "model/Configuracion.h"
#include "run/Algoritmos.h"

struct t_estado_KOLV;
struct t_estado_KOLV4;
struct t_contexto_ejecucion;
class IMensajes;

// What the runs leave to the next ones, per unit (a run touches only its own unit's). A program
// that has run nothing yet holds the default.
struct t_legado {
  t_legado_unidad kolv;
  t_legado_unidad kolv4;

  bool operator==(const t_legado&) const = default;
};

class t_ejecucion {
 public:
  // A run of `a` with the settings `c`, from what `antes` left; its messages go to `mensajes`.
  t_ejecucion(t_algoritmo a, const t_configuracion& c, const t_legado& antes, IMensajes& mensajes);
  ~t_ejecucion();
  t_ejecucion(const t_ejecucion&) = delete;
  t_ejecucion& operator=(const t_ejecucion&) = delete;

  // The context of the unit that runs (its callback, its deferred output) and both states, to be
  // set before Ejecutar (traces, the plain forms) and read after it.
  t_contexto_ejecucion& Contexto();
  t_estado_KOLV& Kolv() { return *st_; }
  t_estado_KOLV4& Kolv4() { return *st4_; }

  // The driver's result: the size of the final set.
  int32_t Ejecutar(const t_parametros_ejecucion& p);
  // Whether the run was stopped by its callback.
  bool Detenida() const;
  // What it leaves to the next run (what it was given, before Ejecutar).
  t_legado Legado() const;

 private:
  t_algoritmo a_;
  std::unique_ptr<t_estado_KOLV> st_;
  std::unique_ptr<t_estado_KOLV4> st4_;
};

struct t_fin_ejecucion {
  int32_t resultado = 0;  // 0 as well for a stopped run
  bool detenida = false;
  t_legado legado;
};

// One whole run, as a press of a run button or `kolv ejecutar` makes it.
t_fin_ejecucion EjecutarAlgoritmo(t_algoritmo a, const t_configuracion& c, const t_parametros_ejecucion& p,
                                  const t_legado& antes, IMensajes& mensajes);
