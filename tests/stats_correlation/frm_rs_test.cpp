// The rank correlation window: the range check of its run button, the speech of its boxes, check
// boxes, buttons and lists, the item list by Ctrl+L, the results path in Label1, and the run into
// KEKKA.TXT with the viewer, a stop, a disk fault and the ID counter left alone.

#include "stats_correlation/frm_rs.h"

#include <filesystem>

#include "../sheet/sheet_test_fixture.h"
#include "report_body.h"
#include "sheet/sheet_state.h"
#include "speech/frm_item_list.h"
#include "speech/speech_state.h"
#include "speech/text_input_dialog.h"
#include "stats_correlation/frm_rp.h"
#include "storage/storage_state.h"
#include "support/said.h"
#include "viewers/frm_help.h"
#include "viewers/frm_outf.h"

namespace zob {
namespace {

// Label1 shows this text when the window opens. It is also what the say-again keys read after a
// box's own text, until a folder change puts the results path in its place.
const Text kGuide =
    u"ｸﾞﾙｰﾌﾟ１、ｸﾞﾙｰﾌﾟ２で指定するすべての項目間の各記録のﾃﾞｰﾀをNとした順位相関係数を求めます。"
    u"計算結果は指定するﾃﾞｨﾚｸﾄﾘのKEKKA.TXTに出力されます.各群の項目範囲､ﾃﾞｨﾚｸﾄﾘ及びオプションを"
    u"指定して下さい.(ﾃﾞｰﾀ数は500以下に押さえて下さい)";

// Items 0 ID, 1 a, 2 b, 3 c, 4 d, 5 e (each R 4); records (a, b, c, d, e):
// (1, 3, 1, 0, 2), (2, 2, 1, 5, 2), (3, 1, 2, 0, 2). The folder data lies beside the table.
class RankWindow : public SheetTest {
 protected:
  // The data folder and the table are in place before openWindow(), because the list tests step
  // down to T:\data in a folder list filled from the disk. The job must have its table from
  // begin() first as well: the boxes' opening values, 1 to 5, come from the five items after the
  // ID.
  void SetUp() override {
    SheetTest::SetUp();
    std::filesystem::create_directories(host("data"));
    writeItems(
        "t",
        {{u"ID", u"R", 4},
         {u"a", u"R", 4},
         {u"b", u"R", 4},
         {u"c", u"R", 4},
         {u"d", u"R", 4},
         {u"e", u"R", 4}},
        {"   1   1   3   1   0   2", "   2   2   2   1   5   2", "   3   3   1   2   0   2"});
    begin(u"t.txt");
    s().wait(1);
    openWindow();
  }
  void openWindow() {
    s().menu(f().mnuRS);
    s().wait(1);
  }
  // A run that goes ahead closes this window, so tests that may have come that far ask the slot's
  // isLoaded() before they go through form().
  FrmRS& form() { return frmRSSlot().object(); }
  FrmHelp& viewer() { return frmHelpSlot().object(); }
  // Sets all four boxes inside one call, in the order first and last item of group 1, then of
  // group 2. No key is sent and the focus is not moved here, so a later focus check sees only what
  // the run button did.
  void setBoxes(const std::array<Text, 4>& texts) {
    s().call([&] {
      form().Text1.setText(texts[0]);
      form().Text2.setText(texts[1]);
      form().Text3.setText(texts[2]);
      form().Text4.setText(texts[3]);
    });
  }
  // Gives the texts exactly as they stand, not as numbers. A box the range check has rewritten
  // reads " 2" with a leading space, while an untouched one still reads "2", so a comparison also
  // shows which group was swapped.
  std::array<Text, 4> boxes() {
    return {form().Text1.Text(), form().Text2.Text(), form().Text3.Text(), form().Text4.Text()};
  }
  // Reads the results file beside the table, at T:\KEKKA.TXT. A run sent to another folder has to
  // be checked there instead.
  std::string kekka() { return readHost("KEKKA.TXT"); }
  // Cuts off the title, file name, date and time, so that what is left starts at "/Access File(A)"
  // and can be compared without regard to when the test ran.
  std::string reportBody() { return reportAfterHeader(kekka()); }
  // The report is compared as raw file bytes, so expected Japanese text has to go through the
  // platform's conversion first. Plain ASCII parts can stand as ordinary literals.
  static std::string bytes(const Text& text) { return platform::toBytes(text); }
};

TEST_F(RankWindow, OpensWithTheGuideEveryControlInPlaceAndNoDefaultButton) {
  EXPECT_EQ(form().Caption(), u"ｽﾍﾟｱﾏﾝ順位相関係数(Rs)");
  EXPECT_EQ(boxes(), (std::array<Text, 4>{u"1", u"5", u"1", u"5"}));
  EXPECT_EQ(form().Label1.Caption(), kGuide) << "the table's folder is the current one";
  EXPECT_EQ(form().Check1.Caption(), u"0排除/含める");
  EXPECT_EQ(form().Check2.Caption(), u"kekka.text追加/新規");
  EXPECT_EQ(form().Command1.Caption(), u"実行");
  EXPECT_FALSE(form().Command1.Default());
  EXPECT_EQ(form().Command2.Caption(), u"ｷｬﾝｾﾙ");
  EXPECT_TRUE(form().Command2.Cancel());
  EXPECT_EQ(form().Command3.Caption(), u"フォルダ作成(&F)");
  EXPECT_EQ(form().Label2.Caption(), u"群1の項目");
  EXPECT_EQ(form().Label4.Caption(), u"群2の項目");
  EXPECT_EQ(form().Label5.Caption(), u"～");
  EXPECT_EQ(form().Label6.Caption(), u"～");
  EXPECT_EQ(form().Label3.Caption(), u"kekka.txtのパス");
  EXPECT_EQ(focused(), &form().Text1);
  EXPECT_EQ(sheet().job, Job::kRankCorrelation);
}

// The swap comes before the check: 5 and 2 become 2 and 5 and pass, though a first item of 5 is
// refused when it stays first. With five items the first must lie from 1 to 4 and the last may be
// 5. Both groups are checked even when group 1 fails, so beeps add up and the later focus wins. An
// empty box or a word is refused just as item 0 is.
TEST_F(RankWindow, TheRangeCheckPutsEachGroupInOrderAndRefusesWhatLiesOutside) {
  struct Case {
    const char* what;
    std::array<Text, 4> typed;
    std::array<Text, 4> after;
    int beeps;
    platform::ui::TextBox FrmRS::*focus;  // nullptr: the run goes ahead
  } cases[] = {
      {"group 1 swapped", {u"5", u"2", u"1", u"3"}, {u" 2", u" 5", u"1", u"3"}, 0, nullptr},
      {"group 2 swapped", {u"1", u"3", u"5", u"1"}, {u"1", u"3", u" 1", u" 5"}, 0, nullptr},
      {"the first item at the last",
       {u"5", u"5", u"1", u"3"},
       {u"5", u"5", u"1", u"3"},
       1,
       &FrmRS::Text1},
      {"group 1's last beyond the items, told without a beep",
       {u"1", u"6", u"1", u"3"},
       {u"1", u"6", u"1", u"3"},
       0,
       &FrmRS::Text2},
      {"the ID item", {u"0", u"3", u"1", u"3"}, {u"0", u"3", u"1", u"3"}, 1, &FrmRS::Text1},
      {"an empty box", {u"", u"3", u"1", u"3"}, {u"", u"3", u"1", u"3"}, 1, &FrmRS::Text1},
      {"not a number", {u"x", u"3", u"1", u"3"}, {u"x", u"3", u"1", u"3"}, 1, &FrmRS::Text1},
      {"group 2's first at the last",
       {u"1", u"3", u"5", u"5"},
       {u"1", u"3", u"5", u"5"},
       1,
       &FrmRS::Text3},
      {"group 2's last beyond the items",
       {u"1", u"3", u"1", u"6"},
       {u"1", u"3", u"1", u"6"},
       1,
       &FrmRS::Text4},
      {"both groups fail, group 2 keeps the focus",
       {u"5", u"5", u"1", u"6"},
       {u"5", u"5", u"1", u"6"},
       2,
       &FrmRS::Text4},
      {"both lasts beyond", {u"1", u"6", u"1", u"6"}, {u"1", u"6", u"1", u"6"}, 1, &FrmRS::Text4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one window, so each starts by undoing the one before: the old results file
    // would spoil the existence check, and a run that went ahead has left the viewer open and this
    // window closed.
    std::filesystem::remove(host("KEKKA.TXT"));
    if (frmHelpSlot().isLoaded()) s().call([this] { viewer().Unload(); });
    if (!frmRSSlot().isLoaded()) openWindow();
    setBoxes(c.typed);
    // The focus starts on a control that no case expects, so finding it in a box proves that the
    // refusal moved it there.
    s().call([this] { form().Check2.SetFocus(); });
    // The host's count runs on through all cases, so only the difference from here belongs to this
    // one.
    const int beeps = s().host().beepCount();
    s().click(form().Command1);
    // The click comes back while a run is still at its first pair, so the file and the closed
    // window can be checked only after settling.
    s().settle();
    EXPECT_EQ(s().host().beepCount(), beeps + c.beeps);
    if (c.focus) {
      ASSERT_TRUE(frmRSSlot().isLoaded());
      EXPECT_EQ(boxes(), c.after);
      EXPECT_EQ(focused(), &(form().*c.focus));
      EXPECT_FALSE(std::filesystem::exists(host("KEKKA.TXT")));
    } else {
      EXPECT_FALSE(frmRSSlot().isLoaded());
      EXPECT_TRUE(std::filesystem::exists(host("KEKKA.TXT")));
    }
  }
}

// Group 1 is typed as 3 to 2 and must appear in the report as items 2 and 3. This shows that the
// swap reaches the run itself and not just the boxes.
TEST_F(RankWindow, TheSwappedGroupRunsOverItsItemsInOrder) {
  setBoxes({u"3", u"2", u"4", u"4"});
  s().click(form().Command1);
  s().settle();
  const std::string all = kekka();
  EXPECT_NE(all.find("/Access Item \r\n/ 2 / 3 \r\n"), std::string::npos);
}

// With the ID as its one item, the table has a last item number of 0, so the boxes open with 1 and
// 0. The swap turns them into 0 and 1, and the first item 0 is then refused. Each group beeps
// once, at its first box, which leaves the focus on Text3 and not on Text4.
TEST_F(RankWindow, ATableWithoutItemsOpensWithOneAndZeroAndRefusesTheRun) {
  s().call([this] { form().Unload(); });
  writeItems("n", {{u"ID", u"R", 4}}, {"   1"});
  begin(u"n.txt");
  s().wait(1);
  openWindow();
  EXPECT_EQ(boxes(), (std::array<Text, 4>{u"1", u"0", u"1", u"0"}));
  const int beeps = s().host().beepCount();
  s().click(form().Command1);
  EXPECT_EQ(boxes(), (std::array<Text, 4>{u" 0", u" 1", u" 0", u" 1"}));
  EXPECT_EQ(s().host().beepCount(), beeps + 2);
  EXPECT_EQ(focused(), &form().Text3);
  EXPECT_FALSE(std::filesystem::exists(host("KEKKA.TXT")));
}

TEST_F(RankWindow, EachBoxSaysItsNameOnFocusItsGuideOnAChangeAndLabel1OnTheSayAgainKeys) {
  // The expected sentences are built from the speech state's own marks, so they follow its
  // settings instead of repeating them here.
  const SpeechState& sp = speech();
  // Name and guide are listed separately because one cannot be derived from the other: the guide
  // of Text3 has a particle that its name lacks.
  struct Box {
    platform::ui::TextBox FrmRS::*box;
    Text name;
    Text guide;
  } boxes[] = {
      {&FrmRS::Text1, u"ｸﾞﾙｰﾌﾟ1項目の先頭項目番号", u"ｸﾞﾙｰﾌﾟ1項目の先頭項目番号を入力してください"},
      {&FrmRS::Text2, u"ｸﾞﾙｰﾌﾟ1項目の最終項目番号", u"ｸﾞﾙｰﾌﾟ1項目の最終項目番号を入力してください"},
      {&FrmRS::Text3, u"ｸﾞﾙｰﾌﾟ２項目の先頭項目番号",
       u"ｸﾞﾙｰﾌﾟ２の項目の先頭項目番号を入力してください"},
      {&FrmRS::Text4, u"ｸﾞﾙｰﾌﾟ２項目の最終項目番号",
       u"ｸﾞﾙｰﾌﾟ２項目の最終項目番号を入力してください"},
  };
  // Text1 has the focus when the window opens. It is taken away first so that the first round,
  // too, is a real arrival in the box.
  s().call([this] { form().Check1.SetFocus(); });
  for (const Box& b : boxes) {
    SCOPED_TRACE(platform::toUtf8(b.name));
    platform::ui::TextBox& box = form().*b.box;
    s().wait(1);
    s().call([&] { box.SetFocus(); });
    // On arrival the comma mark joins the text and the name; after a change or a say-again key the
    // pause mark stands there instead.
    EXPECT_EQ(lastSaid(),
              sp.talkTag2 + box.Text() + sp.talkComma + b.name + u"ﾃｷｽﾄﾎﾞｯｸｽ" + kEndMark);
    s().wait(1);
    // The caret goes to the end so that the typed 2 is appended: "1" becomes "12" and "5" becomes
    // "52". The Left key below then lands just before that 2, which is why 2 is the character said
    // in every round.
    s().key("End");
    s().type(u"2");
    EXPECT_EQ(lastSaid(), sp.talkTag2 + box.Text() + sp.talkPause + b.guide + kEndMark);
    EXPECT_EQ(saidOn("Shift+PageDown"),
              sp.talkTag2 + box.Text() + sp.talkPause + kGuide + kEndMark);
    EXPECT_EQ(saidOn("Ctrl+Shift+S"), sp.talkTag2 + box.Text() + sp.talkPause + kGuide + kEndMark);
    EXPECT_EQ(saidOn("Left"), u"2" + kEndMark) << "every box says the character at the caret";
    EXPECT_EQ(saidOn("F12"), u"") << "nor does the caret's place";
  }
}

// 123 in a box, the caret at the start, then at the end.
TEST_F(RankWindow, TheSelectionIsSaidWithTheEndTheCaretStandsAtEachBoxRememberingItsOwn) {
  const SpeechState& sp = speech();
  auto selected = [&](const Text& text, const Text& edge) {
    return sp.talkTag2 + text + sp.talkPause + u"ｶﾞｾﾝﾀｸｻﾚﾃｲﾏｽ.ｶｰｿﾙﾜ ﾖﾐｱｹﾞｹﾞﾝｺｳﾉ " + edge + kEndMark;
  };
  s().call([this] {
    form().Text2.setText(u"123");
    form().Text2.SetFocus();
    form().Text2.setSelStart(0);
  });
  EXPECT_EQ(saidOn("Shift+Right"), selected(u"1", u" ｵﾜﾘﾆ ｱﾘﾏｽ"));
  EXPECT_EQ(saidOn("Shift+Right"), selected(u"12", u" ｵﾜﾘﾆ ｱﾘﾏｽ"));
  // Another box's selection does not count against this one's.
  s().call([this] {
    form().Text3.setText(u"45");
    form().Text3.SetFocus();
    form().Text3.setSelStart(2);
  });
  EXPECT_EQ(saidOn("Shift+Left"), selected(u"5", u" ﾊｼﾞﾒﾆ ｱﾘﾏｽ"));
  // Back in Text2 the selection "12" is set by code and Shift+Left shrinks it to "1". The start
  // stays at 0, so the end is the edge that moved. Measured against the "5" in Text3, which starts
  // at 1, the start would seem to have moved.
  s().call([this] { form().Text2.SetFocus(); });
  s().call([this] {
    form().Text2.setSelStart(0);
    form().Text2.setSelLength(2);
  });
  EXPECT_EQ(saidOn("Shift+Left"), selected(u"1", u" ｵﾜﾘﾆ ｱﾘﾏｽ"));
  s().key("End");  // an empty selection: nothing to compare with
  EXPECT_EQ(saidOn("Shift+Left"), selected(u"3", u" ﾊｼﾞﾒﾆ ｱﾘﾏｽ"));
}

TEST_F(RankWindow, CheckBoxesButtonsAndTheListsSpeakTheirOwnWords) {
  const SpeechState& sp = speech();
  s().call([this] { form().Text4.SetFocus(); });
  // The steps form one chain from Text4 onwards: every key acts on the focus and the values left
  // by the one before, so a step cannot be moved, added or dropped without checking those after
  // it. Check1 is switched on and off again, Check2 is left on, and both results are checked after
  // the loop.
  struct Step {
    const char* key;
    Text said;
  } steps[] = {
      {"Tab", sp.talkTag2 + u"ノーチェック､0排除/含めるﾁｪｯｸﾎﾞｯｸｽ"},
      {"Enter", sp.talkTag2 + u"チェック､0排除/含めるﾁｪｯｸﾎﾞｯｸｽ"},
      {"Space", sp.talkTag2 + u"ノーチェック､0排除/含めるﾁｪｯｸﾎﾞｯｸｽ"},
      {"Tab", sp.talkTag2 + u"ノーチェック､kekka.text追加/新規ﾁｪｯｸﾎﾞｯｸｽ"},
      {"Enter", sp.talkTag2 + u"チェック､kekka.text追加/新規ﾁｪｯｸﾎﾞｯｸｽ"},
      {"Ctrl+Shift+S", sp.talkTag2 + u"チェック､kekka.text追加/新規ﾁｪｯｸﾎﾞｯｸｽ"},
      {"Tab", u"実行ｺﾏﾝﾄﾞﾎﾞﾀﾝ"},
      {"Shift+PageDown", u"実行ｺﾏﾝﾄﾞﾎﾞﾀﾝ"},
      {"Tab", u"ｷｬﾝｾﾙｺﾏﾝﾄﾞﾎﾞﾀﾝ"},
      {"Tab", u"ドライブt:。矢印ｷｰでﾄﾞﾗｲﾌﾞ変更 CRで確定します､ﾄﾞﾗｲﾌﾞﾎﾞｯｸｽ"},
      {"Shift", u"ドライブt:､ドライブﾎﾞｯｸｽ。KEKKA.TXTﾉ　ﾄﾞﾗｲﾌﾞを指定してください"},
      {"Tab", u"フォルダT:\\。矢印ｷｰでﾌｫﾙﾀﾞを選択し、CRｷｰを叩くとﾌｫﾙﾀﾞが変更されます､ﾌｫﾙﾀﾞﾎﾞｯｸｽ"},
      {"Down", u"フォルダT:\\data､ﾌｫﾙﾀﾞﾎﾞｯｸｽ。KEKKA.TXTﾉ　ﾌｫﾙﾀﾞを指定してください"},
      {"Tab", u"フォルダ作成コマンドボタン(&F)"},
      {"Ctrl+Shift+S", u"フォルダ作成(&F)ｺﾏﾝﾄﾞﾎﾞﾀﾝ"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.key);
    EXPECT_EQ(saidOn(step.key), step.said + kEndMark);
    // Of the Tab steps, only the one arriving at the drive list has the focus there at this point;
    // the next Tab has already moved on to the folder list.
    if (std::string_view(step.key) == "Tab" && focused() == &form().Drive1) {
      // The colour value has its red byte lowest, so 0xFFFF is red and green together.
      EXPECT_EQ(form().Drive1.BackColor(), 0xFFFF) << "yellow while it has the focus";
    }
  }
  EXPECT_EQ(form().Check1.Value(), 0);
  EXPECT_EQ(form().Check2.Value(), 1);
  EXPECT_EQ(form().Drive1.BackColor(), 0xFFFFFF) << "white again";
  EXPECT_EQ(form().Dir1.BackColor(), 0xFFFFFF);
  EXPECT_EQ(form().Dir1.Path(), u"T:\\data") << "leaving the list opened the highlighted folder";
  EXPECT_EQ(form().File1.Path(), u"T:\\") << "the file list follows only the folder making";
}

TEST_F(RankWindow, AFolderChangeShowsTheResultsPathInLabel1WhichTheGuideKeyReads) {
  const SpeechState& sp = speech();
  s().call([this] { form().Dir1.setPath(u"T:\\data"); });
  const Text message =
      u"結果はT:\\data\\KEKKA.TXTに追加出力されます.いいですね。？\r"
      u"KEKKA.TXTのﾃﾞﾚｸﾄは変更できます｡";
  EXPECT_EQ(form().Label1.Caption(), message);
  EXPECT_EQ(saidOn("Ctrl+Shift+A"), sp.talkTag3 + u"ｽﾍﾟｱﾏﾝ順位相関係数(Rs)。" + message + kEndMark);
  // The root already ends in a backslash, so none may be added before the file name, whereas
  // T:\data needs one.
  s().call([this] { form().Dir1.setPath(u"T:\\"); });
  EXPECT_EQ(form().Label1.Caption(),
            u"結果はT:\\KEKKA.TXTに追加出力されます.いいですね。？\r"
            u"KEKKA.TXTのﾃﾞﾚｸﾄは変更できます｡");

  // While the correlation window's job is under way the change is that window's.
  s().call([] {
    frmRP();
    frmOUTF().Dir1.setPath(u"T:\\data");
    sheet().job = Job::kCrossTabulation;
    frmRP().Label4.setCaption(u"");
  });
  s().call([this] { form().Dir1.setPath(u"T:\\data"); });
  EXPECT_EQ(frmRP().Label4.Caption(), u"T:\\data\\KEKKA.TXT");
  EXPECT_TRUE(form().Label1.Caption().starts_with(u"結果はT:\\KEKKA.TXT"));
}

TEST_F(RankWindow, ADriveNotReadyIsToldAndTheDriveListGoesBack) {
  // Q: points at a host folder that does not exist, which makes it a drive that is listed but
  // cannot be read.
  fs_->mapDrive(u'Q', host("missing"));
  s().call([this] { form().Unload(); });
  openWindow();  // the drive list made again, with q:
  s().call([this] { form().Drive1.SetFocus(); });
  const platform::ui::DriveListBox& drives = form().Drive1;
  // Guards the look at the line above, which needs a line before the current one.
  ASSERT_GE(drives.ListIndex(), 1);
  ASSERT_TRUE(drives.List(drives.ListIndex() - 1).starts_with(u"q:")) << "q: just before t:";
  // Up selects q:, the message comes, and after it both the drive list and the folder list must be
  // back at T: as if nothing had been chosen.
  s().key("Up");
  EXPECT_EQ(closeMessage(), std::make_pair(Text(u"ﾄﾞﾗｲﾌﾞｴﾗｰ"),
                                           Text(u"ドライブが 用意されていないのでは ないですか")));
  EXPECT_EQ(form().Drive1.Drive(), u"t:");
  EXPECT_EQ(form().Dir1.Path(), u"T:\\");
}

TEST_F(RankWindow, CtrlLPutsTheChosenItemIntoTheBoxThatAsked) {
  platform::ui::TextBox FrmRS::*boxes[] = {&FrmRS::Text1, &FrmRS::Text2, &FrmRS::Text3,
                                           &FrmRS::Text4};
  // Every box is given a different item, 1 to 4, so a choice that always went into the same box
  // would be noticed.
  int item = 1;
  for (auto box : boxes) {
    s().call([&] { (form().*box).SetFocus(); });
    s().key("Ctrl+L");
    ASSERT_TRUE(frmItemListSlot().isLoaded());
    for (int down = 0; down <= item; ++down) s().key("Down");  // from no line to the item
    s().key("Enter");
    EXPECT_FALSE(frmItemListSlot().isLoaded());
    // The number is written without the leading space that the range check's swap puts in.
    EXPECT_EQ((form().*box).Text(), platform::CStr(item));
    EXPECT_EQ(speech().dialogAnswer, 0);
    ++item;
  }
}

// Group 1 item a against b (reversed), c (a tie), d (zeros) and e (all equal).
TEST_F(RankWindow, TheReportOfASmallTableByteForByte) {
  writeHost("KEKKA.TXT", "earlier\r\n");
  setBoxes({u"1", u"1", u"2", u"5"});
  s().click(form().Command1);
  s().settle();
  const std::string all = kekka();
  ASSERT_TRUE(all.starts_with("earlier\r\n" + bytes(u"ｽﾍﾟｱﾏﾝ順位関係数\r\nﾌｧｲﾙ名:\\t.txt\r\n")));
  // The search string is 8 characters long, so dateAt is where the date starts. The date takes 10
  // characters and blanks fill up to 14, where the time starts; its first colon is at 16 and it
  // ends at 22. Only these positions are checked, since the values change with the clock.
  const size_t dateAt = all.find("\\t.txt\r\n") + 8;
  EXPECT_EQ(all.substr(dateAt + 10, 4), "    ") << "the time in the next print zone";
  EXPECT_EQ(all.substr(dateAt + 16, 1), ":");
  EXPECT_EQ(all.substr(dateAt + 22),
            "\r\n/Access File(A) Name:\\t.txt/Record: 1  ----  3 \r\n"
            "/Access Item \r\n/ 1 \r\n/Access another Item \r\n/ 2 / 3 / 4 / 5 \r\n"
            "/Omission 0 \r\n"
            "\r\n/ITEM  1 :a\r\n/ITEM  2 :b\r\n" +
                bytes(u"   Rs=-1   CONSISTENCY         Rs=-1   CORRECTNESS\r\n") +
                "   n= 3 \r\n  CR= 1.06066017177982 \r\n"
                "\r\n/ITEM  1 :a\r\n/ITEM  3 :c\r\n"
                "   Rs= .866025403784439   CONSISTENCY         Rs= .75   CORRECTNESS\r\n"
                "   n= 3 \r\n  CR= .883883476483184 \r\n"
                "\r\n/ITEM  1 :a\r\n/ITEM  4 :d\r\n"
                "     Invalid (A) [0] Data Nr= 1 \r\n     Invalid (A) [0] Data Nr= 3 \r\n" +
                bytes(u"Ｎ＜２のため計算不能\r\n") + "\r\n/ITEM  1 :a\r\n/ITEM  5 :e\r\n" +
                bytes(u"全データ同値のため計算不能\r\n"));
}

// With Check1 on, the zeros of records 1 and 3 stay in, so n is 3 where the run without it had one
// record left. They share rank 1.5 and the 5 gets rank 3; against 1, 2, 3 the deviations give .5 +
// 0 - .5, so Rs is 0.
TEST_F(RankWindow, CountedZerosRankLikeAnyValueUnderTheirOwnHeaderLine) {
  setBoxes({u"1", u"1", u"4", u"4"});
  s().call([this] { form().Check1.setValue(1); });
  s().click(form().Command1);
  s().settle();
  EXPECT_NE(reportBody().find("/Not Omissio 0\r\n\r\n/ITEM  1 :a\r\n/ITEM  4 :d\r\n"
                              "   Rs= 0   CONSISTENCY         Rs= 0   CORRECTNESS\r\n"
                              "   n= 3 \r\n  CR=-.176776695296637 \r\n"),
            std::string::npos)
      << reportBody();
}

TEST_F(RankWindow, ARecordRangeBackwardsReadsNothingAndANewFileReplacesTheOld) {
  writeHost("KEKKA.TXT", "earlier\r\n");
  // A range from record 3 to 2 is not put in order as the item groups are. It goes into the header
  // as it stands, no record is read, and each pair reports too few data instead of stopping the
  // run.
  s().call([] {
    SheetState& sh = sheet();
    sh.rangeKind = 2;
    sh.rangeFirstRecord = 3;
    sh.rangeLastRecord = 2;
  });
  setBoxes({u"1", u"1", u"2", u"3"});
  // Check2 on means a new file, so the report title must now stand where "earlier" was. With it
  // off the run appends.
  s().call([this] { form().Check2.setValue(1); });
  s().click(form().Command1);
  s().settle();
  EXPECT_TRUE(kekka().starts_with(bytes(u"ｽﾍﾟｱﾏﾝ順位関係数\r\n")));
  const std::string none = bytes(u"Ｎ＜２のため計算不能\r\n");
  EXPECT_TRUE(reportBody().starts_with("/Access File(A) Name:\\t.txt/Record: 3  ----  2 \r\n"));
  EXPECT_TRUE(reportBody().ends_with("\r\n/ITEM  1 :a\r\n/ITEM  2 :b\r\n" + none +
                                     "\r\n/ITEM  1 :a\r\n/ITEM  3 :c\r\n" + none));
}

TEST_F(RankWindow, ACompletedRunShowsTheWholeFileAndLeavesTheIdCounterAlone) {
  writeHost("KEKKA.TXT", "earlier\r\n");
  // A number the run would hardly produce by itself, so any write to the counter shows.
  s().call([] { sheet().idNumber = 42; });
  setBoxes({u"1", u"1", u"2", u"2"});
  s().click(form().Command1);
  s().settle();
  EXPECT_FALSE(frmRSSlot().isLoaded());
  ASSERT_TRUE(viewer().Visible());
  EXPECT_EQ(viewer().Caption(), u"T:\\KEKKA.TXT");
  EXPECT_EQ(storage().otherPath, u"T:\\KEKKA.TXT");
  // The viewer holds the whole file, with the "earlier" line from before this run, and not just
  // the new report.
  EXPECT_EQ(viewer().RichTextBox1.Text(), platform::toText(kekka()));
  EXPECT_EQ(focused(), &viewer().RichTextBox1);
  // The viewer is already visible during a run with its first button disabled, so the buttons have
  // to be enabled again when the run completes.
  for (platform::ui::CommandButton* button :
       {&viewer().Command1, &viewer().Command2, &viewer().Command3, &viewer().Command4})
    EXPECT_TRUE(button->Enabled());
  EXPECT_EQ(sheet().job, Job::kNone);
  EXPECT_EQ(sheet().idNumber, 42);
  // No file may stay open under number 2, however a run ends; the stopped run and the disk error
  // check the same.
  EXPECT_FALSE(fs_->isOpen(2));
}

TEST_F(RankWindow, CancelDuringARunClosesTheWindowAtOnceAndTheRunStopsBeforeTheNextPair) {
  // The range covers all three records and so leaves the figures as they would be without it. It
  // is set so that the cancel has something to clear, which the last check looks for.
  s().call([] {
    SheetState& sh = sheet();
    sh.rangeKind = 2;
    sh.rangeFirstRecord = 1;
    sh.rangeLastRecord = 3;
  });
  setBoxes({u"1", u"1", u"2", u"4"});
  s().click(form().Command1);  // returns at the first pair's yield
  EXPECT_TRUE(viewer().Visible());
  EXPECT_FALSE(viewer().Command1.Enabled());
  s().click(form().Command1);  // taken at that yield; the run goes on to the second pair's
  EXPECT_TRUE(frmRSSlot().isLoaded()) << "no second run while one runs";
  // The run now waits at the second pair, yet the text still names a and b: a pair's yield comes
  // before its own text is shown.
  EXPECT_EQ(viewer().RichTextBox1.Text(), u"/ITEM 1:a/ITEM 2b　計算中．．．");
  const int beeps = s().host().beepCount();
  s().click(form().Command2);
  EXPECT_FALSE(frmRSSlot().isLoaded()) << "closed at once";
  // The window is gone but the run still has to notice the stop. It does so before writing
  // anything for the second pair, so the report holds the finished first pair and then the stop
  // line, with one beep, and the viewer is closed.
  s().settle();
  EXPECT_TRUE(
      reportBody().ends_with("/ITEM  1 :a\r\n/ITEM  2 :b\r\n" +
                             bytes(u"   Rs=-1   CONSISTENCY         Rs=-1   CORRECTNESS\r\n") +
                             "   n= 3 \r\n  CR= 1.06066017177982 \r\n" + bytes(u"強制終了!!\r\n")))
      << reportBody();
  EXPECT_EQ(s().host().beepCount(), beeps + 1);
  EXPECT_FALSE(frmHelpSlot().isLoaded());
  EXPECT_FALSE(fs_->isOpen(2));
  EXPECT_EQ(sheet().job, Job::kStop);
  EXPECT_EQ(sheet().rangeKind, 0) << "the cancel ended the job on the sheet";
}

// Esc works through Command2, which is the window's cancel button. The stop word is left on the
// sheet even though no run was there to read it, and the program itself goes on.
TEST_F(RankWindow, EscWithoutARunClosesTheWindowAndLeavesTheStopWord) {
  s().key("Esc");
  EXPECT_FALSE(frmRSSlot().isLoaded());
  EXPECT_EQ(sheet().job, Job::kStop);
  EXPECT_FALSE(s().ended());
  EXPECT_FALSE(std::filesystem::exists(host("KEKKA.TXT")));
}

TEST_F(RankWindow, AResultsFileThatCannotBeWrittenIsADiskErrorAndTheWindowStays) {
  writeHost("KEKKA.TXT", "kept\r\n");
  // Read-only for its owner, the file exists but cannot be opened for appending, which is what
  // makes the run fail.
  std::filesystem::permissions(host("KEKKA.TXT"), std::filesystem::perms::owner_read);
  const int beeps = s().host().beepCount();
  s().click(form().Command1);
  s().settle();
  EXPECT_EQ(closeMessage(), std::make_pair(Text(u"ﾃﾞｨｽｸｴﾗｰ"), Text(u"ディスクエラーです")));
  s().settle();
  EXPECT_EQ(s().host().beepCount(), beeps + 1);
  EXPECT_FALSE(fs_->isOpen(2));
  EXPECT_FALSE(frmHelpSlot().isLoaded());
  EXPECT_TRUE(frmRSSlot().isLoaded());
  EXPECT_EQ(readHost("KEKKA.TXT"), "kept\r\n");
  // Write permission is given back at the end. The checks above are EXPECTs, which do not leave
  // the test when they fail, so this line is still reached.
  std::filesystem::permissions(host("KEKKA.TXT"), std::filesystem::perms::owner_all);
}

TEST_F(RankWindow, TheFolderButtonMakesAFolderForTheResults) {
  s().click(form().Command3);
  // The click returns with the name dialog open as the modal form, so the dialog can be filled and
  // closed by the lines that follow.
  ASSERT_EQ(s().runtime().modalForm(), &frmTinSlot().object());
  s().call([] { frmTin().Text1.setText(u"T:\\results"); });
  s().key("Enter");
  EXPECT_TRUE(std::filesystem::is_directory(host("results")));
  EXPECT_EQ(form().Dir1.Path(), u"T:\\results");
  // Moving through the folder list leaves File1 where it was; making a folder is what takes it
  // along with Dir1.
  EXPECT_EQ(form().File1.Path(), u"T:\\results");
  setBoxes({u"1", u"1", u"2", u"2"});
  s().click(form().Command1);
  s().settle();
  EXPECT_TRUE(std::filesystem::exists(host("results/KEKKA.TXT")));
}

}  // namespace
}  // namespace zob
