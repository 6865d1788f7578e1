// The item width change's two rules for moving a record to other widths, and its two jobs on
// the table's files: Confirm re-lays every record from the start widths, Restore brings back the
// widths the table was read with.

#include "design/item_width_change.h"

#include <filesystem>

#include "../storage/restructure_test_fixture.h"
#include "../storage/storage_test_fixture.h"
#include "platform/text/text.h"
#include "storage/records.h"
#include "support/file_size_limit.h"

namespace zob {
namespace {

// Items A "L" 4 and B "R" 4 as the open table's layout, widths from `a` and `b`.
ItemWidths widthsOf(int a, int b) {
  ItemWidths w{};
  w[0] = a;
  w[1] = b;
  return w;
}

class WidthRules : public OnTheProgram<RestructureTest> {
 protected:
  void SetUp() override {
    OnTheProgram::SetUp();
    StorageState& st = storage();
    st.itemCount = 1;
    st.itemAlign[0] = u"L";
    st.itemAlign[1] = u"R";
  }
};

TEST_F(WidthRules, ReLayKeepsTheBytesOfEachCellAndReFitTrimsThem) {
  const Bytes kanji = platform::toBytes(u"山");  // two bytes
  struct Case {
    const char* what;
    Bytes record;
    ItemWidths from, to;
    Bytes relaid, refitted;
  };
  const Case cases[] = {
      {"widening puts the blanks after an L cell, before an R cell", "ab  " + Bytes("  cd"),
       widthsOf(4, 4), widthsOf(5, 6), "ab   " + Bytes("    cd"), "ab   " + Bytes("    cd")},
      {"narrowing keeps an L cell's first bytes and an R cell's last", "abcd" + Bytes("wxyz"),
       widthsOf(4, 4), widthsOf(2, 3), "ab" + Bytes("xyz"), "ab" + Bytes("xyz")},
      {"blanks inside the old width move with the text, or are trimmed away",
       "  ab" + Bytes("cd  "), widthsOf(4, 4), widthsOf(4, 4), "  ab" + Bytes("cd  "),
       "ab  " + Bytes("  cd")},
      {"a cut through a double-byte character takes it whole, a blank in its place",
       "a" + kanji + "b" + Bytes("x") + kanji + "y", widthsOf(4, 4), widthsOf(2, 2),
       "a " + Bytes(" y"), "a " + Bytes(" y")},
      {"no change still makes the bytes after the last item blanks", "abcdwxyzTAIL", widthsOf(4, 4),
       widthsOf(4, 4), "abcdwxyz", "abcdwxyz"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bytes out;
    relayRecord(record(c.record), c.from, c.to, out);
    EXPECT_EQ(out, recordData(c.relaid));
    refitRecord(record(c.record), c.from, c.to, out);
    EXPECT_EQ(out, recordData(c.refitted));
  }
}

// A table of items ID "R" 6, 氏名 "L" 10 and 点数 "R" 20 (the restructuring jobs' own).
class WidthJobs : public OnTheProgram<RestructureTest> {
 protected:
  static Bytes row(const Bytes& id, const Bytes& name, const Bytes& score) {
    return fitToItem(id, 6, true) + fitToItem(name, 10, false) + fitToItem(score, 20, true);
  }
  std::string layoutFile(int id, int name, int score) const {
    return definitionBytes(
        layoutLines({{u"ID", u"R", id}, {u"氏名", u"L", name}, {u"点数", u"R", score}}));
  }
  void setWidths(int id, int name, int score) {
    StorageState& st = storage();
    st.itemWidth[0] = id;
    st.itemWidth[1] = name;
    st.itemWidth[2] = score;
  }
  ItemWidths startWidths() const { return storage().itemWidthLoaded; }
};

TEST_F(WidthJobs, ConfirmReLaysEveryRecordAndWritesTheDefinitionFileWithIt) {
  openTable({row("1", "abcdefghij", "99"), row("22", "xy", "12345")});
  setWidths(4, 8, 22);
  confirmItemWidths(startWidths(), hooks);
  EXPECT_EQ(dataFile(), record("   1abcdefgh" + fitToItem("99", 22, true)) +
                            record("  22xy      " + fitToItem("12345", 22, true)));
  EXPECT_EQ(itemFile(), layoutFile(4, 8, 22));
  expectOnlyTheTable();
  EXPECT_EQ(hooks.titles, std::vector<Text>{kWidthRewriteTitle});
  EXPECT_EQ(storage().itemWidthLoaded[1], 10) << "Confirm leaves the loaded widths";
}

TEST_F(WidthJobs, ConfirmShowsItsProgressAtEachTenthPerCentRoundedHalfToEven) {
  using Labels = std::vector<std::pair<long, Text>>;
  struct Case {
    long records;
    Labels labels;
  };
  const Case cases[] = {
      {5,
       {{1, u" 20%完了"}, {2, u" 40%完了"}, {3, u" 60%完了"}, {4, u" 80%完了"}, {5, u" 100%完了"}}},
      {3, {{3, u" 100%完了"}}},
      {8, {{4, u" 50%完了"}, {8, u" 100%完了"}}},
      {0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.records);
    openTable(numberedRecords(c.records));
    hooks = RecordingHooks{};
    hooks.stopAtYield = 1;  // a stop asked for is not heard: the rewrite cannot be stopped
    confirmItemWidths(startWidths(), hooks);
    EXPECT_EQ(hooks.labels, c.labels);
    EXPECT_EQ(hooks.yields, c.records);
    EXPECT_EQ(dataFile(), dataFileOf(numberedRecords(c.records)));
    EXPECT_EQ(itemFile(), layoutFile(6, 10, 20));
  }
}

TEST_F(WidthJobs, ConfirmThatCannotWriteLeavesTheTableAndNoWorkFile) {
  openTable({row("1", "abc", "9")});
  const std::string data = dataFile(), items = itemFile();
  setWidths(6, 4, 20);
  {
    const zob_test::FileSizeLimit full(100);  // the work files cannot be written whole
    EXPECT_THROW(confirmItemWidths(startWidths(), hooks), platform::RuntimeError);
  }
  EXPECT_EQ(dataFile(), data);
  EXPECT_EQ(itemFile(), items);
  EXPECT_EQ(hostNames("d"), (std::vector<std::string>{"Kt.txt", "t.txt"}));
  EXPECT_EQ(recordCount(storage(), kTableFile), 1);
}

TEST_F(WidthJobs, RestoreReLaysTheStartAndReFitsToTheLoadedWidths) {
  // On disk the name is 12 wide since an earlier Confirm; the table was read with 10.
  openTable({row("1", "  ab", "9")});
  const ItemWidths onDisk = widthsOf(6, 12);
  const Bytes stored =
      fitToItem("1", 6, true) + fitToItem("  ab", 12, false) + fitToItem("9", 20, true);
  writeHost("d/t.txt", record(stored));
  setWidths(6, 13, 20);  // the preview, one byte wider again
  ItemWidths start = onDisk;
  start[2] = 20;
  EXPECT_TRUE(restoreItemWidths(start));
  EXPECT_EQ(dataFile(), record(row("1", "ab", "9")));
  EXPECT_EQ(itemFile(), layoutFile(6, 10, 20));
  expectOnlyTheTable();
}

TEST_F(WidthJobs, RestoreWritesNothingWhenTheFilesAndThePreviewHaveTheLoadedWidths) {
  openTable({row("1", "  ab", "9")});
  const std::string data = dataFile(), items = itemFile();
  EXPECT_FALSE(restoreItemWidths(startWidths()));
  EXPECT_EQ(dataFile(), data);
  EXPECT_EQ(itemFile(), items);
  expectOnlyTheTable();
}

}  // namespace
}  // namespace zob
