#pragma once
// The computations of the factor analysis, on plain matrices: the summary statistics and the
// correlation matrix of the cases, Jacobi's eigenvalue method, the inversion in place, the
// initial communalities, one principal factor cycle, varimax sweeps and the factor scores.
// Indices run from 0 here; the report numbers variables, factors and cases from 1.

#include <optional>
#include <span>
#include <vector>

#include "platform/number/exact_sums.h"
#include "platform/text/large_text.h"

namespace zob {

// A dense matrix of doubles, row by row.
class Matrix {
 public:
  Matrix() = default;
  // The data of a whole table is a matrix too: its room is taken at once (reserveLarge), as
  // page by page it cost more than reading the table.
  Matrix(int rows, int cols) : rows_(rows), cols_(cols) {
    const size_t size = static_cast<size_t>(rows) * cols;
    platform::reserveLarge(v_, size);
    v_.resize(size);
  }
  int rows() const { return rows_; }
  int cols() const { return cols_; }
  double& operator()(int i, int j) { return v_[static_cast<size_t>(i) * cols_ + j]; }
  double operator()(int i, int j) const { return v_[static_cast<size_t>(i) * cols_ + j]; }
  const double* row(int i) const { return v_.data() + static_cast<size_t>(i) * cols_; }
  double* row(int i) { return v_.data() + static_cast<size_t>(i) * cols_; }

 private:
  int rows_ = 0;
  int cols_ = 0;
  std::vector<double> v_;
};

// The sums over the cases of each variable and of each product of two, exact: each value the
// decimal its cell is written as, summed as Pearson's r sums them (platform/number/exact_sums.h).
class CaseSums {
 public:
  explicit CaseSums(int variables);
  // One case's values, a variable each.
  void add(std::span<const platform::ExactNumber> values);
  // n times the sum of products about the means of variables p and q.
  mpq_class centredTimesN(int p, int q) const;
  mpq_class sum(int p) const { return sum_[p].total(); }
  long cases() const { return cases_; }

 private:
  int variables_;
  long cases_ = 0;
  std::vector<platform::ExactSum> sum_;
  std::vector<platform::ExactSum> product_;  // of p and q >= p at p·variables + q
};

// Per variable over the cases: mean, variance and covariances with the divisor n - 1, the SD,
// smallest and largest value, and the correlations. Every one is worked out from the exact sums
// and correctly rounded to the 15 digits printed, the correlations as the Pearson matrix's are;
// what the analysis does with them afterwards (eigenvalues, inversion, the factor cycles and the
// rotation) is iterative floating point by nature. `data` holds the cases' values as doubles, a
// row each, for the smallest and largest; `sums` the same cases. Needs at least 2 cases.
struct FactorStatistics {
  std::vector<double> mean, variance, stdDev, minValue, maxValue;
  Matrix covariance;
  Matrix corr;  // every element covariance / (SD·SD), the diagonal too
};
FactorStatistics factorStatistics(const Matrix& data, const CaseSums& sums);

// The variables whose SD is 0, from 0.
std::vector<int> constantVariables(const FactorStatistics& stats);

// Eigenvalues largest first, eigenvectors as the matching columns.
struct EigenSystem {
  std::vector<double> values;
  Matrix vectors;
};

// The eigenvalue routine's fixed tolerance on the largest off-diagonal element.
inline constexpr double kJacobiTolerance = 0.00001;

// Jacobi's method on the symmetric a, pivoting on the largest off-diagonal element (the first
// found of equals, rows and columns scanned upwards) until it is below `tolerance`; a is left
// holding the rotated, nearly diagonal matrix. Equal eigenvalues keep their diagonal order.
EigenSystem jacobiEigen(Matrix& a, double tolerance = kJacobiTolerance);

// Gauss-Jordan elimination in place, the pivots taken on the diagonal in order. False, with a
// left part-way, when a pivot is zero up to rounding (no larger than kSingularPivot: the
// matrices inverted are correlation matrices, whose pivots lie between 0 and 1).
inline constexpr double kSingularPivot = 1e-12;
[[nodiscard]] bool invertInPlace(Matrix& a);

// 1 - 1 / the diagonal of the inverse correlation matrix: the squared multiple correlation of
// each variable with all others.
std::vector<double> squaredMultipleCorrelations(const Matrix& inverseCorr);

// The largest |r| of each variable with the others, values of exactly 1 never counting; -1 when
// nothing counts.
std::vector<double> largestCorrelations(const Matrix& corr);

// One principal factor cycle: the eigen system of corr with `communality` on its diagonal; the
// loadings of the first `factors` (the roots of their eigenvalues times their vectors) and the
// new communalities, their row sums of squares. Nothing when one of those eigenvalues is 0 or
// less: its root does not exist.
struct FactorCycle {
  Matrix loading;
  std::vector<double> communality;
};
std::optional<FactorCycle> principalFactors(const Matrix& corr,
                                            const std::vector<double>& communality, int factors);

// corr reproduced from the loadings, AA' + D (D = 1 - communality on the diagonal), and the
// residual corr - AA' - D; both in full, the report prints their lower triangles.
Matrix reproducedCorrelation(const Matrix& loading, const std::vector<double>& uniqueness);
Matrix residualCorrelation(const Matrix& corr, const Matrix& reproduced);

// Row sums of squares of the loadings.
std::vector<double> communalities(const Matrix& loading);

// The varimax criterion: over the factors, n·Σw² - (Σw)², w = loading² / communality (a variable
// of communality 0 taking loading² itself).
double varimaxCriterion(const Matrix& loading, const std::vector<double>& communality);

// One sweep of Kaiser's varimax over every pair of factors, in place, with Kaiser normalisation
// by the communalities given; a pair whose angle's numerator and denominator are both 0 stays.
void varimaxSweep(Matrix& loading, const std::vector<double>& communality);

// Thurstone's regression weights (factors x variables): loading' times the inverse correlation.
Matrix scoreWeights(const Matrix& loading, const Matrix& inverseCorr);

// One case's factor scores from its standardised values (SD of divisor n - 1).
std::vector<double> caseScores(const Matrix& weights, const double* values,
                               const FactorStatistics& stats);

}  // namespace zob
