// The factor analysis computations against R on a small table of two factors (12 cases, 5
// variables: 1-3 load on one factor, 4-5 on the other). The reference figures come from base R:
//   X <- as.matrix(read.csv("data.csv", header = FALSE)); R <- cor(X)
//   colMeans(X); diag(var(X)); apply(X, 2, sd); R; var(X); eigen(R)$values
//   smc <- 1 - 1 / diag(solve(R)); Rs <- R; diag(Rs) <- smc; e <- eigen(Rs)
//   A <- e$vectors[, 1:2] %*% diag(sqrt(e$values[1:2]))
//   v <- varimax(A, normalize = TRUE, eps = 1e-12)
//   scale(X) %*% solve(R) %*% unclass(v$loadings)
// R's varimax maximises the same criterion with Kaiser's normalisation as the sweeps here when
// normalize = TRUE; eps = 1e-12 lets it run to the same fixed point.

#include "stats_correlation/factor_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "stats_correlation/factor_statistics_of.h"

namespace zob {
namespace {

constexpr int kCases = 12;
constexpr int kVars = 5;

Matrix twoFactorData() {
  const double rows[kCases][kVars] = {
      {5.0, 4.5, 6.0, 2.0, 3.0}, {7.0, 6.5, 7.5, 3.0, 2.5}, {3.0, 2.0, 4.0, 6.0, 6.5},
      {6.0, 6.0, 5.5, 5.0, 4.0}, {8.0, 7.0, 8.5, 4.0, 5.0}, {2.0, 3.0, 2.5, 7.0, 7.5},
      {4.5, 5.0, 4.0, 3.5, 2.0}, {6.5, 5.5, 7.0, 6.5, 6.0}, {3.5, 4.0, 3.0, 2.5, 3.5},
      {9.0, 8.5, 8.0, 5.5, 6.5}, {5.5, 4.0, 6.5, 8.0, 7.0}, {1.0, 2.5, 2.0, 4.5, 5.5},
  };
  Matrix m(kCases, kVars);
  for (int i = 0; i < kCases; ++i)
    for (int j = 0; j < kVars; ++j) m(i, j) = rows[i][j];
  return m;
}

Matrix fromColumns(int rows, int cols, std::initializer_list<double> byColumn) {
  Matrix m(rows, cols);
  auto it = byColumn.begin();
  for (int j = 0; j < cols; ++j)
    for (int i = 0; i < rows; ++i) m(i, j) = *it++;
  return m;
}

void expectNear(const std::vector<double>& got, std::initializer_list<double> want, double within,
                const char* what) {
  ASSERT_EQ(got.size(), want.size()) << what;
  int k = 0;
  for (double w : want) {
    EXPECT_NEAR(got[k], w, within) << what << " " << k + 1;
    ++k;
  }
}

// Columns equal up to their sign.
void expectSameColumns(const Matrix& got, const Matrix& want, double within) {
  ASSERT_EQ(got.rows(), want.rows());
  ASSERT_EQ(got.cols(), want.cols());
  for (int j = 0; j < want.cols(); ++j) {
    const double sign = got(0, j) * want(0, j) < 0 ? -1 : 1;
    for (int i = 0; i < want.rows(); ++i)
      EXPECT_NEAR(sign * got(i, j), want(i, j), within) << "row " << i + 1 << " column " << j + 1;
  }
}

TEST(FactorStatistics, AgreeWithR) {
  const FactorStatistics st = statisticsOf(twoFactorData());
  expectNear(st.mean, {5.08333333333333, 4.875, 5.375, 4.79166666666667, 4.91666666666667}, 1e-9,
             "mean");
  expectNear(
      st.variance,
      {5.81060606060606, 3.73295454545455, 4.96022727272727, 3.52083333333333, 3.49242424242424},
      1e-9, "variance");
  expectNear(
      st.stdDev,
      {2.41051987351402, 1.93208554299610, 2.22715676878106, 1.87638837486628, 1.86880289020117},
      1e-9, "sd");
  expectNear(st.minValue, {1, 2, 2, 2, 2}, 0, "min");
  expectNear(st.maxValue, {9, 8.5, 8.5, 8, 7.5}, 0, "max");
  // R's upper triangle, column by column.
  const double corr[] = {0.9344994165687379,  0.9546240367904411,  0.8199772317821711,
                         -0.0510848894811811, -0.1896372365435733, 0.0095172581759267,
                         -0.1244467545345084, -0.2360417051409214, -0.0464143170130523,
                         0.8695723517115934};
  const double cov[] = {4.3522727272727275,
                        5.125,
                        3.5284090909090908,
                        -0.2310606060606060,
                        -0.6875,
                        0.0397727272727273,
                        -0.5606060606060606,
                        -0.8522727272727273,
                        -0.1931818181818182,
                        3.0492424242424243};
  int k = 0;
  for (int q = 1; q < kVars; ++q) {
    for (int p = 0; p < q; ++p, ++k) {
      EXPECT_NEAR(st.corr(p, q), corr[k], 1e-9);
      EXPECT_EQ(st.corr(q, p), st.corr(p, q));
      EXPECT_NEAR(st.covariance(p, q), cov[k], 1e-9);
    }
  }
  for (int p = 0; p < kVars; ++p) EXPECT_NEAR(st.corr(p, p), 1, 1e-15);
}

// Values far from zero with a small spread: the sums about the first case keep the digits.
TEST(FactorStatistics, KeepTheSpreadOfLargeValues) {
  Matrix data = twoFactorData();
  for (int i = 0; i < kCases; ++i) data(i, 0) += 1e9;
  const FactorStatistics st = statisticsOf(data);
  EXPECT_NEAR(st.variance[0], 5.81060606060606, 1e-6);
  EXPECT_NEAR(st.corr(0, 1), 0.9344994165687379, 1e-9);
}

TEST(FactorStatistics, ConstantVariablesAreFound) {
  Matrix data = twoFactorData();
  for (int i = 0; i < kCases; ++i) data(i, 3) = 4.5;
  EXPECT_EQ(constantVariables(statisticsOf(data)), std::vector<int>{3});
  EXPECT_TRUE(constantVariables(statisticsOf(twoFactorData())).empty());
}

TEST(JacobiEigen, AgreesWithR) {
  Matrix corr = statisticsOf(twoFactorData()).corr;
  const Matrix before = corr;
  const EigenSystem e = jacobiEigen(corr);
  expectNear(e.values,
             {2.8768636517682418, 1.8254131491465049, 0.1583532334893700, 0.1288606056081116,
              0.0105093599877637},
             1e-6, "eigenvalue");
  // Each column is an eigenvector of its value, as closely as the tolerance on the off-diagonal
  // elements leaves it.
  for (int k = 0; k < kVars; ++k) {
    for (int i = 0; i < kVars; ++i) {
      double av = 0;
      for (int j = 0; j < kVars; ++j) av += before(i, j) * e.vectors(j, k);
      EXPECT_NEAR(av, e.values[k] * e.vectors(i, k), 5e-5);
    }
  }
  for (int i = 1; i < kVars; ++i)
    for (int j = 0; j < i; ++j) EXPECT_LT(std::fabs(corr(i, j)), kJacobiTolerance);
}

TEST(JacobiEigen, SmallCases) {
  // Half is 0: one rotation with sin2 = -1.
  Matrix half = fromColumns(2, 2, {1, 0.5, 0.5, 1});
  expectNear(jacobiEigen(half).values, {1.5, 0.5}, 1e-15, "2x2");
  Matrix negative = fromColumns(2, 2, {1, -0.5, -0.5, 1});
  const EigenSystem e = jacobiEigen(negative);
  expectNear(e.values, {1.5, 0.5}, 1e-15, "2x2 negative");
  EXPECT_NEAR(e.vectors(0, 0), -e.vectors(1, 0), 1e-15);
  // Off-diagonal elements below the tolerance need no rotation: the diagonal, largest first.
  Matrix nearlyDiagonal = fromColumns(3, 3, {0.2, 5e-6, 0, 5e-6, 0.9, -9e-6, 0, -9e-6, 0.5});
  const EigenSystem d = jacobiEigen(nearlyDiagonal);
  expectNear(d.values, {0.9, 0.5, 0.2}, 0, "diagonal");
  EXPECT_EQ(d.vectors(1, 0), 1);
  EXPECT_EQ(d.vectors(2, 1), 1);
  EXPECT_EQ(d.vectors(0, 2), 1);
  Matrix one = fromColumns(1, 1, {0.7});
  expectNear(jacobiEigen(one).values, {0.7}, 0, "1x1");
}

TEST(InvertInPlace, SquaredMultipleCorrelationsAgreeWithR) {
  const Matrix corr = statisticsOf(twoFactorData()).corr;
  Matrix inverse = corr;
  ASSERT_TRUE(invertInPlace(inverse));
  for (int i = 0; i < kVars; ++i) {
    for (int j = 0; j < kVars; ++j) {
      double product = 0;
      for (int k = 0; k < kVars; ++k) product += corr(i, k) * inverse(k, j);
      EXPECT_NEAR(product, i == j ? 1 : 0, 1e-12);
    }
  }
  expectNear(squaredMultipleCorrelations(inverse),
             {0.983638414427810, 0.942880627459521, 0.955338501215822, 0.785830987520803,
              0.774682846175781},
             1e-9, "smc");
}

TEST(InvertInPlace, RefusesASingularMatrix) {
  // Variable 3 is the sum of 1 and 2: its pivot is 0 up to rounding.
  Matrix data = twoFactorData();
  for (int i = 0; i < kCases; ++i) data(i, 2) = data(i, 0) + data(i, 1);
  Matrix corr = statisticsOf(data).corr;
  EXPECT_FALSE(invertInPlace(corr));
  Matrix twins = fromColumns(2, 2, {1, 1, 1, 1});
  EXPECT_FALSE(invertInPlace(twins));
}

TEST(LargestCorrelations, ExactOnesNeverCount) {
  const Matrix corr = fromColumns(3, 3, {1, 0.3, -0.6, 0.3, 1, 1, -0.6, 1, 1});
  // Variable 2's 1 with variable 3 does not count, nor variable 3's; the diagonal never does.
  expectNear(largestCorrelations(corr), {0.6, 0.3, 0.6}, 0, "max.R");
  const Matrix allOnes = fromColumns(2, 2, {1, -1, -1, 1});
  expectNear(largestCorrelations(allOnes), {-1, -1}, 0, "all ones");
  // A diagonal a rounding step short of 1 is still the variable itself.
  const Matrix rounded = fromColumns(2, 2, {0.9999999999999998, 0.4, 0.4, 1});
  expectNear(largestCorrelations(rounded), {0.4, 0.4}, 0, "rounded diagonal");
}

struct Solution {
  Matrix corr;
  std::vector<double> smc;
  FactorCycle cycle;
};

Solution nonIteratedSmcSolution() {
  Solution s{statisticsOf(twoFactorData()).corr, {}, {}};
  Matrix inverse = s.corr;
  EXPECT_TRUE(invertInPlace(inverse));
  s.smc = squaredMultipleCorrelations(inverse);
  s.cycle = *principalFactors(s.corr, s.smc, 2);
  return s;
}

TEST(PrincipalFactors, AgreeWithR) {
  const Solution s = nonIteratedSmcSolution();
  expectSameColumns(
      s.cycle.loading,
      fromColumns(5, 2,
                  {-0.9793052725887139, -0.9438847659236902, -0.9184578118836557,
                   0.2295934884321140, 0.2858590989215098, -0.1890245003673939, -0.0272432020468049,
                   -0.2582468198295158, -0.8819236011488896, -0.8589267478967235}),
      1e-4);
  for (int i = 0; i < kVars; ++i) {
    EXPECT_NEAR(s.cycle.communality[i],
                s.cycle.loading(i, 0) * s.cycle.loading(i, 0) +
                    s.cycle.loading(i, 1) * s.cycle.loading(i, 1),
                1e-15);
  }
}

TEST(PrincipalFactors, RefuseAFactorWithoutPositiveEigenvalue) {
  const Solution s = nonIteratedSmcSolution();
  // With SMC on the diagonal the fourth and fifth eigenvalues are negative (R: -0.016, -0.093).
  EXPECT_TRUE(principalFactors(s.corr, s.smc, 3).has_value());
  EXPECT_FALSE(principalFactors(s.corr, s.smc, 4).has_value());
  EXPECT_FALSE(principalFactors(s.corr, s.smc, 5).has_value());
}

TEST(ReproducedCorrelation, DiagonalOneResidualZero) {
  const Solution s = nonIteratedSmcSolution();
  std::vector<double> uniqueness;
  for (double h : s.cycle.communality) uniqueness.push_back(1 - h);
  const Matrix reproduced = reproducedCorrelation(s.cycle.loading, uniqueness);
  const Matrix residual = residualCorrelation(s.corr, reproduced);
  for (int i = 0; i < kVars; ++i) {
    EXPECT_NEAR(reproduced(i, i), 1, 1e-15);
    EXPECT_NEAR(residual(i, i), 0, 1e-15);
    for (int j = 0; j < i; ++j) {
      EXPECT_NEAR(reproduced(i, j),
                  s.cycle.loading(i, 0) * s.cycle.loading(j, 0) +
                      s.cycle.loading(i, 1) * s.cycle.loading(j, 1),
                  1e-15);
      EXPECT_NEAR(residual(i, j), s.corr(i, j) - reproduced(i, j), 1e-15);
    }
  }
}

// Sweeps until the criterion settles, as the run does with a small tolerance.
Matrix rotated(Matrix loading, int* sweeps = nullptr) {
  double previous = varimaxCriterion(loading, communalities(loading));
  for (int n = 1; n <= 1000; ++n) {
    const std::vector<double> h = communalities(loading);
    varimaxSweep(loading, h);
    const double current = varimaxCriterion(loading, communalities(loading));
    if (std::fabs(current - previous) < 1e-12) {
      if (sweeps) *sweeps = n;
      break;
    }
    previous = current;
  }
  return loading;
}

// varimax(A, normalize = TRUE, eps = 1e-12) of R's A.
Matrix rRotated() {
  return fromColumns(
      5, 2,
      {-0.9966484726610398, -0.9254268615858924, -0.9531036824743206, 0.0233946426504061,
       0.0834118022544734, 0.0382217294430171, 0.1877385609188173, -0.0430063090262471,
       -0.9110187148950962, -0.9013950598562873});
}

TEST(Varimax, AgreesWithR) {
  const Solution s = nonIteratedSmcSolution();
  int sweeps = 0;
  const Matrix rot = rotated(s.cycle.loading, &sweeps);
  EXPECT_GT(sweeps, 1);
  // R's columns come in the same order here; only their signs may differ.
  expectSameColumns(rot, rRotated(), 1e-3);
  // Communalities stay what they were, up to rounding.
  const std::vector<double> before = communalities(s.cycle.loading), after = communalities(rot);
  for (int i = 0; i < kVars; ++i) EXPECT_NEAR(after[i], before[i], 1e-12);
}

// Whatever the signs of the angle's numerator and denominator, a sweep never lowers the criterion:
// an angle in the wrong quadrant would rotate away from the maximum.
TEST(Varimax, ASweepNeverLowersTheCriterion) {
  std::mt19937_64 random(45);
  std::uniform_real_distribution<double> value(-1, 1);
  for (int trial = 0; trial < 200; ++trial) {
    Matrix loading(6, 3);
    for (int i = 0; i < 6; ++i)
      for (int j = 0; j < 3; ++j) loading(i, j) = value(random);
    const std::vector<double> h = communalities(loading);
    const double before = varimaxCriterion(loading, h);
    varimaxSweep(loading, h);
    EXPECT_GE(varimaxCriterion(loading, communalities(loading)), before - 1e-9) << trial;
  }
}

TEST(Varimax, DegenerateLoadings) {
  // One factor: no pair, nothing moves.
  Matrix one = fromColumns(3, 1, {0.8, 0.6, 0.7});
  const Matrix before = one;
  varimaxSweep(one, communalities(one));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(one(i, 0), before(i, 0));
  // A variable without communality is not normalised and the criterion stays finite; a pair
  // whose sums all vanish is not rotated.
  Matrix zeros = fromColumns(3, 2, {0.8, 0, 0.7, 0.1, 0, 0.6});
  const std::vector<double> h = communalities(zeros);
  EXPECT_TRUE(std::isfinite(varimaxCriterion(zeros, h)));
  varimaxSweep(zeros, h);
  EXPECT_EQ(zeros(1, 0), 0);
  EXPECT_EQ(zeros(1, 1), 0);
  Matrix none(3, 2);
  varimaxSweep(none, communalities(none));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(none(i, 0), 0);
}

TEST(FactorScores, AgreeWithR) {
  const Matrix data = twoFactorData();
  const FactorStatistics st = statisticsOf(data);
  const Solution s = nonIteratedSmcSolution();
  const Matrix rot = rotated(s.cycle.loading);
  Matrix inverse = st.corr;
  ASSERT_TRUE(invertInPlace(inverse));
  const Matrix weights = scoreWeights(rot, inverse);
  const Matrix r = fromColumns(
      kCases, 2,
      {0.0587599553001613,  -0.7221939584567653, 0.8034535391481127,  -0.3449711182599425,
       -1.2230058609796395, 1.2380921235312448,  0.3261154756944158,  -0.5974518576688124,
       0.6459598808544567,  -1.6827012689852108, -0.1992305788804516, 1.6971736687024410,
       1.1452879006429497,  1.0337642297428036,  -0.8092150737070825, 0.2143872479953479,
       0.1134151372178422,  -1.0995725972978838, 1.1361136228825317,  -0.7833404657479371,
       1.0153027479748693,  -0.5568811214301581, -1.4820739624760348, 0.0728123342027539});
  for (int j = 0; j < 2; ++j) {
    // A factor's scores take the sign of its loadings.
    const double sign = rot(0, j) * rRotated()(0, j) < 0 ? -1 : 1;
    for (int i = 0; i < kCases; ++i) {
      const std::vector<double> scores = caseScores(weights, data.row(i), st);
      EXPECT_NEAR(sign * scores[j], r(i, j), 1e-3) << "case " << i + 1;
    }
  }
}

}  // namespace
}  // namespace zob
