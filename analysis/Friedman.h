// Friedman's test over blocks (maps) of k treatments (configurations), and Nemenyi's critical
// difference of mean ranks.
#pragma once

#include <cstdint>
#include <vector>

struct t_friedman {
  int32_t n = 0, k = 0;               // blocks and treatments
  std::vector<double> rangos_medios;  // per treatment, rank 1 the smallest value
  double estadistico = 0;             // chi-square with the tie correction; NaN when undefined
  double p = 0;
  double diferencia_critica = 0;  // Nemenyi at 0.05; NaN beyond the table
};

// `bloques[i][j]`: the value of treatment j in block i; every block has k values.
t_friedman Friedman(const std::vector<std::vector<double>>& bloques);

// The 0.95 quantile of the studentized range of k means with infinite degrees of freedom,
// divided by the square root of 2; NaN for k outside 2..20.
double QAlfaNemenyi(int32_t k);

// The elimination step of a race: Friedman's test on the candidates' ranks over the instances
// (blocks) and, when it rejects at `alfa`, Conover's post-hoc comparison of each candidate's rank sum
// with the best one's: those farther than `umbral` are worse.
struct t_eliminacion {
  t_friedman friedman;
  std::vector<double> sumas;  // rank sums, rank 1 the smallest value
  std::size_t mejor = 0;      // the smallest sum, the first one on a tie
  double t = 0;               // the Student quantile 1 - alfa/2 with (n-1)(k-1) degrees of freedom
  double umbral = 0;          // the least difference of sums that counts; NaN when the test did not reject
  std::vector<bool> peores;
};
t_eliminacion EliminacionCarrera(const std::vector<std::vector<double>>& bloques, double alfa);
