// The test session: mouse events, lookups by the names scripts use, and the inputs it refuses
// to deliver (without changing anything).

#include <gtest/gtest.h>
#include <unistd.h>

#include "ui_test_forms.h"

namespace zob_test {
namespace {

using Events = std::vector<std::string>;

// The handlers add to the form's own event log the double click and button release the tests
// expect. The session is declared last, so it is destroyed first, while both forms still exist.
class SessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form.Label1.onDblClick = [this] { form.events.push_back("Label1.DblClick"); };
    form.Command1.onMouseUp = [this](int button) {
      form.events.push_back("Command1.MouseUp(" + std::to_string(button) + ")");
    };
    showOnStart(s, form);
    // Drops what the start logged, so each expectation holds only the events of the test's own
    // input.
    form.events.clear();
  }
  FrmEdit form;
  FrmEdit hidden{"FrmHidden"};
  host::Session s;
};

// Text1 loses the focus only at the click on Command2: the double click on the label and the right
// click before it move no focus.
TEST_F(SessionTest, MouseEvents) {
  s.dblclick(form.Label1);
  s.rclick(form.Command1);
  s.click(form.Command2);
  EXPECT_EQ(form.events, (Events{"Label1.Click", "Label1.DblClick", "Command1.MouseUp(2)",
                                 "Text1.LostFocus", "Command2.GotFocus", "Command2.Click"}));
}

// Comparing addresses proves that a lookup gives the form's own object and not a copy.
TEST_F(SessionTest, FindsFormsControlsAndPropertiesByName) {
  EXPECT_EQ(&s.form("FrmEdit"), &form);
  EXPECT_EQ(&s.control("FrmEdit.Command2"), &form.Command2);
  EXPECT_EQ(s.property("FrmEdit.Caption"), u"Edit");
  EXPECT_EQ(s.property("FrmEdit.Command1.Default"), u"True");
  EXPECT_EQ(s.property("FrmEdit.ActiveControl"), u"FrmEdit.Text1");
  EXPECT_EQ(&s.menuNamed("mnuSelectAll"), &form.mnuSelectAll);
}

TEST_F(SessionTest, RefusesWhatCannotBeDelivered) {
  struct Refusal {
    const char* what;
    std::function<void()> input;
  };
  std::vector<Refusal> refusals = {
      {"unknown key", [&] { s.key("Ctrl+Banana"); }},
      {"unknown form", [&] { s.form("FrmNone"); }},
      {"unknown control", [&] { s.control("FrmEdit.Text9"); }},
      {"unknown property", [&] { s.property("FrmEdit.Text1.Colour"); }},
      {"malformed name", [&] { s.control("FrmEdit"); }},
      {"form never loaded", [&] { s.click(hidden.Text1); }},
      {"disabled control",
       [&] {
         // Text2 is disabled first, through the session, and that step must log nothing either,
         // since the log is checked after the whole input.
         s.call([&] { form.Text2.setEnabled(false); });
         s.click(form.Text2);
       }},
      {"hidden form",
       [&] {
         // Loaded but not shown, so this is a different refusal from the form that was never
         // loaded.
         s.call([&] { hidden.Load(); });
         s.close(hidden);
       }},
  };
  // The refusals share one session, so each must leave it fit for the next, and idle after the
  // last.
  for (const Refusal& r : refusals) {
    form.events.clear();
    EXPECT_THROW(r.input(), host::Undeliverable) << r.what;
    EXPECT_EQ(form.events, Events{}) << r.what;
  }
  EXPECT_EQ(s.waiting(), host::Waiting::Idle);
}

TEST(SessionEnd, NothingIsDeliveredBeforeTheStartOrAfterTheEnd) {
  FrmEdit form;
  host::Session s;
  EXPECT_THROW(s.key("A"), host::Undeliverable);
  showOnStart(s, form);
  s.end();
  EXPECT_TRUE(s.ended());
  EXPECT_THROW(s.key("A"), host::Undeliverable);
  EXPECT_THROW(s.call([] {}), host::Undeliverable);
}

// No call to end() here: the session ends by itself once the start has shown no window.
TEST(SessionEnd, AProgramWithoutWindowsEndsAtOnce) {
  host::Session s;
  s.start([] {});
  EXPECT_TRUE(s.ended());
}

// A thread started for each program would begin on another thread's heap.
TEST(SessionThread, ProgramsOneAfterAnotherRunOnOneThread) {
  // The system's own numbers: a thread's library id may be given again to the next thread.
  std::vector<pid_t> ran;
  for (int i = 0; i < 3; ++i) {
    host::Session s;
    s.start([&ran] { ran.push_back(::gettid()); });
    s.end();
  }
  EXPECT_NE(ran[0], ::gettid());
  // Comparing with three copies of the first number also proves that each program ran exactly
  // once.
  EXPECT_EQ(ran, std::vector<pid_t>(3, ran[0]));
}

}  // namespace
}  // namespace zob_test
