// The string search window as the user meets it: F3, a string, Enter, the hit said, the end of
// a round, the two ways out, the option boxes, a scan stopped by Esc or the close box, and the
// graph windows' hand-back.

#include "search/frm_srch.h"

#include "search/search_state.h"
#include "search_window_fixture.h"
#include "sheet/frm_sheet.h"
#include "sheet/sheet_state.h"
#include "speech/speech_state.h"
#include "storage/storage_state.h"

namespace zob {
namespace {

using SearchWindow = SearchWindowTest;

const Text kRoundEnd =
    u"全項目について検索しましたﾘﾀｰﾝｷｰをたたいてください文字列検索ﾌｫｰﾑに戻ります.";

TEST_F(SearchWindow, F3OpensTheWindowOnASheetWithoutRange) {
  open();
  s().key("Shift+Down");
  s().key("Enter");
  ASSERT_EQ(sheet().rangeKind, 1);
  openSearch();
  EXPECT_TRUE(srch().Visible());
  EXPECT_EQ(sheet().rangeKind, 0);
  EXPECT_FALSE(frmSHEETSlot().object().LblMUSK.Visible());
  EXPECT_EQ(sheet().job, Job::kSearch);
  EXPECT_EQ(focused(), &srch().Text1);
  EXPECT_EQ(srch().Label2.Caption(), u"全項目");
  EXPECT_EQ(lastSaid(), u"ｹﾝｻｸﾓｼﾞﾚﾂﾃｷｽﾄﾎﾞｯｸｽ。｡.");
}

TEST_F(SearchWindow, F3OnATableWithoutRecordsOnlyBeeps) {
  open({}, 0);
  size_t said = session->journal().size();
  s().key("F3");
  EXPECT_EQ(beeps(), 1);
  EXPECT_FALSE(srchLoaded());
  EXPECT_EQ(session->journal().size(), said);
}

// The search reloads the page from the file: a cell typed into the record under the cursor and
// stored there (Enter moved on within the record) is written first, by F3 and by each search.
TEST_F(SearchWindow, ACellTypedInTheCurrentRecordIsWrittenBeforeTheSearchReloadsThePage) {
  open();
  moveTo(2, 2);
  s().type(u"東京");
  s().key("Enter");
  ASSERT_EQ(cursor(), std::make_pair(2L, 3));
  ASSERT_EQ(fileRecordData(2).substr(14, 10), Bytes(10, ' '));
  openSearch();
  EXPECT_EQ(fileRecordData(2).substr(14, 10), fitToItem(platform::toBytes(u"東京"), 10, false));

  s().click(f().txtinputbox);
  moveTo(3, 2);
  s().type(u"大阪");
  s().key("Enter");
  s().click(srch().Text1);
  s().type(u"n1");
  pressSearch();
  EXPECT_EQ(fileRecordData(3).substr(14, 10), fitToItem(platform::toBytes(u"大阪"), 10, false));
}

// The hit lies beyond the first page (a page holds at most 100 records), so the page must follow
// it.
constexpr long kFarHit = 112;
long pageTopAround(long record) {
  return record - storage().pageSize / 2 + 1;
}

TEST_F(SearchWindow, EnterFindsTheNextCellAndSaysTheHit) {
  open({{kFarHit, {{3, u"hit"}}}}, 120);
  moveTo(1, 0);
  openSearch();
  s().type(u"hit");
  int before = beeps();
  pressSearch();
  EXPECT_EQ(cursor(), std::make_pair(kFarHit, 3));
  EXPECT_EQ(beeps(), before + 1);
  // The box kept the focus while Enter pressed the search button; the hit is said all the same.
  EXPECT_EQ(focused(), &srch().Text1);
  EXPECT_EQ(lastSaid(), u"見つかりました!!ぎょう 112項目 3。｡.");
  EXPECT_EQ(zob::search().foundFlags[0], 0);
  EXPECT_TRUE(f().Enabled());
  EXPECT_TRUE(frmSHEETSlot().object().Enabled());
  EXPECT_TRUE(srch().Command1.Enabled());
  EXPECT_EQ(f().txtREC.Text(), u" 112");
  EXPECT_EQ(storage().pageTop, pageTopAround(kFarHit));
}

TEST_F(SearchWindow, HitsFollowOneAnotherUntilTheRoundEndsOnItsStartCell) {
  open({{4, {{2, u"hit"}}}, {9, {{1, u"HIT"}}}});
  moveTo(6, 1);
  openSearch();
  s().type(u"hit");
  pressSearch();
  EXPECT_EQ(cursor(), std::make_pair(9L, 1));
  pressSearch();
  EXPECT_EQ(cursor(), std::make_pair(4L, 2));
  s().key("Enter");  // the round comes back to record 6, item 1, tested last
  s().settle();
  EXPECT_TRUE(message().Visible());
  EXPECT_EQ(message().Label1.Caption(), kRoundEnd);
  EXPECT_EQ(message().Caption(), u"検索終了");
  EXPECT_FALSE(srch().Command1.Enabled());
  s().key("Enter");
  EXPECT_EQ(cursor(), std::make_pair(6L, 1));
  EXPECT_EQ(srch().searchStart.open, 0);
  EXPECT_TRUE(srch().Command1.Enabled());
  EXPECT_TRUE(f().Enabled());
  // The next press opens a new run there.
  s().wait(1);
  pressSearch();
  EXPECT_EQ(cursor(), std::make_pair(9L, 1));
  EXPECT_EQ(srch().searchStart.open, 1);
  EXPECT_EQ(srch().searchStart.record, 6);
}

TEST_F(SearchWindow, TheEndOfARoundSaysWhatWasSearched) {
  struct Case {
    const char* what;
    bool backward, oneItem;
    Text message;
    Text saidBefore;  // "" when nothing is said before the message box
  };
  const Case cases[] = {
      {"forward, all items", false, false, kRoundEnd, u""},
      {"forward, item 3", false, true,
       u"項目 3について検索しましたﾘﾀｰﾝｷｰをたたいてください文字列検索ﾌｫｰﾑに戻ります.", u""},
      {"backward, all items", true, false, u"全項目について検索しました",
       u"全項目について検索しました検索終了。｡."},
      {"backward, item 3", true, true, u"項目 3について検索しました",
       u"項目 3について検索しました検索終了。｡."},
  };
  open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    moveTo(1, 0);
    openSearch();
    s().call([&] { srch().Check4.setValue(c.backward ? 1 : 0); });
    if (c.oneItem) {
      s().call([&] { srch().Check1.setValue(0); });  // the item prompt waits
      answerPrompt(u"3");
    }
    ASSERT_EQ(focused(), &srch().Text1);
    s().type(u"nothing");
    size_t from = session->journal().size();
    s().key("Enter");
    s().settle();
    ASSERT_TRUE(message().Visible());
    EXPECT_EQ(message().Label1.Caption(), c.message);
    std::vector<Text> said = saidSince(from);
    if (!c.saidBefore.empty()) {
      ASSERT_FALSE(said.empty());
      EXPECT_EQ(said.front(), c.saidBefore);
    }
    s().key("Enter");
    s().key("Esc");
  }
}

TEST_F(SearchWindow, TheBackButtonReturnsTheCursorAndEscLeavesItOnTheHit) {
  open({{12, {{3, u"hit"}}}});
  moveTo(2, 1);
  openSearch();
  s().type(u"hit");
  pressSearch();
  ASSERT_EQ(cursor(), std::make_pair(12L, 3));
  s().click(srch().Command2);
  EXPECT_FALSE(srchLoaded());
  EXPECT_EQ(cursor(), std::make_pair(2L, 1));
  EXPECT_EQ(storage().pageTop, 1);
  EXPECT_EQ(f().txtREC.Text(), u" 2");
  EXPECT_EQ(sheet().job, Job::kNone);
  EXPECT_EQ(focused(), &f().txtinputbox);

  openSearch();
  s().type(u"hit");
  pressSearch();
  s().call([] {
    SheetState& sh = sheet();
    sh.rangeKind = 2;
    sh.rangeFirstRecord = 1;
    sh.rangeLastRecord = 3;
    frmSHEETSlot().object().LblMUSK.setVisible(true);
  });
  s().key("Esc");
  EXPECT_FALSE(srchLoaded());
  EXPECT_EQ(cursor(), std::make_pair(12L, 3));
  EXPECT_EQ(f().txtREC.Text(), u" 12");
  EXPECT_EQ(sheet().rangeKind, 0);
  EXPECT_EQ(sheet().rangeLastRecord, 0);
  EXPECT_FALSE(frmSHEETSlot().object().LblMUSK.Visible());
  EXPECT_EQ(sheet().job, Job::kNone);
  EXPECT_EQ(focused(), &f().txtinputbox);

  // The close box ends the search as Esc does.
  openSearch();
  s().close(srch());
  EXPECT_FALSE(srchLoaded());
  EXPECT_EQ(sheet().job, Job::kNone);
  EXPECT_EQ(focused(), &f().txtinputbox);
}

TEST_F(SearchWindow, TheOpenRunOutlivesTheWindow) {
  open({{3, {{3, u"hit"}}}});
  moveTo(1, 0);
  openSearch();
  s().type(u"hit");
  pressSearch();
  s().key("Esc");
  moveTo(5, 2);
  openSearch();
  s().type(u"hit");
  s().key("Enter");  // from record 5 on round to the open run's start cell, before record 3
  s().settle();
  ASSERT_TRUE(message().Visible());
  s().key("Enter");
  EXPECT_EQ(cursor(), std::make_pair(1L, 0));
}

// A run left open on a cell that is not in the table any more would go round for ever.
TEST_F(SearchWindow, AChangedStringOrOptionGoesOnWithTheOpenRun) {
  open({{9, {{1, u"HIT"}}}});
  moveTo(6, 1);
  openSearch();
  s().type(u"hit");
  pressSearch();
  ASSERT_EQ(cursor(), std::make_pair(9L, 1));
  s().type(u"x");
  s().click(srch().Check3);
  s().key("Enter");
  s().settle();
  ASSERT_TRUE(message().Visible());
  s().key("Enter");
  EXPECT_EQ(cursor(), std::make_pair(6L, 1));  // the run's start, not the last hit
}

TEST_F(SearchWindow, ARunWhoseStartCellLeftTheTableEndsAfterOneRound) {
  open();
  moveTo(5, 2);
  openSearch();
  s().call([this] { srch().searchStart = {1, 40, 0}; });
  s().type(u"nothing");
  s().key("Enter");
  s().settle();
  ASSERT_TRUE(message().Visible());
  EXPECT_EQ(message().Label1.Caption(), kRoundEnd);
  s().key("Enter");
  EXPECT_EQ(cursor(), std::make_pair(5L, 2));
  EXPECT_EQ(srch().searchStart.open, 0);
  EXPECT_TRUE(f().Enabled());
}

// After a round the cursor is back on the run's start cell while the view still shows the last
// hit's page. The page follows the cursor all the same, before the box that gets the focus back
// reads the cursor's record, so that what is typed next in the main window goes into the record
// the cursor names and no other record is overwritten.
TEST_F(SearchWindow, WhatIsTypedAfterARoundGoesIntoTheRecordUnderTheCursor) {
  open({{kFarHit, {{3, u"hit"}}}}, 120);
  moveTo(1, 0);
  openSearch();
  s().type(u"hit");
  pressSearch();
  ASSERT_EQ(storage().pageTop, pageTopAround(kFarHit));
  s().key("Enter");
  s().settle();
  s().key("Enter");
  ASSERT_EQ(cursor(), std::make_pair(1L, 0));
  s().click(f().txtinputbox);
  s().type(u"77");
  s().key("Enter");
  s().key("Down");  // writes the record back
  EXPECT_EQ(fileRecordData(1), recordData(row(77, u"n1")));
  for (int k = 2; k <= 120; ++k) {
    EXPECT_EQ(fileRecordData(k),
              recordData(row(k, u"n" + platform::CStr(k), u"", k == kFarHit ? u"hit" : u"")))
        << k;
  }
}

TEST_F(SearchWindow, AnEmptyStringFindsTheNextCellThatIsNotBlankOrWithWholeCellsTheNextBlank) {
  open();
  moveTo(1, 1);
  openSearch();
  pressSearch();
  EXPECT_EQ(cursor(), std::make_pair(2L, 0));
  s().click(srch().Check2);
  ASSERT_EQ(srch().Check2.Value(), 1);
  pressSearch();
  EXPECT_EQ(cursor(), std::make_pair(2L, 2));
}

TEST_F(SearchWindow, EnterReachingTheBoxTypesNothingAndBeepsWhenItIsEmpty) {
  open();
  openSearch();
  s().call([this] { srch().Command1.setEnabled(false); });
  s().key("Enter");
  EXPECT_EQ(beeps(), 1);
  s().type(u"x");
  s().key("Enter");
  EXPECT_EQ(beeps(), 1);
  EXPECT_EQ(srch().Text1.Text(), u"x");
}

TEST_F(SearchWindow, AnOptionBoxToggledByEnterSendsTheFocusBackToTheBoxAndSaysItsState) {
  open();
  openSearch();
  s().key("Tab");
  s().wait(1);
  s().key("Tab");
  EXPECT_EQ(focused(), &srch().Check1);
  EXPECT_EQ(lastSaid(), u"チェック､検索項目指定／全項目を検索。｡.");
  EXPECT_FALSE(srch().Command1.Default());
  s().wait(1);
  s().key("Tab");
  EXPECT_EQ(lastSaid(), u"ノーチェック､検索文字列を含む場合／一致する場合ﾁｪｯｸﾎﾞｯｸｽ。｡.");
  s().wait(1);
  size_t from = session->journal().size();
  s().key("Enter");
  EXPECT_EQ(srch().Check2.Value(), 1);
  EXPECT_EQ(focused(), &srch().Text1);
  EXPECT_TRUE(srch().Command1.Default());
  EXPECT_EQ(saidSince(from), (std::vector<Text>{u"ｹﾝｻｸﾓｼﾞﾚﾂﾃｷｽﾄﾎﾞｯｸｽ。｡.",
                                                u"チェック､検索文字列を含む場合／一致する場合"
                                                u"ﾁｪｯｸﾎﾞｯｸｽ。｡."}));
}

TEST_F(SearchWindow, EnterOnTheAllItemsBoxSaysTheNewStateFirstAndAsksForTheItem) {
  open();
  moveTo(1, 2);
  openSearch();
  s().key("Tab");
  s().key("Tab");
  s().wait(1);
  double before = platform::Timer();
  size_t from = session->journal().size();
  s().key("Enter");  // the prompt waits
  EXPECT_GE(platform::Timer() - before, 1.2);
  std::vector<Text> said = saidSince(from);
  ASSERT_GE(said.size(), 2u);
  EXPECT_EQ(said[0], u"ﾉｰチェｯｸ。｡.");
  EXPECT_EQ(said[1], u"ノーチェック､検索項目指定／全項目を検索。｡.");
  ASSERT_TRUE(prompt().Visible());
  EXPECT_EQ(prompt().Caption(), u"検索項目番号を入力してください");
  EXPECT_EQ(prompt().Label1.Caption(), u"検索項目番号を入力してください");
  EXPECT_EQ(prompt().Text1.Text(), u"2");

  struct Answer {
    Text typed;
    int beeps;  // a number outside 0 .. 3 beeps and asks again
    Text label;
  };
  const Answer answers[] = {{u"9", 1, u""},
                            {u"-1", 1, u""},
                            {u"3.6", 1, u""},
                            {u"2.5", 0, u" 2"}};  // rounded half to even
  for (const Answer& a : answers) {
    SCOPED_TRACE(platform::toUtf8(a.typed));
    int beepsBefore = beeps();
    answerPrompt(a.typed);
    EXPECT_EQ(beeps(), beepsBefore + a.beeps);
    EXPECT_EQ(prompt().Visible(), a.beeps != 0);
  }
  EXPECT_EQ(srch().Label2.Caption(), u" 2");
  EXPECT_EQ(zob::search().searchItem, 2);
  EXPECT_EQ(srch().Check1.Value(), 0);
  EXPECT_EQ(focused(), &srch().Text1);

  // Back to all items by Enter: "チェｯｸ" and a second's wait.
  s().key("Tab");
  s().key("Tab");
  s().wait(1);
  before = platform::Timer();
  from = session->journal().size();
  s().key("Enter");
  EXPECT_GE(platform::Timer() - before, 1.0);
  EXPECT_LT(platform::Timer() - before, 1.2);
  EXPECT_EQ(saidSince(from).front(), u"チェｯｸ。｡.");
  EXPECT_EQ(srch().Check1.Value(), 1);
  EXPECT_EQ(srch().Label2.Caption(), u"全項目");
  EXPECT_EQ(focused(), &srch().Text1);
}

TEST_F(SearchWindow, TheItemPromptLeftEmptyOrCancelledSearchesAllItemsAgain) {
  open();
  openSearch();
  for (const char* way : {"empty", "cancelled", "not a number"}) {
    SCOPED_TRACE(way);
    s().call([this] { srch().Check1.setValue(0); });
    ASSERT_TRUE(prompt().Visible());
    if (std::string(way) == "cancelled") {
      s().key("Esc");
    } else {
      answerPrompt(std::string(way) == "empty" ? u"" : u"abc");
    }
    EXPECT_FALSE(prompt().Visible());
    EXPECT_EQ(focused(), &srch().Text1);
    if (std::string(way) == "not a number") {
      EXPECT_EQ(srch().Check1.Value(), 0);
      EXPECT_EQ(zob::search().searchItem, 0);  // counts as item 0
      EXPECT_EQ(srch().Label2.Caption(), u" 0");
    } else {
      EXPECT_EQ(srch().Check1.Value(), 1);
      EXPECT_EQ(srch().Label2.Caption(), u"全項目");
    }
  }
}

TEST_F(SearchWindow, EscOrTheCloseBoxStopsAScanAndGivesTheMainWindowBack) {
  for (const char* way : {"Esc", "close box"}) {
    SCOPED_TRACE(way);
    beginFruitlessScan();
    ASSERT_EQ(s().waiting(), platform::host::Waiting::DoEvents);
    EXPECT_FALSE(f().Enabled());
    EXPECT_FALSE(frmSHEETSlot().object().Enabled());
    EXPECT_FALSE(srch().Command1.Enabled());
    EXPECT_FALSE(srch().Command2.Enabled());
    EXPECT_TRUE(srch().Command3.Enabled());
    if (std::string(way) == "Esc") {
      s().key("Esc");
    } else {
      s().close(srch());
    }
    s().settle();
    EXPECT_FALSE(srchLoaded());
    EXPECT_TRUE(f().Enabled());
    EXPECT_TRUE(frmSHEETSlot().object().Enabled());
    EXPECT_EQ(cursor(), std::make_pair(1L, 1));
    EXPECT_EQ(sheet().job, Job::kNone);
    EXPECT_EQ(focused(), &f().txtinputbox);
    EXPECT_EQ(srch().searchStart.open, 1);
  }
}

// Esc and F3 both served within one yield of the scan: the window the scan belonged to is gone,
// so the scan stops, and the window opened again is usable.
TEST_F(SearchWindow, AScanStopsWhenItsWindowWasClosedAndOpenedAgainMeanwhile) {
  beginFruitlessScan();
  ASSERT_EQ(s().waiting(), platform::host::Waiting::DoEvents);
  s().call([this] {
    srch().Command3.press();
    f().mnuSEARCH.choose();
  });
  s().settle();
  EXPECT_TRUE(srch().Visible());
  EXPECT_EQ(sheet().job, Job::kSearch);
  EXPECT_TRUE(srch().Command1.Enabled());
  EXPECT_TRUE(srch().Command2.Enabled());
  EXPECT_TRUE(f().Enabled());
  EXPECT_EQ(s().waiting(), platform::host::Waiting::Idle);
}

// A message or the item prompt closing during a scan activates the window again: the search and
// back buttons stay off until the scan ends, so that no second scan starts inside the first.
TEST_F(SearchWindow, TheButtonsStayOffWhileTheScanRunsEvenWhenTheWindowIsActivatedAgain) {
  beginFruitlessScan();
  ASSERT_EQ(s().waiting(), platform::host::Waiting::DoEvents);
  s().call([this] { srch().Check1.setValue(0); });
  ASSERT_TRUE(prompt().Visible());
  answerPrompt(u"");
  ASSERT_EQ(s().waiting(), platform::host::Waiting::DoEvents);
  EXPECT_FALSE(srch().Command1.Enabled());
  EXPECT_FALSE(srch().Command2.Enabled());
  s().settle();
  ASSERT_TRUE(message().Visible());
  s().key("Enter");
  EXPECT_TRUE(srch().Command1.Enabled());
  EXPECT_TRUE(srch().Command2.Enabled());
}

TEST_F(SearchWindow, AScanSaysWhereItIsEveryFourSeconds) {
  beginFruitlessScan();
  EXPECT_TRUE(srch().Timer1.Enabled());
  EXPECT_EQ(srch().LabelIX.Caption(), u" 1/12");
  s().wait(4.1);
  EXPECT_EQ(lastSaid(), u" 1ぎょう検索中。｡.");
  s().settle();
  EXPECT_FALSE(srch().Timer1.Enabled());
  s().key("Enter");
}

TEST_F(SearchWindow, TheSearchBoxSaysItselfItsChangesAndWhereTheCursorIs) {
  open();
  moveTo(2, 1);
  openSearch();
  s().type(u"n");
  EXPECT_EQ(lastSaid(), u"n､検索文字列ﾃｷｽﾄﾎﾞｯｸｽ。｡.");
  s().wait(1);
  s().key("Shift+PageDown");
  EXPECT_EQ(lastSaid(), u"n検索文字列ﾃｷｽﾄﾎﾞｯｸｽ.ｹﾝｻｸﾎﾟｲﾝﾀ.ｷﾞｮｳ 2ｺｳﾓｸ 1.n2        .ｷﾞｮｳｾﾞﾝﾀｲ." +
                            platform::toText(recordData(row(2, u"n2"))) + u"。｡.");
  s().wait(1);
  s().key("Ctrl+Shift+A");
  Text guide = lastSaid();
  EXPECT_EQ(guide.rfind(u"文字列の検索。検索文字列テキストﾎﾞｯｸｽに書かれた文字を検索します。", 0),
            0u);
  EXPECT_NE(guide.find(u"ＣＲのみをたたくと、現在の項目が項目番号としてしていされます。。｡."),
            Text::npos);
}

// The graph windows show the window modally for the trend chart or the trend of search means and
// take the string and the options back; nothing is searched and the job word stays.
TEST_F(SearchWindow, InTheGraphModesTheSearchButtonHandsTheConditionsBack) {
  for (Job tag : {Job::kTrendChart, Job::kTrendSearchMeans}) {
    SCOPED_TRACE(testing::PrintToString(tag));
    open();
    moveTo(3, 1);
    GraphSearch asked;
    s().call([tag, &asked] {
      sheet().job = tag;
      // As the trend graph asks: the back button and the direction box off before the show.
      asked = askGraphSearch(false);
    });
    ASSERT_TRUE(srch().Visible());
    EXPECT_EQ(sheet().job, tag);
    EXPECT_TRUE(srch().Command2.Enabled());  // its activation makes it usable again
    EXPECT_FALSE(srch().Check4.Enabled());
    s().type(u"  abc ");
    s().click(srch().Check2);
    s().key("Enter");
    EXPECT_FALSE(srchLoaded());
    EXPECT_EQ(asked.searched, u"abc");
    EXPECT_TRUE(asked.allItems);
    EXPECT_TRUE(asked.wholeCell);
    EXPECT_FALSE(asked.caseMatters);
    EXPECT_EQ(sheet().job, tag);
    EXPECT_EQ(cursor(), std::make_pair(3L, 1));
    EXPECT_TRUE(f().Enabled());
  }
}

TEST_F(SearchWindow, InTheGraphModesEscOnlyClosesTheWindow) {
  open();
  s().call([] {
    sheet().job = Job::kTrendChart;
    sheet().rangeKind = 2;
    askGraphSearch(true);
  });
  s().key("Esc");
  EXPECT_FALSE(srchLoaded());
  EXPECT_EQ(sheet().job, Job::kTrendChart);
  EXPECT_EQ(sheet().rangeKind, 2);
}

}  // namespace
}  // namespace zob
