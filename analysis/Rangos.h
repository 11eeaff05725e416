// Ranks of a sample, ties sharing the mean of the ranks they span (1-based).
#pragma once

#include <cstdint>
#include <vector>

std::vector<double> RangosMedios(const std::vector<double>& valores);
// For each group of tied values of size t, t * (t * t - 1), summed: the tie term of rank tests.
double SumaEmpates(const std::vector<double>& valores);
