// The distribution's arithmetic: which cells count and as what, the classes in single precision,
// the figures against certified reference values, and the class table's lines.

#include "stats_groups/numeric_distribution.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "platform/number/number.h"
#include "printed_figures.h"
#include "storage/text_utilities.h"

namespace zob {
namespace {

using platform::Str;

TEST(NumericDistribution, CellsCountAsTheirLeadingNumber) {
  const std::pair<const char16_t*, std::optional<double>> cases[] = {
      {u"12", 12}, {u"  12  ", 12}, {u"12kg", 12},  {u"-5.5", -5.5}, {u"0", 0},
      {u"000", 0}, {u"0.0", 0},     {u"1E3", 1000}, {u"-0", {}},     {u"abc", {}},
      {u"", {}},   {u"   ", {}},    {u"kg12", {}},  {u"0kg", {}},    {u"１２", {}},
  };
  for (auto [cell, value] : cases) {
    EXPECT_EQ(cellNumber(platform::toBytes(cell)), value) << platform::toUtf8(cell);
    EXPECT_EQ(cellNumber(platform::toBytes(cell)).has_value(), isNumericText(cell) == 0)
        << platform::toUtf8(cell);
  }
}

TEST(NumericDistribution, ClassesReachHalfAClassBeyondTheValues) {
  const std::vector<double> values{0, 50, 100};
  const DistributionClasses c = computeClasses(values, 100, 0, 15);
  EXPECT_EQ(Str(static_cast<float>(c.lowLimit)), u"-3.333333");
  EXPECT_EQ(Str(static_cast<float>(c.classWidth)), u" 7.111111");
  EXPECT_EQ(c.counts[1], 1);   // 0
  EXPECT_EQ(c.counts[8], 1);   // 50
  EXPECT_EQ(c.counts[15], 1);  // 100
  EXPECT_EQ(c.counts[0], 0);
}

// Values of thirteen digits one apart: single precision would take them for one value.
TEST(NumericDistribution, ValuesBeyondSinglePrecisionFallIntoClassesOfTheirOwn) {
  std::vector<double> values;
  for (int n = 1; n <= 8; ++n) values.push_back(1e12 + n);
  const ValueRange range = findValueRange(values);
  const DistributionClasses c = computeClasses(values, range.max, range.min, 15);
  EXPECT_EQ(Str(static_cast<float>(c.classWidth)), u" .4977778");
  EXPECT_EQ(c.counts[0], 0);
  int classesOfOne = 0;
  for (int i = 1; i <= 15; ++i) {
    EXPECT_LE(c.counts[i], 1) << i;
    classesOfOne += c.counts[i] == 1;
  }
  EXPECT_EQ(classesOfOne, 8);
  // Limits print every digit of their exact values, each class its own.
  const std::vector<Text> table = classTable(c, 15);
  EXPECT_EQ(table[2].substr(0, 42), u"1000000000000.76667　～  1000000000001.26444");
}

TEST(NumericDistribution, TheLimitsFromTheDataPutMinimumAndMaximumInTheEndClasses) {
  const std::vector<std::vector<double>> sets{
      {1, 2}, {-7.25, 3, 1e6}, {0.001, 0.002, 0.0015}, {-40, -39.5, -1}, {12345.5, 12346}};
  for (const std::vector<double>& values : sets) {
    const ValueRange range = findValueRange(values);
    for (int k : {2, 3, 15, 16, 100, 255}) {
      const DistributionClasses c = computeClasses(values, range.max, range.min, k);
      ASSERT_EQ(static_cast<int>(c.counts.size()), k + 1);
      EXPECT_EQ(c.counts[0], 0) << k;
      EXPECT_GE(c.counts[1], 1) << "min, k " << k << " first " << values[0];
      EXPECT_GE(c.counts[k], 1) << "max, k " << k << " first " << values[0];
      float sum = 0;
      for (float n : c.counts) sum += n;
      EXPECT_EQ(sum, static_cast<float>(values.size()));
    }
  }
}

// Limits rounded to single precision can lie beyond values closer together than it tells apart:
// such a value counts apart, never in a class that does not exist.
TEST(NumericDistribution, ValuesFinerThanSinglePrecisionAreStillAllCounted) {
  const std::vector<double> values{12345.678, 12345.6781, 12345.679};
  for (int k : {2, 15, 255}) {
    const DistributionClasses c = computeClasses(values, 12345.679, 12345.678, k);
    float sum = 0;
    for (float n : c.counts) sum += n;
    EXPECT_EQ(sum, 3) << k;
    EXPECT_EQ(c.n, 3) << k;
  }
}

// Limits 1 and 10 in five classes: lowLimit 0.1, width 2.16, boundaries 2.26, 4.42, 6.58 and 8.74,
// high 10.9; none of them is a double, and (x - lowLimit) / classWidth in doubles put 2.26 in
// class 1. Each value is read from its cell, as the window reads it.
TEST(NumericDistribution, AValueOnABoundaryGoesToTheClassAboveItDecidedOnItsDecimal) {
  struct Case {
    const char* cell;
    int cls;  // 0: outside classes 1..5
  } cases[] = {
      {"2.259999999999999", 1},
      {"2.26", 2},
      {"2.260000000000001", 2},
      {"2.2599999999999999", 1},  // the double of 2.26, but below it
      {"4.42", 3},
      {"6.58", 4},
      {"8.74", 5},
      {"0.1", 1},  // lowLimit itself
      {"0.099999999999999", 0},
      {"10.89999999999999", 5},
      {"10.9", 0},  // high: class 6, which is none
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cell);
    ItemNumbers numbers;
    numbers.push_back(*cellNumber(c.cell), platform::ExactNumber(c.cell));
    const DistributionClasses classes = computeClasses(numbers, 10, 1, 5);
    EXPECT_EQ(classes.counts[c.cls], 1);
  }
}

// 2.26 on the boundary of classes 1 and 2 beside 2.2599999999999999, of the same double, in one
// list in either order: each goes to the class of its own decimal. The largest value 10 beside
// 9.9999999999999999, of its double: the limits are 10's, so the lowest limit is .1.
TEST(NumericDistribution, CellsOfOneDoubleAreEachPlacedByTheirOwnDecimal) {
  const std::vector<std::vector<const char*>> lists = {
      {"2.2599999999999999", "2.26", "1", "10", "9.9999999999999999"},
      {"9.9999999999999999", "10", "2.26", "2.2599999999999999", "1"},
  };
  for (const auto& cells : lists) {
    SCOPED_TRACE(cells.front());
    ItemNumbers numbers;
    for (const char* cell : cells)
      numbers.push_back(*cellNumber(cell), platform::ExactNumber(cell));
    const ValueRange range = findValueRange(numbers);
    const DistributionClasses classes = computeClasses(numbers, range.max, range.min, 5);
    EXPECT_EQ(Str(classes.lowLimit), u" .1");
    EXPECT_EQ(classes.counts[1], 2);  // 1 and 2.2599999999999999
    EXPECT_EQ(classes.counts[2], 1);
    EXPECT_EQ(classes.counts[5], 2);
  }
}

// The width and the lowest limit the window shows, from the limits' decimals: in doubles they
// printed .868458666666666 and 86.1321045454546.
TEST(NumericDistribution, TheWidthAndLowLimitAreTheExactOnesCorrectlyRounded) {
  const struct {
    double max, min;
    int k;
    const char16_t *width, *low;
  } cases[] = {
      {82.8703, 70.6576, 15, u" .868458666666667", u" 70.25051"},
      {112.72, 87.2881, 11, u" 2.52217190082645", u" 86.1321045454545"},
      {100, 0, 15, u" 7.11111111111111", u"-3.33333333333333"},
  };
  for (const auto& c : cases) {
    const DistributionClasses classes = computeClasses(std::vector<double>{}, c.max, c.min, c.k);
    EXPECT_EQ(Str(classes.classWidth), c.width) << c.max;
    EXPECT_EQ(Str(classes.lowLimit), c.low) << c.max;
  }
}

TEST(NumericDistribution, ValuesOutsideATypedRangeCountApartButStillInTheFigures) {
  const std::vector<double> values{-50, 10, 20, 500};
  const DistributionClasses c = computeClasses(values, 30, 0, 3);
  EXPECT_EQ(c.counts[0], 2);
  EXPECT_EQ(c.n, 4);
  EXPECT_EQ(c.total, 480);
  EXPECT_EQ(c.mean, 120);
}

// NIST StRD NumAcc1 and NumAcc3: large values with small deviations.
TEST(NumericDistribution, MeanAndDeviationsMatchCertifiedValues) {
  const std::vector<double> acc1{10000001, 10000003, 10000002};
  DistributionClasses c = computeClasses(acc1, 10000003, 10000001, 15);
  EXPECT_EQ(Str(c.mean), u" 10000002");
  EXPECT_EQ(Str(c.u), u" 1");
  EXPECT_NEAR(c.sd, std::sqrt(2.0 / 3), 1e-12);

  std::vector<double> acc3{1000000.2};
  for (int i = 0; i < 500; ++i) {
    acc3.push_back(1000000.1);
    acc3.push_back(1000000.3);
  }
  const ValueRange range = findValueRange(acc3);
  c = computeClasses(acc3, range.max, range.min, 15);
  EXPECT_NEAR(c.mean, 1000000.2, 1000000.2 * 1e-9);
  EXPECT_NEAR(c.u, 0.1, 0.1 * 1e-9);
  EXPECT_EQ(c.n, 1001);
}

TEST(NumericDistribution, ASingleValueHasNoSampleDeviation) {
  const std::vector<double> one{7};
  const DistributionClasses c = computeClasses(one, 7, 6, 15);
  EXPECT_EQ(c.sd, 0);
  EXPECT_EQ(c.u, 0);
  EXPECT_EQ(c.counts[15], 1);
}

TEST(NumericDistribution, TheClassTableHasFixedFieldsWithLeadingZerosBlanked) {
  const std::vector<double> values{0, 0, 100};
  const std::vector<Text> lines = classTable(computeClasses(values, 100, 0, 15), 15);
  ASSERT_EQ(lines.size(), 18u);
  EXPECT_EQ(lines[0], u"                階級          　　　　階級値　  人数");
  EXPECT_EQ(lines[1], Text(46, u'-'));
  EXPECT_EQ(lines[17], lines[1]);
  EXPECT_EQ(lines[2], u" -    3.33333　～       3.77778      .22222   2   ");
  EXPECT_EQ(lines[3], u"      3.77778　～      10.88889     7.33333   0   ");
  EXPECT_EQ(lines[16], u"     96.22222　～     103.33333    99.77778   1   ");
  for (size_t i = 2; i < 17; ++i) EXPECT_EQ(lines[i].size(), 48u) << i;
}

// Classes below zero: the sign of a negative mark takes its pattern's leading blank, and a blank
// keeps it from the upper limit's last digit.
TEST(NumericDistribution, NegativeLimitsAndMarksStandApart) {
  const std::vector<double> values{-300, -100};
  const std::vector<Text> lines = classTable(computeClasses(values, -100, -300, 15), 15);
  EXPECT_EQ(lines[2], u" -  306.66667　～ -   292.44444 -   299.55556   1   ");
  EXPECT_EQ(lines[16], u" -  107.55556　～ -    93.33333 -   100.44444   1   ");
}

// 101 values of seventeen and sixteen digits: each limit and mark the exact one rounded to its
// five places, where a double holds fifteen of them; each class's upper limit the next one's
// lower.
TEST(NumericDistribution, ClassLimitsAndMarksOfManyDigitsPrintTheirExactValues) {
  for (const WideSeries& s : kWideSeries) {
    SCOPED_TRACE(s.first);
    ItemNumbers numbers;
    for (int i = 0; i <= kWideSeriesLast; ++i)
      numbers.push_back(*cellNumber(s.cell(i)), platform::ExactNumber(s.cell(i)));
    const ValueRange range = findValueRange(numbers);
    const int k = 15;
    const DistributionClasses c = computeClasses(numbers, range.max, range.min, k);
    const std::vector<Text> lines = classTable(c, k);
    const mpq_class min = s.exact(0), span = s.exact(kWideSeriesLast) - min;
    const mpq_class low = min - span / (2 * k), width = span * (k + 1) / (k * k);
    double counted = 0;
    for (int i = 1; i <= k; ++i) {
      const Text& line = lines[i + 1];
      SCOPED_TRACE(platform::toUtf8(line));
      const size_t tilde = line.find(u'～');
      ASSERT_NE(tilde, Text::npos);
      std::vector<Text> fields{line.substr(0, tilde)};
      for (Text rest = line.substr(tilde + 1); !rest.empty();) {
        const size_t start = rest.find_first_not_of(u' ');
        if (start == Text::npos) break;
        const size_t end = rest.find(u' ', start);
        fields.push_back(rest.substr(start, end - start));
        rest = end == Text::npos ? Text() : rest.substr(end);
      }
      ASSERT_EQ(fields.size(), 4u);
      const mpq_class exact[] = {low + (i - 1) * width, low + i * width,
                                 low + mpq_class(2 * i - 1, 2) * width};
      for (int f = 0; f < 3; ++f) {
        const PrintedFigure printed = readFigure(fields[f]);
        EXPECT_EQ(printed.places, 5) << f;
        EXPECT_TRUE(roundsExactly(printed, exact[f])) << f;
      }
      if (i < k) {
        const Text& next = lines[i + 2];
        EXPECT_EQ(readFigure(fields[1]).value, readFigure(next.substr(0, next.find(u'～'))).value);
      }
      counted += readFigure(fields[3]).value.get_d();
    }
    EXPECT_EQ(counted, kWideSeriesLast + 1);
  }
}

// Counting past 2^24 values, where a float adding 1 stops: every value counted, N whole.
TEST(NumericDistribution, CountsPastSinglePrecisionAreCountedWhole) {
  constexpr size_t kMany = (size_t{1} << 24) + 3;
  ItemNumbers numbers;
  numbers.values.assign(kMany, 1);
  numbers.values[0] = -1;
  const DistributionClasses c = computeClasses(numbers, 1, -1, 2);
  EXPECT_EQ(c.counts[1], 1);
  EXPECT_EQ(c.counts[2], static_cast<double>(kMany - 1));
  EXPECT_EQ(c.n, static_cast<double>(kMany));
}

TEST(NumericDistribution, ANumberWiderThanItsFieldIsWrittenWhole) {
  const std::vector<double> values(12345, 2.5e6);
  std::vector<double> spread = values;
  spread.push_back(0);
  const std::vector<Text> lines = classTable(computeClasses(spread, 2.5e6, 0, 2), 2);
  const Text& last = lines[3];
  EXPECT_NE(last.find(u"3125000.00000"), Text::npos) << platform::toUtf8(last);  // upper limit
  EXPECT_NE(last.find(u"2187500.00000"), Text::npos) << platform::toUtf8(last);  // its mark
  EXPECT_TRUE(last.ends_with(u"   12345")) << platform::toUtf8(last);
  EXPECT_GT(last.size(), 48u);
}

// A table of tens of millions of records: a class's count and N as the whole numbers they are.
TEST(NumericDistribution, CountsPastSinglePrecisionArePrintedWhole) {
  DistributionClasses c = computeClasses(std::vector<double>{0, 100}, 100, 0, 2);
  c.counts[1] = 16777217;
  c.n = c.counts[1] + c.counts[2];
  EXPECT_TRUE(classTable(c, 2)[2].ends_with(u"   16777217"))
      << platform::toUtf8(classTable(c, 2)[2]);
  EXPECT_EQ(Str(c.n), u" 16777218");
}

}  // namespace
}  // namespace zob
