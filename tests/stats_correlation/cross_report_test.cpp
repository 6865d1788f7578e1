// The report of one crossed pair, line for line: counts with their shares and the test line,
// the shares of the row and column totals, the example and the 2x2 test of every cell. Small
// tables show category 0 left out, a missing inner category, counts of five and seven digits in
// columns as wide as the total, cells without a test, the empty table and the top category's "+".

#include "stats_correlation/cross_report.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/text/strings.h"

namespace zob {
namespace {

// The fixed eight-line block that stands between the column shares and the cell tests. It doesn't
// depend on the table's counts, so every full expectation below uses this one copy, the empty
// table's included.
const std::vector<Text> kCellTestExample = {
    u"集計表各ｾﾙ頻度 VS.その他ｶﾃｺﾞﾘ計2×2分割表(例)によるｶｲ自乗値と連関値",
    u"                            (頻度５以下の場合はｲｪﾂの修正値)",
    u"例      | ｶﾃｺﾞﾘH| H以外|",
    u" -----------------------",
    u"  ｶﾃｺﾞﾘv|     65|   530|",
    u" -----------------------",
    u"\u3000 V以外|  \u3000120|   420|",
    u" ------------------------",
};

// Appends the parts in the order given, so an expected report can be written as its own blocks
// with the shared example between them.
std::vector<Text> joined(std::vector<std::vector<Text>> parts) {
  std::vector<Text> lines;
  for (const std::vector<Text>& part : parts) lines.insert(lines.end(), part.begin(), part.end());
  return lines;
}

// The size check comes first because a failed ASSERT leaves this function, which keeps the loop
// from reading past the end of the shorter list. Lines are compared as UTF-8 so that a failure
// prints readable text, and are numbered from 1.
void expectLines(const std::vector<Text>& got, const std::vector<Text>& expected) {
  ASSERT_EQ(got.size(), expected.size());
  for (size_t i = 0; i < got.size(); ++i)
    EXPECT_EQ(platform::toUtf8(got[i]), platform::toUtf8(expected[i])) << "line " << i + 1;
}

// Tests the same table that is printed. The caller must have called fillMargins() first, since
// setting count alone leaves the totals and the last categories unset.
std::vector<Text> reportOf(const CrossPair& pair, const CrossTable& table) {
  return crossReportLines(pair, table, testTable(table));
}

TEST(CrossReport, ATwoByTwoTableWithBlanksLeftOut) {
  CrossTable t;
  // The first index is the first item, printed as the column; the second is the second item,
  // printed as the row. So count[2][1] = 20 appears in row 1 under column 2.
  t.count[1][1] = 10;
  t.count[2][1] = 20;
  t.count[1][2] = 30;
  t.count[2][2] = 40;
  t.count[0][1] = 5;  // the first item blank
  t.count[2][0] = 3;  // the second item blank
  t.fillMargins();
  // The 8 blank records are in no total, so N is 100. Cell (1, 1) holds 10: 10.0% of the table, 10
  // / 30 = 33.3% of its row and 10 / 40 = 25.0% of its column. Chi-square is 100 * (10 * 40 - 20 *
  // 30)^2 / (30 * 70 * 40 * 60) = .79365. In a 2x2 table every cell against the rest gives that
  // same table again, so the four cells share X2 and p, and only the sign of phi changes.
  const std::vector<Text> expected = joined({
      {
          u"■ 2:性別× 5:ABCDEFGHIJ",
          u"--------------------",
          u"    |   1|   2|   計",
          u"----+----+----+----+",
          u"   1|  10|  20|  30|",
          u"      10.0 20.0 30.0",
          u"････+････+････+････+",
          u"   2|  30|  40|  70|",
          u"      30.0 40.0 70.0",
          u"････+････+････+････+",
          u"計  |  40|  60| 100|",
          u"      40.0 60.0     ",
          u"--------------------",
          u"---Chi-Square= .793650793650794---Df= 1---Phi= .0890870806374748---P= .372998483613487",
          u"",
          u"横合計に対する各カテゴリー％",
          u"------------------------",
          u"     |    1|    2|   Ｎ|",
          u"-----+-----+-----+-----+",
          u"    1| 33.3| 66.7|   30|",
          u"-----+-----+-----+-----+",
          u"    2| 42.9| 57.1|   70|",
          u"-----+-----+-----+-----+",
          u"",
          u"",
          u"縦計に対する各カテゴリー％",
          u"------------------",
          u"     |    1|    2|",
          u"-----+-----+-----+",
          u"    1| 25.0| 33.3|",
          u"-----+-----+-----+",
          u"    2| 75.0| 66.7|",
          u"-----+-----+-----+",
          u"Ｎ   |   40|   60|",
          u"-----+-----+-----+",
      },
      kCellTestExample,
      {
          u"---------------------",
          u"      |     1|     2|",
          u"------+------+------+",
          u" 1  X2|   .79|   .79|",
          u"   Phi| -.089|  .089|",
          u"     p|.37300|.37300|",
          u"------+------+------+",
          u" 2  X2|   .79|   .79|",
          u"   Phi|  .089| -.089|",
          u"     p|.37300|.37300|",
          u"------+------+------+",
      },
  });
  // The second name has twelve letters and the expected title keeps the first ten.
  expectLines(reportOf({2, u"性別", 5, u"ABCDEFGHIJKL"}, t), expected);
}

TEST(CrossReport, AMissingCategoryCountsOfFiveDigitsAndCellsWithoutATest) {
  CrossTable t;
  t.count[1][1] = 12000;
  t.count[3][1] = 3;
  t.count[3][2] = 7;
  t.fillMargins();
  // Column 2 has no records but is still printed, because columns run up to the last one with a
  // count. A zero count has the share "0.0", while 3 of 12010 rounds to ".0" without the leading
  // zero. Each cell's 2x2 table holds a zero here: cell (1, 1) gives 12000, 0, 3 and 7. All six
  // therefore show "*" and a phi of 0.000.
  const std::vector<Text> expected = joined({
      {
          u"■ 1:A× 2:B",
          u"-----------------------------",
          u"    |    1|    2|    3|    計",
          u"----+-----+-----+-----+-----+",
          u"   1|12000|    0|    3|12003|",
          u"       99.9   0.0    .0  99.9",
          u"････+･････+･････+･････+･････+",
          u"   2|    0|    0|    7|    7|",
          u"        0.0   0.0    .1    .1",
          u"････+･････+･････+･････+･････+",
          u"計  |12000|    0|   10|12010|",
          u"       99.9   0.0    .1      ",
          u"-----------------------------",
          u"total logical value=0.Chi test Impossible",
          u"",
          u"横合計に対する各カテゴリー％",
          u"------------------------------",
          u"     |    1|    2|    3|   Ｎ|",
          u"-----+-----+-----+-----+-----+",
          u"    1|100.0|  0.0|   .0|12003|",
          u"-----+-----+-----+-----+-----+",
          u"    2|  0.0|  0.0|100.0|    7|",
          u"-----+-----+-----+-----+-----+",
          u"",
          u"",
          u"縦計に対する各カテゴリー％",
          u"------------------------",
          u"     |    1|    2|    3|",
          u"-----+-----+-----+-----+",
          u"    1|100.0|  0.0| 30.0|",
          u"-----+-----+-----+-----+",
          u"    2|  0.0|  0.0| 70.0|",
          u"-----+-----+-----+-----+",
          u"Ｎ   |12000|    0|   10|",
          u"-----+-----+-----+-----+",
      },
      kCellTestExample,
      {
          u"----------------------------",
          u"      |     1|     2|     3|",
          u"------+------+------+------+",
          u" 1  X2|     *|     *|     *|",
          u"   Phi| 0.000| 0.000| 0.000|",
          u"     p|     *|     *|     *|",
          u"------+------+------+------+",
          u" 2  X2|     *|     *|     *|",
          u"   Phi| 0.000| 0.000| 0.000|",
          u"     p|     *|     *|     *|",
          u"------+------+------+------+",
      },
  });
  expectLines(reportOf({1, u"A", 2, u"B"}, t), expected);
}

// A million records: every count column as wide as the total's seven digits, so that no two
// counts run together and the total reads as it is.
TEST(CrossReport, CountsOfAMillionRecordsEachInItsOwnColumn) {
  CrossTable t;
  t.count[1][1] = 16764;
  t.count[2][1] = 20518;
  t.count[1][2] = 962718;
  t.fillMargins();
  const std::vector<Text> lines = reportOf({1, u"A", 2, u"B"}, t);
  // Line indexes count from 0, unlike the numbers expectLines prints. The three counts add up to
  // exactly 1000000, the smallest total of seven digits.
  const struct {
    size_t line;
    const char16_t* text;
  } expected[] = {
      {1, u"-----------------------------"},   {2, u"    |      1|      2|      計"},
      {3, u"----+-------+-------+-------+"},   {4, u"   1|  16764|  20518|  37282|"},
      {6, u"････+･･･････+･･･････+･･･････+"},   {7, u"   2| 962718|      0| 962718|"},
      {10, u"計  | 979482|  20518|1000000|"},  {12, u"-----------------------------"},
      {17, u"     |      1|      2|     Ｎ|"}, {18, u"-----+-------+-------+-------+"},
      {21, u"    2|  100.0|    0.0| 962718|"}, {33, u"Ｎ   | 979482|  20518|"},
  };
  for (const auto& e : expected)
    EXPECT_EQ(platform::toUtf8(lines.at(e.line)), platform::toUtf8(e.text)) << "line " << e.line;
}

TEST(CrossReport, NoRecordInTheCategoriesKeepsTheLayoutWithoutRowsOrColumns) {
  CrossTable t;
  // The only records have the first item in category 0, so row 3 doesn't exist either: the last
  // row, the last column and the total are all 0.
  t.count[0][3] = 4;
  t.fillMargins();
  const std::vector<Text> expected = joined({
      {
          u"■ 1:A× 2:B",
          u"----------",
          u"    |   計",
          u"----+----+",
          u"計  |   0|",
          u"          ",
          u"----------",
          u"total nr=0.Chi test Impossible",
          u"",
          u"横合計に対する各カテゴリー％",
          u"------------",
          u"     |   Ｎ|",
          u"-----+-----+",
          u"",
          u"",
          u"縦計に対する各カテゴリー％",
          u"------",
          u"     |",
          u"-----+",
          u"Ｎ   |",
          u"-----+",
      },
      kCellTestExample,
      {u"-------", u"      |", u"------+"},
  });
  expectLines(reportOf({1, u"A", 2, u"B"}, t), expected);
}

TEST(CrossReport, TheTopCategoryIsLabelledWithPlusAsAColumnOnly) {
  CrossTable t;
  t.count[1][1] = 1;
  t.count[30][1] = 2;
  t.count[1][30] = 3;
  t.fillMargins();
  const std::vector<Text> lines = reportOf({1, u"A", 2, u"B"}, t);
  const int h = 30;
  // Each row adds 11 lines: 3 of counts, 2 of row shares, 2 of column shares and 4 of cell tests.
  // The other 32 are fixed, so 30 rows give 362.
  ASSERT_EQ(lines.size(), 11u * h + 32);
  EXPECT_TRUE(lines[2].ends_with(u"  29| 30+|   計"));
  EXPECT_TRUE(lines[3 * h + 9 + 2].ends_with(u"   29|  30+|   Ｎ|"));
  EXPECT_TRUE(lines[5 * h + 15 + 2].ends_with(u"   29|  30+|"));
  EXPECT_TRUE(lines[7 * h + 29 + 1].ends_with(u"    29|   30+|"));
  // As a row, the top category is plain "30" here and in the three blocks checked next.
  EXPECT_TRUE(lines[4 + 3 * (h - 1)].starts_with(u"  30|   3|   0|"));            // counts
  EXPECT_TRUE(lines[3 * h + 9 + 4 + 2 * (h - 1)].starts_with(u"   30|100.0|"));   // row shares
  // Column 1 holds 1 + 3 = 4 records, and 3 / 4 is 75.0%.
  EXPECT_TRUE(lines[5 * h + 15 + 4 + 2 * (h - 1)].starts_with(u"   30| 75.0|"));  // column shares
  EXPECT_TRUE(lines[7 * h + 32 + 4 * (h - 1)].starts_with(u"30  X2|"));
  EXPECT_TRUE(lines[3 * h + 4].ends_with(u"   2|   6|"));  // the totals line: C(30), then N
}

TEST(CrossReport, TheProgressHeaderAndThePairLine) {
  // The header is one string with its own line breaks, the last one included, so a pair line can
  // be added directly after it.
  EXPECT_EQ(crossHeaderText(u"\\data\\t.txt", u"03-05-2024", u"09:00:00"),
            u"クロス集計\r\nﾌｧｲﾙ名:\\data\\t.txt\r\n03-05-2024 09:00:00\r\n");
  // The cut at ten counts characters, not bytes, so full-width names keep ten too. Item number 0
  // is valid, and an empty name leaves just the number and colon.
  EXPECT_EQ(crossPairLine({0, u"ＩＤ番号です長い名前の項目", 12, u""}),
            u"■ 0:ＩＤ番号です長い名前× 12:");
}

}  // namespace
}  // namespace zob
