// The string extraction window: how it and its controls speak and where its keys send the focus;
// the extraction hit by hit (the extract and skip legs after the output-file dialog's first pass,
// the end question each leg asks, and the end button); and the output it appends to.

#include "search/form2.h"

#include <algorithm>
#include <filesystem>

#include "extraction_choice.h"
#include "files/form_hozon.h"
#include "platform/clock/clock.h"
#include "rounded_output_cases.h"
#include "search_window_fixture.h"
#include "speech/question_dialogs.h"
#include "storage/storage_state.h"

namespace zob {
namespace {

// The search fixture's table with "x" in item 3 (メモ) of records 2, 4, 6, 9 and 12 (or as
// given), the cursor on record 1, item 3, and the window opened by its menu command.
class StringExtraction : public SearchWindowTest {
 protected:
  // Puts the mark in item 3 and the cursor on that item, which is the one the end question names
  // as searched (項目 3).
  void openWithMarks(const std::vector<int>& marked = {2, 4, 6, 9, 12}, int count = 12) {
    std::map<int, std::map<int, Text>> cells;
    for (int k : marked) cells[k][3] = u"x";
    open(cells, count);
    moveTo(1, 3);
    s().menu(f().mnuFIND);
    s().wait(1);
  }
  Form2& w() { return program().form2.object(); }
  // The search string and the mode set, then the output named and executed in the dialog: back
  // here at the first pass's first yield.
  void startRun(int automatic) {
    s().call([this, automatic] {
      w().Text1.setText(u"x");
      w().Check4.setValue(automatic);
    });
    s().click(w().Command1);
    s().settle();
    s().type(u"hits");
    s().key("Enter");
    s().key("Enter");
  }
  // The same, the pass carried on until it waits for the user.
  void run(int automatic = 0) {
    startRun(automatic);
    s().settle();
  }
  void press(platform::ui::CommandButton& button) {
    s().click(button);
    s().settle();
  }
  // The end question is up exactly while its dialog is loaded, so this also tells whether a run
  // has finished or been interrupted.
  bool asked() { return program().frmCMSG.isLoaded(); }
  const Text& question() { return frmCMSG().lblMSG.Caption(); }
  // A failed ASSERT leaves only this helper, not the test that called it; the key is then not sent
  // to whatever window has the focus.
  void answer(const char* key) {
    ASSERT_TRUE(asked());
    s().key(key);
    s().settle();
  }
  // Records are 256 bytes and n counts from 1, so record 2 starts at byte 256.
  std::string fileRecord(int n) { return readHost("t.txt").substr((n - 1) * 256, 256); }
  // Reads the number in the first four bytes of each output record, which tells which table
  // records were written and in what order. A tail shorter than 256 bytes is not counted.
  std::vector<int> ids() {
    std::vector<int> found;
    const std::string data = readHost("hits.txt");
    for (size_t at = 0; at + 256 <= data.size(); at += 256)
      found.push_back(std::stoi(data.substr(at, 4)));
    return found;
  }
};

TEST_F(StringExtraction, ExtractAndSkipGoOnHitByHitAndTheLastExtractAsks) {
  // Five hits, of which 2, 6 and 12 are extracted and 4 and 9 skipped; hence 5 found and 3 written
  // in the question below.
  openWithMarks();
  run();
  EXPECT_EQ(storage().currentRecord, 2);
  EXPECT_EQ(w().ActiveControl(), &w().Command4);
  int beepsBefore = beeps();
  press(w().Command4);  // extract 2
  EXPECT_EQ(storage().currentRecord, 4);
  EXPECT_EQ(beeps() - beepsBefore, 1);
  EXPECT_EQ(w().ActiveControl(), &w().Command4);
  press(w().Command3);  // skip 4
  EXPECT_EQ(storage().currentRecord, 6);
  EXPECT_EQ(w().ActiveControl(), &w().Command4);
  press(w().Command4);  // extract 6
  press(w().Command3);  // skip 9
  EXPECT_EQ(storage().currentRecord, 12);
  s().wait(1);  // the question is said paced
  // Marks the place in the journal, so that only what is said after the last extract is searched.
  const size_t said = session->journal().size();
  press(w().Command4);  // extract 12, the last record
  ASSERT_TRUE(asked());
  EXPECT_EQ(question(), Text(u"項目 3の検索\r終了しました!\r 5件あり、 3記録抽出しました\r") +
                            kChoice + u"\r" + kStay);
  // The spoken result runs on where the shown one has line breaks, and it must come in one
  // utterance together with the title.
  const Text announced = Text(u"終了しました! 5件あり、 3記録抽出しました") + kChoice;
  bool heard = false;
  for (const Text& text : saidSince(said))
    heard |= text.find(announced) != Text::npos && text.find(u"検索置換の終了") != Text::npos;
  EXPECT_TRUE(heard);
  answer("Y");
  EXPECT_EQ(ids(), (std::vector<int>{2, 6, 12}));
  EXPECT_FALSE(program().form2.isLoaded());
  EXPECT_EQ(sheet().jobTag, u"");
  // Yes goes back to where the search was started, although the scan had moved on to record 12.
  EXPECT_EQ(cursor(), std::make_pair(1L, 3));
}

TEST_F(StringExtraction, SkipOnTheLastHitAsksAndAutomaticAtAHitWritesTheRest) {
  openWithMarks({2, 4, 12});
  run();
  // Ticking automatic while a hit waits starts nothing by itself; the next press decides that hit,
  // and the scan then goes on without stopping.
  s().call([this] { w().Check4.setValue(1); });
  int beepsBefore = beeps();
  press(w().Command3);  // skip 2, then 4 and 12 written, each beeped
  ASSERT_TRUE(asked());
  EXPECT_EQ(beeps() - beepsBefore, 2);
  // A skipped hit still counts as found: 2, 4 and 12 make three, and only 4 and 12 are written.
  EXPECT_NE(question().find(u" 3件あり、 2記録抽出しました"), Text::npos);
  answer("N");
  EXPECT_EQ(ids(), (std::vector<int>{4, 12}));
  EXPECT_EQ(platform::UCase(storage().filePath), u"\\HITS.TXT");

  // A run appends to an output that exists, so the first half's records have to go before the name
  // is used again.
  std::filesystem::remove(host("hits.txt"));
  openWithMarks({2, 12});
  run();
  press(w().Command3);  // skip 2
  EXPECT_EQ(storage().currentRecord, 12);
  press(w().Command3);  // skip 12, the last record
  ASSERT_TRUE(asked());
  EXPECT_NE(question().find(u" 2件あり、 0記録抽出しました"), Text::npos);
  answer("Esc");  // search again
  // Search again puts the buttons back as before a run: search is usable, extract and skip are
  // not.
  EXPECT_TRUE(w().Command1.Enabled());
  EXPECT_FALSE(w().Command3.Enabled());
  EXPECT_FALSE(w().Command4.Enabled());
  EXPECT_EQ(w().ActiveControl(), &w().Text1);
}

TEST_F(StringExtraction, ProgressShowsEveryTenthRecord) {
  // Of 25 records only 15 is a hit. The label reads 10 while the run waits there, and 20 at the
  // end, as 21 to 25 reach no further multiple of ten.
  openWithMarks({15}, 25);
  run();
  EXPECT_EQ(storage().currentRecord, 15);
  EXPECT_EQ(w().Label4.Caption(), u" 10");
  press(w().Command3);
  ASSERT_TRUE(asked());
  EXPECT_EQ(w().Label4.Caption(), u" 20");
  answer("Y");
}

TEST_F(StringExtraction, TheEndButtonAtAHitAsksAndItsCancelNeverWritesAHitTwice) {
  openWithMarks({2, 4});
  run();
  press(w().Command4);  // extract 2, stop at 4
  // Record 4 has been found but not decided, so the question counts 2 found and 1 extracted.
  s().key("Esc");
  ASSERT_TRUE(asked());
  EXPECT_EQ(question(), Text(u"項目 3の検索\r終了しました!\r 2件あり、 1記録抽出しました\r") +
                            kChoice + u"\r" + kStay);
  answer("Esc");
  EXPECT_TRUE(program().form2.isLoaded());
  EXPECT_EQ(speech().sharedArgs[0], 0);
  // Cancelling the question returns to the same waiting hit. The next extract writes record 4
  // once, and the found count stays at 2 instead of counting it again.
  EXPECT_EQ(w().ActiveControl(), &w().Command4);
  press(w().Command4);  // extract 4, the last hit
  ASSERT_TRUE(asked());
  EXPECT_NE(question().find(u" 2件あり、 2記録抽出しました"), Text::npos);
  answer("Y");
  EXPECT_EQ(ids(), (std::vector<int>{2, 4}));
}

TEST_F(StringExtraction, ExtractAndSkipWaitForARunningScan) {
  openWithMarks({2, 4});
  startRun(1);
  ASSERT_FALSE(asked());
  ASSERT_FALSE(w().Command1.Enabled());  // the run is open
  // The handlers are called directly while the scan is between two yields. Neither may act on a
  // record then: the output must hold 2 and 4 once each, with none doubled or lost.
  s().call([this] {
    w().Command4.onClick();
    w().Command3.onClick();
  });
  s().settle();
  ASSERT_TRUE(asked());
  answer("Y");
  EXPECT_EQ(ids(), (std::vector<int>{2, 4}));
}

TEST_F(StringExtraction, ClosingTheWindowDuringAScanStopsItAndKeepsWhatItWrote) {
  openWithMarks({2, 4});
  startRun(1);
  ASSERT_FALSE(asked());
  s().close(w());
  s().settle();
  EXPECT_FALSE(program().form2.isLoaded());
  EXPECT_FALSE(asked());
  EXPECT_EQ(sheet().jobTag, u"");
  // Closed at the scan's first yield, the run leaves no record in the output and, as the loop
  // below checks, no work file either.
  EXPECT_TRUE(ids().empty());
  for (const std::string& name : hostNames())
    EXPECT_EQ(name.find(".~zw"), std::string::npos) << name;
}

TEST_F(StringExtraction, OpeningSaysTheWindowAndPutsTheCellBoxTextInTheFocusedSearchBox) {
  open();
  // Set before the menu command, because opening the window is what carries the cell box's text
  // into the search box.
  s().call([this] { f().txtinputbox.setText(u"n2"); });
  s().wait(1);
  const size_t from = session->journal().size();
  s().menu(f().mnuFIND);
  s().wait(1);
  const std::vector<Text> said = saidSince(from);
  ASSERT_FALSE(said.empty());
  EXPECT_NE(std::find(said.begin(), said.end(),
                      u"検索文字列を含む記録の抽出フォームが開かれました。。｡."),
            said.end());
  EXPECT_EQ(w().Text1.Text(), u"n2");
  EXPECT_EQ(focused(), &w().Text1);
}

TEST_F(StringExtraction, TabGoesRoundTheBoxTheOptionsAndTheUsableButtons) {
  openWithMarks();
  std::vector<platform::ui::Control*> reached;
  // Seven Tabs go once round from the search box back to it. Extract and skip are disabled before
  // a run, so the focus passes over them.
  for (int i = 0; i < 7; ++i) {
    s().key("Tab");
    reached.push_back(focused());
  }
  EXPECT_EQ(reached,
            (std::vector<platform::ui::Control*>{&w().Check1, &w().Check2, &w().Check3, &w().Check4,
                                                 &w().Command1, &w().Command2, &w().Text1}));
  run();  // waits at the first hit, on the extract button
  ASSERT_EQ(focused(), &w().Command4);
  s().key("Shift+Tab");
  EXPECT_EQ(focused(), &w().Command3);
  s().key("Shift+Tab");
  EXPECT_EQ(focused(), &w().Command2);
}

TEST_F(StringExtraction, TheSearchBoxSaysTheLastHitOnceThenItsTextAndOnTheSayAgainKeysItsLabel) {
  openWithMarks();
  s().key("Tab");
  // Set by hand in place of a real hit. Focus coming back to the search box says the hit and
  // clears the flag, so the next visit says the box's text and label.
  s().call([] { search().foundFlags[0] = 1; });
  s().key("Shift+Tab");
  EXPECT_EQ(lastSaid(), u"見つかりました!!ぎょう 1項目 3。｡.");
  EXPECT_EQ(search().foundFlags[0], 0);
  s().wait(1);
  s().type(u"y");
  EXPECT_EQ(lastSaid(), u"y､記録抽出検索文字列ﾃｷｽﾄﾎﾞｯｸｽ。｡.");
  s().wait(1);
  s().key("Shift+PageDown");
  EXPECT_EQ(lastSaid(), u"y。検索文字列ﾃｷｽﾄﾎﾞｯｸｽ。｡.");
  s().key("Tab");
  s().key("Shift+Tab");
  EXPECT_EQ(lastSaid(), u"y､ｹﾝｻｸﾓｼﾞﾚﾂﾃｷｽﾄﾎﾞｯｸｽ。｡.");
}

TEST_F(StringExtraction, EnterReachingTheSearchBoxTypesNothingAndBeepsWhenItIsBlank) {
  openWithMarks();
  s().call([this] {
    // The search button is the default one while the search box has the focus and would take Enter
    // itself; disabled, it lets the key through to the box.
    w().Command1.setEnabled(false);  // as while a run is open
    w().Text1.setText(u"  ");
  });
  s().key("Enter");
  EXPECT_EQ(beeps(), 1);
  EXPECT_EQ(w().Text1.Text(), u"  ");
  s().call([this] { w().Text1.setText(u"x"); });
  s().key("Enter");
  // Still one beep in all: the second Enter met a box with text in it.
  EXPECT_EQ(beeps(), 1);
  EXPECT_EQ(w().Text1.Text(), u"x");
}

TEST_F(StringExtraction, AnOptionBoxSaysItsStateAndAnyOtherKeyOrItsToggleGivesTheBoxTheFocus) {
  openWithMarks();
  s().key("Tab");
  ASSERT_EQ(focused(), &w().Check1);
  EXPECT_EQ(lastSaid(), u"ノーチェック､現項目のみ検索／全項目を検索ﾁｪｯｸﾎﾞｯｸｽ。｡.");
  // With an option box focused the search button is no longer the default, so Enter toggles the
  // box instead of starting a run.
  EXPECT_FALSE(w().Command1.Default());
  s().wait(1);
  const size_t from = session->journal().size();
  s().key("Enter");
  EXPECT_EQ(w().Check1.Value(), 1);
  EXPECT_EQ(focused(), &w().Text1);
  EXPECT_TRUE(w().Command1.Default());
  const std::vector<Text> said = saidSince(from);
  ASSERT_FALSE(said.empty());
  // The new state must be said first, before the search box that receives the focus can speak.
  EXPECT_EQ(said.front(), u"チェック､現項目のみ検索／全項目を検索ﾁｪｯｸﾎﾞｯｸｽ。｡.");

  s().key("Tab");
  s().key("Tab");
  ASSERT_EQ(focused(), &w().Check2);
  // A letter moves the focus to the search box but leaves the option as it was.
  s().key("X");
  EXPECT_EQ(focused(), &w().Text1);
  EXPECT_EQ(w().Check2.Value(), 0);

  // The say-again keys say the box again; the Shift released after them is another key.
  s().key("Tab");
  s().key("Tab");
  ASSERT_EQ(focused(), &w().Check2);
  s().wait(1);
  const size_t again = session->journal().size();
  s().key("Shift+PageDown");
  const std::vector<Text> repeated = saidSince(again);
  ASSERT_FALSE(repeated.empty());
  EXPECT_EQ(repeated.front(), u"ノーチェック､検索文字列を含む場合／一致する場合ﾁｪｯｸﾎﾞｯｸｽ。｡.");
}

TEST_F(StringExtraction, TheSearchButtonSpeaksAfterThePause) {
  openWithMarks();
  for (int i = 0; i < 4; ++i) s().key("Tab");
  s().wait(1);
  // The Tab does not return until the pause is over, so the time it takes shows that the button
  // waited before speaking.
  const double before = platform::Timer();
  s().key("Tab");
  ASSERT_EQ(focused(), &w().Command1);
  EXPECT_GE(platform::Timer() - before, speech().talkInterval);
  EXPECT_EQ(lastSaid(), u"検索(CR)コマンドボタン。｡.");
  s().wait(1);
  s().key("Tab");
  EXPECT_EQ(lastSaid(), u"終了(ESC)ｺﾏﾝﾄﾞﾎﾞﾀﾝ。｡.");
}

TEST_F(StringExtraction, AnOutputTakesTheHitsOnlyWhenTheRunEndsAfterItsRoundedRecordCount) {
  for (const RoundedOutputCase& c : kRoundedOutputCases) {
    SCOPED_TRACE(c.name);
    std::string old;
    // A running alphabet, so that bytes moved or overwritten in the old part show up in the
    // comparison.
    for (long at = 0; at < c.oldBytes; ++at) old += static_cast<char>('a' + at % 26);
    writeHost("hits.txt", old);
    openWithMarks({2, 4});
    // Gives the output the same K file as the table. It is copied once the table is set up, since
    // Kt.txt belongs to that table.
    writeHost("Khits.txt", readHost("Kt.txt"));
    run();
    press(w().Command4);  // extract 2, stop at 4
    // One hit is already extracted, yet the output keeps its old bytes until the run ends.
    EXPECT_EQ(readHost("hits.txt"), old);
    press(w().Command4);  // extract 4, the last hit
    answer("Y");
    const std::string now = readHost("hits.txt");
    // Old bytes last up to the first new record or their own end, whichever comes first. With 300
    // old bytes and new records from number 2, 256 are kept; from number 3, all 300.
    const long kept = std::min(c.oldBytes, (c.firstNew - 1) * 256);
    EXPECT_EQ(now.substr(0, kept), old.substr(0, kept));
    // Compared to the end of the file, so old bytes left behind the two new records would fail
    // too.
    EXPECT_EQ(now.substr((c.firstNew - 1) * 256), fileRecord(2) + fileRecord(4));
    for (const std::string& name : hostNames()) EXPECT_EQ(name.find(".~zw"), std::string::npos);
  }
}

TEST_F(StringExtraction, NoMakesTheOutputTheTableWithTheFocusInTheCellBox) {
  openWithMarks({2, 4});
  run(1);
  answer("N");
  EXPECT_FALSE(program().form2.isLoaded());
  EXPECT_EQ(ids(), (std::vector<int>{2, 4}));
  EXPECT_EQ(platform::UCase(storage().filePath), u"\\HITS.TXT");
  EXPECT_EQ(focused(), &f().txtinputbox);
}

TEST_F(StringExtraction, TheEndButtonWithoutARunClosesTheWindowAndTheJob) {
  openWithMarks();
  // With no run open there is nothing to ask about, so Esc closes at once and clears the job tag.
  s().key("Esc");
  EXPECT_FALSE(program().form2.isLoaded());
  EXPECT_EQ(sheet().jobTag, u"");
}

}  // namespace
}  // namespace zob
