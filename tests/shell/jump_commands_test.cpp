// The menu's jumps and cell-box commands: typed record and item numbers, absolute or relative,
// cut to the table; the ends of the table; the cell taken into the box, blanked or left for the
// next record; the always-shown item switch.

#include <string>

#include "editing/frm_spitem.h"
#include "editing/jump_questions.h"
#include "menu_fixture.h"
#include "speech/text_input_dialog.h"
#include "storage/record_cache.h"
#include "storage/storage_state.h"
#include "support/said.h"

namespace zob {
namespace {

TEST(JumpTarget, IsTheTypedNumberOrCountsFromTheCursorAfterASign) {
  struct Case {
    std::u16string answer;
    double from;
    double target;
  };
  const Case cases[] = {
      {u"+3", 10, 13}, {u"-20", 10, -10}, {u"9999", 10, 9999}, {u"2.5", 10, 2.5}, {u"＋３", 10, 13},
      {u"  -1", 5, 4}, {u"１２", 3, 12},  {u"abc", 4, 0},      {u"", 4, 0},       {u"3-", 8, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(platform::toUtf8(c.answer));
    EXPECT_EQ(jumpTarget(c.answer, c.from), c.target);
  }
}

class JumpCommands : public MenuTest {
 protected:
  // A table of `records` records with the ID item alone.
  void openIdOnly(int records) {
    std::vector<Bytes> data;
    for (int k = 1; k <= records; ++k) data.push_back(std::to_string(k));
    writeItems("t", {{u"ID", u"L", 6}}, data);
    begin(u"t.txt");
    s().wait(1);
  }
  long record() { return storage().currentRecord; }
  int item() { return storage().currentItem; }
};

TEST_F(JumpCommands, ARecordJumpGoesToTheTypedRecordCutToTheTable) {
  struct Case {
    std::u16string answer;
    long to;
    int beeps;
  };
  const Case cases[] = {
      {u"+3", 13, 0}, {u"-20", 10, 1}, {u"9999", 50, 0}, {u"2.5", 2, 0},
      {u"3.5", 4, 0}, {u"０", 10, 1},  {u"", 10, 1},     {u"-9.5", 1, 0},
  };
  open(50);
  for (const Case& c : cases) {
    SCOPED_TRACE(platform::toUtf8(c.answer));
    moveTo(10, 2);
    s().call([] {
      sheet().job = Job::kSearch;
      sheet().idAutoUpdate = 1;
    });
    s().key("Ctrl+J");
    EXPECT_EQ(frmTin().Caption(), u"指定記録へ移動");
    EXPECT_EQ(frmTin().Label1.Caption(),
              u"第なん記録に飛びますか？（なお、＋－付きで数値を指定すると、今の記録からの相対指定"
              u"になります");
    int before = beeps();
    answer(c.answer);
    EXPECT_EQ(record(), c.to);
    EXPECT_EQ(item(), 2);
    EXPECT_EQ(beeps(), before + c.beeps);
    EXPECT_EQ(sheet().job, Job::kNone);  // emptied also after a refusal
    EXPECT_EQ(sheet().idAutoUpdate, c.beeps == 0 ? 0 : 1);
    EXPECT_EQ(f().txtREC.Text(), platform::Str(c.to));
    EXPECT_EQ(focused(), &f().txtinputbox);
  }
}

// The cell box says it has the focus as soon as the question closes, right before the cursor
// lands: the landing cell must still be said after it, not lost in the pacing.
TEST_F(JumpCommands, TheCellAJumpLandsOnIsSaidLast) {
  struct Case {
    const char* key;
    std::u16string answer;
    Text landing;
  };
  const Case cases[] = {
      {"Ctrl+J", u"7", u"a7 ､  ｷﾞｮｳ 7 ｺｳﾓｸ 1 A .ﾃﾞｰﾀﾆｭｳﾘｮｸﾃｷｽﾄﾎﾞｯｸｽ"},
      {"Ctrl+H", u"3", u"c2 ､  ｷﾞｮｳ 2 ｺｳﾓｸ 3 C .ﾃﾞｰﾀﾆｭｳﾘｮｸﾃｷｽﾄﾎﾞｯｸｽ"},
  };
  open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    moveTo(2, 1);
    s().wait(1);
    s().key(c.key);
    answer(c.answer);
    EXPECT_EQ(lastSaid(), said(c.landing));
  }
}

TEST_F(JumpCommands, ARecordJumpWritesTheRecordItLeavesBack) {
  open();
  moveTo(2, 1);
  s().type(u"jj");
  s().key("Enter");
  s().key("Ctrl+J");
  answer(u"7");
  EXPECT_EQ(fileRecordData(2).substr(4, 2), "jj");
  EXPECT_EQ(record(), 7);
}

// While a record move waits for its point, the jump moves the point and the move goes on.
TEST_F(JumpCommands, ARecordJumpDuringARecordMoveMovesItsPoint) {
  open(150);
  moveTo(5, 1);
  designate("Alt+Down", {"Down", "Down", "Down"});
  s().key("Down");
  ASSERT_EQ(sheet().job, Job::kMoveRecords);
  s().call([] { form1().mnuJUMP.choose(); });
  answer(u"120");  // beyond the first page, which holds at most 100 records
  EXPECT_EQ(sheet().movePoint, 120);
  EXPECT_EQ(record(), 120);
  EXPECT_EQ(sheet().job, Job::kMoveRecords);
  EXPECT_EQ(mssg().Text1.Text(), u"移動記録：記録 5～ 8 を　記録 120の前に");
  EXPECT_TRUE(sheetForm().LblPMUSK.Visible());
  EXPECT_EQ(storage().pageTop, 120 - storage().pageSize / 2 + 1);  // the page shows the point
}

TEST_F(JumpCommands, AnItemJumpIsCutToTheItemsAndDropsWhatWasTyped) {
  struct Case {
    int from;
    std::u16string answer;
    int to;
  };
  const Case cases[] = {
      {5, u"", 0}, {9, u"+2", 9}, {2, u"-3", 0}, {5, u"2.5", 2}, {5, u"3.5", 4}, {1, u"＋２", 3},
  };
  open();
  for (const Case& c : cases) {
    SCOPED_TRACE(platform::toUtf8(c.answer));
    moveTo(3, c.from);
    s().type(u"z");
    s().key("Ctrl+H");
    EXPECT_EQ(frmTin().Caption(), u"指定項目へ移動");
    EXPECT_EQ(frmTin().Label1.Caption(),
              u"どの項目に飛びますか？項目番号を!なお、ﾌﾟﾗｽまたはﾏｲﾅｽ符号付きで数値を指定すると、"
              u"今の項目からの相対指定になります");
    answer(c.answer);
    EXPECT_EQ(item(), c.to);
    EXPECT_EQ(record(), 3);
    EXPECT_EQ(box(), u"");
    EXPECT_EQ(fileRecordData(3), row(3) + Bytes(254 - row(3).size(), ' '));
  }
}

TEST_F(JumpCommands, TheEndMovesStoreWhatWasTypedAndGoToTheEnds) {
  struct Case {
    platform::ui::Menu Form1::*command;
    long record;
    int item;
  };
  const Case cases[] = {
      {&Form1::mnuEXTD, 12, 4}, {&Form1::mnuEXTTOP, 1, 4}, {&Form1::mnuEXTR, 5, 9},
      {&Form1::mnuEXTL, 5, 1},  {&Form1::mnuHOME, 1, 1},
  };
  for (const Case& c : cases) {
    open();
    moveTo(5, 4);
    s().type(u"k");
    s().call([] { sheet().idAutoUpdate = 1; });
    s().menu(f().*c.command);
    EXPECT_EQ(record(), c.record);
    EXPECT_EQ(item(), c.item);
    EXPECT_EQ(box(), u"");
    if (c.record != 5) {  // the record left is written back with the typed cell
      EXPECT_EQ(fileRecordData(5).substr(10, 2), "k ");
      EXPECT_EQ(sheet().idAutoUpdate, 0);
    } else {
      EXPECT_EQ(storage().recordCache[currentSlot(storage())].substr(10, 2), "k ");
    }
    EXPECT_EQ(focused(), &f().txtinputbox);
  }
}

TEST_F(JumpCommands, TheEndMovesStayOnCellsThatExist) {
  openIdOnly(3);
  moveTo(2, 0);
  s().menu(f().mnuHOME);
  EXPECT_EQ(record(), 1);
  EXPECT_EQ(item(), 0);
  s().menu(f().mnuEXTL);
  EXPECT_EQ(item(), 0);

  openIdOnly(0);
  s().menu(f().mnuEXTD);
  EXPECT_EQ(record(), 1);
  s().menu(f().mnuEXTR);
  EXPECT_EQ(item(), 0);
}

TEST_F(JumpCommands, CtrlUTakesTheCellIntoTheBoxWithoutItsBlanks) {
  open();
  moveTo(4, 0);
  s().key("Ctrl+U");
  EXPECT_EQ(box(), u"4");
  EXPECT_EQ(focused(), &f().txtinputbox);
  EXPECT_EQ(item(), 0);  // a cell that fills the item is taken for editing, not stored
  moveTo(4, 1);
  s().key("Ctrl+U");
  EXPECT_EQ(box(), u"a4");
  EXPECT_EQ(item(), 1);
  EXPECT_EQ(storage().recordCache[currentSlot(storage())].substr(0, 6), "   4a4");
}

TEST_F(JumpCommands, CtrlDBlanksTheCellAndGoesToTheNextItem) {
  open();
  moveTo(6, 2);
  s().key("Ctrl+D");
  EXPECT_EQ(storage().recordCache[currentSlot(storage())].substr(0, 10), "   6a6  c6");
  EXPECT_EQ(item(), 3);
  EXPECT_EQ(record(), 6);
}

TEST_F(JumpCommands, CtrlPGoesToTheFirstItemOfTheNextRecord) {
  open();
  moveTo(6, 5);
  s().type(u"pp");
  s().key("Enter");  // stored in the page
  s().key("Ctrl+P");
  EXPECT_EQ(record(), 7);
  EXPECT_EQ(item(), 1);
  EXPECT_EQ(fileRecordData(6).substr(12, 2), "pp");
}

TEST_F(JumpCommands, TheAlwaysShownItemIsAskedUntilItIsAnItemAndSwitchedOffAtOnce) {
  open();
  moveTo(2, 3);
  s().key("Ctrl+A");
  FrmTin& dialog = frmTin();
  EXPECT_EQ(dialog.Caption(), u"常時ﾃﾞｰﾀ表示項目の設定");
  EXPECT_EQ(dialog.Label1.Caption(),
            u"指定項目ﾃﾞｰﾀを｡常時表示します｡ﾃﾞｰﾀ入力時参照のために使って下さい｡この機能は｢項目番号"
            u"｣ﾗﾍﾞﾙをWｸﾘｯｸしても実行できます｡\r項目番号を入力してください。なお、常時表示項目ﾃﾞｰﾀは"
            u"､ｱﾙﾄﾌﾟﾗｽ　G　ｷｰ操作で読み上げられます。");
  EXPECT_EQ(dialog.Text1.Text(), u"3");
  int before = beeps();
  answer(u"12");
  EXPECT_EQ(beeps(), before + 1);
  ASSERT_TRUE(frmTinSlot().isLoaded());  // the same question again
  EXPECT_EQ(frmTin().Caption(), u"常時ﾃﾞｰﾀ表示項目の設定");
  answer(u"4.5");
  FrmSPITEM& shown = frmSPITEMSlot().object();
  ASSERT_TRUE(shown.Visible());
  EXPECT_EQ(sheet().alwaysShownItem, 4);
  EXPECT_EQ(shown.Caption(), u"項目 4:D");
  EXPECT_EQ(shown.Label1.Caption(), u"d2");
  EXPECT_EQ(focused(), &f().txtinputbox);

  s().key("Ctrl+A");
  EXPECT_FALSE(frmTinSlot().isLoaded());
  EXPECT_FALSE(frmSPITEMSlot().isLoaded());
  EXPECT_EQ(sheet().alwaysShownItem, -1);

  // An empty answer changes nothing.
  s().key("Ctrl+A");
  answer(u"");
  EXPECT_FALSE(frmSPITEMSlot().isLoaded());
  EXPECT_EQ(sheet().alwaysShownItem, -1);

  // The answer is read as typed: full-width digits are no number, which names the ID item.
  s().key("Ctrl+A");
  answer(u"３");
  EXPECT_EQ(sheet().alwaysShownItem, 0);
  EXPECT_EQ(frmSPITEMSlot().object().Caption(), u"項目 0:ID");
}

}  // namespace
}  // namespace zob
