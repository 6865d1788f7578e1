// The spoken reading of the rich text boxes, on a small form whose box reads as one of the four
// rows: the caret line on the vertical keys (the whole text in the name box), the selection,
// the guide, the edits described against the caret line last seen, and the name box's focus.

#include "speech/rich_text_reading.h"

#include <memory>

#include "platform/host/session.h"
#include "platform/ui/textbox.h"
#include "speech_test_fixture.h"
#include "support/said.h"

namespace zob {
namespace {

using platform::ui::CommandButton;
using platform::ui::RichTextBox;
using platform::ui::TextBox;

class FrmRichBox : public platform::ui::Form {
 public:
  RichTextBox RichTextBox1{this, "RichTextBox1"};
  TextBox Text1{this, "Text1"};
  CommandButton Command1{this, "Command1"};  // the name box's execute button
  RichTextReading reading;

  FrmRichBox(const char* name, const RichBoxRow& row)
      : Form(name), reading(RichTextBox1, row, &Command1) {
    reading.wire();
  }

 protected:
  void design() override { Text1.setTabIndex(0); }  // the box gets the focus when the test says
};

class RichBox : public ::testing::Test {
 protected:
  void SetUp() override {
    startFreshProgram();
    setSpeechStartValues();
  }
  void TearDown() override {
    session.reset();
    startFreshProgram();
  }
  // The form shown with the text in its box, the box focused with the caret at `caret`, and a
  // second gone by, so that the next paced text may be said.
  void open(FrmRichBox& form, const Text& text, int caret = 0) {
    session = std::make_unique<platform::host::Session>();
    session->start([&form] { form.Show(); });
    shown = &form;
    s().call([&form, text, caret] {
      speech().textSetByProgram = 1;
      form.RichTextBox1.setText(text);
      speech().textSetByProgram = 0;
      form.RichTextBox1.SetFocus();
      form.RichTextBox1.setSelStart(caret);
    });
    s().wait(1);
  }
  platform::host::Session& s() { return *session; }
  RichTextBox& box() { return shown->RichTextBox1; }
  Text lastSaid() const {
    const auto& journal = session->journal();
    return journal.empty() ? Text() : journal.back();
  }
  size_t saidCount() const { return session->journal().size(); }

  FrmRichBox help{"FrmHelpBox", kHelpBox};
  FrmRichBox results{"FrmResultsBox", kResultsFileBox};
  FrmRichBox word{"FrmWordBox", kWordEditorBox};
  FrmRichBox name{"FrmNameBox", kFileNameBox};
  FrmRichBox* shown = nullptr;
  std::unique_ptr<platform::host::Session> session;
};

TEST_F(RichBox, VerticalKeysReadTheCaretLineOrTheNameBoxsWholeText) {
  const Text abc = u"abc\r\ndef\r\nghi";
  struct Case {
    const char* what;
    const RichBoxRow& row;
    Text text;
    int caret;
    const char* key;
    Text said;
  } cases[] = {
      {"middle line", kHelpBox, abc, 0, "Down", u"def\r 38パーセント位置"},
      {"first line", kHelpBox, abc, 5, "Up", u"先頭ぎょうabc\r"},
      {"last line", kResultsFileBox, abc, 5, "Down", u"最終ぎょうghi"},
      {"empty box", kHelpBox, u"", 0, "Down", u"先頭ぎょう最終ぎょう空行"},
      {"blank middle line", kWordEditorBox, u"abc\r\n\r\ndef", 0, "Down", u"空行 50パーセント位置"},
      {"PageDown, the caret staying", kHelpBox, abc, 5, "PageDown", u"def\r 38パーセント位置"},
      {"PageUp", kWordEditorBox, abc, 0, "PageUp", u"先頭ぎょうabc\r"},
      {"name box", kFileNameBox, u"C:\\out.txt", 0, "Down", u"C:\\out.txt"},
      {"blank name box", kFileNameBox, u"  ", 0, "Up", u"空行"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FrmRichBox form{"FrmCase", c.row};
    open(form, c.text, c.caret);
    s().key(c.key);
    EXPECT_EQ(lastSaid(),
              c.said + kEndMark + kEndMark);  // the end mark in the text, and talk's own
    session.reset();
  }
}

TEST_F(RichBox, ALineOfAHundredThousandCharactersIsSpokenWhole) {
  const Text line(100000, u'山');
  open(help, u"x\r\n" + line + u"\r\nz");
  s().key("Down");
  EXPECT_EQ(lastSaid(), line + u"\r 0パーセント位置" + kEndMark + kEndMark);
}

TEST_F(RichBox, EveryVerticalKeySpeaksWithoutPacing) {
  open(help, u"a\r\nb\r\nc\r\nd");
  s().key("Down");
  s().key("Down");
  s().key("Down");
  EXPECT_EQ(saidCount(), 4u);  // the focus announcement and three lines
  EXPECT_EQ(lastSaid(), u"最終ぎょうd" + kEndMark + kEndMark);
}

TEST_F(RichBox, ShiftWithAnArrowReadsTheSelectionPaced) {
  open(help, u"abc\r\ndef");
  s().key("Shift+Right");
  EXPECT_EQ(lastSaid(), u"a。ｶﾞｾﾝﾀｸｻﾚﾃｲﾏｽ." + kEndMark);
  size_t said = saidCount();
  s().key("Shift+Right");  // within the pacing interval
  EXPECT_EQ(saidCount(), said);
  s().wait(1);
  s().key("Shift+Left");
  s().wait(1);
  s().key("Shift+Right");
  EXPECT_EQ(lastSaid(), u"ab。ｶﾞｾﾝﾀｸｻﾚﾃｲﾏｽ." + kEndMark);
  said = saidCount();
  s().wait(1);
  s().key("Shift+Home");  // not an arrow
  EXPECT_EQ(saidCount(), said);
}

TEST_F(RichBox, CtrlPageDownReadsTheWholeTextOnlyWithASelection) {
  open(help, u"abc\r\ndef");
  size_t said = saidCount();
  s().key("Ctrl+PageDown");
  EXPECT_EQ(saidCount(), said);
  s().call([&] { box().setSelLength(2); });
  s().key("Ctrl+PageDown");
  EXPECT_EQ(lastSaid(), u"abc\r\ndef" + kEndMark);
}

TEST_F(RichBox, GuideFocusCaretAndCharacterKeys) {
  open(results, u"abc");
  EXPECT_EQ(lastSaid(), u"KEKKA閲覧編集リッチテキストボックス" + kEndMark);
  s().key("Shift+PageDown");
  EXPECT_EQ(lastSaid(), Text(kResultsFileBox.guide) + kEndMark);
  s().wait(1);
  s().key("Right");
  EXPECT_EQ(lastSaid(), u"ｺﾓｼﾞﾋﾞｰ" + kEndMark);
  s().wait(1);
  s().key("F12");
  EXPECT_EQ(lastSaid(), u" 2もじめaキャレットbc" + kEndMark);
  size_t said = saidCount();
  s().wait(1);
  s().key("Ctrl+Shift+A");  // the form's keys are the form's
  s().key("Alt+N");
  EXPECT_EQ(saidCount(), said);
  session.reset();
  open(help, u"abc");
  EXPECT_EQ(lastSaid(), u"ヘルプ表示リッチテキストボックス" + kEndMark);
  s().key("Ctrl+Shift+S");
  EXPECT_EQ(lastSaid(),
            u"ヘルプファイルがセットされているリッチテキストボックスです､リッチテキストボックス" +
                kEndMark);
}

TEST_F(RichBox, EditsAreDescribedAgainstTheCaretLineLastSeen) {
  open(word, u"abc\r\ndef");
  s().key("Down");  // the caret line "def" is seen
  s().key("Right");
  s().wait(1);
  s().type(u"x");
  EXPECT_EQ(lastSaid(), u"ｺﾓｼﾞｴｯｸｽ 挿入" + kEndMark);  // one character: by its spoken name
  s().wait(1);
  s().host().setClipboardText(u"0123456789");
  s().key("Shift+Insert");
  EXPECT_EQ(lastSaid(), u"0123456789 挿入" + kEndMark);  // a paste of ten: as it is
  s().key("Up");
  s().key("Home");
  s().wait(1);
  s().key("Delete");
  EXPECT_EQ(lastSaid(), u"ｺﾓｼﾞｴｰ 削除" + kEndMark);
}

// The caret the program puts back on the first line goes unseen, but Enter itself sees the line
// it splits: the caret's new line is told against "abc", not against "def" (which would be an
// overwrite).
TEST_F(RichBox, EnterDescribesTheNewLineAgainstTheLineItSplits) {
  open(word, u"abc\r\ndef");
  s().key("Down");
  s().call([&] { box().setSelStart(1); });
  s().wait(1);
  s().key("Enter");
  EXPECT_EQ(lastSaid(), u"ｺﾓｼﾞｴｰ 削除" + kEndMark);
}

TEST_F(RichBox, AProgramFillIsNotDescribedNorRemembered) {
  open(results, u"abc");
  s().key("Down");
  EXPECT_EQ(results.reading.caretLineBefore, u"abc");
  size_t said = saidCount();
  s().wait(1);
  s().call([&] {
    speech().textSetByProgram = 1;
    box().setText(u"xyz");
    speech().textSetByProgram = 0;
  });
  EXPECT_EQ(saidCount(), said);
  EXPECT_EQ(results.reading.caretLineBefore, u"abc");
  session.reset();
  open(help, u"abc");  // the help viewer describes no edit at all
  said = saidCount();
  s().type(u"x");
  EXPECT_EQ(saidCount(), said);
}

TEST_F(RichBox, TheNameBoxMarksItsFocusAndReadsItsWholeText) {
  open(name, u"C:\\out.txt");
  EXPECT_EQ(lastSaid(), u"C:\\out.txt､出力ﾌｧｲﾙ名リッチテキストボックス" + kEndMark);
  EXPECT_EQ(box().BackColor(), 0xFFFF);
  EXPECT_TRUE(name.Command1.Default());
  s().wait(1);
  s().key("Shift");
  EXPECT_EQ(lastSaid(), u"C:\\out.txt" + kEndMark);
  s().call([] { speech().textSetByProgram = 1; });
  EXPECT_EQ(name.reading.getCLineString(), u"");
  s().call([] { speech().textSetByProgram = 0; });
  EXPECT_EQ(name.reading.getCLineString(), u"C:\\out.txt");
  s().key("Tab");
  EXPECT_EQ(box().BackColor(), 0xFFFFFF);
  EXPECT_FALSE(name.Command1.Default());
}

}  // namespace
}  // namespace zob
