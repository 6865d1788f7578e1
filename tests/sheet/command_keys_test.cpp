// The cell editor's command keys: the cell shifts of Ins and Del, the insertion of one record,
// the release of the input limit by Space and End, the sums of Ctrl with a numeric-pad digit,
// and the width preview of Shift+Space and Ctrl+Space with its hand-over to the width dialog.

#include <algorithm>

#include "cell_editor_fixture.h"
#include "design/frm_fln.h"
#include "sheet/form1.h"
#include "speech/frm_ok.h"
#include "speech/question_dialogs.h"
#include "speech/speech.h"
#include "storage/records.h"
#include "storage/storage_state.h"
#include "support/scenario_runs.h"

namespace zob {
namespace {

using CommandKeys = CellEditorTest;

// Items ID (6, R), 氏名 (10, L) and 点数 (20, R) of the fixture's table.
Bytes row(const Bytes& id, const Bytes& name, const Bytes& score) {
  // Each value must fit its item: the pad counts are unsigned, so a longer value would wrap to a
  // huge count. row("1", "AB", "12") gives 5 blanks and 1, AB and 8 blanks, then 18 blanks and 12:
  // 36 bytes.
  return Bytes(6 - id.size(), ' ') + id + name + Bytes(10 - name.size(), ' ') +
         Bytes(20 - score.size(), ' ') + score;
}

// Counts journal entries that equal the words plus the end mark exactly; an entry with further
// words around them is not counted.
int countSaid(const std::vector<Text>& journal, const Text& words) {
  return static_cast<int>(std::count(journal.begin(), journal.end(), words + kSpeechEndMark));
}

// Item numbers start at 0, so goTo(1, 1) puts the cursor on 氏名 of record 1. The shift starts at
// the cursor's item: the ID before it keeps its place.
TEST_F(CommandKeys, InsOnAnEmptyBoxShiftsTheCellsRightAndSaysSoAtOnce) {
  open({row("1", "AB", "12"), row("2", "CD", "34")});
  goTo(1, 1);
  s().key("Insert");
  // 点数 is right-aligned: AB lands at its end; 12 falls off the record.
  EXPECT_EQ(cachedCurrent(), record(row("1", "", "AB")));
  EXPECT_EQ(fileRecord(1), record(row("1", "AB", "12"))) << "written only when the cursor leaves";
  EXPECT_EQ(lastSaid(), Text(u"ﾃﾞｰﾀｶﾞｲﾁｺｳﾓｸﾐｷﾞｼﾌﾄｼﾏｼﾀ") + kSpeechEndMark);
  // Pressed again with no wait between, so a paced message would be counted once. This second
  // shift pushes AB off the record too, which is why the write-back by Down leaves the ID alone in
  // the file.
  s().key("Insert");
  EXPECT_EQ(countSaid(s().journal(), u"ﾃﾞｰﾀｶﾞｲﾁｺｳﾓｸﾐｷﾞｼﾌﾄｼﾏｼﾀ"), 2) << "not paced";
  s().key("Down");
  EXPECT_EQ(fileRecord(1), record(row("1", "", "")));
}

// The reverse of Ins: 12 moves from 点数 into 氏名 and takes that item's left alignment. The wait
// before the first Delete lets the pacing interval run out, so that its message is spoken.
TEST_F(CommandKeys, DelOnAnEmptyBoxShiftsTheCellsLeftAndIsPaced) {
  open({row("1", "AB", "12")});
  s().key("Right");
  s().wait(1);
  s().key("Delete");
  EXPECT_EQ(cachedCurrent(), record(row("1", "12", "")));
  EXPECT_EQ(lastSaid(), Text(u"ﾃﾞｰﾀｶﾞｲﾁｺｳﾓｸﾋﾀﾞﾘｼﾌﾄｼﾏｼﾀ") + kSpeechEndMark);
  size_t said = s().journal().size();
  // Pacing holds back the message but not the work: the now blank 点数 still moves over 氏名 and
  // clears it. The third Delete has nothing left to move, yet is spoken again once the interval is
  // over.
  s().key("Delete");
  EXPECT_EQ(cachedCurrent(), record(row("1", "", "")));
  EXPECT_EQ(s().journal().size(), said) << "within the pacing interval";
  s().wait(1);
  s().key("Delete");
  EXPECT_EQ(s().journal().size(), said + 1);
}

// Left puts the caret between x and y, so Delete removes y, and Insert leaves the remaining x as
// it is. Had either key shifted cells, AB or 12 would have moved in the cached record.
TEST_F(CommandKeys, InsAndDelWithTextInTheBoxAreTheBoxsOwn) {
  open({row("1", "AB", "12")});
  goTo(1, 1);
  s().type(u"xy");
  s().key("Left");
  s().key("Delete");
  s().key("Insert");
  EXPECT_EQ(box(), u"x");
  EXPECT_EQ(cachedCurrent(), record(row("1", "AB", "12")));
}

// The typed x has to be stored before the records move: it replaces CD in old record 2, which then
// becomes record 3 with its 34 intact. The cursor stays at 2, now the blank record.
TEST_F(CommandKeys, CtrlShiftInsStoresTheTypedTextThenInsertsABlankRecordAtTheCursor) {
  open({row("1", "AB", "12"), row("2", "CD", "34")});
  goTo(2, 1);
  s().type(u"x");
  s().key("Ctrl+Shift+Insert");
  s().settle();  // the job yields to the runtime once per record
  EXPECT_EQ(fileRecord(2), record(""));
  EXPECT_EQ(fileRecord(3), record(row("2", "x", "34")));
  EXPECT_EQ(fileSize(), 3u * 256);
  EXPECT_EQ(cursorRecord(), 2);
  // The job must leave no state behind: an empty tag, no automatic ID update and no frmDOE still
  // loaded.
  EXPECT_EQ(sheet().jobTag, u"");
  EXPECT_EQ(sheet().idAutoUpdate, 0);
  EXPECT_FALSE(program().frmDOE.isLoaded());
  EXPECT_EQ(box(), u"");
  EXPECT_NE(mainWindow().Caption().find(u"記録数: 3"), Text::npos);
}

// The limit of 5 is kept while inputLimit reads 0, so the second Space can restore the same
// number. The box already holds one blank by then, which does not count as text here, unlike the
// letter in the test with text in the box.
TEST_F(CommandKeys, SpaceOnAnEmptyBoxPutsTheLimitAsideAndASecondSpaceBringsItBack) {
  open({row("1", "", "")});
  s().call([] { sheet().inputLimit = 5; });
  s().key("Space");
  EXPECT_EQ(sheet().inputLimit, 0);
  EXPECT_EQ(mainWindow().Label8.Caption(), u"入力字数制限一時解除");
  EXPECT_EQ(
      lastSaid(),
      Text(u"入力字数制限を一時解除します。もう一度スペースｷｰを叩くと入力字数制限が復活します") +
          kSpeechEndMark);
  EXPECT_EQ(box(), u" ") << "the key still types its blank";
  s().wait(1);
  s().key("Space");
  EXPECT_EQ(sheet().inputLimit, 5);
  EXPECT_EQ(mainWindow().Label8.Caption(), u"入力字数制限: 5");
  EXPECT_EQ(lastSaid(), Text(u"入力字数制限を復活します。入力字数制限: 5") + kSpeechEndMark);
}

// End works the same pair of steps, 3 to 0 and back to 3, and needs no wait between them: the
// switch itself is not paced.
TEST_F(CommandKeys, EndReleasesTheLimitLikeSpace) {
  open({row("1", "", "")});
  s().call([] { sheet().inputLimit = 3; });
  s().key("End");
  EXPECT_EQ(sheet().inputLimit, 0);
  s().key("End");
  EXPECT_EQ(sheet().inputLimit, 3);
}

TEST_F(CommandKeys, SpaceWithNoLimitAndNothingPutAsideOnlyTypesABlank) {
  open({row("1", "", "")});
  Text caption = mainWindow().Label8.Caption();
  s().key("Space");
  EXPECT_EQ(box(), u" ");
  EXPECT_EQ(mainWindow().Label8.Caption(), caption);
  EXPECT_EQ(sheet().inputLimit, 0);
}

// The a and the blank make two bytes, below the limit of 5, so reaching the limit plays no part in
// the result.
TEST_F(CommandKeys, SpaceWithTextInTheBoxLeavesTheLimitAlone) {
  open({row("1", "", "")});
  s().call([] { sheet().inputLimit = 5; });
  s().type(u"a");
  s().key("Space");
  EXPECT_EQ(sheet().inputLimit, 5);
}

// Sets the width of the last item (点数) so that the items end at byte `end`.
void endItemsAt(int end) {
  StorageState& st = storage();
  // ID and 氏名 take 6 + 10 = 16 bytes, so an end of 254 makes 点数 238 bytes wide, and an end of 17
  // makes it 1 byte.
  st.itemWidth[2] = end - 16;
  computeItemStarts(st.itemWidth, st.itemCount, st.itemStart);
}

// Enter stores x in 氏名 and moves on to 点数, so 点数 is the item that grows from 20 to 21 bytes. The
// file gets x before the dialog opens, still laid out in the old widths.
TEST_F(CommandKeys, ShiftSpaceWritesTheRecordBackAndOpensTheWidthDialogOneByteWider) {
  open({row("1", "AB", "12"), row("2", "CD", "34")});
  s().key("Right");
  s().type(u"x");
  s().key("Enter");  // stored in the page, not yet in the file
  s().wait(1);
  s().key("Shift+Space");
  EXPECT_EQ(fileRecord(1), record(row("1", "x", "12")));
  EXPECT_EQ(sheet().jobTag, u"chfln");
  FrmFLN& dialog = program().frmFLN.object();
  EXPECT_TRUE(dialog.Visible());
  EXPECT_EQ(s().runtime().activeForm()->ActiveControl(), &dialog.Text1);
  EXPECT_EQ(storage().itemWidth[2], 21);
  // Slot 3 holds record 2, so the preview reaches the other records of the page as well. After CD
  // come 8 blanks of 氏名 and 19 of the widened 点数, 27 in all, and 6 + 10 + 21 bytes make 37.
  EXPECT_EQ(storage().recordCache[3].substr(0, 37), "     2CD" + Bytes(27, ' ') + "34");
  EXPECT_EQ(mainWindow().txtWIDTH.Text(), u"21");
  EXPECT_EQ(countSaid(s().journal(), u"Width21"), 1);
  EXPECT_EQ(storage().itemWidthLoaded[2], 20) << "the preview writes no width";
  EXPECT_EQ(mainWindow().txtinputbox.Text(), u"");
  EXPECT_TRUE(frmSHEET().LblMUSK.Visible()) << "the changed column is masked";
  EXPECT_EQ(frmSHEET().LblMUSK.BackColor(), kWidthMaskColor);
}

TEST_F(CommandKeys, CtrlSpaceOpensTheWidthDialogWithTheItemOneByteNarrower) {
  open({row("1", "AB", "1234")});
  s().call([] { storage().currentItem = 2; });
  s().key("Ctrl+Space");
  EXPECT_EQ(sheet().jobTag, u"chfln");
  EXPECT_TRUE(program().frmFLN.object().Visible());
  EXPECT_EQ(storage().itemWidth[2], 19);
  // 点数 starts at byte 16; at 19 bytes it keeps 1234 right-aligned behind 15 blanks, one fewer than
  // before.
  EXPECT_EQ(cachedCurrent().substr(16, 19), Bytes(15, ' ') + "1234");
  EXPECT_EQ(countSaid(s().journal(), u"Width19"), 1);
}

TEST_F(CommandKeys, TheWidthStepsAreRefusedWithABeepAtTheirLimits) {
  struct Case {
    const char* name;
    const char* key;
    int item;
    int end;  // where the items end
    bool opens;
  };
  // Widening is limited by where all items end, not by the item's own width: 氏名 may grow when the
  // end goes from 253 to 254, but not from 254 on. Narrowing must leave one byte: an end of 18
  // gives 点数 2 bytes and may shrink, 17 gives it 1 and may not.
  const Case cases[] = {
      {"widening to byte 254", "Shift+Space", 1, 253, true},
      {"widening past byte 254", "Shift+Space", 1, 254, false},
      {"widening a table made elsewhere up to byte 256", "Shift+Space", 1, 256, false},
      {"narrowing an item of two bytes", "Ctrl+Space", 2, 18, true},
      {"narrowing an item of one byte", "Ctrl+Space", 2, 17, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open({row("1", "", "")});
    s().call([&c] {
      endItemsAt(c.end);
      storage().currentItem = c.item;
    });
    // Copied after the set-up and before the key, so the comparison below covers the width of
    // every item and not just the one under the cursor.
    std::array<int, kMaxItems> widths = storage().itemWidth;
    int before = beeps();
    s().key(c.key);
    EXPECT_EQ(program().frmFLN.isLoaded(), c.opens);
    EXPECT_EQ(beeps() - before, c.opens ? 0 : 1);
    EXPECT_EQ(storage().itemWidth == widths, !c.opens);
    EXPECT_EQ(sheet().jobTag, c.opens ? u"chfln" : u"");
    EXPECT_EQ(box(), u"") << "Shift+Space types no blank";
  }
}

// The box is left empty, so the next Esc ends the program as it does on any empty box.
TEST_F(CommandKeys, TheCardViewRefusesTheWidthChangeWithAMessage) {
  for (const char* key : {"Shift+Space", "Ctrl+Space"}) {
    SCOPED_TRACE(key);
    open({row("1", "AB", "12")});
    s().call([] { sheet().displayKind = 1; });
    s().key(key);
    ASSERT_TRUE(program().frmOK.isLoaded());
    EXPECT_EQ(frmOK().Caption(), u"注意");
    EXPECT_EQ(frmOK().Label1.Caption(), u"個別記録表示中は項目幅変更は出来ません");
    s().key("Enter");
    EXPECT_FALSE(program().frmFLN.isLoaded());
    EXPECT_EQ(storage().itemWidth[1], 10);
    EXPECT_EQ(sheet().jobTag, u"");
    EXPECT_EQ(box(), u"");
    s().key("Esc");
    EXPECT_TRUE(s().ended());
  }
}

// The width key's own blank is kept out of the box. That must end with the key press: a blank
// typed after the dialog closes belongs to the text.
TEST_F(CommandKeys, ABlankTypedAfterTheWidthDialogStillReachesTheBox) {
  open({row("1", "AB", "12")});
  s().key("Shift+Space");
  s().key("Esc");
  s().type(u" x");
  EXPECT_EQ(box(), u" x");
}

TEST_F(CommandKeys, CtrlNumPad0SumsTheItemsBetweenTheIdAndTheCursor) {
  struct Case {
    Bytes name, score;
    int item;
    Text sum;
  };
  // Neither the ID nor the cursor's own item is added: 5 is missing from the first sum, and with
  // the cursor on 氏名 its 7 gives 0. On the ID nothing lies between. Text that is no number counts
  // as 0, and a fraction is shown without a leading zero.
  const Case cases[] = {
      {"1.25", "", 2, u"1.25"}, {"1.25", "-.75", 0, u"0"}, {"abc", "", 2, u"0"},
      {"7", "", 1, u"0"},       {"-.75", "", 2, u"-.75"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    open({row("5", c.name, c.score)});
    s().call([&c] { storage().currentItem = c.item; });
    s().key("Ctrl+NumPad0");
    EXPECT_EQ(box(), c.sum);
  }
}

TEST_F(CommandKeys, CtrlNumPad0CountsWhatWasStoredButNotYetWritten) {
  open({row("5", "1.5", ""), row("6", "", "")});
  s().key("Right");
  s().type(u"2");
  s().key("Ctrl+Right");  // stores 2 over 1.5 and moves to 点数
  s().call([] { storage().currentRecord = 1; });
  s().key("Ctrl+NumPad0");
  // The two values tell the sources apart: 2 is the newly stored cell, 1.5 the one it replaced.
  EXPECT_EQ(box(), u"2");
}

// From record 3 the sum is .5 + 2 = 2.5, without the cursor's own 100. Record 1 has nothing above
// it, so the key beeps.
TEST_F(CommandKeys, CtrlNumPad1SumsTheItemOverTheRecordsAboveAsTheFileHoldsThem) {
  open({row("1", "", ".5"), row("2", "", "2"), row("3", "", "100")});
  goTo(3, 2);
  s().key("Ctrl+NumPad1");
  EXPECT_EQ(box(), u"2.5");
  goTo(1, 2);
  int before = beeps();
  s().key("Ctrl+NumPad1");
  EXPECT_EQ(beeps() - before, 1);
}

TEST_F(CommandKeys, ASumWiderThanTheItemIsAskedAboutAndCutBehindAPercentSign) {
  for (const char* answer : {"Enter", "Esc"}) {
    SCOPED_TRACE(answer);
    // The IDs above the cursor add up to 999999 + 1 = 1000000, seven digits for an item of six
    // bytes.
    open({row("999999", "", ""), row("1", "", ""), row("2", "", "")});
    goTo(3, 0);
    s().key("Ctrl+NumPad1");
    ASSERT_TRUE(program().frmOKCAN.isLoaded());
    EXPECT_EQ(frmOKCAN().Caption(), u"表示巾超過");
    EXPECT_EQ(frmOKCAN().Label1.Caption(), u"計算結果は規定の表示巾を越しています\rSum=1000000");
    s().key(answer);
    // A cut sum fills the item, so the box stores it as it stores typed text that fills it.
    bool ok = answer == std::string("Enter");
    // Enter accepts the percent sign and the first five digits, six bytes in all, and the cursor
    // moves on. Esc leaves both the stored ID 2 and the cursor where they were.
    EXPECT_EQ(cachedCurrent().substr(0, 6), ok ? "%10000" : "     2");
    EXPECT_EQ(cursorItem(), ok ? 1 : 0);
    EXPECT_EQ(box(), u"");
  }
}

TEST_F(CommandKeys, TheOtherNumPadDigitsOnlyBeepAndOtherModifiersDoNothing) {
  // With 4 in 氏名 and the cursor on 点数, Ctrl+NumPad0 would put 4 into the box, so a digit or
  // modifier wrongly taken for it would show.
  open({row("1", "4", "")});
  goTo(1, 2);
  for (const char* key : {"Ctrl+NumPad3", "Ctrl+NumPad9"}) {
    SCOPED_TRACE(key);
    int before = beeps();
    s().key(key);
    EXPECT_EQ(beeps() - before, 1);
    EXPECT_EQ(box(), u"");
  }
  s().key("Ctrl+Shift+NumPad0");
  EXPECT_EQ(box(), u"");
}

// The same keys as the user meets them, through the program: the speech of the key script and
// the record the shifts leave in the file.
TEST(CommandKeysScenario, ShiftsLimitReleaseAndWidthStepAreSpoken) {
  zob_test::expectGoldenRun("command_keys", "t.txt");
}

}  // namespace
}  // namespace zob
