// The start screen of a run without a table: its first words and its welcome guide, the reading
// switch (check box and function keys), the letter keys, the ways to end, a new table, the help
// text and the labels under the model pictures.

#include <filesystem>

#include "design/frm_design.h"
#include "files/frm_disk.h"
#include "shell/frm_lunch.h"
#include "shell_test_fixture.h"
#include "speech/frm_ok.h"
#include "speech/speech_state.h"
#include "storage/shell_state.h"
#include "viewers/frm_help.h"

namespace zob {
namespace {

// Ends in 。｡., the same mark start-up puts in speechEndMark, because the journal keeps each
// utterance with its end mark and the comparison below is for equality.
constexpr char16_t kGoodbye[] = u"ｿﾞﾌﾞﾍﾟﾙﾅ ｼｭｳﾘｮｳ。｡.";

// Fixture for runs without a table. Each start() replaces the session and begins a fresh program,
// so a test may start several times; after another start, take forms and controls from their slots
// again instead of reusing references from the run before.
class StartScreen : public ShellTest {
 protected:
  // Starts without an argument, the reading mode from a settings file holding `mode`.
  void start(int mode) {
    // Written before begin(), since start-up reads the reading mode from this file. start(2)
    // writes " 2 \r\n", the exact bytes the ending test looks for afterwards.
    writeHost("pimTalk", " " + std::to_string(mode) + " \r\n");
    begin(u"");
  }
  FrmLunch& lunch() { return frmLunchSlot().object(); }
  platform::ui::Control* focused() { return s().runtime().focusedControl(); }
  // What was said from the journal's entry `from` on.
  std::vector<Text> saidSince(size_t from) const {
    // `from` is a count taken earlier with said(), so it can equal the journal's size (the result
    // is then empty) but must not exceed it. The entries are copied out, so later speech does not
    // change the result.
    const auto& journal = session->journal();
    return {journal.begin() + static_cast<long>(from), journal.end()};
  }
  size_t said() const { return session->journal().size(); }
  void focus(platform::ui::Control& control) {
    s().call([&] { control.SetFocus(); });
  }
};

// begin() returns when the program first waits for input, so the waits count from there: nothing
// new at 3.7 s, exactly one more entry by 3.9 s.
TEST_F(StartScreen, OpensOnTheExistingFileButtonAndSaysItsGuideOnceFourSecondsLater) {
  start(2);
  EXPECT_TRUE(lunch().Visible());
  EXPECT_FALSE(mainWindow().Visible());
  EXPECT_FALSE(tableOpen());
  EXPECT_EQ(focused(), &lunch().Command2);
  EXPECT_TRUE(lunch().Text2.Visible());
  EXPECT_EQ(lastSaid(), u"既存ファイル(N)､ｺﾏﾝﾄﾞぼたん。｡.");
  EXPECT_EQ(shell().startFolder, u"T:\\");

  // Counted after the button has announced itself, so the one entry expected later can only be the
  // guide.
  size_t before = said();
  s().wait(3.7);
  EXPECT_EQ(said(), before);
  s().wait(0.2);
  ASSERT_EQ(said(), before + 1);
  const Text welcome = lastSaid();
  EXPECT_TRUE(
      welcome.starts_with(u"ようこそzobペルナ。zobペルナは、1行254文字を任意の項目に区切り"));
  EXPECT_TRUE(welcome.ends_with(u"コントロール+SHIFT+Aキーでこの案内が繰り返されます。。｡."));
  s().wait(20);
  EXPECT_EQ(said(), before + 1);

  // A model that cannot be opened: its message, and the welcome again 4 s after it closed.
  s().menu(lunch().mnuKAKEI);
  ASSERT_EQ(s().runtime().modalForm(), &frmOKSlot().object());
  EXPECT_EQ(frmOK().Caption(), u"ファイル読み込みエラー");
  s().key("Enter");
  // Counted after Enter closed the message, which leaves out whatever the message and its closing
  // said.
  before = said();
  s().wait(4.1);
  EXPECT_EQ(lastSaid(), welcome);
  EXPECT_EQ(said(), before + 1);

  // Lets a pacing interval pass before the key, as saidOn() does in the fixture.
  s().wait(1);
  s().key("Ctrl+Shift+A");
  EXPECT_EQ(lastSaid(), welcome);
}

TEST_F(StartScreen, FunctionKeysSwitchTheReadingAsTheCheckBoxShows) {
  start(0);
  FrmLunch& l = lunch();
  Form1& main = mainWindow();
  EXPECT_EQ(l.Check2.Value(), 0);
  EXPECT_TRUE(main.mnuDTKOFF.Checked());
  EXPECT_FALSE(main.mnuJY.Enabled());

  size_t before = said();
  s().key("F11");
  // Turning the reading on changes the check box, so the box announces its new state first and the
  // mode follows. The order is part of the check.
  EXPECT_EQ(saidSince(before),
            (std::vector<Text>{u"チェック､読み上げ機能を使うﾁｪｯｸﾎﾞｯｸｽ。｡.。｡.",
                               u"データのみﾖﾐｱｹﾞﾁｪｯｸ。ヨミアゲ機能を使うチェック。｡."}));
  EXPECT_EQ(speech().speechMode, 1);
  EXPECT_EQ(l.Check2.Value(), 1);
  EXPECT_TRUE(main.lblSpeek.Visible());
  EXPECT_TRUE(main.mnuDTKN.Checked());
  EXPECT_FALSE(main.mnuDTKEX.Checked());
  EXPECT_FALSE(main.mnuDTKOFF.Checked());
  EXPECT_FALSE(main.mnuJY.Enabled());  // as start-up left it

  s().wait(1);
  before = said();
  s().key("Ctrl+F11");
  // One entry only: going from mode 1 to mode 2 leaves the box checked, so it has no change to
  // announce.
  EXPECT_EQ(saidSince(before), (std::vector<Text>{u"ｷﾞｮｳ､ｺｳﾓｸﾊﾞﾝｺﾞｳﾂｷﾖﾐｱｹﾞﾁｪｯｸ、。ヨミアげ機能を使"
                                                  u"うチェック。｡."}));
  EXPECT_EQ(speech().speechMode, 2);
  EXPECT_TRUE(main.mnuDTKEX.Checked());

  s().wait(1);
  before = said();
  s().key("Ctrl+F12");
  // Turning off reverses the order: the words for reading off come first, then the box as
  // unchecked.
  EXPECT_EQ(
      saidSince(before),
      (std::vector<Text>{u"ﾖﾐｱｹﾞｵﾌ。。｡.", u"ノーチェック､読み上げ機能を使うﾁｪｯｸﾎﾞｯｸｽ。｡.。｡."}));
  EXPECT_EQ(speech().speechMode, 0);
  EXPECT_EQ(l.Check2.Value(), 0);
  EXPECT_FALSE(main.lblSpeek.Visible());
  EXPECT_TRUE(main.mnuDTKOFF.Checked());
  s().wait(1);
  before = said();
  s().key("Tab");
  // With the three one-second waits above, this makes 8 s since the start, well past the time at
  // which the guide would have come.
  s().wait(5);
  EXPECT_EQ(said(), before);  // nothing is said any more, the welcome neither
}

TEST_F(StartScreen, TheUsersClickOnTheCheckBoxTurnsTheReadingOnOrOff) {
  start(1);
  FrmLunch& l = lunch();
  EXPECT_EQ(l.Check2.Value(), 1);
  s().wait(1);
  s().click(l.Check2);  // cleared
  EXPECT_EQ(speech().speechMode, 0);
  EXPECT_FALSE(mainWindow().lblSpeek.Visible());
  EXPECT_TRUE(mainWindow().mnuDTKOFF.Checked());
  s().wait(1);
  size_t before = said();
  // Enter acts on the check box because the click left the focus there. The run began in mode 1,
  // so getting 2 here shows that the earlier mode is not restored.
  s().key("Enter");  // checked again: with record and item numbers, whatever it was before
  EXPECT_EQ(speech().speechMode, 2);
  EXPECT_TRUE(mainWindow().mnuDTKEX.Checked());
  EXPECT_EQ(saidSince(before),
            (std::vector<Text>{u"チェック､読み上げ機能を使うﾁｪｯｸﾎﾞｯｸｽ。｡.。｡."}));
  s().wait(1);
  s().key("Ctrl+Shift+S");
  EXPECT_TRUE(lastSaid().starts_with(u"チェック､読み上げ機能を使うﾁｪｯｸﾎﾞｯｸｽ　。なお、ｴﾌ11ｷｰで"));
  EXPECT_TRUE(l.Text4.Visible());
}

// The guide boxes follow the focus even in mode 0: Tab hides Text2 and shows Text1 while the
// journal stays empty.
TEST_F(StartScreen, WithSpeechOffTheButtonsSayNothingButShowTheirGuides) {
  start(0);
  FrmLunch& l = lunch();
  EXPECT_TRUE(s().journal().empty());
  EXPECT_TRUE(l.Text2.Visible());
  s().key("Tab");
  EXPECT_FALSE(l.Text2.Visible());
  EXPECT_TRUE(l.Text1.Visible());
  s().wait(5);
  EXPECT_TRUE(s().journal().empty());
}

TEST_F(StartScreen, EachButtonAndPictureSaysItselfAndItsRepeatKey) {
  start(2);
  FrmLunch& l = lunch();
  struct Step {
    const char* key;
    Text said;
  };
  // The steps depend on their order, each starting from the focus the one before left. The repeat
  // key spells the button's kind differently (コマンドﾎﾞﾀﾝ) from the announcement on focus (ｺﾏﾝﾄﾞぼたん),
  // so the two texts are not interchangeable.
  for (const Step& step : std::vector<Step>{
           {"Ctrl+Shift+S", u"既存ファイル(N)､コマンドﾎﾞﾀﾝ。｡."},
           {"Tab", u"新規作成(Y)､ｺﾏﾝﾄﾞぼたん。｡."},
           {"Tab",
            u"1行40バイト原稿用紙 ピクチャーボックス. リターンまたはクリックで実行します。｡."},
           {"Shift+PageDown",
            u"1行40バイト原稿用紙 ピクチャーボックス. リターンまたはクリックで実行します。｡."},
           {"Tab",
            u"20バイト10項目集計表 ピクチャーボックス. リターンまたはクリックで実行します。｡."},
           {"Shift+Tab",
            u"1行40バイト原稿用紙 ピクチャーボックス. リターンまたはクリックで実行します。｡."},
       }) {
    s().wait(1);
    s().key(step.key);
    EXPECT_EQ(lastSaid(), step.said) << step.key;
  }
  // The last step went back to the 40-byte picture. White marks the picture with the focus and its
  // label; grey marks those without it.
  EXPECT_EQ(l.Picture6.BackColor(), 0xFFFFFFu);
  EXPECT_EQ(l.Label10.BackColor(), 0xFFFFFF);
  EXPECT_EQ(l.Picture3.BackColor(), 0xC0C0C0u);
  EXPECT_EQ(l.Label7.BackColor(), 0xC0C0C0);
  s().wait(1);
  // Three steps back from the picture: the new-table button, the existing-file button, then the
  // end button. Only the last is checked, so only it gets a wait before it.
  s().key("Shift+Tab");
  s().key("Shift+Tab");
  s().wait(1);
  s().key("Shift+Tab");
  EXPECT_EQ(lastSaid(), u"終了(ESC)､ｺﾏﾝﾄﾞぼたん。｡.");
  EXPECT_TRUE(l.Text3.Visible());
}

TEST_F(StartScreen, OnlyTheThreeButtonsTakeTheLetterKeys) {
  start(2);
  FrmLunch& l = lunch();
  for (platform::ui::Control* other :
       std::initializer_list<platform::ui::Control*>{&l.Picture6, &l.Picture1, &l.Check2}) {
    focus(*other);
    s().key("Y");
    s().key("N");
    EXPECT_EQ(s().runtime().activeForm(), &l) << other->name();
    EXPECT_EQ(s().runtime().modalForm(), nullptr) << other->name();
  }
  // Mode 2 starts with the box checked, so 1 shows that neither letter toggled it while it had the
  // focus.
  EXPECT_EQ(l.Check2.Value(), 1);

  focus(l.Command3);
  s().key("Y");  // the end button too: a new table
  EXPECT_TRUE(frmDESIGNSlot().object().Visible());

  // Y has already left the start screen, so N needs a fresh run.
  start(2);
  s().key("N");  // on the existing-file button
  EXPECT_FALSE(frmLunchSlot().isLoaded());
  EXPECT_TRUE(frmDISKSlot().object().Visible());
}

// Each way of ending gets its own run. F11 makes the run's mode differ from the file's, so an
// ending that saved the mode would leave 1 in the file instead of 2.
TEST_F(StartScreen, EndingFromTheStartScreenLeavesTheSettingsFileAsItWas) {
  for (const char* way : {"Esc", "Enter", "menu", "frame", "session's end"}) {
    start(2);
    s().wait(1);
    s().key("F11");  // reading mode 1 for this run only
    s().wait(1);
    std::string w = way;
    if (w == "frame") {
      s().close(lunch());
    } else if (w == "session's end") {
      s().call([] { platform::ui::runtime().endOnRequest(); });
    } else if (w == "menu") {
      s().menu(lunch().mnuSYURYOU);
    } else {
      focus(lunch().Command3);
      s().key(way);
    }
    EXPECT_TRUE(s().ended()) << way;
    // The closing words, then the user's own (empty) clipboard text back.
    const auto& journal = s().journal();
    // Stops the test before size() - 2 is used as an index; with fewer than two entries the
    // unsigned subtraction would wrap round.
    ASSERT_GE(journal.size(), 2u) << way;
    EXPECT_EQ(journal[journal.size() - 2], kGoodbye) << way;
    EXPECT_EQ(journal.back(), u"") << way;
    EXPECT_EQ(readHost("pimTalk"), " 2 \r\n") << way;
  }
}

TEST_F(StartScreen, ANewTableShowsTheDesignFormOverTheDisabledMainWindow) {
  start(2);
  s().key("Y");
  EXPECT_FALSE(frmLunchSlot().isLoaded());
  EXPECT_TRUE(mainWindow().Visible());
  EXPECT_FALSE(mainWindow().Enabled());
  FrmDESIGN& design = frmDESIGNSlot().object();
  EXPECT_TRUE(design.Visible());
  EXPECT_EQ(design.Caption(), u"項目区切りの設定");
  EXPECT_EQ(focused(), &design.Text3);
  // Closing the design form without finishing it must give the main window back to the user, still
  // with no table.
  s().close(design);
  EXPECT_TRUE(mainWindow().Enabled());
  EXPECT_FALSE(tableOpen());
}

TEST_F(StartScreen, TheHelpItemShowsTheHelpTextWhenItIsThere) {
  start(2);
  s().menu(lunch().mnuH);  // no help file: nothing happens
  EXPECT_FALSE(frmHelpSlot().isLoaded());
  EXPECT_EQ(s().runtime().activeForm(), &lunch());
  EXPECT_EQ(s().runtime().modalForm(), nullptr);

  // Written while the program is already running, so the menu item has to look for the file when
  // it is chosen, not at start-up.
  writeHost("zobペルナについて.txt", platform::toBytes(u"説明\r\n二行目"));
  s().menu(lunch().mnuH);
  FrmHelp& help = frmHelpSlot().object();
  EXPECT_TRUE(help.Visible());
  EXPECT_EQ(help.Caption(), u"zobペルナについて.txt");
  EXPECT_EQ(help.RichTextBox1.Text(), u"説明\r\n二行目");
  EXPECT_TRUE(lunch().Visible());
}

TEST_F(StartScreen, ALabelOpensItsModelOnlyWhenItsPictureHasTheFocus) {
  start(2);
  FrmLunch& l = lunch();
  // The first click only moves the focus to the picture; the second, with the focus already there,
  // tries to open the model.
  s().click(l.Label7);
  EXPECT_EQ(focused(), &l.Picture3);
  EXPECT_EQ(s().runtime().modalForm(), nullptr);
  s().click(l.Label7);  // no model files here: the attempt to open it is told
  EXPECT_EQ(s().runtime().modalForm(), &frmOKSlot().object());
}

}  // namespace
}  // namespace zob
