// The help viewer over an open table: the search through the phrase's forms and its question at
// the end of the text, printing, cancel (stopping a frequency count) and back, the least width,
// the speech of its controls and keys, and loadResultText with its failures.

#include "viewers/frm_help.h"

#include "../shell/shell_test_fixture.h"
#include "platform/ui/devices.h"
#include "search/search_state.h"
#include "sheet/form1.h"
#include "sheet/sheet_state.h"
#include "speech/frm_ok.h"
#include "speech/question_dialogs.h"
#include "speech/speech_state.h"
#include "support/printed_lines.h"
#include "support/said.h"

namespace zob {
namespace {

class HelpViewer : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    writeTable("t", {"1     山田"});
    begin(u"t.txt");
    s().wait(1);
  }
  FrmHelp& viewer() { return frmHelpSlot().object(); }
  // The viewer shown modeless with the text, as the help menu shows a help text.
  void show(const Text& text) {
    s().call([text] {
      FrmHelp& help = frmHelp();
      help.RichTextBox1.setText(text);
      help.setCaption(u"HELP.TXT");
      help.Show();
    });
    s().wait(1);
  }
  void search(const Text& phrase) {
    s().call([&] { viewer().Text1.setText(phrase); });
    s().click(viewer().Command1);
  }
  platform::ui::Control* focused() { return s().runtime().activeForm()->ActiveControl(); }
  int selStart() { return viewer().RichTextBox1.SelStart(); }
  int selLength() { return viewer().RichTextBox1.SelLength(); }
};

TEST_F(HelpViewer, EachFormOfThePhraseIsTriedInTurnAndTheFirstFoundWins) {
  struct Case {
    const char* what;
    Text phrase, text;
    int selStart, selLength;
  } cases[] = {
      {"as typed", u"abc", u"xx abc ABC", 3, 3},
      {"upper case", u"abc", u"xx ABC", 3, 3},
      {"lower case", u"ABC", u"xx abc", 3, 3},
      {"words capitalised", u"hello world", u"say Hello World", 4, 11},
      {"full width", u"ｱｲｳ", u"xxアイウ", 2, 3},
      {"half width", u"ＡＢ", u"xxAB", 2, 2},
      {"full width, voiced and semi-voiced", u"ﾃﾞｰﾀﾄﾞﾊﾟ", u"xxデータドパ", 2, 5},
      {"half width, voiced and semi-voiced", u"データドパ", u"xxﾃﾞｰﾀﾄﾞﾊﾟ", 2, 5},
      {"katakana", u"あいう", u"xxアイウ", 2, 3},
      {"hiragana", u"アイウ", u"xxあいう", 2, 3},
      {"upper case before a full-width form standing earlier", u"abc", u"ａｂｃ ABC", 4, 3},
  };
  show(u"");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    s().call([&] {
      viewer().searchStart = 0;
      viewer().RichTextBox1.setText(c.text);
    });
    search(c.phrase);
    EXPECT_EQ(selStart(), c.selStart);
    EXPECT_EQ(selLength(), c.selLength);
    EXPECT_EQ(focused(), &viewer().RichTextBox1);
  }
}

TEST_F(HelpViewer, APhraseNotFoundAfterTheCaretAsksToSearchFromTheTop) {
  show(u"ab xyz abcd");
  search(u"xyz");
  EXPECT_EQ(selStart(), 3);
  EXPECT_EQ(viewer().searchStart, 7);
  search(u"xyz");
  FrmOKCAN& question = frmOKCANSlot().object();
  ASSERT_EQ(s().runtime().modalForm(), &question);
  EXPECT_EQ(question.Caption(), u"最初から再検索");
  EXPECT_EQ(question.Label1.Caption(),
            u"今のキャレット位置以後のテキストに検索文字列が見つかりません。文頭から再検索します");
  s().click(question.Command1);  // OK: from the top, the same occurrence again
  EXPECT_EQ(selStart(), 3);
  EXPECT_EQ(selLength(), 3);
  search(u"none");
  s().click(frmOKCANSlot().object().Command2);  // cancel: back to the phrase box
  EXPECT_EQ(focused(), &viewer().Text1);
  EXPECT_EQ(viewer().searchStart, 1);
}

TEST_F(HelpViewer, AHitEndingAtTheLastOrSecondToLastCharacterStartsTheNextSearchAtTheTop) {
  show(u"abcde");
  const std::pair<Text, int> hits[] = {{u"de", 3}, {u"d", 3}, {u"e", 4}};
  for (const auto& [phrase, at] : hits) {
    SCOPED_TRACE(platform::toUtf8(phrase));
    search(phrase);
    EXPECT_EQ(viewer().searchStart, 0);
    search(phrase);  // found again without a question
    EXPECT_EQ(s().runtime().modalForm(), nullptr);
    EXPECT_EQ(selStart(), at);
  }
}

TEST_F(HelpViewer, AnEmptyPhraseIsFoundAtTheSearchStartSelectingNothing) {
  show(u"abcdef");
  search(u"b");
  EXPECT_EQ(viewer().searchStart, 3);
  search(u"");
  EXPECT_EQ(selStart(), 2);
  EXPECT_EQ(selLength(), 0);
  EXPECT_EQ(viewer().searchStart, 3);
}

TEST_F(HelpViewer, PrintsTheSelectedLinesOrTheWholeText) {
  show(u"東京都\r\n大阪府\r\n京都府\r\n");
  s().call([&] {
    viewer().RichTextBox1.setSelStart(5);
    viewer().RichTextBox1.setSelLength(8);  // 大阪府 CR LF 京都府
  });
  s().click(viewer().Command2);
  s().call([&] { viewer().RichTextBox1.setSelLength(0); });
  s().click(viewer().Command2);
  const auto& documents = platform::ui::printer().documents();
  ASSERT_EQ(documents.size(), 2u);
  EXPECT_EQ(printedLines(documents[0]), (std::vector<Text>{u"大阪府", u"京都府"}));
  EXPECT_EQ(printedLines(documents[1]), (std::vector<Text>{u"東京都", u"大阪府", u"京都府"}));
}

TEST_F(HelpViewer, AFailingPrinterIsToldAndTheViewerKeepsItsText) {
  show(u"東京都\r\n");
  platform::ui::printer().setFailing(true);
  s().click(viewer().Command2);
  FrmOK& message = frmOKSlot().object();
  ASSERT_EQ(s().runtime().modalForm(), &message);
  EXPECT_EQ(message.Caption(), u"印刷ｴﾗｰ");
  s().key("Enter");
  EXPECT_TRUE(viewer().Visible());
  EXPECT_EQ(viewer().RichTextBox1.Text(), u"東京都\r\n");
  EXPECT_TRUE(platform::ui::printer().documents().empty());
}

TEST_F(HelpViewer, CancelClosesTheViewerAndStopsOnlyAFrequencyCount) {
  show(u"abc");
  speech().stopRequested = false;
  s().key("Esc");
  EXPECT_FALSE(frmHelpSlot().isLoaded());
  EXPECT_FALSE(speech().stopRequested);

  // A count as the frequency count runs it: the viewer filled line by line, yielding between,
  // with the stop handed to the viewer for the count's time.
  bool stopped = false;
  int lines = 0;
  s().call([&] {
    speech().stopRequested = false;
    frmHelp().stopRun = [] { speech().stopRequested = true; };
    frmHelp().Show();
    frmHelp().setCaption(u"項目ﾃﾞｰﾀ単純集計");
    form1().setCaption(u"old");
    while (!speech().stopRequested) {
      frmHelp().RichTextBox1.setText(frmHelp().RichTextBox1.Text() + u"line\r\n");
      ++lines;
      platform::ui::DoEvents();
    }
    stopped = true;
  });
  EXPECT_FALSE(stopped);
  s().key("Esc");
  EXPECT_TRUE(stopped);
  EXPECT_EQ(lines, 1);
  EXPECT_FALSE(frmHelpSlot().isLoaded());
  EXPECT_TRUE(form1().Caption().starts_with(u"zobペルナ ("));  // the caption renewed
}

TEST_F(HelpViewer, BackGoesToTheCellBoxLeavingTheViewerOpenExceptWhileModal) {
  show(u"abc");
  s().click(viewer().Command4);
  EXPECT_EQ(focused(), &form1().txtinputbox);
  EXPECT_TRUE(viewer().Visible());
  writeHost("KEKKA.TXT", "a\r\n");
  s().call([] { loadResultText(u"T:\\KEKKA.TXT"); });
  s().click(viewer().Command4);
  EXPECT_EQ(s().runtime().modalForm(), &viewer());
  EXPECT_EQ(focused(), &viewer().Command4);
}

TEST_F(HelpViewer, TheWidthNeverFallsBelow6735AndTheBoxFillsTheWindow) {
  show(u"abc");
  platform::ui::RichTextBox& box = viewer().RichTextBox1;
  s().call([&] { viewer().Move(0, 0, 5000, 7200); });
  EXPECT_EQ(viewer().Width(), 6735);
  EXPECT_EQ(box.Width(), 6735 - 50);
  s().call([&] { viewer().Move(0, 0, 8000, 5000); });
  EXPECT_EQ(box.Width(), 7950);
  EXPECT_EQ(box.Height(), 5000 - 380 - box.Top());
  s().call([&] { viewer().Move(0, 0, 8000, 600); });  // too low for the box
  EXPECT_EQ(box.Height(), 0);
  s().call([&] {
    viewer().setWindowState(1);
    viewer().Move(0, 0, 4000, 4000);
  });
  EXPECT_EQ(viewer().Width(), 4000);  // a minimised window is left alone
}

TEST_F(HelpViewer, ButtonsAndThePhraseBoxSayTheirNames) {
  show(u"abc");
  struct Case {
    platform::ui::Control& control;
    Text atFocus, onRepeat;
  } cases[] = {
      {viewer().Text1, u"検索文字列　テクストボックス",
       u"　検索語句記述ﾃｷｽﾄﾎﾞｯｸｽ　検索文字列を"
       u"いれてください、カーソル行以降のテキス"
       u"トが検索対象になります"},
      {viewer().Command1, u"検索コマンドボタン", u"検索コマンドボタン"},
      {viewer().Command2, u"印刷コマンドボタン", u"印刷コマンドボタン"},
      {viewer().Command3, u"ｷｬﾝｾﾙ(esc)コマンドボタン", u"ｷｬﾝｾﾙ(esc)コマンドボタン"},
      {viewer().Command4, u"戻るコマンドボタン", u"戻る(esc)コマンドボタン"},
  };
  for (const Case& c : cases) {
    s().key("Tab");
    EXPECT_EQ(focused(), &c.control);
    EXPECT_EQ(lastSaid(), c.atFocus + kEndMark);
    s().wait(1);
    s().key("Shift+PageDown");
    EXPECT_EQ(lastSaid(), c.onRepeat + kEndMark);
    s().wait(1);
  }
  s().key("Tab");
  EXPECT_EQ(lastSaid(), u"ヘルプ表示リッチテキストボックス" + kEndMark);
  s().wait(1);
  s().key("Tab");
  s().wait(1);
  s().type(u"a");
  EXPECT_EQ(lastSaid(), u"a､ヘルプファイル内語句検索文字列　テクストボックス" + kEndMark);
}

TEST_F(HelpViewer, TheFormsKeysWhicheverControlHasTheFocus) {
  show(u"abc");
  s().key("Ctrl+Shift+A");
  EXPECT_EQ(
      lastSaid(),
      u"HELP.TXT。リッチテキストボックスにヘルプファイルを読み込み、閲覧するWindowです。検索し"
      u"たい文字列を書き検索ボタンを押すとカーソルが該当個所に移動します。上下矢印キーでテキス"
      u"ト内のキャレットを移動すると、各行が読まれます。" +
          kEndMark);
  s().wait(1);
  s().host().setClipboardText(u"copied");
  s().call([&] { viewer().RichTextBox1.setSelLength(2); });
  s().key("Ctrl+Insert");  // the box copies "ab": the user's own text from now on
  EXPECT_EQ(speech().savedClipText, u"ab");
  s().key("Down");
  s().key("Ctrl+End");
  s().key("Shift+Insert");  // the user's text back on the clipboard, and pasted
  EXPECT_EQ(viewer().RichTextBox1.Text(), u"abcab");
}

TEST_F(HelpViewer, LoadResultTextShowsTheFileModallyLineByLine) {
  writeHost("KEKKA.TXT", "a\r\nb\rc");  // a lone CR ends a line; so does the end of the file
  s().call([] { loadResultText(u"T:\\KEKKA.TXT"); });
  EXPECT_EQ(s().runtime().modalForm(), &viewer());
  EXPECT_EQ(viewer().Caption(), u"T:\\KEKKA.TXT");
  EXPECT_EQ(viewer().RichTextBox1.Text(), u"a\r\nb\r\nc\r\n");
  EXPECT_EQ(
      lastSaid(),
      u"結果ﾌｧｲﾙが表示されています.ｼﾌﾄ矢印ｷｰテキスト範囲指定操作で範囲部が読まれます。" + kEndMark);
  EXPECT_FALSE(fs_->isOpen(2));
  s().key("Esc");
  EXPECT_FALSE(frmHelpSlot().isLoaded());
}

TEST_F(HelpViewer, ALargeFileShowsTheSameLinesWhereverTheyMeetTheEdgesOfItsReadingBlocks) {
  // The file is read in blocks of 256 KiB: a two-byte character, a CR LF and a line longer
  // than a block each cross an edge, and the last line has no end.
  constexpr size_t kBlock = 256 * 1024;
  const Text first = Text(kBlock - 1, u'a') + u"山b";  // the lead byte of 山 ends the first block
  const Text second = Text(kBlock - 5, u'c');          // its CR ends the second block
  const Text third = u"d\ne" + Text(kBlock + 10, u'f') + u"字";
  writeHost("KEKKA.TXT", platform::toBytes(first + u"\r\n" + second + u"\r\n" + third));
  s().call([] { loadResultText(u"T:\\KEKKA.TXT"); });
  EXPECT_TRUE(viewer().RichTextBox1.Text() == first + u"\r\n" + second + u"\r\n" + third + u"\r\n");
}

TEST_F(HelpViewer, AViewerShownModelessComesBackModalWithTheFile) {
  show(u"help text");
  writeHost("KEKKA.TXT", "a\r\n");
  s().call([] { loadResultText(u"T:\\KEKKA.TXT"); });
  EXPECT_EQ(s().runtime().modalForm(), &viewer());
  EXPECT_EQ(viewer().RichTextBox1.Text(), u"a\r\n");
}

TEST_F(HelpViewer, AFileThatCannotBeReadIsToldByItsPathAndNothingIsShown) {
  s().call([] { loadResultText(u"T:\\nowhere\\KEKKA.TXT"); });
  FrmOK& message = frmOKSlot().object();
  ASSERT_EQ(s().runtime().modalForm(), &message);
  EXPECT_NE(message.Label1.Caption().find(u"T:\\nowhere\\KEKKA.TXT"), Text::npos);
  s().key("Enter");
  EXPECT_FALSE(frmHelpSlot().isLoaded());
  EXPECT_FALSE(fs_->isOpen(2));
}

TEST_F(HelpViewer, BytesThatAreNoWholeCharacterLoadAndSaveBackUnchanged) {
  const std::string bytes = "\x82\r\nab\x81\xFF\x80\r\n\x83\x41\x83\r\n";
  writeHost("KEKKA.TXT", bytes);
  s().call([] { loadResultText(u"T:\\KEKKA.TXT"); });
  s().call([&] { viewer().RichTextBox1.SaveFile(u"T:\\copy.txt"); });
  EXPECT_EQ(readHost("copy.txt"), bytes);
}

TEST(AppendLine, StopsBeforeTheTextOutgrowsItsLimit) {
  Text text = u"ab\r\n";
  EXPECT_TRUE(appendLine(text, "cd", 8));
  EXPECT_EQ(text, u"ab\r\ncd\r\n");
  EXPECT_FALSE(appendLine(text, "e", 10));
  EXPECT_EQ(text, u"ab\r\ncd\r\n");
  EXPECT_TRUE(appendLine(text, platform::toBytes(u"山"), 11));  // two bytes, one unit
  EXPECT_EQ(text, u"ab\r\ncd\r\n山\r\n");
}

}  // namespace
}  // namespace zob
