// The cursor keys of the cell editor and the steps they make: the store before a move, the
// write-back of the record left, the jumps and their ends, the line after the last record and
// Esc.

#include "cell_editor_fixture.h"
#include "sheet/cursor.h"
#include "storage/storage_state.h"

namespace zob {
namespace {

using CursorKeys = CellEditorTest;

// Record i is element i - 1 and holds its number right-aligned in the 6 bytes of the ID, as in "
// 14". A count above 999999 would make the unsigned pad count wrap.
std::vector<Bytes> numbered(int count) {
  std::vector<Bytes> data;
  for (int i = 1; i <= count; ++i) {
    Bytes id = std::to_string(i);
    data.push_back(Bytes(6 - id.size(), ' ') + id);
  }
  return data;
}

TEST_F(CursorKeys, CtrlLeftStoresWithoutWritingTheRecord) {
  open({"     1", "     2"});
  goTo(1, 2);
  s().type(u"x");
  s().key("Ctrl+Left");
  EXPECT_EQ(cursorItem(), 1);
  // 点数 is right-aligned, so x stands behind 19 blanks. The cached page has it while the file still
  // holds the old record: this move stays within the record and leaves the write for later.
  EXPECT_EQ(cachedCurrent().substr(16, 20), Bytes(19, ' ') + "x");
  EXPECT_EQ(fileRecord(1), record("     1"));
}

// Unlike Ctrl+Left, this jump also writes the record to the file. The 7 replaces the whole ID cell
// instead of being added to the 1.
TEST_F(CursorKeys, CtrlRightStoresAndWritesTheRecord) {
  open({"     1", "     2"});
  s().type(u"7");
  s().key("Ctrl+Right");
  EXPECT_EQ(cursorItem(), 2);
  EXPECT_EQ(fileRecord(1), record("     7"));
}

// The typed 9 is discarded rather than stored, so the cell keeps its 1. Each direction ends at the
// edge of the three items with one beep of its own.
TEST_F(CursorKeys, CtrlTDropsTheTypedTextAndStopsAtTheEndsWithABeep) {
  open({"     1"});
  s().type(u"9");
  s().key("Ctrl+T");
  EXPECT_EQ(cursorItem(), 2);
  EXPECT_EQ(beeps(), 1);
  EXPECT_EQ(cachedCurrent(), record("     1"));
  s().key("Ctrl+Shift+T");
  EXPECT_EQ(cursorItem(), 0);
  EXPECT_EQ(beeps(), 2);
}

TEST_F(CursorKeys, TheLongJumpsStopAtTheFirstAndLastRecord) {
  struct Case {
    const char* name;
    long from;
    const char* key;
    long to;
    int beeps;
  };
  // A page is 37 records: 90 + 37 passes 100 and is cut there with a beep, while 50 + 37 = 87
  // fits. Ctrl+Down and Ctrl+Up aim at the ends themselves, so arriving there is no cut and makes
  // no beep.
  const Case cases[] = {
      {"PageDown near the end", 90, "PageDown", 100, 1},
      {"PageDown inside", 50, "PageDown", 50 + 37, 0},  // a page of the sheet's 37 rows
      {"PageDown on the new line", 101, "PageDown", 100, 1},
      {"PageUp near the start", 5, "PageUp", 1, 1},
      {"Ctrl+Down goes to the last record, not the new line", 3, "Ctrl+Down", 100, 0},
      {"Ctrl+Up", 57, "Ctrl+Up", 1, 0},
  };
  open(numbered(100));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    goTo(c.from, 1);
    // Set anew for each case, so that the 0 expected below can come from the jump alone.
    s().call([] { sheet().idAutoUpdate = 1; });
    int before = beeps();
    s().key(c.key);
    EXPECT_EQ(cursorRecord(), c.to);
    EXPECT_EQ(beeps() - before, c.beeps);
    EXPECT_EQ(sheet().idAutoUpdate, 0);
    EXPECT_EQ(cachedCurrent(), record(numbered(100)[c.to - 1]));
  }
  // Relies on the order of the cases: the last one, Ctrl+Up, leaves the cursor on record 1 and the
  // page starting there.
  EXPECT_EQ(storage().pageTop, 1);
}

TEST_F(CursorKeys, OnAnEmptyTableTheJumpsStayOnTheNewLine) {
  open({});
  for (const char* key : {"Ctrl+Down", "PageDown", "PageUp", "Ctrl+Up"}) {
    s().key(key);
    EXPECT_EQ(cursorRecord(), 1) << key;
  }
  EXPECT_EQ(fileSize(), 0u);
}

// The single item of 254 bytes fills the record's data, so there is no item beside the ID to go
// to, and the item number must remain 0.
TEST_F(CursorKeys, WithOnlyTheIdItemCtrlLeftStaysOnIt) {
  writeHost("Kw.txt", definitionBytes({u"100  ' 0,,, 0", u"1000 'ID,L", u"2000 ' 254"}));
  writeHost("w.txt", record("abc"));
  begin(u"w.txt");
  s().key("Ctrl+Left");
  EXPECT_EQ(cursorItem(), 0);
}

TEST_F(CursorKeys, EnterRunsThroughTheItemsOntoTheNewLineAndStopsThereWhileItIsBlank) {
  open({"     1", "     2"});
  goTo(2, 2);
  s().key("Enter");
  EXPECT_EQ(cursorRecord(), 3);
  EXPECT_EQ(cursorItem(), 0);
  EXPECT_EQ(cachedCurrent(), storage().blankRecord);
  // Two Enters step to items 1 and 2. The third would leave the line, but as it is blank the key
  // beeps and returns to the ID, and no record is added.
  for (int i = 0; i < 3; ++i) s().key("Enter");
  EXPECT_EQ(cursorRecord(), 3);
  EXPECT_EQ(cursorItem(), 0);
  EXPECT_EQ(beeps(), 1);
  EXPECT_EQ(fileSize(), 2u * 256);

  s().type(u"3");
  s().key("Enter");
  s().key("Enter");
  s().key("Enter");  // past the last item: the typed line becomes record 3
  EXPECT_EQ(fileRecord(3), record("     3"));
  EXPECT_EQ(cursorRecord(), 4);
  EXPECT_EQ(mainWindow().Caption(), u"zobペルナ (T:\\t.txt/記録数: 3)");
}

TEST_F(CursorKeys, LeavingTheUntouchedNewLineUpwardsShowsItAsBeyondTheEnd) {
  open({"     1", "     2"});
  goTo(2, 0);
  s().key("Down");
  EXPECT_EQ(cursorRecord(), 3);
  s().key("Down");  // no record after the new line
  EXPECT_EQ(cursorRecord(), 3);
  EXPECT_EQ(beeps(), 1);
  s().key("Up");
  EXPECT_EQ(cursorRecord(), 2);
  // The slot below record 2 showed the new line while the cursor was on it. Once left untouched,
  // it must show the slashes of a line past the end again, and the file keeps its two records.
  EXPECT_EQ(storage().recordCache[currentSlot(storage()) + 1], storage().slashRecord);
  EXPECT_EQ(fileSize(), 2u * 256);
}

TEST_F(CursorKeys, EntryItemsAreVisitedInTurn) {
  open({"     1", "     2"});
  // The flags count while allItemsInput is 0. With items 0 and 2 flagged, Enter and Right both
  // pass over item 1, and the step after item 2 goes to the next record.
  s().call([] {
    sheet().allItemsInput = 0;
    sheet().entryItem[0] = sheet().entryItem[2] = 1;
  });
  s().key("Enter");
  EXPECT_EQ(cursorItem(), 2);
  s().key("Enter");
  EXPECT_EQ(cursorRecord(), 2);
  EXPECT_EQ(cursorItem(), 0);
  goTo(1, 1);
  s().key("Right");
  EXPECT_EQ(cursorItem(), 2);
}

// With no flag set there is no entry item to step to, so the step treats all items as entry items,
// and the cursor still gets from item to item and on to the next record.
TEST_F(CursorKeys, WithNoEntryItemFlaggedTheStepRunsOverAllItems) {
  open({"     1", "     2"});
  s().call([] { sheet().allItemsInput = 0; });
  s().key("Enter");
  EXPECT_EQ(cursorItem(), 1);
  goTo(1, 2);
  s().key("Enter");
  EXPECT_EQ(cursorRecord(), 2);
  EXPECT_EQ(cursorItem(), 0);
}

TEST_F(CursorKeys, LeftFromTheIdItemWritesTheRecordAndWrapsToTheLastItemAbove) {
  open({"     1", "     2", "     3"});
  goTo(2, 0);
  // Stored straight into the cached page, so the 22 found in the file later must come from the
  // write that Left makes on leaving record 2.
  s().call([] { storeTextInCell(storage(), u"22"); });
  s().key("Left");
  EXPECT_EQ(cursorRecord(), 1);
  EXPECT_EQ(cursorItem(), 2);
  EXPECT_EQ(fileRecord(2), record("    22"));
  // Record 1 has no record above to wrap to, so the cursor stays on the ID and the key beeps.
  goTo(1, 0);
  s().key("Left");
  EXPECT_EQ(cursorRecord(), 1);
  EXPECT_EQ(cursorItem(), 0);
  EXPECT_EQ(beeps(), 1);
}

// The cursor cannot move, yet the write-back still happens: the stored 7 reaches the file although
// the key is refused with a beep.
TEST_F(CursorKeys, UpFromRecordOneWritesItBackAndBeeps) {
  open({"     1"});
  s().call([] { storeTextInCell(storage(), u"7"); });
  s().key("Up");
  EXPECT_EQ(beeps(), 1);
  EXPECT_EQ(fileRecord(1), record("     7"));
}

TEST_F(CursorKeys, AStepUpMovesThePageWithTheCursor) {
  open(numbered(60));
  s().call([] {
    loadPage(storage(), 30);  // page 13 .. 49 of the sheet's 37 rows
    storage().currentRecord = 15;
  });
  s().key("Up");
  // Record 14 was already on the page, but the page top moves from 13 to 12 as well, so the cursor
  // keeps its slot: 14 - 12 + 2 = 4, as 15 - 13 + 2 was. The last row, slot 38, then holds record
  // 48.
  EXPECT_EQ(storage().pageTop, 12);
  EXPECT_EQ(cursorRecord(), 14);
  EXPECT_EQ(currentSlot(storage()), 4);
  EXPECT_EQ(cachedCurrent(), record("    14"));
  EXPECT_EQ(storage().recordCache[38], record("    48"));
}

// nextRecord would normally write the record it leaves. During a range designation the 5 stays in
// the cached page, and the file still has the 1.
TEST_F(CursorKeys, WhileARangeIsDesignatedOnlyTheCursorMoves) {
  open({"     1", "     2"});
  s().call([] {
    sheet().job = Job::kRangeDesignation;
    storeTextInCell(storage(), u"5");
    nextRecord(storage().currentItem);
  });
  EXPECT_EQ(cursorRecord(), 2);
  EXPECT_EQ(fileRecord(1), record("     1"));
  s().key("Down");  // the cell box leaves every key to the range dialog
  EXPECT_EQ(cursorRecord(), 2);
}

TEST_F(CursorKeys, EscDropsTheTypedTextAndKeepsTheCell) {
  open({"     1"});
  s().key("Right");
  s().type(u"abc");
  s().key("Esc");
  EXPECT_FALSE(s().ended());
  EXPECT_EQ(box(), u"");
  EXPECT_EQ(cursorItem(), 1);
  EXPECT_EQ(cachedCurrent(), record("     1"));
}

// The empty box makes Esc end the program, and the cell stored in the page must be written first.
// x is the last of the 20 bytes of 点数, hence the 29 blanks after the ID.
TEST_F(CursorKeys, EscOnAnEmptyBoxWritesTheRecordAndEnds) {
  open({"     1"});
  goTo(1, 2);
  s().call([] { storeTextInCell(storage(), u"x"); });
  s().key("Esc");
  EXPECT_TRUE(s().ended());
  EXPECT_EQ(fileRecord(1), record("     1" + Bytes(29, ' ') + "x"));
  EXPECT_EQ(lastSaid(), u"");  // the user's clipboard back after the goodbye
  EXPECT_EQ(readHost("pimTalk"), " 2 \r\n");
}

TEST_F(CursorKeys, EscWithSpeechOffEndsWithoutRewritingTheSettings) {
  // Has no blanks around the number, unlike the value written at the end of the previous test, so
  // a rewrite of the settings would show.
  writeHost("pimTalk", "0\r\n");
  open({"     1"});
  s().key("Esc");
  EXPECT_TRUE(s().ended());
  EXPECT_EQ(readHost("pimTalk"), "0\r\n");
  EXPECT_FALSE(tableOpen());
}

// A range takes the first Esc even though the box is empty. That press clears the range and keeps
// the program running; the second one ends it.
TEST_F(CursorKeys, EscRightAfterARangeOnlyDropsTheRange) {
  open({"     1"});
  s().call([] {
    sheet().rangeKind = 2;
    sheet().rangeFirstRecord = sheet().rangeLastRecord = 1;
  });
  s().key("Esc");
  EXPECT_FALSE(s().ended());
  EXPECT_EQ(sheet().rangeKind, 0);
  EXPECT_EQ(sheet().rangeLastRecord, 0);
  s().key("Esc");
  EXPECT_TRUE(s().ended());
}

TEST_F(CursorKeys, WithNoTableOpenTheKeysTouchNoFile) {
  writeHost("nope.txt", "");
  begin(u"nope.txt");
  s().key("Enter");  // the message that it is no table
  ASSERT_FALSE(tableOpen());
  for (const char* key : {"Down", "Up", "Ctrl+Down", "PageDown", "Ctrl+T", "Enter", "Right"})
    s().key(key);
  // The 26 letters are more than the 20 bytes of the fixture's widest item, so typing on its own
  // would trigger a store if a table were open. The file must stay empty, and no other file may
  // appear beside it.
  s().type(u"abcdefghijklmnopqrstuvwxyz");
  EXPECT_EQ(readHost("nope.txt"), "");
  EXPECT_EQ(hostNames(), std::vector<std::string>{"nope.txt"});
}

}  // namespace
}  // namespace zob
