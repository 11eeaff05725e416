// Holm's step-down adjustment of a family of p-values.
#pragma once

#include <vector>

// Adjusted p-values in the order given. NaN values stay NaN and do not count in the family.
std::vector<double> AjusteHolm(const std::vector<double>& p);
