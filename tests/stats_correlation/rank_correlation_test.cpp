// Ranks with ties averaged, the value order they come from, and the two coefficients and the
// critical ratio of a pair, checked against R's cor(x, y, method = "spearman") and against the
// tie-corrected sums worked out by hand. Values tie when their decimals are equal, not their
// doubles.

#include "stats_correlation/rank_correlation.h"

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <random>
#include <string>

#include "platform/number/number.h"
#include "stats_correlation/rank_columns.h"

namespace zob {
namespace {

RankCorrelation ofPairs(const std::vector<double>& x, const std::vector<double>& y) {
  return rankCorrelation(rankColumn(x), rankColumn(y));
}

// Every value of the column exactly, in record order.
std::vector<mpq_class> exactValues(const RankColumn& column) {
  std::vector<mpq_class> values;
  for (size_t r = 0; r < column.size(); ++r) values.push_back(column.value(r));
  return values;
}

TEST(AverageRanks, TiedValuesShareTheMeanOfTheirPositionsTyingOnlyAsDecimals) {
  struct Case {
    const char* what;
    std::vector<std::string> cells;
    std::vector<double> ranks;
  };
  const Case cases[] = {
      {"none", {}, {}},
      {"one", {"7"}, {1}},
      {"distinct", {"3", "1", "2"}, {3, 1, 2}},
      {"a pair", {"1", "1", "2"}, {1.5, 1.5, 3}},
      {"all", {"2", "2", "2", "2"}, {2.5, 2.5, 2.5, 2.5}},
      {"two pairs", {"5", "1", "5", "1", "3"}, {4.5, 1.5, 4.5, 1.5, 3}},
      {"-0 is no number, so 0", {"-0", "0", "1", "-2"}, {2.5, 2.5, 4, 1}},
      {"beyond the doubles past every other",
       {"1e400", "-1e400", "1e30", "-1e-30", "0"},
       {5, 1, 4, 2, 3}},
      {"beyond the doubles all equal", {"1e400", "2e400", "-1e400"}, {2.5, 2.5, 1}},
      {"close decimals", {"0.1", "0.100000001", "0.2"}, {1, 2, 3}},
      {"dates", {"20241203", "20241201", "20241202"}, {3, 1, 2}},
      {"one double, two decimals", {"0.1", "0.10000000000000001", "0.1"}, {1.5, 3, 1.5}},
      {"one double, two whole numbers", {"9007199254740993", "9007199254740992"}, {2, 1}},
      {"one double, eighteen places",
       {"1.000000000000000001", "1.000000000000000002", "1"},
       {2, 3, 1}},
      {"twenty digits, a rational aside",
       {"12345678901234567891", "12345678901234567890", "12345678901234567891"},
       {2.5, 1, 2.5}},
      {"nineteen places, a rational aside",
       {"1.0000000000000000001", "1", "0.99999999999999999999"},
       {3, 2, 1}},
      {"past 64 bits at the finest place",
       {"123456789012.345678", "0.000000000000000001", "-123456789012.345678"},
       {3, 2, 1}},
      {"one decimal written five ways",
       {"2.5", "2.50", "25E-1", "+2.5", " 2.5 ", "2.4"},
       {4, 4, 4, 4, 4, 1}},
  };
  for (const Case& c : cases) EXPECT_EQ(averageRanks(rankColumn(c.cells)), c.ranks) << c.what;
}

// Cells of every kind the order meets: small decimals full of ties, doubles of 17 digits, values of
// 18 places that need 128 bits, and, in one column, numbers that fit no 64-bit digits.
std::vector<std::string> mixedCells(int kind, std::mt19937& random) {
  std::uniform_int_distribution<int> small(-40, 40), digit(0, 9);
  std::normal_distribution<double> wide(0, 1e6);
  std::vector<std::string> cells;
  char text[64];
  for (int i = 0; i < 20000; ++i) {
    if (i % 2 == 0) {
      std::snprintf(text, sizeof text, "%.2f", small(random) / 4.0);
    } else if (kind == 0) {
      std::snprintf(text, sizeof text, "%.17g", wide(random));
    } else if (kind == 1) {
      std::snprintf(text, sizeof text, "%s0.%017d%d", digit(random) < 5 ? "-" : "", digit(random),
                    digit(random));
    } else {
      std::snprintf(text, sizeof text, "%d%018d", small(random), digit(random));
    }
    cells.push_back(text);
  }
  return cells;
}

TEST(ValueOrder, IsTheStableOrderOfTheExactValues) {
  std::mt19937 random(7);
  for (int kind = 0; kind < 3; ++kind) {
    const RankColumn column = rankColumn(mixedCells(kind, random));
    const std::vector<mpq_class> values = exactValues(column);
    std::vector<std::uint32_t> expected(values.size());
    std::iota(expected.begin(), expected.end(), 0u);
    std::stable_sort(expected.begin(), expected.end(),
                     [&](std::uint32_t a, std::uint32_t b) { return values[a] < values[b]; });
    EXPECT_EQ(valueOrder(column), expected) << "kind " << kind;
  }
}

TEST(ValueGroups, NumberTheDistinctValuesFromTheLowest) {
  // Whole numbers spanning no more than the list are grouped through a table of the span; the
  // others through the value order. Both must give the groups a sort of the distinct values gives.
  std::mt19937 random(11);
  std::uniform_int_distribution<int> score(0, 500);
  std::vector<std::string> scores;
  for (int i = 0; i < 20000; ++i) scores.push_back(std::to_string(score(random)));
  const std::vector<std::string> cases[] = {
      {},
      {"7"},
      {"3", "1", "2", "1", "3"},
      {"-2", "0", "-0", "2", "-2"},  // -0 is 0
      {"1", "2.5", "2", "1"},        // a fraction among whole numbers
      {"1", "2.0", "2", "1"},        // a whole number written with a place
      {"1", "100", "1"},             // a span wider than the list
      {"2147483647", "2147483647"},  // the highest int
      {"2147483648", "2147483647"},  // past it
      {"-9223372036854775807", "-9223372036854775806"},
      {"999999999999999999", "-999999999999999999"},  // the widest span of 18 digits
      {"1e400", "1", "1e400"},
      {"16777217", "16777216", "16777218"},  // past 2^24, where floats would skip some
      {"20241210", "20241201", "20241205"},  // dates, spanning more than the list
      {"0.1", "0.10000000000000001", "0.1"},
      scores,
      mixedCells(2, random),
  };
  for (const std::vector<std::string>& cells : cases) {
    const RankColumn column = rankColumn(cells);
    const std::vector<mpq_class> values = exactValues(column);
    std::vector<mpq_class> distinct = values;
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    std::vector<std::uint32_t> expected;
    for (const mpq_class& v : values)
      expected.push_back(static_cast<std::uint32_t>(
          std::lower_bound(distinct.begin(), distinct.end(), v) - distinct.begin()));
    const ValueGroups groups = valueGroups(column);
    EXPECT_EQ(groups.group, expected) << cells.size() << " values";
    EXPECT_EQ(groups.count, distinct.size()) << cells.size() << " values";
  }
}

TEST(RankCorrelation, ConsistencyIsRsSpearmanCoefficient) {
  struct Case {
    std::vector<double> x, y;
    double r;  // cor(x, y, method = "spearman"), printed with 17 digits
  };
  const Case cases[] = {
      {{1, 2, 3}, {3, 2, 1}, -1},
      {{1, 1, 2}, {1, 2, 3}, 0.86602540378443871},
      {{3.5, 1, 2, 2, 9, -1, 0.25}, {10, 20, 20, 5, 5, 5, 1}, 0.23601716001542536},
      {{4, 1, 4, 2, 2, 2, 7, 1, 3, 4, 0, 5},
       {2, 2, 3, 1, 5, 5, 5, 0, 2, 3, 1, 4},
       0.57142950572084683},
      {{-0.0, 0, 1, -2}, {4, 3, 2, 1}, 0.31622776601683794},
      {{1e30, -1e30, 5, 5}, {1, 2, 3, 4}, -0.31622776601683794},
      {{20241201, 20241202, 20241203, 20241204, 20241205, 20241206, 20241207, 20241208, 20241209,
        20241210},
       {10, 9, 8, 7, 6, 5, 4, 3, 2, 1},
       -1},
  };
  for (const Case& c : cases) {
    const RankCorrelation r = ofPairs(c.x, c.y);
    EXPECT_EQ(r.n, static_cast<long>(c.x.size()));
    EXPECT_FALSE(r.allTied);
    EXPECT_NEAR(r.consistency, c.r, 1e-12);
  }
}

TEST(RankCorrelation, CorrectnessAndCriticalRatioFollowTheTieSums) {
  // 1, 2, 3 against 3, 2, 1: D = 8, S = 4.
  const RankCorrelation reversed = ofPairs({1, 2, 3}, {3, 2, 1});
  EXPECT_EQ(reversed.consistency, -1);
  EXPECT_EQ(reversed.correctness, -1);
  EXPECT_EQ(platform::Str(reversed.criticalRatio), platform::Str(3 / std::sqrt(8.0)));
  // 1, 1, 2 against 1, 2, 3: ranks 1.5, 1.5, 3; Tx = .5, Ty = 0, D = .5.
  const RankCorrelation tied = ofPairs({1, 1, 2}, {1, 2, 3});
  EXPECT_EQ(platform::Str(tied.consistency), platform::Str(3 / (2 * std::sqrt(3.0))));
  EXPECT_EQ(tied.correctness, .75);
  EXPECT_EQ(platform::Str(tied.criticalRatio), platform::Str(2.5 / std::sqrt(8.0)));
  // Without ties both coefficients are 1 - 6D/(n^3 - n): here D = 1 + 1 + 4 + 0 + 4 = 10.
  const RankCorrelation plain = ofPairs({1, 2, 3, 4, 5}, {2, 1, 5, 4, 3});
  EXPECT_DOUBLE_EQ(plain.consistency, .5);
  EXPECT_EQ(plain.correctness, .5);
}

TEST(RankCorrelation, AnItemWithItselfIsConsistentAndCorrectOnlyWithoutTies) {
  const std::vector<double> distinct{4, 9, 1, 3}, tied{4, 9, 4, 3};
  const RankCorrelation a = ofPairs(distinct, distinct);
  EXPECT_DOUBLE_EQ(a.consistency, 1);  // printed as 1
  EXPECT_EQ(a.correctness, 1);
  const RankCorrelation b = ofPairs(tied, tied);
  EXPECT_DOUBLE_EQ(b.consistency, 1);
  EXPECT_EQ(b.correctness, 1 - 6 * (.5 + .5) / 60);
}

TEST(RankCorrelation, FewerThanTwoPairsOrOneValueThroughoutGiveNoCoefficient) {
  EXPECT_EQ(ofPairs({}, {}).n, 0);
  EXPECT_EQ(ofPairs({3}, {4}).n, 1);
  for (const auto& [x, y] :
       {std::pair<std::vector<double>, std::vector<double>>{{2, 2, 2}, {1, 2, 3}},
        {{1, 2, 3}, {5, 5, 5}},
        {{7, 7}, {7, 7}}}) {
    const RankCorrelation r = ofPairs(x, y);
    EXPECT_EQ(r.n, static_cast<long>(x.size()));
    EXPECT_TRUE(r.allTied);
  }
}

TEST(RankCorrelation, OnlyTheKeptRecordsAreRanked) {
  // The records left out would make the pair perfectly reversed; the kept ones agree.
  const std::vector<double> x{1, 9, 2, 8, 3}, y{1, 0, 2, 0, 3};
  const ValueGroups gx = valueGroups(rankColumn(x)), gy = valueGroups(rankColumn(y));
  const RankCorrelation r = rankCorrelation(gx, gy, {1, 0, 1, 0, 1});
  EXPECT_EQ(r.n, 3);
  EXPECT_EQ(r.consistency, 1);
  EXPECT_EQ(platform::Str(r.criticalRatio), platform::Str((4 - 1) / std::sqrt(16 / 2.0)));
  EXPECT_EQ(rankCorrelation(gx, gy, {0, 0, 1, 0, 0}).n, 1);
}

TEST(RankCorrelation, LargeTablesKeepTheSumsExact) {
  // 4·10^5 records in reversed order: a consistency of exactly -1 needs the sum of the squared
  // rank differences (about 2·10^16, past the integers a double holds exactly) without rounding.
  const int n = 400000;
  std::vector<double> x(n), y(n);
  for (int i = 0; i < n; ++i) x[i] = static_cast<double>(i), y[i] = static_cast<double>(n - i);
  const RankCorrelation r = ofPairs(x, y);
  EXPECT_EQ(r.consistency, -1);
  EXPECT_DOUBLE_EQ(r.correctness, -1);
}

}  // namespace
}  // namespace zob
