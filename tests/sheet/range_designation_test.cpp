// Starting a range from the cell box and extending it in the range form.

#include "editing/frm_hani.h"
#include "range_fixture.h"
#include "sheet/sheet_state.h"
#include "speech/frm_ok.h"
#include "speech/speech_state.h"

namespace zob {
namespace {

using RangeDesignation = RangeTest;

// The bounds are listed as first and last record, then first and last item. A block starts with
// all four on the cursor. A record range spans every item, 0 to 9, and an item range every record,
// 1 to 12. The boxes of the direction that is spanned completely are disabled.
TEST_F(RangeDesignation, EveryStartKeyOpensTheRangeFormOnTheCursor) {
  struct Case {
    const char* key;
    int kind;
    const char16_t* caption;
    const char16_t* bounds[4];
    bool recordBoxes, itemBoxes;
    long color;
  };
  const Case cases[] = {
      {"Shift+Down", 1, u"範囲の指定", {u"5", u"5", u"2", u"2"}, true, true, 0xC0C0FF},
      {"Shift+Up", 1, u"範囲の指定", {u"5", u"5", u"2", u"2"}, true, true, 0xC0C0FF},
      {"Shift+Left", 1, u"範囲の指定", {u"5", u"5", u"2", u"2"}, true, true, 0xC0C0FF},
      {"Shift+Right", 1, u"範囲の指定", {u"5", u"5", u"2", u"2"}, true, true, 0xC0C0FF},
      {"Alt+Down", 2, u"記録範囲の指定", {u"5", u"5", u"0", u"9"}, true, false, 0xFF},
      {"Alt+Up", 2, u"記録範囲の指定", {u"5", u"5", u"0", u"9"}, true, false, 0xFF},
      {"Alt+Left", 3, u"項目範囲の指定", {u"1", u"12", u"2", u"2"}, false, true, 0xFF},
      {"Alt+Right", 3, u"項目範囲の指定", {u"1", u"12", u"2", u"2"}, false, true, 0xFF},
  };
  open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // The cursor goes back to the same cell for each key, since the expected bounds are those of
    // record 5, item 2.
    moveTo(5, 2);
    s().down(c.key);  // the release would already extend the range
    FrmHANI& f = hani();
    EXPECT_EQ(sheet().rangeKind, c.kind);
    EXPECT_EQ(sheet().job, Job::kRangeDesignation);
    EXPECT_EQ(f.Caption(), c.caption);
    EXPECT_EQ(f.Label6.Caption(), u"どこまで？(ｶ-ｿﾙ移動+CR)");
    EXPECT_EQ(f.Text1.Text(), c.bounds[0]);
    EXPECT_EQ(f.Text2.Text(), c.bounds[1]);
    EXPECT_EQ(f.Text3.Text(), c.bounds[2]);
    EXPECT_EQ(f.Text4.Text(), c.bounds[3]);
    EXPECT_EQ(f.Text1.Enabled(), c.recordBoxes);
    EXPECT_EQ(f.Text3.Enabled(), c.itemBoxes);
    EXPECT_EQ(focused(), &f.Text5);
    EXPECT_TRUE(sheetForm().LblMUSK.Visible());
    EXPECT_EQ(sheetForm().LblMUSK.BackColor(), c.color);
    EXPECT_FALSE(sheetForm().Picture2.Visible());
    s().up(c.key);
    s().key("Esc");
    EXPECT_EQ(sheet().rangeKind, 0);
    EXPECT_FALSE(frmHANISlot().isLoaded());
  }
}

TEST_F(RangeDesignation, NoRangeStartsOnTheNewLineInTheCardViewOrOverTypedText) {
  open();
  // The table has 12 records, so 13 is the new line after them.
  moveTo(13, 1);
  s().key("Shift+Down");
  EXPECT_EQ(beeps(), 1);
  EXPECT_FALSE(frmHANISlot().isLoaded());

  moveTo(2, 1);
  // Typed text gives Shift with an arrow its usual meaning in a text box, so neither the range
  // form nor a range kind may appear.
  s().type(u"x");
  s().key("Shift+Left");  // selects typed text instead
  EXPECT_FALSE(frmHANISlot().isLoaded());
  EXPECT_EQ(sheet().rangeKind, 0);

  // The card view is set directly in the state. Here the refusal is a notice that Enter has to
  // close, not a beep.
  s().call([] { sheet().displayKind = 1; });
  s().key("Alt+Down");
  EXPECT_EQ(frmOKSlot().object().Label1.Caption(), u"個別記録表示中は範囲の指定は出来ません");
  EXPECT_EQ(frmOKSlot().object().Caption(), u"注意");
  s().key("Enter");
  EXPECT_EQ(sheet().rangeKind, 0);
  EXPECT_FALSE(frmHANISlot().isLoaded());
}

TEST_F(RangeDesignation, TheCursorKeysExtendTheRangeAndEnterKeepsItInOrder) {
  open();
  moveTo(6, 4);
  // Starting at record 6, item 4, the keys lead up and to the left, to record 4, item 3. The
  // stored bounds must nevertheless run from low to high, 4 to 6 and 3 to 4. Enter ends the job
  // and closes the form, but the range and its mask remain for the next command.
  designate("Shift+Up", {"Up", "Up", "Left"});
  const SheetState& sh = sheet();
  EXPECT_EQ(sh.rangeKind, 1);
  EXPECT_EQ(sh.rangeFirstRecord, 4);
  EXPECT_EQ(sh.rangeLastRecord, 6);
  EXPECT_EQ(sh.rangeFirstItem, 3);
  EXPECT_EQ(sh.rangeLastItem, 4);
  EXPECT_EQ(sh.job, Job::kNone);
  EXPECT_FALSE(frmHANISlot().isLoaded());
  EXPECT_EQ(focused(), &f().txtinputbox);
  EXPECT_TRUE(sheetForm().LblMUSK.Visible());
}

TEST_F(RangeDesignation, AClickOnTheCellBoxDuringADesignationSendsTheFocusToTheRangeForm) {
  open();
  moveTo(5, 2);
  s().key("Shift+Down");
  ASSERT_EQ(sheet().job, Job::kRangeDesignation);
  // The cell box can be clicked while the range form is open. If it kept the focus, the following
  // Down and Enter would miss the form and the last record would not become 6.
  s().click(f().txtinputbox);
  EXPECT_EQ(focused(), &hani().Text5);
  s().key("Down");
  s().key("Enter");
  EXPECT_EQ(sheet().rangeLastRecord, 6);
}

TEST_F(RangeDesignation, TheFormSpeaksTheStateOfTheRangeAfterEachKey) {
  open();
  moveTo(10, 1);
  s().key("Alt+Down");
  s().wait(1);
  s().key("Up");
  // The spoken text keeps the order of designation, 10 to 9, although the stored range is sorted
  // once Enter is pressed. The cell read out is the one the cursor has reached, a9.
  EXPECT_EQ(lastSaid(), speech().talkTag3 +
                            u"ｷﾞｮｳ9.ｷﾞｮｳﾊﾝｲ指定中．今のセルデータはa9．ｷﾞｮｳ10から9指定ずみ" +
                            u"。｡.");
}

TEST_F(RangeDesignation, EscThrowsTheRangeAwayAndBringsBackTheCurrentCell) {
  open();
  moveTo(3, 2);
  s().key("Shift+Down");
  s().key("Down");
  s().key("Esc");
  EXPECT_EQ(sheet().rangeKind, 0);
  // The bounds are cleared along with the kind, so nothing of the extended range from 3 to 4 is
  // left behind.
  EXPECT_EQ(sheet().rangeLastRecord, 0);
  EXPECT_EQ(sheet().job, Job::kNone);
  EXPECT_FALSE(sheetForm().LblMUSK.Visible());
  EXPECT_TRUE(sheetForm().Picture2.Visible());
  EXPECT_EQ(focused(), &f().txtinputbox);
}

}  // namespace
}  // namespace zob
