// The help items, the results file and the word editor as the user opens them from the menu.

#include "menu_fixture.h"
#include "speech/frm_doe.h"
#include "speech/frm_ok.h"
#include "speech/question_dialogs.h"
#include "speech/speech_state.h"
#include "support/scenario_runs.h"
#include "viewers/frm_help.h"
#include "viewers/frm_kekf.h"
#include "viewers/frm_kekka.h"
#include "viewers/frm_word.h"

namespace zob {
namespace {

using platform::ui::Menu;

class TextCommands : public MenuTest {
 protected:
  void openWithoutItems(int records) {
    std::vector<Bytes> data;
    for (int k = 1; k <= records; ++k) data.push_back("line" + std::to_string(k));
    writeItems("t", {{u"ID", u"L", 254}}, data);
    begin(u"t.txt");
    s().wait(1);
  }
};

// Each help item loads its file of the start folder and shows the viewer with its caption.
TEST_F(TextCommands, EachHelpItemShowsItsTextWithItsCaption) {
  struct Case {
    Menu Form1::*item;
    std::string file;
    const char16_t* caption;
  };
  const Case cases[] = {
      {&Form1::menuGENERAL, "zobペルナについて.txt", u"zobペルナについて.txt"},
      {&Form1::mnuWRITE, "ﾃｷｽﾄﾃﾞｰﾀの記入の仕方.txt", u"ﾃｷｽﾄﾃﾞｰﾀの記入のしかた.txt"},
      {&Form1::mnuGUIDE, "音声案内について.txt", u"音声案内について.txt"},
      {&Form1::mnuREDME, "readme.txt", u"ReadMe.txt"},
      {&Form1::mnuSETU, "コードファイルを利用した置換機能について.txt",
       u"コードファイルを利用した置換機能について.txt"},
      {&Form1::mnuOSETU, "他ファイルを参照して記録を並べ替える機能について.txt",
       u"他ファイルを参照して記録を並べ替える機能について.txt"},
  };
  auto body = [](const std::string& file) { return platform::fromUtf8(file) + u"\r\n本文\r\n"; };
  open();
  for (const Case& c : cases) writeHost(c.file, platform::toBytes(body(c.file)));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    s().click(f().txtinputbox);
    s().menu(f().*c.item);
    FrmHelp& viewer = frmHelpSlot().object();
    EXPECT_TRUE(viewer.Visible());
    EXPECT_EQ(viewer.Caption(), c.caption);
    EXPECT_EQ(viewer.RichTextBox1.Text(), body(c.file));
    s().close(viewer);
  }
}

// A help file that is not there: no viewer, no message, no beep.
TEST_F(TextCommands, AMissingHelpFileDoesNothing) {
  open();
  int before = beeps();
  s().menu(f().mnuREDME);
  EXPECT_FALSE(frmHelpSlot().isLoaded() && frmHelpSlot().object().Visible());
  EXPECT_FALSE(frmOKSlot().isLoaded());
  EXPECT_EQ(beeps(), before);
  EXPECT_EQ(activeForm(), &f());
}

// KEKKA.txt of the start folder opens in the results viewer, all of it silently.
TEST_F(TextCommands, TheResultsFileOpensFromTheStartFolder) {
  open();
  writeHost("KEKKA.txt", "abc\r\n");
  size_t said = s().journal().size();
  s().menu(f().mnuKEKKA);
  FrmKEKKA& viewer = frmKEKKASlot().object();
  EXPECT_TRUE(viewer.Visible());
  EXPECT_EQ(viewer.Caption(), u"KEKKA表示・編集");
  EXPECT_EQ(viewer.Text1.Text(), u"T:\\KEKKA.txt");
  EXPECT_EQ(viewer.RichTextBox1.Text(), u"abc\r\n");
  EXPECT_EQ(focused(), &viewer.RichTextBox1);
  EXPECT_EQ(s().journal().size(), said);
  EXPECT_EQ(speech().speechMode, 2);
}

// Without it the question: cancel closes the viewer; OK opens it empty with the folder dialog,
// whose choice becomes the viewer's path.
TEST_F(TextCommands, WithoutAResultsFileTheFolderQuestionDecides) {
  writeHost("res/x", "");
  open();
  s().menu(f().mnuKEKKA);
  ASSERT_TRUE(frmOKCANSlot().isLoaded());
  EXPECT_EQ(question().Caption(), u"KEKKA.TXTない");
  EXPECT_EQ(question().Label1.Caption(),
            u"zobペルナのあるフォルダにはKEKKA.TXTがありません。OKで別のフォルダを指定できます");
  s().key("Esc");
  EXPECT_FALSE(frmKEKKASlot().isLoaded());
  EXPECT_FALSE(frmKEKFSlot().isLoaded());
  EXPECT_EQ(speech().speechMode, 2);

  s().click(f().txtinputbox);
  s().menu(f().mnuKEKKA);
  s().key("Enter");
  ASSERT_TRUE(frmKEKFSlot().isLoaded());
  FrmKEKF& folders = frmKEKFSlot().object();
  EXPECT_EQ(folders.Caption(), u"KEKKAフォルダの指定");
  FrmKEKKA& viewer = frmKEKKASlot().object();
  EXPECT_TRUE(viewer.Visible());
  EXPECT_EQ(viewer.Text1.Text(), u"");
  EXPECT_EQ(speech().speechMode, 0);  // silent while the dialog is open
  s().call([&folders] { folders.Dir1.setPath(u"T:\\res"); });
  s().click(folders.Command1);
  EXPECT_FALSE(frmKEKFSlot().isLoaded());
  EXPECT_EQ(viewer.Text1.Text(), u"T:\\res\\KEKKA.TXT");
  EXPECT_EQ(speech().speechMode, 2);
}

// Ctrl+W: a line per record with its trailing blanks, the progress dialog gone, the editor focused.
TEST_F(TextCommands, CtrlWOpensTheEditorWithALinePerRecord) {
  openWithoutItems(25);
  moveTo(3, 0);
  s().type(u"new");
  s().key("Enter");  // in the page only; the text is read from the file
  s().key("Ctrl+W");
  s().settle();
  FrmWord& editor = frmWordSlot().object();
  EXPECT_TRUE(editor.Visible());
  EXPECT_EQ(editor.Caption(), u"ワープロ編集");
  EXPECT_FALSE(frmDOESlot().isLoaded());
  const Text& text = editor.RichTextBox1.Text();
  ASSERT_EQ(text.size(), 25u * 256);
  EXPECT_EQ(text.substr(0, 256), u"line1" + Text(249, u' ') + u"\r\n");
  EXPECT_EQ(text.substr(2 * 256, 5), u"new  ");
  EXPECT_EQ(focused(), &editor.RichTextBox1);
}

TEST_F(TextCommands, CtrlWOnATableWithoutRecordsOpensAnEmptyEditor) {
  openWithoutItems(0);
  s().key("Ctrl+W");
  s().settle();
  EXPECT_TRUE(frmWordSlot().object().Visible());
  EXPECT_EQ(frmWordSlot().object().RichTextBox1.Text(), u"");
}

// The progress dialog's stop ends the reading: no editor, the request cleared.
TEST_F(TextCommands, AStopOpensNoEditor) {
  openWithoutItems(40);
  s().key("Ctrl+W");  // returns at the first yield
  ASSERT_TRUE(frmDOESlot().isLoaded());
  EXPECT_EQ(frmDOE().Label1.Caption(), u"ﾌｧｲﾙ読み込み中");
  s().key("Esc");
  s().settle();
  EXPECT_FALSE(frmWordSlot().isLoaded() && frmWordSlot().object().Visible());
  EXPECT_FALSE(frmDOESlot().isLoaded());
  EXPECT_FALSE(speech().stopRequested);
}

// With items the menu item is off, so Ctrl+W does nothing; reached anyway, it refuses.
TEST_F(TextCommands, CtrlWRefusesATableWithItems) {
  open();
  EXPECT_FALSE(f().mnuW.Enabled());
  s().key("Ctrl+W");
  EXPECT_FALSE(frmDOESlot().isLoaded());
  s().call([this] { f().mnuW.setEnabled(true); });
  int before = beeps();
  s().key("Ctrl+W");
  EXPECT_EQ(beeps(), before + 1);
  EXPECT_EQ(closeMessage(),
            std::make_pair(Text(u"確認"), Text(u"このﾒﾆｭｰは、項目区切り０個の場合のみ有効です。")));
  EXPECT_FALSE(frmWordSlot().isLoaded());
}

// Ctrl+W on a table without items and the readme from the help menu, from a key script.
TEST(TextCommandsScenario, CtrlWAndAHelpTextAsTheUserMeetsThem) {
  zob_test::expectGoldenRun("word_editor_and_help", "--drive D=. 'D:\\t.txt'");
}

}  // namespace
}  // namespace zob
