// The main window's status boxes: what they show for a cursor position, the move announcement
// their change handling makes, the record and item numbers typed for a jump, and the alignment
// change that rewrites every record of the table.

#include <memory>

#include "editing/frm_spitem.h"
#include "platform/ui/runtime.h"
#include "sheet/sheet_state.h"
#include "sheet_test_fixture.h"
#include "speech/speech_state.h"
#include "storage/storage_state.h"
#include "support/lagging_clock.h"

namespace zob {
namespace {

class StatusBoxes : public SheetTest {
 protected:
  void openThreeRecords() {
    writeTable("t", {platform::toBytes(u"     1  山田"), platform::toBytes(u"     2鈴木      85"),
                     "     3"});
    begin(u"t.txt");
  }
  // What the moves since `before` said, in order.
  std::vector<Text> saidSince(size_t before) {
    const auto& journal = s().journal();
    return {journal.begin() + before, journal.end()};
  }
  void focus(platform::ui::Control& box) {
    s().call([&box] { box.SetFocus(); });
  }
  // Replaces the focused box's text as the user does: select it all, type over it.
  void retype(std::u16string_view text) {
    s().key("Home");
    s().key("Shift+End");
    s().type(text);
  }
  int beeps() { return s().host().beepCount(); }
  Bytes tableRecord(int n) { return readHost("t.txt").substr((n - 1) * 256, 256); }
};

TEST_F(StatusBoxes, EveryBoxShowsTheCursorsPlaceAndItem) {
  openThreeRecords();
  moveTo(2, 1);
  s().call([] { updateStatusBoxes(2, 1, u"入力"); });
  Form1& w = f();
  EXPECT_EQ(w.txtREC.Text(), u" 2");
  EXPECT_EQ(w.txtItemnum.Text(), u" 1");
  EXPECT_EQ(w.Text1.Text(), u" 2");
  EXPECT_EQ(w.Label13.Caption(), u"2");
  EXPECT_EQ(w.RichTextBox1.Text(), u"氏名");
  EXPECT_EQ(w.txtWIDTH.Text(), u"10");
  EXPECT_EQ(w.txtLR.Text(), u"L");
  EXPECT_EQ(w.txtinputbox.Width(), 10 * 136);
  EXPECT_EQ(w.txtinputbox.Text(), u"入力");
  EXPECT_EQ(w.RichTextBox2.Text(), u"test");
  EXPECT_EQ(w.Label11.Caption(), u"全項目");
}

// On a machine so loaded that every reading of the clock finds it past the pacing interval, a move
// to another record and item still says the new cell once: the item box, written after the record
// box, would say the same words again.
TEST_F(StatusBoxes, AMoveToAnotherRecordAndItemSaysTheNewCellOnceOnALoadedMachine) {
  openThreeRecords();
  moveTo(1, 0);
  s().call([] {
    platform::setCurrentClock(std::make_shared<zob_test::LaggingClock>(0.3, [] { return true; }));
  });
  const size_t before = s().journal().size();
  moveTo(2, 1);
  EXPECT_EQ(saidSince(before),
            std::vector<Text>{u"鈴木 ､  ｷﾞｮｳ 2 ｺｳﾓｸ 1 氏名 .ﾃﾞｰﾀﾆｭｳﾘｮｸﾃｷｽﾄﾎﾞｯｸｽ。｡."});
}

TEST_F(StatusBoxes, AVeryWideItemsBoxStopsShortOfTheWindowsEdge) {
  writeItems("t", {{u"ID", u"R", 4}, {u"本文", u"L", 250}}, {"   1"});
  begin(u"t.txt");
  moveTo(1, 1);
  EXPECT_EQ(f().txtinputbox.Width(), f().Width() - f().txtinputbox.Left() - 200);
  moveTo(1, 0);
  EXPECT_EQ(f().txtinputbox.Width(), 4 * 136);
}

// With the input box at its widest, every control of the main window lies inside the window and
// clear of every other, so none hides what is typed.
TEST_F(StatusBoxes, TheMainWindowsControlsLieApartEvenBesideTheWidestInputBox) {
  writeItems("t", {{u"ID", u"R", 4}, {u"本文", u"L", 250}}, {"   1"});
  begin(u"t.txt");
  moveTo(1, 1);
  struct Area {
    const platform::ui::Control* control;
    int left, top, right, bottom;
  };
  std::vector<Area> areas;
  for (platform::ui::Control* c : f().controls()) {
    if (!c->Visible() || c->Width() == 0) continue;  // menus and hidden labels
    areas.push_back({c, c->Left(), c->Top(), c->Left() + c->Width(), c->Top() + c->Height()});
  }
  for (size_t i = 0; i < areas.size(); ++i) {
    const Area& a = areas[i];
    EXPECT_TRUE(a.left >= 0 && a.right <= f().ScaleWidth() && a.bottom <= f().ScaleHeight())
        << a.control->path();
    for (size_t j = i + 1; j < areas.size(); ++j) {
      const Area& b = areas[j];
      bool apart = a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top;
      EXPECT_TRUE(apart) << a.control->path() << " and " << b.control->path();
    }
  }
}

struct MoveCase {
  const char* name;
  int speechMode;
  long fromRecord;
  int fromItem;
  long toRecord;
  int toItem;
  std::vector<Text> said;
};

class MoveAnnouncement : public StatusBoxes, public ::testing::WithParamInterface<MoveCase> {};

// The record box is written first and speaks for the cell the cursor came to, though the item box
// still holds the item left behind; the item box's own announcement right after it is held back
// by the pacing.
TEST_P(MoveAnnouncement, AMoveIsSpokenOnceByTheBoxThatChangedFirst) {
  const MoveCase& c = GetParam();
  openThreeRecords();
  s().call([&c] { speech().speechMode = c.speechMode; });
  moveTo(c.fromRecord, c.fromItem);
  s().wait(1);
  size_t before = s().journal().size();
  moveTo(c.toRecord, c.toItem);
  EXPECT_EQ(saidSince(before), c.said);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, MoveAnnouncement,
    ::testing::Values(MoveCase{"RecordAndItemWithNumbers",
                               2,
                               1,
                               0,
                               2,
                               1,
                               {u"鈴木 ､  ｷﾞｮｳ 2 ｺｳﾓｸ 1 氏名 .ﾃﾞｰﾀﾆｭｳﾘｮｸﾃｷｽﾄﾎﾞｯｸｽ。｡."}},
                      MoveCase{"ItemOnlyWithNumbers",
                               2,
                               2,
                               1,
                               2,
                               2,
                               {u"85 ､  ｷﾞｮｳ 2 ｺｳﾓｸ 2 点数 .ﾃﾞｰﾀﾆｭｳﾘｮｸﾃｷｽﾄﾎﾞｯｸｽ。｡."}},
                      MoveCase{"DataOnly", 1, 1, 0, 2, 1, {u"鈴木 ､。｡."}},
                      MoveCase{"ABlankCell", 1, 2, 1, 3, 1, {u"ﾌﾞﾗﾝｸ ､。｡."}},
                      MoveCase{"SpeechOff", 0, 1, 0, 2, 1, {}},
                      MoveCase{"NoChangeOfTheBoxes", 2, 2, 1, 2, 1, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StatusBoxes, ATypedRecordNumberJumpsThereWithTheCellInTheInputBox) {
  openThreeRecords();
  moveTo(1, 0);
  s().click(f().Label2);
  EXPECT_EQ(f().ActiveControl(), &f().txtREC);
  retype(u"3");
  EXPECT_EQ(lastSaid(), u"3。｡.");
  s().key("Enter");
  EXPECT_EQ(storage().currentRecord, 3);
  EXPECT_EQ(f().txtinputbox.Text(), u"     3");
  EXPECT_EQ(f().ActiveControl(), &f().txtinputbox);
}

TEST_F(StatusBoxes, ARecordNumberOutsideTheTableBeepsAndKeepsTheCursor) {
  openThreeRecords();
  moveTo(2, 0);
  for (const char16_t* typed : {u"0", u"4"}) {
    focus(f().txtREC);
    int before = beeps();
    retype(typed);
    s().key("Enter");
    EXPECT_EQ(beeps(), before + 1);
    EXPECT_EQ(f().txtREC.Text(), u" 2");
    EXPECT_EQ(storage().currentRecord, 2);
    EXPECT_EQ(f().ActiveControl(), &f().txtinputbox);
  }
}

TEST_F(StatusBoxes, AnItemNumberAboveTheCountBeepsAtOnceAndBecomesItemZero) {
  openThreeRecords();
  moveTo(1, 1);
  focus(f().txtItemnum);
  int before = beeps();
  retype(u"9");
  EXPECT_EQ(beeps(), before + 1);
  EXPECT_EQ(f().txtItemnum.Text(), u"0");
  EXPECT_EQ(f().txtinputbox.Width(), 6 * 136);
  s().key("Enter");
  EXPECT_EQ(storage().currentItem, 0);
  focus(f().txtItemnum);
  retype(u"2");
  s().key("Enter");
  EXPECT_EQ(storage().currentItem, 2);
  EXPECT_EQ(f().txtWIDTH.Text(), u"20");
  EXPECT_EQ(f().ActiveControl(), &f().txtinputbox);
}

TEST_F(StatusBoxes, TheGuideKeysSayTheBoxAndItsNumber) {
  openThreeRecords();
  moveTo(2, 1);
  focus(f().txtREC);
  s().wait(1);
  s().key("Shift+PageDown");
  EXPECT_EQ(lastSaid(), u" 2。記録番号テキストボックス。｡.");
  focus(f().txtItemnum);
  s().wait(1);
  s().key("Ctrl+Shift+S");
  EXPECT_EQ(lastSaid(), u" 1。項目番号テキストボックス。｡.");
}

TEST_F(StatusBoxes, ATypedWidthIsSaidAndChangesNothing) {
  openThreeRecords();
  moveTo(1, 1);
  focus(f().txtWIDTH);
  s().wait(1);
  retype(u"5");
  EXPECT_EQ(lastSaid(), u"5。｡.");
  s().key("Tab");
  moveTo(1, 1);
  EXPECT_EQ(storage().itemWidth[1], 10);
  EXPECT_EQ(f().txtWIDTH.Text(), u"10");
}

TEST_F(StatusBoxes, ATypedAlignmentRewritesTheItemInEveryRecord) {
  openThreeRecords();
  moveTo(2, 2);
  focus(f().txtLR);
  s().key("Home");
  s().key("Shift+End");
  s().wait(1);
  s().type(u"ｌ");
  EXPECT_EQ(lastSaid(), u"ｌ。｡.");
  s().key("Tab");
  EXPECT_EQ(storage().itemAlign[2], u"L");
  EXPECT_EQ(f().txtLR.Text(), u"L");
  EXPECT_EQ(tableRecord(2), record(platform::toBytes(u"     2鈴木      85")));
  EXPECT_NE(readHost("Kt.txt").find(platform::toBytes(u"1002 '点数,L")), std::string::npos);
  EXPECT_EQ(hostNames(), (std::vector<std::string>{"Kt.txt", "t.txt"}));
  EXPECT_EQ(f().ActiveControl(), &f().txtinputbox);
}

TEST_F(StatusBoxes, TheSameOrAFaultyAlignmentRewritesNothing) {
  openThreeRecords();
  moveTo(1, 1);
  std::string table = readHost("t.txt");
  focus(f().txtLR);
  retype(u"l");
  s().key("Tab");
  EXPECT_EQ(readHost("t.txt"), table);  // "  山田" keeps its leading blanks
  focus(f().txtLR);
  int before = beeps();
  retype(u"x");
  s().key("Enter");
  EXPECT_EQ(beeps(), before + 1);
  EXPECT_EQ(f().txtLR.Text(), u"L");
  EXPECT_EQ(readHost("t.txt"), table);
  EXPECT_EQ(f().ActiveControl(), &f().txtinputbox);
}

TEST_F(StatusBoxes, TheAlignmentLabelFlipsTheItemAndRewritesItBothWays) {
  openThreeRecords();
  moveTo(1, 1);
  s().click(f().Label9);
  EXPECT_EQ(storage().itemAlign[1], u"R");
  EXPECT_EQ(tableRecord(1), record(platform::toBytes(u"     1      山田")));
  s().click(f().Label9);
  EXPECT_EQ(storage().itemAlign[1], u"L");
  EXPECT_EQ(tableRecord(1), record(platform::toBytes(u"     1山田")));
  EXPECT_EQ(tableRecord(2), record(platform::toBytes(u"     2鈴木      85")));
  EXPECT_EQ(f().ActiveControl(), &f().txtinputbox);
}

TEST_F(StatusBoxes, TheItemNumberCaptionSwitchesTheAlwaysShownItem) {
  openThreeRecords();
  moveTo(2, 1);
  s().dblclick(f().Label3);
  FrmSPITEM& shown = frmSPITEMSlot().object();
  EXPECT_EQ(sheet().alwaysShownItem, 1);
  EXPECT_TRUE(shown.Visible());
  EXPECT_EQ(shown.Caption(), u"項目 1:氏名");
  EXPECT_EQ(shown.Label1.Caption(), u"鈴木");
  EXPECT_EQ(f().ActiveControl(), &f().txtinputbox);
  s().call([] {
    speech().speechMode = 1;
    sheet().readFixedItemOn = 1;
  });
  s().wait(1);
  moveTo(1, 2);
  EXPECT_EQ(shown.Label1.Caption(), u"山田");
  EXPECT_EQ(lastSaid(), u"山田 ﾌﾞﾗﾝｸ ､。｡.");
  s().dblclick(f().Label3);
  EXPECT_EQ(sheet().alwaysShownItem, -1);
  EXPECT_FALSE(frmSPITEMSlot().isLoaded());
  moveTo(1, 0);
  int before = beeps();
  s().dblclick(f().Label3);
  EXPECT_EQ(beeps(), before + 1);
  EXPECT_EQ(sheet().alwaysShownItem, -1);
}

// After a start-up open that failed there is no table: the boxes beep or jump nowhere, no error
// is reported and no file is made.
TEST_F(StatusBoxes, WithNoTableOpenTheBoxesTouchNoFile) {
  begin(u"nope.txt");
  s().key("Enter");  // the message that it is not a table
  ASSERT_FALSE(tableOpen());
  std::vector<std::string> files = hostNames();
  focus(f().txtREC);
  int before = beeps();
  retype(u"1");
  s().key("Enter");
  EXPECT_EQ(beeps(), before + 1);
  focus(f().txtItemnum);
  retype(u"0");
  s().key("Enter");
  focus(f().txtLR);
  retype(u"R");
  s().key("Tab");
  s().click(f().Label9);
  EXPECT_EQ(s().runtime().modalForm(), nullptr);
  EXPECT_EQ(f().ActiveControl(), &f().txtinputbox);
  EXPECT_EQ(hostNames(), files);
}

}  // namespace
}  // namespace zob
