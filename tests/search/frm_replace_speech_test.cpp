// What the replacement window says: its two text boxes on the focus, at each edit and on released
// keys; its buttons and check boxes on the focus, the say-again keys and a toggle; its guide.

#include "search/frm_replace.h"
#include "search_window_fixture.h"
#include "speech/character_names.h"
#include "speech/edit_phrases.h"
#include "support/said.h"

namespace zob {
namespace {

class ReplaceWindowSpeech : public SearchWindowTest {
 protected:
  // The table and the window, the focus in the search box holding `text`, caret at its start,
  // and a quiet moment.
  void boxHolds(const Text& text) {
    open();
    s().key("F4");
    s().call([&] { rep().RichTextBox1.setText(text); });
    s().wait(1);
  }
  // What the key said, "" when it said nothing; the clock moves on first.
  Text saidBy(const char* key) {
    s().wait(1);
    const size_t before = session->journal().size();
    s().key(key);
    return session->journal().size() > before ? lastSaid() : Text();
  }
  Text saidByTyping(const Text& text) {
    s().wait(1);
    const size_t before = session->journal().size();
    s().type(text);
    return session->journal().size() > before ? lastSaid() : Text();
  }
  FrmREPLACE& rep() { return frmREPLACESlot().object(); }
};

TEST_F(ReplaceWindowSpeech, EachBoxSaysItsTextAndItsWordsWhenTheFocusArrives) {
  boxHolds(u"abc");
  EXPECT_EQ(saidBy("Tab"), u"置換文字列記入リッチテキストボックス" + kEndMark);
  EXPECT_EQ(saidBy("Shift+Tab"), u"abc検索文字列記入リッチテキストボックス" + kEndMark);
  EXPECT_EQ(rep().RichTextBox1.SelStart(), 0);
}

TEST_F(ReplaceWindowSpeech, ReleasedKeysInABoxSayWhatTheBoxHolds) {
  struct Case {
    const char* what;
    Text text;
    const char* key;
    Text said;
  };
  const Case cases[] = {
      {"Down in blanks", u"   ", "Down", u"空行" + kEndMark + kEndMark},
      {"Down says the whole text", u"abc", "Down", u"abc" + kEndMark + kEndMark},
      {"PageUp too", u"abc", "PageUp", u"abc" + kEndMark + kEndMark},
      {"Right says the character at the caret", u"abc", "Right",
       describeCaretChar(u"abc", 1) + kEndMark},
      {"Ctrl+PageDown without a selection says nothing", u"abc", "Ctrl+PageDown", u""},
      {"the say-again keys say the guide", u"abc", "Shift+PageDown",
       u"検索文字列を記入するリッチテキストボックスです､検索文字列を記入してください。置換文字列"
       u"と置き換えます。､　リッチテキストボックス " +
           kEndMark},
      {"F12 says the caret's place", u"abc", "F12", describeCaretPosition(u"abc", 0) + kEndMark},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    boxHolds(c.text);
    EXPECT_EQ(saidBy(c.key), c.said);
  }
}

TEST_F(ReplaceWindowSpeech, ShiftWithAnArrowSaysTheSelection) {
  boxHolds(u"abc");
  EXPECT_EQ(saidBy("Shift+Right"), u"a。ｶﾞｾﾝﾀｸｻﾚﾃｲﾏｽ." + kEndMark);
  EXPECT_EQ(saidBy("Shift+Right"), u"ab。ｶﾞｾﾝﾀｸｻﾚﾃｲﾏｽ." + kEndMark);
  // With a selection, Ctrl+PageDown says the whole text.
  EXPECT_EQ(saidBy("Ctrl+PageDown"), u"abc" + kEndMark);
}

// Each edit is said against the caret's line as the last edit left it; the first one after the
// focus arrived against an empty line. One character more or less is said by its name.
TEST_F(ReplaceWindowSpeech, EachEditOfTheCaretLineIsSaid) {
  boxHolds(u"");
  EXPECT_EQ(saidByTyping(u"a"), charReading(u"a") + kEndMark);
  EXPECT_EQ(saidByTyping(u"b"), charReading(u"b") + kEndMark);
  EXPECT_EQ(saidBy("Backspace"), describeLineChange(u"ab", u"a") + kEndMark);
  s().key("Tab");
  s().key("Shift+Tab");
  s().key("End");
  EXPECT_EQ(saidByTyping(u"c"), u"ac" + kEndMark);
}

// The program's own change of a box is no edit: not said, and the next edit is still described
// against the line the user's last edit left.
TEST_F(ReplaceWindowSpeech, AChangeTheProgramMakesIsNotSaid) {
  boxHolds(u"");
  s().type(u"ab");
  s().wait(1);
  const size_t before = session->journal().size();
  s().call([this] {
    speech().textSetByProgram = 1;
    rep().RichTextBox1.setText(u"xyz");
    speech().textSetByProgram = 0;
    rep().RichTextBox1.setSelStart(3);
  });
  EXPECT_EQ(session->journal().size(), before);
  EXPECT_EQ(saidByTyping(u"w"), describeLineChange(u"ab", u"xyzw") + kEndMark);
}

TEST_F(ReplaceWindowSpeech, ButtonsSayTheirCaptions) {
  boxHolds(u"");
  s().key("Tab");
  EXPECT_EQ(saidBy("Tab"), u"実行(CR)コマンドﾎﾞﾀﾝ" + kEndMark);
  EXPECT_EQ(saidBy("Shift+PageDown"), u"実行(CR)ｺﾏﾝﾄﾞﾎﾞﾀﾝ" + kEndMark);
  EXPECT_EQ(saidBy("Tab"), u"終了(esc)ｺﾏﾝﾄﾞﾎﾞﾀﾝ" + kEndMark);
}

// A check box takes Enter while it has the focus; a toggle sends the focus to the search box and
// then says the box's new state at once; any other key sends the focus there too.
TEST_F(ReplaceWindowSpeech, CheckBoxesToggleWithEnterAndSendTheFocusToTheSearchBox) {
  boxHolds(u"");
  for (int i = 0; i < 3; ++i) s().key("Tab");
  EXPECT_EQ(saidBy("Tab"), u"ノーチェック､現項目のみ/全項目(ID項目除く)ﾁｪｯｸﾎﾞｯｸｽ" + kEndMark);
  EXPECT_FALSE(rep().Command3.Default());
  EXPECT_EQ(saidBy("Enter"), u"チェック､現項目のみ/全項目(ID項目除く)ﾁｪｯｸﾎﾞｯｸｽ" + kEndMark);
  EXPECT_EQ(rep().Check1.Value(), 1);
  EXPECT_EQ(focused(), &rep().RichTextBox1);
  EXPECT_TRUE(rep().Command3.Default());

  s().click(rep().Check2);  // a click toggles it as well
  EXPECT_EQ(rep().Check2.Value(), 1);
  s().call([this] { rep().Check3.SetFocus(); });
  s().down("Shift");
  s().down("PageDown");
  s().wait(1);
  s().up("PageDown");
  EXPECT_EQ(lastSaid(), u"ノーチェック､大小文字区別しない/区別するﾁｪｯｸﾎﾞｯｸｽ" + kEndMark);
  EXPECT_EQ(focused(), &rep().Check3);
  s().up("Shift");  // a released key as well
  EXPECT_EQ(focused(), &rep().RichTextBox1);
  EXPECT_EQ(rep().Check3.Value(), 0);
}

TEST_F(ReplaceWindowSpeech, CtrlShiftASaysTheGuideWhereverTheFocusIs) {
  boxHolds(u"abc");
  Text guide = saidBy("Ctrl+Shift+A");
  EXPECT_TRUE(guide.starts_with(u"文字列の置換。検索文字列テキストボックスで指定する文字列を"));
  EXPECT_TRUE(guide.ends_with(u"それぞれのﾎﾞﾀﾝを押して下さい。" + kEndMark));
}

}  // namespace
}  // namespace zob
