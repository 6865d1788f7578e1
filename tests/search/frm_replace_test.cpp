// The replacement window as the user meets it: F4, the two texts, the options, a continuous run
// and its end message, the questions of a run one by one, a run kept to a range, the two ways
// out, the refusal of equal texts, and how the boxes, buttons and check boxes speak.

#include "search/frm_replace.h"

#include "search/search_state.h"
#include "search_window_fixture.h"
#include "sheet/frm_kojind.h"
#include "sheet/frm_sheet.h"
#include "sheet/sheet_state.h"
#include "speech/frm_ok.h"
#include "speech/question_dialogs.h"
#include "storage/storage_state.h"
#include "support/file_size_limit.h"
#include "support/scenario_runs.h"

namespace zob {
namespace {

using platform::ui::CheckBox;

const Text kEndOf3 = u"置換終了しました｡ 3件ありました。作業終了します。CRｷｰをたたいてください。";

// The search window's table (items ID R 4, 氏名 L 10, 住所 L 10, メモ L 10; record k holds k and
// "n" & k) with the replacement window opened by F4.
class ReplaceWindow : public SearchWindowTest {
 protected:
  void openReplace() {
    s().key("F4");
    s().wait(1);
  }
  // The two texts typed into their boxes; the focus stays in the replacement box.
  void typeTexts(const Text& search, const Text& replacement) {
    s().click(rep().RichTextBox1);
    s().type(search);
    s().key("Tab");
    s().type(replacement);
    s().wait(1);
  }
  void check(CheckBox& box) {
    s().call([&box] { box.setValue(1); });
  }
  // Enter from the boxes: the run, up to its end message or a question.
  void run() {
    s().key("Enter");
    s().settle();
  }
  FrmREPLACE& rep() { return frmREPLACESlot().object(); }
  FrmCMSG& question() { return frmCMSGSlot().object(); }
  bool asking() { return frmCMSGSlot().isLoaded() && question().Visible(); }
  Bytes cell(long record, int item) const {
    static const int start[] = {0, 4, 14, 24};
    return fileRecordData(record).substr(start[item], item == 0 ? 4 : 10);
  }
  static Bytes left10(const Text& text) { return fitToItem(platform::toBytes(text), 10, false); }
  // A cell of a record of the page the sheet shows.
  static Bytes pageCell(long record, int item) {
    const StorageState& st = storage();
    return itemBytes(storage(), st.recordCache.at(record - st.pageTop + 2), item);
  }
  platform::ui::Form* activeForm() { return s().runtime().activeForm(); }
  // A range as the range keys leave it: its kind and its bounds.
  void designated(int kind, long firstRecord, long lastRecord, int firstItem, int lastItem) {
    s().call([=] {
      SheetState& sh = sheet();
      sh.rangeKind = kind;
      sh.rangeFirstRecord = firstRecord;
      sh.rangeLastRecord = lastRecord;
      sh.rangeFirstItem = firstItem;
      sh.rangeLastItem = lastItem;
    });
  }
};

TEST_F(ReplaceWindow, F4OpensTheWindowSilentlyWithTheFocusInTheSearchBox) {
  open();
  moveTo(3, 2);
  size_t said = session->journal().size();
  openReplace();
  EXPECT_TRUE(rep().Visible());
  EXPECT_EQ(rep().Caption(), u"文字列の置換");
  EXPECT_EQ(sheet().job, Job::kSearch);
  EXPECT_EQ(focused(), &rep().RichTextBox1);
  EXPECT_EQ(session->journal().size(), said);
  for (CheckBox* box :
       {&rep().Check1, &rep().Check2, &rep().Check3, &rep().Check4, &rep().Check5, &rep().Check6}) {
    EXPECT_EQ(box->Value(), 0) << box->path();
    EXPECT_TRUE(box->Enabled()) << box->path();
  }
  EXPECT_TRUE(rep().Command3.Default());
  EXPECT_TRUE(rep().Command4.Cancel());
}

// Equal texts, compared upper-cased while case does not count, are refused with a beep; the
// focus goes back to the search box and nothing is written.
TEST_F(ReplaceWindow, EqualTextsAreRefused) {
  struct Case {
    const char16_t* search;
    const char16_t* replacement;
    bool caseCounts;
    Text message;
  };
  const Case cases[] = {
      {u"A", u"a", false, u"大小文字を区別しないなら、検索文字列と置換文字列が同じです"},
      {u"n1", u"n1", true, u"検索文字列と置換文字列が同じです"},
      {u"", u"", true, u"検索文字列と置換文字列が同じです"},
  };
  open();
  const Bytes before = readHost("t.txt");
  for (const Case& c : cases) {
    SCOPED_TRACE(platform::toUtf8(c.search));
    openReplace();
    if (c.caseCounts) check(rep().Check3);
    typeTexts(c.search, c.replacement);
    int beepsBefore = beeps();
    run();
    EXPECT_EQ(beeps(), beepsBefore + 1);
    EXPECT_EQ(closeMessage(), std::make_pair(Text(u"テキストエラー"), c.message));
    EXPECT_EQ(focused(), &rep().RichTextBox1);
    EXPECT_EQ(readHost("t.txt"), before);
    s().close(rep());
  }
}

// A continuous run over all items from record 1, item 0: every match replaced, the count said,
// the cursor back on the start cell; the window stays open with its texts and options.
TEST_F(ReplaceWindow, AContinuousRunReplacesEveryMatchAndSaysTheCount) {
  open({{2, {{2, u"abcabc"}}}, {5, {{2, u"xABCx"}}}, {9, {{3, u"abc"}}}, {10, {{1, u"AbC"}}}});
  moveTo(1, 0);
  openReplace();
  check(rep().Check1);
  check(rep().Check5);
  typeTexts(u"abc", u"Q");
  run();
  // "AbC" matches, is counted, and is left as it is: neither "abc" nor "ABC" is in it.
  EXPECT_EQ(closeMessage(), std::make_pair(Text(u"置換終了"),
                                           Text(u"置換終了しました｡ 4件ありました。作業終了します。"
                                                u"CRｷｰをたたいてください。")));
  EXPECT_EQ(cell(2, 2), left10(u"QQ"));
  EXPECT_EQ(cell(5, 2), left10(u"xQx"));
  EXPECT_EQ(cell(9, 3), left10(u"Q"));
  EXPECT_EQ(cell(10, 1), left10(u"AbC"));
  EXPECT_EQ(cell(3, 1), left10(u"n3"));
  EXPECT_EQ(zob::search().hitCount, 4);
  EXPECT_EQ(cursor(), std::make_pair(1L, 0));
  EXPECT_EQ(sheet().job, Job::kNone);
  EXPECT_TRUE(frmREPLACESlot().isLoaded());
  EXPECT_EQ(rep().RichTextBox1.Text(), u"abc");
  EXPECT_EQ(rep().RichTextBox2.Text(), u"Q");
  EXPECT_EQ(rep().Check5.Value(), 1);
  // The page shows what the file holds now.
  EXPECT_EQ(pageCell(2, 2), left10(u"QQ"));
}

// A continuous run that cannot write its records (a full disk) is told as a full disk and leaves
// the table as it was, with no work file beside it.
TEST_F(ReplaceWindow, AContinuousRunOnAFullDiskIsToldAndLeavesTheTable) {
  open({{2, {{2, u"abcabc"}}}, {5, {{2, u"xABCx"}}}});
  moveTo(1, 0);
  const Bytes before = readHost("t.txt");
  openReplace();
  check(rep().Check1);
  check(rep().Check5);
  typeTexts(u"abc", u"Q");
  {
    zob_test::FileSizeLimit fullAfterOneRecord(kRecordDataBytes + 2);
    run();
  }
  const auto [title, message] = closeMessage();
  EXPECT_EQ(title, u"実行時エラー");
  EXPECT_NE(message.find(u"ディスクの空きがありません"), Text::npos) << platform::toUtf8(message);
  EXPECT_EQ(readHost("t.txt"), before);
  EXPECT_EQ(hostNames(), (std::vector<std::string>{"Kt.txt", "t.txt"}));
}

// Without all items the run keeps to the cursor's item, item 0 included.
TEST_F(ReplaceWindow, TheCursorsItemAloneIsSearchedInEveryRecord) {
  open({{4, {{2, u"n4"}}}});
  moveTo(6, 1);
  openReplace();
  check(rep().Check5);
  typeTexts(u"n", u"m");
  run();
  EXPECT_EQ(closeMessage().second,
            u"置換終了しました｡ 12件ありました。作業終了します。CRｷｰをたたいてください。");
  EXPECT_EQ(cell(4, 1), left10(u"m4"));
  EXPECT_EQ(cell(4, 2), left10(u"n4"));
  moveTo(1, 0);
  s().click(rep().RichTextBox1);
  check(rep().Check2);  // the cell must equal the text
  check(rep().Check4);  // and is replaced whole
  s().call([this] {
    rep().RichTextBox1.setText(u"1");
    rep().RichTextBox2.setText(u"one");
  });
  run();
  EXPECT_EQ(closeMessage().second,
            u"置換終了しました｡ 1件ありました。作業終了します。CRｷｰをたたいてください。");
  EXPECT_EQ(cell(1, 0), Bytes(" one"));
}

// An empty search text that must equal the cell, replacing the whole cell: every blank cell of
// the area receives the replacement.
TEST_F(ReplaceWindow, AnEmptySearchTextFillsEveryBlankCell) {
  open({}, 3);
  moveTo(1, 0);
  openReplace();
  for (CheckBox* box : {&rep().Check1, &rep().Check2, &rep().Check4, &rep().Check5}) check(*box);
  typeTexts(u"", u"空");
  run();
  EXPECT_EQ(closeMessage().second,
            u"置換終了しました｡ 6件ありました。作業終了します。CRｷｰをたたいてください。");
  for (long n = 1; n <= 3; ++n) {
    EXPECT_EQ(cell(n, 1), left10(u"n" + platform::CStr(n)));
    EXPECT_EQ(cell(n, 2), left10(u"空"));
    EXPECT_EQ(cell(n, 3), left10(u"空"));
  }
}

TEST_F(ReplaceWindow, OneByOneEachHitIsShownAndAskedAbout) {
  open({{5, {{2, u"abc"}}}, {7, {{2, u"abc"}}}, {9, {{2, u"abc"}}}});
  moveTo(1, 0);
  openReplace();
  check(rep().Check1);
  typeTexts(u"abc", u"x");
  int beepsBefore = beeps();
  run();
  ASSERT_TRUE(asking());
  EXPECT_EQ(question().lblMSG.Caption(), u"見つかりました!記録 5。項目 2。置換しますか?");
  EXPECT_EQ(beeps(), beepsBefore + 1);
  // The sheet shows the hit.
  EXPECT_EQ(cursor(), std::make_pair(5L, 2));
  EXPECT_EQ(f().txtREC.Text(), u" 5");
  s().key("Y");
  ASSERT_TRUE(asking());
  EXPECT_EQ(question().lblMSG.Caption(), u"見つかりました!記録 7。項目 2。置換しますか?");
  s().key("N");
  ASSERT_TRUE(asking());
  s().key("Y");
  EXPECT_EQ(closeMessage().second,
            u"置換終了しました｡ 2件ありました。作業終了します。CRｷｰをたたいてください。");
  EXPECT_EQ(cell(5, 2), left10(u"x"));
  EXPECT_EQ(cell(7, 2), left10(u"abc"));
  EXPECT_EQ(cell(9, 2), left10(u"x"));
}

TEST_F(ReplaceWindow, NoToEveryQuestionChangesNothing) {
  open({{5, {{2, u"abc"}}}, {7, {{2, u"abc"}}}});
  const Bytes before = readHost("t.txt");
  moveTo(1, 0);
  openReplace();
  check(rep().Check1);
  typeTexts(u"abc", u"x");
  run();
  s().key("N");
  s().key("N");
  EXPECT_EQ(closeMessage().second,
            u"置換終了しました｡ 0件ありました。作業終了します。CRｷｰをたたいてください。");
  EXPECT_EQ(readHost("t.txt"), before);
}

// Cancel ends the run at once on the hit: no message, the run's job word kept, what was replaced
// before it kept.
TEST_F(ReplaceWindow, CancelEndsTheRunOnTheHit) {
  open({{5, {{2, u"abc"}}}, {7, {{2, u"abc"}}}});
  moveTo(1, 0);
  openReplace();
  check(rep().Check1);
  typeTexts(u"abc", u"x");
  run();
  s().key("Y");
  s().key("Esc");
  EXPECT_FALSE(asking());
  EXPECT_FALSE(frmOKSlot().isLoaded());
  EXPECT_EQ(cursor(), std::make_pair(7L, 2));
  EXPECT_EQ(sheet().job, Job::kSearch);
  EXPECT_EQ(zob::search().hitCount, 1);
  EXPECT_EQ(cell(5, 2), left10(u"x"));
  EXPECT_EQ(cell(7, 2), left10(u"abc"));
  EXPECT_EQ(activeForm(), &rep());
}

// The grid view draws its rows through the work slot that holds the record being examined; a
// yes must still replace in the hit's own record and leave every other record as it was.
TEST_F(ReplaceWindow, AYesInTheGridViewChangesTheHitRecordOnly) {
  open({{5, {{2, u"abc"}}}});
  Bytes expected = readHost("t.txt");
  expected.replace(4 * 256 + 14, 10, left10(u"x"));
  moveTo(1, 0);
  s().click(frmSHEETSlot().object().Command3);
  s().click(frmKOJINDSlot().object().Command1);
  ASSERT_EQ(sheet().displayKind, 2);
  openReplace();
  check(rep().Check1);
  typeTexts(u"abc", u"x");
  run();
  s().key("Y");
  closeMessage();
  EXPECT_EQ(readHost("t.txt"), expected);
}

// A range designated when the window opens turns off all items and the direction, and every run
// keeps to it: from the range's first cell up to the cell before the cursor's.
TEST_F(ReplaceWindow, WithARangeTheRunKeepsToItFromItsFirstCellToTheCursor) {
  std::map<int, std::map<int, Text>> cells;
  for (int k = 1; k <= 4; ++k) cells[k] = {{1, u"x"}, {2, u"x"}, {3, u"x"}};
  open(cells);
  designated(1, 2, 3, 1, 2);
  moveTo(3, 2);  // designated downward: the cursor on the range's last cell
  openReplace();
  EXPECT_FALSE(rep().Check1.Enabled());
  EXPECT_FALSE(rep().Check6.Enabled());
  check(rep().Check5);
  typeTexts(u"x", u"y");
  run();
  EXPECT_EQ(closeMessage().second,
            u"置換終了しました｡ 3件ありました。作業終了します。CRｷｰをたたいてください。");
  for (long n = 1; n <= 4; ++n) {
    for (int item = 1; item <= 3; ++item) {
      bool replaced = (n == 2 && item <= 2) || (n == 3 && item == 1);
      EXPECT_EQ(cell(n, item), left10(replaced ? u"y" : u"x")) << n << " " << item;
    }
  }
  EXPECT_EQ(cursor(), std::make_pair(3L, 2));
  EXPECT_EQ(sheet().rangeKind, 1);
}

TEST_F(ReplaceWindow, TheBackButtonReturnsTheCursorAndKeepsTheRangeEscClearsBoth) {
  open({{5, {{2, u"abc"}}}});
  designated(3, 1, 12, 2, 2);
  moveTo(1, 2);
  openReplace();
  typeTexts(u"abc", u"x");
  run();
  ASSERT_TRUE(asking());
  s().key("Esc");  // the run ends on the hit
  ASSERT_EQ(cursor(), std::make_pair(5L, 2));
  s().click(rep().Command1);
  EXPECT_FALSE(frmREPLACESlot().isLoaded());
  EXPECT_EQ(cursor(), std::make_pair(1L, 2));
  EXPECT_EQ(f().txtREC.Text(), u" 1");
  EXPECT_EQ(sheet().rangeKind, 3);
  EXPECT_EQ(sheet().job, Job::kNone);
  EXPECT_EQ(focused(), &f().txtinputbox);

  openReplace();
  EXPECT_EQ(sheet().job, Job::kSearch);
  s().key("Esc");
  EXPECT_FALSE(frmREPLACESlot().isLoaded());
  EXPECT_EQ(sheet().rangeKind, 0);
  EXPECT_EQ(sheet().job, Job::kNone);
  EXPECT_FALSE(frmSHEETSlot().object().LblMUSK.Visible());
  EXPECT_EQ(cursor(), std::make_pair(1L, 2));
}

// The same as the user meets it, through the program: what the key scripts make the program say
// and the table's bytes afterwards.
TEST(ReplaceScenario, OneHitAtATimeAsTheUserHearsIt) {
  zob_test::expectGoldenRun("replace_one_by_one", "t.txt");
}

TEST(ReplaceScenario, AllAtOnceWithLetterCaseCountingAsTheUserHearsIt) {
  zob_test::expectGoldenRun("replace_continuous", "t.txt");
}

}  // namespace
}  // namespace zob
