// The correlation window: its grid and results path at loading, marking by keypad and mouse with
// what each mark says, the row and focus speech, the check boxes and the default button, and the
// Pearson run into KEKKA.TXT with the viewer, the stop, the results folder and a disk fault.

#include "stats_correlation/frm_rp.h"

#include <filesystem>
#include <optional>

#include "../sheet/sheet_test_fixture.h"
#include "report_body.h"
#include "sheet/sheet_state.h"
#include "speech/speech_state.h"
#include "storage/storage_state.h"
#include "support/file_size_limit.h"
#include "support/said.h"
#include "viewers/frm_help.h"
#include "viewers/frm_outf.h"

namespace zob {
namespace {

// This guide is spoken in two places: after the grid's name when the grid gets the focus, and
// after the item and its mark when the row changes.
const Text kRowGuide =
    u"上下矢印でｺｳﾓｸを移動して､ぐん１指定　ﾉ　場合　１、ぐん２指定の場合は　２　を、指定しない時は"
    u"　もう一度　なにかﾉ　ｷｰを叩いてください";

// Items 0 ID, 1 x, 2 y, 3 z (each R 4); records (x, y, z): (1, 3, 2), (2, 2, 0), (3, 1, 5).
class CorrelationWindow : public SheetTest {
 protected:
  // The order matters. The table has to exist before it is opened, and it has to be open before
  // the menu starts the window, which lists its items at loading. The wait keeps the opening's
  // speech out of the pacing interval of what the tests provoke next.
  void SetUp() override {
    SheetTest::SetUp();
    // The fields are four characters wide without separators, so "   1   1   3   2" is ID 1, x 1,
    // y 3, z 2. The second record's z is blank and counts as 0, which takes that record out of any
    // pair with z.
    writeItems("t", {{u"ID", u"R", 4}, {u"x", u"R", 4}, {u"y", u"R", 4}, {u"z", u"R", 4}},
               {"   1   1   3   2", "   2   2   2    ", "   3   3   1   5"});
    begin(u"t.txt");
    s().wait(1);
    openWindow();
  }
  void openWindow() {
    s().menu(f().mnuRP);
    s().wait(1);
  }
  FrmRP& form() { return frmRPSlot().object(); }
  FrmHelp& viewer() { return frmHelpSlot().object(); }
  // The grid's column 0 holds the mark (empty, "1" or "2") and column 1 the item's label, so a row
  // number is also an item number.
  Text mark(int item) { return form().Grid1.cellText(item, 0); }
  // The keypad's key on the item's row, reached with the arrows from row 0.
  void keyOnRow(int item, std::string_view keyName) {
    // Row 0 is set first so that the number of Down presses equals the item number. The wait
    // before the last key lets its speech through after that of the arrows.
    form().Grid1.SetFocus();
    s().call([this] { form().Grid1.setRow(0); });
    for (int k = 0; k < item; ++k) s().key("Down");
    s().wait(1);
    s().key(keyName);
  }
  // A click on a marked row clears it, so the items must be unmarked and listed once.
  void markByClick(std::initializer_list<int> items) {
    for (int item : items) s().click(form().Grid1, item, 1);
  }
  std::string kekka() { return readHost("KEKKA.TXT"); }
  // Leaves out the heading with its file name, date and time, so that the rest can be compared as
  // fixed text.
  std::string reportBody() { return reportAfterHeader(kekka()); }
  // The results file is read as raw bytes, so expected Japanese text has to be converted before it
  // is compared or joined to it.
  static Bytes toBytes(const Text& text) { return platform::toBytes(text); }
};

TEST_F(CorrelationWindow, LoadingListsEveryItemAndTheResultsPathWithOneBackslash) {
  const platform::ui::Grid& grid = form().Grid1;
  ASSERT_EQ(grid.Rows(), 4);
  ASSERT_EQ(grid.Cols(), 2);
  const Text labels[] = {u" 0:ID", u" 1:x", u" 2:y", u" 3:z"};
  for (int row = 0; row < 4; ++row) {
    EXPECT_EQ(grid.cellText(row, 1), labels[row]);
    EXPECT_EQ(grid.cellText(row, 0), u"");
  }
  // Widths follow the sheet's character unit: three characters for the mark, a hundred for the
  // label.
  const long unit = sheet().charWidthUnit;
  EXPECT_EQ(grid.ColWidth(0), unit * 3);
  EXPECT_EQ(grid.ColWidth(1), unit * 100);
  EXPECT_EQ(grid.Row(), 0);
  EXPECT_EQ(grid.Col(), 0);
  // The folder is the drive's root, whose path already ends in a backslash. Joining folder and
  // name with another one would give "T:\\\\KEKKA.TXT" in the literal's spelling.
  EXPECT_EQ(form().Label4.Caption(), u"T:\\KEKKA.TXT");
  EXPECT_TRUE(form().Command1.Default());
  EXPECT_TRUE(form().Command2.Cancel());
}

TEST_F(CorrelationWindow, TheKeypadMarksAnyOtherKeyClearsAndEachMarkIsSaid) {
  keyOnRow(1, "1");
  EXPECT_EQ(mark(1), u"") << "the main keyboard's 1 marks nothing";
  s().wait(1);
  s().key("NumPad1");
  EXPECT_EQ(mark(1), u"1");
  // The mark's phrase may be either of the last two things said, so both are searched. The keypad
  // says the digit in half width, while a mouse click says it in full width.
  EXPECT_NE(std::find(s().journal().end() - 2, s().journal().end(), u"1 指定" + kEndMark),
            s().journal().end());
  // A marked row is cleared even by the keypad's own digits, so NumPad2 here clears instead of
  // meeting the group 2 refusal. The arrows are not in the list because they move the row and
  // leave its mark.
  const char* clearingKeys[] = {"A", "Shift", "Ctrl", "NumPad1", "NumPad2"};
  for (const char* clearingKey : clearingKeys) {
    SCOPED_TRACE(clearingKey);
    ASSERT_EQ(mark(1), u"1");
    s().wait(1);
    s().key(clearingKey);
    EXPECT_EQ(mark(1), u"");
    EXPECT_NE(std::find(s().journal().end() - 2, s().journal().end(), u"指定解除" + kEndMark),
              s().journal().end());
    s().wait(1);
    // Marks the row again for the next key, which the assertion at the top of the loop relies on.
    s().key("NumPad1");
  }
  s().wait(1);
  s().key("Down");
  s().key("2");
  EXPECT_EQ(mark(2), u"") << "nor does the main keyboard's 2";
  s().key("Up");
  s().key("Up");
  s().key("NumPad1");
  EXPECT_EQ(mark(0), u"1") << "the ID item is marked like any other";
}

TEST_F(CorrelationWindow, GroupTwoIsRefusedUntilCheck1IsTickedAndItsMarksStayWhenUnticked) {
  const int beeps = s().host().beepCount();
  keyOnRow(2, "NumPad2");
  // closeMessage both reads and dismisses the message, so the steps after it reach the window
  // again.
  EXPECT_EQ(closeMessage(),
            std::make_pair(Text(u"注意"),
                           Text(u"内部相関計算(チェｯｸﾎﾞｯｸｽ2)のため群2項目を指定できません")));
  EXPECT_EQ(s().host().beepCount(), beeps + 1);
  EXPECT_EQ(mark(2), u"");
  s().call([this] { form().Check1.setValue(1); });
  keyOnRow(2, "NumPad2");
  EXPECT_EQ(mark(2), u"2");
  EXPECT_NE(std::find(s().journal().end() - 2, s().journal().end(), u"2　指定" + kEndMark),
            s().journal().end());
  // Check1 is looked at when a mark is made, not afterwards: item 2 keeps its "2" here, while a
  // new group 2 mark on item 3 is refused again.
  s().call([this] { form().Check1.setValue(0); });
  EXPECT_EQ(mark(2), u"2");
  keyOnRow(3, "NumPad2");
  closeMessage();
  EXPECT_EQ(mark(3), u"");
}

TEST_F(CorrelationWindow, TheLeftButtonMarksGroupOneTheRightGroupTwoAClickOnAMarkClearsIt) {
  s().click(form().Grid1, 1, 1);
  EXPECT_EQ(mark(1), u"1");
  EXPECT_EQ(lastSaid(), u"１　指定" + kEndMark);
  s().wait(1);
  // The row already has a mark, so the right button clears it although Check1 is unticked. The
  // refusal applies to setting group 2 on an empty row, as the next right click shows.
  s().rclick(form().Grid1, 1, 1);
  EXPECT_EQ(mark(1), u"");
  EXPECT_EQ(lastSaid(), u"指定解除" + kEndMark);
  s().wait(1);
  s().rclick(form().Grid1, 1, 1);
  closeMessage();
  EXPECT_EQ(mark(1), u"") << "the right button is group 2, refused while Check1 is unticked";
  s().call([this] { form().Check1.setValue(1); });
  s().wait(1);
  s().rclick(form().Grid1, 1, 1);
  EXPECT_EQ(mark(1), u"2");
  EXPECT_EQ(lastSaid(), u"２　指定" + kEndMark);
}

// Every button marks the row it pressed, wherever the current row was before.
TEST_F(CorrelationWindow, EachButtonMarksTheRowItPressed) {
  s().call([this] { form().Check1.setValue(1); });
  s().click(form().Grid1, 1, 1);
  ASSERT_EQ(form().Grid1.Row(), 1);
  s().wait(1);
  // The current row is still 1 and marked. Marking the current row instead of the pressed one
  // would clear item 1 and leave item 3 empty.
  s().rclick(form().Grid1, 3, 1);
  EXPECT_EQ(form().Grid1.Row(), 3);
  EXPECT_EQ(mark(3), u"2");
  EXPECT_EQ(mark(1), u"1");
  s().wait(1);
  s().rclick(form().Grid1, 1, 1);
  EXPECT_EQ(mark(1), u"");
  EXPECT_EQ(mark(3), u"2");
}

TEST_F(CorrelationWindow, MovesSayTheItemAndItsMarkAndRowChangesStaySilentUnderTheJobWord) {
  const SpeechState& sp = speech();
  // Builds the whole phrase for a row change from the label, the state of its mark and the guide.
  // The separators come from the speech settings, so the test doesn't fix their text.
  auto rowSaid = [&](const Text& label, const Text& state) {
    return sp.talkTag2 + label + state + sp.talkPause + kRowGuide + sp.talkComma +
           u"ｺｳﾓｸｼﾃｲｸﾞﾘｯﾄﾞ" + kEndMark;
  };
  form().Grid1.SetFocus();
  s().wait(1);
  EXPECT_EQ(lastSaid(), u"項目指定グリッドコントロール." + kRowGuide + kEndMark);
  s().key("NumPad1");
  s().wait(1);
  s().key("Down");
  EXPECT_EQ(lastSaid(), rowSaid(u" 1:x", u"指定ﾅｼ"));
  // An arrow leaves the cell position in the label column and the selection on the single new row,
  // unlike loading, which starts in column 0.
  EXPECT_EQ(form().Grid1.Col(), 1);
  EXPECT_EQ(form().Grid1.SelStartRow(), 1);
  EXPECT_EQ(form().Grid1.SelEndRow(), 1);
  s().wait(1);
  s().key("Up");
  EXPECT_EQ(lastSaid(), rowSaid(u" 0:ID", u"１　指定ずみ"));
  // The pacing interval is over before the silent steps, so their silence can't come from pacing.
  s().wait(1);
  const size_t said = s().journal().size();
  s().key("PageDown");
  EXPECT_EQ(s().journal().size(), said) << "page keys say nothing";
  s().call([this] { form().Grid1.setRow(2); });
  EXPECT_EQ(s().journal().size(), said) << "silent while the job word is set";
  // The same change of row by code is spoken under this job, so its speech depends on the job and
  // not on whether a key moved the row.
  s().call([] { sheet().job = Job::kRankCorrelation; });
  s().wait(1);
  s().call([this] { form().Grid1.setRow(0); });
  EXPECT_EQ(lastSaid(), rowSaid(u" 0:ID", u"１　指定ずみ"));
}

TEST_F(CorrelationWindow, CheckBoxesSayTheirStateEnterRunsFromCheck1UntilItIsClicked) {
  const SpeechState& sp = speech();
  // The captions are taken from the form, so the test checks how the phrase is put together and
  // not the wording of the boxes.
  const Text matrix = form().Check1.Caption();
  const Text standard = form().Check2.Caption();
  s().key("Tab");  // from the grid to Check1
  ASSERT_EQ(focused(), &form().Check1);
  EXPECT_EQ(lastSaid(), sp.talkTag2 + u"ノーチェック､" + matrix + u"ﾁｪｯｸﾎﾞｯｸｽ" + kEndMark);
  EXPECT_TRUE(form().Command1.Default()) << "Check1 keeps the default button at first";
  s().wait(1);
  s().key("Space");
  EXPECT_EQ(form().Check1.Value(), 1);
  EXPECT_EQ(lastSaid(), sp.talkTag2 + u"チェック､" + matrix + u"ﾁｪｯｸﾎﾞｯｸｽ" + kEndMark);
  EXPECT_FALSE(form().Command1.Default());
  // Command1 lost its default role with the Space above, so Enter now goes to the box. A run would
  // have closed the window, which is why the window still being loaded shows that none started.
  s().key("Enter");
  EXPECT_EQ(form().Check1.Value(), 0) << "Enter toggles once the box was clicked";
  EXPECT_TRUE(frmRPSlot().isLoaded());
  s().wait(1);
  s().key("Tab");
  ASSERT_EQ(focused(), &form().Check2);
  // Check2 takes the default role away on arrival, without needing a click first as Check1 does.
  EXPECT_FALSE(form().Command1.Default());
  EXPECT_EQ(lastSaid(), sp.talkTag2 + u"ノーチェック､" + standard + u"ﾁｪｯｸﾎﾞｯｸｽ" + kEndMark);
  s().key("Enter");
  EXPECT_EQ(form().Check2.Value(), 1);
  EXPECT_EQ(lastSaid(), sp.talkTag2 + u"チェック､" + standard + u"ﾁｪｯｸﾎﾞｯｸｽ" + kEndMark);
  s().wait(1);
  s().key("Shift+PageDown");
  EXPECT_EQ(lastSaid(), sp.talkTag2 + u"チェック､" + standard + u"ﾁｪｯｸﾎﾞｯｸｽ" + kEndMark);
  for (const Text& caption : {Text(u"実行"), Text(u"ｷｬﾝｾﾙ"), Text(u"出力ﾌｫﾙﾀﾞ指定")}) {
    s().wait(1);
    s().key("Tab");
    EXPECT_EQ(lastSaid(), caption + u"ｺﾏﾝﾄﾞﾎﾞﾀﾝ" + kEndMark) << "the leading comma is dropped";
  }
  EXPECT_TRUE(form().Command1.Default()) << "the default again once the boxes are left";
  s().wait(1);
  s().key("Ctrl+Shift+A");
  EXPECT_EQ(lastSaid(), sp.talkTag3 + u"ﾋﾟｱｿﾝ積率相関係数。" + form().Label1.Caption() + kEndMark);
}

TEST_F(CorrelationWindow, EnterOnCheck1BeforeAnyClickRunsTheJob) {
  markByClick({1});
  s().key("Tab");
  ASSERT_EQ(focused(), &form().Check1);
  // Command1 is still the default here, so Enter starts the run and leaves Check1 unticked: item 1
  // is correlated with itself, giving the pair 1/1.
  s().key("Enter");
  s().settle();
  EXPECT_FALSE(frmRPSlot().isLoaded());
  EXPECT_EQ(form().Check1.Value(), 0);
  EXPECT_NE(kekka().find("[Item 1/1]"), std::string::npos);
}

TEST_F(CorrelationWindow, GroupOneWithItselfInBothOrdersThenTheEndMarkAndTheRange) {
  // Text already in the file must survive, since a run appends unless the results window's Check1
  // is set.
  writeHost("KEKKA.TXT", "earlier\r\n");
  markByClick({1, 2});
  s().click(form().Command1);
  s().settle();
  const std::string all = kekka();
  ASSERT_TRUE(all.starts_with("earlier\r\n" + toBytes(u"ﾋﾟｱｿﾝ積率相関係数\r\nﾌｧｲﾙ名:\\t.txt\r\n")));
  // The 8 skips "\\t.txt" and its line end, 6 + 2 characters. The date takes offsets 0 to 9,
  // blanks fill 10 to 13, and the time starts at 14 in the next 14-column zone. Its first colon is
  // therefore at 16 and its 8 characters end at 22, where the fixed text begins.
  const size_t dateAt = all.find("\\t.txt\r\n") + 8;
  EXPECT_EQ(all.substr(dateAt + 10, 4), "    ") << "the time in the next print zone";
  EXPECT_EQ(all.substr(dateAt + 16, 1), ":");
  // A data line gives both items, n and r. A number that isn't negative has a blank in the sign's
  // place, hence " 1" but "-1". As x runs 1, 2, 3 while y runs 3, 2, 1, their r is -1. A blank
  // line closes the pairs of each first item.
  EXPECT_EQ(all.substr(dateAt + 22),
            "\r\n[Item 1/1] ***** (n=3)\r\n 1 , 1 , 3 , 1 \r\n"
            "[Item 1/2] ***** (n=3)\r\n 1 , 2 , 3 ,-1 \r\n\r\n"
            "[Item 2/1] ***** (n=3)\r\n 2 , 1 , 3 ,-1 \r\n"
            "[Item 2/2] ***** (n=3)\r\n 2 , 2 , 3 , 1 \r\n\r\n"
            "9999\r\nRECORD 1 - 3 \r\n");
  EXPECT_FALSE(frmRPSlot().isLoaded());
  EXPECT_FALSE(frmOUTFSlot().isLoaded());
  ASSERT_TRUE(viewer().Visible());
  EXPECT_EQ(viewer().Caption(), u"T:\\KEKKA.TXT");
  EXPECT_EQ(storage().otherPath, u"T:\\KEKKA.TXT");
  // The viewer shows the whole file, the earlier text included, not just this run's report.
  EXPECT_EQ(viewer().RichTextBox1.Text(), platform::toText(all));
  EXPECT_EQ(focused(), &viewer().RichTextBox1);
  // The viewer also shows the progress during a run with its Command1 disabled, so the end of the
  // run has to enable the buttons.
  for (platform::ui::CommandButton* button :
       {&viewer().Command1, &viewer().Command2, &viewer().Command3, &viewer().Command4})
    EXPECT_TRUE(button->Enabled());
  EXPECT_EQ(sheet().job, Job::kNone);
}

TEST_F(CorrelationWindow, ReportsOfSmallTablesByteForByte) {
  struct Case {
    const char* what;
    // With check1 at 0, group 1 is paired with itself in both orders and group2 stays empty. With
    // 1, group 1 is paired with group 2. check2 at 1 takes the values as they are and at 0
    // standard scores, with the same r either way.
    std::vector<int> group1, group2;
    int check1, check2;
    // For x and z, record 2 drops out because its z is 0. That leaves (1, 2) and (3, 5), so n is 2
    // and r is 1. Item 0 prints as nothing in the brackets but as 0 in the data line.
    std::string body;
  } cases[] = {
      {"nothing marked", {}, {}, 0, 0, "9999\r\nRECORD 1 - 3 \r\n"},
      {"a zero leaves its record out of that pair only",
       {1, 3},
       {},
       0,
       0,
       "[Item 1/1] ***** (n=3)\r\n 1 , 1 , 3 , 1 \r\n"
       "[Item 1/3] ***** (n=2)\r\n 1 , 3 , 2 , 1 \r\n\r\n"
       "[Item 3/1] ***** (n=2)\r\n 3 , 1 , 2 , 1 \r\n"
       "[Item 3/3] ***** (n=2)\r\n 3 , 3 , 2 , 1 \r\n\r\n"
       "9999\r\nRECORD 1 - 3 \r\n"},
      {"group 1 against group 2, the values as they are",
       {1},
       {2, 3},
       1,
       1,
       "[Item 1/2] ***** (n=3)\r\n 1 , 2 , 3 ,-1 \r\n"
       "[Item 1/3] ***** (n=2)\r\n 1 , 3 , 2 , 1 \r\n\r\n"
       "9999\r\nRECORD 1 - 3 \r\n"},
      {"standard scores give the same r",
       {1},
       {2, 3},
       1,
       0,
       "[Item 1/2] ***** (n=3)\r\n 1 , 2 , 3 ,-1 \r\n"
       "[Item 1/3] ***** (n=2)\r\n 1 , 3 , 2 , 1 \r\n\r\n"
       "9999\r\nRECORD 1 - 3 \r\n"},
      {"the ID item pairs like any other",
       {0},
       {},
       0,
       0,
       "[Item /] ***** (n=3)\r\n 0 , 0 , 3 , 1 \r\n\r\n9999\r\nRECORD 1 - 3 \r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Runs append, so the file is emptied to leave one report in it. The previous case also left
    // the viewer open and the correlation window closed.
    writeHost("KEKKA.TXT", "");
    if (frmHelpSlot().isLoaded()) s().call([this] { viewer().Unload(); });
    if (!frmRPSlot().isLoaded()) openWindow();
    // The marks are written straight into column 0, where a newly opened grid stands. This passes
    // by the clicks, their speech and the check for group 2.
    s().call([&] {
      form().Check1.setValue(c.check1);
      form().Check2.setValue(c.check2);
      for (int item : c.group1) form().Grid1.setRow(item), form().Grid1.setText(u"1");
      for (int item : c.group2) form().Grid1.setRow(item), form().Grid1.setText(u"2");
    });
    s().click(form().Command1);
    s().settle();
    EXPECT_EQ(reportBody(), c.body);
  }
}

TEST_F(CorrelationWindow, TheDesignatedRecordRangeAndNewReplacingTheFile) {
  writeHost("KEKKA.TXT", "earlier\r\n");
  // Records 2 and 3 alone are counted, so n is 2 instead of 3, and the closing line names this
  // range.
  s().call([] {
    SheetState& sh = sheet();
    sh.rangeKind = 2;
    sh.rangeFirstRecord = 2;
    sh.rangeLastRecord = 3;
  });
  // This tick makes the run replace the file, so the heading comes first and "earlier" is gone.
  s().call([] { frmOUTF().Check1.setValue(1); });
  markByClick({1, 2});
  s().click(form().Command1);
  s().settle();
  EXPECT_TRUE(kekka().starts_with(toBytes(u"ﾋﾟｱｿﾝ積率相関係数\r\n")));
  EXPECT_TRUE(reportBody().starts_with("[Item 1/1] ***** (n=2)\r\n 1 , 1 , 2 , 1 \r\n"));
  EXPECT_TRUE(reportBody().ends_with("9999\r\nRECORD 2 - 3 \r\n"));
}

TEST_F(CorrelationWindow, AStopDuringTheThirdPairWritesItThenEndsWithTheRangeKept) {
  // The range is set beforehand so that the test can tell afterwards that the stopped run kept it.
  s().call([] {
    SheetState& sh = sheet();
    sh.rangeKind = 2;
    sh.rangeFirstRecord = 1;
    sh.rangeLastRecord = 3;
  });
  markByClick({1, 2});
  s().click(form().Command1);  // returns at the first pair's yield
  EXPECT_EQ(sheet().job, Job::kPearson);
  EXPECT_TRUE(viewer().Visible());
  EXPECT_FALSE(viewer().Command1.Enabled());
  EXPECT_EQ(viewer().Caption(), u"ﾋﾟｱｿﾝ積率相関係数");
  s().click(form().Command1);  // taken at that yield; the run goes on to the second pair's
  EXPECT_TRUE(frmRPSlot().isLoaded()) << "no second run while one runs";
  EXPECT_EQ(viewer().RichTextBox1.Text(), u"項目: 1/ 1実行中");
  // An empty call gives the run its next turn, which moves it on by one pair.
  s().call([] {});  // at the third pair's yield
  // The stop is noticed after the current pair is finished. Pair 2/1 is therefore still written,
  // while 2/2, the 9999 line and the record range are missing and the stop line ends the file.
  s().click(form().Command2);
  s().settle();
  EXPECT_EQ(reportBody(),
            "[Item 1/1] ***** (n=3)\r\n 1 , 1 , 3 , 1 \r\n"
            "[Item 1/2] ***** (n=3)\r\n 1 , 2 , 3 ,-1 \r\n\r\n"
            "[Item 2/1] ***** (n=3)\r\n 2 , 1 , 3 ,-1 \r\n" +
                toBytes(u"強制終了!!") + "\r\n");
  EXPECT_FALSE(frmHelpSlot().isLoaded());
  EXPECT_FALSE(frmRPSlot().isLoaded());
  // File number 2 is the results file, which a stopped run must close as well.
  EXPECT_FALSE(fs_->isOpen(2));
  EXPECT_EQ(sheet().rangeKind, 2);
  EXPECT_EQ(sheet().job, Job::kNone);
}

TEST_F(CorrelationWindow, ClosingTheWindowDuringARunStopsIt) {
  markByClick({1, 2});
  s().click(form().Command1);
  // The test fixes the first pair and the stop line but not how many pairs come between them. The
  // run itself clears the job at its end.
  s().close(form());
  s().settle();
  EXPECT_TRUE(reportBody().starts_with("[Item 1/1] ***** (n=3)\r\n"));
  EXPECT_TRUE(kekka().ends_with(toBytes(u"強制終了!!") + "\r\n"));
  EXPECT_EQ(sheet().job, Job::kNone);
}

TEST_F(CorrelationWindow, EscWithoutARunClosesTheWindowAndLeavesTheStopWord) {
  s().key("Esc");
  EXPECT_FALSE(frmRPSlot().isLoaded());
  // With no run to take up the stop, kStop stays in the job, whereas a stopped run ends with
  // kNone.
  EXPECT_EQ(sheet().job, Job::kStop);
  EXPECT_FALSE(std::filesystem::exists(host("KEKKA.TXT")));
}

TEST_F(CorrelationWindow, TheFolderDialogRewritesLabel4ForEveryJobOfTheWindow) {
  std::filesystem::create_directories(host("DATA"));
  for (Job job : {Job::kPearson, Job::kFactorAnalysis}) {
    SCOPED_TRACE(testing::PrintToString(job));
    // The job is set before the window is arranged for it, so both agree when the folder button is
    // pressed.
    s().call([job] {
      sheet().job = job;
      correlationWindowFor(job);
    });
    s().click(form().Command3);
    EXPECT_EQ(frmOUTF().Caption(), u"KEKKA.txtのﾃﾞﾚｸﾄﾘ");
    EXPECT_TRUE(frmOUTF().Visible());
    s().call([] { frmOUTF().Dir1.setPath(u"T:\\DATA"); });
    EXPECT_EQ(form().Label4.Caption(), u"T:\\DATA\\KEKKA.TXT");
    // Going back to the root checks the single backslash once more, now through the folder dialog
    // instead of loading.
    s().call([] { frmOUTF().Dir1.setPath(u"T:\\"); });
    EXPECT_EQ(form().Label4.Caption(), u"T:\\KEKKA.TXT");
  }
  // The loop ended on factor analysis, so the job and the window go back to Pearson before
  // Command1 is pressed.
  s().call([] {
    sheet().job = Job::kPearson;
    correlationWindowFor(Job::kPearson);
  });
  s().call([] { frmOUTF().Dir1.setPath(u"T:\\DATA"); });
  markByClick({1});
  s().click(form().Command1);
  s().settle();
  // The run writes to the path shown in Label4, so the report is in DATA and none appears in the
  // root.
  EXPECT_NE(readHost("DATA/KEKKA.TXT").find("[Item 1/1]"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(host("KEKKA.TXT")));
}

TEST_F(CorrelationWindow, AResultsFileThatCannotBeOpenedOrWrittenIsADiskError) {
  struct Case {
    const char* what;
    std::function<void()> prepare;
    bool full = false;  // no file may grow while the run writes
  } cases[] = {
      {"read-only",
       [this] {
         writeHost("KEKKA.TXT", "kept\r\n");
         std::filesystem::permissions(host("KEKKA.TXT"), std::filesystem::perms::owner_read);
       }},
      {"a link", [this] { std::filesystem::create_symlink(host("t.txt"), host("KEKKA.TXT")); }},
      {"full", [this] { writeHost("KEKKA.TXT", "kept\r\n"); }, true},
  };
  // The link case points KEKKA.TXT at the table itself. Writing through the link would add the
  // report to the user's data, so the table is compared with this copy after each case.
  const std::string table = readHost("t.txt");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Removing a link removes the link and not its target, so t.txt survives the change of case.
    std::filesystem::remove(host("KEKKA.TXT"));
    c.prepare();
    if (!frmRPSlot().isLoaded()) openWindow();
    const int beeps = s().host().beepCount();
    markByClick({1, 2});
    {
      std::optional<zob_test::FileSizeLimit> full;
      // "kept" and its line end are 6 bytes, so with this limit the file opens but can't grow by a
      // single byte. The limit ends with the block, before the message is handled.
      if (c.full) full.emplace(6);
      s().click(form().Command1);
      s().settle();
    }
    EXPECT_EQ(closeMessage(), std::make_pair(Text(u"ﾃﾞｨｽｸｴﾗｰ"), Text(u"ディスクエラーです")));
    s().settle();
    EXPECT_EQ(s().host().beepCount(), beeps + 1);
    EXPECT_FALSE(fs_->isOpen(2));
    EXPECT_FALSE(frmHelpSlot().isLoaded());
    EXPECT_FALSE(frmRPSlot().isLoaded());
    EXPECT_EQ(sheet().job, Job::kNone);
    EXPECT_EQ(readHost("t.txt"), table);
    // Changing permissions follows a link and would reach t.txt, so the link case is left out.
    if (!std::filesystem::is_symlink(host("KEKKA.TXT")))
      std::filesystem::permissions(host("KEKKA.TXT"), std::filesystem::perms::owner_all);
  }
}

// No record at all: every pair without r, then the end mark and "RECORD 1 - 0 ".
TEST_F(CorrelationWindow, AnEmptyTableGivesEveryPairWithoutR) {
  // The items are defined but no record follows, so n is 0 for each pair.
  writeItems("e", {{u"ID", u"R", 4}, {u"x", u"R", 4}}, {});
  begin(u"e.txt");
  s().wait(1);
  openWindow();
  markByClick({0, 1});
  s().click(form().Command1);
  s().settle();
  const std::string none = "cannot culc. for N<=1 or SD=0\r\n";
  // A count of 0 prints as nothing, like item 0, hence "(n=)" and "[Item /]". The message takes
  // the place of the data line, while the blank lines and the end mark stay as in a normal report.
  EXPECT_EQ(reportBody(), "[Item /] ***** (n=)\r\n" + none + "[Item /1] ***** (n=)\r\n" + none +
                              "\r\n[Item 1/] ***** (n=)\r\n" + none + "[Item 1/1] ***** (n=)\r\n" +
                              none + "\r\n9999\r\nRECORD 1 - 0 \r\n");
}

}  // namespace
}  // namespace zob
