// The focus announcements a window declares row by row: what each kind of row says when the
// focus arrives and on the say-again keys, what a check box does on Enter and when it changes,
// the default button given up while a check box has the focus, the pacing, and silence with
// speech off.

#include "speech/focus_announce.h"

#include "platform/clock/clock.h"
#include "speech_test_fixture.h"

namespace zob {
namespace {

using platform::ui::CheckBox;
using platform::ui::CommandButton;
using platform::ui::TextBox;

// A form with one control for each kind of row the announcer knows, so a test picks a behaviour by
// picking the control. Command3 and Command4 get no caption in design(); what they say comes from
// their rows alone.
class FrmRows : public platform::ui::Form {
 public:
  TextBox Text1{this, "Text1"};
  CommandButton Command1{this, "Command1"};
  CommandButton Command2{this, "Command2"};
  CommandButton Command3{this, "Command3"};
  CommandButton Command4{this, "Command4"};
  CheckBox Check1{this, "Check1"};
  CheckBox Check2{this, "Check2"};
  CheckBox Check3{this, "Check3"};
  CheckBox Check4{this, "Check4"};
  CheckBox Check5{this, "Check5"};
  TextBox Text2{this, "Text2"};
  // Raised by Text1's row callback and by Command1's click handler below; each test has its own
  // form, so both start at 0.
  int readings = 0;
  int searches = 0;

  // Declared after the controls because members are built in declaration order: the announcer is
  // handed their addresses once they exist, and it is destroyed before them. Command1 is the
  // default button that a check box or a takesEnter row switches off; Text1 is the field to which
  // the rows that move the focus send it.
  FocusAnnouncer focus{
      *this,
      &Command1,
      &Text1,
      {
          {.control = &Text1,
           .words = textBoxGuide(u"ｹﾝｻｸﾓｼﾞﾚﾂ"),
           .repeat = Repeat::kTextBox,
           .reading = [this] { ++readings; }},
          {.control = &Command1},
          {.control = &Command2,
           .words = fixedWords(u"検索コマンドボタン"),
           .repeat = Repeat::kSayOnGuideKey},
          {.control = &Command3,
           .words = fixedWords(u"､実行(CR)コマンドボタン"),
           .arrival = Arrival::kSayAfterPause},
          {.control = &Command4,
           .words = fixedWords(u"､検索(CR)コマンドボタン"),
           .arrival = Arrival::kPacedBeforePause},
          {.control = &Check1, .toggle = Toggle::kSayAtOnce, .toFieldFirst = true},
          {.control = &Check2, .arrival = Arrival::kSayCheckState, .toggle = Toggle::kSayPaced},
          {.control = &Check3,
           .repeat = Repeat::kSayAgainOrToField,
           .toggle = Toggle::kSayThenToField},
          {.control = &Check4, .toggle = Toggle::kToField},
          {.control = &Check5},
          {.control = &Text2, .words = textBoxGuide(u"ﾌｧｲﾙﾒｲ"), .takesEnter = true},
      }};

  FrmRows() : Form("FrmRows") {
    Command1.onClick = [this] { ++searches; };
  }

 protected:
  void design() override {
    Text1.setText(u"山田");
    Command1.setCaption(u"実行");
    Command1.setDefault(true);
    Command2.setCaption(u"検索");
    Check1.setCaption(u"新規");
    Check2.setCaption(u"全項目");
    Check3.setCaption(u"逐次置換/連続置換");
    Check4.setCaption(u"大文字");
    Check5.setCaption(u"前へ");
  }
};

class FocusAnnounce : public ::testing::Test {
 protected:
  // The start values are set before the form is shown, because tests change the speech state: the
  // last one sets speechMode to 0.
  void SetUp() override {
    startFreshProgram();
    setSpeechStartValues();
    session.start([this] { form.Show(); });
  }
  void TearDown() override { startFreshProgram(); }

  // The focus moved there by the program, after the pacing interval has passed.
  void focusOn(platform::ui::Control& control) {
    session.wait(1);
    session.call([&control] { control.SetFocus(); });
  }
  // Gives an empty text while nothing has been said, since back() on an empty journal is
  // undefined. It can return words from before the step under test, so silence is checked by the
  // journal's size instead.
  Text lastSaid() const {
    const auto& journal = session.journal();
    return journal.empty() ? Text() : journal.back();
  }
  platform::ui::Control* focused() { return session.runtime().focusedControl(); }

  // The form stands before the session so that the session, destroyed first, never outlives the
  // controls it has in focus.
  FrmRows form;
  platform::host::Session session;
};

// Text1's contents and a comma come before its guide words, and both drop out when the box is
// empty. A check box says its state first: value 1 is チェック, while 0 and the greyed 2 are both
// ノーチェック.
TEST_F(FocusAnnounce, EachRowSaysItsControlAsTheFocusArrives) {
  struct Case {
    const char* what;
    platform::ui::Control* control;
    std::function<void()> prepare;
    Text said;
  };
  const Case cases[] = {
      {"text box", &form.Text1, [] {}, u"山田､ｹﾝｻｸﾓｼﾞﾚﾂﾃｷｽﾄﾎﾞｯｸｽ。｡."},
      {"empty text box", &form.Text1, [this] { form.Text1.setText(u""); },
       u"ｹﾝｻｸﾓｼﾞﾚﾂﾃｷｽﾄﾎﾞｯｸｽ。｡."},
      {"button", &form.Command1, [] {}, u"実行ｺﾏﾝﾄﾞﾎﾞﾀﾝ。｡."},
      {"full-width kind word: no caption", &form.Command2, [] {}, u"検索コマンドボタン。｡."},
      {"check box", &form.Check1, [this] { form.Check1.setValue(1); },
       u"チェック､新規ﾁｪｯｸﾎﾞｯｸｽ。｡."},
      {"greyed check box", &form.Check5, [this] { form.Check5.setValue(2); },
       u"ノーチェック､前へﾁｪｯｸﾎﾞｯｸｽ。｡."},
      {"check box said without its kind", &form.Check2, [] {}, u"ノーチェック､全項目。｡."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    focusOn(form.Command1);  // away first, so that the focus arrives anew
    // The value is set before the focus reaches the control, because the announcement reads it on
    // arrival.
    session.call(c.prepare);
    focusOn(*c.control);
    EXPECT_EQ(lastSaid(), c.said);
  }
}

// Check1 gets the focus 0.1 s after Command1 spoke, still inside the interval. Its arrival and the
// say-again key both stay silent, but the focus moves all the same: pacing holds back words, not
// actions.
TEST_F(FocusAnnounce, TwoArrivalsWithinThePacingIntervalAreSaidOnce) {
  focusOn(form.Command1);
  size_t said = session.journal().size();
  session.wait(0.1);
  session.call([this] { form.Check1.SetFocus(); });
  session.key("Shift+PageDown");
  EXPECT_EQ(session.journal().size(), said);
  EXPECT_EQ(focused(), &form.Check1);
}

// A repeat may differ from the arrival: Text1 loses the comma after its contents, and Check2 gains
// the kind word. Command2's row answers the guide key, Ctrl+Shift+A, and ignores Shift+PageDown.
TEST_F(FocusAnnounce, TheSayAgainKeysRepeatWhatTheRowSays) {
  struct Case {
    const char* what;
    platform::ui::Control* control;
    const char* key;
    Text said;  // "" when nothing new is said
  };
  const Case cases[] = {
      {"button", &form.Command1, "Shift+PageDown", u"実行ｺﾏﾝﾄﾞﾎﾞﾀﾝ。｡."},
      {"button", &form.Command1, "Ctrl+Shift+S", u"実行ｺﾏﾝﾄﾞﾎﾞﾀﾝ。｡."},
      {"check box", &form.Check5, "Ctrl+Shift+S", u"ノーチェック､前へﾁｪｯｸﾎﾞｯｸｽ。｡."},
      {"check box said without its kind at arrival", &form.Check2, "Shift+PageDown",
       u"ノーチェック､全項目ﾁｪｯｸﾎﾞｯｸｽ。｡."},
      {"text box", &form.Text1, "Shift+PageDown", u"山田ｹﾝｻｸﾓｼﾞﾚﾂﾃｷｽﾄﾎﾞｯｸｽ。｡."},
      {"guide key instead", &form.Command2, "Shift+PageDown", u""},
      {"guide key instead", &form.Command2, "Ctrl+Shift+A", u"検索コマンドボタン。｡."},
      {"another key", &form.Command1, "F5", u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.what) + " " + c.key);
    focusOn(*c.control);
    // Counted after the arrival, so only words caused by the key can raise it; the wait that
    // follows keeps pacing from swallowing the key's answer.
    size_t before = session.journal().size();
    session.wait(1);
    session.key(c.key);
    if (c.said.empty()) {
      EXPECT_EQ(session.journal().size(), before);
    } else {
      EXPECT_EQ(lastSaid(), c.said);
    }
  }
}

TEST_F(FocusAnnounce, CtrlPageDownInATextBoxRunsTheWindowsReading) {
  focusOn(form.Text1);
  session.key("Ctrl+PageDown");
  EXPECT_EQ(form.readings, 1);
}

// Were Command1 still the default button, Enter on Check5 would click it and raise searches. The
// default comes back on a row that is neither a check box nor marked takesEnter, as on Command2
// and Text1.
TEST_F(FocusAnnounce, ACheckBoxTakesEnterFromTheDefaultButtonWhileItHasTheFocus) {
  focusOn(form.Check5);
  EXPECT_FALSE(form.Command1.Default());
  session.key("Enter");
  EXPECT_EQ(form.Check5.Value(), 1);
  EXPECT_EQ(form.searches, 0);
  session.wait(1);
  session.key("Shift+PageDown");  // the new state comes first
  EXPECT_EQ(lastSaid(), u"チェック､前へﾁｪｯｸﾎﾞｯｸｽ。｡.");
  // Enter on a greyed box checks it: 2 becomes 1, just as 0 did above.
  session.call([this] { form.Check5.setValue(2); });
  session.key("Enter");
  EXPECT_EQ(form.Check5.Value(), 1);
  focusOn(form.Command2);
  EXPECT_TRUE(form.Command1.Default());
  focusOn(form.Text2);  // a box that takes Enter itself
  EXPECT_FALSE(form.Command1.Default());
  focusOn(form.Text1);
  EXPECT_TRUE(form.Command1.Default());
  session.key("Enter");
  EXPECT_EQ(form.searches, 1);
}

// Each box starts at 0 and one click makes it 1. Check3 and Check4 both end with the focus in
// Text1, but after Check3 the box's own words must remain the last heard, while after Check4 the
// text field's are.
TEST_F(FocusAnnounce, WhatACheckBoxDoesWhenItChanges) {
  struct Case {
    const char* what;
    CheckBox* box;
    Text said;
    platform::ui::Control* focusAfter;
  };
  const Case cases[] = {
      // at once, after the focus went to the text field, whose arrival said itself first
      {"said at once", &form.Check1, u"チェック､新規ﾁｪｯｸﾎﾞｯｸｽ。｡.", &form.Text1},
      {"said paced", &form.Check2, u"チェック､全項目ﾁｪｯｸﾎﾞｯｸｽ。｡.", &form.Check2},
      {"said, then the text field", &form.Check3, u"チェック､逐次置換/連続置換ﾁｪｯｸﾎﾞｯｸｽ。｡.",
       &form.Text1},
      {"only the text field, which says itself", &form.Check4, u"山田､ｹﾝｻｸﾓｼﾞﾚﾂﾃｷｽﾄﾎﾞｯｸｽ。｡.",
       &form.Text1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    focusOn(*c.box);
    // Without this wait the click would fall within the interval of the box's arrival, and
    // Check2's paced words would be dropped.
    session.wait(1);
    session.click(*c.box);
    EXPECT_EQ(c.box->Value(), 1);
    EXPECT_EQ(lastSaid(), c.said);
    EXPECT_EQ(focused(), c.focusAfter);
  }
}

TEST_F(FocusAnnounce, OnlyThePacedToggleWaitsForTheInterval) {
  focusOn(form.Check1);
  // Read after the arrival has spoken, so it holds that moment; the toggle's words must not move
  // it.
  double last = speech().lastTalkTime;
  session.call([this] { form.Check1.setValue(1); });  // within the interval of the arrival
  EXPECT_EQ(lastSaid(), u"チェック､新規ﾁｪｯｸﾎﾞｯｸｽ。｡.");
  EXPECT_EQ(speech().lastTalkTime, last);  // an unpaced toggle leaves the time alone
  focusOn(form.Check2);
  size_t said = session.journal().size();
  // Check2 has just spoken on arrival, so its paced words for the change are left out.
  session.call([this] { form.Check2.setValue(1); });
  EXPECT_EQ(session.journal().size(), said);
}

// Check3's row treats a key that is not a say-again key as a wish to leave. Moving to Text1 also
// hands Enter back to Command1.
TEST_F(FocusAnnounce, AnyOtherKeyOnARowThatSaysSoSendsTheFocusToTheTextField) {
  focusOn(form.Check3);
  session.key("A");
  EXPECT_EQ(focused(), &form.Text1);
  EXPECT_TRUE(form.Command1.Default());
}

// Text1 has just spoken, so an ordinary arrival on Command3 would be silent; the pause lets the
// interval run out first. The comma that opens both rows' fixed words is not spoken.
TEST_F(FocusAnnounce, ARowThatPausesFirstLetsTheIntervalPassBeforeItSpeaks) {
  focusOn(form.Text1);
  double before = platform::Timer();
  session.call([this] { form.Command3.SetFocus(); });
  EXPECT_GT(platform::Timer() - before, speech().talkInterval);
  EXPECT_EQ(lastSaid(), u"実行(CR)コマンドボタン。｡.");
  // Paced by the moment the focus arrived, which becomes the time of the last speech.
  session.wait(1);
  // Taken before the pause, so the last check tells the arrival time from the later moment when
  // the words are spoken.
  double arrived = platform::Timer();
  session.call([this] { form.Command4.SetFocus(); });
  EXPECT_EQ(lastSaid(), u"検索(CR)コマンドボタン。｡.");
  EXPECT_DOUBLE_EQ(speech().lastTalkTime, arrived);
}

// Only the words and the pause depend on speechMode. Enter on Check3 still sets it to 1, sends the
// focus to Text1 and restores the default button.
TEST_F(FocusAnnounce, WithSpeechOffNothingIsSaidButEnterTogglesAndTheFocusMoves) {
  speech().speechMode = 0;
  size_t said = session.journal().size();
  // The exact comparison below relies on a clock that moves only when something waits, so even
  // Command3's pause would show.
  double before = platform::Timer();
  for (platform::ui::Control* c : {static_cast<platform::ui::Control*>(&form.Command1),
                                   static_cast<platform::ui::Control*>(&form.Command3)})
    session.call([c] { c->SetFocus(); });
  EXPECT_EQ(platform::Timer(), before) << "no pause without speech";
  focusOn(form.Check3);
  EXPECT_FALSE(form.Command1.Default());
  session.key("Enter");
  EXPECT_EQ(form.Check3.Value(), 1);
  EXPECT_EQ(focused(), &form.Text1);
  EXPECT_TRUE(form.Command1.Default());
  session.key("Shift+PageDown");
  EXPECT_EQ(session.journal().size(), said);
}

}  // namespace
}  // namespace zob
