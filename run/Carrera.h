// Iterated racing: candidates evaluated instance by instance, the worse ones eliminated by Friedman's
// test and its post-hoc step, new candidates sampled around the survivors until the budget ends.
// No files: the runs are made by the caller's evaluator, so the race is a pure function of its
// definition, its seed and the values it is given.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

enum class t_dominio { entero, real, real_log, lista };

struct t_parametro {
  std::string clave;  // as written in a campaign section
  t_dominio dominio = t_dominio::entero;
  double minimo = 0, maximo = 0;      // numeric domains, both included
  std::vector<std::string> palabras;  // lista
};

struct t_candidato {
  std::string nombre;                // "c0001", ... in order of creation
  std::vector<std::string> valores;  // per parameter, as written in its section
  std::vector<double> numeros;       // per parameter: the value, or the word's index
  int32_t etapa = 0;                 // in which it was created, from 1
  std::optional<std::size_t> padre;  // the elite it was sampled around
};

struct t_definicion_carrera {
  std::vector<t_parametro> parametros;
  std::size_t instancias = 0;  // in their fixed order
  int64_t presupuesto = 0;     // runs
  uint64_t semilla = 1;
  int32_t primer_bloque = 5;  // instances before the first test
  double alfa = 0.05;
  bool mayor_es_mejor = true;
};

// One value of the race log.
struct t_fila_carrera {
  int32_t etapa = 0;
  std::size_t instancia = 0, candidato = 0;
  double valor = 0;
  bool eliminado = false;  // eliminated by the test after this instance
};

struct t_progreso_carrera {
  int32_t etapa = 0, etapas = 0;
  std::size_t instancia = 0, supervivientes = 0;
  int64_t usado = 0, presupuesto = 0;
};

struct t_resultado_carrera {
  std::vector<t_candidato> candidatos;
  std::vector<std::size_t> elites;  // best first
  std::vector<double> rango_medio;  // of each elite in the last stage
  std::vector<t_fila_carrera> registro;
  int64_t usado = 0;  // runs made (each pair candidate × instance once)
  int32_t etapas = 0;
  bool interrumpida = false;
};

// Values of (candidate, instance) pairs, in the order asked; nullopt when the work was interrupted.
using t_evaluador = std::function<std::optional<std::vector<double>>(
    const std::vector<t_candidato>& candidatos, const std::vector<std::pair<std::size_t, std::size_t>>& pares)>;

// Stages: 2 + floor(log2 d) for d parameters. Stage j has (budget left) / (stages left) runs and
// races floor(that / (primer_bloque + min(5, j))) candidates: the elites kept and new ones (uniform in
// stage 1; later around an elite chosen with weight by its rank, a number drawn from a normal law whose
// spread narrows each stage, a word kept with a probability that grows). It stops at that stage's
// budget, when only 2 + floor(log2 d) survive or when the instances end. Runs already made are not
// made or counted again.
t_resultado_carrera Carrera(const t_definicion_carrera& d, const t_evaluador& evaluar,
                            const std::function<void(const t_progreso_carrera&)>& progreso = {});

// The fixed order of `n` instances for a seed (a permutation of 0..n-1).
std::vector<std::size_t> OrdenInstancias(std::size_t n, uint64_t semilla);

// The text of a real value of a candidate: 4 significant digits, a point.
std::string TextoReal(double v);
