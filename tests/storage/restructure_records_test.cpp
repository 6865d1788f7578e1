/*
 * Runs the jobs that insert, delete and erase records and checks the data file byte for byte
 * afterwards. Expected files are built from lists of record numbers, which makes a lost, doubled
 * or misplaced record visible. Besides the file, the tests follow what the user would notice: the
 * cursor, the loaded page, titles and announcements. Each case opens a fresh table and sets the
 * cursor after that, just before the job that depends on it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "restructure_test_fixture.h"
#include "storage/records.h"
#include "storage/storage_state.h"

namespace zob {
namespace {

using RecordList = std::vector<Bytes>;

// RecordList "R<n>" in the given order; 0 stands for a blank record.
RecordList recordsInOrder(const std::vector<long>& order) {
  RecordList data;
  for (long n : order) data.push_back(n == 0 ? Bytes() : "R" + std::to_string(n));
  return data;
}

class RecordJobs : public RestructureTest {};

TEST_F(RecordJobs, InsertRecordsPutsBlankRecordsInFrontOfTheCursor) {
  struct Case {
    const char* what;
    long cursor;
    // The count may be fractional: 2.7 inserts two records, yet the announcement repeats the
    // number as it was given.
    double count;
    std::vector<long> order;
    Text announced;
  };
  const Case cases[] = {
      {"three at record 5",
       5,
       3,
       {1, 2, 3, 4, 0, 0, 0, 5, 6, 7, 8, 9, 10},
       u" 3業挿入されました。"},
      {"on the line past the end",
       11,
       2,
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 0},
       u" 2業挿入されました。"},
      {"the whole part of 2.7",
       1,
       2.7,
       {0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
       u" 2.7業挿入されました。"},
      {"none", 3, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, u" 0業挿入されました。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    openTable(numberedRecords(10));
    std::string layout = itemFile();
    // The job takes its position from the cursor and not from an argument. Cursor 11 in a table of
    // 10 appends the new records.
    openedTable().currentRecord = c.cursor;
    RecordingHooks h;
    EXPECT_EQ(insertRecords(openedTable(), c.count, h), JobEnd::kCompleted);
    EXPECT_EQ(dataFile(), dataFileOf(recordsInOrder(c.order)));
    EXPECT_EQ(itemFile(), layout);
    EXPECT_EQ(h.titles, std::vector<Text>{u"行挿入中"});
    EXPECT_EQ(h.announced, std::vector<Text>{c.announced});
    // The cursor keeps its number and so ends up on the first inserted blank: at 5, the old record
    // 5 has become record 8.
    EXPECT_EQ(openedTable().currentRecord, c.cursor);
    EXPECT_EQ(recordCount(openedTable(), kTableFile),
              static_cast<long>(c.order.size()));  // #1 reopened
    RecordList after = recordsInOrder(c.order);    // the page is loaded around the cursor
    // The cache slot of the cursor must hold the new contents. With three records inserted at 5
    // that is a blank one, with none inserted at 3 it is still R3.
    EXPECT_EQ(recordData(openedTable().recordCache[currentSlot(openedTable())]),
              recordData(c.cursor <= static_cast<long>(after.size()) ? after[c.cursor - 1] : ""));
    expectOnlyTheTable();
  }
}

TEST_F(RecordJobs, DeleteRecordsKeepsTheOthersAndTheCursorInTheTable) {
  struct Case {
    const char* what;
    long records, cursor, from, to;
    std::vector<long> order;
    // A cursor beyond the remaining records moves back to the last of them, from 10 to 7 when 8 ..
    // 10 go. An emptied table still has its cursor on 1, the line past its end.
    long cursorAfter;
  };
  const Case cases[] = {
      {"bounds in reverse", 10, 1, 4, 2, {1, 5, 6, 7, 8, 9, 10}, 1},
      {"every record", 5, 3, 1, 5, {}, 1},
      {"the last three, cursor on the last", 10, 10, 8, 10, {1, 2, 3, 4, 5, 6, 7}, 7},
      {"cursor on the line past the end", 4, 5, 1, 1, {2, 3, 4}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    openTable(numberedRecords(c.records));
    openedTable().currentRecord = c.cursor;
    RecordingHooks h;
    EXPECT_EQ(deleteRecords(openedTable(), c.from, c.to, h), JobEnd::kCompleted);
    EXPECT_EQ(dataFile(), dataFileOf(recordsInOrder(c.order)));
    // The job passes the block to the clip hook exactly once, with the bounds sorted and the full
    // range of items, 0 .. 2 in the default layout.
    EXPECT_EQ(
        h.clips,
        (std::vector<std::vector<long>>{{std::min(c.from, c.to), std::max(c.from, c.to), 0, 2}}));
    EXPECT_EQ(h.titles, std::vector<Text>{u"記録削除中"});
    EXPECT_TRUE(h.announced.empty());
    EXPECT_EQ(openedTable().currentRecord, c.cursorAfter);
    // When the cursor is pulled back, the top of the page has to follow, or the page would begin
    // below the cursor.
    EXPECT_LE(openedTable().pageTop, openedTable().currentRecord);
    expectOnlyTheTable();
  }
}

// Bytes after the last whole record are no record: every record job leaves them behind the
// records as they were.
TEST_F(RecordJobs, AShortTailAfterTheRecordsIsKept) {
  const std::string tail = "    21SHORTREC";
  struct Case {
    const char* what;
    std::function<JobEnd()> job;
    // An empty order does not mean an empty table. It marks the erase case, where only the tail is
    // compared.
    std::vector<long> order;
  };
  const std::vector<Case> cases = {
      {"delete", [this] { return deleteRecords(openedTable(), 1, 1, hooks); }, {2, 3}},
      {"insert", [this] { return insertRecords(openedTable(), 1, hooks); }, {0, 1, 2, 3}},
      {"erase", [this] { return eraseRange(openedTable(), 1, 3, 1, 2, hooks); }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    writeHost("d/Kt.txt", definitionBytes(layoutLines(threeItems())));
    writeHost("d/t.txt", dataFileOf(numberedRecords(3)));
    ASSERT_FALSE(openTableModel(openedTable(), u"\\d\\t.txt", u"T").failed());
    // No table opens with a tail; another program, which the mark does not stop, adds it later.
    writeHost("d/t.txt", dataFileOf(numberedRecords(3)) + tail);
    // The insert case needs this, as it puts its blank record in front of the cursor and expects
    // it first.
    openedTable().currentRecord = 1;
    EXPECT_EQ(c.job(), JobEnd::kCompleted);
    const std::string data = dataFile();
    EXPECT_EQ(data.substr(data.size() - tail.size()), tail);
    if (!c.order.empty()) {
      EXPECT_EQ(data, dataFileOf(recordsInOrder(c.order)) + tail);
    }
  }
}

// Items ID 1 .. 6, 氏名 7 .. 16, 点数 17 .. 36; each record also holds bytes after its last item.
TEST_F(RecordJobs, EraseRangeBlanksExactlyTheBlock) {
  // Four double-byte characters and "ab" make the 10 bytes of the second item. "TAIL" stands at
  // bytes 37 .. 40, behind the last item at 36, and must survive each erase.
  Bytes full = "IDIDID" + platform::toBytes(u"氏名氏名ab") + std::string(20, '9') + "TAIL";
  // The 30 blanks are items 1 and 2 together, 10 + 20 bytes. The record keeps its place and
  // length, since erasing removes nothing.
  Bytes idOnly = "IDIDID" + std::string(30, ' ') + "TAIL";
  struct Case {
    const char* what;
    long fromRec, toRec;
    int fromItem, toItem;
    RecordList expected;
  };
  // The first case gives both pairs of bounds in reverse. The last asks for records 6 .. 8 of six:
  // record 6 is blanked and the file does not grow.
  const Case cases[] = {
      {"items 1 .. 2 of records 3 .. 5", 5, 3, 2, 1, {full, full, idOnly, idOnly, idOnly, full}},
      {"item 0 of record 1", 1, 1, 0, 0, {"      " + full.substr(6), full, full, full, full, full}},
      {"a block reaching past the end", 6, 8, 1, 2, {full, full, full, full, full, idOnly}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    openTable(RecordList(6, full));
    RecordingHooks h;
    EXPECT_EQ(eraseRange(openedTable(), c.fromRec, c.toRec, c.fromItem, c.toItem, h),
              JobEnd::kCompleted);
    EXPECT_EQ(dataFile(), dataFileOf(c.expected));
    EXPECT_EQ(h.clips.size(), 1u);
    EXPECT_EQ(h.titles, std::vector<Text>{u"消去中"});
    expectOnlyTheTable();
  }
}

}  // namespace
}  // namespace zob
