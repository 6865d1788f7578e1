// The numeric distribution window as the user meets it: opening on the cursor's item, the figures
// and their reading, the class and height buttons, the next item, the chart range questions,
// a range without numbers, the class table and leaving it, printing and closing.

#include "stats_groups/frm_dist.h"

#include <optional>

#include "../sheet/sheet_test_fixture.h"
#include "platform/ui/devices.h"
#include "platform/ui/printer.h"
#include "platform/ui/runtime.h"
#include "sheet/sheet_state.h"
#include "speech/speech.h"
#include "speech/text_input_dialog.h"
#include "storage/records.h"
#include "storage/storage_state.h"
#include "support/said.h"
#include "support/scenario_runs.h"
#include "viewers/frm_help.h"

namespace zob {
namespace {

using platform::toBytes;

// Items: ID (R 4), A (R 8), B (L 8).
Bytes recordOf(const Text& id, const Text& a, const Text& b) {
  // The cells are fitted to 4, 8 and 8 bytes, the first two aligned right and the last left. These
  // must agree with the item list in the fixture's open(), which gives records of 20 bytes.
  return fitToItem(toBytes(id), 4, true) + fitToItem(toBytes(a), 8, true) +
         fitToItem(toBytes(b), 8, false);
}

class DistributionWindow : public SheetTest {
 protected:
  void open(const std::vector<Bytes>& data) {
    writeItems("t", {{u"ID", u"R", 4}, {u"A", u"R", 8}, {u"B", u"L", 8}}, data);
    begin(u"t.txt");
    s().wait(1);
  }
  // Item A holds the values, item B text.
  void openOnValues(const std::vector<Text>& values, int item = 1) {
    // IDs count up from 1 and item B gets a letter, so stepping to B meets a column without
    // numbers. The ID column is numeric and can be evaluated too.
    std::vector<Bytes> data;
    for (size_t i = 0; i < values.size(); ++i)
      data.push_back(recordOf(platform::CStr(static_cast<int>(i + 1)), values[i], u"x"));
    open(data);
    // The window opens on the item under the cursor, so the cursor is placed before the menu
    // command is chosen.
    moveTo(1, item);
    s().wait(1);
  }
  // The main window's menu command.
  void openWindow() {
    s().menu(mainWindow().mnuDIST);
    s().wait(1);
  }
  static Form1& mainWindow() { return form1Slot().object(); }
  FrmDIST& form() { return frmDISTSlot().object(); }
  void answer(const Text& text) {
    // The question must be the modal form, or the Enter below would go to some other window. A
    // failed assertion leaves this helper but not the test that called it.
    ASSERT_EQ(s().runtime().modalForm(), &frmTinSlot().object());
    s().call([text] { frmTin().Text1.setText(text); });
    s().key("Enter");
  }
  // This is a running total for the session, so tests note it beforehand and compare the
  // difference.
  int beeps() { return s().host().beepCount(); }
  void press(platform::ui::CommandButton& button) {
    s().wait(1);
    s().click(button);
  }
};

TEST_F(DistributionWindow, OpensOnTheCursorsItemWithItsFiguresAndSaysSo) {
  openOnValues({u"0", u"100", u"50", u"12kg", u"-0", u"abc", u""});
  // The place in the journal is noted first so that words spoken while the file was opened are not
  // taken for the window's own.
  const size_t before = s().journal().size();
  openWindow();
  ASSERT_TRUE(frmDISTSlot().isLoaded());
  EXPECT_TRUE(form().Visible());
  const std::vector<Text> spoken(s().journal().begin() + before, s().journal().end());
  ASSERT_GE(spoken.size(), 2u);
  EXPECT_EQ(spoken[0], said(u"ｺｳﾓｸ 1ﾉﾌﾞﾝﾌﾟﾋｮｳｻｸｾｲﾁｭｳ"));
  EXPECT_EQ(spoken.back(), said(u" 1ﾌﾞﾝﾌﾟﾋｮｳｻｸｾｲ完了｡ｷｬﾗｸﾀｷｰｦ ｵｽﾄ ﾅｲﾖｳｶﾞ ﾖﾐｱｹﾞﾗﾚﾏｽ｡"));
  EXPECT_EQ(form().lblITEM.Caption(), u"項目 1:A");
  // "12kg" counts as 12, while "-0", "abc" and the blank cell are excluded: four values and three
  // exclusions. The total is 0 + 100 + 50 + 12 = 162, and 162 / 4 gives the mean of 40.5.
  EXPECT_EQ(form().lblN.Caption(), u" 4");
  EXPECT_EQ(form().Label12.Caption(), u"= 3");
  EXPECT_EQ(form().lblTOTAL.Caption(), u" 合計= 162");
  EXPECT_EQ(form().lblMEAN.Caption(), u" 40.5");
  EXPECT_EQ(form().lblMAX.Caption(), u" 100");
  EXPECT_EQ(form().lblMIN.Caption(), u" 0");
  // With 15 classes the width is a little more than a fifteenth of the range: 100 * 16 / 225 =
  // 7.11.
  EXPECT_EQ(form().lblWIDTH.Caption(), u" 7.11111111111111");
  EXPECT_EQ(form().lblFST.Caption(), u"1");
  EXPECT_EQ(form().lblLST.Caption(), u"7");
  EXPECT_EQ(form().lblFILE.Caption(), u"T:\\t.txt");
  EXPECT_FALSE(form().Picture1.entries().empty());
}

TEST_F(DistributionWindow, ALetterKeyReadsTheFiguresAsTheLabelsShowThem) {
  // The values differ in their eighth digit, so figures rounded to seven would all look the same.
  // Their deviations from the mean are -1, 1 and 0: the square root of 2/3 is the first standard
  // deviation, and that of 2/2 is the sample's.
  openOnValues({u"10000001", u"10000003", u"10000002"});
  openWindow();
  EXPECT_EQ(form().lblMEAN.Caption(), u" 10000002");
  EXPECT_EQ(form().lblU.Caption(), u" 1");
  s().wait(1);
  s().key("R");
  EXPECT_EQ(lastSaid(),
            said(u"項目 1:Aﾉ　ﾌﾞﾝﾌﾟ。ﾃﾞｰﾀｽｳ(N)は 3。排除ﾃﾞｰﾀｽｳ= 0。 合計= 30000006。平均値は"
                 u" 10000002。ｻｲﾀﾞｲﾁは 10000003。最小値は 10000001。標準偏差(SD)ﾜ"
                 u" .816496580927726。ｻﾝﾌﾟﾙﾄｼﾃﾉ標準偏差(u)ﾜ 1。階級幅　ｽﾅﾜﾁ　横軸の区切り幅"
                 u"　は .142222222222222。度数表示ｺﾏﾝﾄﾞﾎﾞﾀﾝのｸﾘｯｸで度数ﾋｮｳが　ﾖﾏﾚﾏｽ"));
  // Paced: a second letter at once says nothing; A to D and a letter with Shift never read.
  const size_t count = s().journal().size();
  s().key("S");
  EXPECT_EQ(s().journal().size(), count);
  s().wait(1);
  s().key("D");
  s().key("Shift+S");
  EXPECT_EQ(s().journal().size(), count);
}

TEST_F(DistributionWindow, TheClassButtonsRecountFromNothingAndStopAtTheirBounds) {
  openOnValues({u"0", u"100", u"50"});
  openWindow();
  const Text total = form().lblTOTAL.Caption();
  const Text mean = form().lblMEAN.Caption();
  // A new window has 15 classes, so one step up gives 16. The total and mean must not change,
  // which they would if the recount added to the earlier sums.
  press(form().cmdCLUP);
  EXPECT_EQ(form().distClassCount, 16);
  EXPECT_EQ(form().lblTOTAL.Caption(), total);
  EXPECT_EQ(form().lblMEAN.Caption(), mean);
  // There is one more count than there are classes, because element 0 is kept apart from the
  // classes numbered from 1.
  EXPECT_EQ(form().classes().counts.size(), 17u);
  // Fourteen steps down lead from 16 to the lower bound of 2; the next press is refused with a
  // beep.
  for (int i = 0; i < 14; ++i) press(form().Command1);
  EXPECT_EQ(form().distClassCount, 2);
  const int beepsBefore = beeps();
  press(form().Command1);
  EXPECT_EQ(form().distClassCount, 2);
  EXPECT_EQ(beeps(), beepsBefore + 1);
  EXPECT_TRUE(form().Picture1.entries().empty());  // cleared, not redrawn
  // The count is set directly to reach the upper bound without some 250 presses. 255 is still
  // accepted and the press after it beeps.
  s().call([this] { form().distClassCount = 254; });
  press(form().cmdCLUP);
  EXPECT_EQ(form().distClassCount, 255);
  EXPECT_EQ(form().classes().counts.size(), 256u);
  press(form().cmdCLUP);
  EXPECT_EQ(form().distClassCount, 255);
  EXPECT_EQ(beeps(), beepsBefore + 2);
  EXPECT_EQ(form().lblTOTAL.Caption(), total);
}

TEST_F(DistributionWindow, TheHeightButtonsStepByAFifthWithoutBounds) {
  openOnValues({u"1", u"2"});
  openWindow();
  press(form().Command2);
  EXPECT_FLOAT_EQ(form().heightFactor, 1.2f);
  // Seven steps of 0.2 take the factor from 1.2 through zero to -0.2, and the graph is still
  // drawn. The repeated steps gather rounding errors, hence the tolerance.
  for (int i = 0; i < 7; ++i) press(form().Command3);
  EXPECT_NEAR(form().heightFactor, -0.2f, 1e-6);
  EXPECT_FALSE(form().Picture1.entries().empty());
}

TEST_F(DistributionWindow, EnterStepsToTheNextItemAndFromTheLastToTheId) {
  openOnValues({u"1", u"2"});
  openWindow();
  s().wait(1);
  s().key("Enter");
  // Items are numbered from 0 for the ID, so the order from here is 1, 2 and back to 0.
  EXPECT_EQ(form().distItem, 2);
  ASSERT_EQ(s().runtime().modalForm(), &frmOKSlot().object());  // item B holds no number
  EXPECT_EQ(closeMessage(), (std::pair<Text, Text>{u"データ個数不足",
                                                   u"数値データ数が０個なので分布表は描けません"}));
  // An item without numbers shows stars for the mean and maximum instead of the previous item's
  // figures, and both its records count as excluded.
  EXPECT_EQ(form().lblMEAN.Caption(), u" *  ");
  EXPECT_EQ(form().lblMAX.Caption(), u" * ");
  EXPECT_EQ(form().lblN.Caption(), u"0");
  EXPECT_EQ(form().lblTOTAL.Caption(), u" 合計=0");
  EXPECT_EQ(form().Label12.Caption(), u"= 2");
  s().wait(1);
  s().key("Enter");
  EXPECT_EQ(form().distItem, 0);
  EXPECT_EQ(form().lblN.Caption(), u" 2");
}

TEST_F(DistributionWindow, EqualValuesAskForARangeThatNeverEndsEmpty) {
  struct Case {
    Text max;
    // An empty optional means that the second question must not appear; an empty text means that
    // it appears and is answered with nothing.
    std::optional<Text> min;  // asked only after a maximum
    const char16_t *shownMax, *shownMin;
  };
  const Case cases[] = {
      {u"", {}, u" 5", u" 4"},      // no maximum: value - 1 .. value
      {u"0", {}, u" 5", u" 4"},     // 0 as no maximum
      {u"5", u"", u" 5", u" 4"},    // the common value again and no minimum
      {u"９", u"2", u" 9", u" 2"},  // typed in full width
      {u"10", u"", u" 10", u" 5"},  // no minimum: the common value
  };
  for (const Case& c : cases) {
    openOnValues({u"5", u"5"});
    // Both values are 5, so the range would have no width, and opening the window asks for limits
    // before it can draw.
    s().menu(mainWindow().mnuDIST);
    answer(c.max);
    if (c.min) answer(*c.min);
    s().wait(1);
    EXPECT_EQ(form().lblMAX.Caption(), c.shownMax) << platform::toUtf8(c.max);
    EXPECT_EQ(form().lblMIN.Caption(), c.shownMin) << platform::toUtf8(c.max);
    // The class width divides the range, so it must be above zero whichever way the questions were
    // answered.
    EXPECT_GT(form().classes().classWidth, 0);
  }
}

TEST_F(DistributionWindow, ClickingTheMaximumCaptionAsksARangeForTheNextDrawing) {
  openOnValues({u"0", u"100", u"50"});
  openWindow();
  s().click(form().Label5);
  const int before = beeps();
  // The first pair of answers, "abc" and "0", makes both limits 0. That brings the message and a
  // beep, and then the questions start again from the maximum.
  answer(u"abc");  // letters count 0: told and asked again while the two are equal
  answer(u"0");
  EXPECT_EQ(closeMessage(), std::make_pair(Text(u"図表描記のためのﾃﾞｰﾀ最大値の入力"),
                                           Text(u"最大値と最小値が同じです。違う値を入力して下さい")));
  EXPECT_EQ(beeps(), before + 1);
  // The maximum is answered with less than the minimum, 10 and then 200. The two are exchanged, so
  // the limits become 10 to 200.
  answer(u"10");
  answer(u"200");
  s().wait(1);
  EXPECT_EQ(form().distMax, 200);
  EXPECT_EQ(form().distMin, 10);
  EXPECT_EQ(form().lblMAX.Caption(), u" 100");  // nothing redrawn yet
  EXPECT_EQ(form().classes().counts[0], 1);     // 0 lies outside
  // The typed limits wait in the form until a button causes a new drawing, and that drawing brings
  // them into the labels.
  press(form().cmdCLUP);
  EXPECT_EQ(form().lblMAX.Caption(), u" 200");
  EXPECT_EQ(form().lblMIN.Caption(), u" 10");
}

// Esc at either question of the range leaves the limits as they were.
TEST_F(DistributionWindow, TheRangeQuestionsAreLeftWithEsc) {
  openOnValues({u"0", u"100", u"50"});
  openWindow();
  for (const bool maximumTyped : {false, true}) {
    SCOPED_TRACE(maximumTyped);
    s().click(form().Label5);
    // In the second pass the maximum of 500 has been accepted when Esc is pressed at the minimum.
    // It must be dropped as well, leaving both old limits in force.
    if (maximumTyped) answer(u"500");
    ASSERT_EQ(s().runtime().modalForm(), &frmTinSlot().object());
    s().key("Esc");
    EXPECT_EQ(s().runtime().modalForm(), nullptr);
    EXPECT_EQ(form().distMax, 100);
    EXPECT_EQ(form().distMin, 0);
  }
}

TEST_F(DistributionWindow, TheTableIsShownReadAndLeftByRereadingTheFile) {
  openOnValues({u"0", u"100", u"50"});
  openWindow();
  // Sixteen classes instead of the usual 15 make it visible later that leaving the table goes back
  // to the default.
  press(form().cmdCLUP);
  s().click(form().Command5);
  ASSERT_EQ(s().runtime().modalForm(), &frmHelpSlot().object());
  EXPECT_EQ(frmHelp().Caption(), u"度数ﾌﾞﾝﾌﾟﾋｮｳ");
  const Text text = frmHelp().RichTextBox1.Text();
  EXPECT_TRUE(text.starts_with(u"                階級          　　　　階級値　  人数\r\n"));
  EXPECT_TRUE(text.ends_with(u"\r\n" + Text(46, u'-')));
  // The text has 18 line ends, one for each of the 16 classes and two more, the closing rule
  // having none. That makes the 19 lines later found in the picture.
  EXPECT_EQ(std::count(text.begin(), text.end(), u'\n'), 16 + 2);
  EXPECT_EQ(sheet().job, Job::kDistributionTable);
  s().key("Esc");
  // Closing the viewer does not leave the table: the job stays, the picture shows the same lines,
  // and pressing the table button again leads back.
  EXPECT_EQ(sheet().job, Job::kDistributionTable);
  EXPECT_EQ(focused(), &form().lblCR);
  EXPECT_EQ(form().Picture1.entries().size(), 16u + 3);  // the table's lines
  // The file changed meanwhile: leaving the table reads it again, with 15 classes.
  s().call([] { putRecord(storage(), kTableFile, 3, record(recordOf(u"3", u"", u""))); });
  s().wait(1);
  s().click(form().Command5);
  EXPECT_EQ(sheet().job, Job::kNone);
  EXPECT_EQ(form().distClassCount, 15);
  // Record 3 now has a blank cell, so just 0 and 100 are counted. A figure of 3 would mean that
  // the old values had been kept in memory.
  EXPECT_EQ(form().lblN.Caption(), u" 2");
}

TEST_F(DistributionWindow, PrintingPrintsTheFormAndSwitchesTheView) {
  openOnValues({u"0", u"100"});
  openWindow();
  speech().speechMode = 0;
  press(form().Command4);
  const auto& documents = s().runtime().devices().printer().documents();
  ASSERT_EQ(documents.size(), 1u);
  ASSERT_EQ(documents[0].pages.size(), 1u);
  // Printing also changes the view, here from the graph to the table, so a second press changes it
  // back. The failing printer below shows that the change does not depend on success.
  EXPECT_EQ(sheet().job, Job::kDistributionTable);
  EXPECT_TRUE(form().Picture1.Picture().isEmpty());
  s().runtime().devices().printer().setFailing(true);
  press(form().Command4);
  ASSERT_EQ(s().runtime().modalForm()->name(), "MsgBox");
  s().key("Enter");
  EXPECT_EQ(sheet().job, Job::kNone);  // the other view all the same
}

TEST_F(DistributionWindow, ADesignatedRangeIsReadAndTheEndButtonClearsIt) {
  openOnValues({u"1", u"2", u"3", u"4"});
  s().call([] {
    SheetState& sh = sheet();
    sh.rangeKind = 2;
    // The limits are given in reverse, 3 before 2, and are read as records 2 to 3. That leaves two
    // values with the total 2 + 3 = 5.
    sh.rangeFirstRecord = 3;
    sh.rangeLastRecord = 2;
  });
  openWindow();
  EXPECT_EQ(form().lblN.Caption(), u" 2");
  EXPECT_EQ(form().lblTOTAL.Caption(), u" 合計= 5");
  press(form().Command6);
  EXPECT_FALSE(frmDISTSlot().isLoaded());
  // The end button clears the designated range along with the job, so the range does not carry
  // over into later work.
  EXPECT_EQ(sheet().rangeKind, 0);
  EXPECT_EQ(sheet().rangeFirstRecord, 0);
  EXPECT_EQ(sheet().job, Job::kNone);
}

TEST_F(DistributionWindow, ButtonsSayTheirGroupOnArrivalAndTheirKindAgain) {
  openOnValues({u"1", u"2"});
  openWindow();
  s().wait(1);
  s().call([this] { form().cmdCLUP.SetFocus(); });
  EXPECT_EQ(lastSaid(), said(u"増加横軸(階級)区切ｺﾏﾝﾄﾞﾎﾞﾀﾝ"));
  s().wait(1);
  // Repeating the reading leaves out the group's name, which is spoken when the focus arrives, and
  // gives just the caption and the kind of control.
  s().key("Shift+PageDown");
  EXPECT_EQ(lastSaid(), said(u"増加ｺﾏﾝﾄﾞﾎﾞﾀﾝ"));
  s().wait(1);
  s().key("Ctrl+Shift+A");
  EXPECT_EQ(lastSaid(), said(u"項目ﾃﾞｰﾀ（数値）度数分布。ﾅﾆｶﾉ　ｷｬﾗｸﾀｷｰ　ｦ　ｵｽﾄ　ﾅｲﾖｳｶﾞﾖﾏﾚﾏｽ"));
}

// The window as the user meets it from the keyboard, speech on: the speech journal as golden.
TEST(DistributionScenario, OpenedReadRecountedTabledSteppedAndClosedByKeys) {
  zob_test::expectGoldenRun("numeric_distribution", "t.txt");
}

}  // namespace
}  // namespace zob
