/*
 * Ranks the absolute non-zero differences of paired samples, sums the ranks by sign and turns the
 * sums into a two-sided p-value. Small samples without zeros count sign patterns exactly; the rest
 * use a normal approximation.
 */
#include "analysis/Wilcoxon.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include <boost/math/distributions/normal.hpp>

#include "analysis/Rangos.h"

namespace {

// At this size the counts add up to 2^50, which fits both uint64_t and the integers a double holds
// exactly.
constexpr std::size_t MAX_EXACTO = 50;

// Number of subsets of {1..n} per rank sum: the null distribution of the positive rank sum.
std::vector<uint64_t> Distribucion(std::size_t n) {
  std::vector<uint64_t> c(n * (n + 1) / 2 + 1, 0);
  c[0] = 1;
  std::size_t maximo = 0;
  for (std::size_t k = 1; k <= n; ++k) {
    maximo += k;
    // Going down uses each rank at most once per subset; going up would add k repeatedly. For n =
    // 3 the counts are 1, 1, 1, 2, 1, 1, 1.
    for (std::size_t s = maximo; s >= k; --s) c[s] += c[s - k];
  }
  return c;
}

}  // namespace

t_wilcoxon Wilcoxon(const std::vector<double>& a, const std::vector<double>& b) {
  if (a.size() != b.size()) throw std::invalid_argument("Wilcoxon: muestras de tamaños distintos");
  std::vector<double> d;
  bool ceros = false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // Subtracting two equal infinities would give NaN instead of zero.
    const double x = a[i] == b[i] ? 0.0 : a[i] - b[i];
    if (x == 0)
      ceros = true;
    else
      d.push_back(x);
  }
  t_wilcoxon w;
  w.n = static_cast<int32_t>(d.size());
  if (d.empty()) {
    w.p = std::numeric_limits<double>::quiet_NaN();
    return w;
  }
  std::vector<double> abs_d(d.size());
  std::transform(d.begin(), d.end(), abs_d.begin(), [](double x) { return std::fabs(x); });
  const std::vector<double> r = RangosMedios(abs_d);
  double mas = 0, menos = 0;
  for (std::size_t i = 0; i < d.size(); ++i) (d[i] > 0 ? mas : menos) += r[i];
  w.estadistico = std::min(mas, menos);
  w.suma_positiva = mas;
  w.suma_negativa = menos;
  const double n = double(d.size());

  if (a.size() <= MAX_EXACTO && !ceros) {
    w.exacto = true;
    // Tied ranks make the sum a half-integer; the exact table is read at its whole part.
    const std::vector<uint64_t> c = Distribucion(d.size());
    const std::size_t rm = static_cast<std::size_t>(mas);
    if (rm == (c.size() - 1) / 2) {
      w.p = 1.0;
      return w;
    }
    uint64_t menor = 0, mayor = 0;
    for (std::size_t s = 0; s < c.size(); ++s) {
      if (s <= rm) menor += c[s];
      if (s >= rm) mayor += c[s];
    }
    const double total = std::ldexp(1.0, static_cast<int>(d.size()));
    // Five positive differences give a sum of 15, reached by 1 pattern of 32, so p = 2/32 =
    // 0.0625.
    w.p = std::min(1.0, 2.0 * std::min(double(menor) / total, double(mayor) / total));
    return w;
  }

  const double media = n * (n + 1) * 0.25;
  double var = n * (n + 1) * (2 * n + 1);
  // Halved here and divided by 24 below, the tie term lowers the variance by a 48th of its value.
  var -= 0.5 * SumaEmpates(abs_d);
  const double se = std::sqrt(var / 24);
  const double z = (w.estadistico - media) / se;
  const boost::math::normal normal;
  w.p = 2.0 * boost::math::cdf(boost::math::complement(normal, std::fabs(z)));
  return w;
}
