// Series of seeds: which seeds run, and the name of each run's solutions file.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "ants/Parametros.h"
#include "model/Configuracion.h"
#include "run/Algoritmos.h"
#include "run/Ejecucion.h"

class IMensajes;

// The seeds of a series: b - a + 1 runs from a, adding d each time (none when b < a).
std::vector<int32_t> SemillasSerie(int32_t a, int32_t b, int32_t d);
// The same one at a time: how many runs, and the seed of run k (from 0), a + k·d in 32 bits.
int64_t NumeroEjecucionesSerie(int32_t a, int32_t b);
int32_t SemillaSerie(int32_t a, int32_t d, int64_t k);

// Weight tag of a track bar position: "+s" above 50, "rs" at 50, "+r" below.
std::string EtiquetaPeso(int32_t posicion_barra);

// The texts a series tag is made of, as the form holds them.
struct t_textos_serie {
  std::string regla;        // "RT" / "RD"
  std::string busqueda;     // ",BL(<attempts>)" with local search, else empty
  std::string iteraciones;  // as typed
  std::string hormigas;     // as typed
  std::string peso;         // EtiquetaPeso
  std::string orden;        // "aLBD" / "pLBD"
};

// " [RT,BL(10),s3,500it,20h,rs_aLBD].sol" and its sister forms for the other algorithms.
std::string EtiquetaSerie(t_algoritmo algoritmo, const t_textos_serie& t, int32_t semilla);

// The solutions file of a series run: the extension of `fichero` replaced by the tag.
std::string FicheroSerie(const std::string& fichero, const std::string& etiqueta);

// How a series ended, as a series run one after another would have.
struct t_resultado_serie {
  int64_t iniciadas = 0;         // runs started (the last one may have been cancelled or failed)
  int64_t terminadas = 0;        // runs that returned (a cancelled run returns 0)
  int32_t ultimo_resultado = 0;  // result of the last run that returned
  bool cancelada = false;        // stopped before every run was done
  std::exception_ptr error;      // the failure (input/output...) that ended the series, if any
  t_legado legado;               // what the last run that started leaves to the next one
};

struct t_avisos_serie {
  // Asked by every run after each of its iterations, from any thread: false cancels the series.
  std::function<bool()> seguir;
  // On the calling thread, in seed order, once run k's files and messages are out: its result.
  std::function<void(int64_t k, const t_parametros_ejecucion& p, int32_t resultado)> terminada;
  // On one thread only: the iterations done by the run in progress (run k).
  std::function<void(int64_t k, int32_t iteracion)> iteracion;
};

// Runs `total` runs of algorithm `a` with the settings `c`, the first from what `antes` left, run k
// with parametros(k) (called from any thread, each k once). With more than one thread the runs
// compute in parallel; their files, report lines and messages (to `mensajes`) come out in seed
// order, and the series leaves what it leaves, exactly as the runs one after another. hilos 0: one
// per core; 1: one after another.
t_resultado_serie EjecutarSerie(t_algoritmo a, const t_configuracion& c, const t_legado& antes, int64_t total,
                                const std::function<t_parametros_ejecucion(int64_t k)>& parametros, int32_t hilos,
                                IMensajes& mensajes, const t_avisos_serie& avisos = {});
