/*
 * Ranks the values inside each block and sums the ranks by column, which gives a tie-corrected
 * Friedman test and the Nemenyi critical difference. EliminacionCarrera runs that test first and,
 * only if it is significant, marks the columns whose rank sum lies too far from the lowest.
 */
#include "analysis/Friedman.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/students_t.hpp>

#include "analysis/Rangos.h"

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Studentized range quantiles q(0.95; k, inf) / sqrt(2), k = 2..20.
constexpr double kQAlfa[] = {
    1.9599639845400534,  // k = 2
    2.3437005863784091,  // k = 3
    2.5690317725464822,  // k = 4
    2.7277743708703763,  // k = 5
    2.8497054196100016,  // k = 6
    2.9483200175296744,  // k = 7
    3.0308784496144132,  // k = 8
    3.1017303413033805,  // k = 9
    3.1636835770533729,  // k = 10
    3.2186536073291525,  // k = 11
    3.2680039244661421,  // k = 12
    3.31273859335082,    // k = 13
    3.3536177518523043,  // k = 14
    3.3912302837652568,  // k = 15
    3.4260413793706097,  // k = 16
    3.4584247073473247,  // k = 17
    3.4886847993791976,  // k = 18
    3.5170730086918112,  // k = 19
    3.5437991315177815,  // k = 20
};

}  // namespace

double QAlfaNemenyi(int32_t k) {
  if (k < 2 || k > 20) return NaN;
  return kQAlfa[k - 2];
}

t_friedman Friedman(const std::vector<std::vector<double>>& bloques) {
  t_friedman f;
  f.n = static_cast<int32_t>(bloques.size());
  f.k = bloques.empty() ? 0 : static_cast<int32_t>(bloques[0].size());
  const double n = f.n, k = f.k;
  f.rangos_medios.assign(bloques.empty() ? 0 : bloques[0].size(), 0.0);
  std::vector<double> sumas(f.rangos_medios.size(), 0.0);
  double empates = 0;
  for (const std::vector<double>& b : bloques) {
    if (b.size() != sumas.size()) throw std::invalid_argument("Friedman: bloques de tamaños distintos");
    const std::vector<double> r = RangosMedios(b);
    for (std::size_t j = 0; j < r.size(); ++j) sumas[j] += r[j];
    empates += SumaEmpates(b);
  }
  for (std::size_t j = 0; j < sumas.size(); ++j) f.rangos_medios[j] = f.n > 0 ? sumas[j] / n : NaN;
  // Set before the early return, so it can hold a value even when the test is undefined; it is NaN
  // for k outside 2..20. For k = 3 and n = 10 it is 2.3437 x sqrt(12 / 60), about 1.048.
  f.diferencia_critica = QAlfaNemenyi(f.k) * std::sqrt(k * (k + 1) / (6 * n));
  const double c = 1 - empates / (k * (k * k - 1) * n);
  if (f.n < 1 || f.k < 2 || c <= 0) {
    f.estadistico = f.p = NaN;
    return f;
  }
  double ssbn = 0;
  for (double s : sumas) ssbn += s * s;
  // Without ties, rank sums 4, 8 and 12 over 4 blocks give 0.25 x 224 - 48 = 8.
  f.estadistico = (12.0 / (k * n * (k + 1)) * ssbn - 3 * n * (k + 1)) / c;
  const boost::math::chi_squared chi(k - 1);
  // Rounding can leave the statistic just below 0, outside the distribution's domain, hence the
  // clamp.
  f.p = boost::math::cdf(boost::math::complement(chi, std::max(0.0, f.estadistico)));
  return f;
}

t_eliminacion EliminacionCarrera(const std::vector<std::vector<double>>& bloques, double alfa) {
  t_eliminacion r;
  // Also checks that the blocks have equal sizes, which the indexing by k below relies on.
  r.friedman = Friedman(bloques);
  const std::size_t k = r.friedman.rangos_medios.size();
  const double n = r.friedman.n;
  r.sumas.assign(k, 0.0);
  r.peores.assign(k, false);
  double a = 0;  // the sum of every squared rank
  for (const std::vector<double>& b : bloques) {
    const std::vector<double> rangos = RangosMedios(b);
    for (std::size_t j = 0; j < k; ++j) {
      r.sumas[j] += rangos[j];
      a += rangos[j] * rangos[j];
    }
  }
  for (std::size_t j = 1; j < k; ++j)
    if (r.sumas[j] < r.sumas[r.mejor]) r.mejor = j;
  r.umbral = NaN;
  r.t = NaN;
  // Written as a negation so that a NaN p also returns here, with no column marked.
  if (k < 2 || n < 2 || !(r.friedman.p < alfa)) return r;
  const double gl = (n - 1) * (double(k) - 1);
  double suma_cuadrados = 0;
  for (double s : r.sumas) suma_cuadrados += s * s;
  r.t = boost::math::quantile(boost::math::students_t(gl), 1 - alfa / 2);
  // When all blocks rank alike without ties, n * a equals suma_cuadrados and the threshold is 0,
  // so every column but the best is marked.
  r.umbral = r.t * std::sqrt(2 * (n * a - suma_cuadrados) / gl);
  // A difference equal to the threshold does not mark a column, so the best never marks itself.
  for (std::size_t j = 0; j < k; ++j) r.peores[j] = std::abs(r.sumas[j] - r.sumas[r.mejor]) > r.umbral;
  return r;
}
