// ID auto mode: the start value, the counter written into the ID item of each record the cursor
// steps onto, and what reaches the file.

#include "sheet/id_numbering.h"

#include "cell_editor_fixture.h"
#include "speech/text_input_dialog.h"
#include "storage/storage_state.h"

namespace zob {
namespace {

using IdNumbering = CellEditorTest;

TEST(IdValueText, PrintsTheCounterWithoutBlanks) {
  // A positive number gets no leading blank in place of its sign, a fraction is kept, and a
  // seven-digit value is printed in full and not in exponent form.
  EXPECT_EQ(idValueText(10), u"10");
  EXPECT_EQ(idValueText(1.5f), u"1.5");
  EXPECT_EQ(idValueText(-3), u"-3");
  EXPECT_EQ(idValueText(1234567), u"1234567");
}

TEST_F(IdNumbering, TheStartValueInEitherWidthNumbersTheRecordsAsTheCursorMoves) {
  for (const Text& start : {Text(u"10"), Text(u"１０")}) {
    SCOPED_TRACE(platform::toUtf8(start));
    // The table is opened again for each width, so the second pass starts from the ids 1 to 3 and
    // not from those the first pass wrote.
    open({"     1", "     2", "     3"});
    goTo(2, 1);
    s().call([start] { startIdNumbering(start); });
    EXPECT_EQ(sheet().idAutoUpdate, 1);
    EXPECT_EQ(cachedCurrent(), record("    10"));
    // The counter follows the direction of the cursor: 10 on record 2 becomes 9 on record 1, then
    // 10, 11 and 12 on the way down. Leaving a record is what brings its new id into the file, so
    // the file is checked one step after the cache.
    s().key("Up");
    EXPECT_EQ(fileRecord(2), record("    10"));
    EXPECT_EQ(cachedCurrent(), record("     9"));
    s().key("Down");
    EXPECT_EQ(fileRecord(1), record("     9"));
    EXPECT_EQ(cachedCurrent(), record("    10"));
    s().key("Down");
    s().key("Down");  // onto the new line, which the counter makes a record when it is left
    EXPECT_EQ(cursorRecord(), 4);
    EXPECT_EQ(fileRecord(3), record("    11"));
    EXPECT_EQ(cachedCurrent().substr(0, 6), "    12");
    s().key("Up");
    EXPECT_EQ(fileRecord(4), record("    12"));
  }
}

TEST_F(IdNumbering, TheStartValueIsTheAnswersLeadingNumber) {
  struct Case {
    Text answer;
    Bytes id;
  };
  // The fraction of 1.5 survives, x7 has no number at its start and gives 0, and the full-width 3
  // is read while the text after it is dropped. The ids are right-aligned in six columns.
  const Case cases[] = {{u"1.5", "   1.5"}, {u"x7", "     0"}, {u"３番", "     3"}};
  open({"     1"});
  for (const Case& c : cases) {
    // The cases share one open record: starting again while the mode is on replaces the id set by
    // the case before.
    s().call([&c] { startIdNumbering(c.answer); });
    EXPECT_EQ(cachedCurrent(), record(c.id)) << platform::toUtf8(c.answer);
    EXPECT_EQ(sheet().editedCellText, platform::toText(c.id));
  }
}

TEST_F(IdNumbering, ALeftAlignedIdItemTakesTheCounterAtItsStart) {
  // Both items are 4 wide and the ID item is marked L, so 7 must become "7   " and leave abcd in
  // its columns.
  writeHost("Kw.txt", definitionBytes({u"100  ' 0,,, 1", u"1000 'ID,L", u"1001 'A,L", u"2000 ' 4",
                                       u"2001 ' 4"}));
  writeHost("w.txt", record("1   abcd"));
  begin(u"w.txt");
  s().call([] { startIdNumbering(u"7"); });
  EXPECT_EQ(cachedCurrent(), record("7   abcd"));
}

TEST_F(IdNumbering, AnEmptyAnswerLeavesTheModeOffAndTheRecordAsItWas) {
  open({"     1"});
  s().call([] { startIdNumbering(u""); });
  EXPECT_EQ(sheet().idAutoUpdate, 0);
  EXPECT_EQ(cachedCurrent(), record("     1"));
  // The step goes onto the new line. With the mode on it would show a number there, as in the
  // first test; here it has to stay blank.
  s().key("Down");
  EXPECT_EQ(cachedCurrent(), storage().blankRecord);
}

TEST_F(IdNumbering, TheMenuAsksForTheStartValue) {
  open({"     1", "     2"});
  s().call(toggleIdAuto);
  FrmTin& dialog = frmTin();
  EXPECT_EQ(dialog.Caption(), u"ID番号の初期値");
  EXPECT_EQ(dialog.Label1.Caption(), u"ＩＤ項目は自動更新されます。初期値を入れて下さい。");
  EXPECT_EQ(dialog.Text1.Text(), u"1");
  // Removes the proposed 1, so that the typed full-width digits give 20.
  s().key("Backspace");
  s().type(u"２０");
  s().key("Enter");
  EXPECT_EQ(sheet().idAutoUpdate, 1);
  EXPECT_EQ(cachedCurrent(), record("    20"));
  s().call(toggleIdAuto);  // off without a question
  EXPECT_FALSE(program().frmTin.isLoaded());
  s().call(toggleIdAuto);
  s().key("Esc");  // a cancelled question leaves it off
  EXPECT_EQ(sheet().idAutoUpdate, 0);
}

TEST_F(IdNumbering, SwitchingOffStopsTheNumbering) {
  open({"     1", "     2"});
  s().call([] { startIdNumbering(u"5"); });
  s().call(toggleIdAuto);
  EXPECT_EQ(sheet().idAutoUpdate, 0);
  // With the mode still on, record 2 would become 6, one more than the start value 5.
  s().key("Down");
  EXPECT_EQ(cachedCurrent(), record("     2"));
}

TEST_F(IdNumbering, ATableWithoutItemsOnlyHearsWhy) {
  writeHost("Kw.txt", definitionBytes({u"100  ' 0,,, 0", u"1000 'ID,L", u"2000 ' 254"}));
  writeHost("w.txt", record("abc"));
  begin(u"w.txt");
  s().call(toggleIdAuto);
  FrmOK& dialog = program().frmOK.object();
  ASSERT_TRUE(dialog.Visible());
  EXPECT_EQ(dialog.Caption(), u"注意");
  EXPECT_EQ(dialog.Label1.Caption(), u"項目区切り数０の場合は、この機能は使えません");
  s().key("Enter");
  EXPECT_EQ(sheet().idAutoUpdate, 0);
  EXPECT_EQ(cachedCurrent(), record("abc"));
}

}  // namespace
}  // namespace zob
