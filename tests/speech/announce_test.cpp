// Announcing the focused control: what each kind word reads of the control, the text said as it
// stands when it names no kind (or another kind than the control's), and the pacing.

#include <functional>
#include <vector>

#include "speech/frm_ok.h"
#include "speech/speech_state.h"
#include "speech_test_fixture.h"

namespace zob {
namespace {

using Announce = SpeechTest;

TEST_F(Announce, ReadsTheFocusedControlByTheKindWordItIsGiven) {
  struct Case {
    const char* what;
    platform::ui::Control* focus;
    int checkValue;
    Text kind, said;
  };
  std::vector<Case> cases = {
      {"text box", &form.Text1, 0, u"氏名ﾃｷｽﾄﾎﾞｯｸｽ", u"山田､氏名ﾃｷｽﾄﾎﾞｯｸｽ。｡."},
      {"button", &form.Command1, 0, u"ｺﾏﾝﾄﾞﾎﾞﾀﾝ", u"実行ｺﾏﾝﾄﾞﾎﾞﾀﾝ。｡."},
      {"checked box", &form.Check1, 1, u"ﾁｪｯｸﾎﾞｯｸｽ", u"チェック､新規ﾁｪｯｸﾎﾞｯｸｽ。｡."},
      {"greyed box", &form.Check1, 2, u"ﾁｪｯｸﾎﾞｯｸｽ", u"ノーチェック､新規ﾁｪｯｸﾎﾞｯｸｽ。｡."},
      {"both words: a text box", &form.Text1, 0, u"ｺﾏﾝﾄﾞﾎﾞﾀﾝﾃｷｽﾄﾎﾞｯｸｽ",
       u"山田､ｺﾏﾝﾄﾞﾎﾞﾀﾝﾃｷｽﾄﾎﾞｯｸｽ。｡."},
      {"no kind word", &form.Text1, 0, u"。ただの文", u"ただの文。｡."},
      {"a similar word", &form.Command1, 0, u"はいｺﾏﾝﾄﾞぼたん", u"はいｺﾏﾝﾄﾞぼたん。｡."},
      {"another kind than the control's", &form.Command1, 0, u"氏名ﾃｷｽﾄﾎﾞｯｸｽ",
       u"氏名ﾃｷｽﾄﾎﾞｯｸｽ。｡."},
  };
  for (const Case& c : cases) {
    s().call([&] {
      form.Check1.setValue(c.checkValue);
      c.focus->SetFocus();
    });
    s().wait(1);
    Text kind = c.kind;
    announce(kind);
    EXPECT_EQ(lastSaid(), c.said) << c.what;
  }
}

TEST_F(Announce, ATextBoxWithoutTextSaysTheGuideAlone) {
  s().call([&] { form.Text1.setText(u""); });
  s().wait(1);
  Text kind = u"氏名ﾃｷｽﾄﾎﾞｯｸｽ";
  announce(kind);
  EXPECT_EQ(lastSaid(), u"氏名ﾃｷｽﾄﾎﾞｯｸｽ。｡.");
}

TEST_F(Announce, APlainTextLosesItsLeadingMarksInTheCallersVariable) {
  s().wait(1);
  Text text = u"。､お知らせ";
  announce(text);
  EXPECT_EQ(text, u"お知らせ");
}

TEST_F(Announce, IsPacedAndSilentWhenSpeechIsOff) {
  s().wait(1);
  Text first = u"ｺﾏﾝﾄﾞﾎﾞﾀﾝ", second = u"ｺﾏﾝﾄﾞﾎﾞﾀﾝ";
  announce(first);
  s().wait(0.1);
  announce(second);
  EXPECT_EQ(session->journal().size(), 1u);

  speech().speechMode = 0;
  double last = speech().lastTalkTime;
  s().wait(1);
  announce(second);
  EXPECT_EQ(session->journal().size(), 1u);
  EXPECT_EQ(speech().lastTalkTime, last);
}

// A focus that went round within one event and came back has nothing new to tell: the same words
// again, with nothing said since, are not said however long the way took. Other words between, or
// another event (a key, a timer), say them again.
TEST_F(Announce, TheSameWordsTwiceInOneEventAreSaidOnce) {
  const Text words = u"実行ｺﾏﾝﾄﾞﾎﾞﾀﾝ。｡.", other = u"お知らせ。｡.";
  auto sayButton = [] {
    Text kind = u"ｺﾏﾝﾄﾞﾎﾞﾀﾝ";
    announce(kind);
  };
  struct Case {
    const char* what;
    std::function<void()> run;
    std::vector<Text> said;
  };
  const std::vector<Case> cases = {
      {"one event, a second apart",
       [&] {
         s().call([&] {
           sayButton();
           platform::waitSeconds(1);
           sayButton();
         });
       },
       {words}},
      {"one event, other words between",
       [&] {
         s().call([&] {
           sayButton();
           platform::waitSeconds(1);
           Text notice = u"お知らせ";
           talk(notice);
           platform::waitSeconds(1);
           sayButton();
         });
       },
       {words, other, words}},
      {"two events",
       [&] {
         s().call(sayButton);
         s().wait(1);
         s().call(sayButton);
       },
       {words, words}},
  };
  s().call([&] { form.Command1.SetFocus(); });
  for (const Case& c : cases) {
    s().wait(1);
    const size_t before = session->journal().size();
    c.run();
    const auto& journal = session->journal();
    EXPECT_EQ(std::vector<Text>(journal.begin() + before, journal.end()), c.said) << c.what;
  }
}

TEST_F(Announce, AFormsOwnCopyReadsItsOwnActiveControl) {
  // The message dialog's copy reads its button even while another form is active.
  s().call([] {
    frmOK().Command1.setCaption(u"了解");
    frmOK().Show();
  });
  s().call([&] { form.Text1.SetFocus(); });
  s().wait(1);
  Text kind = u"ｺﾏﾝﾄﾞﾎﾞﾀﾝ";
  frmOK().talkS(kind);
  EXPECT_EQ(lastSaid(), u"了解ｺﾏﾝﾄﾞﾎﾞﾀﾝ。｡.");
}

}  // namespace
}  // namespace zob
