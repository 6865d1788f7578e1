// The string search's cell test and its scan over a table, without the window.

#include "search/string_search.h"

#include <random>

#include "../storage/storage_test_fixture.h"
#include "storage/record_cache.h"
#include "storage/records.h"
#include "storage/storage_state.h"

namespace zob {
namespace {

using platform::toBytes;

TEST(CellTest, HoldsTheStringAsTheOptionsSay) {
  struct Case {
    Bytes cell;
    const char16_t* wanted;
    bool wholeCell, caseSensitive, holds;
  };
  const Case cases[] = {
      {"  abc  ", u"b", false, false, true},
      {"ABC", u"abc", false, false, true},
      {"ABC", u"abc", false, true, false},
      {"xABCx", u"ABC", false, true, true},
      {" abc ", u"abc", true, false, true},  // the cell's blanks are trimmed
      {"abcd", u"abc", true, false, false},
      {"ABC", u"abc", true, false, true},
      {"ABC", u"abc", true, true, false},
      {"", u"", false, false, false},  // an empty string: the next cell that is not blank
      {"a", u"", false, false, true},
      {"   ", u"", true, false, true},  // with whole cells: the next blank cell
      {"a", u"", true, false, false},
      {toBytes(u"ＡＢＣ"), u"ａｂｃ", false, false, true},  // full-width letters fold too
      {toBytes(u"ＡＢＣ"), u"ａｂｃ", false, true, false},
      {toBytes(u"ア"), u"A", false, false, false},  // 0x83 0x41: no "A" in it
      {toBytes(u"ｱｲｳ"), u"ｲ", false, false, true},
      {toBytes(u"山田太郎"), u"田太", false, false, true},
      {"\x87\x90", u"≒", false, true, true},  // the other code of the same character
      {"\x81\xe0", u"≒", true, true, true},
      {"a\\b", u"\\", false, true, true},  // ASCII cells are tested by their bytes
      {" x~ ", u"X~", true, false, true},
      {"a~b", u"A~B", true, true, false},
      {toBytes(u"アb"), u"B", false, false, true},  // ... others by their text
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(platform::toUtf8(platform::toText(c.cell)) + " / " + platform::toUtf8(c.wanted));
    CellTest test(c.wanted, c.wholeCell, c.caseSensitive);
    EXPECT_EQ(test.holds(c.cell), c.holds);
    if (c.holds) {
      EXPECT_TRUE(test.mayHoldAny(c.cell));
    }
  }
}

// Records of random pieces (letters of both cases and widths, the signs beside the letters,
// katakana whose second byte is an ASCII letter, characters with two codes, stray halves,
// blanks) cut into cells at fixed places,
// some of which split a double-byte character: whenever a cell holds the string, the record
// must not be turned away by the test of its bytes.
TEST(CellTest, ARecordTurnedAwayHoldsTheStringInNoCell) {
  const std::vector<Bytes> pieces = {"a",
                                     "A",
                                     "b",
                                     "B",
                                     "x",
                                     "!",
                                     " ",
                                     " ",
                                     "1",
                                     toBytes(u"ア"),
                                     toBytes(u"ャ"),
                                     toBytes(u"Ａ"),
                                     toBytes(u"ａ"),
                                     "\x81\xe0",
                                     "\x87\x90",
                                     toBytes(u"山"),
                                     toBytes(u"ｱ"),
                                     "\x83",
                                     "\xa0",
                                     "z",
                                     "Z",
                                     "{",
                                     "`",
                                     "@",
                                     "[",
                                     "\xe1",
                                     toBytes(u"畭")};
  const std::vector<Text> strings = {u"a",    u"A", u"ab",  u"x!", u"ア", u"ャ", u"ａ", u"Ａ", u"≒",
                                     u"山ア", u"ｱ", u"1 1", u"!",  u"z{", u"`@", u"[Z", u"畭"};
  const int cuts[] = {0, 3, 8, 15, 24, 40};
  std::vector<std::pair<CellTest, Text>> tests;
  for (const Text& wanted : strings)
    for (int options = 0; options < 4; ++options)
      tests.emplace_back(CellTest(wanted, (options & 1) != 0, (options & 2) != 0), wanted);
  std::mt19937 random(7);
  std::uniform_int_distribution<size_t> pick(0, pieces.size() - 1);
  int turnedAway = 0;
  for (int n = 0; n < 400; ++n) {
    Bytes record;
    while (record.size() < 40) record += pieces[pick(random)];
    record.resize(40);
    for (const auto& [test, wanted] : tests) {
      bool held = false;
      for (size_t k = 0; k + 1 < std::size(cuts); ++k)
        held = held || test.holds(std::string_view(record).substr(cuts[k], cuts[k + 1] - cuts[k]));
      bool mayHold = test.mayHoldAny(record);
      if (held) {
        EXPECT_TRUE(mayHold) << platform::toUtf8(platform::toText(record)) << " / "
                             << platform::toUtf8(wanted) << (test.wholeCell() ? " whole" : "")
                             << (test.caseSensitive() ? " case" : "");
      }
      turnedAway += !mayHold;
    }
  }
  EXPECT_GT(turnedAway, 0);
}

// Every place of the string's bytes in a record is a possible start, overlapping ones, the first
// and the last bytes too, wherever they fall in the record.
TEST(CellTest, PossibleStartsAreEveryPlaceOfTheStringsBytes) {
  struct Case {
    const char16_t* wanted;
    bool caseSensitive;
    Bytes record;
    std::vector<size_t> starts;
  };
  const Bytes katakanaA = platform::toBytes(u"ア");
  const Case cases[] = {
      {u"ab", true, "abxab", {0, 3}},
      {u"aa", true, "aaaa", {0, 1, 2}},
      {u"zob!", false, "ZOB!xxxxxxxxxzob!xxxxxxxxxZoB!", {0, 13, 26}},
      {u"zob!", true, "ZOB!xxxxxxxxxzob!xxxxxxxxxZoB!", {13}},
      {u"Q", true, "Q.......Q.......Q", {0, 8, 16}},
      {u"zb", true, "z.bz.bzbz.bz.bz.bz.bzb", {6, 20}},
      {u"ア", true, "xxxxxxxxx" + katakanaA + "xxxxxx" + katakanaA, {9, 17}},
      {u"abcdef", true, "abcde", {}},
      {u"ab", true, "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    std::vector<size_t> starts = {99};
    EXPECT_TRUE(CellTest(c.wanted, false, c.caseSensitive).possibleStarts(c.record, starts));
    EXPECT_EQ(starts, c.starts);
  }
}

// At every place of a record as long as a table's, the string in other cases is let through, and
// bytes that only begin and end like it are turned away.
TEST(CellTest, TheRecordsTestFindsTheStringAtEveryPlace) {
  const CellTest test(u"zob!", false, false);
  for (size_t at = 0; at + 4 <= 254; ++at) {
    SCOPED_TRACE(at);
    Bytes record(254, ' ');
    record.replace(at, 4, "ZoB!");
    EXPECT_TRUE(test.mayHoldAny(record));
    record.replace(at, 4, "ZoX!");
    EXPECT_FALSE(test.mayHoldAny(record));
  }
}

TEST(CellTest, AStringNoCellCanHoldTurnsEveryRecordAway) {
  CellTest test(u"😀", false, true);
  EXPECT_FALSE(test.mayHoldAny("anything at all"));
}

TEST(HitPhrase, NumbersInSignPlaceForm) {
  EXPECT_EQ(hitPhrase(12, 3), u"見つかりました!!ぎょう 12項目 3");
}

// The scan's side of the window: fixed options (or a change after the first record), the
// records shown in order, and a stop after a given number of records.
class RecordingScanHooks : public ScanHooks {
 public:
  SearchOptions first;
  std::optional<SearchOptions> afterFirstRecord;
  int stopAtRecordNo = 0;  // the n-th record read stops the scan; 0: never
  std::vector<long> shown;

  SearchOptions options() override {
    return afterFirstRecord && yields_ > 0 ? *afterFirstRecord : first;
  }
  void showRecord(long record, long) override { shown.push_back(record); }
  bool yieldStopRequested() override { return ++yields_ == stopAtRecordNo; }

 private:
  int yields_ = 0;
};

class StringScan : public StorageTest {
 protected:
  // Records of the three items ID (R 6), 氏名 (L 10) and 点数 (R 20).
  static Bytes row(const Text& id, const Text& name, const Text& score) {
    return fitToItem(toBytes(id), 6, true) + fitToItem(toBytes(name), 10, false) +
           fitToItem(toBytes(score), 20, true);
  }
  void open(const std::vector<Bytes>& rows) {
    writeTable("t", rows);
    ASSERT_FALSE(openTableModel(storage(), u"t.txt", u"T").failed());
  }
  // Four records in which every cell holds "x".
  void openAllX() { open(std::vector<Bytes>(4, row(u"x", u"x", u"x"))); }
  static void cursorAt(long record, int item) {
    storage().currentRecord = record;
    storage().currentItem = item;
  }
  static std::pair<long, int> cursor() { return {storage().currentRecord, storage().currentItem}; }

  SearchRun run;
  RecordingScanHooks hooks;
};

TEST_F(StringScan, TheFirstCellTestedFollowsTheDirectionAndWrapsPastTheEnds) {
  struct Case {
    long record;
    int item;
    bool allItems, backward;
    std::pair<long, int> hit;
  };
  const Case cases[] = {
      {4, 2, true, false, {1, 0}},  // from the last cell: record 1, item 0
      {2, 1, true, false, {2, 2}},
      {1, 0, true, true, {4, 2}},  // backward from the first cell: the last item of the last
      {3, 0, true, true, {2, 2}},
      {4, 2, false, false, {1, 1}},  // one item (1): record by record
      {1, 0, false, true, {4, 1}},
      {5, 2, true, false, {1, 0}},  // from the line after the last record
      {5, 1, true, true, {4, 0}},
  };
  openAllX();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.record << "/" << c.item << (c.backward ? " back" : ""));
    cursorAt(c.record, c.item);
    run = {};
    hooks.first = {.allItems = c.allItems, .backward = c.backward};
    EXPECT_EQ(scanForString(u"x", 1, run, hooks), ScanEnd::kHit);
    EXPECT_EQ(cursor(), c.hit);
  }
}

TEST_F(StringScan, TheStartCellIsTestedLastAndTheRunClosesThereWithOrWithoutAHit) {
  open({row(u"1", u"", u""), row(u"2", u"山田", u""), row(u"3", u"", u""), row(u"4", u"", u"")});
  for (auto [wanted, end] : {std::pair{u"山田", ScanEnd::kHit}, {u"y", ScanEnd::kRoundDone}}) {
    cursorAt(2, 1);
    hooks.shown.clear();
    EXPECT_EQ(scanForString(wanted, 0, run, hooks), end);
    EXPECT_EQ(cursor(), std::make_pair(2L, 1));
    EXPECT_EQ(hooks.shown, (std::vector<long>{2, 3, 4, 1, 2}));
    EXPECT_EQ(run.open, 0);
  }
}

TEST_F(StringScan, AnOpenRunEndsTheNextScanAtItsStartCellWhereverTheCursorIs) {
  open({row(u"1", u"", u""), row(u"2", u"", u"a"), row(u"3", u"", u""), row(u"4", u"", u"")});
  cursorAt(1, 0);
  ASSERT_EQ(scanForString(u"a", 0, run, hooks), ScanEnd::kHit);
  EXPECT_EQ(run.open, 1);
  EXPECT_EQ(run.record, 1);
  cursorAt(3, 1);  // the user moved the cursor between two searches
  hooks.shown.clear();
  EXPECT_EQ(scanForString(u"a", 0, run, hooks), ScanEnd::kRoundDone);
  EXPECT_EQ(cursor(), std::make_pair(1L, 0));
  EXPECT_EQ(hooks.shown, (std::vector<long>{3, 4, 1}));
}

TEST_F(StringScan, OneItemSearchedClosesTheRunAtEveryHit) {
  open({row(u"1", u"a", u""), row(u"2", u"", u""), row(u"3", u"a", u""), row(u"4", u"", u"")});
  hooks.first = {.allItems = false};
  cursorAt(1, 2);
  ASSERT_EQ(scanForString(u"a", 1, run, hooks), ScanEnd::kHit);
  EXPECT_EQ(cursor(), std::make_pair(3L, 1));
  EXPECT_EQ(run.open, 0);
  // The next search starts a new run at the hit and comes back to the hit's record last.
  hooks.shown.clear();
  ASSERT_EQ(scanForString(u"a", 1, run, hooks), ScanEnd::kHit);
  EXPECT_EQ(cursor(), std::make_pair(1L, 1));
  hooks.shown.clear();
  ASSERT_EQ(scanForString(u"a", 1, run, hooks), ScanEnd::kHit);
  EXPECT_EQ(hooks.shown, (std::vector<long>{2, 3}));
}

// A run left open by an earlier search whose start cell is no longer in the table (records
// deleted since) would never end: the scan ends after one whole round all the same.
TEST_F(StringScan, ARunWhoseStartCellLeftTheTableEndsAfterOneRound) {
  struct Case {
    SearchRun open;
    SearchOptions options;
  };
  const Case cases[] = {
      {{1, 9, 0}, {}},
      {{1, 9, 0}, {.backward = true}},
      {{1, 2, 7}, {}},  // an item past the last one
      {{1, 5, 0}, {.allItems = false}},
  };
  openAllX();
  for (const Case& c : cases) {
    cursorAt(3, 1);
    run = c.open;
    hooks = {};
    hooks.first = c.options;
    EXPECT_EQ(scanForString(u"y", 0, run, hooks), ScanEnd::kRoundDone);
    EXPECT_EQ(cursor(), std::make_pair(3L, 1));
    EXPECT_EQ(run.open, 0);
    EXPECT_EQ(hooks.shown.size(), 5u);
  }
}

TEST_F(StringScan, ATableWithoutRecordsEndsAtOnce) {
  open({});
  cursorAt(1, 0);
  run = {1, 3, 0};
  EXPECT_EQ(scanForString(u"", 0, run, hooks), ScanEnd::kRoundDone);
  EXPECT_EQ(cursor(), std::make_pair(1L, 0));
  EXPECT_EQ(run.open, 0);
  EXPECT_TRUE(hooks.shown.empty());
}

TEST_F(StringScan, AStopLeavesTheCursorOnTheRecordBeingReadAndTheRunOpen) {
  openAllX();
  cursorAt(1, 2);
  hooks.stopAtRecordNo = 2;
  EXPECT_EQ(scanForString(u"y", 0, run, hooks), ScanEnd::kStopped);
  EXPECT_EQ(cursor(), std::make_pair(3L, 0));
  EXPECT_EQ(run.open, 1);
}

TEST_F(StringScan, OptionsChangedWhileTheScanYieldsApplyFromTheNextCell) {
  open({row(u"1", u"", u""), row(u"a", u"b", u""), row(u"3", u"", u""), row(u"4", u"", u"")});
  cursorAt(2, 0);
  hooks.afterFirstRecord = SearchOptions{.caseSensitive = true};
  EXPECT_EQ(scanForString(u"B", 0, run, hooks), ScanEnd::kRoundDone);
  // Turned backward after the step off the start cell: the start cell comes next, not last.
  hooks = {};
  cursorAt(2, 0);
  hooks.afterFirstRecord = SearchOptions{.backward = true};
  EXPECT_EQ(scanForString(u"a", 0, run, hooks), ScanEnd::kHit);
  EXPECT_EQ(cursor(), std::make_pair(2L, 0));
  EXPECT_EQ(hooks.shown, (std::vector<long>{2, 2}));
  EXPECT_EQ(run.open, 0);
}

TEST_F(StringScan, TheScanReadsEachRecordIntoWorkSlot1) {
  open({row(u"1", u"", u""), row(u"2", u"a", u"")});
  cursorAt(1, 0);
  ASSERT_EQ(scanForString(u"a", 0, run, hooks), ScanEnd::kHit);
  EXPECT_EQ(storage().recordCache[1], record(row(u"2", u"a", u"")));
}

}  // namespace
}  // namespace zob
