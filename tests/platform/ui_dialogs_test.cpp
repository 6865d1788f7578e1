// Rules: MsgBox and InputBox are modal forms of the runtime that the test answers like any
// form: MsgBox returns the number of the button chosen (the frame and Esc choose Cancel, or OK
// when it is alone; a Yes/No box cannot be closed without an answer), InputBox returns the
// typed text, or "" on Cancel and on the frame.

#include <gtest/gtest.h>

#include "platform/error.h"
#include "platform/ui/dialogs.h"
#include "ui_test_forms.h"

namespace zob_test {
namespace {

class Dialogs : public ::testing::Test {
 protected:
  void SetUp() override { showOnStart(s, main); }
  // Opens the box from the program; returns with the box waiting.
  void ask(std::function<void()> question) {
    s.call(std::move(question));
    ASSERT_EQ(s.waiting(), host::Waiting::Modal);
  }
  FrmEdit main;
  host::Session s;
};

TEST_F(Dialogs, MessageBoxShowsThePromptTitleAndTheButtonsAsked) {
  ask([&] { MsgBox(u"保存しますか", vbYesNoCancel, u"確認"); });
  Form& box = s.form("MsgBox");
  EXPECT_EQ(s.runtime().activeForm(), &box);
  EXPECT_EQ(box.Caption(), u"確認");
  EXPECT_EQ(s.property("MsgBox.Label1.Caption"), u"保存しますか");
  std::vector<Text> captions;
  for (Control* c : box.controls()) {
    auto* button = dynamic_cast<CommandButton*>(c);
    if (button && button->Visible()) captions.push_back(button->Caption());
  }
  EXPECT_EQ(captions, (std::vector<Text>{u"はい(&Y)", u"いいえ(&N)", u"キャンセル"}));
  s.key("Esc");
  EXPECT_EQ(s.waiting(), host::Waiting::Idle);
  EXPECT_EQ(s.runtime().activeForm(), &main);
}

TEST_F(Dialogs, MessageBoxAnswersByKeysClicksAndTheFrame) {
  struct Case {
    int buttons;
    std::function<void()> answer;
    int expected;
  };
  const Case cases[] = {
      {vbOKOnly, [&] { s.key("Enter"); }, vbOK},
      {vbOKOnly, [&] { s.key("Esc"); }, vbOK},
      {vbOKOnly, [&] { s.close(s.form("MsgBox")); }, vbOK},
      {vbOKCancel, [&] { s.key("Enter"); }, vbOK},
      {vbOKCancel, [&] { s.key("Tab"), s.key("Enter"); }, vbCancel},
      {vbOKCancel, [&] { s.key("Esc"); }, vbCancel},
      {vbOKCancel, [&] { s.close(s.form("MsgBox")); }, vbCancel},
      {vbYesNo, [&] { s.key("Enter"); }, vbYes},
      {vbYesNo, [&] { s.key("Alt+N"); }, vbNo},
      {vbYesNo, [&] { s.click(s.control("MsgBox.Button(1)")); }, vbNo},
      {vbYesNoCancel, [&] { s.key("Alt+Y"); }, vbYes},
      {vbYesNoCancel, [&] { s.close(s.form("MsgBox")); }, vbCancel},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    int answer = -1;
    ask([&] { answer = MsgBox(u"?", cases[i].buttons); });
    cases[i].answer();
    EXPECT_EQ(s.waiting(), host::Waiting::Idle) << i;
    EXPECT_EQ(answer, cases[i].expected) << i;
  }
}

TEST_F(Dialogs, AYesNoBoxStaysUntilAnswered) {
  int answer = -1;
  ask([&] { answer = MsgBox(u"?", vbYesNo); });
  s.key("Esc");
  s.close(s.form("MsgBox"));
  EXPECT_EQ(s.waiting(), host::Waiting::Modal);
  s.key("Tab");
  s.key("Enter");
  EXPECT_EQ(answer, vbNo);
}

TEST_F(Dialogs, MessageBoxRefusesAnUnknownButtonSet) {
  try {
    MsgBox(u"?", 2);
    ADD_FAILURE() << "accepted";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), err::kBadCallOrArgument);
  }
}

TEST_F(Dialogs, InputBoxReturnsTheTextOrNothingWhenCancelled) {
  struct Case {
    std::function<void()> answer;
    Text expected;
  };
  const Case cases[] = {
      {[&] { s.key("Enter"); }, u"既定"},
      {[&] { s.type(u"新しい"), s.key("Enter"); }, u"新しい"},  // typing replaces the default
      {[&] { s.key("End"), s.type(u"値"), s.key("Enter"); }, u"既定値"},
      {[&] { s.type(u"x"), s.key("Esc"); }, u""},
      {[&] { s.click(s.control("InputBox.Command2")); }, u""},
      {[&] { s.close(s.form("InputBox")); }, u""},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    Text answer = u"unset";
    ask([&] { answer = InputBox(u"名前", u"入力", u"既定"); });
    EXPECT_EQ(s.form("InputBox").Caption(), u"入力");
    EXPECT_EQ(s.property("InputBox.Label1.Caption"), u"名前");
    cases[i].answer();
    EXPECT_EQ(s.waiting(), host::Waiting::Idle) << i;
    EXPECT_EQ(answer, cases[i].expected) << i;
  }
}

}  // namespace
}  // namespace zob_test
