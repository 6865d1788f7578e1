// The word editor as the user meets it: the table as text, saved back at the typed characters per
// line, the abort and the reload, the refused widths, and what each control says.

#include "viewers/frm_word.h"

#include "../shell/menu_fixture.h"
#include "speech/frm_doe.h"
#include "storage/storage_state.h"
#include "support/scenario_runs.h"

namespace zob {
namespace {

class WordEditor : public MenuTest {
 protected:
  void openWithoutItems(int records, int width = 254) {
    std::vector<Bytes> data;
    for (int k = 1; k <= records; ++k) data.push_back("line" + std::to_string(k));
    writeItems("t", {{u"ID", u"L", width}}, data);
    begin(u"t.txt");
    s().wait(1);
  }
  FrmWord& openEditor() {
    s().key("Ctrl+W");
    s().settle();
    return program().frmWord.object();
  }
  void setText(const Text& text) {
    s().call([&] { program().frmWord.object().RichTextBox1.setText(text); });
  }
  void typeWidth(const Text& width) {
    FrmWord& editor = program().frmWord.object();
    s().click(editor.Text1);
    s().call([&] { editor.Text1.setText(width); });
  }
  bool editorOpen() { return program().frmWord.isLoaded() && program().frmWord.object().Visible(); }
};

TEST_F(WordEditor, TheSaveWritesTheLinesAtTheNewWidthAndTheNextOpeningShowsThem) {
  openWithoutItems(25);
  FrmWord& editor = openEditor();
  EXPECT_EQ(editor.Text1.Text(), u"254");
  setText(Text(30, u'a') + u"\r\nshort");
  typeWidth(u"20");
  s().click(editor.Command2);
  s().settle();
  EXPECT_FALSE(editorOpen());
  EXPECT_FALSE(program().frmDOE.isLoaded());
  EXPECT_EQ(readHost("t.txt"), record(Bytes(20, 'a')) + record(Bytes(10, 'a')) + record("short"));
  EXPECT_NE(readHost("Kt.txt").find("2000 ' 20"), std::string::npos);
  EXPECT_EQ(storage().itemWidth[0], 20);

  FrmWord& again = openEditor();
  EXPECT_EQ(again.Text1.Text(), u"20");
  EXPECT_EQ(again.RichTextBox1.Text(), Text(20, u'a') + u"\r\n" + Text(10, u'a') + Text(10, u' ') +
                                           u"\r\nshort" + Text(15, u' ') + u"\r\n");
}

// Outside 1 .. 254 or no number: a beep, the box focused, nothing written.
TEST_F(WordEditor, AWidthOutsideTheRecordIsRefused) {
  openWithoutItems(3);
  const std::string data = readHost("t.txt"), items = readHost("Kt.txt");
  FrmWord& editor = openEditor();
  for (const char16_t* width : {u"0", u"255", u"abc", u""}) {
    SCOPED_TRACE(platform::toUtf8(width));
    typeWidth(width);
    s().click(editor.Command2);
    const int before = beeps();
    s().click(editor.Command2);
    EXPECT_EQ(beeps(), before + 1);
    EXPECT_EQ(focused(), &editor.Text1);
    EXPECT_TRUE(editorOpen());
  }
  EXPECT_EQ(readHost("t.txt"), data);
  EXPECT_EQ(readHost("Kt.txt"), items);
}

// Full-width digits turn half-width when the box is left, and are then taken.
TEST_F(WordEditor, FullWidthDigitsAreTakenOnceTheBoxIsLeft) {
  openWithoutItems(1);
  FrmWord& editor = openEditor();
  typeWidth(u"１０ ");
  s().click(editor.RichTextBox1);
  EXPECT_EQ(editor.Text1.Text(), u"10");
  s().click(editor.Command2);
  s().settle();
  EXPECT_EQ(storage().itemWidth[0], 10);
}

// "中止" and Esc leave the table as it was; the width typed is forgotten.
TEST_F(WordEditor, TheAbortLeavesTheTableAsItWas) {
  openWithoutItems(3);
  const std::string data = readHost("t.txt");
  for (const bool byEsc : {false, true}) {
    FrmWord& editor = openEditor();
    setText(u"gone");
    typeWidth(u"12");
    if (byEsc) {
      s().key("Esc");
    } else {
      s().click(editor.Command3);
    }
    s().settle();
    EXPECT_FALSE(program().frmWord.isLoaded());
    EXPECT_EQ(readHost("t.txt"), data);
    EXPECT_EQ(storage().itemWidth[0], 254);
  }
}

TEST_F(WordEditor, AStopDuringTheSaveLeavesBothFilesAndClosesTheEditor) {
  openWithoutItems(40);
  const std::string data = readHost("t.txt"), items = readHost("Kt.txt");
  FrmWord& editor = openEditor();
  typeWidth(u"30");
  s().click(editor.Command2);  // returns at the first yield
  ASSERT_TRUE(program().frmDOE.isLoaded());
  EXPECT_EQ(frmDOE().Label1.Caption(), u"終末処理");
  s().key("Esc");
  s().settle();
  EXPECT_FALSE(program().frmWord.isLoaded());
  EXPECT_EQ(readHost("t.txt"), data);
  EXPECT_EQ(readHost("Kt.txt"), items);
  EXPECT_EQ(storage().itemWidth[0], 254);
  EXPECT_EQ(speech().sharedArgs[0], 0);
}

// The save reads the editor's text as it goes: the editor takes no click until the save is over.
TEST_F(WordEditor, TheEditorTakesNoInputWhileItsTextIsSaved) {
  openWithoutItems(40);
  FrmWord& editor = openEditor();
  setText(u"kept\r\nlines");
  typeWidth(u"10");
  s().click(editor.Command2);  // returns at the first yield
  ASSERT_TRUE(program().frmDOE.isLoaded());
  EXPECT_THROW(s().click(editor.RichTextBox1), platform::host::Undeliverable);
  s().settle();
  EXPECT_FALSE(editorOpen());
  EXPECT_EQ(readHost("t.txt"), record("kept") + record("lines"));
}

// "編集初期状態" reads the file again; its stop aborts the editor.
TEST_F(WordEditor, TheReloadReadsTheTableAgainAndItsStopAborts) {
  openWithoutItems(2, 8);
  FrmWord& editor = openEditor();
  setText(u"edited");
  s().click(editor.Command1);
  s().settle();
  EXPECT_EQ(editor.RichTextBox1.Text(), u"line1   \r\nline2   \r\n");
  EXPECT_EQ(focused(), &editor.RichTextBox1);

  openWithoutItems(40, 8);
  FrmWord& other = openEditor();
  s().click(other.Command1);  // returns at the first yield
  ASSERT_TRUE(program().frmDOE.isLoaded());
  s().key("Esc");
  s().settle();
  EXPECT_FALSE(program().frmWord.isLoaded());
}

// Opened, the editor reads the caret line (its focus words are paced out by the dialog's title).
TEST_F(WordEditor, EachControlSaysWhatItIs) {
  openWithoutItems(1);
  FrmWord& editor = openEditor();
  EXPECT_EQ(lastSaid(), u"line1" + Text(249, u' ') + u"\r。｡.");
  const std::pair<platform::ui::Control*, const char16_t*> controls[] = {
      {&editor.Command1, u"編集初期状態コマンドボタン。｡."},
      {&editor.Command2, u"編集終わりコマンドボタン。｡."},
      {&editor.Command3, u"中止コマンドボタン。｡."},
      {&editor.RichTextBox1, u"原稿編集リッチテキストボックス。｡."},
  };
  for (auto [control, said] : controls) {
    s().wait(1);
    s().call([control] { control->SetFocus(); });
    EXPECT_EQ(lastSaid(), said);
    if (control == &editor.RichTextBox1) continue;
    s().wait(1);
    s().key("Shift+PageDown");
    EXPECT_EQ(lastSaid(), said);
  }
  s().wait(1);
  s().call([&] { editor.Text1.SetFocus(); });
  EXPECT_EQ(lastSaid(),
            u"254。1行文字数すなわち、項目幅を変更できます。１行文字数を設定してください､1行文字数"
            u"入力ボックス。｡.");
  s().wait(1);
  s().key("Ctrl+Shift+A");
  EXPECT_NE(lastSaid().find(u"ワープロ編集。リッチテキストボックスに、ファイル全体を読み込んで"),
            Text::npos);
}

}  // namespace
}  // namespace zob
