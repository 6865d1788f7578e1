// The move and copy form's keys: where each puts the point for each job, what it refuses, the
// readings of the released keys, the form's and its controls' speech, and giving the job up.

#include "editing/frm_spitem.h"
#include "platform/text/strings.h"
#include "sheet/range_fixture.h"
#include "sheet/status_boxes.h"
#include "speech/spoken_cell.h"
#include "speech/text_input_dialog.h"
#include "storage/record_cache.h"
#include "storage/records.h"
#include "storage/storage_state.h"
#include "support/said.h"

namespace zob {
namespace {

using MovePoint = RangeTest;

// Drives the move and copy form by key presses and checks the point after each one. The point is
// one number: an item for an item move, a record for a record move, and for a copy the item or the
// record, whichever the last key changed. In a move it names the place the range goes in front of.
// The plain open() gives items 0 to 9 and 12 records.
class MovePointTest : public MovePoint {
 protected:
  // An item range from..to designated from record 1, then the move opened by `key`.
  void openItemMove(int from, int to, const char* key) {
    moveTo(1, from);
    s().key("Alt+Right");
    // Alt+Right already marks the first item, so Right is pressed to - from times: twice for 3 to
    // 5, not at all for a range of one item.
    for (int i = from; i < to; ++i) s().key("Right");
    s().key("Enter");
    // This key opens the form and also chooses the first point: for items 3 to 5, Left starts at 2
    // and Right at 7.
    s().key(key);
    // A failed ASSERT returns from this helper only; the calling test still runs on.
    ASSERT_EQ(sheet().job, Job::kMoveItems);
  }
  // A record range from..to designated on item 1, then the move opened by `key`.
  void openRecordMove(long from, long to, const char* key) {
    moveTo(from, 1);
    s().key("Alt+Down");
    for (long r = from; r < to; ++r) s().key("Down");
    s().key("Enter");
    s().key(key);
    ASSERT_EQ(sheet().job, Job::kMoveRecords);
  }
  // The one cell (record, item) as a block, its copy opened by an arrow.
  void openCopy(long record, int item) {
    moveTo(record, item);
    designate("Shift+Down");
    // Unlike in a move, the opening arrow leaves the point on the source cell; only the next arrow
    // shifts it.
    s().key("Down");
    ASSERT_EQ(sheet().job, Job::kCopyBlock);
  }
  long point() const { return sheet().movePoint; }
  // Each key pressed in turn, with the point and the beeps after it.
  struct Step {
    const char* key;
    long point;
    int beeps;
  };
  // The steps build on each other, since each key starts from the point the last one left. The
  // form must still be loaded after every step, so a key that ends the job cannot be tested
  // through here.
  void expectSteps(const std::vector<Step>& steps) {
    for (const Step& step : steps) {
      SCOPED_TRACE(step.key);
      // Counted anew for each key, so that Step::beeps holds the beeps of that key alone.
      int before = beeps();
      s().key(step.key);
      EXPECT_EQ(point(), step.point);
      EXPECT_EQ(beeps() - before, step.beeps);
      EXPECT_TRUE(frmMSSGSlot().isLoaded());
    }
  }
};

TEST_F(MovePointTest, AnItemMoveStepsOverItsRangeAndThePlaceRightAfterIt) {
  open();
  openItemMove(3, 5, "Left");
  EXPECT_EQ(point(), 2);
  // Item 6 is where the range 3 to 5 already ends, so putting it before 6 would change nothing.
  // Right therefore goes from 2 straight to 7, and Left from 7 back to 2.
  expectSteps({{"Right", 7, 0}, {"Left", 2, 0}, {"Ctrl+Right", 9, 0}, {"Ctrl+Left", 0, 0}});
  EXPECT_EQ(storage().currentItem, 0);
  EXPECT_EQ(mssg().Text1.Text(), u"移動項目：項目 3～ 5 を　項目 0の前に");
  expectSteps({{"Left", 0, 1}});
}

TEST_F(MovePointTest, AnItemRangeFromItemZeroGoesOnAfterItselfFromTheLeftEnd) {
  open();
  openItemMove(0, 2, "Right");
  // Item 3 follows the range 0 to 2 directly, so the first point is 4. With nothing before item 0,
  // Left beeps and stays, while Ctrl+Left goes to 3, the first item past the range.
  EXPECT_EQ(point(), 4);
  expectSteps({{"Left", 4, 1}, {"Ctrl+Left", 3, 0}});
}

TEST_F(MovePointTest, ARangeReachingTheEndKeepsThePointOnItForEnterToRefuse) {
  open();
  openItemMove(2, 8, "Left");
  EXPECT_EQ(point(), 1);
  // Past the range 2 to 8 there is only item 9, the place right after it, so Right has nowhere to
  // go. It beeps and sets the point on item 2, inside the range, which Enter then refuses with the
  // form left open.
  expectSteps({{"Right", 2, 1}});
  s().key("Enter");
  EXPECT_EQ(closeMessage(),
            (std::pair<Text, Text>{u"移動点の再設定", u"移動点と移動項目範囲と重なっています"}));
  EXPECT_TRUE(frmMSSGSlot().isLoaded());
  EXPECT_EQ(mssg().Label1.Caption(), u"項目の移動実行中．．．．");
  EXPECT_EQ(sheet().job, Job::kMoveItems);
}

TEST_F(MovePointTest, CtrlRightGivesUpAMoveThatHasNoPlaceBeforeItsRange) {
  open();
  openItemMove(1, 9, "Left");
  s().key("Ctrl+Right");
  EXPECT_FALSE(frmMSSGSlot().isLoaded());
  EXPECT_EQ(sheet().job, Job::kNone);
  EXPECT_EQ(sheet().rangeKind, 0);
  EXPECT_EQ(focused(), &f().txtinputbox);
  EXPECT_EQ(fileIds().size(), 12u);
}

TEST_F(MovePointTest, CtrlHPointsAtTheItemTyped) {
  struct Case {
    const char* what;
    bool itemMove;
    Text answer;
    long point;
    int beeps;
  };
  const Case cases[] = {
      {"relative", false, u"+2", 5, 0},        {"before item 0", false, u"-9", 0, 0},
      {"past the end", false, u"99", 9, 0},    {"full width", false, u"８", 8, 0},
      {"in the item range", true, u"4", 2, 1}, {"past the item range", true, u"6", 6, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    open();
    if (c.itemMove) {
      openItemMove(3, 5, "Left");
    } else {
      openCopy(1, 3);
    }
    int before = beeps();
    s().key("Ctrl+H");
    EXPECT_EQ(frmTin().Caption(), u"指定項目へ移動");
    s().type(c.answer);
    s().key("Enter");
    EXPECT_EQ(point(), c.point);
    EXPECT_EQ(storage().currentItem, c.point);
    EXPECT_EQ(beeps() - before, c.beeps);
  }
}

TEST_F(MovePointTest, ACopysPointGoesAnywhereInTheTable) {
  open();
  openCopy(1, 3);
  // Up beeps at once because the point is still on record 1. The expected numbers change meaning
  // with the key: items up to 9 for the sideways keys, records up to 12 for the others.
  expectSteps({{"Up", 1, 1},
               {"Ctrl+Left", 0, 0},
               {"Ctrl+Right", 9, 0},
               {"Right", 9, 1},
               {"Ctrl+Down", 12, 0},
               {"Down", 12, 1},
               {"PageUp", 1, 0},
               {"PageDown", 12, 0},
               {"Ctrl+Up", 1, 0}});
  EXPECT_EQ(storage().currentRecord, 1);
  EXPECT_EQ(mssg().Text1.Text(), u"ﾃﾞｰﾀｺﾋﾟｰ：行/列:1・3を1・9にｺﾋﾟｰ");
}

TEST_F(MovePointTest, ARecordMoveStepsOverItsRangeAndRefusesJumpsIntoIt) {
  open(20);
  openRecordMove(5, 8, "Down");
  // Record 9 comes right after the range 5 to 8, so the first point is 10, and Up from there
  // crosses the whole range to 4.
  EXPECT_EQ(point(), 10);
  EXPECT_EQ(mssg().Text1.Text(), u"移動記録：記録 5～ 8 を　記録 10の前に");
  expectSteps({{"Up", 4, 0}});
  int before = beeps();
  s().key("Ctrl+J");
  EXPECT_EQ(frmTin().Caption(), u"指定記録へ移動");
  s().type(u"6");
  s().key("Enter");
  // Record 6 lies in the range, so the jump is refused with a beep and both point and cursor stay
  // on 4.
  EXPECT_EQ(point(), 4);
  EXPECT_EQ(storage().currentRecord, 4);
  EXPECT_EQ(beeps() - before, 1);
  expectSteps({{"PageDown", 20, 0},
               {"PageUp", 1, 0},
               {"Down", 2, 0},
               {"Down", 3, 0},
               {"Down", 4, 0},
               {"Down", 10, 0},
               {"Ctrl+Down", 20, 0},
               {"Ctrl+Up", 1, 0}});
  EXPECT_EQ(mssg().Text1.Text(), u"移動記録：記録 5～ 8 を　記録 1の前に");
}

TEST_F(MovePointTest, ARecordRangeUpToTheEndKeepsItsPointInTheZoneOnDown) {
  open(20);
  openRecordMove(15, 20, "Up");
  EXPECT_EQ(point(), 14);
  // No record follows 20, so Down beeps and puts the point on 15, the first of the range. From
  // there Ctrl+Down and even Ctrl+Up leave it, without a beep.
  expectSteps({{"Down", 15, 1}, {"Ctrl+Down", 15, 0}, {"Ctrl+Up", 15, 0}});
}

TEST_F(MovePointTest, AnItemMovesPointTakesNoRecordKey) {
  open();
  openItemMove(3, 5, "Left");
  // The page keys are refused with a beep, the up and down arrows are passed over in silence.
  expectSteps({{"PageUp", 2, 1},
               {"PageDown", 2, 1},
               {"Ctrl+Up", 2, 0},
               {"Ctrl+Down", 2, 0},
               {"Up", 2, 0},
               {"Down", 2, 0}});
  int before = beeps();
  // The record prompt still takes an answer in an item move; the refusal comes only after Enter,
  // as one beep.
  s().key("Ctrl+J");
  s().type(u"3");
  s().key("Enter");
  EXPECT_EQ(beeps() - before, 1);
  EXPECT_EQ(point(), 2);
  EXPECT_EQ(storage().currentRecord, 1);
}

TEST_F(MovePointTest, EscGivesTheJobUpWithTheCursorOnTheLastPoint) {
  open();
  openCopy(2, 3);
  s().key("Down");
  s().key("Right");
  s().key("Esc");
  EXPECT_FALSE(frmMSSGSlot().isLoaded());
  EXPECT_EQ(sheet().rangeKind, 0);
  EXPECT_EQ(sheet().job, Job::kNone);
  EXPECT_FALSE(sheetForm().LblMUSK.Visible());
  EXPECT_FALSE(sheetForm().LblPMUSK.Visible());
  // From the source (2, 3), Down and Right put the point on (3, 4), and the cursor stays there
  // after the job is dropped.
  EXPECT_EQ(storage().currentRecord, 3);
  EXPECT_EQ(storage().currentItem, 4);
  EXPECT_EQ(focused(), &f().txtinputbox);
  // The table must equal the fixture's 12 rows byte for byte, since giving up writes nothing.
  EXPECT_EQ(readHost("t.txt"), [&] {
    std::string data;
    for (const Bytes& r : rows(12)) data += record(r);
    return data;
  }());
}

TEST_F(MovePointTest, ReleasedKeysReadTheJobTheCursorAndTheTable) {
  open();
  s().call([] {
    StorageState& st = storage();
    // The cache index is the record number less pageTop plus 2, so with pageTop 1 record 1 is in
    // slot 2. Its item 5 is blanked here for the reading of an empty cell further down.
    Bytes& slot = st.recordCache[1 - st.pageTop + 2];
    slot = withItemValue(storage(), slot, 5, u"");
    flushRecord(storage());
  });
  openItemMove(3, 5, "Right");  // the point on item 7, record 1
  const Form1& main = f();
  const Text table = storage().fileDrive + u":" + storage().filePath + u"。ｷﾛｸｽｳ12。G";
  struct Case {
    const char* key;
    Text said;
  };
  const std::vector<Case> cases = {
      {"Shift+PageDown",
       u"移動項目：項目 3～　項目 5 を　項目 7の前に移動します、項目移動点を指定して"
       u"ください"
       u"CRを叩くと実行されます。"},
      {"Ctrl+Shift+S",
       u"移動項目：項目 3～　項目 5 を　項目 7の前に移動します、項目移動点を指定して"
       u"ください"
       u"CRを叩くと実行されます。"},
      {"Ctrl+PageDown", u"g1。ｲﾏﾉ ｺｳﾓｸﾉ ｷｿﾞﾝﾃﾞｰﾀｦ ﾖﾐｱｹﾞﾏｼﾀ"},
      {"Ctrl+Shift+PageDown",
       u"ｷﾆｭｳｺｳﾓｸわ" + main.Label11.Caption() + u" " + platform::Trim(main.Label8.Caption())},
      {"Ctrl+Shift+O",
       u"ｷﾆｭｳｺｳﾓｸわ" + main.Label11.Caption() + u" " + platform::Trim(main.Label8.Caption())},
      {"Ctrl+PageUp", u"ｺｳﾓｸ 7,G。L。ｺｳﾓｸﾊﾊﾞ" + main.txtWIDTH.Text()},
      {"Ctrl+Shift+P", u"ｺｳﾓｸ 7,G。L。ｺｳﾓｸﾊﾊﾞ" + main.txtWIDTH.Text()},
      {"Shift+PageUp", u"ｷﾞｮｳ 1"},
      {"Ctrl+Shift+I", u"ｷﾞｮｳ 1"},
      {"Ctrl+Shift+PageUp", table},
      {"Ctrl+Shift+U", table},
      {"Alt+G", u"常時表示項目はありません"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // Readings are paced, so without this wait the key would say nothing and lastSaid() would
    // return the previous text.
    s().wait(1);
    s().key(c.key);
    EXPECT_EQ(lastSaid(), c.said + kEndMark);
  }
  // Within the pacing interval nothing is said.
  size_t before = s().journal().size();
  s().key("Shift+PageUp");
  EXPECT_EQ(s().journal().size(), before);

  s().call([] {
    StorageState& st = storage();
    // The cursor is put on the blanked item while the point stays on 7; the next reading follows
    // the cursor.
    st.currentItem = 5;
    showAlwaysShownItem(2);
    frmSPITEM().Label1.setCaption(u"二十文字より長い値はその先を読まれないまま終わります");
  });
  s().call([] { frmMSSG().Text2.SetFocus(); });
  s().wait(1);
  s().key("Ctrl+PageDown");
  EXPECT_EQ(lastSaid(), u"ｲﾏﾉ ｺｳﾓｸ ﾜ ﾐｷﾆｭｳﾃﾞｽ" + kEndMark);
  s().wait(1);
  s().key("Alt+G");
  // The caption has 26 characters and only the first 20 are spoken.
  EXPECT_EQ(lastSaid(), u"項目 2:B。二十文字より長い値はその先を読まれないま" + kEndMark);
}

TEST_F(MovePointTest, TheFormAndItsControlsSpeak) {
  open();
  openCopy(2, 3);
  FrmMSSG& form = mssg();
  s().wait(1);
  s().key("Ctrl+Shift+A");
  EXPECT_EQ(lastSaid(), u"ﾃﾞｰﾀｺﾋﾟ-。" + form.Label1.Caption() + kEndMark);
  s().wait(1);
  s().key("Tab");
  EXPECT_EQ(focused(), &form.Command1);
  EXPECT_EQ(lastSaid(), u"ﾃﾞｰﾀｺﾋﾟｰ\rCRｺﾏﾝﾄﾞﾎﾞﾀﾝ" + kEndMark);
  s().wait(1);
  s().key("Shift+PageDown");
  EXPECT_EQ(lastSaid(), u"ﾃﾞｰﾀｺﾋﾟｰ\rCRｺﾏﾝﾄﾞﾎﾞﾀﾝ" + kEndMark);
  s().wait(1);
  s().call([] { frmMSSG().Text2.SetFocus(); });
  EXPECT_EQ(lastSaid(), u"セル移動操作テキストボックス。" + kEndMark);
  s().wait(1);
  s().key("Alt+N");
  Text said = lastSaid();
  s().wait(1);
  // Alt+N is compared with a direct call for the same cell, so the test need not spell out the
  // wording.
  s().call(talkCurrentCell);
  EXPECT_EQ(said, lastSaid());
}

}  // namespace
}  // namespace zob
