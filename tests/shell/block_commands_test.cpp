// The menu's copy and move of a cell block: the refusals without a block, the item bounds put in
// order, the cursor on the block's first cell and the move form with the job's texts; the job
// done there.

#include "menu_fixture.h"
#include "sheet/range_keys.h"
#include "speech/frm_ok.h"
#include "storage/records.h"
#include "storage/storage_state.h"
#include "support/scenario_runs.h"

namespace zob {
namespace {

using platform::ui::Menu;

class BlockCommands : public MenuTest {
 protected:
  void setBlock(int kind, long firstRecord, long lastRecord, int firstItem, int lastItem) {
    s().call([=] { setRange(kind, firstRecord, lastRecord, firstItem, lastItem); });
  }
  bool saidFrom(const Text& start) {
    for (const Text& said : s().journal())
      if (said.rfind(start, 0) == 0) return true;
    return false;
  }
};

TEST(OrderPair, PutsTwoBoundsInAscendingOrder) {
  struct Case {
    long a, b, first, second;
  };
  for (Case c : {Case{6, 2, 2, 6}, Case{2, 6, 2, 6}, Case{4, 4, 4, 4}, Case{0, -1, -1, 0}}) {
    orderPair(c.a, c.b);
    EXPECT_EQ(c.a, c.first);
    EXPECT_EQ(c.b, c.second);
  }
}

// Without a cell block (none, a record range, an item range) both refuse with a beep.
TEST_F(BlockCommands, CopyAndMoveRefuseAnythingButACellBlock) {
  const Text copyRefusal =
      u"shift+矢印ｷｰでｺﾋﾟｰ元の範囲を指定した上で本メニューを選択するか、矢印ｷｰを叩いて下さい。"
      u"ｺﾋﾟｰ先指定画面が表示されます。";
  const Text moveRefusal =
      u"shift+矢印ｷｰで移動部分の範囲を指定した上で本メニューを選択するか、ctrl+矢印ｷｰを叩いて"
      u"下さい。移動先指定画面が表示されます。";
  open();
  moveTo(4, 3);
  for (int kind : {0, 2, 3}) {
    for (auto [item, refusal] :
         {std::pair{&Form1::mnuCOPY, copyRefusal}, std::pair{&Form1::mnuMOVE, moveRefusal}}) {
      SCOPED_TRACE(kind);
      setBlock(kind, 2, 5, 0, 9);
      int before = beeps();
      s().menu(f().*item);
      EXPECT_EQ(beeps(), before + 1);
      EXPECT_EQ(closeMessage(), std::make_pair(Text(u"ｺﾋﾟｰ範囲の先指定要"), refusal));
      EXPECT_FALSE(frmMSSGSlot().isLoaded());
      EXPECT_EQ(sheet().job, Job::kNone);
      EXPECT_EQ(sheet().rangeKind, kind);
      EXPECT_EQ(storage().currentRecord, 4);
    }
  }
}

// A block designated from right to left: item bounds 2 .. 6 before the form opens, the cursor on
// its first cell, the description naming that cell twice; then the copy runs at the point chosen.
TEST_F(BlockCommands, CopyOpensTheMoveFormOnTheBlocksFirstCell) {
  open();
  moveTo(8, 1);
  setBlock(1, 3, 4, 6, 2);
  s().wait(1);
  s().menu(f().mnuCOPY);
  const SheetState& sh = sheet();
  EXPECT_EQ(sh.job, Job::kCopyBlock);
  EXPECT_EQ(sh.rangeFirstItem, 2);
  EXPECT_EQ(sh.rangeLastItem, 6);
  EXPECT_EQ(storage().currentRecord, 3);
  EXPECT_EQ(storage().currentItem, 2);
  FrmMSSG& form = mssg();
  EXPECT_TRUE(form.Visible());
  EXPECT_EQ(form.Caption(), u"ﾃﾞｰﾀｺﾋﾟ-");
  EXPECT_EQ(form.Text1.Text(), u"ﾃﾞｰﾀｺﾋﾟｰ：行/列:3/2を3/2にｺﾋﾟ-");
  EXPECT_EQ(form.Command1.Caption(), u"ﾃﾞｰﾀｺﾋﾟｰ\rCR");
  EXPECT_EQ(form.Command2.Caption(), u"中止(ESC)");
  EXPECT_EQ(form.Label1.Caption().rfind(u"選択範囲(マスク範囲の項目ﾃﾞｰﾀをｺﾋﾟｰします。", 0), 0u);
  EXPECT_EQ(focused(), &form.Text2);
  EXPECT_TRUE(saidFrom(u"ﾃﾞｰﾀｺﾋﾟｰ：行/列:3/2を3/2にｺﾋﾟ-"));
  EXPECT_TRUE(sheetForm().LblMUSK.Visible());

  s().key("Down");
  s().key("Down");
  s().key("Down");
  s().key("Enter");
  EXPECT_EQ(fileRecordData(6).substr(0, 14), "   6a6b3c3d3e3");
  EXPECT_EQ(fileRecordData(7).substr(0, 14), "   7a7b4c4d4e4");
  EXPECT_EQ(fileRecordData(3).substr(0, 14), "   3a3b3c3d3e3");
  EXPECT_EQ(sheet().job, Job::kNone);
}

// The move: its two-line button, its texts and its spoken guide; then the cells go.
TEST_F(BlockCommands, MoveSaysItsGuideAndMovesTheCells) {
  open();
  moveTo(5, 1);
  setBlock(1, 5, 5, 1, 2);
  s().wait(1);
  s().menu(f().mnuMOVE);
  FrmMSSG& form = mssg();
  EXPECT_EQ(sheet().job, Job::kMoveBlock);
  EXPECT_EQ(form.Caption(), u"移動");
  EXPECT_EQ(form.Text1.Text(), u"移動：行/列:5/1を5/1に移動");
  EXPECT_EQ(form.Command1.Caption(), u"移動\rCR");
  EXPECT_EQ(form.Label1.Caption().rfind(u"選択範囲(マスク範囲)の項目ﾃﾞｰﾀを移動します。", 0), 0u);
  EXPECT_TRUE(saidFrom(u"選択範囲の項目ﾃﾞｰﾀを移動します。←→ｷｰで移動点を指定して下さい｡"));
  s().key("Right");
  s().key("Right");
  s().key("Enter");
  EXPECT_EQ(fileRecordData(5).substr(0, 10), "   5    a5");
}

TEST_F(BlockCommands, WithoutATableTheyOnlyBeep) {
  open();
  s().call([] { closeAllFiles(); });
  for (Menu Form1::*item : {&Form1::mnuCOPY, &Form1::mnuMOVE}) {
    int before = beeps();
    s().menu(f().*item);
    EXPECT_EQ(beeps(), before + 1);
    EXPECT_FALSE(frmOKSlot().isLoaded());
  }
}

// A block designated by keys, copied through the menu two records down: what is said and the
// table's bytes.
TEST(BlockCommandsScenario, TheMenusCopyAsTheUserMeetsIt) {
  zob_test::expectGoldenRun("menu_copy_block", "--drive D=. 'D:\\t.txt'");
}

}  // namespace
}  // namespace zob
