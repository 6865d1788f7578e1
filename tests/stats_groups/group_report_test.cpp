// The report of group means line by line: the run's header, an item's table (its number pattern,
// blanked zeros, columns of 9 characters whose "群" makes 10 bytes), the t and F table with "**"
// for pairs that have no spread and a block per row group, and the spoken summary.

#include "stats_groups/group_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/text/encoding.h"
#include "printed_figures.h"
#include "storage/text_utilities.h"

namespace zob {
namespace {

// Groups 1 and 3 hold data, group 2 none; group 3 has one value.
class ItemReport : public ::testing::Test {
 protected:
  void SetUp() override {
    names.filePath = u"C:\\data\\Scores.txt";
    names.firstRecord = 1;
    names.lastRecord = 7;
    names.firstItem = 1;
    names.lastItem = 2;
    names.groupItem = 3;
    names.groupItemName = u"組";
    read.values = {{8, 1}, {90, 3}, {9, 1}};
    read.groupUnknown = 1;
    read.dataUnusable = 0;
    read.bothUnusable = 2;
    figures = groupFigures(read.values);
  }
  GroupRunNames names;
  ItemValues read;
  GroupFigures figures;
};

TEST_F(ItemReport, HeaderLines) {
  EXPECT_EQ(runTitleLines(names, u"03-05-2024", u"09:00:00"),
            (std::vector<Text>{u"群別平均値", u"ﾌｧｲﾙ名:C:\\data\\Scores.txt",
                               u"03-05-2024    09:00:00", u"群分け項目のﾃﾞｰﾀは1 - 30のこと、"}));
  EXPECT_EQ(runRangeLines(names),
            (std::vector<Text>{u"■ファイル名:C:\\DATA\\SCORES.TXT(Record: 1  ----  7 )", u"",
                               u"  §集計項目 ", u"/ 1 / 2 ", u"  §群分け項目番号:(  3 )組"}));
}

TEST_F(ItemReport, ItemTable) {
  const std::vector<Text> expected = {
      u"群分割ﾃﾞｰﾀ項目3:組",
      u"------------------------------------",
      u"項目2:点数",
      u"------------------------------------",
      u"       群|   1    |   2    |   3    |",
      u"------------------------------------",
      u"   total|      17|       0|      90|",
      u"       N|       2|       0|       1|",
      u"････････+･･･････････････････････････",
      u"    Mean| 8.50000|  .00000|90.00000|",
      u"      SD|  .50000|  .00000|  .00000|",
      u"       u|  .70711|  .00000|  .00000|",
      u"    Max.| 9.00000|  .00000|90.00000|",
      u"   Mini.| 8.00000|  .00000|90.00000|",
      u"------------------------------------",
      u"無回答者数 群不明＝ 1  ﾃﾞｰﾀ不適＝ 0 群不明かつﾃﾞｰﾀ不適＝ 2 ",
      u"",
  };
  const std::vector<Text> lines = itemTableLines(names, 2, u"点数", figures, read);
  EXPECT_EQ(lines, expected);
  EXPECT_EQ(platform::toBytes(lines[4]).size(), 10u + 3 * 9);
}

// 9.00000099999999996 and 7.99999999999999998: the mean lies 3E-17 below 8.5000005 and the SD
// 1E-17 below .5000005, whose 15 digits are those half-way points; the table's six places round
// the exact figures down.
TEST(ItemTable, FiguresRoundedToThePatternFromTheirExactValues) {
  ItemValues read;
  ASSERT_TRUE(addRecord(read, "9.00000099999999996", groupNumber("1")));
  ASSERT_TRUE(addRecord(read, "7.99999999999999998", groupNumber("1")));
  const std::vector<Text> lines = itemTableLines({}, 1, u"", groupFigures(read.values), read);
  ASSERT_GE(lines.size(), 12u);
  EXPECT_EQ(lines[9], u"    Mean|8.500000|");
  EXPECT_EQ(lines[10], u"      SD| .500000|");
}

// The figures of a row, one a group: the texts between its bars after the label.
std::vector<Text> rowFigures(const Text& row) {
  std::vector<Text> figures;
  for (size_t bar = row.find(u'|'); bar != Text::npos;) {
    const size_t next = row.find(u'|', bar + 1);
    if (next == Text::npos) break;
    figures.push_back(row.substr(bar + 1, next - bar - 1));
    bar = next;
  }
  return figures;
}

// Values of seventeen and sixteen digits, a value whose number is a multiple of 3 in group 2 and
// the others in group 1: the total, mean, SD, u, maximum and minimum each the exact one rounded
// to the places printed, where a double holds fifteen digits.
TEST(ItemTable, FiguresOfManyDigitsPrintTheirExactValues) {
  for (const WideSeries& s : kWideSeries) {
    SCOPED_TRACE(s.first);
    ItemValues read;
    std::vector<mpq_class> values[3];
    for (int i = 0; i <= kWideSeriesLast; ++i) {
      const int g = i % 3 == 0 ? 2 : 1;
      ASSERT_TRUE(addRecord(read, s.cell(i), groupNumber(std::to_string(g))));
      values[g].push_back(s.exact(i));
    }
    const std::vector<Text> lines = itemTableLines({}, 1, u"", groupFigures(read.values), read);
    ASSERT_GE(lines.size(), 14u);
    const std::vector<Text> total = rowFigures(lines[6]), mean = rowFigures(lines[9]),
                            sd = rowFigures(lines[10]), u = rowFigures(lines[11]),
                            max = rowFigures(lines[12]), min = rowFigures(lines[13]);
    for (int g = 1; g <= 2; ++g) {
      SCOPED_TRACE(g);
      const std::vector<mpq_class>& xs = values[g];
      mpq_class sum = 0, squares = 0;
      for (const mpq_class& x : xs) sum += x;
      const mpq_class m = sum / static_cast<long>(xs.size());
      for (const mpq_class& x : xs) squares += (x - m) * (x - m);
      const auto n = static_cast<long>(xs.size());
      EXPECT_TRUE(roundsExactly(readFigure(total[g - 1]), sum)) << platform::toUtf8(lines[6]);
      EXPECT_TRUE(roundsExactly(readFigure(mean[g - 1]), m)) << platform::toUtf8(lines[9]);
      EXPECT_TRUE(roundsRootExactly(readFigure(sd[g - 1]), squares / n))
          << platform::toUtf8(lines[10]);
      EXPECT_TRUE(roundsRootExactly(readFigure(u[g - 1]), squares / (n - 1)))
          << platform::toUtf8(lines[11]);
      EXPECT_EQ(readFigure(max[g - 1]).value, *std::max_element(xs.begin(), xs.end()))
          << platform::toUtf8(lines[12]);
      EXPECT_EQ(readFigure(min[g - 1]).value, *std::min_element(xs.begin(), xs.end()))
          << platform::toUtf8(lines[13]);
    }
  }
}

TEST_F(ItemReport, PairTableGuardsPairsWithoutSpread) {
  const std::vector<Text> expected = {
      u"t値，F値",
      u"------------------------------------",
      u" 群      |   1    |   2    |   3    |",
      u"---------+--------+--------+--------+",
      u"    群2 t|    .000|",
      u"       df|       0|",
      u"        F|     .00|",
      u"       df|   *   *|",
      u"------------------------------------",
      u"    群3 t|    .000|    .000|",
      u"       df|       0|       0|",
      u"        F|     .00|     .00|",
      u"       df|   *   *|   *   *|",
      u"------------------------------------",
  };
  EXPECT_EQ(pairTableLines(figures), expected);
  GroupFigures one = figures;
  one.last = 1;
  EXPECT_EQ(pairTableLines(one).size(), 4u);
}

TEST(PairTable, TheSleepDrugCells) {
  ItemValues read;
  const double drug1[] = {0.7, -1.6, -0.2, -1.2, -0.1, 3.4, 3.7, 0.8, 0.0, 2.0};
  const double drug2[] = {1.9, 0.8, 1.1, 0.1, -0.1, 4.4, 5.5, 1.6, 4.6, 3.4};
  for (double x : drug1) read.values.push_back({x, 1}, platform::shownNumber(x));
  for (double x : drug2) read.values.push_back({x, 2}, platform::shownNumber(x));
  const std::vector<Text> lines = pairTableLines(groupFigures(read.values));
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[4], u"    群2 t|   1.861|");
  EXPECT_EQ(lines[5], u"       df|      18|");
  EXPECT_EQ(lines[6], u"        F|    1.25|");
  EXPECT_EQ(lines[7], u"       df|9 /    9|");
}

// `zeros` values 0 and one value `last`; the zeros joined by doubling, so that a million of them
// take twenty steps.
platform::ExactMoments zerosAndOne(long zeros, const char* last) {
  platform::ExactMoments all, doubled;
  doubled.add(platform::ExactNumber("0"));
  for (long bits = zeros; bits != 0; bits >>= 1) {
    if (bits & 1) all.add(doubled);
    doubled.add(platform::ExactMoments(doubled));
  }
  all.add(platform::ExactNumber(last));
  return all;
}

// F's degrees of freedom each whole beside the other, the larger variance's (the column group's
// here) first, whatever their digits.
TEST(PairTable, FDegreesOfFreedomWhole) {
  struct Case {
    long rowZeros, columnZeros;
    const char16_t* cell;
  } cases[] = {
      {19, 19, u"19 /    19|"},
      {309, 342, u"342 /    309|"},
      {1000000, 1, u"1 /    1000000|"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(platform::toUtf8(c.cell));
    GroupFigures f;
    f.last = 2;
    f.moments[2] = zerosAndOne(c.rowZeros, "1");
    f.moments[1] = zerosAndOne(c.columnZeros, "100");
    const std::vector<Text> lines = pairTableLines(f);
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[7], u"       df|" + Text(c.cell));
  }
}

TEST_F(ItemReport, SpokenSummaryOfEveryGroupToTheLast) {
  EXPECT_EQ(spokenSummary(figures, read, u"<1>", u"<p>"),
            u"<1>ｸﾞﾙｰﾌﾟ1のデータ数は、2。平均は、8.5。標準偏差は、.5。最大値は､9。最小値は、8。"
            u"ｸﾞﾙｰﾌﾟ2のデータ数は、0。平均は、0。標準偏差は、0。最大値は､0。最小値は、0。"
            u"ｸﾞﾙｰﾌﾟ3のデータ数は、1。平均は、90。標準偏差は、0。最大値は､90。最小値は、90。"
            u"なお、ｸﾞﾙｰﾌﾟ不明データは1個。　データ不備が0個。ｸﾞﾙｰﾌﾟ不明かつデータ不備が2個"
            u"ありました。<p>。再度読み上げはリターンキーを、不要の場合はキャンセルを。");
}

}  // namespace
}  // namespace zob
