// The Spearman run over made-up item values: the report byte for byte (its header lines, pair
// sections with the records left out, the three result lines and the texts for pairs without a
// coefficient), the order of the pairs, the progress shown, a stop between pairs, and the open
// table as the source of the values.

#include "stats_correlation/spearman_run.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <vector>

#include "../sheet/sheet_test_fixture.h"
#include "platform/number/number.h"
#include "platform/text/strings.h"
#include "stats_correlation/rank_columns.h"

namespace zob {
namespace {

// A run over made-up columns of values, recording what it writes and shows; the run stops at
// the yield numbered stopAtYield (1 = the first), or never.
class FakeSpearmanRun {
 public:
  FakeSpearmanRun(ItemRange group1, ItemRange group2, std::map<int, std::vector<double>> columns)
      : columns_(std::move(columns)) {
    run.group1 = group1;
    run.group2 = group2;
    run.filePath = u"C:\\DATA\\T.TXT";
    run.firstRecord = 1;
    run.lastRecord = static_cast<long>(columns_.begin()->second.size());
    run.itemName = [](int item) { return u"項目" + platform::CStr(item); };
    run.values = [this](const std::vector<int>& items) {
      asked.push_back(items);
      std::vector<RankColumn> lists;
      for (int item : items) lists.push_back(rankColumn(columns_.at(item)));
      return lists;
    };
    run.writeLine = [this](const Text& line) { written.push_back(line); };
    run.writeLines = [this](const platform::Bytes& lines) {
      ++blocks;
      for (size_t at = 0; at < lines.size();) {
        const size_t end = lines.find("\r\n", at);
        ASSERT_NE(end, platform::Bytes::npos) << "a line without its end";
        written.push_back(platform::toText(lines.substr(at, end - at)));
        at = end + 2;
      }
    };
    run.showProgress = [this](const Text& text) { shown.push_back(text); };
    run.yieldStopRequested = [this] { return ++yields_ == stopAtYield; };
  }

  // The written lines after the run's six header lines.
  std::vector<Text> sections() const { return {written.begin() + 6, written.end()}; }

  SpearmanRun run;
  int stopAtYield = 0;
  std::vector<std::vector<int>> asked;
  std::vector<Text> written;
  std::vector<Text> shown;
  int blocks = 0;  // writes of whole lines

 private:
  std::map<int, std::vector<double>> columns_;
  int yields_ = 0;
};

TEST(SpearmanRun, TheHeaderNamesTheTableTheRecordsTheItemsAndTheZeroOption) {
  const std::map<int, std::vector<double>> columns{{2, {1}}, {3, {1}}, {5, {1}}, {6, {1}}};
  FakeSpearmanRun omitting({2, 3}, {5, 6}, columns);
  omitting.run.firstRecord = 12;
  omitting.run.lastRecord = 1200;
  spearmanRun(omitting.run);
  const std::vector<Text> header{u"/Access File(A) Name:C:\\DATA\\T.TXT/Record: 12  ----  1200 ",
                                 u"/Access Item ",
                                 u"/ 2 / 3 ",
                                 u"/Access another Item ",
                                 u"/ 5 / 6 ",
                                 u"/Omission 0 "};
  EXPECT_EQ(std::vector<Text>(omitting.written.begin(), omitting.written.begin() + 6), header);

  FakeSpearmanRun counting({1, 1}, {1, 1}, {{1, {1}}});
  counting.run.omitZeros = false;
  spearmanRun(counting.run);
  EXPECT_EQ(counting.written[5], u"/Not Omissio 0");
}

TEST(SpearmanRun, EachPairWritesItsItemsAndTheThreeResultLines) {
  FakeSpearmanRun run({1, 1}, {2, 3}, {{1, {1, 2, 3}}, {2, {3, 2, 1}}, {3, {1, 2, 3}}});
  EXPECT_EQ(spearmanRun(run.run), SpearmanEnd::kCompleted);
  const std::vector<Text> expected{u"",
                                   u"/ITEM  1 :項目1",
                                   u"/ITEM  2 :項目2",
                                   u"   Rs=-1   CONSISTENCY         Rs=-1   CORRECTNESS",
                                   u"   n= 3 ",
                                   u"  CR= 1.06066017177982 ",
                                   u"",
                                   u"/ITEM  1 :項目1",
                                   u"/ITEM  3 :項目3",
                                   u"   Rs= 1   CONSISTENCY         Rs= 1   CORRECTNESS",
                                   u"   n= 3 ",
                                   u"  CR= 1.06066017177982 "};
  EXPECT_EQ(run.sections(), expected);
  EXPECT_EQ(run.shown, (std::vector<Text>{u"/ITEM 1:項目1/ITEM 2項目2　計算中．．．",
                                          u"/ITEM 1:項目1/ITEM 3項目3　計算中．．．"}));
}

TEST(SpearmanRun, TiesAreAveragedAndFractionsLoseTheirLeadingZero) {
  FakeSpearmanRun run({1, 1}, {2, 2}, {{1, {1, 1, 2}}, {2, {1, 2, 3}}});
  spearmanRun(run.run);
  EXPECT_EQ(run.sections()[3],
            u"   Rs= .866025403784439   CONSISTENCY         Rs= .75   CORRECTNESS");
  EXPECT_EQ(run.sections()[5], u"  CR= .883883476483184 ");
}

TEST(SpearmanRun, ZerosAreLeftOutOfThePairAndListedByTheirPlaceInTheRange) {
  // Records 2 and 4 hold 0 in one item of the pair; the rest agree perfectly.
  const std::map<int, std::vector<double>> columns{{1, {5, 0, 6, 7, 8}}, {2, {1, 9, 2, 0, 3}}};
  FakeSpearmanRun omitting({1, 1}, {2, 2}, columns);
  spearmanRun(omitting.run);
  EXPECT_EQ(
      omitting.sections(),
      (std::vector<Text>{u"", u"/ITEM  1 :項目1", u"/ITEM  2 :項目2",
                         u"     Invalid (A) [0] Data Nr= 2 ", u"     Invalid (A) [0] Data Nr= 4 ",
                         u"   Rs= 1   CONSISTENCY         Rs= 1   CORRECTNESS", u"   n= 3 ",
                         u"  CR= 1.06066017177982 "}));

  // Counted, the zeros rank lowest and no record is listed.
  FakeSpearmanRun counting({1, 1}, {2, 2}, columns);
  counting.run.omitZeros = false;
  spearmanRun(counting.run);
  const std::vector<Text> lines = counting.sections();
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[4], u"   n= 5 ");
}

TEST(SpearmanRun, ManyRecordsLeftOutAreEachListedOnceInOrderAcrossTheWrites) {
  // Every other record of 100000 holds 0: the lines fill more than one write.
  std::vector<double> x(100000), y(100000);
  for (size_t m = 0; m < x.size(); ++m) {
    x[m] = m % 2 == 0 ? 0 : static_cast<double>(m);
    y[m] = static_cast<double>(m);
  }
  FakeSpearmanRun run({1, 1}, {2, 2}, {{1, x}, {2, y}});
  spearmanRun(run.run);
  ASSERT_GT(run.blocks, 1);
  const std::vector<Text> lines = run.sections();
  ASSERT_EQ(lines.size(), 3 + 50000 + 3u);
  for (size_t k = 0; k < 50000; ++k)
    ASSERT_EQ(lines[3 + k], u"     Invalid (A) [0] Data Nr=" + platform::printForm(2 * k + 1));
  EXPECT_EQ(lines[3 + 50000 + 1], u"   n= 50000 ");
}

TEST(SpearmanRun, PairsWithoutACoefficientSayWhy) {
  struct Case {
    std::vector<double> x, y;
    bool omitZeros;
    std::vector<Text> tail;  // after the two item lines
  };
  const Case cases[] = {
      {{0, 0, 0},
       {1, 2, 3},
       true,
       {u"     Invalid (A) [0] Data Nr= 1 ", u"     Invalid (A) [0] Data Nr= 2 ",
        u"     Invalid (A) [0] Data Nr= 3 ", u"Ｎ＜２のため計算不能"}},
      {{0, 0, 0}, {1, 2, 3}, false, {u"全データ同値のため計算不能"}},
      {{4, 5, 6}, {2, 2, 2}, true, {u"全データ同値のため計算不能"}},
      {{4}, {2}, true, {u"Ｎ＜２のため計算不能"}},
      {{}, {}, true, {u"Ｎ＜２のため計算不能"}},  // a range whose first record is after its last
  };
  for (const Case& c : cases) {
    FakeSpearmanRun run({1, 1}, {2, 2}, {{1, c.x}, {2, c.y}});
    run.run.omitZeros = c.omitZeros;
    spearmanRun(run.run);
    std::vector<Text> expected{u"", u"/ITEM  1 :項目1", u"/ITEM  2 :項目2"};
    expected.insert(expected.end(), c.tail.begin(), c.tail.end());
    EXPECT_EQ(run.sections(), expected);
  }
}

TEST(SpearmanRun, PairsGoThroughGroupTwoForEachItemOfGroupOneReadingEveryItemOnce) {
  std::map<int, std::vector<double>> columns;
  for (int item = 1; item <= 4; ++item) columns[item] = {1, 2, static_cast<double>(item)};
  FakeSpearmanRun run({2, 3}, {1, 3}, columns);  // overlapping groups
  spearmanRun(run.run);
  EXPECT_EQ(run.asked, (std::vector<std::vector<int>>{{1, 2, 3}}));
  std::vector<Text> pairs;
  for (const Text& line : run.written)
    if (line.starts_with(u"/ITEM ")) pairs.push_back(line);
  EXPECT_EQ(pairs.size(), 12u);
  const std::vector<Text> firstAndLast{pairs[0], pairs[1], pairs[10], pairs[11]};
  EXPECT_EQ(firstAndLast, (std::vector<Text>{u"/ITEM  2 :項目2", u"/ITEM  1 :項目1",
                                             u"/ITEM  3 :項目3", u"/ITEM  3 :項目3"}));
}

// The pairs' coefficients are worked out a few at a time side by side: every pair of a long run
// writes what it writes when it is run alone.
TEST(SpearmanRun, EachPairOfALongRunWritesWhatItWritesAlone) {
  std::map<int, std::vector<double>> columns;
  for (int item = 1; item <= 5; ++item)
    for (int r = 0; r < 9; ++r) columns[item].push_back(static_cast<double>((r * item + item) % 4));
  FakeSpearmanRun whole({1, 2}, {3, 5}, columns);
  EXPECT_EQ(spearmanRun(whole.run), SpearmanEnd::kCompleted);
  std::vector<Text> alone;
  for (int i = 1; i <= 2; ++i) {
    for (int j = 3; j <= 5; ++j) {
      FakeSpearmanRun pair({i, i}, {j, j}, columns);
      spearmanRun(pair.run);
      const std::vector<Text> lines = pair.sections();
      alone.insert(alone.end(), lines.begin(), lines.end());
    }
  }
  EXPECT_EQ(whole.sections(), alone);
}

TEST(SpearmanRun, AStopEndsTheRunBeforeTheNextPair) {
  const std::map<int, std::vector<double>> columns{{1, {1, 2}}, {2, {2, 1}}, {3, {1, 2}}};
  FakeSpearmanRun run({1, 1}, {2, 3}, columns);
  run.stopAtYield = 2;
  EXPECT_EQ(spearmanRun(run.run), SpearmanEnd::kStopped);
  const std::vector<Text> lines = run.sections();
  EXPECT_EQ(lines.size(), 6u);  // the first pair whole, nothing of the second
  EXPECT_TRUE(lines.back().starts_with(u"  CR="));
  EXPECT_EQ(run.shown.size(), 1u);

  FakeSpearmanRun before({1, 1}, {2, 3}, columns);
  before.stopAtYield = 1;
  EXPECT_EQ(spearmanRun(before.run), SpearmanEnd::kStopped);
  EXPECT_EQ(before.sections(), std::vector<Text>{});
}

// Items: ID (R 4), A (R 4), B (R 4).
class SpearmanTableSource : public SheetTest {};

TEST_F(SpearmanTableSource, ReadsTheItemsOfTheRangeAsNumbersAndLeavesOutRecordsPastTheEnd) {
  writeItems("t", {{u"ID", u"R", 4}, {u"A", u"R", 4}, {u"B", u"R", 4}},
             {"   1 2.5   7", "   2   x  -3", "   3    1e40", "   4 -.5    "});
  begin(u"t.txt");
  s().wait(1);
  std::vector<std::vector<mpq_class>> whole, part;
  const auto exactly = [](const std::vector<RankColumn>& columns) {
    std::vector<std::vector<mpq_class>> values;
    for (const RankColumn& column : columns) {
      values.emplace_back();
      for (size_t r = 0; r < column.size(); ++r) values.back().push_back(column.value(r));
    }
    return values;
  };
  s().call([&] {
    whole = exactly(tableItemValues(1, 4)({2, 1}));
    part = exactly(tableItemValues(3, 40)({1}));
  });
  const mpq_class e40("10000000000000000000000000000000000000000");
  EXPECT_EQ(whole, (std::vector<std::vector<mpq_class>>{
                       {7, -3, e40, 0}, {mpq_class(5, 2), 0, 0, mpq_class(-1, 2)}}));
  EXPECT_EQ(part, (std::vector<std::vector<mpq_class>>{{0, mpq_class(-1, 2)}}));
}

// The records are read in blocks and parsed in parts side by side: every record of a long range
// lands in its own place, across the blocks' and the parts' bounds.
TEST_F(SpearmanTableSource, ReadsEveryRecordOfARangeLongerThanABlock) {
  constexpr int kRecords = 70001;
  std::vector<std::string> records;
  for (int r = 1; r <= kRecords; ++r) {
    char line[16];
    std::snprintf(line, sizeof line, "%4d%8d", r % 10000, r);
    records.emplace_back(line);
  }
  writeItems("t", {{u"ID", u"R", 4}, {u"A", u"R", 8}}, records);
  begin(u"t.txt");
  s().wait(1);
  std::vector<RankColumn> values;
  s().call([&] { values = tableItemValues(3, kRecords)({1}); });
  ASSERT_EQ(values.size(), 1u);
  ASSERT_EQ(values[0].size(), static_cast<size_t>(kRecords - 2));
  for (int r = 3; r <= kRecords; ++r) ASSERT_EQ(values[0].value(r - 3), r) << r;
}

}  // namespace
}  // namespace zob
