// The yes/no/cancel and OK/cancel questions: their answers by every key, button and the window
// frame, the form that grows with the question, the focus, and what they say on opening and on
// request.

#include "speech/question_dialogs.h"

#include <functional>
#include <optional>

#include "speech_test_fixture.h"

namespace zob {
namespace {

// Runs the two question forms through a simulated session and checks the code that each answer
// returns. A test posts the question with `ask`, which comes back while the dialog still waits;
// then it sends keys, clicks or a frame close, and `answer` fills once the question ends. What was
// spoken is read from the session's journal, so the order of waits, keys and journal reads
// matters. The form tests measure the controls while the question is still open.
constexpr char16_t kQuestion[] = u"保存しますか";

class QuestionDialogs : public SpeechTest {
 protected:
  // Asks on the program's thread; the dialog is then waiting. The answer arrives in `answer`.
  void ask(std::function<int()> question) {
    // Empties the last answer first, so that one left from an earlier question can't satisfy the
    // next check.
    answer.reset();
    // The question is captured by copy because `ask` returns while the dialog is open, ending the
    // parameter's life before the answer comes.
    s().call([this, question] { answer = question(); });
  }
  platform::ui::Control* focused() { return s().runtime().focusedControl(); }
  // The journal from entry `from` on.
  std::vector<Text> saidSince(size_t from) const {
    // `from` must not exceed the journal's size; 0 gives the whole journal.
    const auto& journal = session->journal();
    return {journal.begin() + static_cast<long>(from), journal.end()};
  }

  // Empty while the question is still waiting, which differs from any answer code.
  std::optional<int> answer;
};

TEST_F(QuestionDialogs, YesNoCancelAnswersByEveryKeyAndButton) {
  struct Case {
    const char* what;
    std::function<void(platform::host::Session&, FrmCMSG&)> act;
    int expected;
  };
  // Yes answers 6, No answers 7, and Cancel, Esc and the window frame answer 2. The focus starts
  // on Yes, so one Tab reaches No and two reach Cancel.
  std::vector<Case> cases = {
      {"Enter on yes", [](auto& s, auto&) { s.key("Enter"); }, 6},
      {"Space on yes", [](auto& s, auto&) { s.key("Space"); }, 6},
      {"Enter on no",
       [](auto& s, auto&) {
         s.key("Tab");
         s.key("Enter");
       },
       7},
      {"Esc", [](auto& s, auto&) { s.key("Esc"); }, 2},
      {"a click on cancel", [](auto& s, auto& f) { s.click(f.Command1); }, 2},
      {"y on yes", [](auto& s, auto&) { s.type(u"y"); }, 6},
      {"N on yes", [](auto& s, auto&) { s.type(u"N"); }, 7},
      {"y on no",
       [](auto& s, auto&) {
         s.key("Tab");
         s.type(u"y");
       },
       6},
      {"n on no",
       [](auto& s, auto&) {
         s.key("Tab");
         s.type(u"n");
       },
       7},
      {"letters on cancel do nothing, then Enter",
       [](auto& s, auto&) {
         s.key("Tab");
         s.key("Tab");
         // If either letter counted here, the answer would be 6 or 7 and not the 2 that Enter
         // gives on Cancel.
         s.type(u"yn");
         s.key("Enter");
       },
       2},
      {"other letters do nothing, then Esc",
       [](auto& s, auto&) {
         s.type(u"ab");
         s.key("Esc");
       },
       2},
      {"the window frame", [](auto& s, auto& f) { s.close(f); }, 2},
  };
  for (const Case& c : cases) {
    speech().dialogAnswer = 99;  // an item list's code left from before must not come back
    ask([] { return askCMsg(kQuestion); });
    FrmCMSG& f = frmCMSG();
    EXPECT_EQ(focused(), &f.cmdYES) << c.what;
    c.act(s(), f);
    EXPECT_EQ(answer, c.expected) << c.what;
    EXPECT_FALSE(frmCMSGSlot().isLoaded()) << c.what;
  }
}

TEST_F(QuestionDialogs, WithoutCancelOnlyYesOrNoEndsTheQuestion) {
  ask([] { return askCMsg2(kQuestion); });
  FrmCMSG& f = frmCMSGSlot().object();
  s().key("Esc");
  s().close(f);
  EXPECT_THROW(s().click(f.Command1), platform::host::Undeliverable);
  // Tests that no answer has arrived at all: Esc, the frame and the refused click have left the
  // question open.
  EXPECT_FALSE(answer);
  EXPECT_TRUE(f.Visible());
  s().type(u"n");
  EXPECT_EQ(answer, 7);

  // Asked right after the two-answer question to show that the cancel button and Esc work again on
  // the next three-answer one.
  ask([] { return askCMsg(kQuestion); });
  EXPECT_TRUE(frmCMSG().Command1.Enabled());
  s().key("Esc");
  EXPECT_EQ(answer, 2);
}

TEST_F(QuestionDialogs, TheFormGrowsWithTheQuestionAndKeepsTheButtonsInOneRow) {
  // An empty, a short and a 120-character question; the sums below must hold for each of them.
  for (Text question : {Text(), Text(kQuestion), Text(120, u'長')}) {
    ask([question] { return askCMsg(question); });
    FrmCMSG& f = frmCMSG();
    const int questionEnd = f.lblMSG.Top() + f.lblMSG.Height();
    // The height follows the label's bottom edge: a label ending at 1000 needs a form of 1116 +
    // 1000 = 2116, with the three buttons at 1250.
    EXPECT_EQ(f.Height(), 3 * 372 + questionEnd);
    for (auto* button : {&f.cmdYES, &f.cmdNO, &f.Command1}) {
      EXPECT_EQ(button->Top(), questionEnd + 250) << button->name();
    }
    // Only the 120-character question gets here, and its label must be taller than 720.
    if (question.size() > 100) {
      EXPECT_GT(f.lblMSG.Height(), 240 * 3);
    }
    s().key("Esc");
  }
}

TEST_F(QuestionDialogs, YesNoCancelSaysTheQuestionOnOpeningAndAgainOnRequest) {
  s().wait(1);
  ask([] { return askCMsg(kQuestion); });
  FrmCMSG& f = frmCMSG();
  EXPECT_EQ(f.Caption(), u"はい／いいえ／ｷｬﾝｾﾙ");
  EXPECT_EQ(f.lblMSG.Caption(), kQuestion);
  // Compared from entry 0, so exactly two texts may be said on opening: the form's, then the Yes
  // button's.
  EXPECT_EQ(saidSince(0), (std::vector<Text>{u"はい／いいえ／ｷｬﾝｾﾙ保存しますか。はい､はＹ、いいえ、"
                                             u"はＮ、ｷｬﾝｾﾙ　わ　esc　を　叩きます。｡.",
                                             u"保存しますか?[はい](Y)､ｺﾏﾝﾄﾞぼたん。｡."}));

  struct Step {
    const char* key;
    Text said;
  };
  // The steps build on each other: each Tab moves the focus that the following keys act on. An
  // empty text means that the key must say nothing.
  std::vector<Step> steps = {
      {"Shift+PageDown", u"はい(Y)保存しますかはい(Y)ｺﾏﾝﾄﾞﾎﾞﾀﾝ。｡."},
      {"Ctrl+Shift+A",
       u"はい／いいえ／ｷｬﾝｾﾙ。保存しますか。はい､わＹ、いいえ、わＮ、ｷｬﾝｾﾙ　わ　esc　を　叩きます。"
       u"｡."},
      {"Tab", u"いいえ(N)ｺﾏﾝﾄﾞﾎﾞﾀﾝ。｡."},
      {"Shift+PageDown", u""},  // the No button repeats on Ctrl+Shift+A alone
      {"Tab", u"ｷｬﾝｾﾙ(ESC)ｺﾏﾝﾄﾞﾎﾞﾀﾝ。｡."},
      {"Ctrl+Shift+F4", u""},  // its code is the small s's
      {"Ctrl+Shift+S", u"ｷｬﾝｾﾙ(ESC)保存しますかｺﾏﾝﾄﾞﾎﾞﾀﾝ。｡."},
  };
  for (const Step& step : steps) {
    s().wait(1);
    const size_t before = session->journal().size();
    s().key(step.key);
    // The last entry alone would mislead for a silent key: Shift+PageDown on No would show the
    // text of the Tab before it. Only a grown journal counts as speech.
    Text said = session->journal().size() > before ? lastSaid() : Text();
    EXPECT_EQ(said, step.said) << step.key;
  }
  s().key("Esc");
}

TEST_F(QuestionDialogs, TheYesButtonWaitsThePacingIntervalOnlyWithSpeechOn) {
  double before = platform::Timer();
  ask([] { return askCMsg(kQuestion); });
  EXPECT_GE(platform::Timer() - before, 0.2);
  s().key("Enter");

  speech().speechMode = 0;
  const size_t said = session->journal().size();
  before = platform::Timer();
  ask([] { return askCMsg(kQuestion); });
  // With speech off the opening must take no time at all, where above it took at least 0.2
  // seconds.
  EXPECT_EQ(platform::Timer(), before);
  s().wait(1);
  s().key("Ctrl+Shift+A");
  s().key("Enter");
  // The count was taken before the question was asked, so this covers opening, the request to
  // repeat and closing.
  EXPECT_EQ(session->journal().size(), said);
}

TEST_F(QuestionDialogs, OkCancelAnswersByEveryKeyButtonAndTheFrame) {
  struct Case {
    const char* what;
    std::function<void(platform::host::Session&, FrmOKCAN&)> act;
    int expected;
  };
  std::vector<Case> cases = {
      {"Enter", [](auto& s, auto&) { s.key("Enter"); }, 1},
      {"Space on OK", [](auto& s, auto&) { s.key("Space"); }, 1},
      {"Esc", [](auto& s, auto&) { s.key("Esc"); }, 2},
      {"Enter on cancel",
       [](auto& s, auto&) {
         s.key("Tab");
         s.key("Enter");
       },
       2},
      {"letters mean nothing, then a click on cancel",
       [](auto& s, auto& f) {
         s.type(u"yn");
         s.click(f.Command2);
       },
       2},
      {"the window frame", [](auto& s, auto& f) { s.close(f); }, 2},
  };
  for (const Case& c : cases) {
    speech().okCancelAnswer = 1;  // an OK from before must not come back
    ask([] { return askOkCancel(u"消去します", u"確認"); });
    FrmOKCAN& f = frmOKCAN();
    EXPECT_EQ(focused(), &f.Command1) << c.what;
    c.act(s(), f);
    EXPECT_EQ(answer, c.expected) << c.what;
    // The code is both returned and left in the shared speech state, and the two must agree.
    EXPECT_EQ(speech().okCancelAnswer, c.expected) << c.what;
    EXPECT_FALSE(frmOKCANSlot().isLoaded()) << c.what;
  }
}

TEST_F(QuestionDialogs, OkCancelSaysItsMessageOnEachActivationAndOnRequest) {
  s().wait(1);
  double before = platform::Timer();
  ask([] { return askOkCancel(u"消去します", u"確認"); });
  FrmOKCAN& f = frmOKCAN();
  EXPECT_GE(platform::Timer() - before, 0.2);
  EXPECT_EQ(f.Caption(), u"確認");
  EXPECT_EQ(f.Label1.Caption(), u"消去します");
  EXPECT_EQ(lastSaid(), u"消去します。OKならCRを､キャンセルならESCを叩いてください。。｡.");

  struct Step {
    const char* key;
    Text said;
  };
  std::vector<Step> steps = {
      {"Shift+PageDown", u"消去します､OKコマンドﾎﾞﾀﾝ。｡."},
      {"Ctrl+Shift+A", u"確認。消去します。okならCRを叩いてください。。｡."},
      {"Tab", u"キャンセルコマンドボタン。｡."},
      {"Ctrl+Shift+S", u"消去します､キャンセルコマンドﾎﾞﾀﾝ。｡."},
      {"Tab", u"OKコマンドボタン。｡."},
  };
  // No journal count is needed here: each step expects speech that differs from the text before
  // it, so a silent key would fail on the old entry.
  for (const Step& step : steps) {
    s().wait(1);
    s().key(step.key);
    EXPECT_EQ(lastSaid(), step.said) << step.key;
  }
  s().key("Enter");
}

TEST_F(QuestionDialogs, OkCancelKeepsItsSizeAndWrapsALongMessage) {
  ask([] { return askOkCancel(Text(200, u'長'), u"確認"); });
  FrmOKCAN& f = frmOKCAN();
  // Unlike the yes/no/cancel form, this one must not grow: even with 200 characters the inner
  // height and the OK button's place stay fixed.
  EXPECT_EQ(f.ScaleHeight(), 1860);  // the inside it was designed with
  EXPECT_EQ(f.Label1.Height(), 975);
  EXPECT_EQ(f.Command1.Top(), 1440);
  s().key("Enter");
}

}  // namespace
}  // namespace zob
