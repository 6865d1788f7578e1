// The figures of group means: how a record's cells count (value, group, the three kinds of
// unusable records, a group outside 1..30), the per-group figures against certified reference
// values, and Student's t with the variance ratio of a pair of groups.

#include "stats_groups/group_figures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "storage/text_utilities.h"

namespace zob {
namespace {

TEST(CellNumber, NumbersByTheTableRulesBothFastAndThroughTheTexts) {
  struct Case {
    const char* cell;
    std::optional<double> value;
  } cases[] = {
      {"  12", 12},
      {"12   ", 12},
      {"-3.5", -3.5},
      {".25", 0.25},
      {"7.", 7},
      {"12abc", 12},
      {"0", 0},
      {"000", 0},
      {"0.0", 0},
      {".0", 0},
      {"-0", {}},
      {"-0.0", {}},
      {"*", {}},
      {"", {}},
      {"    ", {}},
      {"abc", {}},
      {"1 2", 12},
      {"1e3", 1000},
      {"+5", 5},
      {"\x82\x50", {}},  // "１"
      {"10000000.1", 10000000.1},
      {"-.5", -0.5},
      {"5-", 5},
      {"999999999999999", 999999999999999.0},
      {"-0000000000000007", -7},
      {"12345678901234567890", 12345678901234567890.0},
      {"9007199254740993", 9007199254740992.0},  // 2^53 + 1 rounds to even
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cell);
    EXPECT_EQ(cellNumber(c.cell), c.value);
  }
}

// Decimals of every length up to and past the 15 digits read without the decimal reading, with
// the point at every place: each must be the double nearest to it, as strtod gives.
TEST(CellNumber, DecimalsReadAsTheNearestDouble) {
  std::mt19937_64 random(67);
  for (int digits = 1; digits <= 17; ++digits) {
    for (int point = 0; point <= digits; ++point) {
      for (int k = 0; k < 2000; ++k) {
        std::string cell;
        for (int d = 0; d < digits; ++d) {
          if (d == point) cell += '.';
          cell += static_cast<char>('0' + random() % 10);
        }
        if (point == digits) cell += '.';
        if (cell.find_first_not_of("0.") == std::string::npos) continue;  // zeros read apart
        for (const std::string& signed_ : {cell, "-" + cell}) {
          ASSERT_EQ(cellNumber(signed_), std::strtod(signed_.c_str(), nullptr)) << signed_;
        }
      }
    }
  }
}

TEST(AddRecord, EachRecordCountsOnceAndAGroupOutsideOneToThirtyStops) {
  ItemValues read;
  EXPECT_TRUE(addRecord(read, "5", groupNumber("1")));
  EXPECT_TRUE(addRecord(read, "6", groupNumber("1.2")));  // counted in group 1, charted nowhere
  EXPECT_TRUE(addRecord(read, "7", groupNumber("1.5")));  // half to even: 2
  EXPECT_TRUE(addRecord(read, "8", groupNumber("2.5")));  // 2
  EXPECT_TRUE(addRecord(read, "9", groupNumber("30")));
  EXPECT_TRUE(addRecord(read, "3", groupNumber("*")));  // group unknown
  EXPECT_TRUE(addRecord(read, "", groupNumber("4")));   // data unusable
  EXPECT_TRUE(addRecord(read, "", groupNumber("40")));  // a bad group beside no value: unusable
  EXPECT_TRUE(addRecord(read, "*", std::nullopt));
  EXPECT_EQ(read.groupUnknown, 1);
  EXPECT_EQ(read.dataUnusable, 2);
  EXPECT_EQ(read.bothUnusable, 1);
  ASSERT_EQ(read.values.size(), 5u);
  const int groups[] = {1, 1, 2, 2, 30};
  const bool whole[] = {true, false, false, false, true};
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(read.values[i].group, groups[i]) << i;
    EXPECT_EQ(read.values[i].wholeGroup, whole[i]) << i;
  }
  for (const char* bad : {"0", "31", "-2", "0.6", "30.4"}) {
    ItemValues none;
    EXPECT_FALSE(addRecord(none, "1", groupNumber(bad))) << bad;
    EXPECT_TRUE(none.values.empty());
  }
}

// Group cells of more than 15 digits, whose doubles (2, 2.5, 1.5, 30, 1) say otherwise: each
// group, whole-number test and range test is decided on the decimal written.
TEST(AddRecord, AGroupCellIsDecidedOnItsDecimalWhereItsDoubleTellsOtherwise) {
  const struct {
    const char* cell;
    int group;  // 0: the run stops
    bool whole;
  } cases[] = {
      {"2.0000000000000001", 2, false},  {"2.5000000000000001", 3, false},
      {"2.4999999999999999", 2, false},  {"1.4999999999999999", 1, false},
      {"29.999999999999999", 30, false}, {"30.000000000000001", 0, false},
      {"0.99999999999999999", 0, false}, {"3.00000000000000000", 3, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cell);
    ItemValues read;
    ASSERT_EQ(addRecord(read, "1", groupNumber(c.cell)), c.group != 0);
    if (c.group == 0) continue;
    ASSERT_EQ(read.values.size(), 1u);
    EXPECT_EQ(read.values[0].group, c.group);
    EXPECT_EQ(read.values[0].wholeGroup, c.whole);
  }
}

// Certified values of four data sets of increasing difficulty (the same spread around ever larger
// values), read as cells and put in groups 1 to 4.
TEST(GroupFigures, CertifiedMeansAndDeviationsOfFourDataSets) {
  ItemValues read;
  auto add = [&](const std::string& text, int group) {
    ASSERT_TRUE(addRecord(read, text, groupNumber(std::to_string(group))));
  };
  add("10000001", 1);
  add("10000003", 1);
  add("10000002", 1);
  const char* bases[] = {"1", "1000000", "10000000"};
  for (int set = 0; set < 3; ++set) {
    const std::string c = bases[set];
    add(c + ".2", set + 2);
    for (int i = 0; i < 500; ++i) {
      add(c + ".1", set + 2);
      add(c + ".3", set + 2);
    }
  }
  const GroupFigures f = groupFigures(read.values);
  ASSERT_EQ(f.last, 4);
  struct Expected {
    double mean, u, uTolerance;
  } expected[] = {
      {10000002, 1, 1e-9}, {1.2, 0.1, 1e-9}, {1000000.2, 0.1, 1e-9}, {10000000.2, 0.1, 1e-7}};
  for (int g = 1; g <= 4; ++g) {
    SCOPED_TRACE(g);
    const Expected& e = expected[g - 1];
    const double n = f.count[g];
    EXPECT_EQ(n, g == 1 ? 3 : 1001);
    EXPECT_NEAR(f.mean[g], e.mean, e.mean * 1e-12);
    EXPECT_NEAR(f.u[g], e.u, e.u * e.uTolerance);
    const double sd = e.u * std::sqrt((n - 1) / n);
    EXPECT_NEAR(f.sd[g], sd, sd * e.uTolerance);
  }
}

TEST(GroupFigures, EmptyGroupsHoldZerosAndOneValueHasNoSpread) {
  GroupedValues values = {{-4, 1}, {9, 3}, {-2, 1}, {6, 1}};
  const GroupFigures f = groupFigures(values);
  EXPECT_EQ(f.last, 3);
  EXPECT_EQ(f.count[1], 3);
  EXPECT_EQ(f.sum[1], 0);
  EXPECT_EQ(f.mean[1], 0);
  EXPECT_EQ(f.max[1], 6);
  EXPECT_EQ(f.min[1], -4);
  EXPECT_DOUBLE_EQ(f.sd[1], std::sqrt(56.0 / 3));
  EXPECT_DOUBLE_EQ(f.u[1], std::sqrt(56.0 / 2));
  for (double x : {f.count[2], f.sum[2], f.mean[2], f.sd[2], f.u[2], f.max[2], f.min[2]})
    EXPECT_EQ(x, 0);
  EXPECT_EQ(f.count[3], 1);
  EXPECT_EQ(f.sd[3], 0);
  EXPECT_EQ(f.u[3], 0);
  EXPECT_EQ(f.max[3], 9);
  EXPECT_EQ(groupFigures({}).last, 0);
}

// A group given by its N, mean and SD (divisor N).
GroupSpread spread(double n, double mean, double sd) {
  const mpq_class deviation = sd;
  return {n, mean, n * deviation * deviation};
}

TEST(PairTF, PooledTAndTheLargerVarianceOnTop) {
  struct Case {
    double nA, nB, mA, mB, sdA, sdB;
    double t, F, df;
    const char16_t* dfText;
  } cases[] = {
      {5, 4, 10, 8, 2, 1, 1.6101, 3.75, 7, u"4 / 3"},
      {4, 5, 8, 10, 1, 2, -1.6101, 3.75, 7, u"4 / 3"},  // the other way round
      {2, 9, 1, 1, 3, 4, 0, 1, 9, u"1 / 8"},            // equal variances: the row's df first
      {1, 5, 10, 8, 0, 1, 0, 0, 0, u"**"},              // N 1
      {5, 4, 10, 8, 2, 0, 0, 0, 0, u"**"},              // SD 0
      {0, 4, 0, 8, 0, 1, 0, 0, 0, u"**"},               // no data
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(platform::toUtf8(c.dfText));
    const PairTF p = pairTF(spread(c.nA, c.mA, c.sdA), spread(c.nB, c.mB, c.sdB));
    EXPECT_NEAR(p.t, c.t, 1e-4);
    EXPECT_NEAR(p.F, c.F, 1e-12);
    EXPECT_EQ(p.df, c.df);
    EXPECT_EQ(p.dfText, c.dfText);
  }
}

// Two groups of ten: the reference packages give t = -1.8608 with group 1 first and the
// variance ratio 0.7983 the other way up.
TEST(PairTF, TheSleepDrugData) {
  const char* drug1[] = {"0.7", "-1.6", "-0.2", "-1.2", "-0.1", "3.4", "3.7", "0.8", "0.0", "2.0"};
  const char* drug2[] = {"1.9", "0.8", "1.1", "0.1", "-0.1", "4.4", "5.5", "1.6", "4.6", "3.4"};
  ItemValues read;
  for (const char* x : drug1) ASSERT_TRUE(addRecord(read, x, groupNumber("1")));
  for (const char* x : drug2) ASSERT_TRUE(addRecord(read, x, groupNumber("2")));
  const GroupFigures f = groupFigures(read.values);
  ASSERT_EQ(f.count[1], 10);  // its 0.0 counts
  const PairTF p = pairTF(spreadOf(f.moments[2]), spreadOf(f.moments[1]));
  EXPECT_NEAR(p.t, 1.8608, 1e-4);
  EXPECT_EQ(p.df, 18);
  EXPECT_NEAR(p.F, 1.2526, 1e-4);
  EXPECT_EQ(p.dfText, u"9 / 9");
}

// Group 1 from 1.5 to 2.5, group 3 from 2.5 to 3.5, and group 2 without data.
TEST(ChartLimits, WidestGroupLimitsRoundedHalfToEvenWithEmptyGroupsCountingZero) {
  const auto limits = [](std::vector<std::pair<const char*, std::uint8_t>> cells) {
    GroupedValues values;
    for (const auto& [cell, group] : cells)
      values.push_back({*cellNumber(cell), group, true}, platform::ExactNumber(cell));
    return chartLimits(groupFigures(values));
  };
  ChartLimits l = limits({{"2.5", 1}, {"1.5", 1}, {"3.5", 3}, {"2.5", 3}});
  EXPECT_EQ(l.max, 4);
  EXPECT_EQ(l.min, 0);  // group 2's zeros
  l = limits({{"1000000.5", 1}, {"-70000.5", 1}});
  EXPECT_EQ(l.max, 1e6);
  EXPECT_EQ(l.min, -70000);
  // Decimals whose doubles are the half-way points 2.5, -2.5, 3.5 and -0.5, beside cells of those
  // doubles: each limit rounds the largest or smallest decimal.
  l = limits({{"2.5", 1}, {"2.5000000000000001", 1}, {"-2.5", 1}, {"-2.5000000000000001", 1}});
  EXPECT_EQ(l.max, 3);
  EXPECT_EQ(l.min, -3);
  l = limits({{"3.4999999999999999", 1}, {"-0.50000000000000001", 1}});
  EXPECT_EQ(l.max, 3);
  EXPECT_EQ(l.min, -1);
  l = limits({{"2.5000000000000001", 1}, {"2.4999999999999999", 1}, {"-1", 1}});
  EXPECT_EQ(l.max, 3);
}

}  // namespace
}  // namespace zob
