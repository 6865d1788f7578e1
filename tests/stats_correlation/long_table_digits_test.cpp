// The figures the statistics print for a table of 200,000 records, every one of their 15 digits
// held against the exact value: the values are whole numbers, so their sums of squares and
// products are exact in 128-bit integers, and only the last root and quotient are taken in long
// double, some 19 digits. Plain double sums miss such figures in their last two or three digits.
// Each figure is checked as the jobs print it: the correlation matrix in the results file, the
// scoring summary and the distribution window; then the group means' and the trend's figures and
// the factor analysis' correlations, which share the sums.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "../scoring/scoring_fixture.h"
#include "platform/text/strings.h"
#include "stats_correlation/factor_math.h"
#include "stats_correlation/factor_statistics_of.h"
#include "stats_correlation/frm_mean.h"
#include "stats_correlation/frm_rp.h"
#include "stats_groups/frm_dist.h"
#include "stats_groups/group_figures.h"
#include "stats_groups/trend_report.h"

namespace zob {
namespace {

constexpr long kLongRecords = 200000;
constexpr int kLongItems = 3;  // items 1-3 of the table
constexpr int kTItem = 4;      // where the scoring job writes its T scores

using Values = std::vector<std::array<int, kLongItems>>;

// Whole numbers from 1 to 199, their own sequence every run: item 2 follows item 1 closely, item 3
// loosely, so the three pairs have three different correlations.
const Values& longTableValues() {
  static const Values values = [] {
    std::mt19937 random(20261215);
    Values v(kLongRecords);
    for (auto& record : v) {
      const int common = static_cast<int>(random() % 61);
      record[0] = 20 + common + static_cast<int>(random() % 41);
      record[1] = 10 + common + static_cast<int>(random() % 21);
      record[2] = 1 + common / 3 + static_cast<int>(random() % 180);
    }
    return v;
  }();
  return values;
}

// n·Σxy - Σx·Σy, exact; with x = y, n times the sum of squared deviations.
__int128 centredProductsTimesN(int i, int j) {
  __int128 x = 0, y = 0, xy = 0;
  for (const auto& record : longTableValues()) {
    x += record[i];
    y += record[j];
    xy += static_cast<__int128>(record[i]) * record[j];
  }
  return kLongRecords * xy - x * y;
}

struct ExactFigures {
  long double mean, sd, sdLessOne;  // SD with divisor N and with N - 1
};

ExactFigures exactFigures(int i) {
  long double sum = 0;
  for (const auto& record : longTableValues()) sum += record[i];  // exact below 2^64
  const auto squaresTimesN = static_cast<long double>(centredProductsTimesN(i, i));
  const long double n = kLongRecords;
  return {sum / n, std::sqrt(squaresTimesN) / n, std::sqrt(squaresTimesN / (n * (n - 1)))};
}

long double exactR(int i, int j) {
  return static_cast<long double>(centredProductsTimesN(i, j)) /
         std::sqrt(static_cast<long double>(centredProductsTimesN(i, i)) *
                   static_cast<long double>(centredProductsTimesN(j, j)));
}

// The printed number differs from the exact value by at most one unit of its 15th significant
// digit.
void expectEveryDigit(const std::string& printed, long double exact) {
  const long double value = std::strtold(printed.c_str(), nullptr);
  const long double unit = std::pow(10.0L, std::floor(std::log10(std::fabs(exact))) - 14);
  char exactText[40];
  std::snprintf(exactText, sizeof exactText, "%.18Lg", exact);
  EXPECT_LE(std::fabs(value - exact), unit) << "printed " << printed << ", exact " << exactText;
}
void expectEveryDigit(const Text& printed, long double exact) {
  expectEveryDigit(platform::toBytes(platform::Trim(printed)), exact);
}

class LongTableDigits : public ScoringTest {
 protected:
  void SetUp() override {
    ScoringTest::SetUp();
    std::vector<Bytes> data;
    data.reserve(kLongRecords);
    char cells[32];
    long id = 0;
    for (const auto& record : longTableValues()) {
      std::snprintf(cells, sizeof cells, "%6ld%3d%3d%3d", ++id, record[0], record[1], record[2]);
      data.push_back(cells);
    }
    writeItems(
        "t", {{u"ID", u"R", 6}, {u"A", u"R", 3}, {u"B", u"R", 3}, {u"C", u"R", 3}, {u"T", u"R", 4}},
        data);
    begin(u"t.txt");
    s().wait(1);
  }
};

TEST_F(LongTableDigits, TheCorrelationMatrixInTheResultsFile) {
  s().menu(f().mnuRP);
  s().wait(1);
  FrmRP& form = frmRPSlot().object();
  s().call([&] {
    for (int item = 1; item <= kLongItems; ++item)
      form.Grid1.setRow(item), form.Grid1.setText(u"1");
  });
  s().click(form.Command1);
  s().settle();
  std::istringstream report(readHost("KEKKA.TXT"));
  int pairs = 0;
  for (std::string line; std::getline(report, line);) {
    if (std::count(line.begin(), line.end(), ',') != 3) continue;
    std::istringstream fields(line);
    int i = 0, j = 0;
    long n = 0;
    std::string r;
    char comma;
    fields >> i >> comma >> j >> comma >> n >> comma >> r;
    SCOPED_TRACE(line);
    EXPECT_EQ(n, kLongRecords);
    if (i != j) expectEveryDigit(r, exactR(i - 1, j - 1));
    ++pairs;
  }
  EXPECT_EQ(pairs, kLongItems * kLongItems);
}

TEST_F(LongTableDigits, TheScoringSummary) {
  openForm(Job::kDeviationScores);
  setBoxes(u"1", platform::Str(kTItem), u"", u"");
  run();
  const FrmMEAN& summary = frmMEAN();
  const ExactFigures exact = exactFigures(0);
  expectEveryDigit(summary.Label14.Caption(), exact.mean);
  expectEveryDigit(summary.Label15.Caption(), exact.sd);
  expectEveryDigit(summary.Label16.Caption(), exact.sdLessOne);
  // The rewritten table, over many batches: every record in its place with its cells kept, and
  // one T score for each raw value.
  const Bytes table = readHost("t.txt");
  ASSERT_EQ(table.size(), kLongRecords * 256ul);
  std::map<Bytes, Bytes> tOfValue;
  long id = 0;
  for (const auto& record : longTableValues()) {
    const std::string_view written = std::string_view(table).substr(id * 256, 256);
    char cells[32];
    std::snprintf(cells, sizeof cells, "%6ld%3d%3d%3d", ++id, record[0], record[1], record[2]);
    ASSERT_EQ(written.substr(0, 15), cells);
    const Bytes t(written.substr(15, 4));
    ASSERT_EQ(tOfValue.emplace(Bytes(written.substr(6, 3)), t).first->second, t) << "record " << id;
  }
}

TEST_F(LongTableDigits, TheDistributionWindow) {
  moveTo(1, 2);
  s().wait(1);
  s().menu(f().mnuDIST);
  s().wait(1);
  const FrmDIST& form = frmDISTSlot().object();
  const ExactFigures exact = exactFigures(1);
  expectEveryDigit(form.lblMEAN.Caption(), exact.mean);
  expectEveryDigit(form.lblSD.Caption(), exact.sd);
  expectEveryDigit(form.lblU.Caption(), exact.sdLessOne);
}

// Group means (all in one group), the trend's item figures and the factor analysis' statistics
// on the same values, printed as the reports print them with 15 digits.
TEST(LongTableFigures, GroupMeansTrendAndFactorStatistics) {
  const Values& values = longTableValues();
  Matrix data(kLongRecords, kLongItems);
  std::array<platform::ExactMoments, kLongItems> items;
  GroupedValues grouped;
  for (long r = 0; r < kLongRecords; ++r) {
    for (int i = 0; i < kLongItems; ++i) {
      data(static_cast<int>(r), i) = values[r][i];
      items[i].add(platform::shownNumber(values[r][i]));
    }
    grouped.push_back({static_cast<double>(values[r][2]), 1, true},
                      platform::shownNumber(values[r][2]));
  }
  const GroupFigures group = groupFigures(grouped);
  const ExactFigures third = exactFigures(2);
  expectEveryDigit(platform::Str(group.mean[1]), third.mean);
  expectEveryDigit(platform::Str(group.sd[1]), third.sd);
  expectEveryDigit(platform::Str(group.u[1]), third.sdLessOne);
  for (int i = 0; i < kLongItems; ++i) {
    SCOPED_TRACE(i);
    const ItemMeanFigures trend = itemMeanFigures(items[i], 0);
    const ExactFigures exact = exactFigures(i);
    expectEveryDigit(platform::Str(trend.mean), exact.mean);
    expectEveryDigit(platform::Str(trend.SD), exact.sd);
    expectEveryDigit(platform::Str(trend.SDu), exact.sdLessOne);
  }
  const FactorStatistics factor = statisticsOf(data);
  for (int i = 0; i < kLongItems; ++i) {
    for (int j = i + 1; j < kLongItems; ++j) {
      SCOPED_TRACE(std::to_string(i) + "/" + std::to_string(j));
      expectEveryDigit(platform::Str(factor.corr(i, j)), exactR(i, j));
    }
  }
}

}  // namespace
}  // namespace zob
