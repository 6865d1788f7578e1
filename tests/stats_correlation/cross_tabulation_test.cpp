// The cross tabulation run over the cells a source hands it: which pairs are crossed and in what
// order, what the progress display shows and what is said, where a stop lands in the results
// file, and the open table as the source.

#include "stats_correlation/cross_tabulation.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../sheet/sheet_test_fixture.h"
#include "platform/text/strings.h"
#include "stats_correlation/cross_report.h"

namespace zob {
namespace {

// A run over made-up columns of cells, recording what it writes, shows and says; the run
// stops at the yield numbered stopAtYield (1 = the first), or never.
class FakeRun {
 public:
  FakeRun(std::vector<int> group1, std::vector<int> group2, std::vector<bool> ticked = {false})
      : ticked_(std::move(ticked)) {
    run.group1 = std::move(group1);
    run.group2 = std::move(group2);
    run.acrossGroups = [this] {
      const bool t = ticked_[std::min(reads_, ticked_.size() - 1)];
      ++reads_;
      return t;
    };
    run.itemName = [](int item) { return u"項目" + platform::CStr(item); };
    run.cells = [this](int a, int b, const CellPairVisitor& visit) {
      for (size_t r = 0; r < column(a).size(); ++r) visit(column(a)[r], column(b)[r]);
    };
    run.writeLine = [this](const Text& line) { written.push_back(line); };
    run.headerText = u"クロス集計\r\nﾌｧｲﾙ名:\\t.txt\r\n03-05-2024 09:00:00\r\n";
    run.showProgress = [this](const Text& text) { shown.push_back(text); };
    run.talkS = [this](Text& s) { said.push_back(s); };
    run.yieldStopRequested = [this] { return ++yields_ == stopAtYield; };
  }

  // Item k's cells: categories 1 and 2 alternating, shifted by the item so that pairs differ.
  const std::vector<std::string>& column(int item) {
    std::vector<std::string>& cells = columns_[item];
    if (cells.empty())
      for (int r = 0; r < 8; ++r) cells.push_back(std::to_string(1 + (r + item) / 3 % 2));
    return cells;
  }

  std::vector<Text> pairLinesWritten() const {
    std::vector<Text> lines;
    for (const Text& line : written)
      if (line.starts_with(u"■")) lines.push_back(line);
    return lines;
  }

  CrossRun run;
  int stopAtYield = 0;
  std::vector<Text> written, shown, said;

 private:
  std::vector<bool> ticked_;
  size_t reads_ = 0;
  int yields_ = 0;
  std::map<int, std::vector<std::string>> columns_;
};

Text pairLine(int a, int b) {
  return crossPairLine({a, u"項目" + platform::CStr(a), b, u"項目" + platform::CStr(b)});
}

TEST(CrossTabulation, PairsWithinGroupOneOrAcrossTheGroupsInListOrder) {
  struct Case {
    const char* what;
    std::vector<int> group1, group2;
    std::vector<bool> ticked;  // the check box at each reading
    std::vector<std::pair<int, int>> pairs;
  } cases[] = {
      {"within group 1", {2, 5, 7}, {}, {false}, {{2, 5}, {2, 7}, {5, 7}}},
      {"group 2 marks are not used within group 1", {2, 5}, {3, 9}, {false}, {{2, 5}}},
      {"group 1 against group 2", {2, 5}, {3, 9}, {true}, {{2, 3}, {2, 9}, {5, 3}, {5, 9}}},
      {"item 0 pairs like any other", {0, 4}, {}, {false}, {{0, 4}}},
      {"the box unticked during the run keeps group 2 but only higher items",
       {2, 5},
       {3, 9},
       {true, true, false},
       {{2, 3}, {2, 9}, {5, 9}}},
      {"no item marked", {}, {}, {false}, {}},
      {"one item within group 1", {4}, {}, {false}, {}},
      {"an empty group 2", {2, 5}, {}, {true}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FakeRun fake(c.group1, c.group2, c.ticked);
    EXPECT_EQ(crossTabulation(fake.run), CrossRunEnd::kCompleted);
    std::vector<Text> expected;
    for (auto [a, b] : c.pairs) expected.push_back(pairLine(a, b));
    EXPECT_EQ(fake.pairLinesWritten(), expected);
  }
}

TEST(CrossTabulation, EachPairIsShownAndSpokenWhileItRunsAndWhenItIsDone) {
  FakeRun fake({2, 5}, {3}, {true});
  EXPECT_EQ(crossTabulation(fake.run), CrossRunEnd::kCompleted);
  EXPECT_EQ(fake.said, (std::vector<Text>{u"ｺｳﾓｸ 2と 3のｸﾛｽ実行中", u"ｺｳﾓｸ 2と 3のｸﾛｽ終了",
                                          u"ｺｳﾓｸ 5と 3のｸﾛｽ実行中", u"ｺｳﾓｸ 5と 3のｸﾛｽ終了"}));
  const Text first = fake.run.headerText + pairLine(2, 3) + u"\r\n";
  const Text second = fake.run.headerText + pairLine(5, 3) + u"\r\n";
  EXPECT_EQ(fake.shown, (std::vector<Text>{first, first, second, second}));
  // Each pair's report follows the one before; the categories 1 and 2 of both items make 2 rows.
  ASSERT_EQ(fake.written.size(), 2 * (11 * 2 + 32u));
  EXPECT_EQ(fake.written[11 * 2 + 32], pairLine(5, 3));
}

TEST(CrossTabulation, AStopEndsTheRunAfterThePairInProgress) {
  // Yields: 1 before item 2's pairs, 2 and 3 after its two pairs, 4 before item 5's, 5 after
  // (5, 7), the third pair.
  FakeRun fake({2, 5, 7}, {});
  fake.stopAtYield = 5;
  EXPECT_EQ(crossTabulation(fake.run), CrossRunEnd::kStopped);
  EXPECT_EQ(fake.pairLinesWritten(),
            (std::vector<Text>{pairLine(2, 5), pairLine(2, 7), pairLine(5, 7)}));
  ASSERT_EQ(fake.written.size(), 3 * (11 * 2 + 32u));  // the third report whole
  EXPECT_EQ(fake.written.back(), u"------+------+------+");
  EXPECT_EQ(fake.said.back(), u"ｺｳﾓｸ 5と 7のｸﾛｽ実行中");  // no word of its end

  FakeRun before({2, 5}, {});
  before.stopAtYield = 1;
  EXPECT_EQ(crossTabulation(before.run), CrossRunEnd::kStopped);
  EXPECT_TRUE(before.written.empty());
  EXPECT_TRUE(before.said.empty());
}

// Items: ID (R 4), A (R 3), B (R 3).
class CrossTableSource : public SheetTest {};

TEST_F(CrossTableSource, CountsTheTwoItemsOfTheRangeAndLeavesOutRecordsPastTheEnd) {
  writeItems("t", {{u"ID", u"R", 4}, {u"A", u"R", 3}, {u"B", u"R", 3}},
             {"   1  1  2", "   2  2  2", "   3 35  1", "   4  x  1", "   52.5  2"});
  begin(u"t.txt");
  s().wait(1);
  CrossTable whole, part;
  s().call([&] {
    whole = countPair(tableCellPairs(1, 5), 1, 2);
    part = countPair(tableCellPairs(2, 40), 1, 2);
  });
  EXPECT_EQ(whole.count[1][2], 1);
  EXPECT_EQ(whole.count[2][2], 2);  // 2 and 2.5
  EXPECT_EQ(whole.count[30][1], 1);
  EXPECT_EQ(whole.count[0][1], 1);
  EXPECT_EQ(whole.grandTotal, 4);
  EXPECT_EQ(whole.lastColumn, 30);
  EXPECT_EQ(whole.lastRow, 2);
  EXPECT_EQ(part.grandTotal, 3);
  EXPECT_EQ(part.count[1][2], 0);
  EXPECT_EQ(part.count[0][0], 0);  // no record past the end counted
}

}  // namespace
}  // namespace zob
