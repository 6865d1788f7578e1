// Spoken editing feedback through a real text box: the phrases of the user's edits, what each
// key release says (the selection with the end the caret is on, the caret character, the whole
// text, the caret position), the pacing, and the End key that caretToEnd sends.

#include "speech/edit_feedback.h"

#include "platform/ui/richtextbox.h"
#include "speech/edit_phrases.h"
#include "speech_test_fixture.h"

namespace zob {
namespace {

constexpr char16_t kSuffix[] = u"ﾃｷｽﾄﾎﾞｯｸｽ 氏名";

class EditFeedback : public SpeechTest {
 protected:
  void SetUp() override {
    SpeechTest::SetUp();
    form.Text1.onKeyUp = [](int& keyCode, int& shift) { talkTextKeyUp(keyCode, shift, kSuffix); };
  }
  // The box holds `text` with the caret at `caret`, the focus on it, and a quiet moment after.
  void boxHolds(const Text& text, int caret) {
    s().call([&] {
      form.Text1.setText(text);
      form.Text1.SetFocus();
      form.Text1.setSelStart(caret);
    });
    s().wait(1);
  }
  // What the key said, "" when it said nothing; the clock moves on first.
  Text saidBy(const char* key) {
    s().wait(1);
    const size_t before = session->journal().size();
    s().key(key);
    return session->journal().size() > before ? lastSaid() : Text();
  }
};

TEST_F(EditFeedback, TheUsersEditsOfABoxAreNamedByTheirPhrases) {
  Text previous, phrase;
  form.Text1.onChange = [&] {
    phrase = describeTextChange(previous, form.Text1.Text());
    previous = form.Text1.Text();
  };
  struct Case {
    const char* what;
    Text text;
    int caret;
    std::vector<const char*> keys;
    Text typed;
    Text phrase;
  };
  std::vector<Case> cases = {
      {"typed inside", u"abc", 2, {}, u"X", u"X 挿入"},
      {"typed at the end", u"abc", 3, {}, u"X", u"X"},
      {"typed at the end, same as the last", u"ab", 2, {}, u"b", u"b"},
      {"typed over a selection", u"abc", 1, {"Shift+Right"}, u"X", u"X うわがき"},
      {"Backspace", u"abc", 2, {"Backspace"}, u"", u"b 削除"},
      {"Delete of the last", u"abc", 2, {"Delete"}, u"", u"c 削除"},
  };
  for (const Case& c : cases) {
    boxHolds(c.text, c.caret);
    previous = c.text;
    phrase.clear();
    for (const char* key : c.keys) s().key(key);
    if (!c.typed.empty()) s().type(c.typed);
    EXPECT_EQ(phrase, c.phrase) << c.what;
  }
}

TEST_F(EditFeedback, TheSelectionIsSaidWithTheEndTheCaretIsOn) {
  const Text said = u"。ｶﾞｾﾝﾀｸｻﾚﾃｲﾏｽ.ｶｰｿﾙﾜ ﾖﾐｱｹﾞｹﾞﾝｺｳﾉ ";
  const Text atEnd = u" ｵﾜﾘﾆ ｱﾘﾏｽ。｡.", atStart = u" ﾊｼﾞﾒﾆ ｱﾘﾏｽ。｡.";
  boxHolds(u"abcdef", 2);
  EXPECT_EQ(saidBy("Shift+Right"), u"c" + said + atEnd);
  EXPECT_EQ(saidBy("Shift+Right"), u"cd" + said + atEnd);
  EXPECT_EQ(saidBy("Shift+Left"), u"c" + said + atEnd);
  EXPECT_EQ(saidBy("Left"), u"ｺﾓｼﾞｼｰ。｡.");  // the selection is gone: the caret character
  EXPECT_EQ(saidBy("Shift+Left"), u"b" + said + atStart);
  EXPECT_EQ(saidBy("Shift+Left"), u"ab" + said + atStart);
  EXPECT_EQ(saidBy("Shift+Right"), u"b" + said + atStart);
}

TEST_F(EditFeedback, ShiftLeftInAnEmptyBoxSaysNothingOfASelection) {
  boxHolds(u"", 0);
  // Had the arrow's release said anything, the pacing would have kept the Shift key's release
  // from saying the blank.
  EXPECT_EQ(saidBy("Shift+Left"), u"ブランク。｡.");
}

TEST_F(EditFeedback, EachKeySaysItsPartOfTheBox) {
  struct Case {
    const char* key;
    Text text;
    int caret;
    Text said;
  };
  std::vector<Case> cases = {
      {"Right", u"ab!", 0, u"ｺﾓｼﾞﾋﾞｰ。｡."},
      {"Left", u"ab!", 3, u"ﾊﾝｶｸ 感嘆符 。｡."},
      {"Right", u"ab", 2, u"。｡."},  // past the end: the end mark alone
      {"Shift+PageDown", u"山田", 0, u"山田ﾃｷｽﾄﾎﾞｯｸｽ 氏名。｡."},
      {"Ctrl+Shift+S", u"山田", 0, u"山田ﾃｷｽﾄﾎﾞｯｸｽ 氏名。｡."},
      {"Shift", u"山田", 0, u"山田。｡."},
      {"Shift", u"   ", 0, u"ブランク。｡."},
      {"F12", u"山田太郎", 2, u" 3もじめ山田キャレット太郎。｡."},
      {"Down", u"山田", 0, u""},
      {"Ctrl+Right", u"山田", 0, u""},
  };
  for (const Case& c : cases) {
    boxHolds(c.text, c.caret);
    EXPECT_EQ(saidBy(c.key), c.said) << c.key << " on " << platform::toUtf8(c.text);
  }
}

TEST_F(EditFeedback, TheCaretPositionReadsTheLinesOfAMultiLineBox) {
  s().call([&] { form.Text1.setMultiLine(true); });
  boxHolds(u"abc\r\ndefg\r\nhi", 7);
  EXPECT_EQ(saidBy("F12"), u"2ぎょう 3もじめdeキャレットfg\r。｡.");
  boxHolds(u"abc\r\ndefg\r\nhi", 12);
  EXPECT_EQ(saidBy("F12"), u"最終ぎょう 2もじめhキャレットi。｡.");
}

TEST_F(EditFeedback, ARichTextBoxIsReadAsATextBox) {
  struct FrmRich : platform::ui::Form {
    platform::ui::RichTextBox RichTextBox1{this, "RichTextBox1"};
    FrmRich() : Form("FrmRich") {
      RichTextBox1.onKeyUp = [](int& keyCode, int& shift) {
        talkTextKeyUp(keyCode, shift, kSuffix);
      };
    }
  } rich;
  s().call([&] {
    rich.Show();
    rich.RichTextBox1.setText(u"一行目\r\n二行目");
    rich.RichTextBox1.setSelStart(6);
  });
  EXPECT_EQ(saidBy("F12"), u"最終ぎょう 2もじめ二キャレット行目。｡.");
  EXPECT_EQ(saidBy("Right"), u"目。｡.");
  s().call([&] { rich.Unload(); });
}

TEST_F(EditFeedback, KeyUpsArePacedAndSilentWithSpeechOff) {
  boxHolds(u"ab", 0);
  const size_t before = session->journal().size();
  s().key("Right");
  s().key("Right");
  EXPECT_EQ(session->journal().size(), before + 1);

  speech().speechMode = 0;
  EXPECT_EQ(saidBy("Left"), u"");
  EXPECT_EQ(saidBy("Shift+PageDown"), u"");
}

TEST_F(EditFeedback, TheCaretCharacterIsNotPacedByItself) {
  boxHolds(u"ab", 1);
  const size_t before = session->journal().size();
  s().call([] {
    talkCaretChar();
    talkCaretChar();
  });
  EXPECT_EQ(session->journal().size(), before + 2);
  EXPECT_EQ(lastSaid(), u"ｺﾓｼﾞﾋﾞｰ。｡.");
}

TEST_F(EditFeedback, CaretToEndMarksItsOwnEndKeyWhileTheBoxHandlesIt) {
  std::vector<bool> flagsSeen;
  form.Text1.onKeyDown = [&](int& keyCode, int&) {
    if (keyCode == platform::ui::key::kEnd) flagsSeen.push_back(speech().caretToEndKeySent);
  };
  boxHolds(u"山田太郎", 1);
  s().call([] { caretToEnd(); });
  EXPECT_EQ(form.Text1.SelStart(), 4);
  EXPECT_FALSE(speech().caretToEndKeySent);
  s().key("Home");
  s().key("End");  // the user's own End
  EXPECT_EQ(flagsSeen, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace zob
