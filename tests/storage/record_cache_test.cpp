#include "storage/record_cache.h"

#include "storage/cell_shifts.h"
#include "storage/records.h"
#include "table_test_fixture.h"

namespace zob {
namespace {

using platform::toBytes;

// "r" and the record number, right-aligned in the 6-byte ID item.
Bytes numberedId(long n) {
  Bytes id = "r" + std::to_string(n);
  return Bytes(6 - id.size(), ' ') + id;
}

std::vector<Bytes> idRecords(long count) {
  std::vector<Bytes> data;
  for (long n = 1; n <= count; ++n) data.push_back(numberedId(n));
  return data;
}

class RecordCache : public TableFilesTest {
 protected:
  // Opens table t.txt of `count` numberedId records.
  void openTable(long count) {
    writeTable("t", idRecords(count));
    ASSERT_FALSE(openTableModel(openedTable(), u"t.txt", u"T").failed());
  }
  const Bytes& slot(int index) { return openedTable().recordCache[index]; }
  // Moves the cursor as the cell editor does: write back, then reload when it leaves the page.
  void moveTo(long recNo) {
    flushRecord(openedTable());
    openedTable().currentRecord = recNo;
    loadPage(openedTable(), recNo);
  }
};

TEST_F(RecordCache, OpeningATablePutsTheCursorOnTheFirstRecord) {
  openTable(3);
  const OpenTable& st = openedTable();
  EXPECT_EQ(st.filePath, u"t.txt");
  EXPECT_EQ(st.fileDrive, u"T");
  EXPECT_TRUE(fs_->isOpen(kTableFile));
  EXPECT_FALSE(fs_->isOpen(kItemDefinitionFile));
  EXPECT_EQ((std::vector<int>{st.itemStart[0], st.itemStart[1], st.itemStart[2]}),
            (std::vector<int>{1, 7, 17}));
  EXPECT_EQ(st.currentRecord, 1);
  EXPECT_EQ(st.currentItem, 0);
  EXPECT_EQ(st.pageTop, 1);
  EXPECT_EQ(slot(1), record(numberedId(1)));
  EXPECT_EQ(slot(2), record(numberedId(1)));
  EXPECT_EQ(getCellText(openedTable(), 0), u"    r1");
}

TEST_F(RecordCache, AnEmptyTableOpensOnOneBlankLine) {
  openTable(0);
  EXPECT_EQ(slot(1), "");  // nothing to read
  EXPECT_EQ(slot(2), openedTable().blankRecord);
  EXPECT_EQ(slot(3), openedTable().slashRecord);
  EXPECT_EQ(slot(21), openedTable().slashRecord);
  EXPECT_FALSE(flushRecord(openedTable()));  // an untouched blank line stays out of the file
  EXPECT_EQ(readHost("t.txt"), "");
  storeTextInCell(openedTable(), u"1");
  EXPECT_TRUE(flushRecord(openedTable()));
  EXPECT_EQ(readHost("t.txt"), record("     1"));
}

TEST_F(RecordCache, AFailedOpenLeavesThePreviousTableAsItWas) {
  openTable(3);
  writeHost("Kbad.txt", "100 ' 0,m,, 0\r\n");
  writeHost("bad.txt", record("bad"));
  ItemFileOutcome outcome = openTableModel(openedTable(), u"bad.txt", u"T");
  EXPECT_EQ(outcome.fault, ItemFileFault::kFormat);
  EXPECT_EQ(told.size(), 1u);
  EXPECT_EQ(openedTable().filePath, u"t.txt");
  EXPECT_EQ(openedTable().itemCount, 2);
  EXPECT_EQ(getItemOfRecord(openedTable(), 2, 0), u"    r2");  // #1 is still the old table
}

TEST_F(RecordCache, OpeningAnotherTableClosesTheFirst) {
  openTable(3);
  writeTable("u", {"u-one"});
  ASSERT_FALSE(openTableModel(openedTable(), u"u.txt", u"T").failed());
  EXPECT_EQ(recordCount(openedTable(), kTableFile), 1);
  EXPECT_EQ(getCellText(openedTable(), 0), u"u-one ");
}

TEST_F(RecordCache, LoadPageCentresTheRecordAndFillsPastTheEnd) {
  struct Case {
    long records;
    int pageSize;
    long recNo;
    long pageTop;
  };
  const Case cases[] = {{100, 20, 1, 1},  {100, 20, 50, 41}, {100, 20, 10, 1},
                        {100, 20, 11, 2}, {3, 20, 1, 1},     {3, 20, 4, 1},
                        {100, 1, 5, 5},   {100, 3, 5, 5},    {100, 100, 100, 51}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.records) + " records, page " + std::to_string(c.pageSize) +
                 ", record " + std::to_string(c.recNo));
    openTable(c.records);
    openedTable().pageSize = c.pageSize;
    loadPage(openedTable(), c.recNo);
    EXPECT_EQ(openedTable().pageTop, c.pageTop);
    for (int k = 0; k < c.pageSize; ++k) {
      long n = c.pageTop + k;
      Bytes expected = n <= c.records ? record(numberedId(n))
                       : n == c.recNo ? openedTable().blankRecord
                                      : openedTable().slashRecord;
      ASSERT_EQ(slot(k + 2), expected) << "slot " << k + 2;
    }
  }
}

TEST_F(RecordCache, ScrollingUpMovesThePageOneRecord) {
  openTable(100);
  openedTable().currentRecord = 50;
  loadPage(openedTable(), 50);  // records 41 .. 60
  scrollPageUp(openedTable());
  EXPECT_EQ(openedTable().pageTop, 40);
  for (int k = 0; k < 20; ++k) ASSERT_EQ(slot(k + 2), record(numberedId(40 + k))) << k;

  openedTable().currentRecord = 1;
  scrollPageUp(openedTable());
  EXPECT_EQ(openedTable().pageTop, 40);
  openedTable().currentRecord = 5;
  loadPage(openedTable(), 5);
  scrollPageUp(openedTable());
  EXPECT_EQ(openedTable().pageTop, 1);
}

TEST_F(RecordCache, FlushWritesTheCurrentRecordAndTellsWhenItIsTheLast) {
  openTable(3);
  EXPECT_EQ(openedTable().currentItem, 0);
  storeTextInCell(openedTable(), u"x");
  EXPECT_FALSE(flushRecord(openedTable()));
  moveTo(3);
  EXPECT_FALSE(flushRecord(openedTable()));  // the last record, unchanged: nothing written
  moveTo(4);                                 // the blank line after the last record
  EXPECT_FALSE(flushRecord(openedTable()));
  EXPECT_EQ(recordCount(openedTable(), kTableFile), 3);
  openedTable().currentItem = 1;
  storeTextInCell(openedTable(), u"新");
  EXPECT_TRUE(flushRecord(openedTable()));
  EXPECT_EQ(recordCount(openedTable(), kTableFile), 4);
  openedTable().currentRecord = 6;  // a "/" line is never written either
  loadPage(openedTable(), 4);
  EXPECT_FALSE(flushRecord(openedTable()));
  fs_->Close();
  EXPECT_EQ(readHost("t.txt"), record("     x") + record(numberedId(2)) + record(numberedId(3)) +
                                   record("      " + toBytes(u"新")));
}

// The preview's layout is not the file's: a write-back of the previewed page would shift every
// later cell of the record. Its end brings the files' layout and the file's bytes back.
TEST_F(RecordCache, AWidthPreviewIsNeverWrittenBackUntilItEnds) {
  writeTable("t", {"    r1AB" + Bytes(24, ' ') + "1234"});
  ASSERT_FALSE(openTableModel(openedTable(), u"t.txt", u"T").failed());
  const std::string before = readHost("t.txt");
  const std::array<int, kMaxItems> loaded = openedTable().itemWidthLoaded;
  for (auto step : {widenItemOnPage, narrowItemOnPage}) {
    ASSERT_TRUE(step(openedTable(), 2).has_value());
    openedTable().currentItem = 1;
    storeTextInCell(openedTable(), u"typed");
    EXPECT_FALSE(flushRecord(openedTable()));
    EXPECT_EQ(readHost("t.txt"), before);

    endWidthPreview(openedTable(), loaded);
    EXPECT_EQ(openedTable().itemWidth, loaded);
    EXPECT_EQ(openedTable().itemStart[2], 17);
    EXPECT_EQ(slot(2), before) << "the page read again";
  }
  storeTextInCell(openedTable(), u"typed");
  EXPECT_TRUE(flushRecord(openedTable()));
  EXPECT_EQ(readHost("t.txt"), record("    r1typed" + Bytes(21, ' ') + "1234"));
}

// A record that is not the first or the last may end in other bytes than CR LF (a file joined
// by hand): stepping through never writes it, and an edit of its data keeps the bytes after it.
TEST_F(RecordCache, MovingWithoutAnEditLeavesTheFileAsItWas) {
  Bytes odd = record(numberedId(2));
  odd.replace(254, 2, "\nX");
  writeHost("Kt.txt", definitionBytes(threeItemLines()));
  writeHost("t.txt", record(numberedId(1)) + odd + record(numberedId(3)));
  ASSERT_FALSE(openTableModel(openedTable(), u"t.txt", u"T").failed());
  const std::string before = readHost("t.txt");
  for (long recNo : {2L, 3L, 4L, 1L, 3L}) moveTo(recNo);
  EXPECT_FALSE(flushRecord(openedTable()));
  EXPECT_EQ(readHost("t.txt"), before);

  moveTo(2);
  storeTextInCell(openedTable(), u"e");
  EXPECT_FALSE(flushRecord(openedTable()));
  fs_->Close();
  odd.replace(0, 6, "     e");
  EXPECT_EQ(readHost("t.txt"), record(numberedId(1)) + odd + record(numberedId(3)));
}

// Lines of another length, or none, are no records: opening them would write line ends into
// their text at the first step. Two records tell it. A last line shorter than a record, or
// without its end, after whole records is no record either: it would be hidden from the table.
TEST_F(RecordCache, RefusesAFileWhoseFirstOrLastRecordDoesNotEndInCrLf) {
  const Bytes line255 = Bytes(254, 'a') + "\n";
  const Bytes crOnly = Bytes(254, 'b') + "\r";
  struct Case {
    const char* what;
    Bytes bytes;
  };
  for (const Case& c : std::vector<Case>{
           {"LF line ends", line255 + line255 + line255},
           {"CR line ends", crOnly + crOnly + crOnly},
           {"no line end", Bytes(600, 'c')},
           {"the last record's end", record("a") + Bytes(256, 'd')},
           {"a last line shorter than a record", record("a") + "    21SHORTREC\r\n"},
           {"a last line without its end", record("a") + record("b").substr(0, 254)},
       }) {
    openTable(2);
    writeHost("Kodd.txt", definitionBytes(threeItemLines()));
    writeHost("odd.txt", c.bytes);
    try {
      openTableModel(openedTable(), u"odd.txt", u"T");
      ADD_FAILURE() << c.what << " opened";
    } catch (const platform::RuntimeError& e) {
      EXPECT_EQ(e.number(), platform::err::kBadRecordLength) << c.what;
    }
    EXPECT_FALSE(fs_->isOpen(kTableFile)) << c.what;
    EXPECT_EQ(readHost("odd.txt"), c.bytes) << c.what;
  }
}

TEST_F(RecordCache, AShortSlotIsWrittenAsAWholeRecord) {
  openTable(2);
  openedTable().recordCache[2] = "abc";  // as a job's direct copy may leave it
  flushRecord(openedTable());
  fs_->Close();
  EXPECT_EQ(readHost("t.txt").substr(0, 256), record("abc"));
}

TEST_F(RecordCache, CellsOfTheSlotsAndTheirWorkSlots) {
  openTable(5);
  openedTable().currentRecord = 2;
  loadPage(openedTable(), 2);
  EXPECT_EQ(getCellText(openedTable(), 0), u"    r2");
  EXPECT_EQ(getCellText(openedTable(), 1), Text(10, u' '));

  EXPECT_EQ(getItemOfRecord(openedTable(), 4, 0), u"    r4");
  EXPECT_EQ(slot(0), record(numberedId(4)));  // work slot 0 is overwritten

  setWorkItem1(openedTable(), u"佐藤", 1);
  setWorkItem1(openedTable(), u"95", 2);
  EXPECT_EQ(getWorkItem1(openedTable(), 1), u"佐藤      ");
  EXPECT_EQ(getWorkItem1(openedTable(), 2), Text(18, u' ') + u"95");
  EXPECT_EQ(slot(1), record("    r1" + toBytes(u"佐藤") + Bytes(6, ' ') + Bytes(18, ' ') + "95"));
  setWorkItem0(openedTable(), u"9", 0);
  EXPECT_EQ(slot(0), record("     9"));
}

TEST_F(RecordCache, FittingTheLastItemBlanksTheRestOfTheRecord) {
  openTable(1);
  Bytes dirty = Bytes(36, 'a') + Bytes(218, 'z') + "\r\n";
  openedTable().recordCache[1] = dirty;
  setWorkItem1(openedTable(), u"1", 2);
  EXPECT_EQ(slot(1), Bytes(16, 'a') + Bytes(19, ' ') + "1" + Bytes(218, ' ') + "\r\n");
  setWorkItem1(openedTable(), u"abc", 1);  // an item before the last keeps what follows it
  EXPECT_EQ(slot(1).substr(16), Bytes(19, ' ') + "1" + Bytes(218, ' ') + "\r\n");
}

TEST_F(RecordCache, ACursorOutsideTheCacheIsAnError) {
  openTable(3);
  openedTable().currentRecord = 200;
  try {
    getCellText(openedTable(), 0);
    FAIL();
  } catch (const platform::RuntimeError& e) {
    EXPECT_EQ(e.number(), platform::err::kSubscriptOutOfRange);
  }
}

// After a rebuild the page stays where loadPage put it, so the cursor's slot is its record and
// the flush writes that record only.
TEST_F(RecordCache, ResetKeepsTheCursorsPageAndKeepsTheCursorInTheTable) {
  openTable(100);
  openedTable().currentRecord = 50;
  resetTableModel(openedTable());
  EXPECT_EQ(openedTable().pageTop, 41);
  EXPECT_EQ(slot(1), record(numberedId(50)));
  EXPECT_EQ(getCellText(openedTable(), 0), u"   r50");
  storeTextInCell(openedTable(), u"edited");
  flushRecord(openedTable());
  EXPECT_EQ(getItemOfRecord(openedTable(), 50, 0), u"edited");
  EXPECT_EQ(getItemOfRecord(openedTable(), 41, 0), u"   r41");
  EXPECT_EQ(getItemOfRecord(openedTable(), 1, 0), u"    r1");

  openedTable().currentRecord = 130;  // records were taken away under the cursor
  resetTableModel(openedTable());
  EXPECT_EQ(openedTable().currentRecord, 101);
  EXPECT_EQ(slot(currentSlot(openedTable())), openedTable().blankRecord);
  storeTextInCell(openedTable(), u"new");
  flushRecord(openedTable());
  EXPECT_EQ(recordCount(openedTable(), kTableFile), 101);

  openedTable().itemWidth[1] = 4;  // a rebuilt layout gets its starts again
  openedTable().currentRecord = 0;
  resetTableModel(openedTable());
  EXPECT_EQ(openedTable().itemStart[2], 11);
  EXPECT_EQ(openedTable().currentRecord, 1);
}

}  // namespace
}  // namespace zob
