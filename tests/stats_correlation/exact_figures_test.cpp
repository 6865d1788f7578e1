// Every figure the statistics print with 15 significant digits, held against its exact value:
// each cell's double is taken as the exact rational it is (for Pearson's r, Spearman's figures,
// the factor analysis's statistics and the sums, means and deviations, which read the cells as
// the decimals they are written as, that decimal), the figure's formula is worked out in
// rationals (GMP), and the 15-digit decimal that the exact value rounds to, roots included, is
// decided by exact comparison with the half-way points of the 15-digit grid. What Str prints must
// be that decimal: equal, not within a unit.
//
// The tables are generated: 30 to 80 records of decimals of up to six places, negatives, small
// whole numbers full of ties, and values of eight and twelve digits with a small spread, where the
// last digits are the hardest to keep.

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "platform/number/number.h"
#include "stats_correlation/cross_table.h"
#include "stats_correlation/factor_math.h"
#include "stats_correlation/pearson.h"
#include "stats_correlation/rank_columns.h"
#include "stats_correlation/rank_correlation.h"
#include "stats_groups/group_figures.h"
#include "stats_groups/numeric_distribution.h"
#include "stats_groups/trend_report.h"

namespace zob {
namespace {

using platform::Str;
using platform::Text;
using Q = mpq_class;

Q power(const Q& base, int k) {
  Q result = 1;
  for (int i = 0; i < k; ++i) result *= base;
  return result;
}

Q tenTo(int e) {
  mpz_class p;
  mpz_ui_pow_ui(p.get_mpz_t(), 10, static_cast<unsigned long>(std::abs(e)));
  return e >= 0 ? Q(p) : Q(mpz_class(1), p);
}

// The 15-digit decimal nearest q^(1/degree), q > 0, as "digits e exponent": the d of 15 digits
// with ((d - 1/2)·unit)^degree <= q < ((d + 1/2)·unit)^degree, the even one on a tie.
std::string roundedTo15(const Q& q, int degree) {
  const double approx = std::pow(q.get_d(), 1.0 / degree);
  int e = static_cast<int>(std::floor(std::log10(approx)));
  const mpz_class lowest("100000000000000"), beyond("1000000000000000");
  for (;;) {
    const Q unit = tenTo(e - 14);
    mpz_class d(static_cast<long>(std::llround(approx / std::pow(10.0, e - 14))));
    const Q half(1, 2);
    while (power((Q(d) + half) * unit, degree) <= q) ++d;
    while (power((Q(d) - half) * unit, degree) > q) --d;
    // A value on the half-way point goes to the even digit, as printing a double rounds.
    if (power((Q(d) - half) * unit, degree) == q && d % 2 != 0) --d;
    if (d >= beyond) {
      ++e;
    } else if (d < lowest) {
      --e;
    } else {
      return d.get_str() + "e" + std::to_string(e - 14);
    }
  }
}

// What Str prints for the exact value ±q^(1/degree).
Text printedExact(const Q& q, int degree = 1, bool negative = false) {
  if (q == 0) return Str(0.0);
  const double value = std::strtod(roundedTo15(q, degree).c_str(), nullptr);
  return Str(negative ? -value : value);
}
Text printedExactSigned(const Q& q) {
  return printedExact(abs(q), 1, q < 0);
}

// ---- Tables -------------------------------------------------------------------------------------

enum class Kind { kDecimals, kTies, kEightDigits, kTwelveDigits, kTwelveDigitDecimals };
constexpr Kind kKinds[] = {Kind::kDecimals, Kind::kTies, Kind::kEightDigits, Kind::kTwelveDigits,
                           Kind::kTwelveDigitDecimals};

// A cell's text: never 0, which leaves a record out of a correlation pair.
std::string cell(Kind kind, std::mt19937_64& random) {
  const auto between = [&random](long low, long high) {
    return low + static_cast<long>(random() % static_cast<unsigned long>(high - low + 1));
  };
  char text[48];
  switch (kind) {
    case Kind::kDecimals: {
      const int places = static_cast<int>(between(1, 6));
      long whole = between(-999999, 999999);
      if (whole == 0) whole = 7;
      std::snprintf(text, sizeof text, "%lde-%d", whole, places);
      break;
    }
    case Kind::kTies: {
      static constexpr const char* kFew[] = {"-3", "-1.5", "1", "2", "2.5", "4"};
      return kFew[between(0, 5)];
    }
    case Kind::kEightDigits:  // few distinct values: ties among large numbers
      std::snprintf(text, sizeof text, "%ld", 20261200 + 7 * between(0, 14));
      break;
    case Kind::kTwelveDigits:
      std::snprintf(text, sizeof text, "%ld", 734512908311 + between(-4000, 4000));
      break;
    case Kind::kTwelveDigitDecimals:
      std::snprintf(text, sizeof text, "-98765.%07ld", between(1000000, 9999999));
      break;
  }
  return text;
}

using Column = std::vector<double>;

struct Table {
  std::vector<Column> columns;  // one a kind, in the order of kKinds: the cells read as doubles
  std::vector<std::vector<std::string>> texts;  // the cells as written
  size_t records() const { return columns[0].size(); }
};

std::vector<Table> generatedTables() {
  std::vector<Table> tables;
  std::mt19937_64 random(20261217);
  for (size_t records : {30, 41, 57, 64, 80}) {
    Table t;
    for (Kind kind : kKinds) {
      Column c;
      std::vector<std::string> texts;
      for (size_t r = 0; r < records; ++r) {
        texts.push_back(cell(kind, random));
        c.push_back(std::strtod(texts.back().c_str(), nullptr));
      }
      t.columns.push_back(std::move(c));
      t.texts.push_back(std::move(texts));
    }
    tables.push_back(std::move(t));
  }
  return tables;
}

// ---- Exact figures --------------------------------------------------------------------------

// Σ(a - mean a)(b - mean b) of exact values.
Q centred(const std::vector<Q>& a, const std::vector<Q>& b) {
  Q sumA = 0, sumB = 0, products = 0;
  for (size_t r = 0; r < a.size(); ++r) {
    sumA += a[r];
    sumB += b[r];
    products += a[r] * b[r];
  }
  return products - sumA * sumB / Q(static_cast<long>(a.size()));
}

// r = Sxy / √(Sxx·Syy), printed as the square root of r² with r's sign.
Text exactR(const std::vector<Q>& x, const std::vector<Q>& y) {
  const Q sxy = centred(x, y);
  return printedExact(sxy * sxy / (centred(x, x) * centred(y, y)), 2, sxy < 0);
}

// The decimal a cell is written as ("-1.5", "123e-4"), exactly.
Q decimalOf(const std::string& text) {
  const size_t mark = text.find('e');
  std::string digits = text.substr(0, mark);
  const size_t point = digits.find('.');
  int exponent = mark == std::string::npos ? 0 : std::stoi(text.substr(mark + 1));
  if (point != std::string::npos) {
    exponent -= static_cast<int>(digits.size() - point - 1);
    digits.erase(point, 1);
  }
  return Q(mpz_class(digits, 10)) * tenTo(exponent);
}
std::vector<Q> writtenValues(const std::vector<std::string>& texts) {
  std::vector<Q> values;
  for (const std::string& text : texts) values.push_back(decimalOf(text));
  return values;
}

// Twice each value's average rank, ties by equality of the exact values, and Σ(t³ - t) over the
// ties.
struct Ranks {
  std::vector<long> twice;
  long ties = 0;
};
Ranks ranksOf(const std::vector<Q>& c) {
  std::vector<size_t> order(c.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&c](size_t a, size_t b) { return c[a] < c[b]; });
  Ranks ranks{std::vector<long>(c.size()), 0};
  for (size_t i = 0; i < order.size();) {
    size_t j = i;
    while (j < order.size() && c[order[j]] == c[order[i]]) ++j;
    const long t = static_cast<long>(j - i);
    for (size_t k = i; k < j; ++k) ranks.twice[order[k]] = 2 * static_cast<long>(i) + t + 1;
    ranks.ties += t * t * t - t;
    i = j;
  }
  return ranks;
}

struct ExactRank {
  Text consistency, correctness, criticalRatio;
};
ExactRank exactRank(const std::vector<Q>& x, const std::vector<Q>& y) {
  const Ranks rx = ranksOf(x), ry = ranksOf(y);
  const Q n = static_cast<long>(x.size());
  Q d = 0;
  for (size_t i = 0; i < x.size(); ++i) {
    const long apart = rx.twice[i] - ry.twice[i];
    d += Q(apart * apart) / 4;
  }
  const Q tx(rx.ties, 12), ty(ry.ties, 12);
  const Q s = (n * n * n - n) / 6;
  const Q agreement = s - d - tx - ty;
  const Q ratio = abs(d - s) - 1;
  return {printedExact(agreement * agreement / ((s - 2 * tx) * (s - 2 * ty)), 2, agreement < 0),
          printedExactSigned(1 - 6 * (d + tx + ty) / (n * n * n - n)),
          printedExact(ratio * ratio * (n - 1) / (s * s), 2, ratio < 0)};
}

void expectExactRank(const std::vector<std::string>& x, const std::vector<std::string>& y) {
  const RankCorrelation rank = rankCorrelation(rankColumn(x), rankColumn(y));
  const ExactRank exact = exactRank(writtenValues(x), writtenValues(y));
  EXPECT_EQ(Str(rank.consistency), exact.consistency);
  EXPECT_EQ(Str(rank.correctness), exact.correctness);
  EXPECT_EQ(Str(rank.criticalRatio), exact.criticalRatio);
}

// Sum, mean and the SDs with divisors N and N - 1 of the decimals as written.
struct ExactSpread {
  Text sum, mean, sd, u;
};
ExactSpread exactSpread(const std::vector<Q>& values) {
  const Q n = static_cast<long>(values.size());
  Q sum = 0, squares = 0;
  for (const Q& x : values) {
    sum += x;
    squares += x * x;
  }
  squares -= sum * sum / n;
  return {printedExactSigned(sum), printedExactSigned(sum / n), printedExact(squares / n, 2),
          printedExact(squares / (n - 1), 2)};
}

// ---- The figures held against them --------------------------------------------------------------

class ExactFigures : public ::testing::Test {
 protected:
  static const std::vector<Table>& tables() {
    static const std::vector<Table> generated = generatedTables();
    return generated;
  }
};

TEST_F(ExactFigures, PearsonAndSpearmanOfEveryPair) {
  for (size_t t = 0; t < tables().size(); ++t) {
    const Table& table = tables()[t];
    for (size_t i = 0; i < table.columns.size(); ++i) {
      for (size_t j = i + 1; j < table.columns.size(); ++j) {
        SCOPED_TRACE("table " + std::to_string(t) + ", columns " + std::to_string(i) + "/" +
                     std::to_string(j));
        PairSums sums;
        for (size_t r = 0; r < table.records(); ++r)
          sums.add(platform::ExactNumber(table.texts[i][r]),
                   platform::ExactNumber(table.texts[j][r]));
        const PairCorrelation pair = sums.correlation();
        ASSERT_TRUE(pair.r);
        EXPECT_EQ(Str(*pair.r),
                  exactR(writtenValues(table.texts[i]), writtenValues(table.texts[j])));

        expectExactRank(table.texts[i], table.texts[j]);
      }
    }
  }
}

// An order of 1..n whose squared differences from 1..n add up to `target`: a shuffle, then
// neighbours exchanged, each exchange moving the sum by twice their difference, as far as it
// goes without passing the target.
std::vector<int> orderWithSquaredDifferences(int n, long long target) {
  std::vector<int> y(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) y[i] = i + 1;
  std::shuffle(y.begin(), y.end(), std::mt19937(5));
  long long d = 0;
  for (int i = 0; i < n; ++i) d += static_cast<long long>(i + 1 - y[i]) * (i + 1 - y[i]);
  while (d != target) {
    const long long want = target - d;
    int best = -1;
    long long bestMove = 0;
    for (int a = 0; a + 1 < n; ++a) {
      const long long move = 2LL * (y[a + 1] - y[a]);
      if ((move > 0) == (want > 0) && std::llabs(move) <= std::llabs(want) &&
          std::llabs(move) > std::llabs(bestMove)) {
        best = a;
        bestMove = move;
      }
    }
    if (best < 0) break;
    std::swap(y[best], y[best + 1]);
    d += bestMove;
  }
  EXPECT_EQ(d, target);
  return y;
}

// Spearman's figures where most digits cancel: near 1 and -1 (one pair of neighbours out of order
// among 2,000 records) and near 0 (the squared rank differences 2 past their expected sum), on
// whole numbers, on decimals that share one double, which tie as doubles and not as decimals,
// and on decimals that tie written four ways.
TEST(ExactRankFigures, NearZeroAndNearOneOnDecimalsThatTieOnlyAsTheyAreWritten) {
  constexpr int n = 2000;
  std::vector<std::string> whole, oneDouble, fourWays;
  for (int i = 0; i < n; ++i) {
    char text[48];
    whole.push_back(std::to_string(i + 1));
    std::snprintf(text, sizeof text, "0.10000000000000000%04d", i);
    oneDouble.push_back(text);
    const int tied = i / 4;
    const std::string forms[] = {std::to_string(tied), std::to_string(tied) + ".0",
                                 std::to_string(tied) + ".00", std::to_string(tied) + "e0"};
    fourWays.push_back(forms[i % 4]);
  }
  ASSERT_EQ(std::strtod(oneDouble.front().c_str(), nullptr),
            std::strtod(oneDouble.back().c_str(), nullptr));

  std::vector<int> nearOne(n), nearMinusOne(n);
  for (int i = 0; i < n; ++i) nearOne[i] = i + 1, nearMinusOne[i] = n - i;
  std::swap(nearOne[700], nearOne[701]);
  std::swap(nearMinusOne[1200], nearMinusOne[1201]);
  const long long expectedSum = (static_cast<long long>(n) * n * n - n) / 6;
  const std::vector<int> nearZero = orderWithSquaredDifferences(n, expectedSum + 2);
  const std::vector<int> onZero = orderWithSquaredDifferences(n, expectedSum);

  const struct {
    const char* what;
    const std::vector<std::string>& x;
  } xs[] = {{"whole numbers", whole}, {"one double", oneDouble}, {"written four ways", fourWays}};
  const struct {
    const char* what;
    const std::vector<int>& y;
  } ys[] = {{"near 1", nearOne}, {"near -1", nearMinusOne}, {"near 0", nearZero}, {"on 0", onZero}};
  for (const auto& x : xs) {
    for (const auto& y : ys) {
      SCOPED_TRACE(std::string(x.what) + ", " + y.what);
      std::vector<std::string> cells;
      for (int v : y.y) cells.push_back(std::to_string(v));
      expectExactRank(x.x, cells);
    }
  }
}

TEST_F(ExactFigures, SumsMeansAndDeviationsOfEveryJobThatPrintsThem) {
  for (size_t t = 0; t < tables().size(); ++t) {
    const Table& table = tables()[t];
    for (size_t i = 0; i < table.columns.size(); ++i) {
      SCOPED_TRACE("table " + std::to_string(t) + ", column " + std::to_string(i));
      const Column& c = table.columns[i];
      const std::vector<std::string>& texts = table.texts[i];
      const ExactSpread exact = exactSpread(writtenValues(texts));

      platform::ExactMoments moments;
      ItemNumbers numbers;
      for (size_t r = 0; r < c.size(); ++r) {
        moments.add(platform::ExactNumber(texts[r]));
        numbers.push_back(c[r], platform::ExactNumber(texts[r]));
      }
      const ItemMeanFigures trend = itemMeanFigures(moments, 0);
      EXPECT_EQ(Str(trend.sum), exact.sum);
      EXPECT_EQ(Str(trend.mean), exact.mean);
      EXPECT_EQ(Str(trend.SD), exact.sd);
      EXPECT_EQ(Str(trend.SDu), exact.u);

      const ValueRange range = findValueRange(numbers);
      const DistributionClasses classes = computeClasses(numbers, range.max, range.min, 10);
      EXPECT_EQ(Str(classes.total), exact.sum);
      EXPECT_EQ(Str(classes.mean), exact.mean);
      EXPECT_EQ(Str(classes.sd), exact.sd);
      EXPECT_EQ(Str(classes.u), exact.u);

      // The records in two groups, every other one.
      GroupedValues grouped;
      std::vector<Q> groups[3];
      for (size_t r = 0; r < c.size(); ++r) {
        const auto g = static_cast<std::uint8_t>(1 + r % 2);
        grouped.push_back({c[r], g, true}, platform::ExactNumber(texts[r]));
        groups[g].push_back(decimalOf(texts[r]));
      }
      const GroupFigures figures = groupFigures(grouped);
      for (int g = 1; g <= 2; ++g) {
        const ExactSpread group = exactSpread(groups[g]);
        EXPECT_EQ(Str(figures.sum[g]), group.sum);
        EXPECT_EQ(Str(figures.mean[g]), group.mean);
        EXPECT_EQ(Str(figures.sd[g]), group.sd);
        EXPECT_EQ(Str(figures.u[g]), group.u);
      }
    }
  }
}

// Cells whose doubles move the figures: two of 15 digits 1E-14 apart, whose doubles lie 0.9992E-14
// apart (the SD printed 4.99600361081320E-15 for 5E-15); a mean on a half-way point of the 15-digit
// grid that the doubles put above it; a small spread far from zero. Each job's figures of group A,
// and t and F of A against B, must be the exact ones of the decimals.
TEST(ExactFiguresOfDecimals, EveryJobTakesTheCellsAsTheDecimalsWrittenNotTheirDoubles) {
  struct Case {
    std::vector<std::string> a, b;
  } cases[] = {
      {{"1.00000000000001", "1.00000000000002"}, {"1.00000000000003", "1.00000000000004"}},
      {{"0", "2.00000000000001"}, {"5", "7.5", "10.25"}},
      {{"98765432.1001", "98765432.1002", "98765432.1004"}, {"98765432.1", "98765432.1003"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.a.front());
    const std::vector<Q> a = writtenValues(c.a), b = writtenValues(c.b);
    const ExactSpread exact = exactSpread(a);

    platform::ExactMoments moments;
    ItemNumbers numbers;
    GroupedValues grouped;
    for (const std::string& text : c.a) {
      const platform::ExactNumber cell(text);
      moments.add(cell);
      numbers.push_back(std::strtod(text.c_str(), nullptr), cell);
      grouped.push_back({std::strtod(text.c_str(), nullptr), 1, true}, cell);
    }
    for (const std::string& text : c.b)
      grouped.push_back({std::strtod(text.c_str(), nullptr), 2, true}, platform::ExactNumber(text));

    const ItemMeanFigures trend = itemMeanFigures(moments, 0);
    const ValueRange range = findValueRange(numbers);
    const DistributionClasses classes = computeClasses(numbers, range.max, range.min, 15);
    const GroupFigures group = groupFigures(grouped);
    const struct {
      const char* job;
      double mean, sd, u;
    } printed[] = {{"trend", trend.mean, trend.SD, trend.SDu},
                   {"distribution", classes.mean, classes.sd, classes.u},
                   {"group means", group.mean[1], group.sd[1], group.u[1]}};
    for (const auto& p : printed) {
      EXPECT_EQ(Str(p.mean), exact.mean) << p.job;
      EXPECT_EQ(Str(p.sd), exact.sd) << p.job;
      EXPECT_EQ(Str(p.u), exact.u) << p.job;
    }

    // t of A against B and F, the larger unbiased variance over the smaller.
    const auto spread = [](const std::vector<Q>& v) {
      const Q n = static_cast<long>(v.size());
      Q sum = 0, squares = 0;
      for (const Q& x : v) sum += x;
      for (const Q& x : v) squares += (x - sum / n) * (x - sum / n);
      return std::array<Q, 3>{n, sum / n, squares};
    };
    const auto [nA, mA, sA] = spread(a);
    const auto [nB, mB, sB] = spread(b);
    const Q t2 = (mA - mB) * (mA - mB) / ((sA + sB) / (nA + nB - 2) * (1 / nA + 1 / nB));
    const Q vA = sA / (nA - 1), vB = sB / (nB - 1);
    const PairTF pair = pairTF(spreadOf(group.moments[1]), spreadOf(group.moments[2]));
    EXPECT_EQ(Str(pair.t), printedExact(t2, 2, mA < mB));
    EXPECT_EQ(Str(pair.F), printedExact(vA > vB ? Q(vA / vB) : Q(vB / vA)));
  }
}

// The cells read as the decimals they are written as, as the analysis reads them.
TEST_F(ExactFigures, TheFactorAnalysisBasicStatisticsAndCorrelations) {
  for (size_t t = 0; t < tables().size(); ++t) {
    SCOPED_TRACE("table " + std::to_string(t));
    const Table& table = tables()[t];
    const int m = static_cast<int>(table.columns.size());
    Matrix data(static_cast<int>(table.records()), m);
    CaseSums sums(m);
    for (int r = 0; r < data.rows(); ++r) {
      std::vector<platform::ExactNumber> values;
      for (int p = 0; p < m; ++p) {
        data(r, p) = table.columns[p][r];
        values.emplace_back(table.texts[p][r]);
      }
      sums.add(values);
    }
    const FactorStatistics st = factorStatistics(data, sums);
    const Q n = static_cast<long>(table.records());
    for (int p = 0; p < m; ++p) {
      const std::vector<Q> x = writtenValues(table.texts[p]);
      Q sum = 0;
      for (const Q& v : x) sum += v;
      EXPECT_EQ(Str(st.mean[p]), printedExactSigned(sum / n));
      EXPECT_EQ(Str(st.variance[p]), printedExact(centred(x, x) / (n - 1)));
      EXPECT_EQ(Str(st.stdDev[p]), printedExact(centred(x, x) / (n - 1), 2));
      for (int q = p + 1; q < m; ++q) {
        const std::vector<Q> y = writtenValues(table.texts[q]);
        EXPECT_EQ(Str(st.covariance(p, q)), printedExactSigned(centred(x, y) / (n - 1)));
        EXPECT_EQ(Str(st.corr(p, q)), exactR(x, y));
      }
    }
  }
}

// Tables of counts: small ones, one with a count of 1 beside large ones, and large counts.
TEST_F(ExactFigures, ChiSquareAndPhiOfCrossTables) {
  std::mt19937_64 random(17122026);
  const struct {
    int columns, rows;
    long low, high;
  } kShapes[] = {{2, 2, 1, 40},  {2, 2, 80000, 120000}, {3, 4, 1, 9},
                 {5, 3, 1, 500}, {3, 3, 1, 2000000},    {4, 16, 1, 60}};
  for (const auto& shape : kShapes) {
    SCOPED_TRACE(std::to_string(shape.columns) + "x" + std::to_string(shape.rows));
    CrossTable table;
    for (int x = 1; x <= shape.columns; ++x)
      for (int y = 1; y <= shape.rows; ++y)
        table.count[x][y] =
            shape.low +
            static_cast<long>(random() % static_cast<unsigned long>(shape.high - shape.low + 1));
    table.fillMargins();
    const TableTest test = testTable(table);
    ASSERT_EQ(test.outcome, TableTest::Outcome::kTested);

    const Q n = static_cast<long>(table.grandTotal);
    Q chi = 0;
    for (int x = 1; x <= shape.columns; ++x) {
      for (int y = 1; y <= shape.rows; ++y) {
        const Q expected = Q(static_cast<long>(table.rowTotal[y])) *
                           Q(static_cast<long>(table.columnTotal[x])) / n;
        const Q apart = Q(static_cast<long>(table.count[x][y])) - expected;
        chi += apart * apart / expected;
      }
    }
    EXPECT_EQ(Str(test.chiSquare), printedExact(chi));
    // Phi = √(chi / (N·√df)), so Phi⁴ = chi² / (N²·df).
    EXPECT_EQ(Str(test.phi), printedExact(chi * chi / (n * n * test.degreesOfFreedom), 4));
  }
}

}  // namespace
}  // namespace zob
