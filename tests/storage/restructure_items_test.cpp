/*
 * Runs the jobs that insert, delete and move items, and the one that moves records, on table files
 * written for each case. A test opens a table, calls one job, then compares the bytes of the data
 * file with records assembled independently of the job. Item jobs must also leave a matching
 * definition file and matching item arrays in the opened table, which expectLayout checks
 * together. Opening a table rewrites both files, so the snapshots that prove a refusal changed
 * nothing are taken after it and before the job.
 */
#include <gtest/gtest.h>

#include <functional>

#include "restructure_test_fixture.h"
#include "storage/item_restructure.h"
#include "storage/record_moves.h"
#include "storage/records.h"
#include "storage/storage_state.h"

namespace zob {
namespace {

using RecordList = std::vector<Bytes>;

// 254 data bytes that differ at every position, so that any shift shows.
Bytes patternData(int seed) {
  Bytes data;
  // The characters run from '!' to 'z' and are never blank, so blanks that a job adds cannot be
  // mistaken for data. Each seed starts one character later, which also makes neighbouring records
  // differ at every byte.
  for (int j = 0; j < kRecordDataBytes; ++j) data += static_cast<char>('!' + (seed + j) % 90);
  return data;
}

RecordList patternRecords(int count) {
  RecordList data;
  for (int r = 1; r <= count; ++r) data.push_back(patternData(r));
  return data;
}

// Bytes from .. to (1-based, inclusive) of a record's data.
Bytes bytesOf(const Bytes& data, int from, int to) {
  return data.substr(from - 1, to - from + 1);
}

class ItemJobs : public RestructureTest {
 protected:
  // Checks a layout in the definition file and in the opened table, so a job that rewrites the
  // file without refreshing the table fails here.
  void expectLayout(const std::vector<ItemDef>& items) {
    EXPECT_EQ(itemFile(), definitionBytes(layoutLines(items)));
    const OpenTable& st = openedTable();
    // itemCount holds the index of the last item, not the number of items: five items give 4. The
    // ASSERT leaves only this helper, before the loop can index past the expected items; the
    // calling test goes on.
    ASSERT_EQ(st.itemCount, static_cast<int>(items.size()) - 1);
    // Starts are 1-based and follow from the widths before them: widths 10, 1, 1, 20, 5 give
    // starts 1, 11, 12, 13, 33.
    int start = 1;
    for (int i = 0; i <= st.itemCount; ++i) {
      EXPECT_EQ(st.itemName[i], items[i].name);
      EXPECT_EQ(st.itemWidth[i], items[i].width);
      EXPECT_EQ(st.itemWidthLoaded[i], items[i].width);
      EXPECT_EQ(st.itemStart[i], start);
      start += items[i].width;
    }
  }
};

TEST_F(ItemJobs, InsertItemsShiftsEveryRecordAndAddsNamedItems) {
  openTable(patternRecords(3), {{u"A", u"L", 10}, {u"B", u"R", 20}, {u"C", u"L", 5}});
  EXPECT_EQ(insertItems(openedTable(), 2, 1, hooks), JobEnd::kCompleted);
  // The two new one-byte items take bytes 11 and 12, and old bytes 11 .. 252 follow them. That is
  // 10 + 2 + 242 = 254 bytes, so old bytes 253 and 254 fall off the end of the record.
  RecordList expected;
  for (int r = 1; r <= 3; ++r)
    expected.push_back(bytesOf(patternData(r), 1, 10) + "  " + bytesOf(patternData(r), 11, 252));
  EXPECT_EQ(dataFile(), dataFileOf(expected));
  expectLayout({{u"A", u"L", 10},
                {u"1追加項目", u"L", 1},
                {u"2追加項目", u"L", 1},
                {u"B", u"R", 20},
                {u"C", u"L", 5}});
  EXPECT_TRUE(hooks.messages.empty());
  expectOnlyTheTable();
}

TEST_F(ItemJobs, InsertItemsStopsAtByte253) {
  struct Case {
    const char* what;
    int lastWidth;  // items 0 (200 bytes) and 1 end at byte 200 + lastWidth
    JobEnd end;
  };
  // The two cases sit on either side of the limit: 200 + 52 = 252 still takes one more byte, 200 +
  // 53 = 253 does not.
  const Case cases[] = {{"items end at 253", 53, JobEnd::kRefused},
                        {"items end at 252", 52, JobEnd::kCompleted}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    openTable(patternRecords(2), {{u"A", u"L", 200}, {u"B", u"L", c.lastWidth}});
    std::string data = dataFile(), items = itemFile();
    // Hooks made afresh for each case keep one case's messages out of the next one's comparison.
    RecordingHooks h;
    EXPECT_EQ(insertItems(openedTable(), 1, 1, h), c.end);
    if (c.end == JobEnd::kRefused) {
      EXPECT_EQ(h.messages,
                (std::vector<std::pair<Text, Text>>{
                    {u"項目幅の合計が 256を越えるためこれ以上指定の項目を挿入できません",
                     u"項目挿入不可能"}}));
      EXPECT_EQ(dataFile(), data);
      EXPECT_EQ(itemFile(), items);
    } else {
      // Index 2 is now the last, so the table has three items.
      EXPECT_EQ(openedTable().itemCount, 2);
    }
    expectOnlyTheTable();
  }
}

TEST_F(ItemJobs, DeleteItemsCutsTheBlockOutOfEveryRecord) {
  // These widths put the items at bytes 1 .. 10, 11 .. 15, 16 .. 22 and 23 .. 30, from which the
  // cut ranges below follow. Items 1 .. 2 are bytes 11 .. 22, and bounds given in reverse mean the
  // same block.
  const std::vector<ItemDef> four{
      {u"A", u"L", 10}, {u"B", u"R", 5}, {u"C", u"L", 7}, {u"D", u"R", 8}};
  struct Case {
    const char* what;
    int from, to;
    int cursorItem;
    int cutFrom, cutTo;  // bytes removed from each record
    std::vector<ItemDef> items;
    // A cursor whose item number no longer exists drops to the last item left, here from 3 to 1.
    // Where the number still exists it stays, even though it now names another item.
    int cursorAfter;
  };
  const Case cases[] = {
      {"items 2 .. 1", 2, 1, 0, 11, 22, {four[0], four[3]}, 0},
      {"the ID item", 0, 0, 1, 1, 10, {four[1], four[2], four[3]}, 1},
      {"the last two with the cursor on the last", 2, 3, 3, 16, 30, {four[0], four[1]}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    openTable(patternRecords(3), four);
    openedTable().currentItem = c.cursorItem;
    RecordingHooks h;
    EXPECT_EQ(deleteItems(openedTable(), c.from, c.to, h), JobEnd::kCompleted);
    RecordList expected;
    for (int r = 1; r <= 3; ++r) {
      Bytes d = patternData(r);
      // Everything behind the cut moves left, including bytes past the last item, and blanks fill
      // the end. Cutting 16 .. 30 keeps 239 bytes and adds 15 blanks.
      Bytes kept = d.substr(0, c.cutFrom - 1) + d.substr(c.cutTo);
      expected.push_back(kept + Bytes(kRecordDataBytes - kept.size(), ' '));
    }
    EXPECT_EQ(dataFile(), dataFileOf(expected));
    expectLayout(c.items);
    EXPECT_EQ(openedTable().currentItem, c.cursorAfter);
    expectOnlyTheTable();
  }
}

TEST_F(ItemJobs, DeletingEveryItemIsRefused) {
  openTable(patternRecords(2));
  std::string data = dataFile(), items = itemFile();
  // Bounds 2 and 0 cover all three default items in reverse order, so the refusal has to work on
  // the sorted range.
  EXPECT_EQ(deleteItems(openedTable(), 2, 0, hooks), JobEnd::kRefused);
  EXPECT_EQ(hooks.messages, (std::vector<std::pair<Text, Text>>{
                                {u"全部の項目を削除することはできません", u"項目削除不可能"}}));
  EXPECT_EQ(dataFile(), data);
  EXPECT_EQ(itemFile(), items);
  EXPECT_EQ(openedTable().itemCount, 2);
  expectOnlyTheTable();
}

// Items A .. E of widths 1 .. 5 hold their letter; the bytes after them are not blanks.
TEST_F(ItemJobs, MoveItemsReordersCellsAndLayout) {
  const std::vector<ItemDef> five{
      {u"A", u"L", 1}, {u"B", u"R", 2}, {u"C", u"L", 3}, {u"D", u"R", 4}, {u"E", u"L", 5}};
  const Bytes cells[] = {"a", "bb", "ccc", "dddd", "eeeee"};
  // The 20 '#' lie behind the last item at byte 15. They are missing from the expected records: a
  // move rebuilds a record from its items alone, whereas insert and delete carry such bytes along.
  Bytes data = "abbcccddddeeeee" + Bytes(20, '#');
  struct Case {
    const char* what;
    // dest is an item number in the layout before the move. Moving 0 .. 1 in front of 4 therefore
    // gives C D A B E.
    int from, to, dest;
    std::vector<int> order;
    Text announced;
  };
  const Case cases[] = {
      {"block 3 .. 4 in front of 1", 3, 4, 1, {0, 3, 4, 1, 2}, u" 2項目移動完了。"},
      {"block 1 .. 0 in front of 4", 1, 0, 4, {2, 3, 0, 1, 4}, u" 2項目移動完了。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    openTable(RecordList(3, data), five);
    RecordingHooks h;
    EXPECT_EQ(moveItems(openedTable(), c.from, c.to, c.dest, h), JobEnd::kCompleted);
    Bytes moved;
    std::vector<ItemDef> items;
    for (int k : c.order) moved += cells[k], items.push_back(five[k]);
    EXPECT_EQ(dataFile(), dataFileOf(RecordList(3, moved)));  // blanks after the last item
    expectLayout(items);
    EXPECT_EQ(h.titles, std::vector<Text>{u"項目移動中"});
    EXPECT_EQ(h.announced, std::vector<Text>{c.announced});
    EXPECT_EQ(h.pauses, std::vector<double>{1.5});
    expectOnlyTheTable();
  }
  // The table of the last case is still open here, with its moved layout; the refusal depends only
  // on the positions 1 .. 3 and 2.
  std::string before = dataFile();
  EXPECT_EQ(moveItems(openedTable(), 1, 3, 2, hooks),
            JobEnd::kRefused);  // a destination inside the block
  EXPECT_EQ(dataFile(), before);
}

// Bytes after the last whole record are laid out anew with the records, as one more record: the
// cells of a record cut short move with their items instead of being lost.
TEST_F(ItemJobs, AShortTailBecomesARecordInTheNewLayout) {
  const std::vector<ItemDef> three{{u"A", u"L", 2}, {u"B", u"L", 3}, {u"C", u"L", 4}};
  const Bytes full = "aabbbcccc";
  const std::string tail = "xxyyyz";
  struct Case {
    const char* what;
    // The job is held as a function because it has to run after the loop has opened the table and
    // added the tail.
    std::function<JobEnd()> job;
    // The tail "xxyyyz" fills A and B but only one byte of C. Moving C to the front must first pad
    // it to its width of 4, which gives "z   " and then "xxyyy".
    Bytes record, tailRecord;  // each record's data after the job, the tail's
  };
  const std::vector<Case> cases = {
      {"insert", [this] { return insertItems(openedTable(), 1, 1, hooks); }, "aa bbbcccc",
       "xx yyyz"},
      {"delete", [this] { return deleteItems(openedTable(), 1, 1, hooks); }, "aacccc", "xxz"},
      {"move", [this] { return moveItems(openedTable(), 2, 2, 0, hooks); }, "ccccaabbb",
       "z   xxyyy"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    writeHost("d/Kt.txt", definitionBytes(layoutLines(three)));
    writeHost("d/t.txt", dataFileOf({full, full}));
    ASSERT_FALSE(openTableModel(openedTable(), u"\\d\\t.txt", u"T").failed());
    // No table opens with a tail; another program, which the mark does not stop, adds it later.
    writeHost("d/t.txt", dataFileOf({full, full}) + tail);
    EXPECT_EQ(c.job(), JobEnd::kCompleted);
    EXPECT_EQ(dataFile(), dataFileOf({c.record, c.record, c.tailRecord}));
  }
}

TEST_F(ItemJobs, MoveRecordsPutsTheBlockInFrontOfTheDestination) {
  struct Case {
    const char* what;
    // dest is a record number before the move, and one past the last record means the end: 11 in a
    // table of 10.
    long from, to, dest;
    std::vector<long> order;
  };
  const Case cases[] = {
      {"downwards", 2, 3, 8, {1, 4, 5, 6, 7, 2, 3, 8, 9, 10}},
      {"upwards", 7, 9, 2, {1, 7, 8, 9, 2, 3, 4, 5, 6, 10}},
      {"bounds in reverse", 9, 7, 2, {1, 7, 8, 9, 2, 3, 4, 5, 6, 10}},
      {"to the end", 2, 3, 11, {1, 4, 5, 6, 7, 8, 9, 10, 2, 3}},
      {"to the start", 10, 10, 1, {10, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    openTable(numberedRecords(10));
    std::string items = itemFile();
    RecordingHooks h;
    EXPECT_EQ(moveRecords(openedTable(), c.from, c.to, c.dest, h), JobEnd::kCompleted);
    RecordList expected;
    for (long n : c.order) expected.push_back("R" + std::to_string(n));
    EXPECT_EQ(dataFile(), dataFileOf(expected));
    EXPECT_EQ(itemFile(), items);
    EXPECT_EQ(h.titles, std::vector<Text>{u"記録移動中"});
    // The hooks store a label with the number of the yield that follows it, so 10 means that the
    // final label came after nine yields, ahead of the tenth.
    EXPECT_EQ(h.labels.back(), (std::pair<long, Text>{10, u" 100%完了"}));
    expectOnlyTheTable();
  }
  std::string before = dataFile();
  EXPECT_EQ(moveRecords(openedTable(), 3, 6, 5, hooks), JobEnd::kRefused);
  EXPECT_EQ(dataFile(), before);
  // The fixture's own hooks serve only this refused call, so an empty title list shows that the
  // job was refused before it displayed anything.
  EXPECT_TRUE(hooks.titles.empty());
}

}  // namespace
}  // namespace zob
