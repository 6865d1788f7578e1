// The cross table of two items: how a cell falls into a category, the margins over categories
// 1..30 only, the 2x2 table of a cell against the rest, and the table's chi-square test by each
// of its rules, its figures against R's chisq.test(correct = FALSE).

#include "stats_correlation/cross_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/number/number.h"

namespace zob {
namespace {

TEST(CrossCategory, ValuesRoundedHalfToEvenAndHeldToZeroToThirty) {
  struct Case {
    const char* cell;
    int category;
  } cases[] = {
      {"   3", 3},
      {"3   ", 3},
      {"", 0},
      {"    ", 0},
      {"abc", 0},
      {"*", 0},
      {"12abc", 12},
      {"2.5", 2},
      {"3.5", 4},
      {"1.5", 2},
      {"0.5", 0},
      {"29.5", 30},
      {"30", 30},
      {"35", 30},
      {"1000000", 30},
      {"-1", 0},
      {"-0.4", 0},
      {"-7.5", 0},
      {"1E999", 30},
      {" -1E999", 0},
      {"\x82\x50", 0},  // a full-width digit is no number
      // Decimals beside a half-way point that their doubles lie on round by what is written.
      {"2.50000000000000001", 3},
      {"3.49999999999999999", 3},
      {"25E-1", 2},
  };
  for (const Case& c : cases) EXPECT_EQ(crossCategory(c.cell), c.category) << c.cell;
}

// count[x][y] from rows of counts: rows[y - 1][x - 1] is row y, column x.
CrossTable tableOf(const std::vector<std::vector<long long>>& rows) {
  CrossTable t;
  for (size_t y = 0; y < rows.size(); ++y)
    for (size_t x = 0; x < rows[y].size(); ++x) t.count[x + 1][y + 1] = rows[y][x];
  t.fillMargins();
  return t;
}

TEST(CrossTable, MarginsLeaveCategoryZeroOutAndLastCategoriesFollowTheCounts) {
  CrossTable t;
  t.count[0][1] = 100;  // first item blank
  t.count[2][0] = 100;  // second item blank
  t.count[0][0] = 100;
  t.count[1][1] = 4;
  t.count[3][1] = 5;  // no column 2
  t.count[3][4] = 6;
  t.count[5][0] = 7;  // column 5 only beside a blank: not a column of the table
  t.fillMargins();
  EXPECT_EQ(t.grandTotal, 15);
  EXPECT_EQ(t.lastColumn, 3);
  EXPECT_EQ(t.lastRow, 4);
  EXPECT_EQ(t.columnTotal[1], 4);
  EXPECT_EQ(t.columnTotal[2], 0);
  EXPECT_EQ(t.columnTotal[3], 11);
  EXPECT_EQ(t.rowTotal[1], 9);
  EXPECT_EQ(t.rowTotal[4], 6);

  CrossTable none;
  none.count[0][7] = 3;
  none.fillMargins();
  EXPECT_EQ(none.lastColumn, 0);
  EXPECT_EQ(none.lastRow, 0);
  EXPECT_EQ(none.grandTotal, 0);
}

TEST(FillCellTable, TheCellAgainstTheRestOfItsColumnItsRowAndTheTable) {
  const CrossTable t = tableOf({{10, 20, 5}, {30, 40, 6}});
  struct Case {
    int x, y;
    CellTable expected;
  } cases[] = {
      {1, 1, {10, 30, 25, 46}},
      {2, 2, {40, 20, 36, 15}},
      {3, 1, {5, 6, 30, 70}},
  };
  for (const Case& c : cases) {
    const CellTable cell = fillCellTable(t, c.x, c.y);
    EXPECT_EQ(cell.a, c.expected.a) << c.x << "," << c.y;
    EXPECT_EQ(cell.b, c.expected.b) << c.x << "," << c.y;
    EXPECT_EQ(cell.c, c.expected.c) << c.x << "," << c.y;
    EXPECT_EQ(cell.d, c.expected.d) << c.x << "," << c.y;
    EXPECT_EQ(cell.a + cell.b + cell.c + cell.d, t.grandTotal);
  }
}

TEST(TestTable, EachRuleGivesItsLine) {
  using Outcome = TableTest::Outcome;
  std::vector<long long> sixColumns(6, 1);
  std::vector<std::vector<long long>> seventeenRows(17, {1, 1});
  CrossTable noRecords;
  noRecords.count[0][3] = 4;
  noRecords.fillMargins();
  struct Case {
    const char* what;
    CrossTable table;
    Outcome outcome;
    Text line;
  } cases[] = {
      {"a first item above 5", tableOf({sixColumns, sixColumns}), Outcome::kTooLarge,
       u"Data Aray too Large.Chi test Impossible"},
      {"a second item above 16", tableOf(seventeenRows), Outcome::kTooLarge,
       u"Data Aray too Large.Chi test Impossible"},
      {"no record in 1..30", noRecords, Outcome::kNoRecords, u"total nr=0.Chi test Impossible"},
      {"a missing inner category", tableOf({{3, 0, 4}, {5, 0, 6}}), Outcome::kEmptyCell,
       u"total logical value=0.Chi test Impossible"},
      {"one zero cell, every margin positive", tableOf({{3, 2}, {0, 6}}), Outcome::kEmptyCell,
       u"total logical value=0.Chi test Impossible"},
      {"one category of the first item", tableOf({{3}, {5}, {2}}), Outcome::kOneCategory, u""},
      {"one category of the second item", tableOf({{3, 5, 2}}), Outcome::kOneCategory, u""},
  };
  for (const Case& c : cases) {
    const TableTest test = testTable(c.table);
    EXPECT_EQ(test.outcome, c.outcome) << c.what;
    EXPECT_EQ(chiLine(test), c.line) << c.what;
  }
}

// chisq.test(correct = FALSE) of the same tables: the statistic, df and p.value, P to the 15
// digits it prints.
TEST(TestTable, FiguresAgreeWithR) {
  std::vector<std::vector<long long>> widest(16, std::vector<long long>(5));
  for (int y = 1; y <= 16; ++y)
    for (int x = 1; x <= 5; ++x) widest[y - 1][x - 1] = (x * 7 + y * 3) % 11 + 1;
  struct Case {
    const char* what;
    CrossTable table;
    double chiSquare;
    int df;
    double p;
  } cases[] = {
      {"2x2", tableOf({{10, 20}, {30, 40}}), 0.79365079365079361, 1, 0.3729984836134872},
      {"3 columns, 4 rows", tableOf({{12, 7, 9}, {5, 15, 8}, {9, 11, 20}, {3, 6, 4}}),
       11.068070987906662, 6, 0.086295262143677984},
      {"5 columns, 16 rows", tableOf(widest), 127.127528839932, 60, 9.9137664627810393e-07},
      {"counts beyond 16 bits", tableOf({{50000, 42000}, {61000, 30000}, {12000, 15000}}),
       5582.0401244030872, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const TableTest test = testTable(c.table);
    ASSERT_EQ(test.outcome, TableTest::Outcome::kTested);
    EXPECT_NEAR(test.chiSquare, c.chiSquare, 1e-6 * c.chiSquare);
    EXPECT_EQ(test.degreesOfFreedom, c.df);
    EXPECT_EQ(platform::Str(test.probability), platform::Str(c.p));
    // test.chiSquare holds only the 15 digits it prints.
    const double n = static_cast<double>(c.table.grandTotal);
    EXPECT_NEAR(test.phi, std::sqrt(test.chiSquare / (n * std::sqrt(double(c.df)))),
                1e-14 * test.phi);
  }
}

TEST(TestTable, TheLineOfATestedTablePrintsItsFiguresAsStrDoes) {
  // The chi-square is single precision (7 digits), phi and P double (15).
  const TableTest test = testTable(tableOf({{10, 20}, {30, 40}}));
  EXPECT_EQ(
      chiLine(test),
      u"---Chi-Square= .793650793650794---Df= 1---Phi= .0890870806374748---P= .372998483613487");
}

}  // namespace
}  // namespace zob
