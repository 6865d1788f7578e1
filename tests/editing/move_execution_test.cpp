// Enter in the move and copy form: the jobs as the table's bytes show them, the refused point,
// what the user hears, the end on the cell box, a move stopped or left alone while it writes;
// and the menu's copy and move, which open the form without an arrow key.

#include "sheet/range_fixture.h"
#include "speech/frm_doe.h"
#include "storage/storage_state.h"
#include "support/said.h"
#include "support/scenario_runs.h"

namespace zob {
namespace {

class MoveExecution : public RangeTest {
 protected:
  // The form gone and the sheet as after a range command: no range, no masks, the cell box
  // ready.
  void expectEndedOnTheCellBox() {
    EXPECT_FALSE(frmMSSGSlot().isLoaded());
    EXPECT_EQ(sheet().rangeKind, 0);
    EXPECT_EQ(sheet().job, Job::kNone);
    EXPECT_FALSE(sheetForm().LblMUSK.Visible());
    EXPECT_FALSE(sheetForm().LblPMUSK.Visible());
    EXPECT_TRUE(f().Enabled());
    EXPECT_EQ(focused(), &f().txtinputbox);
  }
};

TEST_F(MoveExecution, ACopyOfABlockDownwardsTakesItsRowsFromTheLast) {
  open();
  moveTo(3, 2);
  designate("Shift+Down", {"Down", "Down", "Right", "Right"});
  s().key("Down");
  s().key("Down");
  s().wait(1);
  s().key("Enter");
  EXPECT_NE(std::find(s().journal().begin(), s().journal().end(), u"ｺﾋﾟｰ実行中．．．．" + kEndMark),
            s().journal().end());
  EXPECT_EQ(fileRecordData(3).substr(0, 14), "   3a3b3c3d3e3");
  EXPECT_EQ(fileRecordData(4).substr(0, 14), "   4a4b3c3d3e4");
  EXPECT_EQ(fileRecordData(5).substr(0, 14), "   5a5b4c4d4e5");
  EXPECT_EQ(fileRecordData(6).substr(0, 14), "   6a6b5c5d5e6");
  EXPECT_EQ(fileRecordData(7).substr(0, 14), "   7a7b7c7d7e7");
  expectEndedOnTheCellBox();
  EXPECT_EQ(storage().currentRecord, 4);
  EXPECT_EQ(storage().currentItem, 2);
}

TEST_F(MoveExecution, AMoveOfTheLastRowsDownwardsLosesTheRowWithNoPlace) {
  open(10);
  moveTo(8, 1);
  designate("Shift+Down", {"Down", "Down", "Ctrl+Right"});
  s().key("Ctrl+Down");
  ASSERT_EQ(sheet().job, Job::kMoveBlock);
  s().key("Down");
  s().key("Enter");
  EXPECT_EQ(fileRecordData(8), "   8" + Bytes(250, ' '));
  EXPECT_EQ(fileRecordData(9).substr(0, 22), "   9a8b8c8d8e8f8g8h8i8");
  EXPECT_EQ(fileRecordData(10).substr(0, 22), "  10a9b9c9d9e9f9g9h9i9");
  EXPECT_EQ(fileIds().size(), 10u);
  expectEndedOnTheCellBox();
}

TEST_F(MoveExecution, RecordsMoveBeforeThePointChosen) {
  open(10);
  moveTo(2, 1);
  designate("Alt+Down", {"Down", "Down"});
  s().key("Down");  // the point on 6
  for (int k = 0; k < 3; ++k) s().key("Down");
  ASSERT_EQ(sheet().movePoint, 9);
  s().key("Enter");
  s().settle();
  EXPECT_EQ(fileIds(), (std::vector<int>{1, 5, 6, 7, 8, 2, 3, 4, 9, 10}));
  expectEndedOnTheCellBox();
  EXPECT_EQ(storage().currentRecord, 9);
}

TEST_F(MoveExecution, AnItemMoveRefusesAPointInItsRangeAndTakesTheOneAfterIt) {
  open();
  moveTo(1, 3);
  designate("Alt+Right", {"Right", "Right"});
  s().key("Left");
  const std::string before = readHost("t.txt");
  s().call([] { sheet().movePoint = 4; });
  int beepsBefore = beeps();
  s().key("Enter");
  EXPECT_EQ(beeps() - beepsBefore, 1);
  EXPECT_EQ(closeMessage(),
            (std::pair<Text, Text>{u"移動点の再設定", u"移動点と移動項目範囲と重なっています"}));
  EXPECT_TRUE(frmMSSGSlot().isLoaded());
  EXPECT_EQ(sheet().job, Job::kMoveItems);
  EXPECT_EQ(readHost("t.txt"), before);

  s().call([] { sheet().movePoint = 6; });
  s().key("Enter");
  s().settle();
  EXPECT_EQ(readHost("t.txt"), before);
  EXPECT_EQ(storage().itemName[3], u"C");
  expectEndedOnTheCellBox();
}

// The progress dialog's stop leaves the table as it was; the move form's Esc does nothing while
// the records are being written.
TEST_F(MoveExecution, AMoveWhileItWritesStopsOnlyByTheProgressDialog) {
  for (bool stop : {true, false}) {
    SCOPED_TRACE(stop ? "stopped" : "Esc");
    open(10);
    const std::string before = readHost("t.txt");
    moveTo(2, 1);
    designate("Alt+Down", {"Down"});
    s().key("Down");
    s().key("Enter");  // returns at the move's first yield
    ASSERT_TRUE(frmDOESlot().isLoaded());
    ASSERT_EQ(sheet().job, Job::kMoveRunning);
    if (stop) {
      s().click(frmDOESlot().object().Command1);
    } else {
      s().click(mssg().Command2);
      EXPECT_EQ(sheet().job, Job::kMoveRunning);
      EXPECT_TRUE(frmMSSGSlot().isLoaded());
    }
    s().settle();
    if (stop) {
      EXPECT_EQ(readHost("t.txt"), before);
    } else {
      EXPECT_EQ(fileIds(), (std::vector<int>{1, 4, 2, 3, 5, 6, 7, 8, 9, 10}));
    }
    expectEndedOnTheCellBox();
  }
}

TEST_F(MoveExecution, TheMenusCopyAndMoveNeedABlock) {
  struct Case {
    const char* menu;
    Text message;
  };
  const Case cases[] = {
      {"mnuCOPY",
       u"shift+矢印ｷｰでｺﾋﾟｰ元の範囲を指定した上で本メニューを選択するか、矢印ｷｰを叩いて下さい。"
       u"ｺﾋﾟｰ先指定画面が表示されます。"},
      {"mnuMOVE",
       u"shift+矢印ｷｰで移動部分の範囲を指定した上で本メニューを選択するか、ctrl+矢印ｷｰを叩いて下"
       u"さい。移動先指定画面が表示されます。"},
  };
  open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.menu);
    int before = beeps();
    s().menu(s().menuNamed(c.menu));
    EXPECT_EQ(beeps() - before, 1);
    EXPECT_EQ(closeMessage(), (std::pair<Text, Text>{u"ｺﾋﾟｰ範囲の先指定要", c.message}));
    EXPECT_FALSE(frmMSSGSlot().isLoaded());
  }
}

TEST_F(MoveExecution, TheMenuOpensTheFormOnTheBlockWithItsOwnTexts) {
  struct Case {
    const char* menu;
    Text caption, summary, run, afterPoint, guideStart;
    const char* file4;
  };
  const Case cases[] = {
      {"mnuCOPY", u"ﾃﾞｰﾀｺﾋﾟ-", u"ﾃﾞｰﾀｺﾋﾟｰ：行/列:3/2を3/2にｺﾋﾟ-", u"ﾃﾞｰﾀｺﾋﾟｰ\rCR",
       u"ﾃﾞｰﾀｺﾋﾟｰ：行/列:3・2を4・2にｺﾋﾟｰ", u"選択範囲(マスク範囲の項目ﾃﾞｰﾀをｺﾋﾟｰします。",
       "   4a4b3c3"},
      {"mnuMOVE", u"移動", u"移動：行/列:3/2を3/2に移動", u"移動\rCR",
       u"ﾃﾞｰﾀ移動：行/列:3・2を4・2に移動", u"選択範囲(マスク範囲)の項目ﾃﾞｰﾀを移動します。",
       "   4a4b3c3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.menu);
    open();
    moveTo(3, 2);
    designate("Shift+Right", {"Right"});
    moveTo(7, 5);  // the menu puts the cursor on the block
    s().menu(s().menuNamed(c.menu));
    FrmMSSG& form = mssg();
    EXPECT_EQ(sheet().job, std::string(c.menu) == "mnuCOPY" ? Job::kCopyBlock : Job::kMoveBlock);
    EXPECT_EQ(form.Caption(), c.caption);
    EXPECT_EQ(form.Text1.Text(), c.summary);
    EXPECT_EQ(form.Command1.Caption(), c.run);
    EXPECT_EQ(form.Command2.Caption(), u"中止(ESC)");
    EXPECT_EQ(form.Label1.Caption().substr(0, c.guideStart.size()), c.guideStart);
    EXPECT_EQ(storage().currentRecord, 3);
    EXPECT_EQ(storage().currentItem, 2);
    EXPECT_EQ(focused(), &form.Text2);
    s().key("Down");
    EXPECT_EQ(form.Text1.Text(), c.afterPoint);
    s().key("Enter");
    EXPECT_EQ(fileRecordData(4).substr(0, 10), c.file4);
    expectEndedOnTheCellBox();
  }
}

// A record range marked and read from the cell box, its move opened by Down, the point typed
// (first inside the range, refused), the move read back and run.
TEST(MoveScenario, RecordsMarkedByKeysMoveBeforeARecordTyped) {
  zob_test::expectGoldenRun("move_records_by_keys", "t.txt");
}

// A cell block marked by keys, its copy opened by an arrow, the point moved down and the cell,
// the always-shown item and the pending copy read before Enter copies.
TEST(MoveScenario, CellsMarkedByKeysAreCopiedToThePointChosen) {
  zob_test::expectGoldenRun("copy_cells_by_keys", "t.txt");
}

}  // namespace
}  // namespace zob
