// The replacement's cell replacer and its run over a table, without the window.

#include "search/replacement.h"

#include <utility>
#include <vector>

#include "../storage/storage_test_fixture.h"
#include "storage/record_blocks.h"
#include "storage/record_cache.h"
#include "storage/records.h"
#include "storage/storage_state.h"

namespace zob {
namespace {

using platform::toBytes;

TEST(CellReplacer, ReplacesAsTheOptionsSay) {
  struct Case {
    const char* what;
    Bytes cell;
    const char16_t* search;
    const char16_t* replacement;
    bool caseSensitive, wholeCell, leftAligned;
    Bytes expected;
  };
  const Case cases[] = {
      {"every match, left to right", "abcabc    ", u"abc", u"x", true, false, true, "xx        "},
      {"a right-aligned cell that grows loses its last bytes", "   abc", u"b", u"XYZ", true, false,
       false, "   aXY"},
      {"a shorter right-aligned cell gets its blanks in front", "  abcd", u"bc", u"", true, false,
       false, "    ad"},
      {"the replacement is trimmed", "ab  ", u"b", u" Q ", true, false, true, "aQ  "},
      {"the search text counts as typed, its blanks too", "a b ab", u"b ", u"x", true, false, true,
       "a xab "},
      {"the inserted text is not searched again", "ab    ", u"ab", u"abab", true, false, true,
       "abab  "},
      {"... and is cut at the width", "abab  ", u"ab", u"abab", true, false, true, "ababab"},
      {"case ignored: the text as typed or upper-cased", "xABCx     ", u"abc", u"Q", false, false,
       true, "xQx       "},
      {"case ignored: a mixed-case cell is left alone", "xAbCx     ", u"abc", u"Q", false, false,
       true, "xAbCx     "},
      {"case ignored: upper case only once none as typed is left", "ABCabc", u"abc", u"Q", false,
       false, true, "ABCQ  "},
      {"case counts: upper case is no match", "xABCx", u"abc", u"Q", true, false, true, "xABCx"},
      {"no match starts inside a double-byte character", toBytes(u"アA"), u"A", u"x", true, false,
       true, toBytes(u"アx")},
      {"a cut never keeps half a character", "xyz  ", u"x", u"abcdア", true, false, true, "abcd "},
      {"an empty search text with an empty replacement ends", "ab  ", u"", u"", true, false, true,
       "ab  "},
      {"the whole cell", "abc   ", u"b", u"XYZ", true, true, false, "   XYZ"},
      {"the whole cell, cut", "ab   ", u"b", u"ABCDEFG", true, true, true, "ABCDE"},
      {"the whole cell, cut before a split character", "ab   ", u"b", u"ABCDア", true, true, false,
       "ABCD "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CellReplacer replacer(c.search, c.replacement, c.caseSensitive, c.wholeCell);
    Bytes got = replacer.replaced(c.cell, static_cast<int>(c.cell.size()), c.leftAligned);
    EXPECT_EQ(got, c.expected);
  }
}

// Answers hits from a list (kReplace once the list is used up) and records where they were.
class ScriptedHits : public ReplaceHooks {
 public:
  std::vector<std::pair<long, int>> hits;
  std::vector<HitAnswer> answers;

  HitAnswer hit(RecordBlocks& records) override {
    hits.emplace_back(storage().currentRecord, storage().currentItem);
    records.writeBack();
    // The window may draw the sheet through the work slot; the run must not mind.
    storage().recordCache[1] = Bytes(254, '#') + "\r\n";
    size_t n = hits.size() - 1;
    return n < answers.size() ? answers[n] : HitAnswer::kReplace;
  }
};

class ReplaceRun : public StorageTest {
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
  // `count` records in which every cell holds "x".
  void openAllX(int count) { open(std::vector<Bytes>(count, row(u"x", u"x", u"x"))); }
  static void cursorAt(long record, int item) {
    storage().currentRecord = record;
    storage().currentItem = item;
  }
  static std::pair<long, int> cursor() { return {storage().currentRecord, storage().currentItem}; }
  ReplaceOutcome run(const ReplaceArea& area, bool backward = false) {
    ReplaceOptions options{.searchText = u"x", .replacementText = u"y", .backward = backward};
    auto [record, item] = cursor();
    return replaceInArea(options, area, record, item, hits);
  }
  Bytes data() const { return readHost("t.txt"); }

  ScriptedHits hits;
};

using Visits = std::vector<std::pair<long, int>>;

// The cells in the order they are visited: from the cursor, wrapping past the area's ends, the
// start cell first and not again.
TEST_F(ReplaceRun, VisitsTheAreaFromTheCursorWrappingToItsStart) {
  struct Case {
    const char* what;
    long record;
    int item;
    ReplaceArea area;
    bool backward;
    Visits visits;
  };
  const Case cases[] = {
      {"all items forward",
       2,
       1,
       {1, 3, 0, 2},
       false,
       {{2, 1}, {2, 2}, {3, 0}, {3, 1}, {3, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}}},
      {"all items backward",
       2,
       1,
       {1, 3, 0, 2},
       true,
       {{2, 1}, {2, 0}, {1, 2}, {1, 1}, {1, 0}, {3, 2}, {3, 1}, {3, 0}, {2, 2}}},
      {"one item", 2, 0, {1, 3, 0, 0}, false, {{2, 0}, {3, 0}, {1, 0}}},
      {"one record, all items, from item 2", 1, 2, {1, 1, 0, 2}, false, {{1, 2}, {1, 0}, {1, 1}}},
      {"the line after the last record: one pass forward",
       4,
       1,
       {1, 3, 1, 1},
       false,
       {{1, 1}, {2, 1}, {3, 1}}},
      {"the line after the last record: one pass backward",
       4,
       1,
       {1, 3, 1, 1},
       true,
       {{3, 1}, {2, 1}, {1, 1}}},
      {"records past the table are none of the area", 2, 0, {2, 9, 0, 0}, false, {{2, 0}, {3, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    openAllX(3);
    hits = {};
    hits.answers.assign(20, HitAnswer::kSkip);
    cursorAt(c.record, c.item);
    ReplaceOutcome outcome = run(c.area, c.backward);
    EXPECT_EQ(hits.hits, c.visits);
    EXPECT_FALSE(outcome.cancelled);
    EXPECT_EQ(outcome.replaced, 0);
    EXPECT_EQ(cursor(), std::make_pair(c.record, c.item));
  }
}

// In range mode the window puts the cursor on the range's first cell and starts the run from the
// cell where the cursor stood: the run stops there, or, from outside the range, passes once.
TEST_F(ReplaceRun, AStartCellApartFromTheFirstEndsTheRunThere) {
  struct Case {
    const char* what;
    std::pair<long, int> start;
    Visits visits;
  };
  const ReplaceArea range{2, 3, 1, 2};
  const Case cases[] = {
      {"the range's last cell is left out", {3, 2}, {{2, 1}, {2, 2}, {3, 1}}},
      {"the range's first cell: the whole range", {2, 1}, {{2, 1}, {2, 2}, {3, 1}, {3, 2}}},
      {"a cell outside: the whole range", {1, 0}, {{2, 1}, {2, 2}, {3, 1}, {3, 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    openAllX(4);
    hits = {};
    hits.answers.assign(20, HitAnswer::kSkip);
    cursorAt(range.firstRecord, range.firstItem);
    ReplaceOptions options{.searchText = u"x", .replacementText = u"y"};
    replaceInArea(options, range, c.start.first, c.start.second, hits);
    EXPECT_EQ(hits.hits, c.visits);
    EXPECT_EQ(cursor(), c.start);
  }
}

TEST_F(ReplaceRun, ReplacedCellsAreWrittenAndCountedAndACancelEndsAtTheHit) {
  openAllX(3);
  cursorAt(1, 1);
  hits.answers = {HitAnswer::kReplace, HitAnswer::kSkip, HitAnswer::kReplace, HitAnswer::kCancel};
  ReplaceOutcome outcome = run({1, 3, 0, 2});
  EXPECT_TRUE(outcome.cancelled);
  EXPECT_EQ(outcome.replaced, 2);
  EXPECT_EQ(cursor(), std::make_pair(2L, 1));
  const Bytes x = row(u"x", u"x", u"x");
  EXPECT_EQ(data(), record(row(u"x", u"y", u"x")) + record(row(u"y", u"x", u"x")) + record(x));
}

// The run ends in the record it started in, on the cell before the start cell; what it replaced
// there last reaches the file too, whether it asked or not. A continuous run asks nothing.
TEST_F(ReplaceRun, TheLastRecordOfARunIsWrittenBackAskedOrNot) {
  for (bool continuous : {false, true}) {
    SCOPED_TRACE(continuous);
    openAllX(1);
    hits.hits.clear();
    cursorAt(1, 1);
    ReplaceOptions options{.searchText = u"x", .replacementText = u"y", .continuous = continuous};
    ReplaceOutcome outcome = replaceInArea(options, {1, 1, 0, 2}, 1, 1, hits);
    EXPECT_EQ(outcome.replaced, 3);
    EXPECT_EQ(hits.hits.size(), continuous ? 0u : 3u);
    EXPECT_EQ(data(), record(row(u"y", u"y", u"y")));
  }
}

// A run that asks nothing replaces the cells that a run answering every hit with "replace" does,
// from the same cursor and start cell, over batches of records too.
TEST_F(ReplaceRun, ARunThatAsksNothingReplacesWhatARunAnsweringReplaceWould) {
  struct Case {
    const char* what;
    int records;
    ReplaceArea area;
    std::pair<long, int> cursor;
    std::pair<long, int> start;
    bool backward;
  };
  const Case cases[] = {
      {"the whole table forward", 3, {1, 3, 0, 2}, {2, 1}, {2, 1}, false},
      {"the whole table backward", 3, {1, 3, 0, 2}, {2, 1}, {2, 1}, true},
      {"a range up to the cell before its start", 4, {2, 3, 1, 2}, {2, 1}, {3, 2}, false},
      {"a range backward down to the cell after its start", 4, {2, 3, 1, 2}, {3, 2}, {2, 2}, true},
      {"a start outside the range: one pass", 4, {2, 3, 1, 2}, {2, 1}, {1, 0}, false},
      {"records past the table", 3, {2, 9, 0, 0}, {2, 0}, {2, 0}, false},
      {"a range over several batches, wrapping",
       40001,
       {1, 40001, 1, 2},
       {30000, 2},
       {9999, 1},
       false},
      {"several batches backward, wrapping", 40001, {1, 40001, 1, 2}, {9999, 1}, {30000, 2}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bytes asked;
    long replaced[2] = {};
    for (bool continuous : {false, true}) {
      openAllX(c.records);
      hits = {};
      cursorAt(c.cursor.first, c.cursor.second);
      ReplaceOptions options{.searchText = u"x",
                             .replacementText = u"y",
                             .backward = c.backward,
                             .continuous = continuous};
      replaced[continuous] =
          replaceInArea(options, c.area, c.start.first, c.start.second, hits).replaced;
      EXPECT_EQ(cursor(), c.start);
      if (!continuous) asked = data();
    }
    EXPECT_EQ(replaced[1], replaced[0]);
    EXPECT_TRUE(data() == asked) << "the tables differ";
  }
}

// A table without records, or a range that lies past its end, has no cell to visit: nothing is
// asked and nothing is written (a record read past the end would come back as zero bytes).
TEST_F(ReplaceRun, AnAreaWithoutCellsEndsAtOnceAndWritesNothing) {
  open({});
  cursorAt(1, 0);
  EXPECT_FALSE(run({1, 0, 0, 2}).cancelled);
  EXPECT_TRUE(hits.hits.empty());
  EXPECT_EQ(data(), "");
  openAllX(2);
  cursorAt(1, 0);
  run({5, 7, 0, 2});
  EXPECT_TRUE(hits.hits.empty());
  EXPECT_EQ(data().size(), 2u * 256);
}

// Records other than the one with the hit keep their bytes, also where the window drew through
// the work slot while it asked, and every record left is written back as it was.
// The search text is found in the cell that holds all of it, at either end of the cell too, and
// never where its bytes run from one cell into the next.
TEST_F(ReplaceRun, AHitLiesWhollyInOneCell) {
  open({row(u"1", u"xxxxxxxxxa", u"bxxxxxxxxxxxxxxxxxxx"),  // a|b between name and score
        row(u"2a", u"bx", u"x"),                            // a|b between ID and name
        row(u"3", u"x", u"xxxxxxxxxxxxxxxxxxab"),           // at the end of the record's last cell
        row(u"ab", u"ab", u"x")});  // at the end of one, the start of the next
  hits.answers.assign(20, HitAnswer::kSkip);
  cursorAt(1, 0);
  ReplaceOptions options{.searchText = u"ab", .replacementText = u"y"};
  replaceInArea(options, {1, 4, 0, 2}, 1, 0, hits);
  EXPECT_EQ(hits.hits, (Visits{{3, 2}, {4, 0}, {4, 1}}));
}

TEST_F(ReplaceRun, OnlyTheHitCellChangesAndTheRestOfItsRecordKeepsItsPlace) {
  open({row(u"1", u"a", u"b"), row(u"2", u"x", u"c"), row(u"3", u"d", u"e")});
  Bytes before = data();
  cursorAt(1, 1);
  ReplaceOutcome outcome = run({1, 3, 1, 1});
  EXPECT_EQ(outcome.replaced, 1);
  Bytes expected = before;
  expected.replace(256 + 6, 10, fitToItem("y", 10, false));
  EXPECT_EQ(data(), expected);
}

}  // namespace
}  // namespace zob
