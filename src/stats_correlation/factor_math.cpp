/*
 * Carries the analysis from exact sums to factor scores. CaseSums gathers the cases one by one,
 * and factorStatistics turns the sums into summary figures and the correlation matrix. That matrix
 * is inverted for the squared multiple correlations and the score weights, and a copy with
 * communalities on its diagonal goes through jacobiEigen in each principal factor cycle. The
 * loadings are then rotated pair by pair and combined with the inverse into weights for
 * caseScores. No state is shared, but constantVariables must come back empty and invertInPlace
 * true before the later steps can use the matrix.
 */
#include "stats_correlation/factor_math.h"

#include <cmath>
#include <limits>
#include <utility>

#include "stats_correlation/pearson.h"

namespace zob {

CaseSums::CaseSums(int variables)
    : variables_(variables),
      sum_(static_cast<size_t>(variables)),
      product_(static_cast<size_t>(variables) * variables) {}

// `values` must hold at least one number per variable, in the same order for every case. Products
// go only into the upper half, q from p on; centredTimesN relies on that.
void CaseSums::add(std::span<const platform::ExactNumber> values) {
  ++cases_;
  for (int p = 0; p < variables_; ++p) {
    sum_[p].add(values[p]);
    platform::ExactSum* products = &product_[static_cast<size_t>(p) * variables_];
    for (int q = p; q < variables_; ++q) products[q].addProduct(values[p], values[q]);
  }
}

// Works out n·Σxy - Σx·Σy, which needs no division and so stays exact. For the cases (1, 2) and
// (3, 6) it is 2·20 - 4·8 = 8, and 8 / (n(n - 1)) = 4 is their covariance. The swap leads a pair
// below the diagonal to the half that add fills.
mpq_class CaseSums::centredTimesN(int p, int q) const {
  if (q < p) std::swap(p, q);
  return cases_ * product_[static_cast<size_t>(p) * variables_ + q].total() -
         sum_[p].total() * sum_[q].total();
}

FactorStatistics factorStatistics(const Matrix& data, const CaseSums& sums) {
  const int n = data.rows(), m = data.cols();
  FactorStatistics st;
  // Both extremes start from the first case, so there must be one; the divisor below needs a
  // second, being 0 for n = 1.
  st.minValue.assign(data.row(0), data.row(0) + m);
  st.maxValue = st.minValue;
  for (int r = 0; r < n; ++r) {
    const double* x = data.row(r);
    for (int p = 0; p < m; ++p) {
      if (st.maxValue[p] < x[p]) st.maxValue[p] = x[p];
      if (st.minValue[p] > x[p]) st.minValue[p] = x[p];
    }
  }
  std::vector<mpq_class> timesN(static_cast<size_t>(m) * m);
  const auto at = [m](int p, int q) { return static_cast<size_t>(p) * m + q; };
  for (int p = 0; p < m; ++p)
    for (int q = p; q < m; ++q) timesN[at(p, q)] = timesN[at(q, p)] = sums.centredTimesN(p, q);
  // n(n - 1): the divisor of the variances and covariances, the sums being n times theirs.
  const mpq_class divisor = mpq_class(n) * (n - 1);
  // Each figure is rounded once, straight from the exact fraction. The SD is the root of the exact
  // variance, not of the rounded one.
  for (int p = 0; p < m; ++p) {
    st.mean.push_back(platform::printedExact(sums.sum(p) / n));
    st.variance.push_back(platform::printedExact(timesN[at(p, p)] / divisor));
    st.stdDev.push_back(platform::printedExactRoot(timesN[at(p, p)] / divisor));
  }
  st.covariance = Matrix(m, m);
  st.corr = Matrix(m, m);
  for (int p = 0; p < m; ++p) {
    for (int q = 0; q < m; ++q) {
      st.covariance(p, q) = platform::printedExact(timesN[at(p, q)] / divisor);
      // The factor n cancels between numerator and root, so the undivided sums serve as they are.
      // Where no correlation results the element is NaN, which would spread through every later
      // step.
      st.corr(p, q) = exactCorrelation(timesN[at(p, p)], timesN[at(q, q)], timesN[at(p, q)])
                          .value_or(std::numeric_limits<double>::quiet_NaN());
    }
  }
  return st;
}

std::vector<int> constantVariables(const FactorStatistics& stats) {
  std::vector<int> constant;
  // Written as a negation so that an SD that is NaN counts as constant too.
  for (int p = 0; p < static_cast<int>(stats.stdDev.size()); ++p)
    if (!(stats.stdDev[p] > 0)) constant.push_back(p);
  return constant;
}

namespace {

// The starting size lies below every absolute value, so the first element looked at replaces it. A
// 1 x 1 matrix has none to look at and keeps it, which ends the loop in jacobiEigen at once.
struct Pivot {
  int p = 0, q = 0;
  double size = -1e35;
};

Pivot largestOffDiagonal(const Matrix& a) {
  Pivot pivot;
  for (int i = 1; i < a.rows(); ++i) {
    for (int j = 0; j < i; ++j) {
      if (std::fabs(a(i, j)) > pivot.size) pivot = {i, j, std::fabs(a(i, j))};
    }
  }
  return pivot;
}

// Turns the plane of p and q so that a(p, q) vanishes, working from the cosine and sine of twice
// the angle. As cos2 is at least 0, c is at least √0.5 and the division by it holds. a(p, q) must
// not be 0, or r could be 0. With 1 and 1 on the diagonal and 0.5 beside it, mid = 1, r = 0.5,
// sin2 = -1 and d = 0.5, giving 1.5 and 0.5.
void rotate(Matrix& a, Matrix& v, int p, int q) {
  const double apq = a(p, q);
  const double mid = (a(p, p) + a(q, q)) / 2;
  const double half = (a(p, p) - a(q, q)) / 2;
  const double r = std::sqrt(apq * apq + half * half);
  const double cos2 = std::fabs(half) / r;
  const double sin2 = half == 0 ? -1.0 : -(half > 0 ? 1.0 : -1.0) * apq / r;
  const double c = std::sqrt((1 + cos2) / 2);
  const double s = sin2 / (2 * c);
  for (int i = 0; i < a.rows(); ++i) {
    const double t1 = a(i, p), t2 = a(i, q);
    a(i, p) = a(p, i) = t1 * c - t2 * s;
    a(i, q) = a(q, i) = t1 * s + t2 * c;
    const double u1 = v(i, p), u2 = v(i, q);
    v(i, p) = u1 * c - u2 * s;
    v(i, q) = u1 * s + u2 * c;
  }
  // The loop has also run over the four elements where rows and columns p and q cross and left
  // half-rotated values there. They are replaced from mid, half and apq, which is why those were
  // taken before it.
  const double d = half * cos2 - apq * sin2;
  a(p, p) = mid + d;
  a(q, q) = mid - d;
  a(p, q) = a(q, p) = 0;
}

}  // namespace

EigenSystem jacobiEigen(Matrix& a, double tolerance) {
  const int n = a.rows();
  EigenSystem e{{}, Matrix(n, n)};
  for (int i = 0; i < n; ++i) e.vectors(i, i) = 1;
  // The tolerance has to be above 0: at 0 even a diagonal matrix would go on being rotated.
  for (Pivot pivot = largestOffDiagonal(a); pivot.size >= tolerance; pivot = largestOffDiagonal(a))
    rotate(a, e.vectors, pivot.p, pivot.q);
  for (int i = 0; i < n; ++i) e.values.push_back(a(i, i));
  // Sorts by selection, moving each vector's column along with its value; principalFactors takes
  // the leading ones.
  for (int i = 0; i + 1 < n; ++i) {
    int best = i;
    for (int j = i + 1; j < n; ++j)
      if (e.values[best] < e.values[j]) best = j;
    if (best == i) continue;
    std::swap(e.values[i], e.values[best]);
    for (int k = 0; k < n; ++k) std::swap(e.vectors(k, i), e.vectors(k, best));
  }
  return e;
}

// No rows are exchanged, so the result needs no reordering. The caller passes a copy if it still
// needs the matrix, as nothing is restored on failure. [[1, 0.5], [0.5, 1]] becomes 1.3333 on the
// diagonal and -0.6667 beside it.
bool invertInPlace(Matrix& a) {
  const int n = a.rows();
  for (int p = 0; p < n; ++p) {
    // A NaN pivot fails this test as well.
    if (!(a(p, p) > kSingularPivot)) return false;
    const double piv = 1 / a(p, p);
    // The other rows come first because they need row and column p as they were. The next loop
    // scales those two and spoils a(p, p), so the pivot's own place is set last.
    for (int i = 0; i < n; ++i) {
      if (i == p) continue;
      for (int j = 0; j < n; ++j)
        if (j != p) a(i, j) -= a(i, p) * a(p, j) * piv;
    }
    for (int j = 0; j < n; ++j) {
      a(p, j) *= piv;
      a(j, p) = -a(j, p) * piv;
    }
    a(p, p) = piv;
  }
  return true;
}

std::vector<double> squaredMultipleCorrelations(const Matrix& inverseCorr) {
  std::vector<double> smc;
  // With two variables correlated 0.5 the inverse has 1.3333 here, giving 1 - 0.75 = 0.25, the
  // square of r.
  for (int i = 0; i < inverseCorr.rows(); ++i) smc.push_back(1 - 1 / inverseCorr(i, i));
  return smc;
}

std::vector<double> largestCorrelations(const Matrix& corr) {
  std::vector<double> largest;
  for (int i = 0; i < corr.rows(); ++i) {
    double best = -1;
    // The diagonal is left out: computed as covariance over SD·SD it can miss 1 by a rounding
    // step, and would then stand for the variable's correlation with the others.
    for (int j = 0; j < corr.cols(); ++j) {
      const double v = std::fabs(corr(i, j));
      if (j != i && v > best && v != 1) best = v;
    }
    largest.push_back(best);
  }
  return largest;
}

std::optional<FactorCycle> principalFactors(const Matrix& corr,
                                            const std::vector<double>& communality, int factors) {
  const int n = corr.rows();
  Matrix a = corr;
  for (int i = 0; i < n; ++i) a(i, i) = communality[i];
  const EigenSystem e = jacobiEigen(a);
  // `factors` may not exceed the number of variables. The check precedes the roots, and a NaN
  // eigenvalue fails it too.
  for (int j = 0; j < factors; ++j)
    if (!(e.values[j] > 0)) return std::nullopt;
  FactorCycle cycle{Matrix(n, factors), {}};
  for (int j = 0; j < factors; ++j) {
    // The vectors have length 1, so a factor's squared loadings add up to its eigenvalue.
    const double root = std::sqrt(e.values[j]);
    for (int i = 0; i < n; ++i) cycle.loading(i, j) = root * e.vectors(i, j);
  }
  cycle.communality = communalities(cycle.loading);
  return cycle;
}

Matrix reproducedCorrelation(const Matrix& loading, const std::vector<double>& uniqueness) {
  const int n = loading.rows();
  Matrix r(n, n);
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j <= i; ++j) {
      double sum = 0;
      for (int k = 0; k < loading.cols(); ++k) sum += loading(i, k) * loading(j, k);
      r(i, j) = r(j, i) = sum;
    }
    // When the uniqueness is 1 less the row's sum of squares, the diagonal comes to 1 and the
    // residual there to about 0.
    r(i, i) += uniqueness[i];
  }
  return r;
}

Matrix residualCorrelation(const Matrix& corr, const Matrix& reproduced) {
  Matrix r(corr.rows(), corr.cols());
  for (int i = 0; i < corr.rows(); ++i)
    for (int j = 0; j < corr.cols(); ++j) r(i, j) = corr(i, j) - reproduced(i, j);
  return r;
}

std::vector<double> communalities(const Matrix& loading) {
  std::vector<double> h(loading.rows(), 0.0);
  for (int i = 0; i < loading.rows(); ++i)
    for (int k = 0; k < loading.cols(); ++k) h[i] += loading(i, k) * loading(i, k);
  return h;
}

namespace {

// Kaiser's normalisation: a variable's loadings over the root of its communality; a variable
// without communality has only zero loadings and stays as it is.
double normalised(double loading, double communality) {
  return communality == 0 ? loading : loading / std::sqrt(communality);
}

// The rotation angle four times over, from the pair's sums; its quadrant follows the signs of
// numerator and denominator. The two constants near pi are the ones the reports always used.
double fourfoldAngle(double num, double den) {
  // atan alone covers only half the circle. For num = 1, den = -1 it gives -0.785, whose sine
  // disagrees with num, and the correction makes it about 2.356. The caller keeps 0 / 0 away.
  double t = std::atan(num / den);
  if (std::sin(t) < 0 && num > 0) t += 3.14158860413563;
  if (std::sin(t) > 0 && num < 0) t -= 3.14159;
  return t;
}

}  // namespace

double varimaxCriterion(const Matrix& loading, const std::vector<double>& communality) {
  const int n = loading.rows();
  double v = 0;
  for (int i = 0; i < loading.cols(); ++i) {
    double sum = 0, squares = 0;
    for (int j = 0; j < n; ++j) {
      const double w = communality[j] == 0 ? loading(j, i) * loading(j, i)
                                           : loading(j, i) * loading(j, i) / communality[j];
      sum += w;
      squares += w * w;
    }
    // This is n² times the variance of w, so it grows as a factor's loadings become either large
    // or near 0: w = (1, 0) gives 2·1 - 1 = 1, w = (0.5, 0.5) gives 0.
    v += n * squares - sum * sum;
  }
  return v;
}

// Normalised loadings serve only to find the angle; the turn is applied to the loadings
// themselves, which keeps each row's sum of squares up to rounding. Later pairs work on what
// earlier pairs left, so one sweep seldom settles the matter and the caller repeats it.
void varimaxSweep(Matrix& loading, const std::vector<double>& communality) {
  const int n = loading.rows(), factors = loading.cols();
  for (int i = 0; i + 1 < factors; ++i) {
    for (int j = i + 1; j < factors; ++j) {
      double a = 0, b = 0, c = 0, d = 0;
      for (int k = 0; k < n; ++k) {
        const double x = normalised(loading(k, i), communality[k]);
        const double y = normalised(loading(k, j), communality[k]);
        const double u = x * x - y * y;
        a += u;
        b += 2 * x * y;
        c += u * u - 4 * x * x * y * y;
        d += 4 * x * y * u;
      }
      const double num = d - 2 * a * b / n;
      const double den = c - (a * a - b * b) / n;
      // Without this the angle would be NaN and overwrite both columns.
      if (num == 0 && den == 0) continue;
      const double t = fourfoldAngle(num, den);
      const double cs = std::cos(t / 4), sn = std::sin(t / 4);
      for (int k = 0; k < n; ++k) {
        const double x = loading(k, i), y = loading(k, j);
        loading(k, i) = x * cs + y * sn;
        loading(k, j) = -x * sn + y * cs;
      }
    }
  }
}

Matrix scoreWeights(const Matrix& loading, const Matrix& inverseCorr) {
  const int n = loading.rows(), factors = loading.cols();
  Matrix w(factors, n);
  // Adding up in place relies on a new Matrix being filled with zeros.
  for (int i = 0; i < factors; ++i)
    for (int j = 0; j < n; ++j)
      for (int k = 0; k < n; ++k) w(i, j) += loading(k, i) * inverseCorr(k, j);
  return w;
}

std::vector<double> caseScores(const Matrix& weights, const double* values,
                               const FactorStatistics& stats) {
  std::vector<double> scores(weights.rows(), 0.0);
  for (int j = 0; j < weights.rows(); ++j)
    for (int k = 0; k < weights.cols(); ++k)
      scores[j] += weights(j, k) * (values[k] - stats.mean[k]) / std::sqrt(stats.variance[k]);
  return scores;
}

}  // namespace zob
