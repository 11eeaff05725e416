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
